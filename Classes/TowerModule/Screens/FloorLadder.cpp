#include "TowerModule/Screens/FloorLadder.h"

#include "TowerModule/Screens/TowerFloor.h"
#include "Widget/UiFont.h"
#include "engine/Actions.h"
#include "engine/Easing.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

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
