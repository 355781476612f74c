#include "widgets/GuildBossWidgets.h"

#include "GroupBossModule/GroupBossModel.h"
#include "GroupBossModule/Screens/GroupBossGetReward.h"
#include "GroupBossModule/Screens/GroupBossLayer.h"
#include "GroupBossModule/Screens/GroupBossRank.h"
#include "GroupBossModule/Screens/GroupBossShowBoxLayer.h"
#include "GroupBossModule/Screens/GroupBossSkillTips.h"
#include "MainModule/MainModel.h"
#include "Utils/Text/JsonReader.h"

#include <json/value.h>

namespace {

constexpr int kSampleBox = 3001;
constexpr int kSampleBoss = 41099;

// The guild's first boss of five, its damage rewards not yet reached.
void enterFirstBoss() {
    Json::Value info;
    reply::parse(R"({"bossdata":{"remaining_time":550,"remaining_challenge":3,"totalDamcount":7000,"bossNum":1,)"
                 R"("totalBossNum":5,"bossId":1001,"cooltime":-1},"bossreward":{"bossId":1001,"rewardList":[]},)"
                 R"("exchangeList":[{"firstId":1,"id":1002,"price":5,"amount":3}]})",
                 info);
    GroupBossModel::getInstance()->initFromSvr(info);
}

}  // namespace

engine::Node* guildBossWidget() {
    // The role is a member of the dev world's Oak Hall, the guild its boss answer ranks first.
    MainParam* player = MainModel::getInstance()->getMainParam();
    player->bangpaiId = 8001;
    player->bangpaiName = "Oak Hall";
    return GroupBossLayer::create(true);
}

engine::Node* guildBossBoxWidget() {
    // The boxes are the current boss's: the boss comes first.
    enterFirstBoss();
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
    enterFirstBoss();
    return GroupBossGetReward::create(GET_TYPE_DAMAGE);
}

engine::Node* guildBossRankingWidget() { return GroupBossRank::create(RANK_PLAYER_ALL); }
