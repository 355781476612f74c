#pragma once

#include <json/value.h>

#include <string>

// One guild as the join window lists it.
struct GROUP_INFO {
    int orderNum = 0;  // the guild's rank on the server, 1 the best
    int resId = 0;     // an Emblem table id
    std::string name;
    int level = 0;
    int curNum = 0;
    int maxNum = 0;
    int id = 0;
    int needLvl = 0;         // the lowest player level the guild admits
    bool checkFlag = false;  // applications wait for the guild's approval
    std::string remark2;     // the public declaration
    std::string leader;

    static GROUP_INFO fromJson(const Json::Value& guild);
};

// Which guild list a search asks for (sent as "flag").
enum SEARCH_TYPE { SEARCH_ALL = 1, SEARCH_APPLIED = 2, SEARCH_BY_ID = 3 };
