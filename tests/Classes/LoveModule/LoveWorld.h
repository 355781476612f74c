#pragma once

#include "LoveModule/LoveController.h"
#include "LoveModule/LoveModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "support/SentBodies.h"
#include "support/peers/TableFolder.h"

#include <json/value.h>

#include <string>
#include <vector>

// What the affection store's observers heard: the event ids and, for a refusal, the
// command it carried.
struct LoveNotices : Observer {
    void updateSelf(void* param) override {
        const auto* notice = static_cast<ObserverParam*>(param);
        ids.push_back(notice->id);
        values.push_back(notice->data != nullptr ? *static_cast<int*>(notice->data) : 0);
    }
    std::vector<int> ids;
    std::vector<int> values;
};

// The affection tables. Heroes 3101 (aptitude 9), 3102 (5), 3103 (7) and 3104 (3), sorts
// 4, 3, 2, 1. Goodwill levels 1 and 2 are love type 1, 3 and 4 type 2, level 0 is locked
// and level 9 has no row; levels give 10, 20, 30, 40 friendship and allow attribute levels
// 1, 2, 3, 4; level 5 (love type 3) is the top, without "exp". Attribute rows 101-103 (attack 0, 50, 120), 201-203 (hit
// points 0, 80, 200), 301-303 (0, 0.05, 0.07), 401-403 (0, 0.03, 0.06), each at levels 0 to 2 costing 10, 20, 30. Map
// 501 (background 7, treasure 6101, difficulty 3, rewards 11001x100|6101x2, talk 9001|9002 on the board, 9003 found,
// 9004 failed). Friendship points are item 11009 (ToolSystem 10111), a reset costs 50 gold (10112); the finger guess
// opens at goodwill level 2 (10088), the maps at 3 (10089). The hostess says LoveTalk 10001 to 10010 ("One" to "Ten");
// heroes open with 9101 (3102 also 9104), are refused with 9102 (3104 also 9105) and 3103 has no lines. Gifts for 3101:
// Rose (6201) good +30 (also listed bad), Lily (6202) ordinary +10, Wine (6203) none; 3102 likes Lily (+50). Gift
// answers 9106 good, 9107 ordinary, 9108 bad, 9109 on the maps. Maps 502 (Rose, difficulty 1), 503 (Lily, 5) and 504
// (Wine, 6, no rewards) join 501.
struct LoveTables {
    static constexpr int kFirst = 3101, kSecond = 3102, kThird = 3103, kLocked = 3104;
    static constexpr int kMap = 501, kTreasure = 6101, kFriendShipItem = 11009, kResetPrice = 50;

