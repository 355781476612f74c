#pragma once

#include <map>
#include <string>

#include <json/json.h>

class TableFolder;

// The battle's four tables (skills, skill effects, buffs, monsters) and the star sprites,
// built row by row with every column the battle reads; a row names only what differs from
// a plain one-hit physical skill, a buff that always lands, and so on. Written with the
// real cipher through a TableFolder.
class FightTables {
public:
    using Cells = std::map<std::string, std::string>;

    FightTables();

    FightTables& skill(int id, const Cells& cells = {});
    FightTables& effect(int id, const Cells& cells = {});
    FightTables& buff(int id, const Cells& cells = {});
    FightTables& monster(int id, const Cells& cells = {});
    FightTables& starSprite(int id, const Cells& cells = {});

    // File name to CSV text.
    std::map<std::string, std::string> csvFiles() const;
    void writeTo(const TableFolder& folder) const;

private:
    struct Table {
        std::map<std::string, std::string> defaults;
        std::map<int, Cells> rows;
    };
    static std::string csv(const Table& table);

    Table mSkill, mEffect, mBuff, mMonster, mStar;
};

// Fight-start JSON: one fighter object (plain defaults, overridden by `cells`) and a side.
namespace fightjson {

Json::Value fighter(int pos, const Json::Value& cells = Json::Value(Json::objectValue));
Json::Value side(const char* listKey, const Json::Value& fighters, int sp = 0, int speed = 0);
Json::Value heroes(const Json::Value& fighters, int sp = 0, int speed = 0);
Json::Value monsters(const Json::Value& fighters, int sp = 0, int speed = 0);

}  // namespace fightjson
