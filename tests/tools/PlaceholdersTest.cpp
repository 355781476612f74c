#include <gtest/gtest.h>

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
const std::string kResources = std::string(VARDEL_SOURCE_DIR) + "/resources/";

std::string fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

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

std::vector<ListedPicture> listedPictures() {
    std::vector<ListedPicture> pictures;
    std::istringstream lines(fileBytes(kList));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line.substr(0, line.find('#')));
        ListedPicture picture{"", 0, 0};
        if (words >> picture.path >> picture.width >> picture.height) pictures.push_back(picture);
    }
    return pictures;
}

}  // namespace

// resources/ holds each listed picture as the tool writes it: a real picture of its format and
// of the listed size, with the same pixels (another zlib may pack them into other bytes).
TEST(PlaceholdersTest, ResourcesHoldEveryListedPictureAsTheToolWritesIt) {
    TempFolder folder("vardel-placeholders");
    ASSERT_EQ(runTool(kList, folder.path()), 0);
    const std::vector<ListedPicture> pictures = listedPictures();
    ASSERT_FALSE(pictures.empty());
    for (const ListedPicture& picture : pictures) {
        SCOPED_TRACE(picture.path);
        const std::string committed = fileBytes(kResources + picture.path);
        const engine::PixelImage committedPixels = engine::decodePicture(committed);
        const engine::PixelImage writtenPixels = engine::decodePicture(fileBytes(folder / picture.path));
        ASSERT_FALSE(committedPixels.empty());
        EXPECT_EQ(writtenPixels.width, committedPixels.width);
        EXPECT_EQ(writtenPixels.height, committedPixels.height);
        EXPECT_TRUE(writtenPixels.rgba == committedPixels.rgba) << "the tool writes other pixels";
        const auto header = engine::readPictureHeader(committed);
        ASSERT_TRUE(header.has_value());
        const bool jpeg = picture.path.size() > 4 && picture.path.compare(picture.path.size() - 4, 4, ".jpg") == 0;
        EXPECT_EQ(header->format, jpeg ? engine::PictureFormat::JPEG : engine::PictureFormat::PNG);
        EXPECT_EQ(header->width, picture.width);
        EXPECT_EQ(header->height, picture.height);
        EXPECT_LT(committed.size(), 4096u);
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
        {"a path named twice", "a.png 10 10\na.png 20 20\n", "line 2: "},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.name);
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
    EXPECT_EQ(runTool(kList, ""), 2);
}
