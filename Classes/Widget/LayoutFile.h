#pragma once

namespace engine {
namespace ui {
class Layout;
class Widget;
}
}  // namespace engine

// Reading a layout and fitting it to the screen: what every screen, pop-up and cell does
// with its layout file. The screen frame stands on these; widgets below it use them alone.
namespace layoutfile {

// Null, logged with `reader` (the screen or widget) and the file, when it cannot be read.
engine::ui::Widget* read(const char* reader, const char* file);

// The same for a layout whose root must be a panel: one that is not is logged too.
engine::ui::Layout* readPanel(const char* reader, const char* file);

// Sized to the visible screen and placed at its origin.
void fitToScreen(engine::ui::Widget* root);

}  // namespace layoutfile
