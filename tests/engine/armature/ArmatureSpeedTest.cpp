/*
 * Plays one exported movement at three speed scales and records the frame in which its event and
 * its completion are reported. The fixture writes the export into a temporary folder and registers
 * it, then the test steps the scene one frame at a time. The callbacks read the frame counter by
 * reference, so the loop sets it before it runs the frame it stands for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../RunningScene.h"
#include "engine/FileUtils.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/armature/Bone.h"
#include "support/TempFolder.h"
#include "support/fixtures/AnimationFiles.h"

using namespace engine;

namespace {

// An export written by the test-support writer: one 30-frame movement with an event at
// frame 10 on the bone "glow".
class ArmatureSpeed : public RunningScene {
protected:
    void SetUp() override {
        RunningScene::SetUp();
        FileUtils::getInstance()->setSearchPaths({folder_.path() + "/"});
        ASSERT_TRUE(support::writeArmatureExport(
            folder_ / "Image/AniSQ_CIRCLE/AniSQ_CIRCLE.ExportJson",
            {{"AniSQ_CIRCLE",
              {{"glow", {{"glow.png", 40, 20}}}, {"ring", {}}},
              {{"Animation1", 30, false, 0, {{"glow", 10, "flash"}}}, {"spin", 20, true, 5, {}}}}}));
        ArmatureDataManager::getInstance()->addArmatureFileInfo("Image/AniSQ_CIRCLE/AniSQ_CIRCLE.ExportJson");
    }
    void TearDown() override {
        // Drops both shared managers, so the registered export and the search path do not carry
        // over into the next test.
        ArmatureDataManager::destroyInstance();
        FileUtils::destroyInstance();
        RunningScene::TearDown();
    }

    TempFolder folder_;
};

TEST_F(ArmatureSpeed, TheSpeedScaleStretchesTheMovement) {
    struct Case {
        float speed;
        int eventFrame;
        int completeFrame;
    };
    // At 0.02 s a frame: frame 10 of 60 a second is reached in frame 9, the end (30) in 25;
    // at half speed in 17 and 50; below 0 the movement holds.
    const Case cases[] = {{1.0f, 9, 25}, {0.5f, 17, 50}, {-1.0f, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        Armature* armature = Armature::create("AniSQ_CIRCLE");
        ASSERT_NE(armature->getBone("glow"), nullptr);
        EXPECT_EQ(armature->getAnimation()->getMovementCount(), 2);
        int frame = 0, eventAt = 0, completeAt = 0;
        // A result of 0 means no event came and -1 means one with another name did, so neither can
        // pass for a frame number.
        armature->getAnimation()->setFrameEventCallFunc(
            [&](Bone*, const std::string& event, int, int) { eventAt = event == "flash" ? frame : -1; });
        // Each report overwrites the one before, so a movement event of another type after the
        // completion would leave -1 here.
        armature->getAnimation()->setMovementEventCallFunc([&](Armature*, MovementEventType type, const std::string&) {
            completeAt = type == MovementEventType::COMPLETE ? frame : -1;
        });
        armature->getAnimation()->setSpeedScale(c.speed);
        EXPECT_EQ(armature->getAnimation()->getSpeedScale(), c.speed);
        node_->addChild(armature);
        armature->getAnimation()->play("Animation1");
        for (frame = 1; frame <= 60; ++frame) frames(1);
        EXPECT_EQ(eventAt, c.eventFrame);
        EXPECT_EQ(completeAt, c.completeFrame);
        // The callbacks refer to locals of this pass, so the armature leaves the scene before
        // those go out of scope.
        armature->removeFromParent();
    }
}

}  // namespace
