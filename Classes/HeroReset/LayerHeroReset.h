#pragma once

#include "engine/Layer.h"

// The reset dialog of one hero, added over the hero screen.
class LayerHeroReset : public engine::Layer {
public:
    static LayerHeroReset* create(int heroId);
    using engine::Layer::init;
    bool init(int heroId);

    int getHeroId() const { return mHeroId; }

protected:
    LayerHeroReset() = default;

private:
    int mHeroId = 0;
};
