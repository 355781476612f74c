#include "widgets/GuildWidgets.h"

#include "GroupModule/MyGroupController.h"
#include "GroupModule/MyGroupModel.h"
#include "GroupModule/Screens/MyGroupBuildLayer.h"
#include "GroupModule/Screens/MyGroupPlayerInfoLayer.h"
#include "GroupModule/Screens/MyGroupSetLayer.h"
#include "MainModule/MainModel.h"
#include "Utils/Text/JsonReader.h"

#include <json/value.h>

#include <string>

namespace {

constexpr int kSampleVice = 9007;

void fillSampleGuild() {
    // The role leads the guild, as the dev world's guild answer has it.
    const MainParam* role = MainModel::getInstance()->getMainParam();
    Json::Value guild;
    reply::parse(R"({"bId":8001,"bangPai":{"bangpai":{"name":"Oak Hall","level":1,"storeLvl":1,"resId":1,"leader":")" +
                     role->name + R"(","curNum":2,"maxNum":30,"orderNum":3,"needLvl":20,"checkFlag":true},)"
                     R"("member":[{"id":)" + std::to_string(role->id) + R"(,"nickname":")" + role->name +
                     R"(","position":1,"onlineflag":true,"level":12},)"
                     R"({"id":9007,"nickname":"Rowan","position":2,"level":12,"viplevel":2,"totalAtk":8800,)"
                     R"("giftTotal":340,"petResId":41099,"lastLoginTime":1767128400,)"
                     R"("matrixIds":[{"id":4109901,"stars":1},)"
                     R"({"id":-1,"stars":0},{"id":4109901,"stars":1}]}]},"activity":{"price":20,"dropoutId":1}})",
                 guild);
    MyGroupModel* model = MyGroupModel::getInstance();
    model->updateGroupInfoFromSvr(guild);
    Json::Value figures;
    reply::parse(R"({"gold":1000,"coin":20000,"credit":60,"maxTimes":3,"curTimes":1,"maxDonate":10,"curDonate":3,)"
                 R"("curExp":40,"level":1})",
                 figures);
    model->updateBuildInfoByType(figures, BUILD_HALL, MyGroupController::kBuildInfo);
}

}  // namespace

engine::Node* guildDonateWidget() {
    fillSampleGuild();
    return MyGroupBuildLayer::create(BUILD_HALL);
}

engine::Node* guildMemberWidget() {
    fillSampleGuild();
    return MyGroupPlayerInfoLayer::create(kSampleVice);
}

engine::Node* guildSettingsWidget() {
    fillSampleGuild();
    Json::Value applicants;
    reply::parse(R"({"applyList":[{"id":9009,"nickname":"Ash","level":26,"viplevel":1,"petResId":41099,"totalAtk":5200},)"
                 R"({"id":9010,"nickname":"Birch","level":31,"viplevel":0,"petResId":41099,"totalAtk":7400}]})",
                 applicants);
    MyGroupModel::getInstance()->updateProposerList(applicants);
    return MyGroupSetLayer::create();
}
