/*
 * Runs the world boss screen, with one view for the time before the event and one for the event
 * itself. On entry it asks for the main information, and the replies come back as notices of
 * BossModel that updateSelf turns into view changes. A one-second timer counts down the event and
 * the cool-down between fights. Taps go through one handler, which checks gold, level and boss
 * state before a request is sent and leaves the prices paid and the fought boss in the model for
 * later use.
 */
#include "BossModule/Screens/BossLayer.h"

#include "BossModule/BossModel.h"
#include "BossModule/Screens/BossScreenText.h"
#include "FightModule/FightController.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomPop.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/LayerGameRules.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

#include <cstdlib>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
using namespace bossText;

// Pop-ups go on the scene rather than on this layer. A pop-up that could not be created, or a
// moment without a running scene, is passed over.
void addToRunningScene(engine::Node* node, int zOrder = 0) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (node != nullptr && scene != nullptr) scene->addChild(node, zOrder);
}

}  // namespace

BossLayer* BossLayer::create() { return engine::createInitialised(new BossLayer()); }

BossLayer::BossLayer() : mObservation(this) {}

BossLayer::~BossLayer() {
    // The layer holds a reference of its own to rankItem, apart from the node tree, and must give
    // it back here.
    if (m_ui.rankItem) m_ui.rankItem->release();
}

bool BossLayer::init() {
    if (!engine::Layer::init()) return false;
    initUI();
    return true;
}

void BossLayer::initUI() {
    // The back button only schedules an update, so the scene is replaced from the next frame and
    // not from inside the button's own handler.
    m_ui.root = ScreenFrame("BossLayer", kLayoutFile)
                    .background("Image/Bg/img_BossBg.jpg")
                    .unfitted()
                    .headBar(
                        kHeadInfoKind, [this] { scheduleUpdate(); }, ScreenFrame::Click::onRelease)
                    .headOnRoot()
                    .addTo(this);
    // Without the layout there is nothing to bind. The layer still exists, with its widget
    // pointers left null.
    if (m_ui.root == nullptr) return;
    initUnactivatedUI();
    initLastTimeResultUI();
    initActivityUI();
    initRewardListUI();
    initScrollBars();
    if (m_ui.notOpen) m_ui.notOpen->setVisible(false);
}

// Routes the button's touches to onBtnClicked with the given number. Returns null when the layout
// lacks the button, so callers that use the result must test it or pass it to a helper that does.
engine::ui::Button* BossLayer::bindButton(engine::Node* parent, const char* name, int button) {
    auto* found = engine::ui::Helper::seekWidgetByName<engine::ui::Button>(parent, name);
    if (found) {
        found->addTouchEventListener(
            [this, button](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, button); });
    }
    return found;
}

void BossLayer::initUnactivatedUI() {
    if (engine::ui::Button* reward = bindButton(m_ui.root, "Btn_Reward1", BTN_REWARD))
        showNode(reward->getChildByName("Img_dot"), false);
    bindButton(m_ui.root, "Btn_Rule1", BTN_RULE);
    m_ui.notOpen = findIn<engine::ui::Widget>(m_ui.root, "Layer_NotOpen");
    m_ui.first = findText(m_ui.root, "Lab_1ST");
    m_ui.second = findText(m_ui.root, "Lab_2ND");
    m_ui.third = findText(m_ui.root, "Lab_3RD");
    for (engine::ui::Text* name : {m_ui.first, m_ui.second, m_ui.third}) setStroked(name, "", kNameStroke);
    m_ui.openCountDown = findText(m_ui.root, "Lab_CoolDown");
    m_ui.lastRank = bindButton(m_ui.root, "Btn_LastRank", BTN_LAST_RANK);
}

