/*
 * Runs a plan that the player buys if the VIP level and gold allow it, and that then pays a reward
 * for each tier whose level has been reached. A full build lays the tiers out as a grid of icons,
 * and touching a reached, unclaimed icon asks the controller for its reward. After a claim,
 * recordFinancialClaim has to run before updateFinacialPanel, so that the refresh changes the one
 * claimed icon and keeps the grid. That shortcut finds its cell by the name "layer" plus the
 * tier's index, which the full build assigns.
 */
#include "OperateActivity/Screens/OperateActLayer.h"

#include "MainModule/MainModel.h"
#include "Navigation/Routes.h"
#include "OperateActivity/OperateActController.h"
#include "OperateActivity/Screens/OperatePanelParts.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

using engine::ui::Helper;
using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kFinancialKind = 5;
constexpr int kVipNeededRow = 10123;
constexpr int kPriceRow = 10124;
constexpr int kLevelText = 20101;
constexpr int kVipTooLowText = 20239;
constexpr int kNotClaimedText = 20240;
constexpr int kRechargePage = 1;
constexpr int kPerRow = 3;
constexpr float kRowHeight = 140;
constexpr float kCellStep = 120;
constexpr float kLeft = 25;
constexpr float kBottom = 10;
constexpr const char* kCellFile = "Image/UIProActivity/UIProGrown.ExportJson";
constexpr const char* kEffectFile = "Image/AniZhuangbeiEffe/AniZhuangbeiEffe.ExportJson";
constexpr const char* kEffect = "AniZhuangbeiEffe";

bool isClaimed(int taskId) {
    const std::vector<int>& claimed = OperateActModel::getInstance()->getActTyp5();
    return std::find(claimed.begin(), claimed.end(), taskId) != claimed.end();
}

// A missing row keeps the plan out of reach.
bool vipTooLow() {
    const int needed = operate_panels::toolSystemValue(kVipNeededRow);
    return needed < 0 || MainModel::getInstance()->getMainParam()->vipLevel < needed;
}

// Gives null when the cell, its holder or the icon is missing, or when the child is of another
// type.
UIToolHeader* headOf(engine::ui::Widget* cell) {
    auto* holder = cell ? Helper::seekWidgetByName<engine::ui::Layout>(cell, "Pnl_Item") : nullptr;
    return holder ? dynamic_cast<UIToolHeader*>(holder->getChildByName("icon")) : nullptr;
}

}  // namespace

bool OperateActLayer::isFinacialExhibition(bool checkLeft) {
    const OPERATE_ACT_SORT_ITEM* plan = searchActivyByType(kFinancialKind);
    if (plan == nullptr || !isOpen(*plan, checkLeft)) return false;
    // With a disappear value other than -1 an open plan stays listed even after its last reward.
    // With -1 it goes once the tiers are all claimed, and a plan without tiers is not listed
    // either.
    if (plan->disappear != -1) return true;
    return std::any_of(plan->infos.begin(), plan->infos.end(),
                       [](const OPERATE_ACT_INFO_ITEM& tier) { return !isClaimed(tier.id); });
}

bool OperateActLayer::isFinacialHave() {
    if (vipTooLow()) return false;
    OperateActModel* model = OperateActModel::getInstance();
    // A plan not yet bought counts as something to do once the VIP level suffices; gold is not
    // looked at here. After the purchase it takes a reached tier that is still unclaimed.
    if (!model->getBuyTyp5()) return true;
    const OPERATE_ACT_SORT_ITEM* plan = searchActivyByType(kFinancialKind);
    if (plan == nullptr) return false;
    return std::any_of(plan->infos.begin(), plan->infos.end(), [model](const OPERATE_ACT_INFO_ITEM& tier) {
        return tier.amount1 <= model->getMyLevel() && !isClaimed(tier.id);
    });
}

