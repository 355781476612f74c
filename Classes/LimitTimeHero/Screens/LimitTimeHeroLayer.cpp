/*
 * Runs the main screen of the draw event: featured hero, prices, lists, score boxes and countdown.
 * onEnter starts observing the model and, for an event that is open, requests the main info; its
 * notice reaches updateSelf, and updateUI then fills the screen. Draw taps go out through
 * limitdraw, and a result opens one result layer, guarded by a flag in the model. timeTick counts
 * the event's leftTime down and moves it from drawing to showing. Scene changes asked for by the
 * user and new result layers are deferred through the scheduler, so they do not happen inside the
 * callback that caused them.
 */
#include "LimitTimeHero/Screens/LimitTimeHeroLayer.h"

#include "HeroModule/HeroParam.h"
#include "LimitTimeHero/Screens/LimitDraw.h"
#include "LimitTimeHero/Screens/LimitShopChouLayer.h"
#include "LimitTimeHero/Screens/LimitTakeCardLayer.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/CustomTips.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Time/LocalTimer.h"
#include "Widget/ActionCreator.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "Widget/LayerGameRules.h"
#include "Widget/SpineAnimation.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
using engine::ui::Helper;

// These are ids for text(), apart from kHeroRules and kBoxRules, which go to
// LayerGameRules::create.
constexpr int kNoEventText = 10023;
constexpr int kHeroRewardText = 10245;
constexpr int kBoxRewardText = 10246;
constexpr int kHeroRules = 1008;
constexpr int kBoxRules = 1009;
constexpr int kDayText = 10150;
constexpr int kHourText = 10151;
constexpr int kMinuteText = 10152;
constexpr int kSecondText = 10153;
constexpr float kHeroY = 28.0f;
constexpr float kScrollBarX = 8.0f;
const engine::Color3B kBlack(0, 0, 0);

std::string text(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// Pads with a leading zero, so 7 gives "07", while longer numbers keep all their digits. The
// buffer has room for any 32-bit int with its sign.
std::string twoDigits(int value) {
    char out[16];
    std::snprintf(out, sizeof out, "%02d", value);
    return out;
}

void setShown(engine::Node* node, bool shown) {
    if (node != nullptr) node->setVisible(shown);
}

// Serves as a binding callback: it wipes the text stored in the layout, so that no sample value
// shows before the first real data.
void emptyText(engine::ui::Text* label) {
    if (label == nullptr) return;
    label->setString("");
    useUiFont(label);
}

void showStroked(engine::ui::Text* label, const std::string& value, const engine::Color3B& stroke) {
    if (label == nullptr) return;
    setTextOutlined(label, value, stroke, 2);
}

// The hero record of the featured hero, from its character and item rows.
HeroParam* featuredHero(int heroId) {
    HeroParam* hero = HeroParam::create();
    // Set before the lookups, so the id is known even when a row is missing; the fields of a
    // missing row keep what create() gave them. updateUI retains the returned object.
    hero->templateId = heroId;
    DataManager* tables = DataManager::getInstance();
    if (const RowData* character =
            rowOrLog(tables->searchCharacterById(heroId), "LimitTimeHeroLayer", DATA_CHARACTER, heroId)) {
        hero->tagTyp = character->getIntData("tagTyp");
        hero->atkTyp = character->getIntData("atkTyp");
        hero->jobType = character->getIntData("jobType");
        hero->name = character->getStringData("name");
        hero->apt = character->getIntData("apt");
        hero->qua = character->getIntData("qua");
    }
    // The same id is used in the item table, where just the picture's resource id is taken from.
    if (const RowData* item = rowOrLog(tables->searchToolById(heroId), "LimitTimeHeroLayer", DATA_TOOL, heroId))
        hero->resId = item->getIntData("resId");
    return hero;
}

}  // namespace

LimitTimeHeroLayer* LimitTimeHeroLayer::create() { return engine::createInitialised(new LimitTimeHeroLayer()); }

