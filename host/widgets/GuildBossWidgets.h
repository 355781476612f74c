#pragma once

namespace engine {
class Node;
}

// The guild boss window over the dev world's open activity against the bandit: two guilds
// and a player ranked.
engine::Node* guildBossWidget();
// The guild boss box preview of a claimable box of three rewards (potions, ore, blade chips).
engine::Node* guildBossBoxWidget();
// The tip of the boss's active skill (the sample lord's "Whirlwind").
engine::Node* guildBossSkillTipWidget();
// The guild boss rewards window on its damage tab: 7000 damage dealt, the milestone of
// 5000 claimable, that of 100000 not yet reached; one token offer on the other tab.
engine::Node* guildBossRewardsWidget();
// The guild boss personal ranking over all players, as the dev world answers it.
engine::Node* guildBossRankingWidget();
