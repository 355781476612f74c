#include "HeroModule/HeroModel.h"

void HeroModel::initData(const Json::Value& heroArray) {
    mHeroList.clear();
    if (heroArray.isArray()) {
        for (const Json::Value& hero : heroArray) {
            if (!hero.isObject()) continue;
            HeroParam* param = HeroParam::create();
            param->initFromServerData(hero);
            mHeroList.pushBack(param);
        }
    }
    mInited = true;
    notifyObservers(nullptr);
}

HeroParam* HeroModel::searchHeroById(int id) const {
    for (HeroParam* hero : mHeroList) {
        if (hero->id == id) return hero;
    }
    return nullptr;
}

HeroParam* HeroModel::searchHeroByTemplateId(int templateId) const {
    for (HeroParam* hero : mHeroList) {
        if (hero->templateId == templateId) return hero;
    }
    return nullptr;
}

int HeroModel::getMainHeroLevel() const {
    for (HeroParam* hero : mHeroList) {
        if (hero->isMainHero()) return hero->level;
    }
    return -1;
}
