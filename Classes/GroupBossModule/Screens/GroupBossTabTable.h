#pragma once

#include "Widget/HeadInfo/ScreenFrame.h"
#include "engine/ui/Widget.h"

#include <functional>

namespace engine {
class Node;
class Ref;
namespace ext {
class TableView;
class TableViewCell;
class TableViewDataSource;
class TableViewDelegate;
}  // namespace ext
namespace ui {
class Button;
class Layout;
class ScrollView;
}  // namespace ui
}  // namespace engine

// The tabbed table the guild boss ranking and rewards windows share: tabs named
// Btn_RankTop1.. above one vertical table built from a hidden row template.
namespace groupboss {

using TabTouch = std::function<void(engine::Ref*, engine::ui::Widget::TouchEventType, int /*tab*/)>;

// Finds tabs 1..count in `scroll` into `tabs`; each one's touch calls `onTouch` with its number.
void bindTabs(engine::ui::ScrollView* scroll, engine::ui::Button** tabs, int count, const TabTouch& onTouch);

// A tab's label in the chosen or the plain colours, outlined.
void paintTabName(engine::ui::Button* tab, bool chosen);

// A vertical table, top row first, filling `panel` and added to it.
engine::ext::TableView* addTable(engine::ui::Layout* panel, engine::ext::TableViewDataSource* source,
                                 engine::ext::TableViewDelegate* delegate);

// A reused cell, or a new one holding a shown clone of `rowTemplate` under `rowTag`.
engine::ext::TableViewCell* rowCell(engine::ext::TableView* table, engine::ui::Widget* rowTemplate, int rowTag);

// The windows' frame: the layout at its own size over the full-screen background, and a
// head bar whose back, on release, closes `window` at its next update.
ScreenFrame windowFrame(const char* screen, const char* file, int headKind, engine::Node* window);

// For the owner's destructor: the table goes with the children afterwards and must not
// call back into the owner.
void detachTable(engine::ext::TableView* table);

}  // namespace groupboss
