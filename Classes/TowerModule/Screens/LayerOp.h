#pragma once

#include "engine/Layer.h"

// The trial's pop-up window; its buff choice shows one BuffNode per offered buff.
class LayerOp : public engine::Layer {
public:
    // A buff card was touched: the buff becomes the chosen one.
    void onBuffClicked(int buffId);
    int getChosenBuff() const { return mChosenBuff; }

private:
    int mChosenBuff = -1;
};
