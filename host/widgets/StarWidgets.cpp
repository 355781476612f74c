#include "widgets/StarWidgets.h"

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
        reply::parse(R"({"sId":2,"curPoint":60,"coinCost":10,"freeCount":1,"criPrb":1,"starNum":3,"coin":1200})",
                     data);
        store->parseGetStarInfoData(data);
    }
    return StarsSuLayer::create(false);
}

// The star stones of the dev world's first camp and hero (its first Earth stone inlaid,
// the second owned) when the store has no camp yet.
engine::Node* starStones() {
    StarsCampModel* store = StarsCampModel::getInstance();
    if (store->getAllStarCampInfo().empty()) {
        Json::Value data;
        reply::parse(R"({"starId":1,"starList":[{"starId":1,"stoneId1":410010351,)"
                     R"("stoneList1":[410010351,410010352],"buffList1":[1,2,0,0]}]})",
                     data);
        store->parseCampInfoData(data);
        store->setCleckHero(0);
    }
    return StarsCampStoneLayer::create();
}

}  // namespace

std::vector<std::pair<std::string, std::function<engine::Node*()>>> starWidgets() {
    return {{"star-lighting", starLighting}, {"star-stones", starStones}};
}
