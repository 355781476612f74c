/*
 * Shows what the two draw buttons cost and carries out a tap on them. Both show and
 * drawOrAskForGold work from the store's key count, free flag and prices, and prefer keys to gold,
 * so a change to the rule in one must be made in the other. The helpers skip null widgets, so a
 * screen may leave some out.
 */
#include "ShopModule/Screens/DrawCost.h"

#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "ShopModule/ShopController.h"
#include "ShopModule/ShopModel.h"
#include "ToolModule/CustomGoldTips.h"
#include "Utils/Screen/CommonUtils.h"
#include "Widget/UiFont.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

void setShown(engine::Node* node, bool shown) {
    if (node != nullptr) node->setVisible(shown);
}

void writeCost(engine::ui::Text* label, const std::string& text) {
    if (label == nullptr) return;
    useUiFont(label);
    label->setTextColor(engine::Color4B(255, 255, 255, 255));
    setTextOutlined(label, text, engine::Color3B(0, 0, 0), 2);
}

// Keys when at least `keysNeeded` are owned, else the gold price.
void showKeysOrGold(const UI_DrawCost& cost, int keys, int keysNeeded, int price) {
    // With 10 needed, 10 keys show "10/10" and 9 show the gold price.
    const bool byKeys = keys >= keysNeeded;
    // The four widgets are set in both cases, because an earlier call may have hidden them for the
    // free draw or the other currency.
    setShown(cost.key, byKeys);
    setShown(cost.keyCost, byKeys);
    setShown(cost.gold, !byKeys);
    setShown(cost.goldCost, !byKeys);
    if (byKeys) {
        writeCost(cost.keyCost, std::to_string(keys) + "/" + std::to_string(keysNeeded));
    } else {
        writeCost(cost.goldCost, std::to_string(price));
    }
}

}  // namespace

namespace drawcost {

void show(const UI_DrawCost& once, engine::ui::ImageView* free, const UI_DrawCost& tenth) {
    ShopModel* store = ShopModel::getInstance();
    const int keys = store->getFreshCount();
    setShown(free, store->getIsFree());
    if (store->getIsFree()) {
        // A free draw hides both costs, leaving the free mark alone.
        for (engine::Node* node : {static_cast<engine::Node*>(once.key), static_cast<engine::Node*>(once.keyCost),
                                   static_cast<engine::Node*>(once.gold), static_cast<engine::Node*>(once.goldCost)}) {
            setShown(node, false);
        }
    } else {
        showKeysOrGold(once, keys, 1, store->getOneChouPrice());
    }
    showKeysOrGold(tenth, keys, 10, store->getTenChouPrice());
}

bool drawOrAskForGold(CHOU_TYPE size) {
    ShopModel* store = ShopModel::getInstance();
    const bool ten = size == CHOU_TYPE_TEN;
    const int keys = store->getFreshCount();
    // Nine keys do not pay part of a ten-draw: it then costs the full gold price. The free flag
    // counts for the single draw only.
    const bool paidWithoutGold = ten ? keys >= 10 : store->getIsFree() || keys >= 1;
    const int price = ten ? store->getTenChouPrice() : store->getOneChouPrice();
    // Gold equal to the price is enough. This test only decides whether to send; nothing is
    // deducted here.
    if (!paidWithoutGold && MainModel::getInstance()->getMainParam()->gold < price) {
        // Without a running scene or a dialog the answer is still false and no draw is sent.
        if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) {
            if (CustomGoldTips* tips = CustomGoldTips::create()) running->addChild(tips);
        }
        return false;
    }
    ShopController::getInstance()->handleChouOneOrTen(size);
    return true;
}

}  // namespace drawcost
