#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <string>

class UIToolHeader;

namespace engine::ui {
class Layout;
class Text;
}  // namespace engine::ui

// The box reveal of an item draw, shared by the draw screens that open boxes: the item's
// icon waits hidden in its cell while "Ani_TakeItem" plays "TakeItemone" under it, shows
// 0.35 s later and then glows ("TakeItem_G", looping).
namespace takeitem {

inline constexpr const char* kArmature = "Ani_TakeItem";
inline constexpr float kRevealDelay = 0.35f;
// A ten-draw opens its cells one after another, this far apart.
inline constexpr float kCellStep = 0.15f;
inline constexpr float kHeadScale = 0.87f;

// The reveal's armature files.
void loadArmatures();
// The hidden icon of `count` of item `id`, centred in a cell of `cell` size; null when the
// item has no icon.
UIToolHeader* makeHead(int id, int count, const engine::Size& cell, bool tips);
// The item's name under its cell: white, in the UI font, with the reveal's red stroke.
void dressName(engine::ui::Text* label, const std::string& name);
// Plays the armature's `movement` at the foot of `cell`, under its item. `onDone` runs when
// a movement that does not loop completes, and the armature then goes.
void addTakeItem(engine::ui::Layout* cell, const char* movement, bool loop, const std::function<void()>& onDone);
// After `startDelay` s the opening plays in `cell` (`onOpened` when it completes); the
// reveal delay later `head` shows with `label`, takes touches again and glows, and
// `onShown` runs. Both callbacks may be empty.
void reveal(engine::ui::Layout* cell, UIToolHeader* head, engine::ui::Text* label, float startDelay,
            const std::function<void()>& onOpened, const std::function<void()>& onShown);

}  // namespace takeitem
