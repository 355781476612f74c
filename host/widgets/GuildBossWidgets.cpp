#include "widgets/GuildBossWidgets.h"

#include "GroupBossModule/GroupBossModel.h"
#include "GroupBossModule/Screens/GroupBossGetReward.h"
#include "GroupBossModule/Screens/GroupBossLayer.h"
#include "GroupBossModule/Screens/GroupBossRank.h"
#include "GroupBossModule/Screens/GroupBossShowBoxLayer.h"
#include "GroupBossModule/Screens/GroupBossSkillTips.h"
#include "Utils/Text/JsonReader.h"

#include <json/value.h>

namespace {

constexpr int kSampleBox = 3001;
constexpr int kSampleBoss = 41099;

}  // namespace

engine::Node* guildBossWidget() {
    GroupBossLayer* layer = GroupBossLayer::create(true);
    if (layer == nullptr) return nullptr;
    Json::Value info;
    reply::parse(
        R"({"bossdata":{"remaining_time":550,"remaining_challenge":3,"guwuTimes":1,"bossNum":1,)"
        R"("totalBossNum":5,"bossId":1001,"bossTotalDam":300,"bossDeadNum":1,"cooltime":-1},)"
        R"("bangpaiPM":{"PMlist":[{"name":"Oak Hall","deadcount":3,"totalDamcount":"12345"},)"
        R"({"name":"Elm Hall","deadcount":1,"totalDamcount":"900"}],)"
        R"("mylist":{"name":"Oak Hall","rank":1,"deadcount":3,"totalDamcount":"12345"}},)"
        R"("gerenPM":{"PMlist":[{"name":"Blade","totalDamcount":"7000"},{"name":"Rowan","totalDamcount":"5300"}],)"
        R"("mylist":{"name":"Blade","rank":1,"totalDamcount":"7000"}},)"
        R"("bossreward":{"bossId":1001,"rewardedList":[3001],"rewardList":[3002]}})",
        info);
    // As the first reply would.
    GroupBossModel::getInstance()->initFromSvr(info);
    return layer;
}

engine::Node* guildBossBoxWidget() {
    Json::Value boxes;
    reply::parse(R"({"bossId":1001,"rewardList":[3001,3002]})", boxes);
    GroupBossModel::getInstance()->updateKilledBossRewardData(boxes);
    return GroupBossShowBoxLayer::create(kSampleBox);
}

engine::Node* guildBossSkillTipWidget() {
    return GroupBossSkillTips::create(kSampleBoss, GroupBossSkillTips::kActiveSkill, "a_sklID",
                                      engine::Color3B(240, 119, 184));
}

engine::Node* guildBossRewardsWidget() {
    Json::Value info;
    reply::parse(R"({"bossdata":{"remaining_time":550,"remaining_challenge":3,"totalDamcount":7000,"bossNum":1,)"
                 R"("totalBossNum":5,"bossId":1001,"cooltime":-1},"bossreward":{"bossId":1001,"rewardList":[]},)"
                 R"("exchangeList":[{"firstId":1,"id":1002,"price":5,"amount":3}]})",
                 info);
    GroupBossModel::getInstance()->initFromSvr(info);
    return GroupBossGetReward::create(GET_TYPE_DAMAGE);
}

engine::Node* guildBossRankingWidget() {
    GroupBossRank* window = GroupBossRank::create(RANK_PLAYER_ALL);
    if (window == nullptr) return nullptr;
    Json::Value ranking;
    reply::parse(R"({"PMlist":[{"name":"Rowan","totalDamcount":"9100","viplevel":3,"level":40,"sexTyp":1},)"
                 R"({"name":"Blade","totalDamcount":"7000","viplevel":0,"level":30,"sexTyp":0},)"
                 R"({"name":"Ash","totalDamcount":"2500","viplevel":1,"level":22,"sexTyp":0},)"
                 R"({"name":"Moss","totalDamcount":"900","viplevel":0,"level":18,"sexTyp":1}],)"
                 R"("mylist":{"rank":2,"name":"Blade","totalDamcount":"7000"}})",
                 ranking);
    // As the reply to the window's first request would.
    GroupBossModel* model = GroupBossModel::getInstance();
    model->setRankTemp(RANK_PLAYER_ALL);
    model->updateRankData(ranking);
    return window;
}
