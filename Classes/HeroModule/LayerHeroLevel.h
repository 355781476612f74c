#pragma once

#include "engine/Layer.h"

class HeroParam;

// The experience-item layer of one hero, added over the hero screen.
class LayerHeroLevel : public engine::Layer {
public:
    static LayerHeroLevel* create(HeroParam* hero);
    using engine::Layer::init;
    bool init(HeroParam* hero);

    int getHeroId() const { return mHeroId; }

protected:
    LayerHeroLevel() = default;

private:
    // The id, not the record: the store may drop the record while the layer is shown.
    int mHeroId = 0;
};
