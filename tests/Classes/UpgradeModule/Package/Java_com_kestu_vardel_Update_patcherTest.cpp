#include "UpgradeModule/Package/Java_com_kestu_vardel_Update_patcher.h"

#include <gtest/gtest.h>

#include "PatchScratchDir.h"
#include "UpgradeModule/Package/PatchResult.h"
#include "engine/Log.h"
#include "platform/JavaString.h"
#include "support/peers/BsdiffPatchWriter.h"

namespace {

class UpdatePatcher : public PatchScratchDir {
protected:
    int patch(const std::string& patchName) const {
        const platform::JavaString oldFile(path("old")), newFile(path("new")), patchFile(path(patchName));
        return Java_com_kestu_vardel_Update_patcher(platform::JniEnvironment::current(), nullptr, oldFile, newFile,
                                                    patchFile);
    }
};

}  // namespace

TEST_F(UpdatePatcher, MissingPatchReturnsMinusOneAndLogsIt) {
    engine::LogCapture log;
    write("old", "old");
    EXPECT_EQ(patch("none"), -1);
    EXPECT_TRUE(log.contains("start patcher..."));
    EXPECT_TRUE(log.contains(path("none")));
    EXPECT_TRUE(log.contains("patch result -1"));
    EXPECT_FALSE(exists("new"));
}

TEST_F(UpdatePatcher, WritesTheNewFileAndLogsTheSteps) {
    engine::LogCapture log;
    write("old", "\x01\x01");
    write("patch", BsdiffPatchWriter().control(2, 1, 0).diff("ab").extra("!").build());
    EXPECT_EQ(patch("patch"), 0);
    EXPECT_EQ(read("new"), "bc!");
    const std::vector<std::string> lines = log.lines();
    const std::vector<std::string> expected = {
        "start patcher...", "bspatch", path("old"), path("new"), path("patch"),   "Point 0", "Patch is opened",
        "Point 1",          "Point 2", "Point 3",   "Point 4",   "Point 5",       "Point 6", "Point 7",
        "Point 8",          "Point 9", "Point 10",  "patch end", "patch result 0"};
    EXPECT_EQ(lines, expected);
}

TEST_F(UpdatePatcher, MissingPathIsRefused) {
    write("old", "old");
    const platform::JavaString oldFile(path("old")), patchFile(path("patch"));
    EXPECT_EQ(
        Java_com_kestu_vardel_Update_patcher(platform::JniEnvironment::current(), nullptr, oldFile, nullptr, patchFile),
        kMissingArgument);
}
