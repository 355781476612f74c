/*
 * Checks the registry of armature descriptions and the parser that fills it. The registry tests
 * use the scene fixture, whose setup has already registered Ani_Test, and look at repeated,
 * missing and discarded registrations through the log and the armatures created. The parser tests
 * need no scene: they feed in JSON text and compare what survives, since faulty parts are dropped
 * one by one instead of failing the whole file.
 */
#include "engine/armature/ArmatureDataManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArmatureScene.h"
#include "engine/Log.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureFileParser.h"

using namespace engine;

namespace {

class ArmatureRegistry : public ArmatureScene {};

TEST_F(ArmatureRegistry, RegisteringAFileTwiceIsHarmless) {
    LogCapture log;
    ArmatureDataManager* manager = ArmatureDataManager::getInstance();
    // The fixture has registered this file before, so both calls are repeats, one in each form of
    // the function. Neither may log anything or double the bones and movements.
    manager->addArmatureFileInfo("Ani_Test.ExportJson");
    manager->addArmatureFileInfo("Ani_Test0.png", "Ani_Test0.plist", "Ani_Test.ExportJson");
    EXPECT_TRUE(log.lines().empty());
    Armature* armature = Armature::create("Ani_Test");
    EXPECT_EQ(armature->getName(), "Ani_Test");
    EXPECT_EQ(armature->getChildrenCount(), 3u);
    EXPECT_EQ(armature->getAnimation()->getMovementCount(), 2);
}

TEST_F(ArmatureRegistry, AnUnknownArmatureIsEmptyAndNeverReports) {
    // Discards what the fixture registered; the next use of the manager starts without any
    // description.
    ArmatureDataManager::destroyInstance();
    LogCapture log;
    Armature* armature = recordedArmature();
    EXPECT_TRUE(log.contains("no registered file describes armature Ani_Test"));
    EXPECT_EQ(armature->getChildrenCount(), 0u);
    EXPECT_EQ(armature->getBone("TIHUAN_TEXT"), nullptr);
    EXPECT_EQ(armature->getAnimation()->getMovementCount(), 0);
    // An armature without a description still accepts play calls. Each one logs that there is no
    // such movement, which gives the count of 2, and 60 frames later nothing has been reported.
    armature->getAnimation()->play("once");
    armature->getAnimation()->playWithIndex(0);
    run(60);
    EXPECT_TRUE(seen_.empty());
    EXPECT_EQ(log.count("has no movement"), 2u);
}

TEST_F(ArmatureRegistry, AfterDestroyTheFilesCanBeRegisteredAgain) {
    // This armature is created and started before the manager is destroyed, and must go on playing
    // from its description afterwards.
    Armature* before = recordedArmature();
    before->getAnimation()->play("once");
    ArmatureDataManager::destroyInstance();
    ArmatureDataManager::getInstance()->addArmatureFileInfo("Image/Ani_Test/Ani_Test0.png",
                                                            "Image/Ani_Test/Ani_Test0.plist", "Ani_Test.ExportJson");
    Armature* after = recordedArmature();
    after->getAnimation()->play("once");
    // 25 frames are just enough for both to complete. They started on the same frame, so each
    // event appears twice, once per armature.
    run(25);
    // The armature made before keeps its own description.
    EXPECT_EQ(seen_, (std::vector<std::string>{"9 point1 text 10/10", "9 point1 text 10/10", "25 COMPLETE once",
                                               "25 COMPLETE once"}));
}

TEST_F(ArmatureRegistry, AMissingFileIsLoggedAndRegistersNothing) {
    LogCapture log;
    ArmatureDataManager::getInstance()->addArmatureFileInfo("Image/AniNone/AniNone.ExportJson");
    EXPECT_TRUE(log.contains("armature file not found: Image/AniNone/AniNone.ExportJson"));
    // Looking up a name that was not registered gives null, so callers have to check the result.
    EXPECT_EQ(ArmatureDataManager::getInstance()->getArmatureData("AniNone"), nullptr);
}

// What is kept of a file with faults: the sound parts.
TEST(ArmatureFileParser, LeavesOutWhatIsMalformedAndKeepsTheRest) {
    struct Case {
        const char* what;
        const char* json;
        std::vector<std::string> movements;  // "<armature>:<movement> <duration> <loop> <blend> <events>"
    };
    // In the durations case only 4.0 survives, as it is a positive whole number; 0, text and 2.5
    // are refused. The second "ok" loses to the first, the nameless entry goes, and a blend of -3
    // becomes 0. In the last case frame 10 of 10 still counts, so "end" and "two" remain, while
    // bone c is unknown.
    const Case cases[] = {
        {"not JSON", "{\"armature_data\": [", {}},
        {"not an object", "[1, 2]", {}},
        {"no name", R"({"armature_data": [{"bone_data": []}]})", {}},
        {"animation for no armature",
         R"({"armature_data": [{"name": "A"}],
            "animation_data": [{"name": "B", "mov_data": [{"name": "m", "dr": 3}]}]})",
         {}},
        {"bad durations",
         R"({"armature_data": [{"name": "A"}], "animation_data": [{"name": "A", "mov_data": [
            {"name": "zero", "dr": 0}, {"name": "text", "dr": "10"}, {"name": "real", "dr": 2.5},
            {"name": "ok", "dr": 4.0, "lp": 1, "to": -3}, {"name": "ok", "dr": 9}, {"dr": 5}]}]})",
         {"A:ok 4 1 0 0"}},
        {"frame events need a known bone and a frame within the movement",
         R"({"armature_data": [
            {"name": "A", "bone_data": [{"name": "b"}, {"name": "b"}, {"display_data": []}]}],
            "animation_data": [{"name": "A", "mov_data": [{"name": "m", "dr": 10, "lp": true, "to": 2,
              "mov_bone_data": [{"name": "b", "frame_data": [{"fi": 10, "evt": "end"}, {"fi": 11, "evt": "late"},
                                                             {"fi": -1, "evt": "early"}, {"fi": 3, "evt": ""},
                                                             {"fi": 2, "evt": "two"}, {"evt": "none"}]},
                                {"name": "c", "frame_data": [{"fi": 1, "evt": "stray"}]}]}]}]})",
         {"A:m 10 1 2 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One line is built per movement, so an armature without movements leaves no trace. An
        // empty expectation therefore does not say that no armature was returned.
        std::vector<std::string> movements;
        for (const ArmatureData& armature : ArmatureFileParser::parse(c.json, "case.ExportJson")) {
            for (const MovementData& m : armature.movements) {
                movements.push_back(armature.name + ":" + m.name + " " + std::to_string(m.duration) + " " +
                                    std::to_string(m.loop) + " " + std::to_string(m.blendFrames) + " " +
                                    std::to_string(m.frameEvents.size()));
            }
        }
        EXPECT_EQ(movements, c.movements);
    }
}

