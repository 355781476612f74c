/*
 * Runs the VIP gift panel of the operations layer, where each tab is a gift pack that needs a
 * certain VIP level. updateVipGiftInfo builds the tabs once per activity record; a tap goes to
 * onVipGiftTab, which stores mVipGiftIndex and has setVipGiftCHoose draw that pack. The buy button
 * leads to buyVipGift, which reads the same index, checks level, price and gold, and then hands
 * the purchase to OperateActController. Which packs count as bought comes from the id list in
 * OperateActModel.
 */
#include "OperateActivity/Screens/OperateActLayer.h"

#include "MainModule/MainModel.h"
#include "OperateActivity/OperateActController.h"
#include "OperateActivity/Screens/OperatePanelParts.h"
#include "OperateActivity/Screens/OperatePanelPrices.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/StringFormat.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace {

using engine::ui::Helper;
using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kVipGiftKind = 14;
constexpr int kVipTooLowText = 20243;
const engine::Color3B kTipsStroke(172, 3, 3);
const engine::Color3B kBlack(0, 0, 0);

bool isBought(int taskId) {
    const std::vector<int>& bought = OperateActModel::getInstance()->getActTyp14();
    return std::find(bought.begin(), bought.end(), taskId) != bought.end();
}

// True when the player's level reaches the pack's and its id is not in the bought list: level 5
// passes a pack with amount1 3, level 2 does not. Gold plays no part, so a tab can be marked while
// the player cannot pay.
bool isBuyable(const OPERATE_ACT_INFO_ITEM& pack) {
    return MainModel::getInstance()->getMainParam()->vipLevel >= pack.amount1 && !isBought(pack.id);
}

void setStroked(engine::ui::Text* text, const std::string& value, const engine::Color3B& stroke) {
    if (text == nullptr) return;
    setTextOutlined(text, value, stroke, 2);
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// A tab's look: chosen ones take no touch.
void styleTab(engine::ui::Widget* item, bool chosen) {
    auto* box = dynamic_cast<engine::ui::CheckBox*>(item);
    if (box) {
        box->setSelected(chosen);
        // Without touch a chosen box cannot be tapped off, which would leave no tab selected.
        box->setTouchEnabled(!chosen);
    }
    if (auto* label = item ? Helper::seekWidgetByName<engine::ui::Text>(item, "Label_23") : nullptr) {
        label->setTextColor(
            engine::Color4B(chosen ? engine::Color3B(215, 210, 144) : engine::Color3B(204, 191, 170), 255));
        setTextAddStroke(label, chosen ? kTipsStroke : engine::Color3B(63, 42, 42), 2);
    }
}

std::string vipName(int level) { return "VIP" + std::to_string(level); }

}  // namespace

bool OperateActLayer::isVipGiftExhibition(bool checkLeft) {
    const OPERATE_ACT_SORT_ITEM* activity = searchActivyByType(kVipGiftKind);
    return activity != nullptr && isOpen(*activity, checkLeft);
}

bool OperateActLayer::isVipGiftHave() {
    const OPERATE_ACT_SORT_ITEM* activity = searchActivyByType(kVipGiftKind);
    return activity != nullptr && std::any_of(activity->infos.begin(), activity->infos.end(), isBuyable);
}

