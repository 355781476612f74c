/*
 * Creates the layer for a given hero; a null hero makes init fail before its id is read.
 */
#include "HeroModule/LayerHeroLevel.h"

#include "HeroModule/HeroParam.h"
#include "engine/CreateHelper.h"

LayerHeroLevel* LayerHeroLevel::create(HeroParam* hero) {
    return engine::createInitialised(new LayerHeroLevel(), hero);
}

bool LayerHeroLevel::init(HeroParam* hero) {
    if (hero == nullptr || !Layer::init()) return false;
    mHeroId = hero->id;
    return true;
}
