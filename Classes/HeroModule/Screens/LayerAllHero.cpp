/*
 * Shows a card for each hero template, owned or not, in a scrolling grid with job tabs. initUI
 * binds the widgets, sorts the templates and builds the first cards; update() then adds the others
 * one per frame, so opening the screen does not wait for all of them. mListReady holds back
 * touches and tab changes until the opening fade is over. A tap opens the hero, sends a recruit
 * request or shows a description, and the recruit notice refreshes the cards through updateSelf.
 */
#include "HeroModule/Screens/LayerAllHero.h"

#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroRecruitController.h"
#include "HeroModule/Screens/LayerHeroInfo.h"
#include "HeroModule/Screens/SceneHero.h"
#include "Navigation/Routes.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/DataTable.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/HeroShow/LayerGetCard.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

namespace {

// Ties a tab's touch area and check box to its button id and to the "jobType" it shows; a job of
// -1 shows all.
struct Tab {
    const char* area;
    const char* box;
    HERO_BTN_ID id;
    int job;
};
// The position in this array is also the index into mUi.tabBoxes and mUi.tabAreas, so they must
// keep the same length and order.
constexpr Tab kTabs[] = {{"Panel_quanbu", "CB_quanbu", HERO_BTN_TAB_ALL, -1},
                         {"Panel_gongji", "CB_gongji", HERO_BTN_TAB_JOB2, 2},
                         {"Panel_fangyu", "CB_fangyu", HERO_BTN_TAB_JOB1, 1},
                         {"Panel_fuzhu", "CB_fuzhu", HERO_BTN_TAB_JOB3, 3},
                         {"Panel_xianshou", "CB_xianshou", HERO_BTN_TAB_JOB4, 4}};

bool isLeader(int templateId) {
    return templateId == LayerAllHero::kFemaleLeader || templateId == LayerAllHero::kMaleLeader;
}

// Null when the layout does not load or its root is not a Layout; createCard accepts that.
engine::ui::Layout* loadCardLayout() {
    return dynamic_cast<engine::ui::Layout*>(ScreenFrame::load("LayerAllHero", UIHeroCard::kLayout));
}

}  // namespace

LayerAllHero* LayerAllHero::create() { return engine::createInitialised(new LayerAllHero()); }

bool LayerAllHero::init() {
    if (!engine::Layer::init()) return false;
    initUI();
    return true;
}

// Widgets are checked one by one, so a layout that lacks a panel loses that part of the screen
// only. The grid is sized before switchTab, whose card positions depend on its size.
void LayerAllHero::initUI() {
    mUi.root = ScreenFrame("LayerAllHero", kLayout).background(kBackground).addTo(this);
    if (mUi.root == nullptr) return;
    engine::Director* director = engine::Director::getInstance();
    bindWidgets(
        mUi.root,
        {{"Panel_gundongtiao", &mUi.scrollBarPanel}, {"Panel_fenye", &mUi.tabPanel}, {"SV_yingxiong", &mUi.grid}});
    const auto button = [this](HERO_BTN_ID id) {
        return [this, id](engine::Ref* sender, WidgetTouch::TouchType type) { onBtnClicked(sender, type, id); };
    };
    if (mUi.tabPanel != nullptr) {
        bindWidgets(mUi.tabPanel, {{"Button_guanbi", &mUi.close, nullptr, button(HERO_BTN_CLOSE)}});
        for (size_t i = 0; i < std::size(kTabs); ++i) {
            bindWidgets(mUi.tabPanel,
                        {{kTabs[i].box, &mUi.tabBoxes[i]},
                         {kTabs[i].area, &mUi.tabAreas[i],
                          [](engine::ui::Layout* area) { area->setTouchEnabled(true); }, button(kTabs[i].id)}});
        }
    }
    if (mUi.grid != nullptr) {
        // The grid takes the width the two side panels leave: 1000 visible less 40 and 160 gives
        // 800.
        float width = director->getVisibleSize().width;
        if (mUi.scrollBarPanel != nullptr) width -= mUi.scrollBarPanel->getContentSize().width;
        if (mUi.tabPanel != nullptr) width -= mUi.tabPanel->getContentSize().width;
        const engine::Size size(width, mUi.grid->getContentSize().height);
        mUi.grid->setContentSize(size);
        mUi.grid->setInnerContainerSize(size);
        mUi.grid->addEventListener(
            [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) { onScrollViewEvent(sender, type); });
        if (mUi.scrollBarPanel != nullptr) {
            mUi.scrollBar = CustomScrollBar::create();
            mUi.scrollBar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            mUi.scrollBar->initScrollBar(size.height - 30.0f);
            const engine::Size panel = mUi.scrollBarPanel->getContentSize();
            mUi.scrollBar->setPosition(engine::Vec2(panel.width / 2, panel.height / 2));
            mUi.scrollBarPanel->addChild(mUi.scrollBar);
        }
    }
    initHeroList();
    // The "all" tab is the one switchTab accepts before the list is ready.
    switchTab(-1);
}

