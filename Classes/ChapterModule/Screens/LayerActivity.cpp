/*
 * Drives the activity screen from two sides: touches come in through the click handlers, and store
 * notices come in through updateSelf(). A list notice builds the cards, selecting a card sets the
 * current activity, and entering one fills the stage panel. A challenge or sweep first passes
 * preChallenge(), which may open a purchase or VIP panel instead. The refused action stays
 * recorded, so the purchase notice can run it again for the same barrier. Widget pointers may be
 * null when a layout fails to load, hence the many checks before use.
 */
#include "ChapterModule/Screens/LayerActivity.h"

#include "ChapterModule/ActivityController.h"
#include "ChapterModule/ActivityModel.h"
#include "ChapterModule/Screens/ActivityBarrierNode.h"
#include "ChapterModule/Screens/ActivityNode.h"
#include "ChapterModule/Screens/LayerBarrier.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "FormationModule/FormationParams.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Tables/DataManager.h"
#include "VipModule/VipModel.h"
#include "VipModule/VipTypes.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
using engine::Color3B;

constexpr const char* kBackground = "Image/Bg/img_bg_quanping.jpg";
constexpr const char* kTipBackground = "Image/Icon/global/img_tishi_di.png";
constexpr int kTipSize = 35;
const Color3B kTipColour(249, 238, 130);
const Color3B kCostStroke(89, 0, 0);
constexpr int kHeadInfoType = 10;
// Order of the head bar. The stage panel is given one more, 10, to lie above it.
constexpr int kHeadZOrder = 9;
constexpr int kPanelZOrder = 3;
constexpr float kCardGap = 100.0f;
constexpr float kCardY = -20.0f;
// Width the whole row of cards has to fit into; updateActivityList() derives the card step from
// it.
constexpr float kRowWidth = 1080.0f;
constexpr int kShownStages = 3;
constexpr int kLevelNextVipPage = -1;

constexpr int kTextBuy1 = 10042;
constexpr int kTextBuy2 = 10043;
constexpr int kTextBuy4 = 10044;
constexpr int kTextVipTips = 10045;
constexpr int kTextNoActivity = 10046;
constexpr int kTextNotActivityStage = 10047;
constexpr int kTextVipAllows = 10048;
constexpr int kTextVipTimes = 10049;
constexpr int kTextNoPurchase = 10050;

std::string text(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

void tip(int id) { CustomTips::showUtf8(text(id), kTipBackground, kTipSize, kTipColour); }

// Used while binding, for labels whose wording does not depend on the player's state.
void fixedText(engine::ui::Text* label, int id) {
    useUiFont(label);
    label->setString(text(id));
}

}  // namespace

// The model starts on the same type as m_eCurActivityType's default; selectCard() later changes
// both together.
LayerActivity::LayerActivity() : mObservation(this) {
    ActivityModel::getInstance()->setCurActivityType(ACTIVITY_TYPE_1);
}

// Cancels an update() that the back button scheduled but that has not run yet.
LayerActivity::~LayerActivity() { unscheduleUpdate(); }

LayerActivity* LayerActivity::create(bool pushed) { return engine::createInitialised(new LayerActivity(), pushed); }

bool LayerActivity::init(bool pushed) {
    if (!Layer::init()) return false;
    m_bIsPushScene = pushed;
    initUI();
    initVipUI_1();
    initVipUI_2();
    // Asked for only after all three layouts are bound, so a notice that follows finds its widgets
    // in place. A layout that failed to load does not make init() fail; its pointers just stay
    // null.
    ActivityController::getInstance()->handleActivityState();
    return true;
}

std::string LayerActivity::getVipIcon(int level) { return LayerBarrier::getVipIcon(level); }

// Gives the buttons one shared handler and tells them apart by tag. The closure holds a plain
// this, so it must not be called after the layer is gone.
std::function<void(engine::Ref*, TouchType)> LayerActivity::tagged(int tag) {
    return [this, tag](engine::Ref* sender, TouchType type) { onBtnClicked(sender, type, tag); };
}

