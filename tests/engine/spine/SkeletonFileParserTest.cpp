/*
 * Feeds the skeleton parser JSON texts with faults in them and compares what survives with a list
 * of plain lines. The helper turns the parsed data into those lines, skins first and then
 * animations with their events, so one vector comparison covers a whole case. The expected lists
 * therefore fix the order as well as the content.
 */
#include "engine/spine/SkeletonFileParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::spine::AnimationData;
using engine::spine::SkeletonData;
using engine::spine::SkeletonFileParser;

namespace {

std::vector<std::string> describe(const SkeletonData& data) {
    std::vector<std::string> lines;
    for (const std::string& skin : data.skins) lines.push_back("skin " + skin);
    for (const auto& entry : data.animations) {
        // Three characters show a duration to one decimal, as 0.5 out of 0.500000; that works for
        // values from 0 up to below 10.
        std::string line = entry.first + " " + std::to_string(entry.second.duration).substr(0, 3);
        for (const auto& event : entry.second.events) line += " " + event.name;
        lines.push_back(line);
    }
    return lines;
}

// What is kept of a file with faults: the sound parts, and always the default skin.
TEST(SkeletonFileParser, LeavesOutWhatIsMalformedAndKeepsTheRest) {
    struct Case {
        const char* what;
        const char* json;
        std::vector<std::string> kept;
    };
    // The limits show in the values: a duration of 0 stays while -1 and 7200 go, and an event at
    // 1.0 in a 1.0 second animation stays while 1.5 and -0.1 go. A skin named twice comes out
    // once.
    const Case cases[] = {
        {"not JSON", R"({"animations": )", {"skin default"}},
        {"not an object", R"("wait")", {"skin default"}},
        {"wrong kinds", R"({"skins": {"a": 1}, "animations": []})", {"skin default"}},
        {"skins", R"({"skins": ["skin1", 3, "", "skin1", "default"]})", {"skin default", "skin skin1"}},
        {"durations",
         R"({"animations": {"ok": {"duration": 0.5}, "none": {}, "text": {"duration": "1"},
            "negative": {"duration": -1}, "long": {"duration": 7200}, "zero": {"duration": 0}, "bare": 2}})",
         {"skin default", "ok 0.5", "zero 0.0"}},
        {"events need a name and a time within the duration, and come in time order",
         R"({"animations": {"atk": {"duration": 1.0, "events": [
            {"name": "late", "time": 0.9}, {"name": "cb_atk", "time": 0.5}, {"name": "end", "time": 1.0},
            {"name": "after", "time": 1.5}, {"name": "", "time": 0.1}, {"time": 0.2}, {"name": "untimed"},
            {"name": "early", "time": -0.1}, "cb_shake"]}}})",
         {"skin default", "atk 1.0 cb_atk late end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(describe(SkeletonFileParser::parse(c.json, "case.skel")), c.kept);
    }
}

}  // namespace
