#include "WidgetStage.h"

#include "engine/Director.h"

namespace {

const char* const kBuildKey = "WidgetStage.build";

}  // namespace

WidgetStage* WidgetStage::create(Maker make) {
    auto* stage = new WidgetStage();
    stage->init();
    stage->autorelease();
    stage->make_ = std::move(make);
    return stage;
}

void WidgetStage::onEnter() {
    Scene::onEnter();
    // Made in the next frame's pass, as a tap or a reply makes a screen in the game: a scene
    // it makes then enters at that frame's end, before the replies to its requests are read.
    if (!make_) return;
    scheduleOnce([this](float) { build(); }, 0.0f, kBuildKey);
}

void WidgetStage::build() {
    const Maker make = std::move(make_);
    make_ = nullptr;
    engine::Node* made = make();
    if (made == nullptr) return;
    if (auto* own = dynamic_cast<engine::Scene*>(made)) {
        engine::Director::getInstance()->replaceScene(own);
    } else {
        addChild(made);
    }
}