void BossLayer::initActivityUI() {
    m_ui.activity = findIn<engine::ui::Widget>(m_ui.root, "Layer_Activity");
    if (engine::ui::Button* reward = bindButton(m_ui.root, "Btn_Reward2", BTN_REWARD))
        showNode(reward->getChildByName("Img_dot"), false);
    bindButton(m_ui.root, "Btn_Rule2", BTN_RULE);
    // Emptied before filling, as the lists below are addressed by position and a second run must
    // not append to them.
    m_ui.topRows.clear();
    for (int n = 1; n <= 4; ++n) {
        m_ui.topRows.push_back({findText(m_ui.root, "Lab_Top" + std::to_string(n)),
                                findText(m_ui.root, "Lab_Damage" + std::to_string(n))});
    }
    m_ui.bosses.clear();
    for (int n = 1; n <= kPanels; ++n) {
        bossInfo boss;
        // Panel n lands at index n - 1. That index is also the offset from BTN_BOSS_FIRST and the
        // m_fightBossIndex of the model, so the order must not change.
        boss.panel = findIn<engine::ui::Layout>(m_ui.root, "Pnl_BOSS" + std::to_string(n));
        boss.attribute = childOf<engine::ui::ImageView>(boss.panel, "Img_Attribute");
        boss.hp = childOf<engine::ui::LoadingBar>(boss.panel, "Bar_hp");
        boss.dieFlag = childOf<engine::ui::ImageView>(boss.panel, "Img_DieFlag");
        boss.killer = useFont(childOf<engine::ui::Text>(boss.panel, "Lab_Player"));
        boss.level = useFont(
            childOf<engine::ui::Text>(childOf<engine::ui::ImageView>(boss.panel, "Img_Level"), "Lab_bossLevel"));
        boss.name = useFont(childOf<engine::ui::Text>(boss.panel, "Lab_BossName"));
        m_ui.bosses.push_back(boss);
    }
    m_ui.reflush = findIn<engine::ui::Widget>(m_ui.root, "Pnl_Reflush");
    // Looked up inside the panel because "Lab_CoolDown" is also the name of the opening countdown,
    // which is searched for from the root.
    m_ui.coolDown = useFont(childOf<engine::ui::Text>(m_ui.reflush, "Lab_CoolDown"));
    engine::ui::Button* refresh = bindButton(m_ui.reflush, "Btn_Refresh", BTN_REFRESH);
    m_ui.clearPrice = useFont(childOf<engine::ui::Text>(refresh, "Lab_Price"));
    engine::ui::Button* inspire = bindButton(m_ui.root, "Btn_Inspire", BTN_INSPIRE);
    // Both the refresh and the inspire button own a "Lab_Price", so each is taken from its own
    // button.
    m_ui.inspirePrice = useFont(childOf<engine::ui::Text>(inspire, "Lab_Price"));
    m_ui.addDamage = findText(m_ui.root, "Lab_AddDamage");
    m_ui.dieTips = findIn<engine::ui::Widget>(m_ui.root, "Pnl_BossDieTips");
    m_ui.kill =
        useFont(childOf<engine::ui::Text>(childOf<engine::ui::ImageView>(m_ui.dieTips, "Img_Tips1"), "Lab_Kill"));
    m_ui.killerTip =
        useFont(childOf<engine::ui::Text>(childOf<engine::ui::ImageView>(m_ui.dieTips, "Img_Tips2"), "Lab_Killer"));
    m_ui.myRank = findText(m_ui.root, "Lab_MyRank");
    if (engine::ui::Text* cd = useFont(childOf<engine::ui::Text>(m_ui.reflush, "Lab_CD")))
        setTextAddStroke(cd, kCoolStroke, kStrokeWidth);
    m_ui.endCountDown = findText(m_ui.root, "Lab_CntDown");
}

void BossLayer::onEnter() {
    engine::Layer::onEnter();
    // Runs once, after entering has finished, and then removes itself by its key.
    schedule(
        [this](float) {
            // The last fight ended the event, so the view is drawn from what the model already
            // holds instead of asking the server.
            if (BossModel::getInstance()->m_endFlag == 1) {
                updateViewWithUnschedule();
            } else {
                m_controller.sendGetBossMainMsg();
            }
            unschedule(kSendKey);
        },
        0.0f, 0, 0.0f, kSendKey);
}

void BossLayer::onExit() {
    stopTimers();
    engine::Layer::onExit();
}

// Scheduled by the back button only. It unschedules itself first, so the main city is requested
// once and not on every frame.
void BossLayer::update(float) {
    unscheduleUpdate();
    routes::mainCity.replace();
}

void BossLayer::stopTimers() {
    if (isScheduled(&BossLayer::updateActiveState)) unschedule(&BossLayer::updateActiveState);
    if (isScheduled(&BossLayer::updateBySec)) unschedule(&BossLayer::updateBySec);
}