LimitTimeHeroLayer::~LimitTimeHeroLayer() {
    // Balances the retain in updateUI; the pointer is still null if no main info ever arrived.
    if (mUi.featuredHero != nullptr) mUi.featuredHero->release();
}

bool LimitTimeHeroLayer::init() {
    if (!engine::Layer::init()) return false;
    initUI();
    return true;
}

void LimitTimeHeroLayer::initUI() {
    mUi.root =
        dynamic_cast<engine::ui::Layout*>(engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayoutFile));
    // Covers both a file that did not load and a root of another type. The empty layout keeps
    // mUi.root valid, so the searches below find nothing, their members stay null, and init still
    // succeeds.
    if (mUi.root == nullptr) {
        engine::log("limited hero: no layout %s", kLayoutFile);
        mUi.root = engine::ui::Layout::create();
    }
    mUi.root->setBackGroundImage("Image/Bg/img_bg_quanping.jpg");
    addChild(mUi.root);
    // Acts on the release alone, so a touch that is cancelled does not leave the screen.
    if (LayerCommHeadInfo* bar = LayerCommHeadInfo::create(
            [this](engine::Ref*, TouchType type) {
                if (type != TouchType::ENDED) return;
                SoundUtils::playSoundEffect("dianji");
                backToMainCity();
            },
            static_cast<HEAD_INFO_TYPE>(kHeadInfoKind))) {
        addChild(bar);
    }
    // Builds a touch handler that carries a tag, letting all buttons share onBtnClick.
    auto button = [this](int tag) {
        return WidgetTouch([this, tag](engine::Ref* sender, TouchType type) { onBtnClick(sender, type, tag); });
    };
    if (auto* hero = Helper::seekChildByName<engine::ui::ImageView>(mUi.root, "Image_juesedi")) {
        bindWidgets(hero, {
                              {"Img_heroNick", &mUi.imgHeroNick},
                              {"Lab_heroName", &mUi.labHeroName, emptyText},
                              {"Label_reward", &mUi.labReward, emptyText},
                          });
        bindChildWidgets(hero, {
                                   {"Label_danchou", &mUi.labOneCost, emptyText},
                                   {"Label_shilian", &mUi.labTenCost, emptyText},
                                   {"Img_zizhiLv", &mUi.imgAptitude, [](auto* image) { image->setScale(1.0f); }},
                                   {"Pnl_hero", &mUi.pnlHero},
                                   {"Btn_help", &mUi.btnHelp, nullptr, button(UI_BTN_HELP)},
                                   {"Btn_one", &mUi.btnOne, nullptr, button(UI_BTN_ONE)},
                                   {"Btn_ten", &mUi.btnTen, nullptr, button(UI_BTN_TEN)},
                               });
        if (auto* free = Helper::seekChildByName<engine::ui::Text>(hero, "Label_free")) {
            useUiFont(free);
            setTextAddStroke(free, kBlack, 2);
        }
    }
    initLists();
    mUi.barScore = Helper::seekWidgetByName<engine::ui::LoadingBar>(mUi.root, "bar_score");
    if (mUi.barScore != nullptr) mUi.barScore->setPercent(0);
    // Button n sits at index n - 1, and a missing one leaves null there. All of them carry the tag
    // UI_BTN_BOX, so onBtnClick passes on the sender to tell which box was tapped.
    for (int n = 1; n <= kBoxButtons; ++n) {
        engine::ui::Button* box =
            Helper::seekWidgetByName<engine::ui::Button>(mUi.root, "Btn_box_" + std::to_string(n));
        mUi.boxButtons[static_cast<size_t>(n - 1)] = box;
        if (box == nullptr) continue;
        emptyText(Helper::seekWidgetByName<engine::ui::Text>(box, "Lab_score"));
        box->addTouchEventListener(button(UI_BTN_BOX).callback());
    }
    // Paired by index with names below, so both lists must keep the same order. Image_huodong
    // appears twice because it holds two labels: index 3 is its Label_tian and index 4 its
    // Label_time.
    const std::pair<const char*, engine::ui::Text**> texts[] = {{"Image_di2", &mUi.labMyScore},
                                                                {"Image_di1", &mUi.labMyRank},
                                                                {"Image_di3", &mUi.labGold},
                                                                {"Image_huodong", &mUi.labDays},
                                                                {"Image_huodong", &mUi.labTime}};
    const char* names[] = {"Lab_myScore", "Lab_myRank", "Lab_gold", "Label_tian", "Label_time"};
    for (size_t i = 0; i < std::size(texts); ++i) {
        // Each label is sought inside its own parent; if the parent is missing, the member is set
        // to null, which emptyText accepts.
        auto* parent = Helper::seekChildByName<engine::ui::Widget>(mUi.root, texts[i].first);
        *texts[i].second = parent != nullptr ? Helper::seekChildByName<engine::ui::Text>(parent, names[i]) : nullptr;
        emptyText(*texts[i].second);
    }
}

