/*
 * Builds the hero training screen and keeps its hero list, drill tree and point countdown in step
 * with the models. onEnter subscribes to TrainModel and then has the scheduler ask the controller
 * for the main data; updateSelf turns the notices it knows into redraws. The main data notice
 * rebuilds the list and the tree through updateUI, updateMidUI and drawTreeRow. openTimer
 * registers the layer with LocalTimer, whose ticks reach timeTick, and that method writes points
 * and rest times back into the model. Widget pointers come from initUI and may stay null, hence
 * the checks before use.
 */
#include "Train/Screens/TrainLayer.h"

#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/UIToolHeader.h"
#include "Train/TrainTip.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Time/LocalTimer.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/LayerGameRules.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

constexpr const char* kBackground = "Image/Bg/img_bg_quanping.jpg";
constexpr const char* kHeadNormal = "Image/Icon/global/btn_kuang_juese_1.png";
constexpr const char* kHeadSelected = "Image/Icon/global/btn_kuang_juese_2.png";
// scheduleOnce and unschedule must be given the same key, as the key is what names the pending
// callback.
constexpr const char* kSendKey = "TrainLayer::sendMsg";
constexpr const char* kHeroKey = "TrainLayer::onClickHeroHead";
constexpr const char* kFullText = "(点数已满)";
constexpr int kHeadInfoType = 39;
// Below this many heroes the list keeps the height of its view; from here on it takes
// kHeadRowHeight per hero, so 5 give 650 and 7 give 910.
constexpr int kHeadsInView = 5;
constexpr float kHeadRowHeight = 130.0f;
constexpr int kGoldTipsZ = 999;
constexpr int kRulesZ = 100;

// Runs as the bind step of the two captions in the right-hand panel.
void dressTitle(engine::ui::Text* text) {
    useUiFont(text);
    if (text != nullptr) setTextAddStroke(text, engine::Color3B(121, 3, 3), 2);
}

}  // namespace

TrainLayer* TrainLayer::create(bool isPush, int heroTemplateId) {
    return engine::createInitialised(new TrainLayer(), isPush, heroTemplateId);
}

// openTimer hands this pointer to the clock, so it has to be taken back before the object is gone.
TrainLayer::~TrainLayer() {
    // The clock's listener goes before the controller leaves the link.
    if (LocalTimer* clock = LocalTimer::existingInstance()) clock->removeLocalTimerListener(this);
}

// A layout that fails to load does not fail init: initUI returns early, the widget pointers stay
// null and the layer still exists.
bool TrainLayer::init(bool isPush, int heroTemplateId) {
    if (!engine::Layer::init()) return false;
    m_isPush = isPush;
    // Zero means no preset hero; updateUI then picks the first one in the list.
    m_initHeroId = heroTemplateId;
    initUI();
    return true;
}

