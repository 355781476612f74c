#include "widgets/ArenaWidgets.h"

#include "ArenaModule/Screens/LayerRob.h"
#include "ArenaModule/Screens/RankTopLayer.h"
#include "MainModule/MainModel.h"
#include "RobModule/RobModel.h"
#include "ToolModule/ToolModel.h"

#include <json/value.h>

namespace arenawidgets {

engine::Node* leaderboard() { return RankTopLayer::create(true); }

engine::Node* plunder() {
    Json::Value items(Json::arrayValue);
    const int held[][3] = {{1, 9101, 1}, {2, 10006, 1}};  // instance id, template id, stack
    for (const auto& item : held) {
        Json::Value one;
        one["id"] = item[0];
        one["templateId"] = item[1];
        one["stack"] = item[2];
        items.append(one);
    }
    ToolModel::getInstance()->processToolJsonData(items);
    MainModel::getInstance()->getMainParam()->energy = 30;
    LayerRob* layer = LayerRob::create(true);
    if (layer == nullptr) return nullptr;
    tagRob_Main_Info info;
    info.avoidtime = 300;
    info.avoidamount = 1;
    RobModel::getInstance()->setAvoidamount(info.avoidamount);
    RobModel::getInstance()->updateMainInfo(&info);
    return layer;
}

}  // namespace arenawidgets
