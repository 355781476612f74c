/*
 * Writes a small packed sheet to a temporary folder and follows it from the list file to the
 * frames in the cache, to the sprites made of them and to the pixels read back. Lists and pictures
 * are named relative to that folder, so the search path has to be set before anything is loaded.
 * One test hands values straight to the list reader, without files. The last two follow lifetimes:
 * what goes when a list, a frame or a texture is dropped, and what a sprite or a frame still holds
 * on to.
 */
#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteSheetReader.h"
#include "engine/TextureCache.h"
#include "support/FramePump.h"
#include "support/TempFolder.h"
#include "support/fixtures/PictureFile.h"
#include "support/fixtures/SpriteSheetFile.h"

using namespace engine;

namespace {

// One 8 x 4 sheet: an opaque 2 x 2 square at the top left, a faint 4 x 2 block (alpha 28)
// at the top right, and at column 2 a turned frame whose upright right pixel is 252.
class SpriteSheet : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance()->reset();
        FileUtils::getInstance()->setSearchPaths({folder_.path() + "/"});
        // The mask's signs read back as different alphas: '#' as 255, '1' as 28, '9' as 252 and
        // '.' as 0. A wrong cut therefore shows up as a wrong alpha.
        ASSERT_TRUE(support::writePngFromAlphaMask(folder_ / "ui/sheet.png", {
                                                                                 "##..1111",
                                                                                 "##..1111",
                                                                                 "........",
                                                                                 "..9.....",
                                                                             }));
        // A row gives name, x, y, width and height, then whether the frame is turned, its offset
        // and its original size. "turned.png" is listed with its upright size of 2 x 1 but fills
        // one column and two rows of the sheet: column 2, rows 2 and 3.
        ASSERT_TRUE(support::writeSpriteSheet(folder_ / "ui/sheet.plist", "sheet.png",
                                              {
                                                  {"solid.png", 0, 0, 2, 2},
                                                  {"trim.png", 4, 0, 4, 2, false, 1, -1, 6, 4},
                                                  {"turned.png", 2, 2, 2, 1, true},
                                              }));
    }
    void TearDown() override {
        // The search path names this fixture's own folder, so the file utilities are dropped as
        // well and later tests don't look there.
        FileUtils::destroyInstance();
        Director::getInstance()->reset();
    }
    static SpriteFrameCache* cache() { return SpriteFrameCache::getInstance(); }

    TempFolder folder_;
};

TEST_F(SpriteSheet, FramesHaveTheirSizesAndReadBackUprightInTheirOriginalSize) {
    cache()->addSpriteFramesWithFile("ui/sheet.plist");
    ASSERT_EQ(cache()->getSpriteFrameCount(), 3u);

    Sprite* solid = Sprite::createWithSpriteFrameName("solid.png");
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(solid->getContentSize(), Size(2, 2));
    EXPECT_EQ(solid->getTexturePath(), "solid.png");
    const PixelImage square = readPixels(solid);
    EXPECT_EQ(square.width, 2);
    EXPECT_EQ(square.alphaAt(1, 1), 255);

    // Trimmed: the 4 x 2 block sits in 6 x 4, centred, one pixel right and one down.
    Sprite* trim = Sprite::createWithSpriteFrameName("trim.png");
    EXPECT_EQ(trim->getContentSize(), Size(6, 4));
    const PixelImage block = readPixels(trim);
    ASSERT_EQ(block.width, 6);
    ASSERT_EQ(block.height, 4);
    // Centred, a 4 x 2 block in 6 x 4 starts at column 1, row 1. The offset (1, -1) moves it to
    // column 2, row 2, as a negative y means down. It then covers columns 2 to 5 and rows 2 to 3,
    // and the two zeros checked below lie just outside its left and upper edges.
    EXPECT_EQ(block.alphaAt(2, 2), 28);
    EXPECT_EQ(block.alphaAt(5, 3), 28);
    EXPECT_EQ(block.alphaAt(1, 2), 0);
    EXPECT_EQ(block.alphaAt(2, 1), 0);

    // In the sheet the faint pixel is the lower one of two. Turned upright it becomes the right
    // one; turned the other way, the two alphas would be swapped.
    const PixelImage turned = readPixels(Sprite::createWithSpriteFrameName("turned.png"));
    ASSERT_EQ(turned.width, 2);
    ASSERT_EQ(turned.height, 1);
    EXPECT_EQ(turned.alphaAt(0, 0), 0);
    EXPECT_EQ(turned.alphaAt(1, 0), 252);

    // A sprite of another sprite's picture shows the same.
    Sprite* copy = Sprite::createWithSpriteFrame(trim->getSpriteFrame());
    EXPECT_EQ(readPixels(copy).rgba, block.rgba);

    // Content sizes are in points, not pixels: with a scale factor of 2 the frame of 6 x 4 pixels
    // measures 3 x 2.
    Director::getInstance()->setContentScaleFactor(2.0f);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("trim.png")->getContentSize(), Size(3, 2));
}

