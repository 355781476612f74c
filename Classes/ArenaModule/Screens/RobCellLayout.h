#pragma once

namespace engine {
namespace ui {
class Layout;
}  // namespace ui
}  // namespace engine

// Loads a plunder row's layout into the row and gives the row its size; null (logged)
// when the file is missing.
engine::ui::Layout* loadRobCellLayout(engine::ui::Layout* cell, const char* file);