void OperateActLayer::recordFinancialClaim(int taskId) {
    // The id must be stored before the listing test below, which reads the same list. An id stored
    // twice would do no harm, as the list is just searched.
    OperateActModel::getInstance()->getActTyp5().push_back(taskId);
    // Claiming the last tier of a plan that disappears makes this false, so no single icon refresh
    // is requested for it.
    mFinancialClaimed = isFinacialExhibition(false);
}

// The flag is read and cleared in one step, so one claim leads to one shortened refresh and the
// next call asks for a full build.
void OperateActLayer::updateFinacialPanel() { updateFinacialInfo(std::exchange(mFinancialClaimed, false)); }

void OperateActLayer::updateFinacialInfo(bool onlyClaimed) {
    closeAllPanel();
    if (mUi.pnlGrown) mUi.pnlGrown->setVisible(true);
    OPERATE_ACT_SORT_ITEM* plan = searchActivyByType(kFinancialKind);
    // A plan already built is just shown again; for the claimed icon to be updated, panelBuilt
    // must have been cleared beforehand.
    if (plan == nullptr || plan->panelBuilt) return;
    plan->panelBuilt = true;
    const bool bought = OperateActModel::getInstance()->getBuyTyp5();
    if (mUi.grownState) mUi.grownState->setVisible(bought);
    if (mUi.grownBtnBuy) {
        mUi.grownBtnBuy->setVisible(!bought);
        if (!bought) {
            // Captures the layer as a plain pointer, so the button must not fire after the layer
            // is destroyed.
            mUi.grownBtnBuy->addTouchEventListener([this](engine::Ref*, TouchType type) {
                if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
                if (type == TouchType::ENDED) buyFinancialPlan();
            });
        }
    }
    if (mUi.svGrown == nullptr) return;
    if (onlyClaimed) {
        const int taskId = OperateActModel::getInstance()->getCurTaskId();
        const auto tier = std::find_if(plan->infos.begin(), plan->infos.end(),
                                       [taskId](const OPERATE_ACT_INFO_ITEM& info) { return info.id == taskId; });
        // A current task that is not one of the tiers leaves the grid as it was.
        if (tier == plan->infos.end()) return;
        if (!isClaimed(taskId)) {
            operate_panels::showTip(DataManager::getInstance()->searchCommonTexdtById(kNotClaimedText));
            return;
        }
        // The distance from the start of infos is the tier's index, so the third tier is looked up
        // as "layer2". The order of infos must not change between the full build and this search.
        const std::string name = "layer" + std::to_string(tier - plan->infos.begin());
        if (UIToolHeader* head = headOf(dynamic_cast<engine::ui::Widget*>(mUi.svGrown->getChildByName(name)))) {
            // This undoes what fillFinancialTier set up for a claimable icon: the effect goes, the
            // mask and the tips come on, and the empty listener stops a further request from this
            // icon.
            if (engine::Node* effect = head->getChildByName(kEffect)) head->removeChild(effect);
            head->setMaskFlag(true, true);
            head->setTipsEnabled(true);
            head->addTouchEventListener(nullptr);
        }
        return;
    }
    // Rounds up to whole rows: 7 tiers give (7 + 2) / 3 = 3.
    const int rows = (static_cast<int>(plan->infos.size()) + kPerRow - 1) / kPerRow;
    const float viewHeight = mUi.svGrown->getContentSize().height;
    // Three rows need 3 * 140 + 10 = 430; a taller view wins, so that the rows still start at its
    // top.
    const float height = std::max(static_cast<float>(rows) * kRowHeight + kBottom, viewHeight);
    mUi.svGrown->removeAllChildren();
    mUi.svGrown->setInnerContainerSize(engine::Size(mUi.svGrown->getInnerContainerSize().width, height));
    for (size_t i = 0; i < plan->infos.size(); ++i) {
        engine::ui::Widget* cell = ScreenFrame::load("OperateActLayer", kCellFile);
        // A cell that fails to load leaves its place empty, as positions and names follow the
        // index and not the number of cells added.
        if (cell == nullptr) continue;
        fillFinancialTier(cell, plan->infos[i], bought);
        const int at = static_cast<int>(i);
        // With height 430, index 4 falls in column 1 of the second row: x = 25 + 120 = 145 and y =
        // 430 - 280 + 10 = 160.
        cell->setPosition(engine::Vec2(kLeft + kCellStep * static_cast<float>(at % kPerRow),
                                       height - kRowHeight * static_cast<float>(at / kPerRow + 1) + kBottom));
        mUi.svGrown->addChild(cell, 0, "layer" + std::to_string(i));
    }
    if (mUi.grownBar) {
        mUi.grownBar->setScrollBarLengthPercent(viewHeight / height);
        mUi.grownBar->setScrollBarPercentY(0);
    }
}

