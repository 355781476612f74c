#pragma once

#include "engine/Geometry.h"

class CustomScrollBar;
namespace engine::ui {
class ScrollView;
class Widget;
}  // namespace engine::ui

// The tower lists' scroll views and their bars: rows from the top of an inner container at
// least as tall as the view, and a thumb that follows the scrolling.
namespace scroll_list {

// A bar as tall as the view at `at` on the holder (none: the bar stands nowhere).
CustomScrollBar* addBar(const engine::ui::ScrollView* view, engine::ui::Widget* holder, const engine::Vec2& at);
// Sizes the inner container for the rows and returns its height.
float fitRows(engine::ui::ScrollView* view, int rows, float rowHeight);
// The thumb's length for the shown fraction, at the top.
void resetBar(CustomScrollBar* bar, const engine::ui::ScrollView* view);
// The thumb's place for the container's scroll position.
void followScroll(CustomScrollBar* bar, const engine::ui::ScrollView* view);

}  // namespace scroll_list
