/*
 * Runs the operations screen: a tab for each listed activity, one open panel, reward dots and
 * countdowns. Data arrives in steps: just after entering, the supplement table is requested; its
 * reply merges it with the shipped rows and requests the activity info; that reply sets the
 * seconds left, builds the tabs and starts the timer. Later replies and expiring countdowns
 * rebuild one panel or all the tabs. The work is done on mActivities, which a merge replaces as a
 * whole, so tabs carry a kind and an id instead of a pointer.
 */
#include "OperateActivity/Screens/OperateActLayer.h"

#include "MainModule/MainModel.h"
#include "Navigation/Routes.h"
#include "OperateActivity/OperateActController.h"
#include "OperateActivity/OperateActTables.h"
#include "OperateActivity/OperateActTimeRule.h"
#include "OperateActivity/Screens/OperatePanelKinds.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardKind.h"
#include "UpgradeModule/UpgradeController.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/StringFormat.h"
#include "Utils/Time/LocalTimer.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/HeroShow/LayerGetCard.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

using engine::ui::Helper;

constexpr const char* kNextFrameKey = "OperateActLayer::updateNextFram";
// These kinds are compared with actTyp. This one has to agree with
// OperateActTables::kMonthCardKind, which filters the same rows out of the table.
constexpr int kMonthCardKind = 2;
constexpr int kSuperFriendKind = 4;
constexpr int kFinancialKind = 5;
constexpr int kDoubleFallKind = 12;
constexpr int kVipGiftKind = 14;
// Ids in the common text table, looked up through searchCommonTexdtById.
constexpr int kFinancialBoughtText = 20234;
constexpr int kCountdownText = 20235;
const engine::Color3B kTabColour(234, 193, 113);
const engine::Color3B kTabStroke(119, 0, 0);
const engine::Color3B kChosenColour(240, 245, 100);
const engine::Color3B kChosenStroke(154, 9, 9);
const engine::Color3B kTimeStroke(9, 78, 81);

void setCaption(engine::ui::Text* caption, const engine::Color3B& colour, const engine::Color3B& stroke) {
    if (caption == nullptr) return;
    caption->setTextColor(engine::Color4B(colour, 255));
    setTextAddStroke(caption, stroke, 2);
}

void showTime(engine::ui::Text* label, const std::string& text) {
    if (label == nullptr) return;
    setTextOutlined(label, text, kTimeStroke, 2);
}

struct TabKey {
    int kind = 0;
    int id = 0;
    int sign = 0;
};

// A tab's node name: kind, id and sign joined by "|".
TabKey keyOf(const std::string& name) {
    // The reverse of the name addTab builds: "14|203|1" gives kind 14, id 203, sign 1. Parts that
    // are absent stay 0.
    std::vector<std::string> parts;
    StringFormat::split(parts, name, "|");
    TabKey key;
    if (parts.size() > 0) key.kind = leading::toInt(parts[0].c_str());
    if (parts.size() > 1) key.id = leading::toInt(parts[1].c_str());
    if (parts.size() > 2) key.sign = leading::toInt(parts[2].c_str());
    return key;
}

// Shows one hero per call and passes itself to the card as its callback, so the next hero can
// follow. The list is the model's own, held by reference: the id is erased before the card is
// made, so a repeated call moves on to the next hero and an empty list ends the chain.
void showGetCard() {
    std::vector<int>& heroes = OperateActModel::getInstance()->getPetIdList();
    if (heroes.empty()) return;
    const int heroId = heroes.front();
    heroes.erase(heroes.begin());
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    LayerGetCard* card = LayerGetCard::create(heroId, false, 1, showGetCard);
    if (card && running) running->addChild(card);
}

}  // namespace

OperateActLayer* OperateActLayer::create() { return engine::createInitialised(new OperateActLayer()); }

OperateActLayer::~OperateActLayer() {
    // The timer holds this layer as a listener, so it has to be told before the layer is gone.
    // existingInstance avoids creating a timer just to leave it.
    if (LocalTimer* clock = LocalTimer::existingInstance()) clock->removeLocalTimerListener(this);
}