// Binds from the outer containers inwards and returns as soon as a container that the rest hangs
// on is absent. What was bound up to there stays usable, the rest stays null.
void TrainLayer::initUI() {
    // The head bar's callback just schedules update, so the scene is left from the frame update
    // and not from inside the widget's own callback.
    m_ui.pRoot = ScreenFrame("TrainLayer", kLayoutFile)
                     .background(kBackground)
                     .unfitted()
                     .headBar(
                         kHeadInfoType, [this] { scheduleUpdate(); }, ScreenFrame::Click::onRelease)
                     .headOrder(1)
                     .addTo(this);
    if (m_ui.pRoot == nullptr) return;

    bindWidgets(m_ui.pRoot, {{"ScrollView_liebiao", &m_ui.pScrollHero}});
    engine::ui::Layout* heroes = nullptr;
    bindChildWidgets(m_ui.pRoot, {{"Panel_liebiao", &heroes}});
    // The layout's own position is noted here because it cannot be read back once the panel has
    // been moved.
    if (heroes != nullptr) m_heroPanelHome = heroes->getPosition();
    engine::ui::Layout* drill = nullptr;
    bindChildWidgets(m_ui.pRoot, {{"Pnl_Drill", &drill}});
    if (drill == nullptr) return;
    // The drill area starts fully transparent; updateUI calls playEnterAni after filling it.
    drill->setOpacity(0);
    engine::ui::ImageView* top = nullptr;
    engine::ui::ImageView* tree = nullptr;
    engine::ui::ImageView* panel = nullptr;
    bindChildWidgets(drill, {{"Img_di", &top}, {"Img_di2", &tree}, {"Img_di3", &panel}});
    if (top != nullptr) {
        bindWidgets(top, {{"Lab_Time", &m_ui.pLabTime, useUiFont},
                          {"Lab_Point", &m_ui.pLabPoint, useUiFont},
                          {"Lab_Power", &m_ui.pLabPower, useUiFont}});
    }
    // Emptied first, since entries left from an earlier run would shift the indices drawTreeRow
    // relies on.
    m_ui.drillRows.clear();
    m_ui.drillBtns.clear();
    if (tree != nullptr) bindWidgets(tree, {{"Scroll_pnl", &m_ui.pScrollDrill}});
    for (int n = 1; n <= 5; ++n) {
        engine::ui::Layout* row = nullptr;
        const std::string rowName = "Pnl_List" + std::to_string(n);
        if (m_ui.pScrollDrill != nullptr) bindWidgets(m_ui.pScrollDrill, {{rowName.c_str(), &row}});
        // Pushed even when null, as are the buttons: drawTreeRow finds a button at row * 3 + m, so
        // a hole must keep its place. Btn_Rim2 of Pnl_List3 sits at 2 * 3 + 1 = 7.
        m_ui.drillRows.push_back(row);
        for (int m = 1; m <= 3; ++m) {
            engine::ui::Button* button = nullptr;
            const std::string name = "Btn_Rim" + std::to_string(m);
            if (row != nullptr) bindWidgets(row, {{name.c_str(), &button}});
            m_ui.drillBtns.push_back(button);
        }
    }
    if (panel == nullptr) return;
    engine::ui::ImageView* rim = nullptr;
    bindWidgets(panel, {{"Img_Rim", &rim}});
    if (rim != nullptr) bindWidgets(rim, {{"Img_Icon", &m_ui.pImgIcon}});
    // Locals are enough for the captions: they get font and stroke while being bound, and no
    // pointer to them is kept.
    engine::ui::Text* typeCaption = nullptr;
    engine::ui::Text* levelCaption = nullptr;
    bindWidgets(panel, {{"Lab_Name", &m_ui.pLabName, useUiFont},
                        {"Lab_TypeName", &m_ui.pLabTypeName, useUiFont},
                        {"Lab_count", &m_ui.pLabCount, useUiFont},
                        {"Lab_drillTips", &m_ui.pLabDrillTips, useUiFont},
                        {"Img_Title1", &m_ui.pImgTitle},
                        {"Pnl_attri", &m_ui.pPnlAttri, [](engine::ui::Layout* row) { row->setVisible(false); }},
                        {"Pnl_lock", &m_ui.pPnlLock},
                        {"Pnl_haveItem", &m_ui.pPnlHaveItem},
                        {"Pnl_noItem", &m_ui.pPnlNoItem},
                        {"Img_Max", &m_ui.pImgMax},
                        {"Btn_Drill", &m_ui.pBtnDrill, nullptr,
                         [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                             onBtnClick(sender, type, TRAIN_BTN_DRILL);
                         }},
                        {"Btn_help", &m_ui.pBtnHelp, nullptr,
                         [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                             onBtnClick(sender, type, TRAIN_BTN_HELP);
                         }},
                        {"Lab_Type", &typeCaption, dressTitle},
                        {"Lab_level", &levelCaption, dressTitle}});
    if (m_ui.pPnlHaveItem != nullptr) {
        engine::ui::Layout* item1 = nullptr;
        engine::ui::Layout* item2 = nullptr;
        bindWidgets(m_ui.pPnlHaveItem, {{"Pnl_Item1", &item1}, {"Pnl_Item2", &item2}});
        if (item1 != nullptr) m_item1Pos = item1->getPosition();
        if (item2 != nullptr) m_item2Pos = item2->getPosition();
    }
}

// Runs on each entry to the stage, not just the first, so a return to this scene subscribes and
// asks for the main data again.
void TrainLayer::onEnter() {
    engine::Layer::onEnter();
    mObservation.emplace(this);
    // With a delay of 0 the request goes out from the scheduler after onEnter has returned, when
    // the observation is already in place for the answer.
    scheduleOnce(
        [this](float) {
            unschedule(kSendKey);
            m_controller.sendGetMainMsg();
        },
        0.0f, kSendKey);
}

