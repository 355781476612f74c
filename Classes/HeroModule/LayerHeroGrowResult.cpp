/*
 * Creates the two result windows, each keeping only the id of its hero; a window whose modal base
 * fails to initialise reports failure from init.
 */
#include "HeroModule/LayerHeroGrowResult.h"

#include "engine/CreateHelper.h"

LayerHeroAdvance* LayerHeroAdvance::create(int heroId) {
    return engine::createInitialised(new LayerHeroAdvance(), heroId);
}

bool LayerHeroAdvance::init(int heroId) {
    if (!ModalLayer::init()) return false;
    mHeroId = heroId;
    return true;
}

LayerHeroStarsUp* LayerHeroStarsUp::create(int heroId) {
    return engine::createInitialised(new LayerHeroStarsUp(), heroId);
}

bool LayerHeroStarsUp::init(int heroId) {
    if (!ModalLayer::init()) return false;
    mHeroId = heroId;
    return true;
}
