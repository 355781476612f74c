#pragma once

#include "engine/Geometry.h"

#include <functional>

class TowerFloor;
namespace engine::ui {
class Text;
class Widget;
}  // namespace engine::ui

// What the tower and the trial ladder screens do alike: their milestone labels and the
// scroll of their pair of floor nodes.
namespace floor_ladder {

// Finds "Lab_Node_1".. below the root, each in the UI font and showing "1".
void bindMilestoneLabels(engine::ui::Widget* root, engine::ui::Text** labels, int count);
// Moves both nodes by the step; the second calls back when it stands.
void scrollPair(TowerFloor* first, TowerFloor* second, const engine::Vec2& step, std::function<void()> done);

}  // namespace floor_ladder
