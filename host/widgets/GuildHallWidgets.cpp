#include "widgets/GuildHallWidgets.h"

#include "GroupModule/MyGroupModel.h"
#include "GroupModule/Screens/MyGroupLayer.h"
#include "MainModule/MainModel.h"
#include "Utils/Text/JsonReader.h"

#include <json/value.h>

#include <string>

engine::Node* guildHallWidget() {
    MyGroupLayer* layer = MyGroupLayer::create();
    if (layer == nullptr) return nullptr;
    const int self = MainModel::getInstance()->getMainParam()->id;
    Json::Value guild;
    reply::parse(R"({"bId":8001,"bangPai":{"bangpai":{"name":"Oak Hall","level":1,"storeLvl":1,"resId":1,)"
                 R"("leader":"Blade","curNum":2,"maxNum":30,"orderNum":3,"needLvl":20,"checkFlag":true},)"
                 R"("member":[{"id":)" +
                     std::to_string(self) +
                     R"(,"nickname":"Blade","position":1,"onlineflag":true,"level":13,"giftTotal":120},)"
                     R"({"id":9002,"nickname":"Rowan","position":2,"level":12,"viplevel":2,"giftTotal":340,)"
                     R"("petResId":41099,"lastLoginTime":1}]},"activity":{"price":20,"dropoutId":1,"actList":[]}})",
                 guild);
    // As the first reply would: the window fills its header and selects the members.
    MyGroupModel* model = MyGroupModel::getInstance();
    model->updateGroupInfoFromSvr(guild);
    return layer;
}
