#include "widgets/PvpWidgets.h"

#include "ArenaModule/PvpModel.h"
#include "ArenaModule/Screens/AllPvpLayer.h"
#include "ArenaModule/Screens/PvpLayer.h"
#include "MainModule/MainModel.h"

#include <json/value.h>

#include <string>

namespace pvpwidgets {

engine::Node* arena() {
    PvpLayer* layer = PvpLayer::create(true);
    if (layer == nullptr) return nullptr;
    Json::Value data;
    data["pvporder"] = 10;
    data["bestorder"] = 4;
    data["lessCount"] = 0;
    data["buyCount"] = 1;
    data["pvpdaycount"] = 3;
    // A dozen around the player, himself the tenth.
    const int me = MainModel::getInstance()->getMainParam()->id;
    for (int i = 0; i < 12; ++i) {
        Json::Value player;
        player["resID"] = 41001;
        player["name"] = i == 9 ? "Me" : "Rival " + std::to_string(i + 1);
        player["level"] = 40 - i;
        player["atk"] = 30000 - 1500 * i;
        player["pvporder"] = i + 1;
        player["id"] = i == 9 ? me : 900 + i;
        data["pvpList"].append(player);
    }
    PvpModel::getInstance()->parsePvpInfoData(data);
    return layer;
}

engine::Node* arenaHub() { return AllPvpLayer::create(); }

}  // namespace pvpwidgets
