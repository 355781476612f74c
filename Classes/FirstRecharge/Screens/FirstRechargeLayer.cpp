/*
 * Shows the first-recharge window for the stage the player has reached and lets them pay or claim.
 * The model's state is turned into a page from 1 to 3 that picks the rewards, pictures and card
 * placement while the window is built. Later notifications refresh only the buttons, so those
 * pictures stay as they were on opening. A claim goes out through the controller, and its result
 * comes back as a model notification to updateSelf, which shows the reward.
 */
#include "FirstRecharge/Screens/FirstRechargeLayer.h"

#include "FirstRecharge/FirstRechargeController.h"
#include "FirstRecharge/FirstRechargeModel.h"
#include "Navigation/Routes.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/PopRewardItem.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "VipModule/VipTypes.h"
#include "Widget/ActionCreator.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/HeroShow/LayerGetCard.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

#include <string>
#include <vector>

namespace {

// Rewards past the fourth get no icon here, though showReward still lists them.
constexpr int kShownRewards = 4;
constexpr int kHeroItemType = 4;
constexpr float kFirstIconScale = 1.2f;
constexpr int kTipsZOrder = 10;

struct PagePlace {
    float scale;
    float dx, dy;
};
// Scale and offset of the card picture for pages 1 to 3, indexed by page minus one.
constexpr PagePlace kCardPlaces[3] = {{0.8f, -50, -80}, {0.618f, -120, 10}, {0.618f, -100, -80}};

// 1 below state 2 (also before the server told it), 2 for 2 and 3, 3 from 4 up.
int pageOf(int state) { return state < 2 ? 1 : state < 4 ? 2 : 3; }

// Accepts a null parent, so lookups can be chained. The cast is unchecked: a parent that is given
// must be a widget.
template <class T>
T* find(engine::Node* parent, const char* name) {
    return parent ? engine::ui::Helper::seekWidgetByName<T>(static_cast<engine::ui::Widget*>(parent), name) : nullptr;
}

// The rewards of the stage the state names; none before the server told it.
std::vector<Reward> stageRewards(int state) {
    // The list is returned as a copy, so callers can't alter the model's own.
    FirstRechargeModel* model = FirstRechargeModel::getInstance();
    if (state < 0) return {};
    const int page = pageOf(state);
    return page == 1   ? model->getFirstRechargeReward()
           : page == 2 ? model->getSecondRechargeReward()
                       : model->getThirdRechargeReward();
}

}  // namespace

FirstRechargeLayer::FirstRechargeLayer() : mObservation(this) {}

FirstRechargeLayer::~FirstRechargeLayer() = default;

FirstRechargeLayer* FirstRechargeLayer::create() { return engine::createInitialised(new FirstRechargeLayer()); }

bool FirstRechargeLayer::init() { return ModalLayer::init() && initUI(); }

// Fails only when the layout itself can't be loaded. Without the panel the window still opens, but
// with no buttons bound and no rewards, which is why the other methods check the button pointers.
bool FirstRechargeLayer::initUI() {
    mUi.root = ScreenFrame("FirstRechargeLayer", kLayoutFile).unfitted().addTo(this);
    if (!mUi.root) return false;
    auto* panel = find<engine::ui::Layout>(mUi.root, "Pnl_Recharge");
    if (!panel) return true;
    panel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    mUi.btnPay = find<engine::ui::Button>(panel, "Btn_Pay");
    mUi.btnGet = find<engine::ui::Button>(panel, "Btn_Get");
    mUi.btnClose = find<engine::ui::Button>(panel, "Btn_Close");
    const std::pair<engine::ui::Button*, FIRST_RECHARGE_BTN_TAG> buttons[] = {{mUi.btnPay, FIRST_RECHARGE_BTN_PAY},
                                                                              {mUi.btnGet, FIRST_RECHARGE_BTN_GET},
                                                                              {mUi.btnClose, FIRST_RECHARGE_BTN_CLOSE}};
    for (const auto& [button, tag] : buttons) {
        if (!button) continue;
        // A lambda can't capture a structured binding before C++20, so the tag is copied into a
        // plain variable first.
        const FIRST_RECHARGE_BTN_TAG bound = tag;
        button->addTouchEventListener([this, bound](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            onBtnClick(sender, type, bound);
        });
    }

    // Read once, so that rewards, title, tips and card all belong to the same page.
    const int state = FirstRechargeModel::getInstance()->getRewardState();
    const int page = pageOf(state);
    const std::vector<Reward> rewards = stageRewards(state);
    for (int i = 0; i < kShownRewards && i < static_cast<int>(rewards.size()); ++i) {
        const Reward& reward = rewards[i];
        UIToolHeader* icon = UIToolHeader::create(reward.toolId);
        if (!icon) continue;
        // Slots are named from 1: the first reward goes into Pnl_Item1, the fourth into Pnl_Item4.
        // A reward without icon or slot is skipped and its slot number is not given to the next
        // one.
        auto* slot = find<engine::ui::Widget>(panel, ("Pnl_Item" + std::to_string(i + 1)).c_str());
        if (!slot) continue;
        slot->removeAllChildren();
        const engine::Size size = slot->getContentSize();
        icon->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        if (i == 0) icon->setScale(kFirstIconScale);
        if (const RowData* item = rowOrLog(DataManager::getInstance()->searchToolById(reward.toolId),
                                           "FirstRechargeLayer", DATA_TOOL, reward.toolId)) {
            // Remembered for the card picture below and for showReward, which presents a hero
            // differently. If several rewards are heroes, the last one counts.
            if (item->getIntData("itemTyp") == kHeroItemType) mHeroItemId = reward.toolId;
            icon->setNumEx(reward.count, engine::Color3B(255, 255, 255));
        }
        icon->setToolId(reward.toolId);
        icon->showLightEff();
        icon->setTipsEnabled(true);
        slot->addChild(icon);
    }

    const std::string number = std::to_string(page);
    if (auto* title = find<engine::ui::ImageView>(panel, "Img_Title"))
        title->loadTexture("Image/UIRecharge/image/img_title_" + number + ".png");
    if (auto* tips = find<engine::ui::ImageView>(panel, "Img_Tips")) {
        // Added to the position from the layout, as for the card below, so running this twice on
        // the same widgets would move them twice.
        tips->setPosition(tips->getPosition() + engine::Vec2(70, 55));
        tips->loadTexture("Image/UIRecharge/image/img_txt_" + number + ".png");
    }
    // Has to follow the reward loop, which finds the hero whose picture is loaded.
    if (auto* card = find<engine::ui::ImageView>(panel, "Img_RXQ")) {
        card->loadTexture("Image/Icon/integrityCard/" + std::to_string(mHeroItemId) + ".png");
        const PagePlace& place = kCardPlaces[page - 1];
        card->setScale(place.scale);
        card->setPosition(card->getPosition() + engine::Vec2(place.dx, place.dy));
    }
    if (mUi.btnPay) {
        // The note is placed relative to the pay button but belongs to the panel, so it stays
        // visible when setButtons hides that button.
        if (auto* note = engine::ui::ImageView::create("Image/UIRecharge/image/img_tips_" + number + ".png")) {
            note->setPosition(mUi.btnPay->getPosition() + engine::Vec2(-380, -10));
            panel->addChild(note, kTipsZOrder);
        }
    }
    setButtons();
    return true;
}

