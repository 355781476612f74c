/*
 * Drives the file utilities against real files in a temporary folder: search paths and the cache
 * of resolved names, reading and writing, creating, listing and removing folders, and property
 * lists. Each test starts from a new instance whose writable path is that folder, so search paths
 * and cached names don't leak from one test to the next. Most tests lay out files with the
 * standard library first, then check what the instance resolves or what is left on disk.
 */
#include "engine/FileUtils.h"

#include "engine/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using engine::FileUtils;

namespace {

void writeFile(const std::string& path, const std::string& text) {
    // An output stream doesn't create missing folders, so the parents come first. The temporary
    // stream on the next line closes at the end of its statement, so the text can be read back on
    // return.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

mode_t modeOf(const std::string& path) {
    // Zeroed, so that a failed stat yields mode 0, which no test expects.
    struct stat info {};
    ::stat(path.c_str(), &info);
    // Keeps the permission bits and drops the file type: a folder's 040755 becomes 0755.
    return info.st_mode & 07777;
}

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test writes or removes
        // paths built on an empty root.
        ASSERT_FALSE(root.path().empty());
        FileUtils::destroyInstance();
        files = FileUtils::getInstance();
        files->setWritablePath(root.path());
    }
    void TearDown() override { FileUtils::destroyInstance(); }

    TempFolder root;
    FileUtils* files = nullptr;
};

TEST_F(FileUtilsTest, WritablePathAlwaysEndsWithSlash) {
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    struct Case {
        std::string set;
        std::string expected;
    };
    // A missing slash is added, a present one is not doubled, and an empty path falls back to the
    // working directory.
    const Case cases[] = {{"/data/app", "/data/app/"}, {"/data/app/", "/data/app/"}, {"", std::string(cwd) + "/"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        files->setWritablePath(c.set);
        EXPECT_EQ(files->getWritablePath(), c.expected);
    }
}

TEST_F(FileUtilsTest, FrontSearchPathShadowsTheShippedFile) {
    const std::string shipped = root / "shipped";
    const std::string update = root / "update";
    writeFile(shipped + "/Data/hero.txt", "shipped");
    writeFile(shipped + "/Data/only-shipped.txt", "only shipped");
    writeFile(update + "/Data/hero.txt", "update");

    files->setSearchPaths({shipped});
    EXPECT_EQ(files->getStringFromFile("Data/hero.txt"), "shipped");

    // With true the path goes to the front, so hero.txt now comes from the update, while a name
    // the update lacks still falls through to the shipped folder.
    files->addSearchPath(update, true);
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{update + "/", shipped + "/"}));
    EXPECT_EQ(files->getStringFromFile("Data/hero.txt"), "update");
    EXPECT_EQ(files->getStringFromFile("Data/only-shipped.txt"), "only shipped");

    // Adding a present path at the back changes nothing; at the front it moves there.
    files->addSearchPath(shipped + "/");
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{update + "/", shipped + "/"}));
    files->addSearchPath(shipped, true);
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{shipped + "/", update + "/"}));
    EXPECT_EQ(files->getStringFromFile("Data/hero.txt"), "shipped");
}

TEST_F(FileUtilsTest, ResolvedPathIsCachedUntilPurged) {
    const std::string shipped = root / "shipped";
    const std::string update = root / "update";
    writeFile(shipped + "/a.txt", "shipped");
    files->setSearchPaths({update, shipped});
    EXPECT_EQ(files->fullPathForFilename("a.txt"), shipped + "/a.txt");

    // The update folder is searched first, yet the new file stays unseen: the name was resolved
    // before it existed, and the cached answer holds until the purge.
    writeFile(update + "/a.txt", "update");
    EXPECT_EQ(files->fullPathForFilename("a.txt"), shipped + "/a.txt");
    files->purgeCachedEntries();
    EXPECT_EQ(files->fullPathForFilename("a.txt"), update + "/a.txt");
}