// The observation ends before the base class leaves the stage, so no notice redraws a layer on its
// way out. The clock listener is not touched here; the destructor removes it if the countdown has
// not ended before.
void TrainLayer::onExit() {
    mObservation.reset();
    engine::Layer::onExit();
    engine::ui::LayoutReader::destroyInstance();
    if (ResourceLoader* loader = ResourceLoader::existingInstance()) loader->removeUIResource("UIDrill");
}

// param must point to an ObserverParam, as the static_cast cannot check it. A null notice or an
// unknown id changes nothing.
void TrainLayer::updateSelf(void* param) {
    const auto* notice = static_cast<const ObserverParam*>(param);
    if (notice == nullptr) return;
    switch (notice->id) {
        case TrainController::kGetMain: updateUI(); break;
        case TrainController::kDrill:
            updateDrillUI();
            openTimer();
            break;
        case TrainController::kBuyDrillPoint: updateDrillPointUI(); break;
        default: break;
    }
}

// Rebuilds the screen from the models. The old heads are removed, so a pointer to a head must not
// be relied on across a call. Order matters: the list settles m_heroTemplateId, updateMidUI draws
// the tree of that hero, and then its first base drill is opened.
void TrainLayer::updateUI() {
    m_pHeroList = &HeroModel::getInstance()->getHeroList();
    if (m_ui.pScrollHero != nullptr) {
        engine::ui::ScrollView* list = m_ui.pScrollHero;
        list->removeAllChildren();
        const engine::Size view = list->getContentSize();
        const size_t count = m_pHeroList->size();
        const float height =
            count < static_cast<size_t>(kHeadsInView) ? view.height : kHeadRowHeight * static_cast<float>(count);
        list->setInnerContainerSize(engine::Size(view.width, height));
        list->jumpToTop();
        for (size_t i = 0; i < count; ++i) {
            const HeroParam* hero = m_pHeroList->at(i);
            UIToolHeader* head =
                UIToolHeader::create(ResourceUtils::getSmallIconPath(hero->templateId), kHeadNormal, kHeadSelected, "");
            if (head == nullptr) continue;
            if (hero->qua >= 2) head->setQuaCornerIcon(hero->templateId, hero->advLvl, false);
            head->setStarsNum(hero->stars, EnumStarContain::INSIDE_BOTTOM);
            head->setTag(hero->id);
            head->setLvlWithoutBg(hero->level);
            // The listener captures this id and not the hero pointer, so it does not depend on the
            // HeroParam staying alive.
            const int templateId = hero->templateId;
            head->addTouchEventListener(
                [this, templateId](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                    onClickHeroHead(sender, type, templateId);
                });
            head->setTouchEnabled(true);
            const float headHeight = head->getContentSize().height;
            // Heads hang from the top and step down by headHeight + 10. With heads 120 high and 7
            // heroes in a height of 910, the first centre is at 910 - 60 - 5 = 845 and the second
            // at 715.
            head->setPosition(
                engine::Vec2(view.width / 2, height - headHeight / 2 - 5 - (headHeight + 10) * static_cast<float>(i)));
            list->addChild(head);
            head->setSelected(false);
            // A preset hero wins over the first in the list, and does so on each rebuild because
            // m_initHeroId is not cleared. If that hero is not in the list, no head is marked.
            if (m_initHeroId != 0) {
                m_heroTemplateId = m_initHeroId;
                if (templateId == m_initHeroId) head->setSelected(true);
            } else if (i == 0) {
                head->setSelected(true);
                m_heroTemplateId = templateId;
            }
        }
    }
    // Repeated outside the loop for an empty list or a null scroll view, where the loop sets
    // nothing.
    if (m_initHeroId != 0) m_heroTemplateId = m_initHeroId;
    updateMidUI(false, false);
    const heroDrillData* data = TrainModel::getInstance()->getBaseDataList(m_heroTemplateId);
    if (data != nullptr && !data->drillList.empty()) {
        // Acts as a finished tap on the first base drill; no button stands behind it, so the
        // sender is null.
        onClickDrill(nullptr, engine::ui::Widget::TouchEventType::ENDED, data->drillList.front().id, true);
    }
    playEnterAni();
    openTimer();
}