void LimitTimeHeroLayer::initLists() {
    auto* board = Helper::seekChildByName<engine::ui::ImageView>(mUi.root, "Image_paimingdi");
    // Without the board neither list is set up, so code that uses the lists, rows or bars has to
    // allow for null.
    if (board == nullptr) return;
    const auto listen = [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) {
        onScrollViewEvent(sender, type);
    };
    // Each entry carries the widget names and the addresses of the members to fill, so one loop
    // sets up both lists.
    const std::tuple<const char*, engine::ui::ScrollView**, const char*, engine::ui::Layout**, CustomScrollBar**>
        lists[] = {{"Scroll_score", &mUi.scrollScore, "Pnl_scoreItem", &mUi.scoreItem, &mUi.scoreScrollBar},
                   {"Scroll_reward", &mUi.scrollReward, "Pnl_rewardItem", &mUi.rewardItem, &mUi.rewardScrollBar}};
    for (const auto& [name, list, rowName, row, bar] : lists) {
        *list = Helper::seekChildByName<engine::ui::ScrollView>(board, name);
        // Skips the row and the scroll bar too, since both are built from the list.
        if (*list == nullptr) continue;
        (*list)->addEventListener(listen);
        *row = Helper::seekChildByName<engine::ui::Layout>(*list, rowName);
        setShown(*row, false);
        *bar = CustomScrollBar::create();
        (*bar)->initScrollBar((*list)->getContentSize().height);
        (*bar)->setPosition(engine::Vec2(kScrollBarX, (*list)->getPosition().y));
        (*list)->getParent()->addChild(*bar);
        (*bar)->setScrollBarLengthPercent(1.0f);
        (*bar)->setScrollBarPercentY(0);
    }
}

void LimitTimeHeroLayer::onEnter() {
    engine::Layer::onEnter();
    LimitTimeHeroModel* model = LimitTimeHeroModel::getInstance();
    // Observation lasts from onEnter to onExit; notices sent while the screen is off the stage are
    // not handled here.
    mObservation.emplace(this);
    if (ActData* act = model->getActData()) {
        // Must come before the test below, which reads the state that this call may change.
        model->setActState(act);
        if (act->state != LIMIT_HERO_NOT_OPEN && act->state != LIMIT_HERO_OVER) {
            // A delay of zero runs the request on a later scheduler pass, after entering has
            // finished. The key lets the callback remove its own entry.
            scheduleOnce(
                [this](float) {
                    unschedule(kSendKey);
                    LimitTimeHeroController::sendGetMainInfoMsg();
                },
                0.0f, kSendKey);
        }
    } else {
        // With no event at all, a pop-up says so, and confirming it leads back to the city. It is
        // deferred like the request above, so that it opens after the screen has entered.
        scheduleOnce(
            [this](float) {
                unschedule(kPopKey);
                CustomPop::showUtf8(
                    text(kNoEventText),
                    [this](engine::Ref*, CustomRetType answer) {
                        if (answer == CustomRetType::Ok) backToMainCity();
                    },
                    static_cast<CustomPopType>(0));
            },
            0.0f, kPopKey);
    }
    showDownTime();
}

