#pragma once

#include "engine/Layer.h"

// Shows the logo picture of the channel in the middle of the window.
class LayerLogo : public engine::Layer {
public:
    static LayerLogo* create();
    bool init() override;
    void onEnter() override;
};