TEST_F(SpriteSheet, EveryFormatOfThePackingToolReads) {
    struct Case {
        int format;
        const char* keys;
        Rect rect;
        Vec2 offset;
        Size original;
        bool rotated;
    };
    // The formats tell the same facts in different ways: 0 has one key for each number, 1 packs
    // them into braces, and 3 uses braces under key names of its own. The row for format 1 sets
    // "rotated" to true and still expects false, because the key doesn't count in that format.
    const Case cases[] = {
        {0,
         "<key>x</key><integer>1</integer><key>y</key><integer>2</integer><key>width</key><integer>3</integer>"
         "<key>height</key><integer>4</integer><key>offsetX</key><real>0.5</real><key>offsetY</key><integer>-1</"
         "integer>"
         "<key>originalWidth</key><integer>5</integer><key>originalHeight</key><integer>6</integer>",
         Rect(1, 2, 3, 4), Vec2(0.5f, -1), Size(5, 6), false},
        {1,
         "<key>frame</key><string>{{1,2},{3,4}}</string><key>offset</key><string>{0,0}</string>"
         "<key>sourceSize</key><string>{3,4}</string><key>rotated</key><true/>",
         Rect(1, 2, 3, 4), Vec2(0, 0), Size(3, 4), false},
        {3,
         "<key>textureRect</key><string>{{7, 8}, {9, 10}}</string><key>spriteOffset</key><string>{1,1}</string>"
         "<key>spriteSourceSize</key><string>{12,12}</string><key>textureRotated</key><true/>",
         Rect(7, 8, 9, 10), Vec2(1, 1), Size(12, 12), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // The number goes into the file name and the frame names, so the rows don't meet in the
        // one cache they share.
        const std::string plist = "format" + std::to_string(c.format) + ".plist";
        // Each list also carries a "bad" frame whose rectangle none of the three formats can read.
        // It must be refused by name without taking its good neighbour with it.
        ASSERT_TRUE(support::writeFile(
            folder_ / plist, "<plist><dict><key>frames</key><dict><key>f" + std::to_string(c.format) + "</key><dict>" +
                                 c.keys + "</dict><key>bad" + std::to_string(c.format) +
                                 "</key><dict><key>frame</key><string>{{1,2}}</string></dict></dict>"
                                 "<key>metadata</key><dict><key>format</key><integer>" +
                                 std::to_string(c.format) + "</integer></dict></dict></plist>"));
        // Made anew for each row and before the list is loaded, so it catches the messages of this
        // load.
        LogCapture log;
        cache()->addSpriteFramesWithFile(plist);
        const SpriteFrame* frame = cache()->getSpriteFrameByName("f" + std::to_string(c.format));
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRectInPixels().origin.x, c.rect.origin.x);
        EXPECT_EQ(frame->getRectInPixels().origin.y, c.rect.origin.y);
        EXPECT_EQ(frame->getRectInPixels().size, c.rect.size);
        EXPECT_EQ(frame->getOffsetInPixels().x, c.offset.x);
        EXPECT_EQ(frame->getOffsetInPixels().y, c.offset.y);
        EXPECT_EQ(frame->getOriginalSizeInPixels(), c.original);
        EXPECT_EQ(frame->isRotated(), c.rotated);
        // The picture defaults to the list's name with ".png": missing here, so the frames
        // keep their sizes only.
        EXPECT_TRUE(log.contains("picture format" + std::to_string(c.format) + ".png not found"));
        EXPECT_EQ(cache()->getSpriteFrameByName("bad" + std::to_string(c.format)), nullptr);
        EXPECT_TRUE(log.contains("frame bad" + std::to_string(c.format) + " refused"));
    }
}

TEST(SpriteSheetReader, NumbersThatCannotBePixelsAreRefused) {
    // The rows are a width that is no number, a negative one, one that is too large, an infinite
    // x, a group too many, and a missing comma with a missing number. NaN needs care: each
    // ordering comparison with it is false, so a check like "width < 0" alone would let it
    // through.
    const char* const rects[] = {"{{0,0},{nan,1}}", "{{0,0},{-1,1}}",    "{{0,0},{99999,1}}",
                                 "{{inf,0},{1,1}}", "{{0,0},{1,1},{2}}", "{{0,0}{1}}"};
    for (const char* rect : rects) {
        SCOPED_TRACE(rect);
        const ValueMap frame{{"frame", Value(rect)}, {"offset", Value("{0,0}")}, {"sourceSize", Value("{1,1}")}};
        const ValueMap list{{"frames", Value(ValueMap{{"f", Value(frame)}})},
                            {"metadata", Value(ValueMap{{"format", Value(2)}})}};
        SpriteSheetKeys sheet;
        std::string error;
        // A bad frame doesn't fail the list. The call succeeds, leaves the frame out and puts its
        // name in `refused`.
        ASSERT_TRUE(readSpriteSheet(list, sheet, error));
        EXPECT_TRUE(sheet.frames.empty());
        EXPECT_EQ(sheet.refused, std::vector<std::string>{"f"});
    }
    SpriteSheetKeys sheet;
    std::string error;
    // Here the list itself can't be used: "frames" is no map in the first call, and the second
    // names a format the reader doesn't know. Both fail as a whole, and the text checked below
    // comes from the second call.
    EXPECT_FALSE(readSpriteSheet(ValueMap{{"frames", Value("none")}}, sheet, error));
    EXPECT_FALSE(readSpriteSheet(
        ValueMap{{"frames", Value(ValueMap{})}, {"metadata", Value(ValueMap{{"format", Value(4)}})}}, sheet, error));
    EXPECT_EQ(error, "unknown format 4");
}

