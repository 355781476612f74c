#pragma once

#include "Widget/WidgetBinder.h"
#include "engine/Geometry.h"
#include "engine/ui/Text.h"

// The small widget steps the star-camp screens share.
namespace campwidgets {

// The first widget of that name and kind under `root`; null when none or no root.
template <class W>
W* child(engine::Node* root, const char* name) {
    W* found = nullptr;
    if (root != nullptr) bindWidgets(root, {{name, &found}});
    return found;
}

template <class W>
void show(W* widget, bool shown) {
    if (widget != nullptr) widget->setVisible(shown);
}

inline void colour(engine::ui::Text* label, const engine::Color3B& c) {
    if (label != nullptr) label->setTextColor(engine::Color4B(c.r, c.g, c.b, 255));
}

}  // namespace campwidgets
