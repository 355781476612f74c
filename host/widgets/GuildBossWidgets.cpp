#include "widgets/GuildBossWidgets.h"

#include "GroupBossModule/Screens/GroupBossGetReward.h"
#include "GroupBossModule/Screens/GroupBossLayer.h"
#include "GroupBossModule/Screens/GroupBossRank.h"
#include "GroupBossModule/Screens/GroupBossShowBoxLayer.h"
#include "GroupBossModule/Screens/GroupBossSkillTips.h"
#include "MainModule/MainModel.h"

namespace {

constexpr int kSampleBox = 3001;
constexpr int kSampleBoss = 41099;

}  // namespace

engine::Node* guildBossWidget() {
    // The role is a member of the dev world's Oak Hall, the guild its boss answer ranks first.
    MainParam* player = MainModel::getInstance()->getMainParam();
    player->bangpaiId = 8001;
    player->bangpaiName = "Oak Hall";
    return GroupBossLayer::create(true);
}

engine::Node* guildBossBoxWidget() {
    return GroupBossShowBoxLayer::create(kSampleBox);
}

engine::Node* guildBossSkillTipWidget() {
    return GroupBossSkillTips::create(kSampleBoss, GroupBossSkillTips::kActiveSkill, "a_sklID",
                                      engine::Color3B(240, 119, 184));
}

engine::Node* guildBossRewardsWidget() {
    return GroupBossGetReward::create(GET_TYPE_DAMAGE);
}

engine::Node* guildBossRankingWidget() { return GroupBossRank::create(RANK_PLAYER_ALL); }