void LayerActivity::initUI() {
    m_ui.pRoot = ScreenFrame("activity screen", kLayoutFile)
                     .background(kBackground)
                     .unfitted()
                     .headBar(kHeadInfoType, tagged(UI_ACTIVITY_WIDGET_BACK))
                     .headOnRoot()
                     .headOrder(kHeadZOrder)
                     .addTo(this);
    if (m_ui.pRoot == nullptr) return;
    // Closing the stage panel needs no tag: the handler hides the panel itself and leaves the
    // selected activity unchanged.
    auto close = [this](engine::Ref*, TouchType type) {
        if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
        if (type == TouchType::ENDED && m_ui.pPnlDifficulty != nullptr) m_ui.pPnlDifficulty->setVisible(false);
    };
    bindWidgets(m_ui.pRoot, {
                                {"Pnl_Activity", &m_ui.pPnlActivity},
                                {"Pnl_Difficulty", &m_ui.pPnlDifficulty},
                                {"Img_Bg_1", &m_ui.pImgBg1},
                                {"Pnl_Content", &m_ui.pPnlContent},
                                {"Btn_Close", &m_ui.pBtnClose, nullptr, close},
                                {"Lab_Number", &m_ui.pLabNumber, useUiFont},
                            });
    // Hidden until onActivityEnter() shows it.
    if (m_ui.pPnlDifficulty != nullptr) {
        m_ui.pPnlDifficulty->setLocalZOrder(kHeadZOrder + 1);
        m_ui.pPnlDifficulty->setVisible(false);
    }
    // Clears the layout's own text; showStages() writes the entry cost here once the stages are
    // known.
    if (m_ui.pLabNumber != nullptr) m_ui.pLabNumber->setString("");
}

// Builds the purchase panel hidden. The price and the remaining times are not set here, because
// checkBuyCondition() writes them each time before it shows the panel.
void LayerActivity::initVipUI_1() {
    m_ui.pBuyRoot = ScreenFrame("activity screen", kBuyLayoutFile).unfitted().rootOrder(kPanelZOrder).addTo(this);
    if (m_ui.pBuyRoot == nullptr) return;
    m_ui.pBuyRoot->setVisible(false);
    bindWidgets(m_ui.pBuyRoot,
                {
                    {"Img_Vip", &m_ui.pBuyImgVip,
                     [](engine::ui::ImageView* image) {
                         image->loadTexture(getVipIcon(VipModel::getInstance()->getCurVipLv()));
                     }},
                    {"Label_wenzi1", &m_ui.pLabWenzi1, [](engine::ui::Text* label) { fixedText(label, kTextBuy1); }},
                    {"Label_wenzi2", &m_ui.pLabWenzi2, [](engine::ui::Text* label) { fixedText(label, kTextBuy2); }},
                    {"Label_wenzi4", &m_ui.pLabWenzi4, [](engine::ui::Text* label) { fixedText(label, kTextBuy4); }},
                    {"Lab_Cost", &m_ui.pLabCost, useUiFont},
                    {"Lab_Left_Times", &m_ui.pLabLeftTimes, useUiFont},
                    {"Btn_Tips_Buy_OK", &m_ui.pBtnBuyOk, nullptr, tagged(UI_ACTIVITY_WIDGET_BUY_OK)},
                    {"Btn_Tips_Buy_Cancel", &m_ui.pBtnBuyCancel, nullptr, tagged(UI_ACTIVITY_WIDGET_BUY_CANCEL)},
                    {"Btn_Tips_Buy_Close", &m_ui.pBtnBuyClose, nullptr, tagged(UI_ACTIVITY_WIDGET_BUY_CLOSE)},
                });
}