TEST(ArmatureFileParser, FrameEventsAreKeptInFrameOrder) {
    // Bone a lists frame 8 before frame 2, so file order alone would give the wrong sequence. At
    // frame 2 both bones have an event, and the tie keeps the order of the bones in the file.
    const std::vector<ArmatureData> armatures = ArmatureFileParser::parse(R"({"armature_data": [
        {"name": "A", "bone_data": [{"name": "a"}, {"name": "b"}]}],
        "animation_data": [{"name": "A", "mov_data": [{"name": "m", "dr": 10, "mov_bone_data": [
            {"name": "a", "frame_data": [{"fi": 8, "evt": "a8"}, {"fi": 2, "evt": "a2"}]},
            {"name": "b", "frame_data": [{"fi": 2, "evt": "b2"}]}]}]}]})",
                                                                          "order.ExportJson");
    // Must be a fatal check, because the next lines index the first armature.
    ASSERT_EQ(armatures.size(), 1u);
    std::vector<std::string> events;
    // Joins bone and event name, so "aa2" is event a2 on bone a.
    for (const FrameEventData& e : armatures[0].movements.at(0).frameEvents) events.push_back(e.bone + e.event);
    EXPECT_EQ(events, (std::vector<std::string>{"aa2", "bb2", "aa8"}));
}

}  // namespace
