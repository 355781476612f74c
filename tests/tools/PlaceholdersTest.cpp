/*
 * Runs the placeholders program as a child process and judges it by its exit status, its error
 * text and the files it leaves. Tests that expect pictures give it a list and a root inside a
 * TempFolder, then read the results back through the engine's picture functions. The tool takes
 * its tables from `tables` below that root, so a test using them puts the folder there before the
 * run and removes it before listing the pictures. Status 0 means the list was written, 2 that it
 * was refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/PictureHeader.h"
#include "engine/RenderTexture.h"
#include "support/TempFolder.h"
#include "support/peers/ChildProgram.h"

namespace {

const std::string kTool = std::string(VARDEL_BINARY_DIR) + "/placeholders";
const std::string kList = std::string(VARDEL_SOURCE_DIR) + "/tools/placeholders/pictures.txt";
// Ends in a slash, so a path from the list can be appended as it stands.
const std::string kResources = std::string(VARDEL_SOURCE_DIR) + "/resources/";

// Binary mode keeps the picture's bytes unchanged. A file that cannot be opened gives an empty
// string, so a missing picture fails in the caller's checks, not here.
std::string fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// A program that does not start is reported here without ending the test; the caller still gets a
// status to compare. `errors` names the file the tool's messages can be read from afterwards.
int runTool(const std::string& list, const std::string& root, const std::string& errors = "") {
    const ChildProgramResult result = runChildProgram({kTool, list, root}, "", errors);
    EXPECT_TRUE(result.started) << kTool;
    return result.exitStatus;
}

struct ListedPicture {
    std::string path;
    int width;
    int height;
};

// The lines naming one picture each; a line with braces names many.
std::vector<ListedPicture> listedPictures() {
    std::vector<ListedPicture> pictures;
    std::istringstream lines(fileBytes(kList));
    for (std::string line; std::getline(lines, line);) {
        // Without a '#', find gives npos and substr keeps the whole line. A blank line or one that
        // is only a comment leaves no words, so the reads below fail and it is skipped.
        std::istringstream words(line.substr(0, line.find('#')));
        ListedPicture picture{"", 0, 0};
        // Words after the height are not read: "s/shade.png 5 3 alpha 96" would give the path, 5
        // and 3.
        if (words >> picture.path >> picture.width >> picture.height && picture.path.find('{') == std::string::npos)
            pictures.push_back(picture);
    }
    return pictures;
}

// The files below `root`, as paths below it.
std::vector<std::string> filesBelow(const std::string& root) {
    // The iterator's order is unspecified, so a caller comparing whole lists must sort first. It
    // throws when `root` does not exist.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), root).string());
    }
    return files;
}

}  // namespace

// resources/ holds each picture the list names as the tool writes it from resources/tables: a
// real picture of its format with the same pixels (another zlib may pack them into other
// bytes) and, for a line of one picture, of the listed size.
TEST(PlaceholdersTest, ResourcesHoldEveryListedPictureAsTheToolWritesIt) {
    TempFolder folder("vardel-placeholders");
    const std::string root = folder / "resources";
    // copy makes the `tables` folder itself but not its parents, so the root must exist first.
    std::filesystem::create_directories(root);
    std::filesystem::copy(kResources + "tables", root + "/tables");
    ASSERT_EQ(runTool(kList, root), 0);
    // Otherwise the tables would be listed as written files and fail to decode as pictures.
    std::filesystem::remove_all(root + "/tables");
    const std::vector<std::string> written = filesBelow(root);
    ASSERT_FALSE(written.empty());
    for (const std::string& path : written) {
        SCOPED_TRACE(path);
        const std::string committed = fileBytes(kResources + path);
        const engine::PixelImage committedPixels = engine::decodePicture(committed);
        const engine::PixelImage writtenPixels = engine::decodePicture(fileBytes(root + "/" + path));
        // Two files that both fail to decode would compare as equal, so the committed one must
        // hold pixels.
        ASSERT_FALSE(committedPixels.empty());
        EXPECT_EQ(writtenPixels.width, committedPixels.width);
        EXPECT_EQ(writtenPixels.height, committedPixels.height);
        // Compared inside EXPECT_TRUE so that a failure does not print both pixel buffers.
        EXPECT_TRUE(writtenPixels.rgba == committedPixels.rgba) << "the tool writes other pixels";
        const auto header = engine::readPictureHeader(committed);
        ASSERT_TRUE(header.has_value());
        // The length check comes first because size() - 4 would wrap around for a shorter path.
        const bool jpeg = path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0;
        EXPECT_EQ(header->format, jpeg ? engine::PictureFormat::JPEG : engine::PictureFormat::PNG);
        // Flat, so small: a background as wide as the widest phone's design area takes 7 KiB.
        EXPECT_LT(committed.size(), 8192u);
    }
    const std::vector<ListedPicture> pictures = listedPictures();
    for (const ListedPicture& picture : pictures) {
        SCOPED_TRACE(picture.path);
        const auto header = engine::readPictureHeader(fileBytes(kResources + picture.path));
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->width, picture.width);
        EXPECT_EQ(header->height, picture.height);
    }
    // `pictures` leaves out the lines with braces, so the larger count shows that those lines gave
    // files too.
    EXPECT_GT(written.size(), pictures.size());
}

// A range is each number of it, a table's column each of its cells but the empty ones and
// "-1", once; two braces name every pair, two lines may name one picture at one size, and a
// line of its own gives a picture its size.
TEST(PlaceholdersTest, BracesNameEveryNumberOfARangeAndEveryCellOfAColumn) {
    TempFolder folder("vardel-placeholders");
    const std::string root = folder / "out";
    std::filesystem::create_directories(root + "/tables");
    // The icon column gives btn_7 and btn_8: quotes are dropped, the repeated btn_7 counts once,
    // and the empty cell and "-1" are left out. With {1-2} that makes four names. The temporary
    // stream closes at the end of the statement, so the file is complete before the tool runs.
    std::ofstream(root + "/tables/FUNC.csv") << "id,icon,level\n1,\"btn_7\",3\n2,btn_8,-1\n3,,4\n4,btn_7,5\n5,-1,6\n";
    std::ofstream(folder / "list.txt") << "f/{FUNC.icon}_{1-2}.png 10 20\n"
                                          "m/month_{11-12}.jpg 30 40  # a comment\n"
                                          "f/btn_8_2.png 5 6\n"
                                          "f/btn_{7-8}_1.png 10 20\n"
                                          "h/{101001-101002}.png 8 8\n";
    ASSERT_EQ(runTool(folder / "list.txt", root), 0);
    std::filesystem::remove_all(root + "/tables");
    std::vector<std::string> written = filesBelow(root);
    std::sort(written.begin(), written.end());
    // Four names from the first line, two months and two ids make eight; the other two lines name
    // pictures the first already has.
    EXPECT_EQ(written, (std::vector<std::string>{"f/btn_7_1.png", "f/btn_7_2.png", "f/btn_8_1.png", "f/btn_8_2.png",
                                                 "h/101001.png", "h/101002.png", "m/month_11.jpg",
                                                 "m/month_12.jpg"}));
    struct Side {
        const char* path;
        int width;
        int height;
    };
    // The first line gives btn_8_2 10 x 20, but its own line makes it 5 x 6. btn_8_1 is named by
    // two brace lines that agree on 10 x 20.
    for (const Side& side : {Side{"m/month_12.jpg", 30, 40}, Side{"f/btn_8_2.png", 5, 6}, Side{"f/btn_8_1.png", 10, 20}}) {
        SCOPED_TRACE(side.path);
        const auto header = engine::readPictureHeader(fileBytes(root + "/" + side.path));
        ASSERT_TRUE(header.has_value());
        EXPECT_EQ(header->width, side.width);
        EXPECT_EQ(header->height, side.height);
    }
}

// A shade's placeholder lets what lies beneath show through every pixel at the alpha given;
// one given none is opaque.
TEST(PlaceholdersTest, AnAlphaMakesEveryPixelOfAPngThatSeeThrough) {
    TempFolder folder("vardel-placeholders");
    const std::string root = folder / "out";
    std::ofstream(folder / "list.txt") << "s/shade.png 5 3 alpha 96\ns/plate.png 5 3\ns/gone.png 5 3 alpha 0\n";
    ASSERT_EQ(runTool(folder / "list.txt", root), 0);
    // Alpha 0 is tried beside no alpha at all, so a tool that took 0 for "not given" would write
    // 255 and fail.
    for (const auto& [path, alpha] : {std::pair("s/shade.png", 96), std::pair("s/plate.png", 255),
                                      std::pair("s/gone.png", 0)}) {
        SCOPED_TRACE(path);
        const engine::PixelImage pixels = engine::decodePicture(fileBytes(root + "/" + path));
        // Sizes are asserted first, since the loops below would pass without checking a pixel of
        // an empty picture.
        ASSERT_EQ(pixels.width, 5);
        ASSERT_EQ(pixels.height, 3);
        for (int row = 0; row < pixels.height; ++row) {
            for (int column = 0; column < pixels.width; ++column) EXPECT_EQ(pixels.alphaAt(column, row), alpha);
        }
    }
}

TEST(PlaceholdersTest, AListItCannotReadWritesNothingAndNamesTheLine) {
    struct Case {
        const char* name;
        const char* list;
        const char* line;
    };
    const Case cases[] = {
        {"no height", "a.png 10 10\nb.png 10\n", "line 2: "},
        {"a side of zero", "a.png 0 10\n", "line 1: "},
        {"a side that is no number", "# sizes\n\na.png 10 1e3\n", "line 3: "},
        {"a side above the largest picture", "a.png 10 9000\n", "line 1: "},
        {"another kind of picture", "a.gif 10 10\n", "line 1: "},
        {"a path out of the folder", "../a.png 10 10\n", "line 1: "},
        {"a path named twice at two sizes", "a.png 10 10\na.png 20 20\n", "line 2: "},
        {"a path named twice at two alphas", "a.png 10 10\na.png 10 10 alpha 96\n", "line 2: "},
        {"an alpha above 255", "a.png 10 10 alpha 256\n", "line 1: "},
        {"an alpha without its value", "a.png 1 1\na.png 10 10 alpha\n", "line 2: "},
        {"another word after the size", "a.png 10 10 opacity 96\n", "line 1: "},
        {"an alpha for a JPEG", "a.jpg 10 10 alpha 96\n", "line 1: a JPEG has no alpha"},
        {"two ranges naming a picture at two sizes", "a_{1-3}.png 10 10\na_{3-4}.png 20 20\n", "line 2: "},
        {"a brace left open", "a.png 1 1\na_{1-3.png 10 10\n", "line 2: "},
        {"a range running backwards", "a_{3-1}.png 10 10\n", "line 1: "},
        {"a range of too many pictures", "a_{1-5000}.png 10 10\n", "line 1: "},
        {"a range of ids longer than the game reads", "a_{1-3}.png 1 1\na_{1000000000-1000000001}.png 10 10\n",
         "line 2: {1000000000-1000000001} has a number of 10 digits; a range's numbers have at most 9"},
        {"a brace of neither kind", "a_{x}.png 10 10\n", "line 1: "},
        {"a table the folder lacks", "a_{NONE.icon}.png 10 10\n", "line 1: "},
        {"a table's name out of the folder", "a_{../x.icon}.png 10 10\n", "line 1: "},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.name);
        // A new folder for each case, so that a root left by one could not fail the next.
        TempFolder folder("vardel-placeholders");
        std::ofstream(folder / "list.txt") << bad.list;
        const std::string root = folder / "out";
        EXPECT_EQ(runTool(folder / "list.txt", root, folder / "errors.txt"), 2);
        EXPECT_NE(fileBytes(folder / "errors.txt").find(bad.line), std::string::npos)
            << fileBytes(folder / "errors.txt");
        EXPECT_FALSE(std::filesystem::exists(root));
    }
}

// An empty folder would put the pictures under the file system's root.
TEST(PlaceholdersTest, AnEmptyResourcesFolderIsRefused) {
    // The list is the real one, which the first test sees accepted, so the status comes from the
    // empty root.
    EXPECT_EQ(runTool(kList, ""), 2);
}