TEST_F(SpriteSheet, ListsAreReadOnceAndRemovedAsTheyCame) {
    ASSERT_TRUE(support::writeSpriteSheet(folder_ / "ui/other.plist", "sheet.png",
                                          {{"other.png", 0, 0, 1, 1}, {"solid.png", 2, 2, 1, 1}}));
    cache()->addSpriteFramesWithFile("ui/sheet.plist");
    cache()->addSpriteFramesWithFile("ui/sheet.plist");
    cache()->addSpriteFramesWithFile("ui/other.plist");
    EXPECT_TRUE(cache()->isSpriteFramesWithFileLoaded("ui/other.plist"));
    // The two lists have five names between them, but "solid.png" is in both, so four frames
    // remain. Reading the first list twice adds nothing.
    EXPECT_EQ(cache()->getSpriteFrameCount(), 4u);  // "solid.png" keeps the first list's frame
    EXPECT_EQ(cache()->getSpriteFrameByName("solid.png")->getRectInPixels().size, Size(2, 2));

    Sprite* held = Sprite::createWithSpriteFrameName("trim.png");
    held->retain();
    cache()->removeSpriteFramesFromFile("ui/sheet.plist");
    EXPECT_EQ(cache()->getSpriteFrameByName("trim.png"), nullptr);
    EXPECT_NE(cache()->getSpriteFrameByName("other.png"), nullptr);
    EXPECT_EQ(readPixels(held).width, 6);  // a sprite keeps the frame it shows

    // Three of the four frames went with the first list, "solid.png" among them, and the second
    // list's version doesn't step in for it. Removing "other.png" therefore empties the cache.
    cache()->removeSpriteFrameByName("other.png");
    EXPECT_EQ(cache()->getSpriteFrameCount(), 0u);
    SpriteFrameCache::destroyInstance();
    // The new cache doesn't know which lists its predecessor had read, so this one is loaded again
    // instead of being skipped.
    cache()->addSpriteFramesWithFile("ui/sheet.plist");
    EXPECT_EQ(cache()->getSpriteFrameCount(), 3u);
    cache()->removeSpriteFrames();
    EXPECT_EQ(cache()->getSpriteFrameCount(), 0u);
    held->release();

    LogCapture log;
    EXPECT_EQ(Sprite::createWithSpriteFrameName("solid.png"), nullptr);
    EXPECT_TRUE(log.contains("no sprite frame named solid.png"));
}

TEST_F(SpriteSheet, UnusedTexturesGoWhileFramesAndSpritesKeepTheirs) {
    ASSERT_TRUE(support::writePng(folder_ / "loose.png", 3, 3));
    TextureCache* textures = TextureCache::getInstance();
    bool loaded = false;
    textures->addImageAsync("loose.png", [&](const std::string&, bool ok) { loaded = ok; });
    // The cache's worker needs real time, which frames alone do not give it on a busy machine.
    ASSERT_TRUE(runUntil([&] { return loaded; }, kPumpFrames, [] { Director::getInstance()->mainLoop(0.02f); }));
    cache()->addSpriteFramesWithFile("ui/sheet.plist");
    Sprite* shown = Sprite::create("loose.png");
    shown->retain();

    // Nothing may go yet: the cached frames use the sheet, and the retained sprite uses the loose
    // picture.
    textures->removeUnusedTextures();
    EXPECT_TRUE(textures->hasTexture("ui/sheet.png"));
    EXPECT_TRUE(textures->hasTexture("loose.png"));

    // This gives back the test's own reference only. The pool still holds the one from creation,
    // so the sprite lives until the frame below ends, and a sweep before that would still find its
    // texture in use.
    shown->release();
    cache()->removeSpriteFrames();
    Director::getInstance()->mainLoop(0.02f);  // the pool lets go of the sprite and the frames
    textures->removeUnusedTextures();
    EXPECT_FALSE(textures->hasTexture("ui/sheet.png"));
    EXPECT_FALSE(textures->hasTexture("loose.png"));
    // The first sweep removed nothing and the second took both textures.
    EXPECT_EQ(textures->getRemoveUnusedTexturesCount(), 2u);

    // A sprite made before the cache was destroyed lets go of nothing in the new one.
    Sprite* old = Sprite::create("loose.png");
    old->retain();
    TextureCache::destroyInstance();
    Sprite* fresh = Sprite::create("loose.png");
    fresh->retain();
    old->release();
    TextureCache::getInstance()->removeUnusedTextures();
    EXPECT_TRUE(TextureCache::getInstance()->hasTexture("loose.png"));
    fresh->release();
}

}  // namespace
