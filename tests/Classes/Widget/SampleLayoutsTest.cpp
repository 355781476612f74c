/*
 * Compares the sample files kept under resources/ with what the test fixtures produce, byte for
 * byte. Plain layouts are turned into text in memory and compared directly; skeletons, armatures
 * and pictures are first written to a temporary folder by the same writers and then read back. A
 * fixture changed without writing resources/ again therefore fails here, and the trace names the
 * path.
 */
#include "support/SampleWorld.h"
#include "support/TempFolder.h"
#include "support/fixtures/ArenaLayouts.h"
#include "support/fixtures/BarrierLayouts.h"
#include "support/fixtures/ChapterMapLayouts.h"
#include "support/fixtures/CityWindowLayouts.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/FightHudLayouts.h"
#include "support/fixtures/FightViewFiles.h"
#include "support/fixtures/FriendLayouts.h"
#include "support/fixtures/LoginLayouts.h"
#include "support/fixtures/MailLayouts.h"
#include "support/fixtures/SampleFiles.h"
#include "support/fixtures/SettlementFiles.h"
#include "support/fixtures/TrialLayouts.h"
#include "support/fixtures/VipLayouts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string resourceText(const std::string& path) {
    // The source folder is fixed when the tests are compiled, so the result does not depend on the
    // directory they are started from.
    return support::fileText(std::string(VARDEL_SOURCE_DIR) + "/resources/" + path);
}

// Every file written below the root stands in resources/ with the same bytes; returns how many.
size_t expectResourcesHoldFolder(const std::string& root) {
    size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        // Taken relative to the root, so the same path can be looked up below resources/.
        const std::string path = std::filesystem::relative(entry.path(), root).string();
        SCOPED_TRACE(path);
        EXPECT_EQ(resourceText(path), support::fileText(entry.path().string()));
        ++files;
    }
    return files;
}

// The samples under resources/ are what tools/samplelayouts writes from the same
// descriptions the tests load.
TEST(SampleLayouts, ResourcesHoldTheCommonWidgetLoginCityWindowAndBattleDisplayLayouts) {
    // This is a copy, so adding the other groups leaves the fixture's own list alone. Each entry
    // pairs a path below resources/ with its layout.
    auto layouts = support::commonWidgetLayouts();
    for (const auto& login : support::loginLayouts()) layouts.push_back(login);
    for (const auto& window : support::cityWindowLayouts()) layouts.push_back(window);
    for (const auto& hud : support::fightHudLayouts()) layouts.push_back(hud);
    for (const auto& mail : support::mailLayouts()) layouts.push_back(mail);
    for (const auto& window : support::friendLayouts()) layouts.push_back(window);
    for (const auto& [path, layout] : layouts) {
        SCOPED_TRACE(path);
        EXPECT_EQ(resourceText(path), support::layoutText(layout));
    }
}

TEST(SampleLayouts, ResourcesHoldRoleCreationsSkeletons) {
    TempFolder folder("vardel-skeletons");
    // The closing slash matters, since paths are joined to the root by plain string addition.
    const std::string root = folder.path() + "/";
    // Ends the test if writing fails, as there would be nothing to compare with.
    ASSERT_TRUE(support::writeLoginSkeletons(root));
    for (const char* file : {"41099/41099.skel", "41099/41099.atlas", "41098/41098.skel", "41098/41098.atlas"}) {
        SCOPED_TRACE(file);
        const std::string path = std::string("Image/HeroAction/") + file;
        EXPECT_EQ(resourceText(path), support::fileText(root + path));
    }
}

TEST(SampleLayouts, ResourcesHoldTheLevelUpsAndTrainingsArmatures) {
    TempFolder folder("vardel-armatures");
    const std::string root = folder.path() + "/";
    ASSERT_TRUE(support::writeLevelUpArmatures(root));
    // Both writers fill the same root, and the names below come from the two of them.
    ASSERT_TRUE(support::writeTrainArmatures(root));
    for (const char* name : {"AniOnce", "AniFazhen", "AniFazhenGuang", "Anixunlianshengji", "Anixunlianjiesuo"}) {
        SCOPED_TRACE(name);
        // Folder and file share the name, as in Image/AniOnce/AniOnce.ExportJson.
        const std::string path = std::string("Image/") + name + "/" + name + ".ExportJson";
        EXPECT_EQ(resourceText(path), support::fileText(root + path));
    }
}

TEST(SampleLayouts, ResourcesHoldTheBattleDisplaysArmatures) {
    TempFolder folder("vardel-armatures");
    const std::string root = folder.path() + "/";
    ASSERT_TRUE(support::writeFightHudArmatures(root));
    // The names come from the fixture, so an armature added to that list is compared here with no
    // change to this test.
    for (const std::string& name : support::fightHudArmatureNames()) {
        SCOPED_TRACE(name);
        const std::string path = "Image/" + name + "/" + name + ".ExportJson";
        EXPECT_EQ(resourceText(path), support::fileText(root + path));
    }
}

