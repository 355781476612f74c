#pragma once

#include "engine/Scene.h"

#include <functional>

// A plain scene that makes its widget once it runs, as the game opens a window or a screen
// from a running scene: the widget enters as it is put on the stage, so what it observes
// as it enters hears the replies to what it asked as it was made. A widget that is a scene
// of its own replaces the stage.
class WidgetStage : public engine::Scene {
public:
    using Maker = std::function<engine::Node*()>;
    // The maker may make nothing: the stage then stays empty.
    static WidgetStage* create(Maker make);
    void onEnter() override;
    // Once it has made its widget (or found it makes nothing).
    bool built() const { return !make_; }

private:
    WidgetStage() = default;
    void build();

    Maker make_;  // until the stage has made its widget
};
