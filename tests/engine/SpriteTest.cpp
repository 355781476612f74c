/*
 * Checks how a sprite gets its size, path and pixels from a picture file, and which files are
 * refused. The fixture writes a few pictures to a temporary folder and points the file search
 * there, so that sprites can be made by bare name and read back with readPixels. Two tests go
 * below the sprites and hand bytes straight to the header reader and the decoder. The PNG builders
 * give their chunks correct lengths and checksums, so that a refusal is down to the claimed size
 * or the data. A progress timer around a sprite is checked at the end.
 */
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/PictureHeader.h"
#include "engine/ProgressTimer.h"
#include "engine/RenderTexture.h"
#include "support/TempFolder.h"
#include "support/fixtures/PictureFile.h"

using namespace engine;

namespace {

class SpritePictures : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        // With an empty path the search path below would be "/", the root of the file system.
        ASSERT_FALSE(folder_.path().empty());
        FileUtils::getInstance()->setSearchPaths({folder_.path() + "/"});
        // 8 x 4: a transparent left half, an opaque right half.
        ASSERT_TRUE(support::writePng(folder_ / "half.png", 8, 4,
                                      [](int column, int) { return column < 4 ? 0xFF000000u : 0x00FF00FFu; }));
        // Nothing but a header: enough for the size, with no pixels behind it. The next file has a
        // picture's name but plain text inside, so the name alone must not make it a picture.
        ASSERT_TRUE(support::writeFile(folder_ / "photo.jpg", support::jpegHeader(640, 480)));
        ASSERT_TRUE(support::writeFile(folder_ / "notes.png", "not a picture"));
    }
    void TearDown() override {
        FileUtils::destroyInstance();
        Director::getInstance()->reset();
    }

    TempFolder folder_;
};