TEST(SampleLayouts, ResourcesHoldTheBattleViewsSkeletonsAndArmatures) {
    TempFolder folder("vardel-fight-views");
    const std::string root = folder.path() + "/";
    // The writer gets the same fighter ids that the loop below walks, so each path looked up is
    // one it was asked for.
    ASSERT_TRUE(support::writeFightViewFiles(root, support::kSampleBattleFighters));
    // Paths are gathered first and compared in one loop, so that skeletons, effects and armatures
    // share one check and one trace.
    std::vector<std::string> paths;
    for (int id : support::kSampleBattleFighters) {
        paths.push_back("Image/HeroAction/" + std::to_string(id) + "/" + std::to_string(id) + ".skel");
    }
    // Effects are compared by both their skeleton and their atlas, under a folder named after the
    // resource id.
    for (const support::EffectSkeleton& effect : support::effectSkeletons()) {
        const std::string id = std::to_string(effect.resId);
        paths.push_back("Image/HeroEffect/" + id + "/" + id + ".skel");
        paths.push_back("Image/HeroEffect/" + id + "/" + id + ".atlas");
    }
    for (const std::string& name : support::fightViewArmatureNames()) {
        paths.push_back("Image/" + name + "/" + name + ".ExportJson");
    }
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(resourceText(path), support::fileText(root + path));
    }
}

TEST(SampleLayouts, ResourcesHoldTheFateArmature) {
    TempFolder folder("vardel-armatures");
    const std::string root = folder.path() + "/";
    ASSERT_TRUE(support::writeFateArmature(root));
    const std::string path = "Image/Anijieyuanxian/Anijieyuanxian.ExportJson";
    EXPECT_EQ(resourceText(path), support::fileText(root + path));
}

TEST(SampleLayouts, ResourcesHoldTheBarrierPanelsLayoutsArmaturesAndSweepPictures) {
    TempFolder folder("vardel-barrier");
    const std::string root = folder.path() + "/";
    ASSERT_TRUE(support::writeBarrierPanelFiles(root));
    std::vector<std::string> paths;
    // Only the path is needed; the layout itself was already written to the folder.
    for (const auto& [path, layout] : support::barrierPanelLayouts()) paths.push_back(path);
    // Given as folder and file together, because they can differ: AniBtnFight holds
    // fight.ExportJson.
    for (const char* name : {"AniBtnFight/fight", "AniButtonLevel/AniButtonLevel", "AniXingjijiangli/AniXingjijiangli",
                             "Anishenmishangdian/Anishenmishangdian"}) {
        paths.push_back(std::string("Image/") + name + ".ExportJson");
    }
    for (const std::string& picture : support::sweepPicturePaths()) paths.push_back(picture);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(resourceText(path), support::fileText(root + path));
    }
}

TEST(SampleLayouts, ResourcesHoldTheChapterMapsLayoutsSheetAndPictures) {
    TempFolder folder("vardel-chapter-map");
    const std::string root = folder.path() + "/";
    ASSERT_TRUE(support::writeChapterMapLayouts(root));
    // Walks the whole folder, so the sheet and the pictures are compared along with the layouts
    // and need no list here.
    EXPECT_GT(expectResourcesHoldFolder(root), 0u);
}

TEST(SampleLayouts, ResourcesHoldTheSettlementsArmaturesAndPictures) {
    TempFolder folder("vardel-settlement");
    const std::string root = folder.path() + "/";
    // Armatures and pictures have separate writers, and both must have run before the paths below
    // are read.
    ASSERT_TRUE(support::writeSettlementArmatures(root));
    ASSERT_TRUE(support::writeSettlementPictures(root));
    std::vector<std::string> paths;
    for (const auto& armature : support::settlementArmatures()) {
        paths.push_back("Image/" + armature.name + "/" + armature.name + ".ExportJson");
    }
    // The size in each entry served to draw the picture; here only the path counts.
    for (const auto& [path, size] : support::settlementPictures()) paths.push_back(path);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        EXPECT_EQ(resourceText(path), support::fileText(root + path));
    }
}

TEST(SampleLayouts, ResourcesHoldTheLeaderboardLayout) {
    // Nothing is written to disk here; the layout's text is built in memory and compared with the
    // stored file.
    for (const auto& [path, layout] : support::arenaLayouts()) {
        SCOPED_TRACE(path);
        EXPECT_EQ(resourceText(path), support::layoutText(layout));
    }
}

TEST(SampleLayouts, ResourcesHoldTheTrialScreens) {
    TempFolder folder("vardel-trial");
    const std::string root = folder.path() + "/";
    ASSERT_TRUE(support::writeTrialLayouts(root));
    // Listed by hand, so a further trial screen is compared in this test only once its path is
    // added.
    for (const char* path :
         {"Image/UINewtower/UINewtower_trail.ExportJson", "Image/UINewtower/UINewtower_baozang.ExportJson",
          "Image/UINewtower/UINewtower_hero.ExportJson", "Image/UINewtower/UINewtower_choose.ExportJson",
          "Image/UINewtower/UINewtower_tanchu.ExportJson", "Image/UINewtower/UINewtower_OpHeroBg.ExportJson",
          "Image/Ani_BaoXiang_G/Ani_BaoXiang_G.ExportJson"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(resourceText(path), support::fileText(root + path));
    }
}

TEST(SampleLayouts, ResourcesHoldTheVipScreensLayout) {
    EXPECT_EQ(resourceText(support::kVipLayoutFile), support::layoutText(support::vipLayout()));
}

// Whatever a feature adds to the sample writer, resources/ holds the same bytes.
TEST(SampleLayouts, ResourcesHoldEveryFileTheSampleWriterWrites) {
    TempFolder folder("vardel-samples");
    const std::string root = folder.path() + "/";
    // Takes in all that the sample writer puts out, so it also covers files that no test above
    // names.
    ASSERT_TRUE(support::writeSampleFiles(root));
    EXPECT_GT(expectResourcesHoldFolder(root), 0u);
}

}  // namespace
