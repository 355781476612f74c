#pragma once

#include "HeroModule/HeroParam.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"
#include "engine/Vector.h"

#include <json/value.h>

// The player's roster of heroes for one login.
class HeroModel : public Observable, public SingleInstance<HeroModel> {
public:
    // Replaces the roster by the heroes of a hero-list reply's "data" array.
    void initData(const Json::Value& heroArray);
    bool isInit() const { return mInited; }

    // The first in list order, or null when the player owns none.
    HeroParam* searchHeroById(int id) const;
    HeroParam* searchHeroByTemplateId(int templateId) const;
    // The level of the player's own avatar hero; -1 when there is none.
    int getMainHeroLevel() const;
    size_t getHeroCount() const { return mHeroList.size(); }

private:
    friend class SingleInstance<HeroModel>;
    HeroModel() = default;

    engine::Vector<HeroParam*> mHeroList;
    bool mInited = false;
};