void LimitTimeHeroLayer::onExit() {
    // existingInstance can return null, so leaving does not depend on the clock ever having been
    // started.
    if (LocalTimer* clock = LocalTimer::existingInstance()) clock->removeLocalTimerListener(this);
    mObservation.reset();
    engine::Layer::onExit();
}

void LimitTimeHeroLayer::updateSelf(void* param) {
    const auto* notice = static_cast<const ObserverParam*>(param);
    if (notice == nullptr) return;
    switch (notice->id) {
        case LIMIT_HERO_EVENT_NONE: routes::mainCity.replace(); break;
        case LIMIT_HERO_EVENT_MAIN_INFO: updateUI(); break;
        case LIMIT_HERO_EVENT_TAKE_CARD: onTakeCardBoxEvent(); break;
        case LIMIT_HERO_EVENT_SCORE_BOX:
            // The boxes are brought up to date before the reward is shown, so the screen behind it
            // already matches the claim.
            updateRewardBoxState();
            showBoxRewardGetted();
            break;
        default: break;
    }
}

void LimitTimeHeroLayer::updateUI() {
    LimitTimeHeroModel* model = LimitTimeHeroModel::getInstance();
    const ActData* act = model->getActData();
    if (act == nullptr) return;
    // This runs on every main-info notice, so the previous record is released before its pointer
    // is overwritten. The new one is retained to outlive this call, giving one reference held at a
    // time.
    if (mUi.featuredHero != nullptr) mUi.featuredHero->release();
    mUi.featuredHero = featuredHero(act->heroId);
    mUi.featuredHero->retain();
    const HeroParam& hero = *mUi.featuredHero;
    if (mUi.imgHeroNick != nullptr) mUi.imgHeroNick->loadTexture(ResourceUtils::getNickNamePath(hero.resId));
    showStroked(mUi.labHeroName, hero.name, engine::Color3B(130, 43, 43));
    if (mUi.labReward != nullptr)
        mUi.labReward->setString(text(act->type == ACT_TYPE_HERO ? kHeroRewardText : kBoxRewardText));
    showStroked(mUi.labTenCost, std::to_string(model->getCost(CHOU_KA_TEN)), kBlack);
    if (mUi.imgAptitude != nullptr) mUi.imgAptitude->loadTexture(ResourceUtils::getHeroTalentPath(hero.apt));
    // The free mark and the gold mark are found through the parent of the price label; if that
    // label is missing, neither mark is changed.
    engine::Node* costParent = mUi.labOneCost != nullptr ? mUi.labOneCost->getParent() : nullptr;
    engine::Node* freeMark =
        costParent != nullptr ? Helper::seekChildByName<engine::ui::Widget>(costParent, "Img_Free") : nullptr;
    engine::Node* goldMark =
        costParent != nullptr ? Helper::seekChildByName<engine::ui::Widget>(costParent, "Image_jinbi") : nullptr;
    const bool free = model->isCanBuyFree();
    setShown(freeMark, free);
    setShown(goldMark, !free);
    // The label is emptied and not hidden, so the paid branch needs to set just the text to bring
    // the price back.
    if (free) {
        if (mUi.labOneCost != nullptr) mUi.labOneCost->setString("");
    } else {
        showStroked(mUi.labOneCost, std::to_string(model->getCost(CHOU_KA_ONE)), kBlack);
    }
    showHeroAni();
    upateRankRewardView();
    updateScoreRankState();
    updateRewardBoxState();
    showDownTime();
    // Comes after the model's data is in, because the timer starts only for an event in the
    // drawing state.
    openUITimer();
}

