#pragma once

namespace engine {
class Scene;
}

// A fixture screen for exploring the host without the game: a layout with a button, a
// text and a scroll view; each tap on the button counts on the text.
class SampleScreen {
public:
    static engine::Scene* createScene();
};
