/*
 * Builds a layer that only remembers its hero's id, once the base layer has initialised.
 */
#include "HeroReset/LayerHeroReset.h"

#include "engine/CreateHelper.h"

LayerHeroReset* LayerHeroReset::create(int heroId) { return engine::createInitialised(new LayerHeroReset(), heroId); }

bool LayerHeroReset::init(int heroId) {
    if (!Layer::init()) return false;
    mHeroId = heroId;
    return true;
}
