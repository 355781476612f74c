#pragma once

// A battle side: 0 the player's, 1 the enemy. Operations that take a side treat every
// other value as the enemy. Grid positions run 0 to 8 on each side (line = position / 3,
// line 0 in front; column = position % 3).
using FightSide = int;
inline constexpr FightSide kMySide = 0;
inline constexpr FightSide kEnemySide = 1;
inline constexpr int kGridSize = 9;

inline FightSide oppositeSide(FightSide side) { return side == kMySide ? kEnemySide : kMySide; }