// The icon gets one of three looks: plain while the plan is unbought or the level too low,
// animated and touchable when claimable, masked once claimed.
void OperateActLayer::fillFinancialTier(engine::ui::Widget* cell, const OPERATE_ACT_INFO_ITEM& tier, bool bought) {
    auto* holder = Helper::seekWidgetByName<engine::ui::Layout>(cell, "Pnl_Item");
    if (auto* level = Helper::seekWidgetByName<engine::ui::Text>(cell, "Lab_Level")) {
        level->setFontName(SystemUtils::getFontFileName());
        setTextOutlined(level,
                        std::to_string(tier.amount1) + DataManager::getInstance()->searchCommonTexdtById(kLevelText),
                        engine::Color3B(158, 15, 15), 2);
    }
    if (holder == nullptr || tier.rewards.empty()) return;
    UIToolHeader* head = operate_panels::prizeHead(tier.rewards.front());
    if (head == nullptr) return;
    head->setAnchorPoint(engine::Vec2::ZERO);
    head->setScale(0.8f);
    // headOf searches for exactly this name, so the two must change together.
    holder->addChild(head, 0, "icon");
    const bool reached = bought && OperateActModel::getInstance()->getMyLevel() >= tier.amount1;
    if (reached && !isClaimed(tier.id)) {
        engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kEffectFile);
        if (engine::Armature* effect = engine::Armature::create(kEffect)) {
            const engine::Size size = head->getContentSize();
            effect->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            // Named so that the refresh after a claim can find and remove it.
            head->addChild(effect, 14, kEffect);
            effect->getAnimation()->playWithIndex(0, -1, 1);
        }
        // A touch on this icon now means a claim, so its tips are turned off until the reward has
        // been taken.
        head->setTipsEnabled(false);
        head->setTouchEnabled(true);
        // The id is copied so that the listener does not depend on the tier still existing.
        const int taskId = tier.id;
        head->addTouchEventListener([taskId](engine::Ref*, TouchType type) {
            if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
            if (type == TouchType::ENDED) OperateActController::getInstance()->getOprateActtask(taskId, -1);
        });
    } else if (reached) {
        head->setMaskFlag(true, true);
    }
}

// Checks the VIP level, then the price, then the gold, and sends the purchase request when these
// have passed. A failed VIP check offers the recharge page, opened if the player answers Ok.
void OperateActLayer::buyFinancialPlan() {
    if (vipTooLow()) {
        CustomPop::showUtf8(
            DataManager::getInstance()->searchCommonTexdtById(kVipTooLowText),
            [](engine::Ref*, CustomRetType answer) {
                if (answer == CustomRetType::Ok) routes::vipScene.push(kRechargePage, -1);
            },
            CustomPopType::OkCancel);
        return;
    }
    const int price = operate_panels::toolSystemValue(kPriceRow);
    // Without a valid price nothing is bought; going on would let the gold test pass against a
    // negative number.
    if (price < 0) return;
    // Exactly enough gold is accepted: at a price of 1000, 1000 goes through and 999 brings up the
    // gold tips.
    if (MainModel::getInstance()->getMainParam()->gold < price) {
        if (engine::Scene* running = engine::Director::getInstance()->getRunningScene())
            running->addChild(CustomGoldTips::create());
        return;
    }
    OperateActController::getInstance()->BuyOprateFinancial();
}
