#include "widgets/PvpWidgets.h"

#include "ArenaModule/PvpModel.h"
#include "ArenaModule/Screens/PvpLayer.h"

#include <json/value.h>

namespace pvpwidgets {

engine::Node* arena() {
    PvpLayer* layer = PvpLayer::create(true);
    if (layer == nullptr) return nullptr;
    Json::Value data;
    data["pvporder"] = 9;
    data["bestorder"] = 4;
    data["lessCount"] = 0;
    data["buyCount"] = 1;
    data["pvpdaycount"] = 3;
    data["pvpList"] = Json::Value(Json::arrayValue);
    PvpModel::getInstance()->parsePvpInfoData(data);
    return layer;
}

}  // namespace pvpwidgets
