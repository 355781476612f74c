#pragma once

#include <string>

// The player's main record, filled from the role-login reply and kept current by the
// replies of every feature.
struct MainParam {
    std::string name;  // role name
    int id = 0;        // role id
    int gold = 0;      // the premium currency
    int maxVipexp = 0;
    int maxEnergy = 0;
    int maxPower = 0;
    int power = 0;  // stamina
    int energy = 0;
    int vipexp = 0;
    int vipLevel = 0;
    int coin = 0;       // the common currency
    int starNum = 0;    // star count of the star systems
    int mazeId = 0;     // the maze the player is in
    int movePower = 0;  // maze move points
    int hunTiandan = 0;
    int jiuZhuandan = 0;
    int powerTime = 0;   // milliseconds to the next stamina point at login
    int energyTime = 0;  // milliseconds to the next energy point at login
    int sex = 0;
    int totalPay = 0;   // total payment
    int bangpaiId = 0;  // guild id; below 1 without a guild
    std::string bangpaiName;
    int credit = 0;     // guild contribution
    int quenching = 0;  // refining currency
    int score = 0;      // arena score
    int trials = 0;     // trial score
};

// Today's purchase and refresh counts; the owners of each count read and write it.
struct TradingStatus {
    int powerNum = 0;   // stamina purchases (common buy kind 0)
    int energyNum = 0;  // kind 1
    int actionNum = 0;  // maze move points, kind 2
    int coinNum = 0;    // kind 3
    int activityNum = 0;
    int towerNum = 0;
    int arenashopNum = 0;
    int trailshopNum = 0;
    int factionshopNum = 0;
    int hunTiandanNum = 0;
    int jiuZhuandanNum = 0;
    int goldshopNum = 0;
    int mysticalshop = 0;
};

// One gain a reply brought, for the reward pop-up: a currency id (11001 gold ... 11009
// refining currency) or an item template id.
struct CHABGE_PRIZE_ITEM {
    int id = 0;
    int amount = 0;
};
