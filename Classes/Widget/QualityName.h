#pragma once

#include <string>

namespace engine::ui {
class Text;
}

// Sets a name and, for quality 1 to 6, its text colour and an outline of width 2; another
// value keeps the colour and the outline the label has. A null label is ignored.
void setQualityName(engine::ui::Text* label, const std::string& name, int quality);