// Starts the list afresh: gathers the templates, sorts them, then builds cards in that order.
// mCreatedCount is the index of the next template without a card.
void LayerAllHero::initHeroList() {
    mCardList.clear();
    mTemplateIdList.clear();
    mCreatedCount = 0;
    const HeroParam* mainHero = HeroModel::getInstance()->getMainHero();
    // With no main hero known the sex is -1, and neither leader is left out.
    const int sex = mainHero != nullptr ? mainHero->sexTyp : -1;
    if (DataTable* characters = DataManager::getInstance()->getDTCharacter()) {
        for (const auto& [id, row] : characters->getTableData()) {
            // Of the two leader templates only the one that matches the player's own hero is kept.
            if ((sex == 0 && id == kFemaleLeader) || (sex == 1 && id == kMaleLeader)) continue;
            // One card a template, though a table may repeat an id.
            if (!mTemplateIdList.empty() && mTemplateIdList.back() == id) continue;
            mTemplateIdList.push_back(id);
        }
    }
    sortTempId();
    // Loaded once and cloned for each card of the first page, instead of reading the file again
    // for each.
    engine::ui::Layout* layout = loadCardLayout();
    for (int i = 0; i < kFirstCards && mCreatedCount < static_cast<int>(mTemplateIdList.size()); ++i) {
        createCard(layout != nullptr ? dynamic_cast<engine::ui::Layout*>(layout->clone()) : nullptr);
    }
    // update() builds the cards still missing.
    scheduleUpdate();
}

// Recruitable heroes come first, higher ids leading; then the leader, then owned heroes, then the
// rest. Owned ones put the line-up first and then the higher battle power, so 500 goes before 300.
// Heroes not owned go by chips, 12 before 5. Two equal templates must give false both ways, as the
// sort requires.
bool LayerAllHero::compareTemplates(int a, int b) {
    const bool recruitA = isRecruitableById(a);
    const bool recruitB = isRecruitableById(b);
    if (recruitA != recruitB) return recruitA;
    if (recruitA) return a > b;
    if (isLeader(a) != isLeader(b)) return isLeader(a);
    // Both are leaders here, which counts as a tie.
    if (isLeader(a)) return false;
    const HeroModel* heroes = HeroModel::getInstance();
    const HeroParam* heroA = heroes->searchHeroByTemplateId(a);
    const HeroParam* heroB = heroes->searchHeroByTemplateId(b);
    if ((heroA != nullptr) != (heroB != nullptr)) return heroA != nullptr;
    if (heroA != nullptr) {
        if (heroA->isOnBattle() != heroB->isOnBattle()) return heroA->isOnBattle();
        return heroA->battlePower > heroB->battlePower;
    }
    return getDebrisNumById(a) > getDebrisNumById(b);
}

// Stable, so equal templates keep the table's order from one showing to the next.
void LayerAllHero::sortTempId() {
    if (!mTemplateIdList.empty()) std::stable_sort(mTemplateIdList.begin(), mTemplateIdList.end(), compareTemplates);
}

// Takes the next template in sorted order, so mCardList keeps that order too.
void LayerAllHero::createCard(engine::ui::Layout* layout) {
    const int templateId = mTemplateIdList[static_cast<size_t>(mCreatedCount)];
    // Advanced before the null checks: a template whose card cannot be made is passed over, and
    // update() does not retry it for ever.
    ++mCreatedCount;
    if (layout == nullptr) return;
    UIHeroCard* card = UIHeroCard::create(templateId, layout);
    if (card == nullptr) return;
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this, card](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event, card);
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) { onTouchCancelled(touch, event); };
    // Bound to the card, each listener's touch order follows the card's place in the scene, and
    // its callbacks know which card they serve.
    card->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, card);
    mCardList.pushBack(card);
}

