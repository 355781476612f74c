#pragma once

namespace engine::ui {
class Text;
}

// The hero screen. Its colours of names by quality are shared by every screen that names
// a hero or an item.
class LayerHero {
public:
    // Quality 1 to 6: the text colour and an outline of width 2; another value changes nothing.
    static void setNameColor(engine::ui::Text* label, int quality);
};
