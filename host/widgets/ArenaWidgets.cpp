#include "widgets/ArenaWidgets.h"

#include "ArenaModule/RankTopModel.h"
#include "ArenaModule/Screens/LayerRob.h"
#include "ArenaModule/Screens/RankTopLayer.h"
#include "MainModule/MainModel.h"
#include "RobModule/RobModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Text/JsonReader.h"

#include <string>

namespace arenawidgets {

namespace {

// One sample list of a kind: three players, or two guilds.
Json::Value sampleList(int kind) {
    Json::Value data;
    data["type"] = kind;
    data["myTopId"] = kind == 3 ? 0 : 2;
    data["myTotalAtk"] = kind == 1 ? 31 : 12800;
    data["orderNum"] = 2;
    data["totalAtk"] = 54000;
    const char* names[] = {"Ada", "Bo", "Cy"};
    for (int i = 0; i < (kind == 4 ? 2 : 3); ++i) {
        Json::Value row;
        row["nickname"] = names[i];
        row["leader"] = names[i];
        row["name"] = i == 0 ? "Oaks" : "Elms";
        row["group"] = "Oaks";
        row["level"] = 40 - 3 * i;
        row["totalAtk"] = 30000 - 4000 * i;
        row["vipLevel"] = 3 - i;
        row["petResId"] = 41001;
        row["resId"] = 1;
        row["characterId"] = 101 + i;
        row["id"] = 71 + i;
        data["topInfo"].append(row);
    }
    return data;
}

}  // namespace

engine::Node* leaderboard() {
    RankTopLayer* layer = RankTopLayer::create(true);
    if (layer == nullptr) return nullptr;
    RankTopModel* model = RankTopModel::getInstance();
    model->setCurRankTopType(RANK_TOP_LEVEL);
    for (int kind : {2, 3, 4, 1}) model->initFromSvr(sampleList(kind));
    return layer;
}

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