    explicit LoveTables(const TableFolder& tables) {
        tables.writePackageTable(DATA_CHARACTER,
                                 "id,apt,atkTyp,jobType\n3101,9,1,1\n3102,5,2,2\n3103,7,1,5\n3104,3,1,1\n");
        tables.writePackageTable(DATA_LOVE_HERO,
                                 "id,sort,heroTips,opening,unlockAnswer,playAnswer,goodGift,ordinaryGift,badGift,"
                                 "giftAnswer1,giftAnswer2,giftAnswer3,taskAnswer\n"
                                 "3101,4,Sworn blade,9101,9102,9103,\"6201,30\",\"6202,10\",\"6201,2|6204,1\","
                                 "9106,9107,9108,9109\n"
                                 "3102,3,Quiet archer,9101|9104,9102,9103,\"6202,50\",-1,,9106,9107,9108,9109\n"
                                 "3103,2,Old sage,,,,,,,,,,\n"
                                 "3104,1,Stranger,9101,9102|9105,9103,,,,,,,\n");
        tables.writePackageTable(
            DATA_LOVE_LEVEL,
            "id,level,loveType,exp,friendShip,attrLimit,name\n0,0,0,10,0,0,Cold\n1,1,1,100,10,1,Warm\n"
            "2,2,1,200,20,2,Warm\n3,3,2,300,30,3,Close\n4,4,2,400,40,4,Close\n"
            "5,5,3,0,50,5,Sworn\n");
        tables.writePackageTable(DATA_LOVE_ATTRIBUTE,
                                 "id,atk,hp,pddCoe,mddCoe,strLevel,cost\n"
                                 "101,0,0,0,0,0,10\n102,50,0,0,0,1,20\n103,120,0,0,0,2,30\n"
                                 "201,0,0,0,0,0,10\n202,0,80,0,0,1,20\n203,0,200,0,0,2,30\n"
                                 "301,0,0,0,0,0,10\n302,0,0,0.05,0,1,20\n303,0,0,0.07,0,2,30\n"
                                 "401,0,0,0,0,0,10\n402,0,0,0,0.03,1,20\n403,0,0,0,0.06,2,30\n");
        tables.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10111,11009\n10112,50\n10088,2\n10089,3\n");
        tables.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transItem,amount\n"
                                 "3101,Ayla,931,4,1,1,4,-1,-1\n3102,Bren,932,4,1,1,4,-1,-1\n"
                                 "3103,Cato,933,4,1,1,4,-1,-1\n3104,Dara,934,4,1,1,4,-1,-1\n"
                                 "6101,Old crown,961,5,5,999,4,-1,-1\n6201,Rose,962,5,5,999,2,-1,-1\n"
                                 "6202,Lily,963,5,5,999,2,-1,-1\n6203,Wine,964,5,5,999,2,-1,-1\n"
                                 "11001,Gold,1,5,5,999,1,-1,-1\n11002,Coin,2,5,5,999,1,-1,-1\n"
                                 "11009,Friendship,9,5,5,999,1,-1,-1\n");
        tables.writePackageTable(DATA_LOVE_TREASURE,
                                 "id,resID,treasureId,difficult,rewardItem,mapAnswer,findAnswer,failAnswer\n"
                                 "501,7,6101,3,\"11001,100|6101,2\",9001|9002,9003,9004\n"
                                 "502,7,6201,1,\"11001,10\",9001,9003,9004\n503,7,6202,5,\"11002,5\",9001,9003,9004\n"
                                 "504,7,6203,6,,9001,9003,9004\n");
        tables.writePackageTable(DATA_LOVE_TALK,
                                 "id,answer\n9001,Let us go.\n9002,Careful now.\n9003,Found it!\n9004,Next time.\n"
                                 "9101,Hello again.\n9102,Not yet.\n9103,No maps.\n9104,Welcome.\n9105,Later.\n"
                                 "9106,Lovely!\n9107,Thanks.\n9108,Hmm.\n9109,Pick a map.\n9110,Ready?\n9111,You win.\n"
                                 "9112,I win!\n9113,Again.\n"
                                 "10001,One\n10002,Two\n10003,Three\n10004,Four\n10005,Five\n10006,Six\n"
                                 "10007,Seven\n10008,Eight\n10009,Nine\n10010,Ten\n");
        tables.writePackageTable(CARD_ACPOINT, "id,point\n3101,0.4|0.3\n");
        tables.writePackageTable(DATA_LOVE_FINGER,
                                 "id,win,reward,friendShip,begainAnswer,winAnswer,loseAnswer,dogFallAnswer\n"
                                 "3102,1|2|3|4|5,\"11001,10|11002,5;6201,1|11001,30|11001,40|11001,50\","
                                 "0|5|0|0|20,9110,9111,9112,9113\n");
        tables.writePackageTable(DATA_VIP, "id,buyDrinkNum\n0,5\n1,5\n2,8\n3,8\n");
        tables.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n20153,HP\n20154,Guard\n20155,Ward\n20156,Attack\n20188,Reset for \n"
                                 "20281,Buy a guess\n20282,Change the hand\n20289,Magic\n20309,Nothing to reset\n"
                                 "20310, gold?\n20311,Too little friendship\n20312,At the cap\n20313,Leave the map?\n"
                                 "20314,The map is over\n20315,No steps left\n20316,A rock\n20317,Too far\n"
                                 "20290,Top level\n20295,Reset done\n20296,Locked\n20308,Unlocked \n20302,At the top\n"
                                 "10236,No more gifts\n20293,Bought \n20077, of \n20297,No plays for this hero\n"
                                 "20298,No plays left\n20299,Needs \n20303,Out of plays\n20304,Found already\n"
                                 "20305,Lost already\n20287,You are at the top VIP level.\n");
        DataManager::destroyInstance();
    }
};

// Builders of the affection replies' pieces.
namespace lovejson {

inline Json::Value hero(int petId, int level, int goodWill = 0, int friendShip = 0) {
    Json::Value out;
    out["petId"] = petId;
    out["level"] = level;
    out["goodWill"] = goodWill;
    out["friendShip"] = friendShip;
    out["playCount"] = 2;
    out["guessTyp"] = 1;
    out["guessCount"] = 3;
    out["guessRcount"] = 1;
    out["guessReward"].append(0);
    out["type1"] = 101;
    out["type2"] = 201;
    out["type3"] = 301;
    out["type4"] = 401;
    return out;
}

inline Json::Value list(std::initializer_list<Json::Value> items) {
    Json::Value out(Json::arrayValue);
    for (const Json::Value& one : items) out.append(one);
    return out;
}

inline Json::Value heroList(std::initializer_list<Json::Value> heroes) {
    Json::Value data;
    data["playNum"] = 4;
    data["drinkHero"] = 2;
    data["heroList"] = list(heroes);
    data["giftList"] = Json::Value(Json::arrayValue);
    return data;
}

// A whole reply text with the given data.
inline std::string accepted(const Json::Value& data) {
    Json::Value root;
    root["result"] = 1;
    root["data"] = data;
    return reply::compact(root);
}

// A 7 x 7 board of empty hidden cells with the marker (revealed) on `marker` and these kinds.
inline Json::Value board(int marker, int steps, std::initializer_list<std::pair<int, int>> kinds = {}) {
    Json::Value data;
    data["playStep"] = steps;
    Json::Value cells(Json::arrayValue);
    for (int i = 0; i < 49; ++i) {
        Json::Value cell;
        cell["event"] = i == marker ? 0 : 6;
        cell["flg"] = i == marker ? 1 : 0;
        cells.append(cell);
    }
    for (const auto& [at, kind] : kinds) cells[at]["event"] = kind;
    data["mapCfg"] = cells;
    return data;
}

}  // namespace lovejson