int LayerAllHero::getDebrisNumById(int templateId) { return ToolModel::getInstance()->searchHeroDebrisNum(templateId); }

// False for an owned hero, and also when no chips are held or the needed number is not above 0.
// With 30 needed, 30 chips are enough and 29 are not.
bool LayerAllHero::isRecruitableById(int templateId) {
    if (HeroModel::getInstance()->searchHeroByTemplateId(templateId) != nullptr) return false;
    const int owned = getDebrisNumById(templateId);
    const int needed = ToolModel::getInstance()->searchHeroDebrisMaxNum(templateId);
    return owned > 0 && needed > 0 && owned >= needed;
}

// Counts templates, including those whose card is not built yet; a negative tab counts them all. A
// template without a character row is logged and left out.
int LayerAllHero::getHeroCountByJob(int tab) const {
    if (tab < 0) return static_cast<int>(mTemplateIdList.size());
    DataManager* tables = DataManager::getInstance();
    return static_cast<int>(std::count_if(mTemplateIdList.begin(), mTemplateIdList.end(), [&](int id) {
        const RowData* row = rowOrLog(tables->searchCharacterById(id), "LayerAllHero", DATA_CHARACTER, id);
        return row != nullptr && row->getIntData("jobType") == tab;
    }));
}

// A tab chosen again, or a job tab chosen before the list is ready, is ignored.
void LayerAllHero::switchTab(int tab) {
    if ((tab != -1 && !mListReady) || tab == mCurTab) return;
    mCurTab = tab;
    for (size_t i = 0; i < std::size(kTabs); ++i) {
        // Every box is set, so exactly the chosen tab's box ends up selected whichever was before.
        if (mUi.tabBoxes[i] != nullptr) mUi.tabBoxes[i]->setSelected(kTabs[i].job == tab);
    }
    showHeroList(tab);
    if (mUi.grid == nullptr) return;
    const float inner = mUi.grid->getInnerContainerSize().height;
    // The check keeps the division below from a zero height. A view of 600 over an inner height of
    // 1000 gives a bar length of 0.6.
    if (mUi.scrollBar != nullptr && inner > 0) {
        mUi.scrollBar->setScrollBarLengthPercent(mUi.grid->getContentSize().height / inner);
        mUi.scrollBar->setScrollBarPercentY(0);
    }
    mUi.grid->jumpToTop();
}

// Lays out the cards of a tab from scratch; it runs again whenever a card is added or the heroes
// change. It also collects the first page in mAnimCards for the opening fade.
void LayerAllHero::showHeroList(int tab) {
    if (mUi.grid == nullptr) return;
    // The cards live on in the list: their actions and animations go on when laid out again.
    mUi.grid->removeAllChildrenWithCleanup(false);
    std::vector<UIHeroCard*> selected;
    for (UIHeroCard* card : mCardList) {
        if (tab < 0 || card->getHeroJobType() == tab) selected.push_back(card);
    }
    if (selected.empty()) return;
    const engine::Size card = selected.front()->getContentSize();
    const engine::Size view = mUi.grid->getContentSize();
    const int gapX = static_cast<int>((view.width - kColumns * card.width) / 5);
    const int gapY = static_cast<int>((view.height - 2 * card.height) / 3);
    // The inner height follows the number of templates rather than of cards built, so the scroll
    // range stays the same while update() adds the others.
    const int count = getHeroCountByJob(tab);
    const int rows = count / kColumns + 1;
    const float inner =
        std::max(static_cast<float>(static_cast<int>((rows + 1) * gapY + rows * card.height)), view.height);
    // At least as high as the view, so a short list still starts at the top edge, from which y is
    // measured.
    mUi.grid->setInnerContainerSize(engine::Size(view.width, inner));
    mAnimCards.clear();
    const size_t shown = std::min(selected.size(), static_cast<size_t>(std::max(count, 0)));
    for (size_t i = 0; i < shown; ++i) {
        const int column = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        // Left edge of the card: with a gap of 20 and cards 200 wide, column 1 starts at 2 * 20 +
        // 200 = 240 and its centre is at 340.
        const int x = static_cast<int>((column + 1) * gapX + column * card.width);
        // Top edge, counted down from the inner height: with 1000, a gap of 20 and cards 300 high,
        // row 1 gives 1000 - 40 - 300 = 660 and its centre is at 510.
        const int y = static_cast<int>((inner - (row + 1) * gapY) - row * card.height);
        UIHeroCard* one = selected[i];
        one->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        one->setPosition(engine::Vec2(x + card.width / 2, y - card.height / 2));
        mUi.grid->addChild(one);
        if (i < static_cast<size_t>(kFirstCards)) mAnimCards.push_back(one);
    }
}

