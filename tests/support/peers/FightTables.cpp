/*
 * Keeps five tables as default cells plus rows of overrides and renders them as CSV, then hands
 * the texts to a TableFolder. The defaults decide which columns exist: a row cell whose name is
 * not among them is dropped without notice. The fightjson functions build fighters and sides for a
 * fight-start reply with defaults and overrides too, but there an unknown key is added.
 */
#include "support/peers/FightTables.h"

#include <set>
#include <sstream>

#include "Utils/Tables/DataFileNames.h"
#include "support/peers/TableFolder.h"

// The defaults sit in a std::map, so the columns are written in name order, not in the order
// listed here. A new column has to be added here before a row can set it.
FightTables::FightTables() {
    mSkill.defaults = {
        {"sklTyp", "1"},   {"mTarTyp", "1"},   {"mRngTyp", "0"}, {"dmgTyp", "1"},   {"cmb", "1"},    {"dmgCoe", "1"},
        {"mBufID", "-1"},  {"clearBuff", "0"}, {"dmg", "0"},     {"attrType", "1"}, {"resId", "1"},  {"sTarTyp", "1"},
        {"sRngmTyp", "0"}, {"sBufID", "-1"},   {"buffPos", "1"}, {"actionId", "1"}, {"staTyp", "0"}, {"cDmgCoe", "1"},
        {"cCmb", "1"},     {"effId", "0"},     {"sp", "0"},      {"skl_cd", "0"},   {"ini_cd", "0"}, {"addTpy", "0"},
        {"preTyp", "0"},   {"pstTyp", "0"},    {"orgTyp", "0"},  {"triTyp", "0"},   {"triAmn", "0"}, {"moster", "0"},
        {"skin", "-1"},    {"name", "Strike"},
    };
    mEffect.defaults = {
        {"preResId", "-1"}, {"actResId", "-1"}, {"disTyp", "0"}, {"distance", "0"},
        {"preTyp", "0"},    {"preOrdTyp", "0"}, {"actTyp", "0"}, {"preTagTyp", "0"},
        {"aniId", "atk"},   {"preAni", ""},     {"actAni", ""},  {"moveTyp", "0"},
    };
    mBuff.defaults = {
        {"mbufTyp", "0"},  {"bufTyp", "5"},     {"bufPrb", "1"},     {"rnd", "2"},        {"gainTpy", "1"},
        {"priority", "0"}, {"quoTarTyp", "2"},  {"quoValType", "1"}, {"factorA", "0"},    {"factorB", "0"},
        {"onceBuff", "0"}, {"serialBuff", "0"}, {"rotate", "0"},     {"onceRotate", "0"},
    };
    mMonster.defaults = {
        {"tagTyp", "0"}, {"atkTyp", "1"},   {"pdd", "0"},       {"atk", "100"},     {"hp", "1000"}, {"mdd", "0"},
        {"criPrb", "0"}, {"criCoe", "1.5"}, {"ctrPrb", "0"},    {"miss", "0"},      {"hit", "1"},   {"criRes", "0"},
        {"atkID", "-1"}, {"a_sklID", "-1"}, {"p1_sklID", "-1"}, {"p3_sklID", "-1"},
    };
    mStar.defaults = {{"atkTyp", "1"}, {"sklNum", "100"}, {"growDmg", "0"}, {"a_sklID", "-1"}};
    // Effect 1 exists in every set with plain defaults; a later effect(1, ...) replaces it.
    effect(1);
}

FightTables& FightTables::skill(int id, const Cells& cells) {
    // Replaces the whole row: a second call with the same id drops the cells of the first instead
    // of merging them. The other row setters do the same.
    mSkill.rows[id] = cells;
    return *this;
}
FightTables& FightTables::effect(int id, const Cells& cells) {
    mEffect.rows[id] = cells;
    return *this;
}
FightTables& FightTables::buff(int id, const Cells& cells) {
    mBuff.rows[id] = cells;
    return *this;
}
FightTables& FightTables::monster(int id, const Cells& cells) {
    mMonster.rows[id] = cells;
    return *this;
}
FightTables& FightTables::starSprite(int id, const Cells& cells) {
    mStar.rows[id] = cells;
    return *this;
}

// With star sprite 7 overriding only growDmg as 5, the header is
// "id,a_sklID,atkTyp,growDmg,sklNum" and the row "7,-1,1,5,100". Rows come in ascending id. Values
// are written without quoting, so a comma inside one would shift the columns after it.
std::string FightTables::csv(const Table& table) {
    std::ostringstream out;
    out << "id";
    for (const auto& column : table.defaults) out << "," << column.first;
    out << "\n";
    for (const auto& row : table.rows) {
        out << row.first;
        for (const auto& column : table.defaults) {
            auto found = row.second.find(column.first);
            // An override that is an empty string still counts as found and gives an empty cell,
            // not the default.
            out << "," << (found != row.second.end() ? found->second : column.second);
        }
        out << "\n";
    }
    return out.str();
}

// A table without rows is still written, as its header line alone.
std::map<std::string, std::string> FightTables::csvFiles() const {
    return {{DATA_SKILL, csv(mSkill)},
            {DATA_SKILL_EFFECT, csv(mEffect)},
            {DATA_BUFF, csv(mBuff)},
            {DATA_MONSTER, csv(mMonster)},
            {DATA_STAR_ATTRI, csv(mStar)}};
}

void FightTables::writeTo(const TableFolder& folder) const {
    for (const auto& file : csvFiles()) folder.writePackageTable(file.first, file.second);
}

namespace fightjson {

// Position 3 gives id 103 and name "f3". These follow the argument, so overriding "pos" through
// the cells leaves them unchanged.
Json::Value fighter(int pos, const Json::Value& cells) {
    Json::Value f(Json::objectValue);
    f["id"] = 100 + pos;
    f["resID"] = 1;
    f["name"] = "f" + std::to_string(pos);
    f["pos"] = pos;
    f["tagTyp"] = 0;
    f["atkTyp"] = 1;
    f["jobTyp"] = 1;
    f["sexTyp"] = 0;
    f["pdd"] = 0;
    f["atk"] = 100;
    f["hp"] = 1000;
    f["curHp"] = 1000;
    f["mdd"] = 0;
    f["criPrb"] = 0.0;
    f["criCoe"] = 1.5;
    f["ctrPrb"] = 0.0;
    f["miss"] = 0.0;
    f["hit"] = 1.0;
    f["criRes"] = 0.0;
    f["damCoe"] = 0.0;
    f["damRes"] = 0.0;
    f["atkID"] = -1;
    f["a_sklID"] = -1;
    f["p1_sklID"] = -1;
    f["p3_sklID"] = -1;
    // Runs after the defaults so that the caller's values win.
    for (const std::string& key : cells.getMemberNames()) f[key] = cells[key];
    return f;
}

// Only the list key differs between the two sides; heroes() and monsters() supply it.
Json::Value side(const char* listKey, const Json::Value& fighters, int sp, int speed) {
    Json::Value s(Json::objectValue);
    s["nuqi"] = sp;
    s["totalSpeed"] = speed;
    s[listKey] = fighters;
    return s;
}

Json::Value heroes(const Json::Value& fighters, int sp, int speed) { return side("petList", fighters, sp, speed); }

Json::Value monsters(const Json::Value& fighters, int sp, int speed) {
    return side("monsterList", fighters, sp, speed);
}

}  // namespace fightjson
