/*
 * Holds the arithmetic and animation shared by the ladder screens. The label array filled by
 * bindMilestoneLabels is the one the other label functions read, so binding comes first. A label
 * that was not found stays null in its slot, which keeps the indexes of labels and milestones
 * matched.
 */
#include "TowerModule/Screens/FloorLadder.h"

#include "TowerModule/Screens/TowerFloor.h"
#include "Utils/Screen/CommonUtils.h"
#include "Widget/UiFont.h"
#include "engine/Actions.h"
#include "engine/Easing.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace floor_ladder {

namespace {
constexpr float kScrollSeconds = 1.0f;
}  // namespace

void bindMilestoneLabels(engine::ui::Widget* root, engine::ui::Text** labels, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string name = "Lab_Node_" + std::to_string(i + 1);
        labels[i] = engine::ui::Helper::seekWidgetByName<engine::ui::Text>(root, name.c_str());
        if (labels[i] == nullptr) continue;
        useUiFont(labels[i]);
        labels[i]->setString("1");
    }
}

void showMilestones(engine::ui::Text* const* labels, const int* nodes, int count) {
    for (int i = 0; i < count; ++i) {
        setTextOutlined(labels[i], std::to_string(nodes[i]), engine::Color3B(68, 3, 3), 2);
    }
}

engine::Vec2 cursorPosition(int total, int current, const int* nodes, int size, engine::ui::Text* const* labels,
                            float barHeight, bool upward, RepeatedMilestone repeated) {
    // Keeps the floor within 1 to total; a total below 1 counts as 1, so the bounds passed to
    // clamp stay in order.
    current = std::clamp(current, 1, std::max(total, 1));
    auto labelY = [labels](int i) { return labels[i] != nullptr ? labels[i]->getPositionY() : 0.0f; };
    engine::Vec2 at(30, labelY(0));
    int matched = -1;
    for (int i = 0; i < size; ++i) {
        if (nodes[i] != current) continue;
        matched = i;
        // Without the break a later match overwrites an earlier one, which is how the last label
        // is chosen.
        if (repeated == RepeatedMilestone::first) break;
    }
    if (matched >= 0) {
        at.y = labelY(matched);
        return at;
    }
    std::vector<int> sorted(nodes, nodes + size);
    sorted.push_back(current);
    std::sort(sorted.begin(), sorted.end());
    const auto k = static_cast<size_t>(std::find(sorted.begin(), sorted.end(), current) - sorted.begin());
    if (k == 0 || k + 1 >= sorted.size()) return at;
    // With a single milestone the return above has already been taken, so size - 1 is not zero
    // here.
    const float step = barHeight / static_cast<float>(size - 1);
    const float span = static_cast<float>(sorted[k + 1] - sorted[k - 1]);
    const float fraction = span > 0 ? static_cast<float>(current - sorted[k - 1]) / span : 0.0f;
    // For milestones 10, 20, 30, 40, 50, a bar of 400 and floor 25, step is 100, k is 2 and
    // fraction is 0.5, so the rise is 150, halfway between the second and third labels.
    const float rise = step * (static_cast<float>(k - 1) + fraction);
    at.y = upward ? labelY(0) + rise : labelY(0) - rise;
    return at;
}

// Only the second node's action carries the callback, which runs after its one-second move; with a
// null second it is not called.
void scrollPair(TowerFloor* first, TowerFloor* second, const engine::Vec2& step, std::function<void()> done) {
    if (first != nullptr) {
        first->runAction(engine::EaseSineInOut::create(engine::MoveBy::create(kScrollSeconds, step)));
    }
    if (second != nullptr) {
        second->runAction(
            engine::Sequence::create(engine::EaseSineInOut::create(engine::MoveBy::create(kScrollSeconds, step)),
                                     engine::CallFunc::create(std::move(done)), nullptr));
    }
}

}  // namespace floor_ladder
