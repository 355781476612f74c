/*
 * Shows the star camps as cards, three to a page, lets the player pick one and enter it. Building
 * happens in two stages: initUi binds the widgets and asks the server for the camps a frame later,
 * and updateSelf fills the pages, dots and totals once the camp notice arrives. The selected
 * camp's index is kept in StarsCampModel, not here, so a change is written there before the totals
 * are redrawn. Cards are stored in camp order, which makes a camp index also the index of its
 * card, and index / 3 its page. Taps pass through onBtnClick, while a repeating step keeps arrows
 * and dots in line with the page shown.
 */
#include "StarsCamp/Screens/StarsCampLayer.h"

#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "Navigation/Routes.h"
#include "StarsCamp/Screens/CampWidgets.h"
#include "StarsCamp/Screens/StarsCampSceneOne.h"
#include "StarsCamp/StarsCampController.h"
#include "StarsCamp/StarsCampModel.h"
#include "ToolModule/CustomTips.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/LayerGameRules.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

using campwidgets::child;
using campwidgets::show;

constexpr int kHeadInfoType = 5;
constexpr int kGuideOverview = 10018;
constexpr int kTextCap = 20174;
constexpr int kTextOpensAt = 10001;
constexpr int kRules = 1006;
constexpr int kRulesZOrder = 5;
constexpr int kEmblemChannel = 1006;
constexpr float kSelectedScale = 1.15f;
constexpr float kDotGap = 70.0f;
constexpr const char* kNextFrameKey = "StarsCampLayer::updateNextFram";

int heroLevel() { return HeroModel::getInstance()->getMainHeroLevel(); }

StarsCampModel* store() { return StarsCampModel::getInstance(); }

// Signed, because it is compared with indices that can be -1; against an unsigned size, -1 would
// turn into a huge number and fail the range tests.
int campCount() { return static_cast<int>(store()->getAllStarCampInfo().size()); }

}  // namespace

StarsCampLayer::StarsCampLayer() : mObservation(this) {}

// Balances the retain in freshLayerForBigLayer. The template has no parent by then, so this
// reference is the one the layer itself must give back; it is null if no dots were ever built.
StarsCampLayer::~StarsCampLayer() {
    if (mDotTemplate != nullptr) mDotTemplate->release();
}

StarsCampLayer* StarsCampLayer::create() { return engine::createInitialised(new StarsCampLayer()); }

bool StarsCampLayer::init() {
    if (!Layer::init()) return false;
    initUi();
    return true;
}

// Without a root the widget pointers are left unbound and the later steps skip them, but the camp
// request is still scheduled.
void StarsCampLayer::initUi() {
    mUi.root = ScreenFrame("StarsCampLayer", kLayoutFile)
                   .background("Image/Bg/img_bg.png")
                   .headBar(kHeadInfoType, [] { routes::mainCity.replace(); })
                   .addTo(this);
    if (mUi.root != nullptr) {
        const auto tapped = [this](SC_CallBack kind) {
            // The trailing 0 is a filler camp index: onBtnClick reads that argument for SC_CAMP
            // alone, and the cards bind their own handler in freshLayerForFiveHero.
            return [this, kind](engine::Ref* sender, TouchType type) { onBtnClick(sender, type, kind, 0); };
        };
        bindWidgets(mUi.root, {{"Panel_Star", &mUi.dotPanel},
                               {"Button_Left", &mUi.btnLeft, nullptr, tapped(SC_LEFT)},
                               {"Button_Right", &mUi.btnRight, nullptr, tapped(SC_RIGHT)},
                               {"Button_Tip", &mUi.btnTip, nullptr, tapped(SC_TIP)},
                               {"PageView_Astrolabe", &mUi.pages},
                               {"Image_Title", &mUi.title},
                               {"Button_Jewel", &mUi.btnJewel, nullptr, tapped(SC_JEWEL)}});
        for (size_t n = 0; n < mUi.rows.size(); ++n) {
            const std::string digit = std::to_string(n + 1);
            // Held in a local array so that the c_str pointers handed to bindWidgets stay valid
            // through the call. Row 0 binds the widgets ending in 1, row 3 those ending in 4.
            const std::string names[] = {"Image_Power_" + digit, "Label_Power_number_" + digit,
                                         "Label_Power_number_Max_" + digit};
            Power_Introduce& row = mUi.rows[n];
            // Blanks the numbers until setAttbrute has a camp to show, so the layout's placeholder
            // text is not seen while the reply is awaited.
            const auto emptied = [](engine::ui::Text* label) {
                useUiFont(label);
                label->setString("");
            };
            bindWidgets(mUi.root, {{names[0].c_str(), &row.icon},
                                   {names[1].c_str(), &row.total, emptied},
                                   {names[2].c_str(), &row.cap, emptied}});
            // Searched under the row's own icon, since the caption has the same name in each row
            // and a search from the root would give the first one every time.
            if (row.icon != nullptr) bindWidgets(row.icon, {{"Label_power", &row.caption, useUiFont}});
        }
        if (mUi.pages != nullptr) mUi.pages->setCustomScrollThreshold(0.2f);
        // The panel stays hidden until freshLayerForBigLayer has a dot template to copy from.
        show(mUi.dotPanel, false);
    }
    // Puts the request off until the layer has finished initialising. The callback removes itself
    // by the same key, so one request goes out per layer.
    schedule([this](float dt) { updateNextFram(dt); }, 0.0f, 0, 0.0f, kNextFrameKey);
}

