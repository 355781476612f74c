#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "../RunningScene.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PictureSize.h"
#include "engine/ui/Text.h"
#include "support/TempFolder.h"
#include "support/fixtures/PictureFile.h"
#include "support/fixtures/SpriteSheetFile.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Pictures on disk and in a sheet: "dot.png" (3 x 2, only its top-left pixel opaque),
// "wide.png" (10 x 4) and the sheet frames "btn_n.png" (4 x 2, opaque) and "btn_p.png"
// (4 x 2, faint).
class WidgetPictures : public RunningScene {
protected:
    void SetUp() override {
        RunningScene::SetUp();
        FileUtils::getInstance()->setSearchPaths({folder_.path() + "/"});
        ASSERT_TRUE(support::writePngFromAlphaMask(folder_ / "dot.png", {"#..", "..."}));
        ASSERT_TRUE(support::writePng(folder_ / "wide.png", 10, 4));
        ASSERT_TRUE(support::writePngFromAlphaMask(folder_ / "buttons.png", {"####1111", "####1111"}));
        ASSERT_TRUE(support::writeSpriteSheet(folder_ / "buttons.plist", "buttons.png",
                                              {{"btn_n.png", 0, 0, 4, 2}, {"btn_p.png", 4, 0, 4, 2}}));
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile("buttons.plist");
    }
    void TearDown() override {
        PictureSize::clearRegisteredSizes();
        FileUtils::destroyInstance();
        RunningScene::TearDown();
    }

    TempFolder folder_;
};

TEST_F(WidgetPictures, ImageViewsShowAReadablePicture) {
    ImageView* image = ImageView::create("dot.png");
    const PixelImage shown = readPixels(image->getVirtualRenderer());
    ASSERT_EQ(shown.width, 3);
    EXPECT_EQ(shown.alphaAt(0, 0), 255);
    EXPECT_EQ(shown.alphaAt(1, 0), 0);
    // The pixel test of the screens: a new sprite of the image's frame, read back.
    Sprite* copy = Sprite::createWithSpriteFrame(image->getVirtualRenderer()->getSpriteFrame());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getContentSize(), Size(3, 2));
    EXPECT_EQ(readPixels(copy).rgba, shown.rgba);

    image->loadTexture("btn_p.png", Widget::TextureResType::PLIST);
    EXPECT_EQ(image->getContentSize(), Size(4, 2));
    EXPECT_EQ(readPixels(image->getVirtualRenderer()).alphaAt(0, 0), 28);

    image->loadTexture("missing.png");
    EXPECT_EQ(image->getVirtualRenderer()->getSpriteFrame(), nullptr);
    EXPECT_TRUE(readPixels(image->getVirtualRenderer()).empty());
}

TEST_F(WidgetPictures, AFrameButtonTakesItsSizeFromTheSheetAndShowsItsPressState) {
    Button* button = Button::create("btn_n.png", "btn_p.png", "", Widget::TextureResType::PLIST);
    button->setPosition(Vec2(100, 100));
    button->setScale(10);
    scene_->addChild(button);
    EXPECT_EQ(button->getContentSize(), Size(4, 2));
    std::vector<Widget::TouchEventType> heard;
    button->addTouchEventListener([&](Ref*, Widget::TouchEventType type) { heard.push_back(type); });

    Director::getInstance()->getEventDispatcher()->injectTouchBegan(0, Vec2(100, 100));
    frames(1);
    EXPECT_EQ(readPixels(button->getVirtualRenderer()).alphaAt(0, 0), 28);
    Director::getInstance()->getEventDispatcher()->injectTouchEnded(0, Vec2(100, 100));
    frames(1);
    EXPECT_EQ(heard,
              (std::vector<Widget::TouchEventType>{Widget::TouchEventType::BEGAN, Widget::TouchEventType::ENDED}));
    EXPECT_EQ(readPixels(button->getVirtualRenderer()).alphaAt(0, 0), 255);
}

