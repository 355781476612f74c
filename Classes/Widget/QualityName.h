#pragma once

namespace engine::ui {
class Text;
}

// Quality 1 to 6: the name's text colour and an outline of width 2; another value, or a
// null label, changes nothing.
void setQualityNameColour(engine::ui::Text* label, int quality);