// The work is put off to the scheduler instead of running inside the head's touch callback. By
// then sender may be stale, so it is just compared as a pointer and never dereferenced.
void TrainLayer::onClickHeroHead(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int heroTemplateId) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    scheduleOnce(
        [this, sender, heroTemplateId](float) {
            unschedule(kHeroKey);
            if (m_ui.pScrollHero == nullptr) return;
            // A training state arriving in between rebuilds the list: the tapped head may be gone.
            UIToolHeader* tapped = nullptr;
            // One pass both looks for the tapped head and clears old marks; the new mark is set
            // afterwards, so at most one head ends up selected.
            for (engine::Node* child : m_ui.pScrollHero->getChildren()) {
                auto* head = dynamic_cast<UIToolHeader*>(child);
                if (head == nullptr) continue;
                if (head == sender) tapped = head;
                if (head->isSelected()) head->setSelected(false);
            }
            if (tapped == nullptr) return;
            tapped->setSelected(true);
            m_heroTemplateId = heroTemplateId;
            const heroDrillData* data = TrainModel::getInstance()->getBaseDataList(heroTemplateId);
            if (data == nullptr) return;
            // A change of hero does not alter the points, so keepPoints is true; this leaves
            // m_selDrillId as it was too.
            updateMidUI(true, false);
            if (!data->drillList.empty()) {
                onClickDrill(nullptr, engine::ui::Widget::TouchEventType::ENDED, data->drillList.front().id, true);
            }
        },
        0.0f, kHeroKey);
}

// keepSelection counts only when keepPoints is false: (false, false) rewrites the points and puts
// the selection back to 11, the lowest id drawTreeRow accepts, while (false, true) rewrites the
// points alone. Power is refreshed in each case, and so is the tree if the hero has drill data.
void TrainLayer::updateMidUI(bool keepPoints, bool keepSelection) {
    TrainModel* model = TrainModel::getInstance();
    if (!keepPoints) {
        if (m_ui.pLabPoint != nullptr) m_ui.pLabPoint->setString(std::to_string(model->getDrillPoint()));
        if (!keepSelection) m_selDrillId = 11;
    }
    if (m_ui.pLabPower != nullptr) {
        // A template id that no owned hero has shows no power.
        const HeroParam* hero = HeroModel::getInstance()->searchHeroByTemplateId(m_heroTemplateId);
        m_ui.pLabPower->setString(hero != nullptr ? std::to_string(hero->battlePower) : "");
    }
    const heroDrillData* data = model->getBaseDataList(m_heroTemplateId);
    if (data == nullptr) return;
    // The layout has five rows, so drills past the fifth are not drawn.
    for (size_t i = 0; i < 5 && i < data->drillList.size(); ++i) drawTreeRow(i, data->drillList[i]);
}