TEST_F(FileUtilsTest, RemovingAFolderForgetsPathsResolvedInsideIt) {
    const std::string shipped = root / "shipped";
    const std::string update = root / "update";
    writeFile(shipped + "/a.txt", "shipped");
    writeFile(update + "/Resources/a.txt", "update");
    files->setSearchPaths({update + "/Resources", shipped});
    ASSERT_EQ(files->getStringFromFile("a.txt"), "update");

    // The removed folder is the parent of the search path, so cached paths anywhere below it have
    // to go. If the entry for a.txt stayed, the next read would go to a deleted file instead of
    // falling through to the shipped one.
    EXPECT_TRUE(files->removeDirectory(update));
    EXPECT_EQ(files->getStringFromFile("a.txt"), "shipped");
}

TEST_F(FileUtilsTest, AbsoluteAndMissingNames) {
    writeFile(root / "there.txt", "x");
    files->setSearchPaths({root.path()});
    struct Case {
        std::string name;
        std::string expected;
    };
    const Case cases[] = {
        {root / "there.txt", root / "there.txt"},
        {root / "missing.txt", ""},
        {"missing.txt", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files->fullPathForFilename(c.name), c.expected);
        // An empty full path means not found, so both calls have to agree on every row, the empty
        // name included.
        EXPECT_EQ(files->isFileExist(c.name), !c.expected.empty());
    }
    EXPECT_EQ(files->getStringFromFile("missing.txt"), "");
    std::filesystem::create_directory(root / "folder");
    // A folder doesn't count as a file, nor a file as a folder, though both names resolve through
    // the same search path.
    EXPECT_FALSE(files->isFileExist("folder"));
    EXPECT_TRUE(files->isDirectoryExist("folder"));
    EXPECT_TRUE(files->isDirectoryExist(root / "folder"));
    EXPECT_FALSE(files->isDirectoryExist("there.txt"));
}

TEST_F(FileUtilsTest, WritesAndReadsBytesExactly) {
    // The explicit length keeps the zero byte; without it the string would end after "a" and the
    // test would no longer cover binary data.
    const std::string bytes("a\0b\xff\n", 5);
    const std::string path = files->getWritablePath() + "blob.bin";
    ASSERT_TRUE(files->writeDataToFile(bytes, path));
    EXPECT_EQ(files->getDataFromFile(path), bytes);

    // One byte over five: reading back just "z" shows that a write replaces the old content
    // instead of overwriting its start.
    ASSERT_TRUE(files->writeStringToFile("z", path));
    EXPECT_EQ(files->getStringFromFile(path), "z");

    engine::LogCapture capture;
    // Writing doesn't create missing parent folders; it fails and logs.
    EXPECT_FALSE(files->writeStringToFile("x", root / "no-such-folder/file.txt"));
    EXPECT_TRUE(capture.contains("can't open"));
}

TEST_F(FileUtilsTest, CreatesDirectoriesWithMode0755WhateverTheUmask) {
    // The two masks catch opposite mistakes: under 0 a folder requested with 0777 would keep it,
    // and under 077 one requested with 0755 would end up 0700.
    for (const mode_t mask : {mode_t(0), mode_t(077)}) {
        SCOPED_TRACE(mask);
        const mode_t saved = ::umask(mask);
        // The mask is printed in decimal, so the folders are "mask0" and "mask63", and the second
        // pass creates its own tree.
        const std::string top = root / ("mask" + std::to_string(mask));
        const bool created = files->createDirectory(top + "/Kestu/Vardel/Update/");
        // The umask belongs to the whole process, so it is restored before any check. The same
        // call returns the mask that was in force, which shows whether createDirectory left it as
        // it found it.
        const mode_t after = ::umask(saved);

        EXPECT_TRUE(created);
        EXPECT_EQ(after, mask);
        for (const std::string& folder : {top, top + "/Kestu", top + "/Kestu/Vardel", top + "/Kestu/Vardel/Update"}) {
            EXPECT_EQ(modeOf(folder), mode_t(0755)) << folder;
        }
    }
}