// An odd state waits for its claim; a negative odd one leaves the layout's buttons.
void FirstRechargeLayer::setButtons() {
    // State 1 shows the claim button and hides the pay button; state 2 does the reverse. In C++ -1
    // % 2 is -1, so the test is against 0 and not 1, and the unknown state -1 returns here.
    const int state = FirstRechargeModel::getInstance()->getRewardState();
    if (state < 0 && state % 2 != 0) return;
    const bool claimable = state % 2 != 0;
    if (mUi.btnPay) mUi.btnPay->setVisible(!claimable);
    if (mUi.btnGet) mUi.btnGet->setVisible(claimable);
}

void FirstRechargeLayer::onEnter() {
    ModalLayer::onEnter();
    // The panel is looked up again and may be missing, since initUI succeeds without it.
    if (engine::Node* panel = find<engine::ui::Layout>(mUi.root, "Pnl_Recharge"))
        ActionCreator::runCommDlgAction(panel, [] {});
}

// The pointer is cast unchecked, so notifiers must pass an ObserverParam or null. Ids other than
// these two are ignored. The controller stores the new state before it notifies, so setButtons
// already sees the result of the claim.
void FirstRechargeLayer::updateSelf(void* param) {
    const auto* change = static_cast<const ObserverParam*>(param);
    if (!change) return;
    if (change->id == FirstRechargeController::kGetReward) {
        showReward();
        setButtons();
    } else if (change->id == FirstRechargeModel::kNotifyPayResult) {
        setButtons();
    }
}

// With a hero among the rewards, this window closes and the hero's card is shown alone. Otherwise
// the rewards are listed in a popup.
void FirstRechargeLayer::showReward() {
    if (mHeroItemId != 0) {
        dispose();
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        LayerGetCard* card = LayerGetCard::create(mHeroItemId, false, 1, nullptr);
        // Added to the running scene and not to this layer, which has just been disposed of.
        if (card && running) running->addChild(card);
        return;
    }
    std::vector<PopRewardItem*> entries;
    for (const Reward& reward : stageRewards(FirstRechargeModel::getInstance()->getRewardState())) {
        // Gold and coin have popup entries of their own that need only an amount; anything else is
        // shown by its item id.
        switch (reward.toolId) {
            case 11001: entries.push_back(new PopRewardItem_Gold(reward.count)); break;
            case 11002: entries.push_back(new PopRewardItem_Coin(reward.count)); break;
            default: entries.push_back(new PopRewardItem_Tool(reward.toolId, reward.count)); break;
        }
    }
    PopReward::show(entries, nullptr);
    if (mUi.btnGet) mUi.btnGet->setEnabled(false);
}

// Reacts only to a touch that ends on the button, so pressing and sliding off does nothing. A
// claim changes nothing on screen yet; that waits for the reply to reach updateSelf.
void FirstRechargeLayer::onBtnClick(engine::Ref*, engine::ui::Widget::TouchEventType type, FIRST_RECHARGE_BTN_TAG tag) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    SoundUtils::playSoundEffect("dianji");
    switch (tag) {
        case FIRST_RECHARGE_BTN_PAY: routes::vipScene.push(Panel_Type_Recharge, -1); break;
        case FIRST_RECHARGE_BTN_GET: FirstRechargeController::sendGetRewardMsg(); break;
        case FIRST_RECHARGE_BTN_CLOSE: dispose(); break;
    }
}