TEST_F(WidgetPictures, SizesComeFromTheSheetThenTheRegistryThenTheFile) {
    PictureSize::registerSize("btn_n.png", Size(50, 50));
    PictureSize::registerSize("wide.png", Size(60, 60));
    PictureSize::registerSize("known.png", Size(70, 70));
    struct Case {
        const char* name;
        bool frame;
        Size size;
    };
    const Case cases[] = {
        {"btn_n.png", true, Size(4, 2)},                                    // the sheet first
        {"known.png", true, Size(70, 70)},                                  // then the registry
        {"wide.png", true, Size(60, 60)},   {"dot.png", true, Size(3, 2)},  // then a file of that name
        {"wide.png", false, Size(10, 4)},                                   // a local file: its header first
        {"known.png", false, Size(70, 70)}, {"nothing.png", true, Size(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PictureSize::of(c.name, c.frame), c.size);
        EXPECT_EQ(ImageView::create(c.name, c.frame ? Widget::TextureResType::PLIST : Widget::TextureResType::LOCAL)
                      ->getContentSize(),
                  c.size);
    }
}

// Screens set the same picture again with every redraw; what changed since the last load
// must still show.
TEST_F(WidgetPictures, SettingTheShownPictureAgainFollowsWhatChangedSince) {
    TempFolder other;
    ASSERT_TRUE(support::writePng(other / "dot.png", 7, 3));
    struct Case {
        const char* change;
        std::function<void()> apply;
        Size size;
    };
    const Case cases[] = {
        {"nothing", [] {}, Size(3, 2)},
        {"the file rewritten once the cache let it go",
         [&] {
             ASSERT_TRUE(support::writePng(folder_ / "dot.png", 5, 5));
             TextureCache::getInstance()->removeAllTextures();
         },
         Size(5, 5)},
        {"the search paths", [&] { FileUtils::getInstance()->setSearchPaths({other.path() + "/"}); }, Size(7, 3)},
        {"the cache made anew", [] { TextureCache::destroyInstance(); }, Size(3, 2)},
        {"the content scale", [] { Director::getInstance()->setContentScaleFactor(0.5f); }, Size(6, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        ASSERT_TRUE(support::writePngFromAlphaMask(folder_ / "dot.png", {"#..", "..."}));
        FileUtils::getInstance()->setSearchPaths({folder_.path() + "/"});
        TextureCache::getInstance()->removeAllTextures();
        Director::getInstance()->setContentScaleFactor(1.0f);
        ImageView* image = ImageView::create("dot.png");
        ASSERT_EQ(image->getContentSize(), Size(3, 2));

        c.apply();
        image->loadTexture("dot.png");
        EXPECT_EQ(image->getContentSize(), c.size);
        EXPECT_TRUE(TextureCache::getInstance()->hasTexture("dot.png"));
        ASSERT_NE(image->getVirtualRenderer()->getSpriteFrame(), nullptr);
        EXPECT_EQ(image->getVirtualRenderer()->getSpriteFrame()->getOriginalSizeInPixels(),
                  c.size * Director::getInstance()->getContentScaleFactor());
    }
    Director::getInstance()->setContentScaleFactor(1.0f);
}

// A picture named by its absolute path is looked for on the disk with each load, so setting
// it again shows what a new image view of that path would show.
TEST_F(WidgetPictures, SettingAnAbsolutePathAgainLooksAtTheDisk) {
    const std::string path = folder_.path() + "/dot.png";
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    const Case cases[] = {
        {"nothing", [] {}},
        {"the file rewritten", [&] { ASSERT_TRUE(support::writePng(path, 5, 5)); }},
        {"the file removed", [&] { std::remove(path.c_str()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        ASSERT_TRUE(support::writePngFromAlphaMask(folder_ / "dot.png", {"#..", "..."}));
        TextureCache::getInstance()->removeAllTextures();
        ImageView* image = ImageView::create(path);
        ASSERT_NE(image, nullptr);
        ASSERT_EQ(image->getContentSize(), Size(3, 2));

        c.apply();
        image->loadTexture(path);
        const ImageView* fresh = ImageView::create(path);
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(image->getContentSize(), fresh->getContentSize());
    }
}

TEST_F(WidgetPictures, WidgetsCascadeOpacityAndPlainNodesDoNot) {
    Layout* panel = Layout::create();
    Button* frame = Button::create("btn_n.png", "", "", Widget::TextureResType::PLIST);
    Text* label = Text::create("3", "", 20);
    Sprite* icon = Sprite::create("dot.png");
    Node* plain = Node::create();
    Sprite* underPlain = Sprite::create("dot.png");
    panel->addChild(frame);
    frame->addChild(label);
    frame->addChild(icon);
    panel->addChild(plain);
    plain->addChild(underPlain);
    scene_->addChild(panel);

    panel->setOpacity(128);
    EXPECT_EQ(frame->getDisplayedOpacity(), 128);
    EXPECT_EQ(label->getDisplayedOpacity(), 128);
    EXPECT_EQ(plain->getDisplayedOpacity(), 128);
    EXPECT_EQ(underPlain->getDisplayedOpacity(), 255);

    // A frame made invisible on its own: opacity 0 without cascading, its children stay.
    panel->setOpacity(255);
    frame->setCascadeOpacityEnabled(false);
    frame->setOpacity(0);
    EXPECT_EQ(frame->getDisplayedOpacity(), 0);
    EXPECT_EQ(label->getDisplayedOpacity(), 255);
    EXPECT_EQ(icon->getDisplayedOpacity(), 255);
    EXPECT_TRUE(Widget::create()->isCascadeOpacityEnabled());
    EXPECT_FALSE(Sprite::create()->isCascadeOpacityEnabled());
}

}  // namespace
