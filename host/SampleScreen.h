#pragma once

#include <string>

namespace engine {
class Scene;
}

// A fixture screen for exploring the host without the game: a layout with a button, a
// text, a text field and a scroll view. Each tap on the button counts on the text; half a
// second after typing ends in the field ("return"), a text "Lab_greeting" appears with
// "Hello <name>".
class SampleScreen {
public:
    static engine::Scene* createScene();

private:
    static void greet(engine::Scene* scene, const std::string& name);
};