void StarsCampLayer::updateNextFram(float) {
    unschedule(kNextFrameKey);
    StarsCampController::getInstance()->sendGetStarsCampInfo();
}

// The order matters: the cards must exist before the new-camp mark and the selection are applied,
// and the store's selection must be settled before the page, the highlight and the totals read it.
void StarsCampLayer::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr || notice->id != STARS_CAMP_EVENT_INFO) return;
    GuideManager::getInstance()->startGuide(kGuideOverview);
    freshLayerForBigLayer();
    // Read before both records of it are reset below. Once they are, a later reply does not
    // announce the same camp again.
    const int newCamp = store()->getNewCampId();
    engine::UserDefault::getInstance()->setIntegerForKey(StarsCampController::kOpenCampKey, 0);
    store()->setNewCampId(-1);
    // Past this point the selected camp is looked up and dereferenced, which needs at least one
    // camp in the store.
    if (campCount() == 0) return;
    setNewCampAnimation(newCamp, true);
    // The value is used as a camp index: with 4 camps, 0 to 3 count as new, while -1 or 4 leaves
    // the earlier selection in place.
    const bool isNew = newCamp >= 0 && newCamp < campCount();
    store()->setIsNewCamp(isNew);
    if (isNew) store()->setCleckWZ(newCamp);
    const int selected = store()->getCleckWZ();
    // Three cards to a page, so camp 7 scrolls to page 2, where it is the middle card.
    if (mUi.pages != nullptr) mUi.pages->scrollToPage(selected / 3);
    // No animation here: the card takes its larger size at once, as the player has not tapped
    // anything.
    select(selected, false);
    setAttbrute();
}

engine::ui::Button* StarsCampLayer::cardButton(int campIndex) const {
    if (campIndex < 0 || campIndex >= static_cast<int>(mCards.size())) return nullptr;
    return child<engine::ui::Button>(mCards[static_cast<size_t>(campIndex)], "Button_Astrolabe");
}

// A second camp reply builds the screen again instead of stacking pages on the first.
void StarsCampLayer::clearPages() {
    // Stops myupdate while the pages and dots are torn down; freshLayerForBigLayer schedules it
    // again when there are camps.
    unschedule(kStepKey);
    if (mUi.pages != nullptr) mUi.pages->removeAllPages();
    // These are the clones only. The retained template is not in the list and serves the next
    // build.
    for (engine::ui::ImageView* dot : mDots) dot->removeFromParent();
    mDots.clear();
    mCards.clear();
}

