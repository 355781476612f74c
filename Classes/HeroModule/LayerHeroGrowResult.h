#pragma once

#include "Utils/Screen/ModalLayer.h"

// The result windows over the hero screen: an advance (or break-through) and a star-up of
// one hero, read from the hero store's base snapshot.
class LayerHeroAdvance : public ModalLayer {
public:
    static LayerHeroAdvance* create(int heroId);
    using ModalLayer::init;
    bool init(int heroId);

    int getHeroId() const { return mHeroId; }

protected:
    LayerHeroAdvance() = default;

private:
    int mHeroId = 0;
};

class LayerHeroStarsUp : public ModalLayer {
public:
    static LayerHeroStarsUp* create(int heroId);
    using ModalLayer::init;
    bool init(int heroId);

    int getHeroId() const { return mHeroId; }

protected:
    LayerHeroStarsUp() = default;

private:
    int mHeroId = 0;
};
