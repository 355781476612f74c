#pragma once

namespace engine {
class Node;
}

// The guild boss window over an open activity (9 min 10 s left) against the sample bandit
// at 75 % health: two guilds and two players ranked, box 3001 claimed, 3002 claimable.
engine::Node* guildBossWidget();
// The guild boss box preview of a claimable box of three rewards (potions, ore, blade chips).
engine::Node* guildBossBoxWidget();
// The tip of the boss's active skill (the sample lord's "Whirlwind").
engine::Node* guildBossSkillTipWidget();
// The guild boss rewards window on its damage tab: 7000 damage dealt, the milestone of
// 5000 claimable, that of 100000 not yet reached; one token offer on the other tab.
engine::Node* guildBossRewardsWidget();
// The guild boss personal ranking over all players: four players, the own place 2.
engine::Node* guildBossRankingWidget();