void LimitTimeHeroLayer::showHeroAni() {
    if (mUi.pnlHero == nullptr || mUi.featuredHero == nullptr) return;
    const engine::Vec2 place(mUi.pnlHero->getContentSize().width / 2, kHeroY);
    // The child's name serves as the mark that the figure exists, so a repeated updateUI does not
    // stack a second one on top.
    if (mUi.pnlHero->getChildByName(kHeroSpineName) == nullptr) {
        if (SpineAnimation* figure = SpineAnimation::createFighterWithResId(mUi.featuredHero->resId)) {
            figure->setPosition(place);
            figure->setAnimation(0, "wait", true);
            figure->setName(kHeroSpineName);
            mUi.pnlHero->addChild(figure, 1);
        }
    }
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(
        "Image/AniCharaparticle/AniCharaparticle.ExportJson");
    // The figure sits at z-order 1, so 99 puts one effect in front of it and -99 puts the other
    // behind it.
    const std::pair<const char*, int> effects[] = {{"FRONT_ANI", 99}, {"BACK_ANI", -99}};
    for (const auto& [name, zOrder] : effects) {
        if (mUi.pnlHero->getChildByName(name) != nullptr) continue;
        engine::Armature* effect = engine::Armature::create("AniCharaparticle");
        if (effect == nullptr) continue;
        effect->setPosition(place);
        // Stays invisible until the loop below has found it and starts its movement, so no idle
        // first frame shows.
        effect->setVisible(false);
        effect->setName(name);
        mUi.pnlHero->addChild(effect, zOrder);
    }
    // Looked up again by name, so effects made by an earlier call are replayed as well. An effect
    // that could not be created gives null from the cast and is passed over.
    const std::pair<const char*, const char*> movements[] = {{"FRONT_ANI", "red_front"}, {"BACK_ANI", "red_back"}};
    for (const auto& [name, movement] : movements) {
        if (auto* effect = dynamic_cast<engine::Armature*>(mUi.pnlHero->getChildByName(name))) {
            effect->setVisible(true);
            effect->getAnimation()->play(movement);
        }
    }
}

void LimitTimeHeroLayer::openUITimer() {
    const ActData* act = LimitTimeHeroModel::getInstance()->getActData();
    if (act == nullptr || act->state != LIMIT_HERO_DRAWING) return;
    // overTime is compared as unsigned and capped at the largest 32-bit int, so the cast cannot
    // turn negative: 0x80000000 becomes 2147483647.
    setEndTimeStamp(static_cast<int>(std::min<unsigned>(act->overTime, 0x7fffffffu)));
    LocalTimer::getInstance()->addLocalTimerListener(this);
}

void LimitTimeHeroLayer::timeTick(int elapsedSeconds) {
    LimitTimeHeroModel* model = LimitTimeHeroModel::getInstance();
    ActData* act = model->getActData();
    if (act == nullptr || act->state != LIMIT_HERO_DRAWING) return;
    // Subtracts the seconds that really passed, which may be more than one: 3 left and 5 elapsed
    // gives -2, which ends the drawing phase and is displayed as zero.
    act->leftTime -= elapsedSeconds;
    if (act->leftTime < 1) {
        // Once the state has changed, the check at the top turns later ticks away, so this branch
        // runs once for each drawing phase.
        act->state = LIMIT_HERO_SHOWING;
        model->openTimer();
    }
    showDownTime();
}

void LimitTimeHeroLayer::showDownTime() {
    const ActData* act = LimitTimeHeroModel::getInstance()->getActData();
    FormatTime shown;
    // No event counts as zero seconds, so the labels show a zero countdown and not stale text.
    formatDetailsTime(act != nullptr ? act->leftTime : 0, &shown);
    showStroked(mUi.labDays, shown.days, engine::Color3B(14, 121, 3));
    showStroked(mUi.labTime, shown.clock, engine::Color3B(9, 78, 81));
}

void LimitTimeHeroLayer::formatDetailsTime(int seconds, FormatTime* out) {
    if (out == nullptr) return;
    // Negative time is raised to zero. For 93784 seconds, the division by 86400 gives 1 day; the
    // remainder 7384 gives 2 hours, and the minute and second steps give 3 and 4, so the clock
    // parts read 02, 03 and 04.
    const int left = seconds > 0 ? seconds : 0;
    out->days = std::to_string(left / 86400) + text(kDayText);
    out->clock = twoDigits(left % 86400 / 3600) + text(kHourText) + twoDigits(left % 3600 / 60) + text(kMinuteText) +
                 twoDigits(left % 60) + text(kSecondText);
}