// Starts from an empty screen, then clones one model card per camp and one dot per page. With 7
// camps on 3 pages, the pages get cards 0 to 2, 3 to 5 and 6. Needs the store's camps to be
// loaded.
void StarsCampLayer::freshLayerForBigLayer() {
    clearPages();
    if (mUi.pages == nullptr) return;
    auto* cards = dynamic_cast<engine::ui::Layout*>(ScreenFrame::load("StarsCampLayer", kCardsFile));
    const int count = campCount();
    const int pages = store()->getYeShu();
    const engine::Size size = mUi.pages->getContentSize();
    for (int p = 0; p < pages; ++p) {
        engine::ui::Layout* page = engine::ui::Layout::create();
        page->setContentSize(size);
        for (int j = 0; j < 3 && 3 * p + j < count; ++j) {
            const int i = 3 * p + j;
            const std::string name = "BPanel_Hero_" + std::to_string(i + 1);
            engine::ui::Layout* model = child<engine::ui::Layout>(cards, name.c_str());
            auto* card = model != nullptr ? dynamic_cast<engine::ui::Layout*>(model->clone()) : nullptr;
            // An empty panel stands in for a card that can't be cloned. Skipping it would shift
            // the later entries of mCards, and a tap on one camp would then highlight another's
            // card.
            if (card == nullptr) {
                engine::log("StarsCampLayer: no card %s", name.c_str());
                card = engine::ui::Layout::create();
            }
            card->setVisible(true);
            freshLayerForFiveHero(card, i);
            card->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            // Centres each card in its third of the page: on a page 900 wide the centres lie at
            // 150, 450 and 750.
            card->setPosition(engine::Vec2(size.width / 6 + static_cast<float>(j) * size.width / 3, size.height / 2));
            page->addChild(card);
            mCards.push_back(card);
        }
        mUi.pages->addPage(page);
    }
    // Done on the first build only. The retain must come before the removal, because leaving the
    // parent drops the parent's reference and could destroy the dot.
    if (mDotTemplate == nullptr) {
        mDotTemplate = child<engine::ui::ImageView>(mUi.dotPanel, "Image_Sart_1");
        if (mDotTemplate != nullptr) {
            mDotTemplate->retain();
            mDotTemplate->removeFromParent();
        }
    }
    if (mUi.dotPanel == nullptr || mDotTemplate == nullptr) return;
    mUi.dotPanel->setVisible(true);
    const engine::Size panel = mUi.dotPanel->getContentSize();
    // Spreads the dots evenly about the panel's middle: 3 pages give offsets -70, 0 and 70, and 4
    // pages give -105, -35, 35 and 105.
    float offset = -kDotGap / 2 * static_cast<float>(pages - 1);
    for (int p = 0; p < pages; ++p) {
        auto* dot = dynamic_cast<engine::ui::ImageView*>(mDotTemplate->clone());
        if (dot == nullptr) continue;
        dot->setVisible(true);
        // Starts unlit; myupdate lights the dot of the page in view.
        show(child<engine::ui::ImageView>(dot, "Image_Sart"), false);
        dot->setPosition(engine::Vec2(offset + panel.width / 2, panel.height / 2));
        mUi.dotPanel->addChild(dot);
        mDots.push_back(dot);
        offset += kDotGap;
    }
    // Nothing to page through without camps.
    if (count > 0) schedule([this](float dt) { myupdate(dt); }, kStepKey);
}

void StarsCampLayer::freshLayerForFiveHero(engine::ui::Layout* card, int campIndex) {
    const One_StarsCamp_Attribute& camp = *store()->getOndeStarCampInfoByWz(campIndex);
    // Reaching the level is enough: a camp of level 20 is locked at hero level 19 and open at 20.
    // enterCamp applies the same test.
    const bool locked = heroLevel() < camp.level;
    show(child<engine::ui::ImageView>(card, "Image_New"), false);
    show(child<engine::ui::ImageView>(card, "Image_Open"), locked);
    if (engine::ui::Text* level = child<engine::ui::Text>(card, "Label_Number")) {
        level->setVisible(locked);
        if (locked) {
            useUiFont(level);
            level->setString(std::to_string(camp.level));
        }
    }
    if (engine::ui::Button* button = child<engine::ui::Button>(card, "Button_Astrolabe")) {
        button->addTouchEventListener(
            [this, campIndex](engine::Ref* sender, TouchType type) { onBtnClick(sender, type, SC_CAMP, campIndex); });
        const std::string type = std::to_string(camp.type);
        // The plain texture is the normal look; the one with the "a" suffix serves both pressed
        // and disabled, so it is also what select brings up by highlighting the button. Type 3
        // uses "3" and "3a".
        button->loadTextures(ResourceUtils::getStarCampDiPathByStr(type), ResourceUtils::getStarCampDiPathByStr(type + "a"),
                             ResourceUtils::getStarCampDiPathByStr(type + "a"));
    }
    for (size_t n = 0; n < camp.heroList.size() && n < 5; ++n) {
        const std::string name = "Panel_Hero_" + std::to_string(n + 1);
        engine::ui::Layout* slot = child<engine::ui::Layout>(card, name.c_str());
        if (slot == nullptr) continue;
        // Neither the slot nor its button may take touches, so that a tap on a portrait is left
        // for the camp button.
        slot->setTouchEnabled(false);
        if (engine::ui::Button* hero = child<engine::ui::Button>(slot, "Button_Hero")) hero->setTouchEnabled(false);
        const int templateId = camp.heroList[n].heroId;
        engine::ui::ImageView* portrait = engine::ui::ImageView::create(ResourceUtils::getStarCampPathById(templateId));
        // Portraits are in colour only when the camp is open and the player owns that hero.
        if (locked || HeroModel::getInstance()->searchHeroByTemplateId(templateId) == nullptr)
            setImageGray(portrait, true);
        portrait->setScale(0.65f);
        portrait->setPosition(engine::Vec2(slot->getContentSize().width / 2, slot->getContentSize().height / 2));
        // The negative order draws the portrait behind the slot's other children, such as its
        // frame button.
        slot->addChild(portrait, -1);
    }
}

