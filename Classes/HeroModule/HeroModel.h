#pragma once

#include "HeroModule/HeroBaseAttriParam.h"
#include "HeroModule/HeroParam.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"
#include "engine/Vector.h"

#include <json/value.h>

// The player's roster of heroes for one login. A screen that keeps a record across an
// update looks it up again: the store is its only long-lived owner.
class HeroModel : public Observable, public SingleInstance<HeroModel> {
public:
    // Replaces the roster by the heroes of a hero-list reply's "data" array; notifies.
    void initData(const Json::Value& heroArray);
    bool isInit() const { return mInited; }
    void cleaHero() { mHeroList.clear(); }
    // Merges a reply's hero array: "stat" "D" removes, anything else creates or refills.
    // Notifies nobody: the caller does.
    void updateData(const Json::Value& heroArray);

    // The first in list order, or null when the player owns none.
    HeroParam* searchHeroById(int id) const;
    HeroParam* searchHeroByTemplateId(int templateId) const;
    size_t getHeroCount() const { return mHeroList.size(); }
    int getHeroCountByTempletId(int templateId) const;
    // Sorts the roster in place (main hero, line-up, the rest; each by fighting power,
    // equal ones keeping their places) and gives it.
    engine::Vector<HeroParam*>& getHeroList();
    HeroParam* getMainHero() const;
    // -1 before the hero list arrived.
    int getMainHeroLevel() const;
    engine::Vector<HeroParam*> getOnBattleHero() const;
    engine::Vector<HeroParam*> getUnBattleHero() const;
    int getTotalFighting() const;

    // False for an id not in the roster.
    bool isHeroAdvValid(int id) const;
    bool isHeroStarUpValid(int id) const;
    bool isHeroEquipPutOn(int id) const;
    bool isHeroEquipAdvValid(int id) const;
    // True when an owned chip stack alone recruits a hero not yet owned.
    bool hasRecruitableHero() const;
    static int getAlmightyChipsNum();
    // Stars shown for a star count: 1 to 10 give 1, 11 to 20 give 2.
    static int getStarCount(int stars) { return (stars - 1) / 10 + 1; }

    void setBaseAttriParam(const HeroBaseAttriParam& param) { mBaseAttriParam = param; }
    void setAdvAttriParam(const HeroBaseAttriParam& param) { mAdvAttriParam = param; }
    HeroBaseAttriParam* getBaseAttriParam() { return &mBaseAttriParam; }
    HeroBaseAttriParam* getAdvAttriParam() { return &mAdvAttriParam; }
    void clearBaseAttriParam() { mBaseAttriParam = HeroBaseAttriParam(); }
    void clearAdvAttriParam() { mAdvAttriParam = HeroBaseAttriParam(); }

    // A hero may leave the store while a screen still animates it: these log and give the
    // safe answer (no change, 0, false) for an id not in the roster.
    void setHp(int id, int hp);
    float getHpPercent(int id) const;
    bool isBreak(int id) const;

    void setRage(int rage) { mRage = rage; }
    int getRage() const { return mRage; }

    static constexpr int kAlmightyChip = 10051;

private:
    friend class SingleInstance<HeroModel>;
    HeroModel() = default;
    virtual ~HeroModel() = default;

    engine::Vector<HeroParam*> mHeroList;
    int mRage = 0;
    bool mInited = false;
    HeroBaseAttriParam mBaseAttriParam;
    HeroBaseAttriParam mAdvAttriParam;
};
