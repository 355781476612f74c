#include "widgets/StarWidgets.h"

#include "StarsCamp/Screens/StarsCampLayer.h"
#include "StarsCamp/Screens/StarsCampLayerHero.h"
#include "StarsCamp/Screens/StarsCampLayerOne.h"
#include "StarsCamp/Screens/StarsCampStoneLayer.h"
#include "StarsCamp/StarsCampModel.h"
#include "StarsSuModule/Screens/StarsSuLayer.h"
#include "StarsSuModule/StarsSuModel.h"
#include "Utils/Text/JsonReader.h"

namespace {

// The star-lighting screen on the dev world's progress (the second star, 60 points and
// one free try) when the store has none yet.
engine::Node* starLighting() {
    StarsSuModel* store = StarsSuModel::getInstance();
    if (store->getStatSuInfoCount() == 0) {
        Json::Value data;
        reply::parse(R"({"sId":2,"curPoint":60,"coinCost":10,"freeCount":1,"criPrb":1,"starNum":3,"coin":1200})", data);
        store->parseGetStarInfoData(data);
    }
    return StarsSuLayer::create(false);
}

// The dev world's four camps; the first has a stone inlaid, the second bonuses.
constexpr const char* kSampleCamps =
    R"({"starId":1,"starList":[{"starId":1,"stoneId1":410010351,"stoneList1":[410010351,410010352],)"
    R"("buffList1":[1,2,0,0]},{"starId":2,"buffList1":[1,2,3,4]},{"starId":3},{"starId":4}]})";

// The camp overview built on the sample camps (the request it sends finds no server).
engine::Node* starCamps() {
    StarsCampLayer* overview = StarsCampLayer::create();
    Json::Value data;
    reply::parse(kSampleCamps, data);
    StarsCampModel::getInstance()->parseCampInfoData(data);
    return overview;
}

// The dev world's first camp and its first hero chosen, when the store has no camp yet.
void sampleFirstCamp() {
    StarsCampModel* store = StarsCampModel::getInstance();
    if (!store->getAllStarCampInfo().empty()) return;
    Json::Value data;
    reply::parse(kSampleCamps, data);
    store->parseCampInfoData(data);
    store->setCleckWZ(0);
    store->setCleckHero(0);
}

// The star stones of the dev world's first camp and hero (its first Earth stone inlaid,
// the second owned).
engine::Node* starStones() {
    sampleFirstCamp();
    return StarsCampStoneLayer::create();
}

// The dev world's first camp: its heroes, their stones and the camp's bonuses.
engine::Node* starCamp() {
    sampleFirstCamp();
    return StarsCampLayerOne::create();
}

// The jewel window of the first camp's first hero.
engine::Node* starCampHero() {
    sampleFirstCamp();
    return StarsCampLayerHero::create();
}

}  // namespace

std::vector<NamedWidget> starWidgets() {
    return {{"star-lighting", "the star lighting on the dev world's second star, one free try", starLighting},
            {"star-camps", "the star camp overview of the dev world's four camps", starCamps},
            {"star-stones", "the star stones of the first camp's first hero", starStones},
            {"star-camp", "the dev world's first star camp: its heroes, stones and bonuses", starCamp},
            {"star-camp-hero", "the jewel window of the first camp's first hero", starCampHero}};
}