// An index of -1 means no new camp and ends the call at once. Other values load the armature file
// first, and those without a card stop there.
void StarsCampLayer::setNewCampAnimation(int campIndex, bool shown) {
    if (campIndex == -1) return;
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kNewCampFile);
    if (!shown || campIndex < 0 || campIndex >= static_cast<int>(mCards.size())) return;
    engine::ui::Layout* card = mCards[static_cast<size_t>(campIndex)];
    show(child<engine::ui::ImageView>(card, "Image_New"), true);
    // Clears the lock mark and level that freshLayerForFiveHero may have put on the card.
    show(child<engine::ui::ImageView>(card, "Image_Open"), false);
    show(child<engine::ui::Text>(card, "Label_Number"), false);
    engine::ui::Button* button = cardButton(campIndex);
    engine::Armature* glow = engine::Armature::create("Ani_xingPanBeiJing");
    if (button == nullptr || glow == nullptr) return;
    glow->getAnimation()->play("Animation1", -1, 1);
    glow->setScale(0.3f);
    glow->setPosition(engine::Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
    // As a child of the button, the glow grows with the card when selected and goes away with it
    // in clearPages.
    button->addChild(glow);
}

// Shows the figures of the camp selected in the store, so that selection must be valid and the
// store not empty.
void StarsCampLayer::setAttbrute() {
    const One_StarsCamp_Attribute& camp = *store()->getOndeStarCampInfoByWz(store()->getCleckWZ());
    // Both arrays run in row order, attack, HP, MDD, PDD, and must stay in step with each other
    // and with the number of rows.
    const int totals[] = {camp.totalAtk, camp.totalHp, camp.totalMdd, camp.totalPdd};
    const int caps[] = {camp.value1, camp.value2, camp.value3, camp.value4};
    const std::string cap = DataManager::getInstance()->searchCommonTexdtById(kTextCap);
    for (size_t n = 0; n < mUi.rows.size(); ++n) {
        if (mUi.rows[n].total != nullptr) mUi.rows[n].total->setString("+" + std::to_string(totals[n]));
        if (mUi.rows[n].cap != nullptr) mUi.rows[n].cap->setString("(" + cap + std::to_string(caps[n]) + ")");
    }
    if (mUi.title == nullptr) return;
    // Runs on each selection, so the previous emblem has to go or they would pile up on the title.
    mUi.title->removeAllChildren();
    engine::ui::ImageView* emblem = engine::ui::ImageView::create(ResourceUtils::getStarCampBuffPathById(camp.type));
    // On this channel the emblem starts at the title's right edge, centred in height; elsewhere it
    // sits at a fixed point within the title.
    if (SystemUtils::getChannelId() == kEmblemChannel) {
        emblem->setAnchorPoint(engine::Vec2(0, 0.5f));
        emblem->setPosition(engine::Vec2(mUi.title->getContentSize().width, mUi.title->getContentSize().height / 2));
    } else {
        emblem->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        emblem->setPosition(engine::Vec2(139, 27));
    }
    mUi.title->addChild(emblem);
}

