/*
 * Supplies the two halves of one fight: the skill and buff rows, and the fighters whose skill ids
 * name those rows. The ids in both functions must be changed together.
 */
#include "support/peers/LastingFight.h"

#include "support/peers/FightTables.h"

namespace lastingfight {

// The mBufID and sBufID cells tie the rows: skill 1 names buff 1, skill 2 buffs 2 and 3, skill 5
// buff 4. Skills 3 and 4 keep the default -1. Cells not named here come from the FightTables
// defaults.
void addTables(FightTables& tables) {
    tables.skill(1, {{"staTyp", "1"}, {"cCmb", "3"}, {"cDmgCoe", "1.4"}, {"mBufID", "1"}})
        .skill(2, {{"sklTyp", "2"},
                   {"sp", "40"},
                   {"skl_cd", "2"},
                   {"mRngTyp", "5"},
                   {"dmgCoe", "0.6"},
                   {"mBufID", "2"},
                   {"sTarTyp", "2"},
                   {"sRngmTyp", "11"},
                   {"sBufID", "3"}})
        .skill(3, {{"sklTyp", "3"}, {"preTyp", "1"}, {"pstTyp", "2"}, {"cmb", "2"}})
        .skill(4, {{"sklTyp", "5"},
                   {"triTyp", "1"},
                   {"dmgTyp", "2"},
                   {"attrType", "2"},
                   {"dmgCoe", "0.05"},
                   {"mTarTyp", "2"},
                   {"mRngTyp", "14"}})
        .skill(5, {{"sklTyp", "5"}, {"triTyp", "4"}, {"triAmn", "6"}, {"mRngTyp", "5"}, {"mBufID", "4"}})
        .buff(1, {{"bufTyp", "11"}, {"bufPrb", "0.4"}, {"rnd", "3"}, {"factorA", "-0.1"}})
        .buff(2, {{"bufTyp", "15"}, {"bufPrb", "0.5"}, {"factorB", "-0.1"}, {"gainTpy", "2"}})
        .buff(3, {{"bufTyp", "5"}, {"mbufTyp", "1"}, {"priority", "2"}, {"factorA", "0.2"}})
        .buff(4, {{"bufTyp", "10"}, {"quoValType", "6"}, {"factorA", "0.1"}, {"rnd", "1"}});
}

// Position 3 gets atk 1050, atkTyp 2, tagTyp 1 and p3_sklID 5; even positions get p3_sklID 4. A
// count of 0 gives an empty array.
Json::Value lineUp(int count) {
    Json::Value list(Json::arrayValue);
    for (int pos = 0; pos < count; ++pos) {
        Json::Value cells(Json::objectValue);
        cells["atkID"] = 1;
        cells["a_sklID"] = 2;
        cells["p1_sklID"] = 3;
        cells["p3_sklID"] = pos % 2 == 0 ? 4 : 5;
        cells["atk"] = 900 + 50 * pos;
        cells["pdd"] = 300;
        cells["mdd"] = 200;
        cells["atkTyp"] = 1 + pos % 2;
        cells["tagTyp"] = 1 + pos % 3;
        // Beyond the signed 32-bit range, hence Int64. curHp is set as well, or the fighter would
        // start with the default 1000.
        cells["hp"] = Json::Int64(4000000000LL);
        cells["curHp"] = Json::Int64(4000000000LL);
        cells["criPrb"] = 0.2;
        cells["ctrPrb"] = 0.3;
        cells["miss"] = 0.08;
        list.append(fightjson::fighter(pos, cells));
    }
    return list;
}

}  // namespace lastingfight
