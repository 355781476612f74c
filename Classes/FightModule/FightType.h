#pragma once

// Which feature started a fight, and so where the battle returns.
enum FIGHT_TYPE {
    FIGHT_TYPE_CHAPTER = 1,
    FIGHT_TYPE_ACTIVITY = 2,
    FIGHT_TYPE_ARENA = 3,
    FIGHT_TYPE_MAZE = 4,
    FIGHT_TYPE_ROB = 5,
    FIGHT_TYPE_TOWER = 6,
    FIGHT_TYPE_TRAIL = 7,
    FIGHT_TYPE_GUIDE = 8,
    FIGHT_TYPE_TREASURE_MAP = 9,
    FIGHT_TYPE_WORLD_BOSS = 10,
    FIGHT_TYPE_GROUP_BOSS = 11,
};