bool OperateActLayer::init() {
    if (!engine::Layer::init()) return false;
    mObservation.emplace(this);
    initUi();
    setAllPnlOut();
    return true;
}

bool OperateActLayer::isOpen(const OPERATE_ACT_SORT_ITEM& activity, bool checkLeft) {
    return OperateActTimeRule::isOpen(activity, checkLeft, OperateActTimeRule::current());
}

// The first match in tag order wins. The pointer leads into mActivities and dies with the next
// mergeActivities, so it must not be kept across a supplement reply.
OPERATE_ACT_SORT_ITEM* OperateActLayer::searchActivyByType(int kind) {
    for (OPERATE_ACT_SORT_ITEM& activity : mActivities) {
        if (activity.actTyp == kind) return &activity;
    }
    return nullptr;
}

OPERATE_ACT_SORT_ITEM* OperateActLayer::searchBuChongActivyById(int id) {
    for (OPERATE_ACT_SORT_ITEM& activity : mActivities) {
        if (activity.id == id) return &activity;
    }
    return nullptr;
}

const OPERATE_ACT_SORT_ITEM* OperateActLayer::getCurActivity() const {
    for (const OPERATE_ACT_SORT_ITEM& activity : mActivities) {
        if (activity.id == mCurActId) return &activity;
    }
    return nullptr;
}

// Finds the owner by looking through the tasks themselves, because a claim reply names only the
// task.
OPERATE_ACT_SORT_ITEM* OperateActLayer::getAllOperatActivtyItemByTaskId(int taskId) {
    for (OPERATE_ACT_SORT_ITEM& activity : mActivities) {
        for (const OPERATE_ACT_INFO_ITEM& task : activity.infos) {
            if (task.id == taskId) return &activity;
        }
    }
    return nullptr;
}

void OperateActLayer::onEnter() {
    engine::Layer::onEnter();
    // The first request waits for the scheduler instead of going out while the layer is still
    // entering.
    scheduleOnce([this](float dt) { updateNextFram(dt); }, 0.0f, kNextFrameKey);
    OperateActModel* model = OperateActModel::getInstance();
    // Coming back with a card bought while its tab was open: clearing panelBuilt makes the update
    // build the panel afresh, so that it shows the purchase.
    if ((model->getIsBuyMonthCard() || model->getIsBuyExtremeCard()) && mMonthCardTabOpened) {
        OPERATE_ACT_SORT_ITEM* card = searchActivyByType(kMonthCardKind);
        const OperatePanelKind* panel = operatePanelOf(kMonthCardKind);
        if (card) card->panelBuilt = false;
        if (card && panel) panel->update(*this, card->id);
    }
    // On the first entry the list has no tabs yet, and there is no position to restore.
    if (mUi.opListView && !mUi.opListView->getItems().empty()) mUi.opListView->setInnerContainerPosition(mListPos);
    // The super friend activity may have ended its listing while the layer was off the stage. If
    // its dot had been shown and it is no longer exhibited, the tabs are built again without it.
    if (mSuperFriendDotShown) {
        const OperatePanelKind* panel = operatePanelOf(kSuperFriendKind);
        const OPERATE_ACT_SORT_ITEM* friendAct = searchActivyByType(kSuperFriendKind);
        if (panel == nullptr || friendAct == nullptr || !panel->exhibited(*this, friendAct->id, false)) {
            mSuperFriendDotShown = false;
            reSetOperate(false);
        }
    }
}

void OperateActLayer::onExit() {
    engine::ui::LayoutReader::destroyInstance();
    // Asks for an existing loader only, so leaving does not create one.
    if (ResourceLoader* loader = ResourceLoader::existingInstance()) loader->removeUIResource("UIProActivity");
    engine::Layer::onExit();
}

void OperateActLayer::updateNextFram(float) {
    unschedule(kNextFrameKey);
    OperateActController::getOprateSuppleMentTable();
}

void OperateActLayer::onBack(engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::BEGAN) SoundUtils::playSoundEffect("dianji");
    // Leaving waits for the release on the button; a touch that slides off ends as cancelled and
    // does nothing but play the sound.
    if (type == engine::ui::Widget::TouchEventType::ENDED) routes::mainCity.replace();
}