void LayerAllHero::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type) {
    if (sender != mUi.grid || type != engine::ui::ScrollView::EventType::SCROLLING || mUi.scrollBar == nullptr) return;
    const float range = mUi.grid->getInnerContainerSize().height - mUi.grid->getContentSize().height;
    // A grid no taller than its view has no position to show.
    if (range <= 0) return;
    const float y = mUi.grid->getInnerContainerPosition().y;
    // The inner container's y runs from -range at the top to 0 at the bottom. With a range of 400,
    // y = -400 gives 0, y = -100 gives 75 and y = 0 gives 100.
    mUi.scrollBar->setScrollBarPercentY((1.0f - (-y) / range) * 100.0f);
}

// The sound belongs to the press and the action to the release; moves and cancelled touches do
// nothing.
void LayerAllHero::onBtnClicked(engine::Ref*, engine::ui::Widget::TouchEventType type, HERO_BTN_ID id) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
        return;
    }
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    if (id == HERO_BTN_CLOSE) {
        routes::mainCity.replace();
        return;
    }
    for (const Tab& tab : kTabs) {
        if (tab.id == id) switchTab(tab.job);
    }
}

bool LayerAllHero::onTouchBegan(engine::Touch* touch, engine::Event*, UIHeroCard* card) {
    if (!mListReady) return false;
    // Tested in the node's own coordinates, so its position and scrolling are already accounted
    // for.
    const auto inside = [&touch](const engine::Node* node) {
        const engine::Vec2 point = node->convertToNodeSpace(touch->getLocation());
        const engine::Size size = node->getContentSize();
        return point.x >= 0 && point.y >= 0 && point.x <= size.width && point.y <= size.height;
    };
    // A card scrolled out of the grid's view is not there to be touched.
    if (!inside(card) || mUi.grid == nullptr || !inside(mUi.grid)) return false;
    // Remembered for the move, cancel and end handlers, which are not told the card.
    mPressedCard = card;
    card->setScale(kPressedScale);
    return true;
}

// A finger that travels beyond kMoveCancel is scrolling, not tapping: the card springs back, and
// with no pressed card the release does nothing.
void LayerAllHero::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (mPressedCard == nullptr || touch->getLocation().distance(touch->getStartLocation()) <= kMoveCancel) return;
    mPressedCard->setScale(1.0f);
    mPressedCard = nullptr;
}

void LayerAllHero::onTouchCancelled(engine::Touch*, engine::Event*) {
    if (mPressedCard == nullptr) return;
    mPressedCard->setScale(1.0f);
    mPressedCard = nullptr;
}

void LayerAllHero::onTouchEnded(engine::Touch*, engine::Event*) {
    if (mPressedCard == nullptr) return;
    SoundUtils::playSoundEffect("dianji");
    // The action runs once from the scheduler rather than inside the touch callback, because it
    // may push another scene. mPressedCard stays set until then.
    schedule([this](float) { onTouchEnd(); }, 0.0f, 0, 0.0f, "LayerAllHero::onTouchEnd");
}

void LayerAllHero::onTouchEnd() {
    unschedule("LayerAllHero::onTouchEnd");
    UIHeroCard* card = mPressedCard;
    if (card == nullptr) return;
    // Cleared before acting, so the same tap cannot be handled twice.
    mPressedCard = nullptr;
    card->setScale(1.0f);
    if (card->getHeroParam() != nullptr) {
        // Card building pauses while the hero scene is on top; onEnter resumes it if templates are
        // left. With mFirstEnter cleared, the return refreshes the cards instead of fading them in
        // again.
        unscheduleUpdate();
        mFirstEnter = false;
        // Looked up in the store again, since only a hero still in the roster can be opened.
        if (const HeroParam* hero = HeroModel::getInstance()->searchHeroByTemplateId(card->getTemplateId())) {
            if (SceneHero* scene = SceneHero::create(hero->id)) engine::Director::getInstance()->pushScene(scene);
        }
    } else if (card->isRecruitable()) {
        const RowData* row = rowOrLog(DataManager::getInstance()->searchToolById(card->getTemplateId()), "LayerAllHero",
                                      DATA_TOOL, card->getTemplateId());
        // "transNeed" of the hero's tool row is the template of its chips, whereas the request
        // needs the id of the owned stack. Without a stack nothing is sent.
        const tagTOOL_INFO* chips =
            row != nullptr ? ToolModel::getInstance()->GetToolInfoBytemplateId(row->getIntData("transNeed")) : nullptr;
        if (chips != nullptr) HeroRecruitController::sendRecruitMsg(chips->id);
    } else if (LayerHeroInfo* info = LayerHeroInfo::create(card->getTemplateId())) {
        info->show(this, 0);
    }
}

