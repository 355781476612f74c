#pragma once

#include <vector>

#include "engine/Layer.h"

namespace engine {
class Sprite;
}

// A full-window flash in two stages: black lines blink once, then white lines blink once,
// then the layer removes itself (about 0.2 s after it entered the scene).
class BlinkEffect : public engine::Layer {
public:
    static constexpr float kStageSeconds = 0.1f;

    static BlinkEffect* create();
    void onEnter() override;

    // The line images shown now (none, one or two).
    std::vector<engine::Node*> getAllTargets() const;

protected:
    BlinkEffect() = default;

private:
    void showStage(engine::Sprite*& image, const char* picture);
    void endStage(engine::Sprite*& image);

    engine::Sprite* mBlack = nullptr;
    engine::Sprite* mWhite = nullptr;
    bool mStarted = false;
};