void OperateActLayer::operatSort() {
    // Fills only the shipped rows. mActivities, which the tabs use, changes at the next
    // mergeActivities.
    mTableActivities = OperateActTables::build(MainModel::getInstance()->getMonthCardIsOpen());
}

void OperateActLayer::mergeActivities() {
    // Starts again from the shipped rows, so a second supplement reply replaces the earlier
    // supplement rather than adding to it. Seconds left and panelBuilt marks held in the old list
    // are lost with it.
    mActivities = mTableActivities;
    const std::vector<OPERATE_ACT_SORT_ITEM> supplement = OperateActModel::getInstance()->getOperatActivty();
    mActivities.insert(mActivities.end(), supplement.begin(), supplement.end());
    // Lower tags come first. std::sort is not stable, so activities with equal tags have no
    // guaranteed order.
    std::sort(mActivities.begin(), mActivities.end(),
              [](const OPERATE_ACT_SORT_ITEM& a, const OPERATE_ACT_SORT_ITEM& b) { return a.tag < b.tag; });
}

void OperateActLayer::setOperatListEndTime() {
    // One clock reading serves the whole list, so the countdowns agree with each other.
    const OperateActTimeRule::Clock clock = OperateActTimeRule::current();
    for (OPERATE_ACT_SORT_ITEM& activity : mActivities)
        activity.leftTime = OperateActTimeRule::leftTimeOf(activity, clock);
}

void OperateActLayer::updateSelf(void* param) {
    const auto* change = static_cast<const ObserverParam*>(param);
    if (change == nullptr) return;
    OperateActModel* model = OperateActModel::getInstance();
    switch (change->id) {
        // The info is requested only after the merge, so its reply finds the complete list.
        case OPRATEACT_EVENT_SUPPLEMENT_TABLE:
            mergeActivities();
            OperateActController::getOprateActInfo();
            break;
        case OPRATEACT_EVENT_ACT_INFO:
            // The seconds left come first: startTimer takes its end stamp from the largest of
            // them.
            setOperatListEndTime();
            setOperatListView(false, true);
            startTimer();
            break;
        case OPRATEACT_EVENT_ACT_PRIZE: onClaimReply(); break;
        case OPRATEACT_EVENT_FINANCIAL:
            CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(kFinancialBoughtText),
                                 "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
            // The purchase changes what the panel offers, so its built mark is cleared before the
            // update. The dots follow, as tiers may now be claimable.
            if (OPERATE_ACT_SORT_ITEM* plan = searchActivyByType(kFinancialKind)) {
                plan->panelBuilt = false;
                if (const OperatePanelKind* panel = operatePanelOf(kFinancialKind)) panel->update(*this, plan->id);
            }
            setOperateTishi();
            break;
        case OPRATEACT_EVENT_VIP_GIFT:
            showPopReward(model->getRewardShow());
            // The reply brings no activity id here, so the gift is looked up by kind. If none is
            // left, the tabs are built again.
            if (OPERATE_ACT_SORT_ITEM* gift = searchActivyByType(kVipGiftKind)) {
                refreshAfterChange(kVipGiftKind, gift->id);
            } else {
                reSetOperate(false);
            }
            setOperateTishi();
            break;
        default: break;
    }
}

// Still listed: the panel is built again; else the tabs are.
void OperateActLayer::refreshAfterChange(int kind, int actId) {
    const OperatePanelKind* panel = operatePanelOf(kind);
    OPERATE_ACT_SORT_ITEM* activity = searchBuChongActivyById(actId);
    // Asked after the change has been recorded: a list whose last reward was just taken may no
    // longer be exhibited, and then its tab has to go too.
    if (panel && activity && panel->exhibited(*this, actId, false)) {
        activity->panelBuilt = false;
        panel->update(*this, actId);
    } else {
        reSetOperate(false);
    }
}

