#pragma once

#include "Utils/Numbers/SaturatedInt.h"

// The change a campaign store tells its observers, carried as the ObserverParam's id.
// The barrier store sends the barrier panel (3); the activity store takes 9 on.
enum OBS_PARAM_TYPE_CM {
    OBS_PARAM_TYPE_CHAPTER_STORY = 0,
    OBS_PARAM_TYPE_CHAPTER_DETAIL = 1,
    OBS_PARAM_TYPE_BARRIER_LIST = 2,
    OBS_PARAM_TYPE_BARRIER_INFO = 3,
    OBS_PARAM_TYPE_BARRIER_LEVEL = 4,
    OBS_PARAM_TYPE_SWEEP_STATE = 5,
    OBS_PARAM_TYPE_SWEEP_SETTLEMENT = 6,
    OBS_PARAM_TYPE_STAR_REWARD = 7,
    OBS_PARAM_TYPE_GET_STAR_REWARD = 8,
    OBS_PARAM_TYPE_ACTIVITY_LIST = 9,
    OBS_PARAM_TYPE_ACTIVITY_STATE = 10,
    OBS_PARAM_TYPE_ACTIVITY_BUY = 11,
    OBS_PARAM_TYPE_ACTIVITY_SWEEP = 12,
};

// The kind of an activity, the show table's "type"; any int a table holds is a value of it.
enum ACTIVITY_TYPE : int {
    ACTIVITY_TYPE_1 = 1,
    ACTIVITY_TYPE_2 = 2,
    ACTIVITY_TYPE_3 = 3,
};

// A barrier's difficulty: the barrier table's level counted from 0. Any int a table holds is
// a value of it.
enum BARRIER_LEVEL : int {
    BARRIER_LEVEL_NORMAL = 0,
    BARRIER_LEVEL_HARD = 1,
};

// How the chapter screen was entered last.
enum CHAPTER_JUMP_TYPE {
    CHAPTER_JUMP_TYPE_FIGHT = 0,
    CHAPTER_JUMP_TYPE_ITEM_SOURCE = 1,
};

// The running sweep, handed whole to the chapter store.
struct tagSweepState {
    bool bSweeping = false;
    int chapterId = -1;
    int barrierId = -1;
    int level = 0;
    int times = 0;
    int cost = 0;
    float fSweepTime = 0.0f;
    float fLeftTime = 0.0f;
    int settledTimes = 0;
};
