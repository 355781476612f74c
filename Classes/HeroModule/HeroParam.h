#pragma once

#include "engine/Ref.h"

#include <json/value.h>

#include <string>
#include <vector>

// One material of a hero's next advance.
struct AdvMatParam {
    int templateId = 0;
    int resId = 0;   // the material's picture
    int amount = 0;  // needed
};

// The advance preview every hero carries; nothing fills it yet, so it reads as zero.
struct AdvancePreviewData {
    bool flag = false;
    int values[9] = {};
};

// One owned hero: what the server sends about it and what the tables add.
class HeroParam : public engine::Ref {
public:
    static HeroParam* create();

    // One hero object of a server hero list (outside input: wrong kinds read as defaults),
    // then the table-derived fields. A rise of the main hero's level or stars is reported.
    void initFromServerData(const Json::Value& hero);
    void initFromLocalData();

    bool isMainHero() const { return type == 1; }
    bool isOnBattle() const { return battleflag != 0; }
    // The red-dot tests: the next advance, the next star and an empty slot with a piece to
    // put on can be done now.
    bool isHeroAdvValid() const;
    bool isHeroStarUpValid() const;
    bool isHeroEquipPutOn() const;
    // A worn piece the workshop can strengthen, advance or refine now.
    bool isHeroEquipAdvValid() const;
    bool isFateActived(int fateId) const;

    // The main hero is called by the common text, whatever the server names it.
    std::string getName() const;
    const std::string& getRealName() const { return name; }
    // The name of the hero's advance row; empty without one.
    std::string getAdvName() const;

    int id = 0;
    int templateId = 0;
    int tagTyp = 0;
    int resId = -1;  // the hero's picture
    int battleflag = 0;
    int level = 0;
    int qua = 0;  // HeroAdvance "qua" at the current advance level
    int stars = 0;
    int exp = 0;
    int maxExp = 0;
    int type = 0;  // 1: the player's own avatar
    int sexTyp = 0;
    std::string name;
    int atkTyp = 0;
    int jobType = 1;
    int atk = 0;
    int pdd = 0;
    int mdd = 0;
    int hp = 0;
    int speed = 0;
    int curHp = 0;
    int advLvl = 0;
    int advNeedLevel = 0;  // hero level the next advance needs
    int atkID = -1;
    int a_sklID = -1;
    int p1_sklID = -1;
    int p2_sklID = -1;
    int p3_sklID = -1;
    // Worn item ids: below 0 empty, above 0 worn.
    int weapon = -1;
    int head = -1;
    int body = -1;
    int earring = -1;
    int warhorse = -1;
    int warbook = -1;
    // Rates in hundredths.
    int criPrb = 0;
    int criRes = 0;
    int criCoe = 0;
    int coeRes = 0;
    int ctrPrb = 0;
    int miss = 0;
    int hit = 0;
    int groAtk = 0;
    int groHp = 0;
    int groPdd = 0;
    int groMdd = 0;
    int battlePower = 0;
    int apt = 0;                // Character "apt"
    std::vector<int> fateList;  // the main hero's active fates
    int costCoin = 0;
    std::vector<AdvMatParam> advMatList;
    int starUpChipId = -1;  // the chip item that raises the stars; -1 none
    int starUpChipResId = -1;
    int starUpChipAmount = 0;
    AdvancePreviewData advPreview;

protected:
    HeroParam() = default;
};
