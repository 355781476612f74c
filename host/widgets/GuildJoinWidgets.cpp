#include "widgets/GuildJoinWidgets.h"

#include "GroupModule/JoinGroupModel.h"
#include "GroupModule/Screens/JoinGroupLayer.h"
#include "Utils/Text/JsonReader.h"

#include <json/value.h>

engine::Node* guildJoinWidget() {
    JoinGroupLayer* layer = JoinGroupLayer::create();
    if (layer == nullptr) return nullptr;
    Json::Value page;
    reply::parse(
        R"({"applyList":{"totalNum":9,"costGold":500,"applyList":[8003],"bangpaiList":[)"
        R"({"orderNum":1,"resId":1,"name":"Yew Keep","level":4,"curNum":30,"maxNum":30,"id":8006,"needLvl":20,)"
        R"("checkFlag":true,"remark2":"Strong and steady","leader":"Hale"},)"
        R"({"orderNum":2,"resId":2,"name":"Elm Court","level":3,"curNum":18,"maxNum":30,"id":8002,"needLvl":10,)"
        R"("checkFlag":false,"remark2":"All welcome","leader":"Rowan"},)"
        R"({"orderNum":3,"resId":1,"name":"Ash Guard","level":2,"curNum":9,"maxNum":20,"id":8003,"needLvl":15,)"
        R"("checkFlag":true,"remark2":"","leader":"Ash"},)"
        R"({"orderNum":4,"resId":2,"name":"Birch Lodge","level":1,"curNum":3,"maxNum":20,"id":8004,"needLvl":1,)"
        R"("checkFlag":false,"remark2":"New","leader":"Birch"}]}})",
        page);
    // The window observes the store from its construction: the page fills it as a reply would.
    JoinGroupModel::getInstance()->parseGetGroupInfoData(page);
    return layer;
}