TEST_F(FileUtilsTest, CreateDirectoryLeavesExistingFoldersAndRefusesFiles) {
    const std::string kept = root / "kept";
    std::filesystem::create_directory(kept);
    ::chmod(kept.c_str(), 0700);
    EXPECT_TRUE(files->createDirectory(kept + "/inner"));
    // Only folders that the call creates get 0755; one already there keeps its mode.
    EXPECT_EQ(modeOf(kept), mode_t(0700));
    EXPECT_TRUE(files->createDirectory(kept));

    writeFile(root / "file", "x");
    engine::LogCapture capture;
    // A regular file in the middle of the path can't be passed through, so creation fails.
    EXPECT_FALSE(files->createDirectory(root / "file/inner"));
    EXPECT_FALSE(files->createDirectory(""));
}

TEST_F(FileUtilsTest, RemovesTreeWithoutFollowingLinks) {
    const std::string outside = root / "outside";
    writeFile(outside + "/keep.txt", "keep");
    const std::string tree = root / "tree";
    // removeDirectory, then emptyDirectory, which keeps the folder itself.
    for (const bool folderStays : {false, true}) {
        SCOPED_TRACE(folderStays ? "emptyDirectory" : "removeDirectory");
        const auto remove = [&](const std::string& path) {
            return folderStays ? files->emptyDirectory(path) : files->removeDirectory(path);
        };
        // Built anew in each pass, since the pass before removed the content. The folder outside
        // the tree is shared by both passes.
        writeFile(tree + "/a.txt", "a");
        writeFile(tree + "/sub/deeper/b.txt", "b");
        // The link points out of the tree. A removal that followed it would delete keep.txt, so
        // the link itself has to be removed instead.
        std::filesystem::create_directory_symlink(outside, tree + "/sub/link");

        EXPECT_TRUE(remove(tree + "/"));
        EXPECT_EQ(std::filesystem::exists(tree), folderStays);
        // is_empty throws on a missing path, so it is asked only when the folder is meant to stay.
        EXPECT_TRUE(!folderStays || std::filesystem::is_empty(tree));
        EXPECT_TRUE(std::filesystem::exists(outside + "/keep.txt"));

        EXPECT_FALSE(remove(root / "missing"));
        // Both calls refuse a plain file and leave it in place; removeFile below still finds it,
        // and fails once it is gone.
        EXPECT_FALSE(remove(outside + "/keep.txt"));
    }
    EXPECT_TRUE(files->removeFile(outside + "/keep.txt"));
    EXPECT_FALSE(files->removeFile(outside + "/keep.txt"));
}

TEST_F(FileUtilsTest, ListsAFolderSortedWithFoldersMarked) {
    writeFile(root / "res/b.txt", "b");
    writeFile(root / "res/a.txt", "a");
    std::filesystem::create_directory(root / "res/sub");
    // Full paths in sorted order, a folder marked by its closing slash. The files are written b
    // before a, so creation order can't pass for sorting.
    const std::vector<std::string> expected{root / "res/a.txt", root / "res/b.txt", root / "res/sub/"};

    EXPECT_EQ(files->listFiles(root / "res"), expected);
    files->setSearchPaths({root.path()});
    EXPECT_EQ(files->listFiles("res"), expected);
    EXPECT_TRUE(files->listFiles("missing").empty());
}

TEST_F(FileUtilsTest, PropertyListDictionaryThroughTheSearchPaths) {
    writeFile(root / "String/CHN_Strings.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
              "<key>31017</key><string>Hero soul</string></dict></plist>");
    // A key without a value makes the whole document refused, and the result is an empty map, the
    // same as for a missing file. Only the log tells the two apart.
    writeFile(root / "String/broken.xml", "<plist><dict><key>a</key></dict></plist>");
    files->setSearchPaths({root.path()});

    const engine::ValueMap strings = files->getValueMapFromFile("String/CHN_Strings.xml");
    ASSERT_EQ(strings.count("31017"), 1u);
    EXPECT_EQ(strings.at("31017").asString(), "Hero soul");

    engine::LogCapture capture;
    EXPECT_TRUE(files->getValueMapFromFile("String/missing.xml").empty());
    EXPECT_TRUE(capture.contains("String/missing.xml not found"));
    EXPECT_TRUE(files->getValueMapFromFile("String/broken.xml").empty());
    EXPECT_TRUE(capture.contains("String/broken.xml refused"));
}

}  // namespace