void OperateActLayer::onClaimReply() {
    OperateActModel* model = OperateActModel::getInstance();
    showPopReward(model->getRewardShow());
    const int taskId = model->getCurTaskId();
    if (OPERATE_ACT_SORT_ITEM* holder = getAllOperatActivtyItemByTaskId(taskId)) {
        // Copied out of the holder, so the calls below do not depend on its pointer.
        const int kind = holder->actTyp;
        const int actId = holder->id;
        if (const OperatePanelKind* panel = operatePanelOf(kind)) {
            // The claim is recorded before the refresh, which asks the panel whether it is still
            // exhibited and would otherwise judge by the old state.
            panel->claimed(*this, actId, taskId);
            refreshAfterChange(kind, actId);
        }
    }
    setOperateTishi();
}

void OperateActLayer::reSetOperate(bool checkLeft) {
    // Both resets are needed: setOperatListView returns at once while a kind is selected, and
    // addTab ticks a tab only while mSelectFirst is set.
    mSelectFirst = true;
    mSelectedActId = -1;
    mSelectedKind = 0;
    setOperatListView(checkLeft, false);
}

void OperateActLayer::closeAllPanel() {
    for (const PanelSlot& slot : panelSlots()) {
        if (slot.panel) slot.panel->setVisible(false);
    }
}

void OperateActLayer::setOperateActive() {
    const OperatePanelKind* panel = operatePanelOf(mSelectedKind);
    if (panel) panel->update(*this, mSelectedActId);
}

// Kind 2 has no predicate of its own; a kind without a panel (13, or one this client does
// not know) is listed whether open or not.
bool OperateActLayer::isListed(const OPERATE_ACT_SORT_ITEM& activity, bool checkLeft) {
    if (activity.actTyp == kMonthCardKind) {
        // The month card is hidden only while an upgrade controller exists with isSubmit set;
        // without a controller it is listed.
        const UpgradeController* update = UpgradeController::existingInstance();
        return update == nullptr || !update->isSubmit;
    }
    const OperatePanelKind* panel = operatePanelOf(activity.actTyp);
    return panel == nullptr || panel->exhibited(*this, activity.id, checkLeft);
}

bool OperateActLayer::isChosen(const OPERATE_ACT_SORT_ITEM& activity, bool checkLeft) {
    // Stricter than isListed: a kind without a panel may have a tab, but it cannot be the activity
    // opened first, as there would be nothing to show.
    const OperatePanelKind* panel = operatePanelOf(activity.actTyp);
    if (panel == nullptr) return false;
    return activity.actTyp == kMonthCardKind || panel->exhibited(*this, activity.id, checkLeft);
}

void OperateActLayer::setOperatListView(bool checkLeft, bool slideIn) {
    // Once a kind is selected the tabs stay as they are, so a repeated info reply does not throw
    // the player back to the first one. reSetOperate clears the kind to force a rebuild.
    if (mSelectedKind != 0) return;
    for (const OPERATE_ACT_SORT_ITEM& activity : mActivities) {
        if (!isChosen(activity, checkLeft)) continue;
        mSelectedActId = activity.id;
        mSelectedKind = activity.actTyp;
        break;
    }
    if (mUi.opListView == nullptr) return;
    mUi.opListView->removeAllItems();
    // The predicates may sort a list's tasks: the tabs are made from a copy.
    const std::vector<OPERATE_ACT_SORT_ITEM> listed = mActivities;
    for (const OPERATE_ACT_SORT_ITEM& activity : listed) {
        if (isListed(activity, checkLeft)) addTab(activity);
    }
    if (slideIn) setAllPnlIn();
    // The dots are set on the tabs just added, so this has to follow the loop.
    setOperateTishi();
    setOperateActive();
    // Lays the new tabs out first, so the scroll works with the list's present height.
    mUi.opListView->refreshView();
    mUi.opListView->scrollToTop(0.01f, false);
}

