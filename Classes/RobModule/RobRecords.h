#pragma once

#include <map>
#include <string>
#include <vector>

#include "GroupBossModule/MatrixData.h"

// The plunder head: seconds of peace shield left and peace tokens owned.
struct tagRob_Main_Info {
    int avoidtime = 0;
    int avoidamount = 0;
};

// One opponent on offer; an enemyId below 1 is a robot (enemyKind -1).
struct tagROB_PLAYER_INFO {
    int enemyId = -1;
    std::string name;
    int enemyKind = 0;
    int petResId = -1;
    std::vector<matrixData> matrixIds;
    int level = 1;
    int atk = 0;
    int pro = 0;  // the chance of a fragment: 1 very low .. 4 very high

    bool operator==(int id) const { return enemyId == id; }
};

// One entry of the plunder record list; an itemId of 0 is an entry the list skips.
struct tagROB_RECORDS_INFO {
    std::string nickname;
    int petResId = -1;
    int level = 0;
    int id = -1;
    int itemId = -1;
    std::string itemName;
    int amount = 0;
    int succflag = 0;
    int flag = 0;
    std::string datetime;
};

// One attempt of a rob-ten; the coin, experience and energy are the reply's totals.
struct tagROB_RESULT_INFO {
    int attempt = 0;
    int getCoin = 0;
    int getExp = 0;
    int costEnergy = 0;
    std::map<int, int> items;  // item template id to amount
};

// One rob-ten reply.
struct tagROB_TEN_RESULT {
    std::string tip;
    int robflag = 0;
    int fragId = 0;
    int fragAmount = 0;
    std::string fragName;
    int flag = 0;
    int avoidtime = 0;
    int times = 0;
    int getTimes = 0;
    int costEnergy = 0;
    std::map<int, tagROB_RESULT_INFO> results;  // by attempt index from 0
};

// What the detail panel shows of one item.
struct tagRob_Tool_Detail_Info {
    int toolId = -1;
    int count = -1;
    std::string itemName;
    std::string itemInfo;
};
