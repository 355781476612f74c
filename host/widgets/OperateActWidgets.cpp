/*
 * Opens the operations screen and selects one activity's tab. A scheduled callback looks for the
 * activity in the shared model and for its check box under the layer, and tries again on later
 * ticks until both are there. operationsTabNeeds uses the same model lookup to report a missing
 * activity.
 */
#include "widgets/OperateActWidgets.h"

#include "OperateActivity/OperateActModel.h"
#include "OperateActivity/Screens/OperateActLayer.h"
#include "engine/ui/CheckBox.h"

#include <optional>

namespace {

constexpr const char* kChoosingKey = "operations::tab";

// Searches depth first: a child is tested before its own descendants, and the first match wins.
// The root's own name is not tested.
engine::Node* namedUnder(engine::Node* root, const std::string& name) {
    for (engine::Node* child : root->getChildren()) {
        if (child->getName() == name) return child;
        if (engine::Node* found = namedUnder(child, name)) return found;
    }
    return nullptr;
}

// Returns a copy, so the result does not depend on the model's list staying unchanged.
std::optional<OPERATE_ACT_SORT_ITEM> activityOf(int actId) {
    for (const OPERATE_ACT_SORT_ITEM& activity : OperateActModel::getInstance()->getOperatActivty()) {
        if (activity.id == actId) return activity;
    }
    return std::nullopt;
}

}  // namespace

engine::Node* operationsOnTab(int actId) {
    OperateActLayer* layer = OperateActLayer::create();
    if (layer == nullptr) return nullptr;
    // The tab is chosen as a tap chooses it, once the list the screen asks for has drawn it.
    layer->schedule(
        [layer, actId](float) {
            const std::optional<OPERATE_ACT_SORT_ITEM> activity = activityOf(actId);
            if (!activity) return;
            // A tab is found by its type, id and sign joined with bars: type 12, id 1201 and sign
            // 13 give "12|1201|13".
            const std::string name = std::to_string(activity->actTyp) + "|" + std::to_string(actId) + "|" +
                                     std::to_string(activity->sign);
            engine::Node* tab = namedUnder(layer, name);
            auto* box = tab != nullptr ? dynamic_cast<engine::ui::CheckBox*>(namedUnder(tab, "proItme")) : nullptr;
            if (box == nullptr) return;
            // Stopping only after the box is found is what makes the early returns above retries.
            // Without it the tab would be selected again on later ticks.
            layer->unschedule(kChoosingKey);
            box->setSelected(true);
            box->setTouchEnabled(false);
            layer->onTabSelected(box, activity->actTyp, actId);
        },
        kChoosingKey);
    return layer;
}

std::string operationsTabNeeds(int actId) {
    if (activityOf(actId)) return "";
    return "the world's activities (11015) hold no activity " + std::to_string(actId) + ", whose tab the widget opens";
}