// Builds the VIP offer hidden. The offered level's icon and its number of entries depend on the
// model at that moment, so checkBuyCondition() fills them in.
void LayerActivity::initVipUI_2() {
    m_ui.pVipRoot = ScreenFrame("activity screen", kVipLayoutFile).unfitted().rootOrder(kPanelZOrder).addTo(this);
    if (m_ui.pVipRoot == nullptr) return;
    m_ui.pVipRoot->setVisible(false);
    bindWidgets(m_ui.pVipRoot,
                {
                    {"Img_di", &m_ui.pImgDi},
                    {"Img_Vip", &m_ui.pVipImgVip},
                    {"Lab_Tips1", &m_ui.pLabTips1, [](engine::ui::Text* label) { fixedText(label, kTextVipTips); }},
                    {"Lab_Tips2", &m_ui.pLabTips2, useUiFont},
                    {"Lab_Count", &m_ui.pLabCount, useUiFont},
                    {"Btn_Vip_OK", &m_ui.pBtnVipOk, nullptr, tagged(UI_ACTIVITY_WIDGET_VIP_OK)},
                    {"Btn_Vip_Cancel", &m_ui.pBtnVipCancel, nullptr, tagged(UI_ACTIVITY_WIDGET_VIP_CANCEL)},
                    {"Btn_Vip_Close", &m_ui.pBtnVipClose, nullptr, tagged(UI_ACTIVITY_WIDGET_VIP_CLOSE)},
                });
}

void LayerActivity::onEnter() {
    Layer::onEnter();
    // onEnter() also runs when a scene pushed on top is popped, so returning from the formation
    // scene allows a new challenge. The opening sound is kept to the first entry by m_bFirstEnter.
    m_bCanChallenge = true;
    if (m_bFirstEnter) {
        m_bFirstEnter = false;
        SoundUtils::playSoundEffect("quanping");
    }
}

void LayerActivity::onExit() {
    // Asks for an existing loader only, so leaving the screen does not create one just to release
    // pictures.
    if (ResourceLoader* loader = ResourceLoader::existingInstance()) loader->removeUIResource("UIActivity");
    Layer::onExit();
}

void LayerActivity::update(float) {
    // Unscheduling first makes this a one-shot: another frame before the scene changes cannot
    // leave twice. A pushed screen goes back to the scene below it, any other is replaced by the
    // main city.
    unscheduleUpdate();
    engine::Director* director = engine::Director::getInstance();
    if (m_bIsPushScene) {
        director->popScene();
    } else {
        routes::mainCity.replace();
    }
}

// Receives an ObserverParam whose id decides what data points to. The casts are unchecked, so the
// sender must match them: a vector of card records for the list, a tagActivityState for one card,
// and a map of int to int for a sweep. Null data is ignored.
void LayerActivity::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr) return;
    switch (notice->id) {
        case OBS_PARAM_TYPE_ACTIVITY_LIST:
            if (notice->data != nullptr)
                updateActivityList(*static_cast<std::vector<tagUI_ACTIVITY_NODE_PARAM>*>(notice->data));
            break;
        case OBS_PARAM_TYPE_ACTIVITY_STATE:
            if (notice->data != nullptr) updateActivityNode(*static_cast<tagActivityState*>(notice->data));
            break;
        case OBS_PARAM_TYPE_ACTIVITY_BUY:
            // Bought entries resume the action that ran out of them, through the full check again.
            // onChallenge() leaves the pending action at PENDING_CHALLENGE, so the second test
            // cannot also start a sweep.
            if (m_nPendingAction == PENDING_CHALLENGE) onChallenge(m_nCurBarrierId);
            if (m_nPendingAction == PENDING_SWEEP) onSweep(m_nCurBarrierId);
            break;
        case OBS_PARAM_TYPE_ACTIVITY_SWEEP:
            if (notice->data != nullptr) showSweepRewards(*static_cast<std::map<int, int>*>(notice->data));
            break;
        default: break;
    }
}

