#include "OpenWidget.h"

#include "FightModule/FightController.h"
#include "FightModule/FightModel.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "support/FreshEngine.h"
#include "support/SampleWorld.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// The host's battle on the sample tables and resources: every attack shows its effects,
// hits and deaths, and none waits for the watchdog.
TEST(SampleBattle, PlaysThroughTheViewsWithTheSampleSkillsAndEffects) {
    support::freshEngine();
    TempFolder folder("vardel-sample-battle");
    support::useSampleWorld(folder.path() + "/");
    engine::LogCapture logs;
    ASSERT_NE(openWidget("battle", 0.02f), nullptr);
    for (int frame = 0; frame < 6000 && !logs.contains("SceneFight::onFightEnd() begin"); ++frame) {
        engine::Director::getInstance()->mainLoop(0.02f);
    }
    EXPECT_TRUE(logs.contains("SceneFight::onFightEnd() begin"));
    EXPECT_FALSE(logs.contains("never ended"));
    // Every skill finds its effect row and every effect its animation.
    for (const char* missing :
         {"Not Found", "no skill animation", "has no animation", "no act effect", "no pre-effect"}) {
        EXPECT_FALSE(logs.contains(missing)) << missing;
    }
    EXPECT_GT(logs.count("onSkillPreEffectEnd!"), 0u);
    EXPECT_GT(logs.count("----- startActionHitFinal"), 0u);
    EXPECT_GT(logs.count("----- onActionDeadEnd: dead"), 0u);
    FightModel::destroyInstance();
    FightController::destroyInstance();
    support::freshEngine();
}

}  // namespace
