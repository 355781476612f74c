#pragma once

#include "GroupBossModule/MatrixData.h"

#include <string>
#include <vector>

// Another player as an arena list, a leaderboard or the trial ranking gives it. A
// negative id is a computer-controlled opponent, whose line-up ids are monster ids; a
// real player's are hero advance ids (template id x 100 + advance step).
struct PVP_PLAYER_DATA {
    int resID = 0;
    std::string name;
    std::string group;
    int level = 0;
    int atk = 0;
    int pvporder = 0;
    int vipLevel = 0;
    std::vector<matrixData> matrixIds;  // in formation order
    int id = 0;
};
