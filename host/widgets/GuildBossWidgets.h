#pragma once

namespace engine {
class Node;
}

// The guild boss window over the dev world's open activity against the bandit: two guilds
// and a player ranked.
engine::Node* guildBossWidget();
// The guild boss box preview of box 3001 (chosen) over the world's guild boss.
engine::Node* guildBossBoxWidget();
// The tip of the boss's active skill (the sample lord's "Whirlwind").
engine::Node* guildBossSkillTipWidget();
// The guild boss rewards window on its damage tab over the world's guild boss.
engine::Node* guildBossRewardsWidget();
// The guild boss personal ranking over all players, as the dev world answers it.
engine::Node* guildBossRankingWidget();
