#pragma once

#include "engine/Ref.h"

#include <json/value.h>

#include <string>

// One owned hero: what the server sends about it and what the tables add.
class HeroParam : public engine::Ref {
public:
    static HeroParam* create();

    // One hero object of a server hero list (outside input: wrong kinds read as defaults),
    // then the table-derived fields.
    void initFromServerData(const Json::Value& hero);
    void initFromLocalData();

    bool isMainHero() const { return type == 1; }
    // The name of the hero's advance row; empty without one.
    std::string getAdvName() const;

    int id = 0;
    int templateId = 0;
    int level = 0;
    int qua = 0;   // HeroAdvance "qua" at the current advance level
    int stars = 0;
    int type = 0;  // 1: the player's own avatar
    std::string name;
    int advLvl = 0;
    int a_sklID = -1;
    int apt = 0;   // Character "apt"

protected:
    HeroParam() = default;
};
