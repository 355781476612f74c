#include "widgets/ArenaWidgets.h"

#include "ArenaModule/Screens/LayerRob.h"
#include "ArenaModule/Screens/RankTopLayer.h"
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
    return LayerRob::create(true);
}

}  // namespace arenawidgets