void LayerActivity::updateActivityList(const std::vector<tagUI_ACTIVITY_NODE_PARAM>& list) {
    // An empty list only shows a tip; cards from an earlier list stay as they are.
    if (list.empty()) {
        tip(kTextNoActivity);
        return;
    }
    // The vector holds plain pointers to nodes owned by the scene graph, so it is cleared right
    // after they are removed and before anything can read them.
    for (ActivityNode* node : m_vcActivityNode) node->removeFromParent();
    m_vcActivityNode.clear();
    if (m_ui.pPnlActivity == nullptr) return;
    for (const tagUI_ACTIVITY_NODE_PARAM& record : list) {
        ActivityNode* node = ActivityNode::create(this, record);
        if (node == nullptr) continue;
        // The position counts cards already built, not records, so a record whose card could not
        // be created leaves no gap. The third card starts at x = 200.
        node->setPosition(engine::Vec2(static_cast<float>(m_vcActivityNode.size()) * kCardGap, kCardY));
        m_vcActivityNode.push_back(node);
        m_ui.pPnlActivity->addChild(node);
    }
    auto clicked = [this](engine::Node* card, TouchType type, int index) { onActivityClicked(card, type, index); };
    if (m_vcActivityNode.size() >= 2) {
        const float width = m_vcActivityNode.front()->getContentSize().width;
        // Spreads the cards over the row but never further apart than their own width. With cards
        // 300 wide, five give (1080 - 300) / 4 = 195, so the last one ends at 195 * 4 + 300 =
        // 1080; three would give 390, which is cut to 300. Needs at least two cards, or the
        // division would be by zero.
        const float step = std::min((kRowWidth - width) / static_cast<float>(m_vcActivityNode.size() - 1), width);
        ActionCreator::runCommCardFlow(std::vector<engine::Node*>(m_vcActivityNode.begin(), m_vcActivityNode.end()),
                                       step, width, clicked);
    } else if (m_vcActivityNode.size() == 1) {
        // A lone card gets no card flow: it is selected at once and answers touches alike.
        ActivityNode* card = m_vcActivityNode.front();
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        // Tests the touch in the card's own coordinates, so the card's position and scale are
        // taken into account.
        listener->claimsAt = [card](const engine::Vec2& at) {
            return engine::Rect(engine::Vec2::ZERO, card->getContentSize()).containsPoint(card->convertToNodeSpace(at));
        };
        listener->onTouchBegan = [card, clicked, listener](engine::Touch* touch, engine::Event*) {
            // Returning false passes the touch on to other listeners; returning true claims it,
            // and only then does onTouchEnded follow.
            if (!listener->claimsAt(touch->getLocation())) return false;
            clicked(card, TouchType::BEGAN, 0);
            return true;
        };
        listener->onTouchEnded = [card, clicked](engine::Touch*, engine::Event*) {
            clicked(card, TouchType::ENDED, 0);
        };
        // Tied to the card, so the listener takes its touch priority from the card's place in the
        // scene graph.
        card->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, card);
        selectCard(0);
    }
}

// Matches the card by activity id. A state for an activity without a card is dropped.
void LayerActivity::updateActivityNode(const tagActivityState& state) {
    const auto found = std::find_if(m_vcActivityNode.begin(), m_vcActivityNode.end(),
                                    [&state](const ActivityNode* node) { return *node == state.id; });
    if (found != m_vcActivityNode.end()) (*found)->updateState(&state);
}

// A release only selects the card; opening its stages goes through onActivityEnter().
void LayerActivity::onActivityClicked(engine::Node*, TouchType type, int index) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type == TouchType::ENDED) selectCard(index);
}

// Moves the selection and copies it to the model. An index outside the row deselects every card
// but keeps the last activity id and type.
void LayerActivity::selectCard(int index) {
    for (size_t i = 0; i < m_vcActivityNode.size(); ++i) m_vcActivityNode[i]->setSelected(static_cast<int>(i) == index);
    if (index < 0 || index >= static_cast<int>(m_vcActivityNode.size())) return;
    const ActivityNode* card = m_vcActivityNode[static_cast<size_t>(index)];
    m_nCurActivityId = card->getActivityId();
    m_eCurActivityType = card->getActivityType();
    ActivityModel::getInstance()->setCurActivityType(m_eCurActivityType);
}