TEST_F(SpritePictures, SizeComesFromThePictureHeader) {
    struct Case {
        const char* name;
        bool found;
        Size size;
    };
    const Case cases[] = {
        {"half.png", true, {8, 4}},
        {"photo.jpg", true, {640, 480}},
        {"missing.png", false, {}},
        {"notes.png", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* sprite = Sprite::create(c.name);
        // A missing file, a file that is no picture and an empty name give no sprite at all, not
        // an empty one.
        ASSERT_EQ(sprite != nullptr, c.found);
        if (sprite == nullptr) continue;
        EXPECT_EQ(sprite->getContentSize(), c.size);
        EXPECT_EQ(sprite->getTexturePath(), c.name);
        EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    }
}

TEST_F(SpritePictures, TextureChangesOnlyToAPictureThatExists) {
    Sprite* sprite = Sprite::create("half.png");
    ASSERT_NE(sprite, nullptr);
    // A failed change returns false and leaves the sprite with the picture it had.
    EXPECT_FALSE(sprite->setTexture("missing.png"));
    EXPECT_EQ(sprite->getTexturePath(), "half.png");
    EXPECT_TRUE(sprite->setTexture("photo.jpg"));
    EXPECT_EQ(sprite->getContentSize(), Size(640, 480));

    sprite->setBlendFunc({blend::DST_COLOR, blend::ONE_MINUS_SRC_ALPHA});
    // The named factors carry OpenGL's own numbers, which are compared here as plain values.
    EXPECT_EQ(sprite->getBlendFunc(), (BlendFunc{774, 771}));
    EXPECT_FALSE(sprite->isGrey());
    sprite->setGrey(true);
    EXPECT_TRUE(sprite->isGrey());
}

TEST_F(SpritePictures, ReadBackGivesThePictureAlphaRowsFromTheTop) {
    const PixelImage image = readPixels(Sprite::create("half.png"));
    ASSERT_EQ(image.width, 8);
    ASSERT_EQ(image.height, 4);
    EXPECT_EQ(image.alphaAt(1, 0), 0);
    EXPECT_EQ(image.alphaAt(6, 3), 255);
    // The index is (row x width + column) x 4, plus 1 for green: (3 x 8 + 6) x 4 + 1 = 121. The
    // picture's right half was written as 0x00FF00FF, which is red, green, blue and alpha from the
    // highest byte down.
    EXPECT_EQ(image.rgba[(3 * 8 + 6) * 4 + 1], 0xFF);  // green
    EXPECT_EQ(image.alphaAt(8, 0), 0);                 // outside

    // This file has no pixel data, so the image takes its size from the header and reads as opaque
    // from the first corner to the last.
    const PixelImage photo = readPixels(Sprite::create("photo.jpg"));
    EXPECT_EQ(photo.alphaAt(0, 0), 255);
    EXPECT_EQ(photo.alphaAt(639, 479), 255);

    EXPECT_TRUE(readPixels(Sprite::create()).empty());
    EXPECT_TRUE(readPixels(nullptr).empty());
}

TEST_F(SpritePictures, RowsCountFromTheTop) {
    // The rows differ in alpha alone, 255 above and 0 below, so a picture read back upside down
    // would swap the two results.
    ASSERT_TRUE(support::writePng(folder_ / "top.png", 2, 2,
                                  [](int, int row) { return row == 0 ? 0xFFFFFFFFu : 0xFFFFFF00u; }));
    const PixelImage image = readPixels(Sprite::create("top.png"));
    EXPECT_EQ(image.alphaAt(0, 0), 255);
    EXPECT_EQ(image.alphaAt(0, 1), 0);
}

TEST(PictureHeader, DamagedHeadersGiveNothing) {
    std::string png = "\x89PNG\r\n\x1a\n";
    // The length is passed because the literal contains zero bytes, and without it the string
    // would end at the first one. PNG puts the high byte first, so the two sizes are 0x10 and
    // 0x20, the 16 and 32 checked at the end.
    png += std::string("\0\0\0\x0dIHDR\0\0\0\x10\0\0\0\x20", 16);
    const std::string jpeg = support::jpegHeader(100, 50);
    struct Case {
        const char* name;
        std::string bytes;
        bool readable;
    };
    // In the PNG the width takes bytes 16 to 19 and the height the next four. A cut at 20 thus
    // loses just the height, and the zero-width row replaces just the width. A JPEG segment's
    // length counts its own two bytes, so a length of zero is impossible, and a reader that
    // trusted it might never move on.
    const Case cases[] = {
        {"png", png, true},
        {"png cut short", png.substr(0, 20), false},
        {"png with zero width", png.substr(0, 16) + std::string(4, '\0') + png.substr(20), false},
        {"jpeg", jpeg, true},
        {"jpeg cut inside the frame header", jpeg.substr(0, 26), false},
        {"jpeg without a frame header", jpeg.substr(0, 20) + "\xFF\xD9", false},
        {"jpeg with a zero segment length", std::string("\xFF\xD8\xFF\xE0\x00\x00", 6), false},
        {"text", "hello", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readPictureHeader(c.bytes).has_value(), c.readable);
    }
    EXPECT_EQ(readPictureHeader(png)->width, 16);
    EXPECT_EQ(readPictureHeader(png)->height, 32);
    EXPECT_EQ(readPictureHeader(jpeg)->width, 100);
    EXPECT_EQ(readPictureHeader(jpeg)->height, 50);
}

namespace {

// Puts the high byte first, as PNG wants it, whatever the machine's own order: 16 becomes 0, 0, 0,
// 0x10.
std::string bigEndian(uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    uint32_t crc = 0xFFFFFFFFu;
    // The checksum covers type and data but not the length. The byte must be unsigned, or values
    // from 0x80 up could be sign-extended and spoil the upper bits.
    for (unsigned char byte : typed) {
        crc ^= byte;
        // One CRC-32 step for each bit. `0u - (crc & 1u)` is all ones if the lowest bit is set and
        // zero if not, so the polynomial is mixed in without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return bigEndian(static_cast<uint32_t>(data.size())) + typed + bigEndian(~crc);
}

// A PNG whose sound header claims the size, 8-bit RGBA, with the given compressed data.
std::string pngClaiming(uint32_t width, uint32_t height, const std::string& data) {
    return "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", bigEndian(width) + bigEndian(height) + std::string("\x08\x06\0\0\0", 5)) +
           pngChunk("IDAT", data) + pngChunk("IEND", "");
}

}  // namespace

// A header is believed only as far as a phone could draw it and its data could fill it:
// a few bytes claiming a huge picture are refused before its pixels would take memory.
TEST(PictureDecode, RefusesAPictureTooLargeToDrawOrMoreThanItsDataFills) {
    const std::string tenBytes("\x78\x9c\x63\x60\x18\x05\xa3\x60\x14\x0c", 10);
    // A JPEG's pixels are not decoded: its header alone gives the picture, as far as its
    // file of that size could fill it (1024 x 1024 x 4 bytes from 127 at the least).
    const auto jpegOf = [](size_t bytes) {
        std::string file = support::jpegHeader(1024, 1024);
        // The zeros carry no picture. They just bring the file to the wanted length, the one thing
        // in which the two JPEG rows differ.
        file.resize(bytes, '\0');
        return file;
    };
    struct Case {
        const char* name;
        std::string bytes;
        bool headerRead;
        bool decoded;
    };
    // The header and the data are judged apart. A picture of 4097 x 1 is small but has a side over
    // the limit, so its header is refused. One of 4096 x 4096 passes there, but ten bytes can't
    // fill its 67,108,864 bytes of pixels, so decoding fails. The JPEGs lie on either side of the
    // 127 bytes named above.
    const Case cases[] = {
        {"8000x8000 from ten bytes of data", pngClaiming(8000, 8000, tenBytes), false, false},
        {"one side past the largest texture", pngClaiming(4097, 1, tenBytes), false, false},
        {"the largest texture from ten bytes", pngClaiming(4096, 4096, tenBytes), true, false},
        {"a 1024x1024 JPEG of 100 bytes", jpegOf(100), true, false},
        {"a 1024x1024 JPEG of 200 bytes", jpegOf(200), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readPictureHeader(c.bytes).has_value(), c.headerRead);
        EXPECT_EQ(!decodePicture(c.bytes).empty(), c.decoded);
    }
}

TEST_F(SpritePictures, DecodesAFlatPictureOfTheLargestSide) {
    // The counterpart to the refusals above: the side is exactly at the limit, and a single colour
    // packs well, so neither the size check nor the data check may turn it away.
    ASSERT_TRUE(support::writePng(folder_ / "wide.png", kMaxPictureSide, 8, [](int, int) { return 0x336699FFu; }));
    const PixelImage image = readPixels(Sprite::create("wide.png"));
    ASSERT_EQ(image.width, kMaxPictureSide);
    EXPECT_EQ(image.height, 8);
    EXPECT_EQ(image.alphaAt(kMaxPictureSide - 1, 7), 0xFF);
}

TEST_F(SpritePictures, ProgressTimerKeepsItsSettingsInRange) {
    Sprite* sprite = Sprite::create("half.png");
    ProgressTimer* timer = ProgressTimer::create(sprite);
    EXPECT_EQ(timer->getSprite(), sprite);
    EXPECT_EQ(timer->getContentSize(), Size(8, 4));
    EXPECT_EQ(timer->getType(), ProgressTimer::Type::RADIAL);
    timer->setType(ProgressTimer::Type::BAR);
    // The midpoint is held to 0 to 1 in each direction by itself: x stays 0 and y comes back from
    // 2 to 1.
    timer->setMidpoint(Vec2(0, 2));
    timer->setBarChangeRate(Vec2(1, 0));
    timer->setReverseDirection(true);
    // Out of range values are clamped, not refused: 140 becomes 100, and -3 below becomes 0.
    timer->setPercentage(140);
    EXPECT_EQ(timer->getType(), ProgressTimer::Type::BAR);
    EXPECT_EQ(timer->getMidpoint(), Vec2(0, 1));
    EXPECT_EQ(timer->getBarChangeRate(), Vec2(1, 0));
    EXPECT_TRUE(timer->isReverseDirection());
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100.0f);
    timer->setPercentage(-3);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 0.0f);
    // A timer without a sprite is allowed and simply has no size.
    EXPECT_EQ(ProgressTimer::create(nullptr)->getContentSize(), Size::ZERO);
}

}  // namespace
