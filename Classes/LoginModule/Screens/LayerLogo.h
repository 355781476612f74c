#pragma once

#include "engine/Layer.h"

// Shows the logo picture of the channel in the middle of the window for two seconds.
class LayerLogo : public engine::Layer {
public:
    static LayerLogo* create();
    bool init() override;
    void onEnter() override;
    // Fades over to a new login scene.
    void finish();

    static constexpr float kShowSeconds = 2.0f;
    static constexpr float kFadeSeconds = 1.0f;
};