void OperateActLayer::addTab(const OPERATE_ACT_SORT_ITEM& activity) {
    engine::ui::Widget* tab = ScreenFrame::load("OperateActLayer", kTabFile);
    if (tab == nullptr) return;
    // The name carries what setOperateTishi needs later, such as "12|40|2", and keyOf takes it
    // apart. The order of the parts must match there.
    tab->setName(std::to_string(activity.actTyp) + "|" + std::to_string(activity.id) + "|" +
                 std::to_string(activity.sign));
    auto* box = Helper::seekWidgetByName<engine::ui::CheckBox>(tab, "proItme");
    auto* caption = Helper::seekWidgetByName<engine::ui::Text>(tab, "name");
    if (caption) {
        caption->setFontName(SystemUtils::getFontFileName());
        caption->setString(activity.tips);
        setCaption(caption, kTabColour, kTabStroke);
    }
    if (box) {
        // Copied for the listener: the activity belongs to a temporary list that is gone by the
        // time a tab is touched.
        const int kind = activity.actTyp;
        const int actId = activity.id;
        box->addEventListener([this, box, kind, actId](engine::Ref*, engine::ui::CheckBox::EventType type) {
            if (type == engine::ui::CheckBox::EventType::SELECTED) onTabSelected(box, kind, actId);
        });
        // The first tab made after a reset starts ticked. Its touch is switched off so that a tap
        // cannot untick it; onTabSelected switches it on again when another tab is chosen.
        if (mSelectFirst) {
            box->setSelected(true);
            box->setTouchEnabled(false);
            setCaption(caption, kChosenColour, kChosenStroke);
            mSelectFirst = false;
        }
    }
    mUi.opListView->pushBackCustomItem(tab);
}

void OperateActLayer::onTabSelected(engine::ui::CheckBox* box, int kind, int actId) {
    mSelectedActId = actId;
    SoundUtils::playSoundEffect("dianji");
    // Check boxes do not exclude one another, so the others are unticked by hand and made
    // touchable again.
    for (engine::ui::Widget* tab : mUi.opListView->getItems()) {
        auto* other = Helper::seekWidgetByName<engine::ui::CheckBox>(tab, "proItme");
        auto* caption = Helper::seekWidgetByName<engine::ui::Text>(tab, "name");
        if (other == box) {
            setCaption(caption, kChosenColour, kChosenStroke);
            // Opening the tab counts as having seen it: with the pending mark cleared,
            // setOperateTishi does not bring the dot back.
            if (kind == kSuperFriendKind) {
                mSuperFriendDotPending = false;
                if (engine::Node* dot = Helper::seekWidgetByName<engine::ui::Widget>(tab, "dian"))
                    dot->setVisible(false);
            }
            continue;
        }
        if (other) {
            other->setTouchEnabled(true);
            other->setSelected(false);
        }
        setCaption(caption, kTabColour, kTabStroke);
    }
    // Remembered for onEnter, which rebuilds the month card panel only if its tab was the last one
    // opened.
    mMonthCardTabOpened = kind == kMonthCardKind;
    if (const OperatePanelKind* panel = operatePanelOf(kind)) panel->update(*this, actId);
}

void OperateActLayer::setOperateTishi() {
    if (mUi.opListView == nullptr) return;
    for (engine::ui::Widget* tab : mUi.opListView->getItems()) {
        auto* dot = Helper::seekWidgetByName<engine::ui::ImageView>(tab, "dian");
        auto* doubleFall = Helper::seekWidgetByName<engine::ui::ImageView>(tab, "doublefall");
        // Both marks are hidden before anything is decided, so each later skip leaves the tab
        // unmarked.
        if (dot) dot->setVisible(false);
        if (doubleFall) doubleFall->setVisible(false);
        const TabKey key = keyOf(tab->getName());
        // This kind has a badge instead of a dot. The sign picks its picture: sign 2 loads 2.png.
        if (key.kind == kDoubleFallKind) {
            if (doubleFall) {
                doubleFall->loadTexture("Image/UIProActivity/Image/" + std::to_string(key.sign) + ".png");
                doubleFall->setVisible(true);
            }
            continue;
        }
        const OperatePanelKind* panel = operatePanelOf(key.kind);
        if (panel == nullptr || key.kind == kMonthCardKind || dot == nullptr) continue;
        // This dot depends on whether the tab has been opened, not on a reward to claim. Showing
        // it is noted for onEnter, which then checks that the activity is still exhibited.
        if (key.kind == kSuperFriendKind) {
            if (panel->exhibited(*this, key.id, false) && mSuperFriendDotPending) {
                dot->setVisible(true);
                mSuperFriendDotShown = true;
            }
            continue;
        }
        // An activity that is not exhibited gets no dot, and claimable is not even asked.
        dot->setVisible(panel->exhibited(*this, key.id, false) && panel->claimable(*this, key.id));
    }
}

