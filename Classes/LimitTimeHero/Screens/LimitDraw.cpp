/*
 * Holds the steps of a draw that the event's screens share: find the event being drawn, check that
 * the draw is free or affordable, then send it or show the gold pop-up. The check uses the gold
 * and costs held by the client; the result arrives later through the model's notice.
 */
#include "LimitTimeHero/Screens/LimitDraw.h"

#include "LimitTimeHero/LimitTimeHeroController.h"
#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "ToolModule/CustomGoldTips.h"
#include "Utils/Screen/CommonUtils.h"
#include "Widget/UiFont.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"

#include <string>

namespace limitdraw {

ActData* drawingEvent() {
    ActData* act = LimitTimeHeroModel::getInstance()->getActData();
    return act != nullptr && act->state == LIMIT_HERO_DRAWING ? act : nullptr;
}

bool sendOrAskForGold(const ActData& event, ChouKaType kind, engine::Node* tipsParent) {
    LimitTimeHeroModel* model = LimitTimeHeroModel::getInstance();
    const bool free = kind == CHOU_KA_ONE && model->isCanBuyFree();
    // Gold equal to the cost is enough: 280 against a price of 280 sends, 279 does not.
    if (!free && MainModel::getInstance()->getMainParam()->gold < model->getCost(kind)) {
        engine::Node* parent = tipsParent != nullptr ? tipsParent : engine::Director::getInstance()->getRunningScene();
        if (parent != nullptr) {
            if (CustomGoldTips* tips = CustomGoldTips::create()) parent->addChild(tips);
        }
        // Also reached when there was no parent for the pop-up. Nothing was sent, so the caller
        // must not wait for a reply.
        return false;
    }
    LimitTimeHeroController::sendTakeCardMsg(static_cast<ActType>(event.type), kind);
    return true;
}

void showPrice(engine::ui::Text* label, int cost) {
    if (label == nullptr) return;
    useUiFont(label);
    label->setTextColor(engine::Color4B(255, 255, 255, 255));
    setTextOutlined(label, std::to_string(cost), engine::Color3B(0, 0, 0), 2);
}

}  // namespace limitdraw