// Fills one row: button 0 is the base drill, buttons 1 and 2 are its children. The same widgets
// serve one hero after another, so visibility is set both ways and not assumed from the last call.
void TrainLayer::drawTreeRow(size_t row, const drillInfo& drill) {
    engine::ui::Layout* panel = row < m_ui.drillRows.size() ? m_ui.drillRows[row] : nullptr;
    if (panel == nullptr) return;
    TrainModel* model = TrainModel::getInstance();
    const train_baseParam* base = model->getSingleBaseById(drill.id);
    // The tree finds a base drill's buttons by its id: a row it cannot place is not drawn.
    if (base == nullptr || drill.id < 11 || drill.id > 15) {
        engine::log("TrainLayer: base drill %d of hero %d has no row to show", drill.id, m_heroTemplateId);
        panel->setVisible(false);
        return;
    }
    panel->setVisible(true);
    engine::ui::ImageView* type = nullptr;
    bindWidgets(panel, {{"Img_Type", &type}});
    if (type != nullptr) type->loadTexture(kPictureFolder + base->resTyp + ".png");
    for (size_t m = 0; m < 3; ++m) {
        const size_t index = row * 3 + m;
        engine::ui::Button* button = index < m_ui.drillBtns.size() ? m_ui.drillBtns[index] : nullptr;
        if (button == nullptr) continue;
        // These start as the base drill's values and are replaced below for a child button.
        int res = base->res;
        int level = drill.lv;
        bool locked = !drill.isUnlock;
        int64_t id = drill.id;
        if (m > 0) {
            const train_childParam* child = model->getSingleChildById(m == 1 ? drill.childId1 : drill.childId2);
            if (child == nullptr) {
                button->setVisible(false);
                continue;
            }
            button->setVisible(true);
            res = child->res;
            level = child->level;
            // A child opens by the level of its base drill, not by its own: with lockLv 10 it is
            // locked at drill.lv 9 and open at 10.
            locked = drill.lv < child->lockLv;
            id = child->id;
        }
        const bool isBase = m == 0;
        // Captured by value, because id and isBase are locals of this pass while the listener
        // outlives it.
        button->addTouchEventListener([this, id, isBase](engine::Ref* sender, engine::ui::Widget::TouchEventType t) {
            onClickDrill(sender, t, id, isBase);
        });
        engine::ui::ImageView* icon = nullptr;
        engine::ui::ImageView* lock = nullptr;
        engine::ui::Text* label = nullptr;
        bindWidgets(button, {{"Img_Icon", &icon}, {"Img_Lock", &lock}, {"Lab_Level", &label, useUiFont}});
        if (icon != nullptr) {
            icon->loadTexture(kPictureFolder + std::to_string(res) + ".png");
            engine::ui::ImageView* mask = nullptr;
            bindWidgets(icon, {{"Img_zhezhao", &mask}});
            if (mask != nullptr) mask->setVisible(locked);
        }
        if (lock != nullptr) lock->setVisible(locked);
        setTextOutlined(label, "Lv." + std::to_string(level), engine::Color3B(115, 8, 8), 2);
    }
}

// Starts or stops the countdown to match the model, so it belongs after a change of the points.
// The model's rest time runs until all points are back, not until the next one.
void TrainLayer::openTimer() {
    TrainModel* model = TrainModel::getInstance();
    LocalTimer* clock = LocalTimer::getInstance();
    if (model->getDrillPoint() < TrainModel::kDrillPointMax && model->getDrillResTime() > 0) {
        // The countdown divides by the interval: without one there is nothing to count.
        if (model->getEverySecResTime() <= 0) {
            clock->removeLocalTimerListener(this);
            if (m_ui.pLabTime != nullptr) m_ui.pLabTime->setString("");
            return;
        }
        // Added in 64 bits and capped at INT_MAX, because server time plus the rest could overflow
        // an int.
        const long long end = static_cast<long long>(clock->getCurServerTime()) + model->getDrillResTime();
        setEndTimeStamp(static_cast<int>(std::min<long long>(end, INT_MAX)));
        clock->addLocalTimerListener(this);
        return;
    }
    // The listener goes first, so that a later tick does not replace the full text with a time.
    clock->removeLocalTimerListener(this);
    showFullPoints();
}

void TrainLayer::showFullPoints() {
    if (m_ui.pLabTime == nullptr) return;
    m_ui.pLabTime->setTextColor(engine::Color4B(255, 208, 44, 255));
    setTextOutlined(m_ui.pLabTime, kFullText, engine::Color3B(120, 8, 0), 2);
}

// Derives the points and the wait for the next one from the seconds left until full. With an
// interval of 300 and 750 left, 750 / 300 = 2 and next = 150, so points is the cap less 3. At 600
// left the division gives the cap less 3 again, but next is 0 and the increment below lifts it to
// the cap less 2.
void TrainLayer::timeTick(int elapsedSeconds) {
    TrainModel* model = TrainModel::getInstance();
    const int every = model->getEverySecResTime();
    // A zero interval would make the division and the remainder below undefined.
    if (every <= 0) {
        LocalTimer::getInstance()->removeLocalTimerListener(this);
        return;
    }
    // These are references into TrainModel: assigning to them changes the state that openTimer,
    // updateMidUI and offerRefill read.
    int& points = model->getDrillPoint();
    int& full = model->getDrillResTime();
    int& next = model->getResNextPointTime();
    // Below zero every count reads as full, as zero does.
    full = static_cast<int>(std::max<long long>(0, static_cast<long long>(full) - elapsedSeconds));
    points = TrainModel::kDrillPointMax - 1 - full / every;
    next = full % every;
    const auto showTime = [this](int seconds) {
        if (m_ui.pLabTime == nullptr) return;
        m_ui.pLabTime->setTextColor(engine::Color4B(106, 255, 124, 255));
        setTextOutlined(m_ui.pLabTime, formatTime(seconds, ':'), engine::Color3B(24, 74, 11), 2);
    };
    if (next >= 1) {
        showTime(next);
        return;
    }
    // Reached when full is an exact multiple of the interval, which means one more point has just
    // come in.
    ++points;
    if (points < TrainModel::kDrillPointMax) {
        showTime(next);
        next = every;
    } else {
        points = TrainModel::kDrillPointMax;
        showFullPoints();
        full = 0;
        next = 0;
        LocalTimer::getInstance()->removeLocalTimerListener(this);
    }
    if (m_ui.pLabPoint != nullptr) m_ui.pLabPoint->setString(std::to_string(points));
}

