#pragma once

#include "WidgetScreen.h"
#include "WidgetStage.h"
#include "WidgetWorld.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/SampleWorld.h"

#include <map>
#include <string>

// Runs the widget screen of that name in place of the running scene over the dev world's role
// (no server answers what it asks), frames of `dt` until its stage has made it: the running
// scene then (the widget's own scene, or the stage holding it), null for a name the host does
// not know or a stage that never built.
inline engine::Scene* openWidget(const std::string& name, float dt) {
    static const std::map<int, std::string> kDevWorld =
        WidgetWorld::answerTextsOf(support::sourcePath("tools/devpeers/game-script.json"));
    auto* stage = dynamic_cast<WidgetStage*>(WidgetScreen::createScene(name, kDevWorld));
    if (stage == nullptr) return nullptr;
    stage->retain();
    engine::Director* director = engine::Director::getInstance();
    director->replaceScene(stage);
    // The stage enters in one frame and builds in the next, when a scene it makes replaces
    // it too; the bound is for a stage that never runs.
    for (int frame = 0; frame < 10 && !stage->built(); ++frame) director->mainLoop(dt);
    const bool built = stage->built();
    stage->release();
    return built ? director->getRunningScene() : nullptr;
}