void LimitTimeHeroLayer::onBtnClick(engine::Ref* sender, TouchType type, int tag) {
    if (type != TouchType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    const ActData* act = LimitTimeHeroModel::getInstance()->getActData();
    switch (tag) {
        case UI_BTN_HELP: {
            // Without an event, the box rules are chosen, as for any type other than the hero
            // event.
            LayerGameRules* rules =
                LayerGameRules::create(act != nullptr && act->type == ACT_TYPE_HERO ? kHeroRules : kBoxRules);
            // The rules are attached to the running scene and not to this layer, so their z-order
            // counts among the scene's own children. With no scene or no rules layer, the tap has
            // no further effect.
            engine::Scene* running = engine::Director::getInstance()->getRunningScene();
            if (rules == nullptr || running == nullptr) break;
            running->addChild(rules, kRulesZOrder);
            ActionCreator::runCommDlgAction(rules, nullptr);
            break;
        }
        case UI_BTN_ONE: onDraw(CHOU_KA_ONE); break;
        case UI_BTN_TEN: onDraw(CHOU_KA_TEN); break;
        case UI_BTN_BOX: onBoxClicked(dynamic_cast<engine::ui::Button*>(sender)); break;
        default: break;
    }
}

void LimitTimeHeroLayer::onDraw(ChouKaType kind) {
    const ActData* act = limitdraw::drawingEvent();
    // No event open for drawing ends in a short tip, and nothing is sent.
    if (act == nullptr) {
        CustomTips::showUtf8(text(kNoEventText), "Image/Icon/global/img_tishi_di.png", 35,
                             engine::Color3B(249, 238, 130));
        return;
    }
    limitdraw::sendOrAskForGold(*act, kind, this);
}

// One result layer at a time: the open one replays the next results itself. A result of
// another size opens nothing and leaves the flag clear, so that a later one still opens.
void LimitTimeHeroLayer::onTakeCardBoxEvent() {
    LimitTimeHeroModel* model = LimitTimeHeroModel::getInstance();
    if (model->getIsAddBuyLayer()) return;
    const size_t size = model->getBuyItemParam().size();
    if (size != 1 && size != 10) {
        engine::log("limited hero: a draw result of %d entries", static_cast<int>(size));
        return;
    }
    // The size check above leaves 1 or 10, so anything but 1 is a ten-draw.
    const ChouKaType kind = size == 1 ? CHOU_KA_ONE : CHOU_KA_TEN;
    // The layer opens on a later scheduler pass, outside the notice that is being handled. The
    // flag below is set at once, so a second result arriving in between does not schedule another
    // layer. LimitTakeCardLayer clears it when it closes.
    scheduleOnce(
        [this, kind](float) {
            unschedule(kAddLayerKey);
            addBuyLayerByType(kind);
        },
        0.0f, kAddLayerKey);
    model->setIsAddBuyLayer(true);
}

void LimitTimeHeroLayer::addBuyLayerByType(ChouKaType kind) {
    // Fetched again because this runs later than the notice, and the event may be gone by then.
    // Its type picks the layer: box events get the box reveal, hero events the cards, and anything
    // else leaves shown null.
    const ActData* act = LimitTimeHeroModel::getInstance()->getActData();
    engine::Layer* shown = nullptr;
    if (act != nullptr && act->type == ACT_TYPE_BOX) shown = LimitShopChouLayer::create(kind);
    if (act != nullptr && act->type == ACT_TYPE_HERO) shown = LimitTakeCardLayer::create(kind);
    if (shown != nullptr) {
        addChild(shown);
    } else {
        // Nothing opened clears the flag; left set, no later result would open a layer.
        LimitTimeHeroModel::getInstance()->setIsAddBuyLayer(false);
    }
}

// Called from touch and pop-up callbacks, so the scene is replaced in the next update and not
// while their widgets are still in use.
void LimitTimeHeroLayer::backToMainCity() { scheduleUpdate(); }

void LimitTimeHeroLayer::update(float) {
    // Stops further updates first, so the route is taken once even if this layer lives on for
    // another frame.
    unscheduleUpdate();
    routes::mainCity.replace();
}
