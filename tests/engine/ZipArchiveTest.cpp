/*
 * Checks reading of zip archives against files made by the command line tool. Each test writes
 * files below a content folder, zips them, and walks the result entry by entry: get the info,
 * open, read to the end, close. Failures are expected as return values at every stage, from an
 * archive that cannot be opened to an entry whose bytes do not match their checksum.
 */
#include "engine/ZipArchive.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A folder of files zipped by the real `zip` tool; removed with the fixture.
class ZipArchiveTest : public ::testing::Test {
protected:
    // A failed assertion here makes the test body be skipped, so no file is written relative to an
    // empty root.
    void SetUp() override {
        ASSERT_FALSE(folder_.path().empty());
        root_ = folder_.path();
        fs::create_directories(root_ / "content");
    }

    void writeFile(const std::string& relative, const std::string& bytes) {
        const fs::path path = root_ / "content" / relative;
        fs::create_directories(path.parent_path());
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before zip reads it.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Runs `zip <options> archive.zip <names>` inside the content folder.
    std::string zip(const std::string& options, const std::string& names) {
        const std::string archive = (root_ / "archive.zip").string();
        // Names go to the shell unquoted, so the caller quotes those that need it and may pass
        // several. Calling again with the same archive adds to it, because the archive name is
        // fixed.
        const std::string command =
            "cd '" + (root_ / "content").string() + "' && zip -q " + options + " '" + archive + "' " + names;
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return archive;
    }

    // Reads until the result is no longer positive: 0 is the end of the entry, a negative value is
    // an error and fails the expectation. The entry must already be open, and closing it is left
    // to the caller.
    std::string readAll(engine::ZipArchive& archive) {
        std::string bytes;
        char buffer[7];  // small on purpose: entries span many reads
        int read = 0;
        while ((read = archive.readCurrentEntry(buffer, sizeof buffer)) > 0) bytes.append(buffer, read);
        EXPECT_EQ(read, 0);
        return bytes;
    }

    TempFolder folder_{"zip-archive-test"};
    fs::path root_;
};

TEST_F(ZipArchiveTest, ReadsEveryEntryWithFullNamesSizesAndBytes) {
    // Three folder levels of 200 bytes each: a name no file system component allows at once.
    const std::string part(200, 'n');
    // 3 * 200 letters, 2 slashes and 4 characters of extension make 606, beyond the 512 asserted
    // below.
    const std::string longName = part + "/" + part + "/" + part + ".png";
    ASSERT_GT(longName.size(), 512u);

    std::string binary;
    // Steps of 7 run through all 256 byte values before repeating, so the data contains zero bytes
    // and still compresses well, which the size comparison at the end relies on.
    for (int i = 0; i < 5000; ++i) binary.push_back(static_cast<char>(i * 7));
    // The explicit length of 9 keeps the zero byte and what follows it; without it the string
    // would end at "zero".
    const std::map<std::string, std::string> files = {
        {"a/b/c.png", binary}, {"empty.txt", ""}, {"stored.txt", std::string("zero\0byte", 9)}, {longName, "long"}};
    for (const auto& [name, bytes] : files) writeFile(name, bytes);
    fs::create_directories(root_ / "content" / "folder");
    // With -D no entries are added for the parent folders. Three files here, one stored file and
    // the folder entry from the next calls give the count of 5.
    zip("-D", "a/b/c.png empty.txt '" + longName + "'");
    zip("-0", "stored.txt");
    const std::string archivePath = zip("", "folder");

    engine::ZipArchive archive;
    ASSERT_TRUE(archive.open(archivePath));
    uint64_t count = 0;
    ASSERT_TRUE(archive.getEntryCount(count));
    ASSERT_EQ(count, 5u);

    std::map<std::string, std::string> seen;
    std::vector<std::string> directories;
    for (uint64_t i = 0; i < count; ++i) {
        // Opening already stands on the first entry, so moving before the first read would skip
        // it.
        if (i > 0) {
            ASSERT_TRUE(archive.goToNextEntry());
        }
        engine::ZipEntryInfo info;
        ASSERT_TRUE(archive.getCurrentEntryInfo(info));
        if (info.isDirectory()) {
            directories.push_back(info.name);
            continue;
        }
        ASSERT_TRUE(archive.openCurrentEntry()) << info.name;
        const std::string bytes = readAll(archive);
        EXPECT_TRUE(archive.closeCurrentEntry()) << info.name;
        EXPECT_EQ(info.uncompressedSize, bytes.size()) << info.name;
        seen[info.name] = bytes;
    }
    // Past the last entry the move reports false, which is the normal end of a walk.
    EXPECT_FALSE(archive.goToNextEntry());

    EXPECT_EQ(seen, files);
    EXPECT_EQ(seen.count(longName), 1u) << "long name cut to a shorter one";
    EXPECT_EQ(directories, std::vector<std::string>{"folder/"});

    ASSERT_TRUE(archive.goToFirstEntry());
    engine::ZipEntryInfo first;
    ASSERT_TRUE(archive.getCurrentEntryInfo(first));
    EXPECT_EQ(first.name, "a/b/c.png");
    EXPECT_LT(first.compressedSize, first.uncompressedSize);
}

TEST_F(ZipArchiveTest, DamagedEntryIsReportedNotSwallowed) {
    writeFile("stored.txt", std::string(4000, 's'));
    const std::string archivePath = zip("-0", "stored.txt");
    {
        std::fstream file(archivePath, std::ios::in | std::ios::out | std::ios::binary);
        // The file is stored uncompressed, so changing one byte leaves the length intact and only
        // the checksum wrong.
        file.seekp(1000);  // inside the stored bytes, after the local header
        file.put('X');
    }
    engine::ZipArchive archive;
    ASSERT_TRUE(archive.open(archivePath));
    ASSERT_TRUE(archive.openCurrentEntry());
    // All 4000 bytes still arrive without a read error. The mismatch shows up only on closing, so
    // a caller that ignores the result of the close would accept damaged data.
    EXPECT_EQ(readAll(archive).size(), 4000u);
    EXPECT_FALSE(archive.closeCurrentEntry());
}

TEST_F(ZipArchiveTest, UnreadableArchivesFailByReturnValue) {
    writeFile("file.txt", std::string(3000, 'f'));
    const std::string archivePath = zip("", "file.txt");
    std::string whole;
    {
        std::ifstream in(archivePath, std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string garbage = (root_ / "garbage.zip").string();
    std::ofstream(garbage, std::ios::binary) << "PK\x03\x04 not really a zip archive";
    const std::string truncated = (root_ / "truncated.zip").string();
    // A zip file keeps its directory of entries at the end, so the first half lacks what is needed
    // to open it.
    std::ofstream(truncated, std::ios::binary) << whole.substr(0, whole.size() / 2);

    // The last path is an existing folder rather than a file. After each failed open the object
    // must still answer every call with a failure.
    for (const std::string& path : {(root_ / "missing.zip").string(), garbage, truncated, root_.string()}) {
        SCOPED_TRACE(path);
        engine::ZipArchive archive;
        EXPECT_FALSE(archive.open(path));
        EXPECT_FALSE(archive.isOpen());
        uint64_t count = 0;
        engine::ZipEntryInfo info;
        char buffer[16];
        EXPECT_FALSE(archive.getEntryCount(count));
        EXPECT_FALSE(archive.goToFirstEntry());
        EXPECT_FALSE(archive.goToNextEntry());
        EXPECT_FALSE(archive.getCurrentEntryInfo(info));
        EXPECT_FALSE(archive.openCurrentEntry());
        // The result must be negative, since 0 would look like an entry read to its end.
        EXPECT_LT(archive.readCurrentEntry(buffer, sizeof buffer), 0);
        EXPECT_FALSE(archive.closeCurrentEntry());
    }
}

TEST_F(ZipArchiveTest, ReadingWithoutAnOpenEntryFails) {
    writeFile("file.txt", "content");
    engine::ZipArchive archive;
    ASSERT_TRUE(archive.open(zip("", "file.txt")));
    char buffer[16];
    EXPECT_LT(archive.readCurrentEntry(buffer, sizeof buffer), 0);
    ASSERT_TRUE(archive.openCurrentEntry());
    ASSERT_TRUE(archive.goToFirstEntry());  // moving closes the open entry
    EXPECT_LT(archive.readCurrentEntry(buffer, sizeof buffer), 0);
    archive.close();
    EXPECT_FALSE(archive.isOpen());
}

}  // namespace
