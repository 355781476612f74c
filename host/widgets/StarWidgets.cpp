#include "widgets/StarWidgets.h"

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

}  // namespace

std::vector<std::pair<std::string, std::function<engine::Node*()>>> starWidgets() {
    return {{"star-lighting", starLighting}};
}
