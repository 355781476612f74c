#include "UpgradeModule/Package/ArchiveUnpacker.h"

#include "engine/Log.h"
#include "support/TempFolder.h"
#include "support/peers/UpdateArchive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace fs = std::filesystem;

namespace {

// An update folder holding one file from before, and a folder beside it that nothing
// may reach.
class ArchiveUnpackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(scratch.path().empty());
        root = scratch.path() + "/";
        folder = root + "update/";
        fs::create_directories(folder + "Resources");
        fs::create_directories(root + "outside");
        write(folder + "Resources/old.txt", "old");
    }

    static void write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool unpack(const std::string& archive) {
        write(root + "package.zip", archive);
        return ArchiveUnpacker(root + "package.zip", folder).unpack();
    }
    // Every path below the test root, the archive left out.
    std::set<std::string> tree() const {
        std::set<std::string> paths;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string relative = fs::relative(entry.path(), root).string();
            if (relative != "package.zip") paths.insert(relative);
        }
        return paths;
    }

    TempFolder scratch{"vardel-unpack"};
    std::string root;
    std::string folder;
};

}  // namespace

TEST_F(ArchiveUnpackerTest, WritesFoldersFilesAndEmptyEntriesInPlace) {
    ASSERT_TRUE(unpack(UpdateArchive()
                           .file("Resources/a/b/c.png", "picture")
                           .folder("Resources/only/")
                           .file("Resources/empty.txt", "")
                           .file("Resources/old.txt", "new")
                           .bytes()));
    EXPECT_EQ(read(folder + "Resources/a/b/c.png"), "picture");
    EXPECT_TRUE(fs::is_directory(folder + "Resources/only"));
    EXPECT_TRUE(fs::exists(folder + "Resources/empty.txt"));
    EXPECT_EQ(fs::file_size(folder + "Resources/empty.txt"), 0u);
    EXPECT_EQ(read(folder + "Resources/old.txt"), "new");
    struct stat info {};
    ASSERT_EQ(::stat((folder + "Resources/a/b").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0755u);
    EXPECT_FALSE(fs::exists(folder + ArchiveUnpacker::kStagingFolder));
}

TEST_F(ArchiveUnpackerTest, RefusedArchiveLeavesEverythingAsItWas) {
    const std::set<std::string> before = tree();
    const std::string zeroByteName = UpdateArchive::withBytesReplaced(
        UpdateArchive().file("Resources/fine.txt", "x").file("Resources/a#b.txt", "x").bytes(), "a#b",
        std::string("a\0b", 3));
    const std::string archives[] = {
        UpdateArchive().file("Resources/fine.txt", "x").file("../outside/escaped.txt", "x").bytes(),
        UpdateArchive().file("Resources/fine.txt", "x").file(root + "outside/escaped.txt", "x").bytes(),
        UpdateArchive().file("Resources/fine.txt", "x").file("..\\outside\\escaped.txt", "x").bytes(),
        UpdateArchive().file("Resources/fine.txt", "x").file(std::string(600, 'n'), "x").bytes(),
        UpdateArchive().file("Resources/fine.txt", "x").file(".unpacking/x", "x").bytes(),
        zeroByteName,
    };
    for (const std::string& archive : archives) {
        engine::LogCapture log;
        EXPECT_FALSE(unpack(archive));
        EXPECT_TRUE(log.contains("would not stay in the update folder"));
        EXPECT_EQ(tree(), before);
    }
}

TEST_F(ArchiveUnpackerTest, DamagedEntryStopsBeforeAnythingIsInPlace) {
    const std::string archive =
        UpdateArchive::withBytesReplaced(UpdateArchive()
                                             .file("Resources/first.txt", "first")
                                             .file("Resources/second.txt", "PAYLOAD-TO-DAMAGE", true)
                                             .bytes(),
                                         "PAYLOAD-TO-DAMAGE", "PAYLOAD-TO-DAMAGX");
    const std::set<std::string> before = tree();
    engine::LogCapture log;
    EXPECT_FALSE(unpack(archive));
    EXPECT_TRUE(log.contains("archive entry Resources/second.txt is damaged"));
    EXPECT_EQ(tree(), before);
}

TEST_F(ArchiveUnpackerTest, FolderThatIsALinkIsNotFollowed) {
    fs::remove_all(folder + "Resources");
    fs::create_directory_symlink(root + "outside", folder + "Resources");
    EXPECT_FALSE(unpack(UpdateArchive().file("Resources/planted.txt", "x").bytes()));
    EXPECT_FALSE(fs::exists(root + "outside/planted.txt"));
}

TEST_F(ArchiveUnpackerTest, StagingThatIsALinkIsDroppedNotFollowed) {
    // A damaged entry fails after the first one was staged: nothing of it may land behind the link.
    const std::string damaged =
        UpdateArchive::withBytesReplaced(UpdateArchive()
                                             .file("Resources/first.txt", "first")
                                             .file("Resources/second.txt", "PAYLOAD-TO-DAMAGE", true)
                                             .bytes(),
                                         "PAYLOAD-TO-DAMAGE", "PAYLOAD-TO-DAMAGX");
    for (const std::string& archive : {damaged, UpdateArchive().file("Resources/whole.txt", "whole").bytes()}) {
        fs::create_directory_symlink(root + "outside", folder + ".unpacking");
        EXPECT_EQ(unpack(archive), archive != damaged);
        EXPECT_TRUE(fs::is_empty(root + "outside"));
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder + ".unpacking")));
    }
    EXPECT_EQ(read(folder + "Resources/whole.txt"), "whole");
}

TEST_F(ArchiveUnpackerTest, LeftoverStagingFromAnInterruptedRunIsDropped) {
    fs::create_directories(folder + ArchiveUnpacker::kStagingFolder + "Resources");
    write(folder + ArchiveUnpacker::kStagingFolder + "Resources/half.txt", "half");
    ASSERT_TRUE(unpack(UpdateArchive().file("Resources/whole.txt", "whole").bytes()));
    EXPECT_EQ(read(folder + "Resources/whole.txt"), "whole");
    EXPECT_FALSE(fs::exists(folder + "Resources/half.txt"));
    EXPECT_FALSE(fs::exists(folder + ArchiveUnpacker::kStagingFolder));
}

TEST_F(ArchiveUnpackerTest, EntryMarkedAsALinkIsWrittenAsAPlainFile) {
    ASSERT_TRUE(unpack(UpdateArchive().link("Resources/link", root + "outside").bytes()));
    EXPECT_FALSE(fs::is_symlink(folder + "Resources/link"));
    EXPECT_TRUE(fs::is_regular_file(folder + "Resources/link"));
    EXPECT_EQ(read(folder + "Resources/link"), root + "outside");
}

TEST_F(ArchiveUnpackerTest, FileThatIsNoArchiveFails) {
    write(root + "package.zip", "PK not really");
    engine::LogCapture log;
    EXPECT_FALSE(ArchiveUnpacker(root + "package.zip", folder).unpack());
    EXPECT_TRUE(log.contains("can not open downloaded zip file"));
}
