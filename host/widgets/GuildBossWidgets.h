#pragma once

#include <string>

namespace engine {
class Node;
}

// The guild boss window over the world's guild boss, for the role's guild of the world's
// guild main page.
engine::Node* guildBossWidget();
// Empty when the world's guild main page holds the role's guild; else a line naming it.
std::string guildBossNeeds();
// The guild boss box preview of box 3001 (chosen) over the world's guild boss.
engine::Node* guildBossBoxWidget();
// The tip of the boss's active skill (the sample lord's "Whirlwind").
engine::Node* guildBossSkillTipWidget();
// The guild boss rewards window on its damage tab over the world's guild boss.
engine::Node* guildBossRewardsWidget();
// The guild boss personal ranking over all players, as the dev world answers it.
engine::Node* guildBossRankingWidget();
