#include "widgets/StarWidgets.h"

#include "StarsCamp/Screens/StarsCampLayer.h"
#include "StarsCamp/Screens/StarsCampLayerHero.h"
#include "StarsCamp/Screens/StarsCampLayerOne.h"
#include "StarsCamp/Screens/StarsCampStoneLayer.h"
#include "StarsCamp/StarsCampController.h"
#include "StarsCamp/StarsCampModel.h"
#include "StarsSuModule/Screens/StarsSuLayer.h"
#include "StarsSuModule/StarsSuController.h"

namespace {

// The star lighting over the world's progress, which the game has taken before it opens it.
engine::Node* starLighting() { return StarsSuLayer::create(false); }

// The camp overview asks for the camps as it opens; the world answers.
engine::Node* starCamps() { return StarsCampLayer::create(); }

// The first camp and its first hero chosen, over the world's camps.
void chooseFirstCamp() {
    StarsCampModel* store = StarsCampModel::getInstance();
    store->setCleckWZ(0);
    store->setCleckHero(0);
}

engine::Node* starStones() {
    chooseFirstCamp();
    return StarsCampStoneLayer::create();
}

engine::Node* starCamp() {
    chooseFirstCamp();
    return StarsCampLayerOne::create();
}

engine::Node* starCampHero() {
    chooseFirstCamp();
    return StarsCampLayerHero::create();
}

}  // namespace

std::vector<NamedWidget> starWidgets() {
    const int camps = StarsCampController::kCampInfo;
    return {{"star-lighting", "the star lighting over the world's progress", starLighting,
             {StarsSuController::kGetStarsInfo}},
            {"star-camps", "the star camp overview over the world's camps", starCamps},
            {"star-stones", "the star stones of the world's first camp's first hero (chosen)", starStones, {camps}},
            {"star-camp", "the world's first star camp (chosen): its heroes, stones and bonuses", starCamp, {camps}},
            {"star-camp-hero", "the jewel window of the world's first camp's first hero (chosen)", starCampHero,
             {camps}}};
}
