#include "widgets/GuildActivityWidgets.h"

#include "GroupModule/MyGroupModel.h"
#include "GroupModule/Screens/MyGroupActivity.h"
#include "Utils/Text/JsonReader.h"

#include <json/value.h>

engine::Node* guildActivityWidget() {
    Json::Value guild;
    reply::parse(R"({"bId":8001,"bangPai":{"bangpai":{"name":"Oak Hall","level":1,"storeLvl":1,"resId":1}},)"
                 R"("activity":{"price":20,"dropoutId":1,"type":0,"actList":[],"actCount":1}})",
                 guild);
    MyGroupModel::getInstance()->updateGroupInfoFromSvr(guild);
    return MyGroupActivity::create();
}