void LayerActivity::onActivityEnter(int activityId) {
    if (m_ui.pPnlDifficulty == nullptr || m_ui.pPnlContent == nullptr) return;
    m_ui.pPnlDifficulty->setVisible(true);
    // Emptied before the pop-in starts, so the stages of an earlier visit are not seen during the
    // animation.
    m_ui.pPnlContent->removeAllChildren();
    SoundUtils::playSoundEffect("tanchuang");
    // Without its frame the panel has no pop-in to wait for.
    if (m_ui.pImgBg1 == nullptr) {
        showStages(activityId);
        return;
    }
    // The stages are created when the pop-in reports back, not while the frame is still moving.
    ActionCreator::runCommDlgAction(m_ui.pImgBg1, [this, activityId] { showStages(activityId); });
}

// Expects pPnlContent to be set, which onActivityEnter() has checked. Shows the first three stages
// at most; an activity with none leaves the panel empty and the cost label unchanged.
void LayerActivity::showStages(int activityId) {
    std::vector<tagBarrierInfo*> stages;
    ActivityModel::getInstance()->getActivityBarrierByActivityId(activityId, stages);
    const int shown = std::min(kShownStages, static_cast<int>(stages.size()));
    for (int i = 0; i < shown; ++i) {
        ActivityBarrierNode* node = ActivityBarrierNode::create(this, m_nCurActivityId, m_eCurActivityType,
                                                                stages[static_cast<size_t>(i)], i + 1);
        if (node == nullptr) continue;
        // Placed by stage index, so a stage whose node could not be created leaves its slot empty.
        node->setPosition(engine::Vec2(node->getContentSize().width * static_cast<float>(i), 0.0f));
        m_ui.pPnlContent->addChild(node);
    }
    if (!stages.empty() && m_ui.pLabNumber != nullptr) {
        // The first stage's cost stands for the whole panel and is shown as a deduction: 5 becomes
        // -5. Widening it before the minus keeps the negation out of the narrower type.
        setTextOutlined(m_ui.pLabNumber, std::to_string(-static_cast<long long>(stages.front()->cost)), kCostStroke, 2);
    }
}

void LayerActivity::onChallenge(int barrierId) {
    if (!m_bCanChallenge) return;
    // Recorded before the check, because the check may end in the purchase panel and the later
    // purchase notice reads this value.
    m_nPendingAction = PENDING_CHALLENGE;
    if (!preChallenge(barrierId)) return;
    if (!routes::formationScene.push(FORMATION_MODE_ACTIVITY)) return;
    // Locked only after the formation scene was really pushed, so a refused check or a failed push
    // leaves the button working. Until onEnter() unlocks it, further taps cannot push a second
    // scene.
    m_bCanChallenge = false;
}

// Changes no scene and so needs no lock. The rewards come back later as a sweep notice to
// updateSelf().
void LayerActivity::onSweep(int barrierId) {
    m_nPendingAction = PENDING_SWEEP;
    if (preChallenge(barrierId))
        ActivityController::getInstance()->handleActivityBarrierSweep(m_nCurActivityId, barrierId);
}

// Returns true only when the controller answers 0. The other answers explain themselves to the
// player here: -2 offers more entries, -1 opens the common purchase layer over the running scene,
// and the rest show a tip. The barrier id is stored first because the retry after a purchase uses
// it.
bool LayerActivity::preChallenge(int barrierId) {
    m_nCurBarrierId = barrierId;
    ActivityModel::getInstance()->setCurActivityBarrierId(m_nCurActivityId, barrierId);
    switch (ActivityController::getInstance()->handleActivityChallenge(m_nCurActivityId, barrierId)) {
        case 0: return true;
        case -2: checkBuyCondition(); return false;
        case -1:
            if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
                if (LayerCommonBuy* buy = LayerCommonBuy::create(static_cast<COMMON_BUY_TYPE>(0))) scene->addChild(buy);
            }
            return false;
        default: tip(kTextNotActivityStage); return false;
    }
}