// Builds at most one card per frame. Before the list is ready new cards are only stored, so the
// running fade is not disturbed; after that each one is laid out at once.
void LayerAllHero::update(float) {
    if (mCreatedCount < static_cast<int>(mTemplateIdList.size())) {
        createCard(loadCardLayout());
        if (mListReady) showHeroList(mCurTab);
        return;
    }
    // All cards exist, but the fade is still running: keep ticking until setListReady() has been
    // called.
    if (!mListReady) return;
    if (mFirstEnter) {
        // Lays out the cards that were built during the fade and had not been shown yet.
        mFirstEnter = false;
        showHeroList(mCurTab);
    }
    unscheduleUpdate();
}

// The first entry plays the fade and leaves the guide to setListReady(). A later one, on coming
// back from another scene, refreshes the cards at once, as heroes may have changed meanwhile.
void LayerAllHero::onEnter() {
    engine::Layer::onEnter();
    // Observes the store only between onEnter and onExit; changes missed in between are picked up
    // by updateUI() on return.
    mObservation.emplace(this);
    mListReady = true;
    if (mFirstEnter) {
        mListReady = false;
        showCardAnimation();
        return;
    }
    updateUI();
    if (mCreatedCount < static_cast<int>(mTemplateIdList.size())) scheduleUpdate();
    // Runs once, on a scheduler tick after this call, so the guide starts when entering is done.
    schedule(
        [this](float) {
            unschedule("LayerAllHero::onEnter");
            GuideManager::getInstance()->startGuide(kGuideInterface);
        },
        0.0f, 0, 0.0f, "LayerAllHero::onEnter");
}

void LayerAllHero::onExit() {
    mObservation.reset();
    engine::Layer::onExit();
}

void LayerAllHero::setListReady() {
    mListReady = true;
    GuideManager::getInstance()->startGuide(kGuideInterface);
}

// The last card's fade opens the screen, however few cards the first page holds.
void LayerAllHero::showCardAnimation() {
    if (mAnimCards.empty()) {
        // With no card there is no fade to wait for, so the screen opens immediately.
        setListReady();
        return;
    }
    for (size_t i = 0; i < mAnimCards.size(); ++i) {
        engine::ui::Layout* root = mAnimCards[i]->getCardRoot();
        if (root == nullptr) continue;
        root->setOpacity(0);
        engine::ActionInterval* fade = engine::EaseSineOut::create(engine::FadeIn::create(kFadeSeconds));
        // All fades start together with the same length; only the last one carries the callback,
        // so it fires once.
        if (i + 1 == mAnimCards.size()) {
            root->runAction(engine::Sequence::create({fade, engine::CallFunc::create([this] { setListReady(); })}));
        } else {
            root->runAction(fade);
        }
    }
}

// Refreshes each card and lays the tab out again without sorting, so a newly recruited hero keeps
// its place while the screen is open.
void LayerAllHero::updateUI() {
    for (UIHeroCard* card : mCardList) card->updateUI();
    showHeroList(mCurTab);
}

// Other notices are ignored, among them the null ones a hero record sends when the main hero's
// level or stars rise.
void LayerAllHero::updateSelf(void* param) {
    const auto* notice = static_cast<const ObserverParam*>(param);
    if (notice == nullptr || notice->id != HeroRecruitController::kRecruit) return;
    updateUI();
    // The data is the int that the recruit controller passes, valid during this call only, hence
    // the copy.
    const int templateId = notice->data != nullptr ? *static_cast<const int*>(notice->data) : 0;
    // 0 means the reply added no hero: the cards are refreshed, but there is nothing to present.
    if (templateId == 0) return;
    if (LayerGetCard* show = LayerGetCard::create(templateId, false, 0, nullptr)) addChild(show, kGetCardZOrder);
}
