#pragma once

// Which side of the tower scene: the hub alone, the tower climb or the trial ladder.
enum TOWER_TYPE {
    TOWER_TYPE_HUB = 0,
    TOWER_TYPE_TOWER = 1,
    TOWER_TYPE_TRAIL = 2,
};

// What stands on a floor: an opponent to fight or a trial treasure chest.
enum TOWER_FIGHT_TYPE {
    TOWER_FIGHT_TYPE_FIGHT = 0,
    TOWER_FIGHT_TYPE_CHEST = 1,
};

// The ids TowerModel tells its observers; the data pointer lives during the call only.
enum OBS_PARAM_TYPE_TOWER {
    OBS_PARAM_TYPE_TRAIL_MAIN_INFO = 0,
    OBS_PARAM_TYPE_TOWER_MAIN_INFO = 1,
    OBS_PARAM_TYPE_TRAIL_FLOOR = 2,
    OBS_PARAM_TYPE_TOWER_FLOOR = 3,
    OBS_PARAM_TYPE_TRAIL_BUFF = 4,
    OBS_PARAM_TYPE_TRAIL_BUFF_STATE = 5,
    OBS_PARAM_TYPE_TRAIL_TREASURE = 6,
    OBS_PARAM_TYPE_TRAIL_OP = 7,
    OBS_PARAM_TYPE_TRAIL_OP_STATE = 8,
    OBS_PARAM_TYPE_TRAIL_REWARD = 9,
    OBS_PARAM_TYPE_TRAIL_RESET = 10,
    OBS_PARAM_TYPE_TOWER_RESET = 11,
    OBS_PARAM_TYPE_TRAIL_RANKING = 12,
    OBS_PARAM_TYPE_TOWER_RANKING = 13,
    OBS_PARAM_TYPE_TRAIL_SCORE = 15,
    OBS_PARAM_TYPE_TOWER_REWARD_PREVIEW = 16,
    OBS_PARAM_TYPE_TOWER_COUNT_DOWN = 17,
    OBS_PARAM_TYPE_TOWER_SWEEP_SETTLEMENT = 18,
    OBS_PARAM_TYPE_TOWER_SWEEP_SHOWN = 19,
    // A request was refused by the server; the data is the command number.
    OBS_PARAM_TYPE_TOWER_REFUSED = 20,
};