void OperateActLayer::updateVipGiftInfo() {
    closeAllPanel();
    setShown(mUi.pnlVipGift, true);
    OPERATE_ACT_SORT_ITEM* activity = searchActivyByType(kVipGiftKind);
    // panelBuilt sits on the activity record, and while it is set a call only shows the panel,
    // leaving tabs, marks and time text as they are. The panel is shown before this check because
    // closeAllPanel has just run.
    if (activity == nullptr || activity->panelBuilt) return;
    activity->panelBuilt = true;
    if (mUi.vipTitle) mUi.vipTitle->loadTexture("Image/UIProActivity/Image/" + std::to_string(activity->res) + ".png");
    if (mUi.vipImgTitle) mUi.vipImgTitle->loadTexture("Image/UIProActivity/Image/img_di5.png");
    setStroked(mUi.vipLabTips, activity->tips2, kTipsStroke);
    if (mUi.vipLabTips2) setTextAddStroke(mUi.vipLabTips2, kTipsStroke, 2);
    setStroked(mUi.vipLabTime, StringFormat::convertSecToFormatTime(std::max(activity->leftTime, 0)),
               engine::Color3B(9, 78, 81));
    if (mUi.imgMyVip) {
        mUi.imgMyVip->loadTexture("Image/Icon/vip/btn_VIP" +
                                  std::to_string(MainModel::getInstance()->getMainParam()->vipLevel) + ".png");
    }
    if (mUi.vipBtnBuy) {
        mUi.vipBtnBuy->addTouchEventListener([this](engine::Ref*, TouchType type) {
            if (type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
            if (type == TouchType::ENDED) buyVipGift();
        });
    }
    if (mUi.listViewVip && mUi.vipCheckBox) {
        mUi.listViewVip->removeAllItems();
        for (size_t i = 0; i < activity->infos.size(); ++i) {
            const OPERATE_ACT_INFO_ITEM& pack = activity->infos[i];
            auto* box = dynamic_cast<engine::ui::CheckBox*>(mUi.vipCheckBox->clone());
            if (box == nullptr) continue;
            box->setVisible(true);
            if (auto* label = Helper::seekWidgetByName<engine::ui::Text>(box, "Label_23")) {
                label->setFontName(SystemUtils::getFontFileName());
                label->setString(vipName(pack.amount1));
            }
            setShown(Helper::seekWidgetByName<engine::ui::Widget>(box, "hongdiantishi"), isBuyable(pack));
            styleTab(box, static_cast<int>(i) == mVipGiftIndex);
            // The tag is the pack's index in infos, which onVipGiftTab reads back. It stays right
            // even if an earlier clone was skipped and the place in the list no longer matches.
            box->setTag(static_cast<int>(i));
            box->addEventListener([this, box](engine::Ref*, engine::ui::CheckBox::EventType type) {
                if (type == engine::ui::CheckBox::EventType::SELECTED) onVipGiftTab(box);
            });
            mUi.listViewVip->pushBackCustomItem(box);
        }
    }
    // Draws the pack of the remembered index, so the details agree with the tab styled as chosen
    // above.
    setVipGiftCHoose(mVipGiftIndex);
}

// Moves the choice to the tapped tab. The index is stored because buyVipGift acts on it later, and
// every list item is restyled, which gives touch back to the tab chosen before.
void OperateActLayer::onVipGiftTab(engine::ui::CheckBox* box) {
    mVipGiftIndex = box->getTag();
    SoundUtils::playSoundEffect("dianji");
    for (engine::ui::Widget* item : mUi.listViewVip->getItems()) styleTab(item, item == box);
    setVipGiftCHoose(mVipGiftIndex);
}

void OperateActLayer::setVipGiftCHoose(int index) {
    const OPERATE_ACT_SORT_ITEM* activity = searchActivyByType(kVipGiftKind);
    // An index outside the list leaves the panel as it was; with three packs, 0 to 2 are drawn.
    if (activity == nullptr || index < 0 || index >= static_cast<int>(activity->infos.size())) return;
    const OPERATE_ACT_INFO_ITEM& pack = activity->infos[static_cast<size_t>(index)];
    const bool bought = isBought(pack.id);
    setShown(mUi.vipBtnBuy, !bought);
    setShown(mUi.vipHaveBuy, bought);
    const operate_prices::Price price = operate_prices::priceOf(pack.price);
    setStroked(mUi.vipLabPrice, std::to_string(price.oldPrice), kBlack);
    setStroked(mUi.vipLabVipPrice, std::to_string(price.newPrice), kBlack);
    setStroked(mUi.vipLabGiftName, pack.actInfo, kTipsStroke);
    setStroked(mUi.vipLabVip, vipName(pack.amount1), kTipsStroke);
    // Runs after the level text is set, as the offset depends on that text's width: a label at x
    // 100 and 40 wide puts the tips at 142.
    if (mUi.vipLabTips2 && mUi.vipLabVip) {
        mUi.vipLabTips2->setPositionX(mUi.vipLabVip->getPositionX() + mUi.vipLabVip->getContentSize().width + 2);
    }
    if (mUi.vipHead == nullptr) return;
    // The old head is found by the name given below; without its removal each tab change would
    // stack another icon.
    if (engine::Node* old = mUi.vipHead->getChildByName("imgHero")) mUi.vipHead->removeChild(old);
    // Only the first reward is pictured; a pack without rewards leaves the place empty.
    if (UIToolHeader* head = pack.rewards.empty() ? nullptr : operate_panels::prizeHead(pack.rewards.front())) {
        head->setAnchorPoint(engine::Vec2::ZERO);
        mUi.vipHead->addChild(head, 0, "imgHero");
    }
}

// Checks the chosen pack in order and stops at the first failure: the index, the VIP level, the
// price, then gold. Nothing is sent before all have passed.
void OperateActLayer::buyVipGift() {
    const OPERATE_ACT_SORT_ITEM* activity = searchActivyByType(kVipGiftKind);
    if (activity == nullptr || mVipGiftIndex < 0 || mVipGiftIndex >= static_cast<int>(activity->infos.size())) return;
    const OPERATE_ACT_INFO_ITEM& pack = activity->infos[static_cast<size_t>(mVipGiftIndex)];
    const MainParam* player = MainModel::getInstance()->getMainParam();
    if (player->vipLevel < pack.amount1) {
        operate_panels::showTip(vipName(pack.amount1) +
                                DataManager::getInstance()->searchCommonTexdtById(kVipTooLowText));
        return;
    }
    const operate_prices::Price price = operate_prices::priceOf(pack.price);
    if (!price.whole) {
        engine::log("operations: gift pack %d has no price \"%s\"", pack.id, pack.price.c_str());
        return;
    }
    // Gold equal to the price is enough: at a price of 300, 299 opens the gold tips and 300 goes
    // on.
    if (player->gold < price.newPrice) {
        if (engine::Scene* running = engine::Director::getInstance()->getRunningScene())
            running->addChild(CustomGoldTips::create());
        return;
    }
    OperateActController::getInstance()->BuyVipGift(pack.id, price.newPrice);
}
