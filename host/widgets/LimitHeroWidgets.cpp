/*
 * Builds the limited hero screens around the event held in LimitTimeHeroModel. An empty string
 * from limitedHeroNeeds means there is an event with at least one score box, which
 * limitedHeroBoxPreviewWidget relies on.
 */
#include "widgets/LimitHeroWidgets.h"

#include "LimitTimeHero/LimitTimeHeroModel.h"
#include "LimitTimeHero/Screens/LimitShopChouLayer.h"
#include "LimitTimeHero/Screens/LimitShowBoxLayer.h"
#include "LimitTimeHero/Screens/LimitTakeCardLayer.h"
#include "LimitTimeHero/Screens/LimitTimeHeroLayer.h"

engine::Node* limitedHeroWidget() {
    LimitTimeHeroLayer* layer = LimitTimeHeroLayer::create();
    if (layer == nullptr) return nullptr;
    // Shown as the main info's arrival would show it, once the layer is on the stage.
    layer->scheduleOnce([](float) { LimitTimeHeroModel::getInstance()->notifyChange(LIMIT_HERO_EVENT_MAIN_INFO); },
                        0.0f, "limited-hero::main-info");
    return layer;
}

std::string limitedHeroNeeds() {
    // The null test comes first because the box test reads through the pointer.
    const ActData* act = LimitTimeHeroModel::getInstance()->getActData();
    if (act == nullptr) return "the world's limited hero event (10025) holds no event, which the widget shows";
    if (act->boxes.empty()) return "the world's limited hero event (10025) holds no score box, which the widget shows";
    return "";
}

void openBoxEvent() {
    // Writes through the model's pointer rather than to a copy; without an event it does nothing.
    if (ActData* act = LimitTimeHeroModel::getInstance()->getActData()) act->type = ACT_TYPE_BOX;
}

engine::Node* limitedHeroCardsWidget() { return LimitTakeCardLayer::create(CHOU_KA_TEN); }

engine::Node* limitedHeroBoxesWidget() { return LimitShopChouLayer::create(CHOU_KA_TEN); }

engine::Node* limitedHeroBoxPreviewWidget() {
    // Previews the last box in the list: with three boxes, the third one's id is passed.
    return LimitShowBoxLayer::create(LimitTimeHeroModel::getInstance()->getActData()->boxes.back().id);
}