// Gives 125 as 02:05 and 3725 as 01:02:05, followed by the suffix saying that one point returns
// after that time. Zero and negative input give an empty string.
std::string TrainLayer::formatTime(int seconds, char separator) {
    if (seconds < 1) return "";
    const int hours = seconds / 3600;
    const int minutes = seconds % 3600 / 60;
    const int rest = seconds % 60;
    // Even INT_MAX seconds fit: 596523:14:07 takes 13 bytes with its terminator.
    char text[48];
    if (hours == 0) {
        std::snprintf(text, sizeof(text), "%02d%c%02d", minutes, separator, rest);
    } else {
        std::snprintf(text, sizeof(text), "%02d%c%02d%c%02d", hours, separator, minutes, separator, rest);
    }
    return std::string(text) + "后恢复1点";
}

// The price is read for the question and again on the answer, since the model may change while the
// dialog is open; the countdown may also reach the cap meanwhile. Nothing is altered here: the
// label follows when the purchase notice reaches updateDrillPointUI.
void TrainLayer::offerRefill() {
    const int price = TrainModel::getInstance()->getCostGold();
    CustomPop::show(
        "训练点不足, 是否花费" + std::to_string(price) + "金币回复全部训练点?",
        [this](engine::Ref*, CustomRetType answer) {
            if (answer != CustomRetType::Ok) return;
            TrainModel* model = TrainModel::getInstance();
            if (MainModel::getInstance()->getMainParam()->gold < model->getCostGold()) {
                if (CustomGoldTips* tips = CustomGoldTips::create()) addChild(tips, kGoldTipsZ);
                return;
            }
            if (model->getDrillPoint() >= TrainModel::kDrillPointMax) {
                train::tip("训练点已达上限");
                return;
            }
            m_controller.sendBuyDrillPointMsg();
        },
        CustomPopType::OkCancelClose);
}

// By now the model has to hold the new points, as both the label and openTimer read them from
// there. At the cap openTimer stops the clock and shows the full text.
void TrainLayer::updateDrillPointUI() {
    if (m_ui.pLabPoint != nullptr) {
        m_ui.pLabPoint->setString(std::to_string(TrainModel::getInstance()->getDrillPoint()));
    }
    openTimer();
    train::tip("购买成功");
}

// Touch phases other than the release are dropped before the sound, so one tap gives one sound and
// one action.
void TrainLayer::onBtnClick(engine::Ref*, engine::ui::Widget::TouchEventType type, trainBtnFlag flag) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    if (flag == TRAIN_BTN_DRILL) {
        onEventTrain();
        return;
    }
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    LayerGameRules* rules = LayerGameRules::create(kRulesId);
    if (running == nullptr || rules == nullptr) return;
    // Hung on the running scene and not on this layer, so its z order counts among that scene's
    // own children.
    running->addChild(rules, kRulesZ);
    ActionCreator::runCommDlgAction(rules, nullptr);
}

// Not a per-frame loop: the head bar schedules it and it unschedules itself first, so one request
// leaves the scene once.
void TrainLayer::update(float) {
    unscheduleUpdate();
    // A pushed scene has another one beneath it to go back to; otherwise the main city takes this
    // one's place.
    if (m_isPush) {
        engine::Director::getInstance()->popScene();
    } else {
        routes::mainCity.replace();
    }
}