// The ids are the command numbers BossModel notifies with. A notice without a parameter names no
// change and is ignored.
void BossLayer::updateSelf(void* param) {
    const auto* change = static_cast<const ObserverParam*>(param);
    if (change == nullptr) return;
    BossModel* model = BossModel::getInstance();
    switch (change->id) {
        case BossController::kMainInfo:
            // Each main information sets the countdown anew, which corrects any drift of the local
            // timer.
            m_countDown = model->m_leftSeconds;
            if (model->m_openFlag == 0) {
                updateUnactivatedView();
                // Before the event there is nothing to poll for, and the one-second timer alone
                // counts down to the opening.
                if (isScheduled(&BossLayer::updateActiveState)) unschedule(&BossLayer::updateActiveState);
                if (!isScheduled(&BossLayer::updateBySec)) schedule(&BossLayer::updateBySec, 1.0f);
            } else {
                updateViewWithUnschedule();
            }
            break;
        case BossModel::kSettlementNotice: {
            // Set by onFightBoss before the fight. The boss list has been rebuilt from a reply
            // since, so the index is checked against its present size.
            const int index = model->m_fightBossIndex;
            if (index < 0 || index >= static_cast<int>(model->m_bossInfos.size())) {
                engine::log("BossLayer: the boss fought, %d, is not listed", index);
            } else if (model->m_bossInfos[index].stat == 2) {
                showBossKilledView();
            }
            break;
        }
        case BossController::kInspire:
            showAddDamage();
            showInspirePrice();
            // The model already counts the new purchase here, so the tip is left out once the last
            // allowed inspire is bought.
            if (model->m_guwuTimes < kMaxInspires) showTip(10036);
            break;
        case BossController::kClearCoolTime:
            showNode(m_ui.reflush, false);
            showTip(10037);
            // Without this the next tick of updateBySec would show the panel again through
            // showCoolDown.
            m_cdTime = 0;
            break;
        case BossController::kGetReward:
            updateRewardListView();
            showGetReward();
            break;
        case BossController::kDamageRank: updateLastRankListView(); break;
        default: break;
    }
}

void BossLayer::updateActiveState(float) { m_controller.sendGetBossMainMsg(); }

// Draws first and counts down afterwards: from 3 it shows 00:00:03, 00:00:02 and 00:00:01, then
// reaches 0 and ends on that same tick. Before the event the time left goes to the opening label,
// and during it to the closing label.
void BossLayer::updateBySec(float) {
    BossModel* model = BossModel::getInstance();
    const std::string shown = formatTime(m_countDown, TIME_HMS);
    if (model->m_openFlag == 0) {
        setStroked(m_ui.openCountDown, shown, kTimeStroke);
    } else {
        setStroked(m_ui.endCountDown, shown, kTimeStroke);
        showCoolDown();
    }
    --m_countDown;
    // A main information reply resets m_countDown, so polling stops just before the end and sends
    // no further request that would restart the count.
    if (m_countDown <= 1 && isScheduled(&BossLayer::updateActiveState)) unschedule(&BossLayer::updateActiveState);
    if (m_countDown > 0) return;
    m_countDown = 0;
    unschedule(&BossLayer::updateBySec);
    if (model->m_openFlag == 0) {
        // The opening time has come, so the server is asked for the new state. Its reply sets the
        // countdown again and chooses the view.
        m_controller.sendGetBossMainMsg();
    } else {
        // From here on onFightBoss refuses every fight.
        m_isActEnd = true;
        setStroked(m_ui.endCountDown, common(10023), kTimeStroke);
    }
}

// Called once per tick, so each call takes off one second: 2 shows 00:02, then 00:01, and the
// third call hides the panel. Its visibility counts as well, since onFightBoss refuses a fight
// while the panel is shown.
void BossLayer::showCoolDown() {
    // A negative cool-down from the server counts as none.
    if (m_cdTime < 1) {
        showNode(m_ui.reflush, false);
        return;
    }
    showNode(m_ui.reflush, true);
    setStroked(m_ui.coolDown, formatTime(m_cdTime, TIME_MS), kCoolStroke);
    --m_cdTime;
}

std::string BossLayer::formatTime(int seconds, eTimeFormat format) {
    if (seconds < 0) seconds = 0;
    // From 86400 seconds on, a fixed text replaces the clock.
    if (seconds / 3600 >= 24) return common(10030);
    const auto twoDigits = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    // 3725 seconds give 02:05 here and 01:02:05 with the hours in front. TIME_MS leaves the hours
    // out, so it suits times below one hour.
    const std::string minutesSeconds = twoDigits(seconds % 3600 / 60) + ":" + twoDigits(seconds % 60);
    switch (format) {
        case TIME_HMS: return twoDigits(seconds / 3600) + ":" + minutesSeconds;
        case TIME_MS: return minutesSeconds;
    }
    return "";
}