// Chooses between three outcomes once entries have run out: sell one, offer a higher VIP level, or
// say that nothing can be bought.
void LayerActivity::checkBuyCondition() {
    ActivityModel* model = ActivityModel::getInstance();
    const int left = model->getCurVipLeftTimes(m_nCurActivityId);
    const int most = model->getCurMaxTimes();
    if (left > 0) {
        const int price = model->getBuyActivityCost(m_nCurActivityId);
        // A negative price means there is nothing to buy, even though purchases remain.
        if (price < 0) {
            tip(kTextNoPurchase);
            return;
        }
        if (m_ui.pBuyRoot == nullptr) return;
        if (m_ui.pLabLeftTimes != nullptr)
            m_ui.pLabLeftTimes->setString(std::to_string(left) + "/" + std::to_string(most));
        if (m_ui.pLabCost != nullptr) m_ui.pLabCost->setString(std::to_string(price));
        m_ui.pBuyRoot->setVisible(true);
        return;
    }
    int times = 0;
    const int next = model->getNextValidVip(times);
    // times is filled in by getNextValidVip(). The offer appears only if that level allows more
    // than now: with 3 at present, 5 opens the panel, while 3 falls through to the tip, as does a
    // panel that failed to load.
    if (times > most && m_ui.pVipRoot != nullptr) {
        if (m_ui.pLabCount != nullptr)
            m_ui.pLabCount->setString(text(kTextVipAllows) + std::to_string(times) + text(kTextVipTimes));
        if (m_ui.pVipImgVip != nullptr) m_ui.pVipImgVip->loadTexture(getVipIcon(next));
        m_ui.pVipRoot->setVisible(true);
        SoundUtils::playSoundEffect("tanchuang");
        ActionCreator::runCommDlgAction(m_ui.pImgDi, nullptr);
        return;
    }
    tip(kTextNoPurchase);
}

void LayerActivity::onBtnClicked(engine::Ref*, TouchType type, int tag) {
    if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
    if (type != TouchType::ENDED) return;
    switch (tag) {
        // Only schedules update(), so the scene is not changed from inside the button's own
        // callback.
        case UI_ACTIVITY_WIDGET_BACK: scheduleUpdate(); break;
        case UI_ACTIVITY_WIDGET_VIP_OK: routes::vipScene.push(Panel_Type_Recharge, kLevelNextVipPage); break;
        case UI_ACTIVITY_WIDGET_VIP_CANCEL:
        case UI_ACTIVITY_WIDGET_VIP_CLOSE:
            if (m_ui.pVipRoot != nullptr) m_ui.pVipRoot->setVisible(false);
            break;
        case UI_ACTIVITY_WIDGET_BUY_OK:
            // Asks for a single entry and hides the panel without waiting for the result. The
            // blocked challenge or sweep goes on when the purchase notice arrives.
            ActivityController::getInstance()->handleBuyActivityTimes(m_nCurActivityId, 1);
            if (m_ui.pBuyRoot != nullptr) m_ui.pBuyRoot->setVisible(false);
            break;
        case UI_ACTIVITY_WIDGET_BUY_CANCEL:
        case UI_ACTIVITY_WIDGET_BUY_CLOSE:
            if (m_ui.pBuyRoot != nullptr) m_ui.pBuyRoot->setVisible(false);
            break;
        default: break;
    }
}

// Turns each map entry into one tool item, in ascending key order. The items are allocated here
// and handed to PopReward::show(); this class keeps no pointer to them.
void LayerActivity::showSweepRewards(const std::map<int, int>& rewards) {
    std::vector<PopRewardItem*> items;
    for (const auto& reward : rewards) items.push_back(new PopRewardItem_Tool(reward.first, reward.second));
    PopReward::show(items, nullptr);
}
