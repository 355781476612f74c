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
// Each label shows its milestone's floor, outlined.
void showMilestones(engine::ui::Text* const* labels, const int* nodes, int count);
// Where the cursor stands beside the milestone labels for the current floor of `total`:
// at the label of its milestone, else between the neighbouring milestones' places, the
// bar's height spread over the gaps, up the screen when `upward`. A floor on several
// labels takes the first or the last; a missing label stands at 0.
enum class RepeatedMilestone { first, last };
engine::Vec2 cursorPosition(int total, int current, const int* nodes, int size, engine::ui::Text* const* labels,
                            float barHeight, bool upward, RepeatedMilestone repeated);
// Moves both nodes by the step; the second calls back when it stands.
void scrollPair(TowerFloor* first, TowerFloor* second, const engine::Vec2& step, std::function<void()> done);

}  // namespace floor_ladder