// Resets every card before marking one, so at most one is enlarged. An index without a card leaves
// none selected.
void StarsCampLayer::select(int campIndex, bool animated) {
    for (size_t i = 0; i < mCards.size(); ++i) {
        // A scale action still running from the last tap would otherwise go on enlarging the card
        // after its size is reset.
        mCards[i]->stopAllActions();
        mCards[i]->setScale(1.0f);
        if (engine::ui::Button* button = cardButton(static_cast<int>(i))) {
            button->setHighlighted(false);
            button->setTouchEnabled(true);
        }
    }
    if (campIndex < 0 || campIndex >= static_cast<int>(mCards.size())) return;
    engine::ui::Layout* card = mCards[static_cast<size_t>(campIndex)];
    if (animated) {
        card->runAction(engine::ScaleTo::create(0.1f, kSelectedScale));
    } else {
        card->setScale(kSelectedScale);
    }
    if (engine::ui::Button* button = cardButton(campIndex)) {
        button->setHighlighted(true);
        // A second tap on the selected card does nothing; the loop above makes it tappable again
        // when another is chosen.
        button->setTouchEnabled(false);
    }
}

void StarsCampLayer::setBigOrSmall(int campIndex) { select(campIndex, true); }

void StarsCampLayer::freshCleckStarCamp(int campIndex) {
    // Must come first: setAttbrute reads the selection back from the store.
    store()->setCleckWZ(campIndex);
    setBigOrSmall(campIndex);
    setAttbrute();
}

// Polls the page rather than reacting to the buttons, so swipes are covered too. With 3 pages,
// page 0 shows the right arrow alone, page 1 both, page 2 the left alone.
void StarsCampLayer::myupdate(float) {
    if (mUi.pages == nullptr) return;
    const long current = mUi.pages->getCurPageIndex();
    const long pages = static_cast<long>(mUi.pages->getPages().size());
    show(mUi.btnLeft, current > 0);
    show(mUi.btnRight, current < pages - 1);
    if (current < 0 || current >= static_cast<long>(mDots.size())) return;
    for (engine::ui::ImageView* dot : mDots) show(child<engine::ui::ImageView>(dot, "Image_Sart"), false);
    show(child<engine::ui::ImageView>(mDots[static_cast<size_t>(current)], "Image_Sart"), true);
}

void StarsCampLayer::enterCamp() {
    if (mUi.pages == nullptr || campCount() == 0) return;
    const int selected = store()->getCleckWZ();
    // Enters only when the selected card is on the page in view. With camp 4 selected, which is on
    // page 1, the button does nothing while page 0 is shown.
    if (mUi.pages->getCurPageIndex() != selected / 3) return;
    const One_StarsCamp_Attribute& camp = *store()->getOndeStarCampInfoByWz(selected);
    if (heroLevel() < camp.level) {
        CustomTips::showUtf8(std::to_string(camp.level) + DataManager::getInstance()->searchCommonTexdtById(kTextOpensAt),
                             "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
        return;
    }
    unschedule(kStepKey);
    if (StarsCampSceneOne* one = StarsCampSceneOne::create()) engine::Director::getInstance()->replaceScene(one);
}

// The sound plays on press, the action runs on release over the widget; moves and cancelled
// touches do nothing.
void StarsCampLayer::onBtnClick(engine::Ref*, TouchType type, SC_CallBack kind, int campIndex) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    const long current = mUi.pages != nullptr ? mUi.pages->getCurPageIndex() : -1;
    switch (kind) {
        case SC_LEFT:
            // Needs no null check: without a page view current is -1, which fails this test. The
            // right button has to check, since -1 + 1 would pass as page 0.
            if (current - 1 >= 0) mUi.pages->scrollToPage(current - 1);
            break;
        case SC_RIGHT:
            if (mUi.pages != nullptr && current + 1 < static_cast<long>(mUi.pages->getPages().size()))
                mUi.pages->scrollToPage(current + 1);
            break;
        case SC_JEWEL: enterCamp(); break;
        case SC_CAMP: freshCleckStarCamp(campIndex); break;
        case SC_TIP:
            if (LayerGameRules* rules = LayerGameRules::create(kRules)) {
                addChild(rules, kRulesZOrder);
                ActionCreator::runCommDlgAction(rules, nullptr);
            }
            break;
        case SC_NONE: break;
    }
}
