/*
 * Writes a skeleton with the support writer, plays it in a running scene and records in which
 * frame its event and its end are heard. The listeners read the loop's own counter by reference,
 * so it has to be set before the frame runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../RunningScene.h"
#include "engine/FileUtils.h"
#include "engine/spine/SkeletonAnimation.h"
#include "support/TempFolder.h"
#include "support/fixtures/AnimationFiles.h"

using namespace engine;
using namespace engine::spine;

namespace {

using WrittenSkeleton = RunningScene;

TEST_F(WrittenSkeleton, TheWriterGivesAFileTheAnimationPlays) {
    TempFolder folder;
    FileUtils::getInstance()->setSearchPaths({folder.path() + "/"});
    ASSERT_TRUE(support::writeSkeleton(folder / "spine/fighter", {{"red"}, {{"attack", 0.5, {{"cb_atk", 0.25}}}}}));
    SkeletonAnimation* fighter = SkeletonAnimation::createWithFile("spine/fighter.skel", "spine/fighter.atlas");
    ASSERT_NE(fighter, nullptr);
    EXPECT_TRUE(fighter->setSkin("red"));
    std::vector<std::string> heard;
    int frame = 0;
    fighter->setEventListener(
        [&](int, const EventData& event) { heard.push_back(event.name + " " + std::to_string(frame)); });
    fighter->setCompleteListener([&](int, int) { heard.push_back("complete " + std::to_string(frame)); });
    node_->addChild(fighter);
    ASSERT_NE(fighter->setAnimation(0, "attack", false), nullptr);
    for (frame = 1; frame <= 30; ++frame) frames(1);
    // The numbers fit a step of 0.02 s: 12 frames reach 0.24 and 13 reach 0.26, past the cue at
    // 0.25, and 25 reach 0.50, the full duration. The five frames left over would show a repeat.
    EXPECT_EQ(heard, (std::vector<std::string>{"cb_atk 13", "complete 25"}));
    FileUtils::destroyInstance();
}

}  // namespace