void BossLayer::onBtnClicked(engine::Ref* sender, TouchType type, int button) {
    // The listener is told of every phase of a touch, and only the release inside the button
    // counts as a click.
    if (type != TouchType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    switch (button) {
        case BTN_REWARD:
            // Refreshed before it is shown, so the list opens with the present tiers.
            updateRewardListView();
            showNode(m_ui.rewardRoot, true);
            break;
        case BTN_RULE:
            if (LayerGameRules* rules = LayerGameRules::create(kRulesId)) {
                addToRunningScene(rules, 100);
                ActionCreator::runCommDlgAction(rules, [] {});
            }
            break;
        case BTN_LAST_RANK: openRanking(); break;
        case BTN_REFRESH: onClearCoolDown(); break;
        case BTN_INSPIRE: onInspire(); break;
        case BTN_CLOSE_RANK: showNode(m_ui.rankRoot, false); break;
        case BTN_CLOSE_REWARD: showNode(m_ui.rewardRoot, false); break;
        case BTN_GET: claimTier(sender); break;
        case BTN_QUICK: claimAll(); break;
        default:
            // The range test keeps the offset a valid index into m_ui.bosses, which onFightBoss
            // uses without a check of its own.
            if (button >= BTN_BOSS_FIRST && button < BTN_BOSS_FIRST + kPanels) onFightBoss(button - BTN_BOSS_FIRST);
            break;
    }
}

void BossLayer::onClearCoolDown() {
    if (MainModel::getInstance()->getMainParam()->gold < m_clearCdPrice) {
        addToRunningScene(CustomGoldTips::create());
        return;
    }
    // Kept before sending, because parseClearCoolTime reports this price when the reply arrives.
    BossModel::getInstance()->m_clearCdCost = m_clearCdPrice;
    m_controller.sendClearCoolTimeMsg();
}

// The number already bought is the index of the next price: with 0 bought it is the first entry,
// with 3 bought the fourth. Returns -1 when the list has no such entry, also while it is empty.
int BossLayer::nextInspirePrice() const {
    const int bought = BossModel::getInstance()->m_guwuTimes;
    if (bought < 0 || bought >= static_cast<int>(m_inspirePrices.size())) return -1;
    return m_inspirePrices[bought];
}

void BossLayer::onInspire() {
    BossModel* model = BossModel::getInstance();
    if (model->m_guwuTimes >= kMaxInspires) {
        showTip(10022);
        return;
    }
    // Asks for confirmation once in the life of the layer, and only before the first inspire. The
    // flag falls whatever the answer is, so a tap after a refusal buys at once.
    if (model->m_guwuTimes == 0 && m_firstInspire) {
        m_firstInspire = false;
        CustomPop::showUtf8(
            common(10021),
            [this](engine::Ref*, CustomRetType answer) {
                if (answer == CustomRetType::Ok) buyInspire();
            },
            CustomPopType::OkCancelClose);
        return;
    }
    buyInspire();
}

// The price is looked up here and not at the tap, since a reply may have changed the number bought
// while the question was open.
void BossLayer::buyInspire() {
    const int price = nextInspirePrice();
    if (price < 0) {
        engine::log("BossLayer: no inspire price for inspire %d", BossModel::getInstance()->m_guwuTimes + 1);
        return;
    }
    if (MainModel::getInstance()->getMainParam()->gold < price) {
        addToRunningScene(CustomGoldTips::create());
        return;
    }
    // Kept for parseInspire, which reports it once the purchase is confirmed.
    BossModel::getInstance()->m_inspireCost = price;
    m_controller.sendInspireMsg();
}

// The tests run from the general to the particular, and the first that fails gives the only tip:
// event over, panel without a boss, level too low, previous boss still alive, this boss dead,
// cool-down running.
void BossLayer::onFightBoss(int k) {
    BossModel* model = BossModel::getInstance();
    model->m_fightBossIndex = k;
    if (m_isActEnd) {
        showTip(10023);
        return;
    }
    const bossInfo& panel = m_ui.bosses[k];
    if (!panel.listed) {
        engine::log("BossLayer: panel %d has no boss", k + 1);
        return;
    }
    // The needed level is read back from the label, so its text must begin with the number: "30"
    // gives 30, while text without a leading number counts as 0. A missing label lets every level
    // pass.
    const std::string needed = panel.level ? panel.level->getString() : "0";
    if (HeroModel::getInstance()->getMainHeroLevel() < std::atoi(needed.c_str())) {
        showTipText(needed + common(10024));
    } else if (k > 0 && m_ui.bosses[k - 1].alive) {
        // Bosses fall in order: the one at index 2 cannot be fought while the one at index 1
        // lives. The first has none before it.
        showTip(10025);
    } else if (!panel.alive) {
        showTip(10026);
    } else if (m_ui.reflush && m_ui.reflush->isVisible()) {
        showTip(10027);
    } else {
        model->m_fightBossId = panel.bossId;
        routes::fightLoading.replace(kFightType, -1);
        FightController::getInstance()->sendBossFightMsg(panel.bossId);
    }
}