bool OperateActLayer::isNeedStopTime(int& maxLeft) const {
    // Starting from 0 makes activities with nothing left, or less, count for nothing; the timer is
    // needed only if one is above it.
    maxLeft = 0;
    for (const OPERATE_ACT_SORT_ITEM& activity : mActivities) maxLeft = std::max(maxLeft, activity.leftTime);
    return maxLeft <= 0;
}

void OperateActLayer::startTimer() {
    int maxLeft = 0;
    LocalTimer* clock = LocalTimer::getInstance();
    if (isNeedStopTime(maxLeft)) {
        setEndTimeStamp(0);
        return;
    }
    // The end stamp covers the longest countdown: with 0, 500 and 3600 seconds left at 10000 it is
    // 13600.
    setEndTimeStamp(clock->getCurServerTime() + maxLeft);
    clock->addLocalTimerListener(this);
}

void OperateActLayer::timeTick(int seconds) {
    bool expired = false;
    for (OPERATE_ACT_SORT_ITEM& activity : mActivities) {
        // Ended activities and those without a countdown stay at 0, so they cannot set expired
        // again on a later tick.
        if (activity.leftTime <= 0) continue;
        // A tick longer than the time left (the app was away) ends the activity too.
        activity.leftTime = std::max(activity.leftTime - seconds, 0);
        // With 5 seconds left, a tick of 60 gives -55, raised to 0, which counts as expired.
        if (activity.leftTime == 0) expired = true;
        setCountdown(activity);
    }
    // Rebuilt once, after every countdown moved: the rebuild may sort the list's tasks.
    if (expired) reSetOperate(true);
    int maxLeft = 0;
    // Zero is also what startTimer sets when no countdown runs.
    if (isNeedStopTime(maxLeft)) setEndTimeStamp(0);
}

void OperateActLayer::setCountdown(const OPERATE_ACT_SORT_ITEM& activity) {
    const std::string time = StringFormat::convertSecToFormatTime(std::max(activity.leftTime, 0));
    const bool selected = activity.id == mSelectedActId;
    switch (activity.actTyp) {
        // Kinds with a label of their own are written whether selected or not, so the time is
        // right when their panel opens.
        case 3: showTime(mUi.rankLabTime, time); break;
        case 14: showTime(mUi.vipLabTime, time); break;
        case 15: showTime(mUi.exchangeLabTime, time); break;
        case 16: showTime(mUi.purchaseLabTime, time); break;
        case 8:
        case 10:
        case 11:
            // Several kinds share this label, so only the selected activity may write it;
            // otherwise the last one in the list would overwrite the time on show.
            if (selected) showTime(mUi.labTimeB, time);
            break;
        case 7:
        case 9:
            if (selected) {
                // The closing bracket is the full-width one, as stored.
                showTime(mUi.labTimeA, time + "(" + DataManager::getInstance()->searchCommonTexdtById(kCountdownText) +
                                           "\xEF\xBC\x89");
            }
            break;
        default: break;
    }
}

void OperateActLayer::showPopReward(const std::vector<CHABGE_PRIZE_ITEM>& rewards) {
    std::vector<PopRewardItem*> entries;
    for (const CHABGE_PRIZE_ITEM& reward : rewards) entries.push_back(popRewardItemOfKind(reward.id, reward.amount));
    // The heroes wait until the reward window closes, so their cards do not open on top of it.
    PopReward::show(entries, [](engine::Ref*, PopRewardEventType event) {
        if (event == POP_REWARD_CLOSE) showGetCard();
    });
}
