#pragma once

#include "engine/Layer.h"

// The exchange shop of one kind (7: the first refinery currency's, 8: the second's), laid
// over the screen that opens it.
class LayerShopexc : public engine::Layer {
public:
    static constexpr int kFirstRefineryShop = 7;
    static constexpr int kSecondRefineryShop = 8;

    // Null for a kind that has no exchange shop.
    static LayerShopexc* create(int kind);

    int getKind() const { return mKind; }

private:
    explicit LayerShopexc(int kind) : mKind(kind) {}

    int mKind;
};
