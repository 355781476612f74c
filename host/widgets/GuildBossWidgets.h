#pragma once

namespace engine {
class Node;
}

// The guild boss box preview of a claimable box of three rewards (potions, ore, blade chips).
engine::Node* guildBossBoxWidget();
// The tip of the boss's active skill (the sample lord's "Whirlwind").
engine::Node* guildBossSkillTipWidget();
