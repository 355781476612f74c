#pragma once

#include "engine/Scene.h"

// A plain scene that takes its widget once it has entered, as the game opens a window on a
// running scene: what the widget puts on the running scene as it enters enters too.
class WidgetStage : public engine::Scene {
public:
    // The widget may be null: the stage is then empty.
    static WidgetStage* create(engine::Node* widget);
    ~WidgetStage() override;
    void onEnter() override;

private:
    WidgetStage() = default;
    void letGo();

    engine::Node* widget_ = nullptr;  // retained until it is on the stage
};
