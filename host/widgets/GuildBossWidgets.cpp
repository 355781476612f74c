/*
 * Builds the guild boss window and the smaller windows around it. Only guildBossWidget writes to a
 * model first, copying the guild's id and name from MyGroupModel into MainModel, so the guild has
 * to be in MyGroupModel before it runs.
 */
#include "widgets/GuildBossWidgets.h"

#include "GroupBossModule/Screens/GroupBossGetReward.h"
#include "GroupBossModule/Screens/GroupBossLayer.h"
#include "GroupBossModule/Screens/GroupBossRank.h"
#include "GroupBossModule/Screens/GroupBossShowBoxLayer.h"
#include "GroupBossModule/Screens/GroupBossSkillTips.h"
#include "GroupModule/MyGroupModel.h"
#include "MainModule/MainModel.h"
#include "widgets/WorldRole.h"

namespace {

// Fixed here rather than read from a model, so another world script does not change which box or
// boss is asked for.
constexpr int kSampleBox = 3001;
constexpr int kSampleBoss = 41099;

}  // namespace

engine::Node* guildBossWidget() {
    // The role's guild is its main page's, as the game records it once the role has one.
    const MyGroupData* guild = MyGroupModel::getInstance()->getMyGroupInfo();
    // Recorded before the create call, so the guild is already in MainModel while the window is
    // built.
    MainModel::getInstance()->setGroupInfo(guild->id, guild->name);
    return GroupBossLayer::create(true);
}

std::string guildBossNeeds() { return roleGuild("whose boss the window shows"); }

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
