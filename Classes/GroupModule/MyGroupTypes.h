#pragma once

#include "GroupBossModule/MatrixData.h"

#include <string>
#include <vector>

// A member's position; 0 when the server sends another value.
enum postPower { POST_NONE = 0, POST_LEADER = 1, POST_VICE = 2, POST_MEMBER = 3 };
// 1: applications wait for approval; 2: players who meet the level join at once.
enum JoinType { JOIN_NONE = 0, JOIN_CHECK = 1, JOIN_FREE = 2 };
// 1 the guild hall (the guild's level), 2 and 3 the buildings levelled by "storeLvl".
enum BuildType { BUILD_NONE = 0, BUILD_HALL = 1, BUILD_STORE = 2, BUILD_ACTIVITY = 3 };
// The Donate table row that describes the donation.
enum DonateType { DONATE_NONE = 0, DONATE_COMMON = 1, DONATE_HIGH = 2, DONATE_MONEY = 3 };

struct PlayerInfo {
    int id = 0;
    int petResId = 0;  // head icon
    int level = 0;
    int viplevel = 0;
    int giftTotal = 0;  // contribution
    int totalAtk = 0;   // power
    bool onlineflag = false;
    std::string nickname;
    unsigned int lastLoginTime = 0;  // seconds
    postPower position = POST_NONE;
    std::vector<matrixData> matrixIds;
};

// The player's own member record.
struct MyInfo {
    int credit = 0;  // guild contribution money
    int maxTimes = 0;
    int curTimes = 0;  // donations made today
    PlayerInfo info;
};

struct MyGroupData {
    int id = 0;
    int resId = 0;  // emblem number
    int level = 0;
    int curDonate = 0;
    int maxDonate = 0;
    int maxNum = 0;
    int curNum = 0;
    int viceNum = 0;
    int orderNum = 0;
    std::string name;
    std::string leader;
};

struct ProposerInfo {
    int id = 0;
    int level = 0;
    int petResId = 0;
    int viplevel = 0;
    int totalAtk = 0;
    std::string nickname;
};

struct JoinLimit {
    int level = 0;
    JoinType type = JOIN_NONE;
};

struct Declaration {
    std::string inNotice;   // for members
    std::string outNotice;  // shown to other players
};

struct EventDate {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;
    bool operator==(const EventDate& other) const {
        return year == other.year && month == other.month && day == other.day;
    }
};

// One line of the event log.
struct DynamicEvent {
    EventDate date;
    std::string time;  // "hh:mm"
    std::string text;  // rich markup
};

struct BuildInfo {
    int id = 0;  // Building table row: level + 100 x type
    int resId = 0;
    int curExp = 0;
    int levelExp = 0;
    int level = 0;
    int reset = 0;
    std::string buildingName;
    std::string current;
    std::string next;
    BuildType type = BUILD_NONE;
};

struct DonateLocalDT {
    int id = 0;
    std::string name;
    int costCoin = 0;
    int costGold = 0;
    int addExp = 0;
    int prestige = 0;
    int contribution = 0;
};

struct ActivityBuildInfo {
    int res = 0;
    std::string name;
    int type = 1;
    int sort = 0;
    std::vector<int> show;  // item ids shown in the row
    std::string tips;
};

// One prize of a past round.
struct NineList {
    int itemId = 0;
    int amount = 0;
};

struct ActivityFind {
    int itemId = 0;
    int amount = 0;
};

struct ActivityInfo {
    std::vector<std::vector<int>> itemBox;  // the nine prizes, [item id, count]
    std::vector<std::vector<NineList>> history;
    std::vector<int> itemShow;
    int heroShow = 0;
    std::vector<int> actList;  // cells already opened
    int specialitem = 0;
    int price = 0;  // gold of the next paid pick
    int actCount = 0;
    int dropoutId = 0;
    int type = 0;  // 1 while a hunt is under way
    ActivityFind find;
};
