/*
 * Checks the three layers a guide step can put on the scene: the mask with its pass-through area,
 * the dialogue and the story animation. Some tests start a chain through the manager and judge by
 * the step it reaches whether a layer called next once; others create a layer directly and look at
 * its layout, positions and opacity. Time moves in frames of 0.02 s, so the number of frames
 * decides which moment of an animation is seen. Frame size and scene children outlast a case and
 * are set or cleared inside the loops.
 */
#include "GuideWorld.h"

#include "GuideModule/Screens/AnimationLayer.h"
#include "GuideModule/Screens/ChatLayer.h"
#include "GuideModule/Screens/GuideLayer.h"
#include "MainModule/MainModel.h"
#include "Widget/SimpleRichText.h"
#include "engine/ClippingNode.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/View.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichElement.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/fixtures/AnimationFiles.h"

namespace {

class GuideLayersTest : public GuideWorld {
protected:
    // A mask step at the main city, then one elsewhere, so that one `next` leaves the chain
    // at 102 and a second would finish it.
    void maskChain(const std::string& layoutName, bool forced) {
        // Both steps use the same layout, but 102 waits at 10002, so after the first tap the chain
        // pauses and no second mask covers the scene.
        GuideRow first = GuideRow(101, 1).rear(102).kind(1).canv(layoutName).head();
        if (forced) first.forced();
        guide({first, GuideRow(102, 1).kind(1).at(10002).canv(layoutName)});
    }
    static GuideLayer* mask() { return layerAt<GuideLayer>(GuideManager::kMaskZOrder); }
    static void frameSize(float width, float height) {
        engine::Director::getInstance()->getView()->setFrameSize(width, height);
    }
    void touch(const engine::Vec2& at) {
        engine::tap(at);
        frame(0.02f);
    }
};

TEST_F(GuideLayersTest, AMaskPassesTouchesInsideItsAreaAndEndsAsItsStepSays) {
    using namespace support::layout;
    // This layout has a ring but no pass-through area, which the last case needs.
    layout("Image/UIguideChain1/open.ExportJson",
           panel("Pnl_open", 1280, 720).add(imageView("img_quan", "ring.png").at(600, 350)));
    struct Case {
        const char* name;
        const char* layout;
        bool forced;
        engine::Vec2 at;
        int presses;
        bool ends;
    };
    // Outside the area a forced mask swallows the tap and stays, while an unforced one swallows it
    // and ends. Inside, the tap reaches the widget below and the step ends either way. Without an
    // area there is nothing to hit, so even a forced mask ends on a tap; it would otherwise block
    // the screen for good.
    const Case cases[] = {
        {"forced, outside", "mask", true, {100, 100}, 0, false},
        {"forced, inside", "mask", true, {600, 350}, 1, true},
        {"unforced, outside", "mask", false, {100, 100}, 0, true},
        {"unforced, inside", "mask", false, {600, 350}, 1, true},
        {"no area, forced", "open", true, {600, 350}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuideManager::destroyInstance();
        // The old widget has to go with its scene children: its listener holds a reference to the
        // previous case's presses, which no longer exists.
        running()->removeAllChildren();
        int presses = 0;
        // Fills the screen beneath the mask, so a tap that gets through is counted wherever it
        // lands.
        auto* below = engine::ui::Layout::create();
        below->setContentSize(engine::Size(1280, 720));
        below->setTouchEnabled(true);
        below->addTouchEventListener([&](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            // A tap sends several touch events; counting just the last one gives one press per
            // tap.
            if (type == engine::ui::Widget::TouchEventType::ENDED) ++presses;
        });
        running()->addChild(below);
        maskChain(c.layout, c.forced);
        ASSERT_TRUE(manager()->startGuide(10001));
        ASSERT_NE(mask(), nullptr);
        EXPECT_EQ(mask()->getParent(), running());
        touch(c.at);
        EXPECT_EQ(presses, c.presses);
        EXPECT_EQ(mask() == nullptr, c.ends);
        // 102 rather than -1 shows that the tap called next exactly once.
        EXPECT_EQ(currentId(1), c.ends ? 102 : 101);
    }
}

TEST_F(GuideLayersTest, AThreeByTwoFrameTakesTheAlternativeLayout) {
    layout("Image/UIguideChain1/mask32.ExportJson", maskLayout(600));
    struct Case {
        float width, height;
        const char* path;
    };
    // 960 / 640 is 1.5, the three-by-two ratio; 1280 / 720 is about 1.78 and keeps the first
    // layout although the step names an alternative.
    const Case cases[] = {
        {960, 640, "Image/UIguideChain1/mask32.ExportJson"},
        {1280, 720, "Image/UIguideChain1/mask.ExportJson"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        GuideManager::destroyInstance();
        running()->removeAllChildren();
        // The layout is chosen when the layer is created, so the frame size must be set before the
        // start.
        frameSize(c.width, c.height);
        guide({GuideRow(101, 1).kind(1).canv("mask", "mask32").head()});
        ASSERT_TRUE(manager()->startGuide(10001));
        ASSERT_NE(mask(), nullptr);
        EXPECT_EQ(mask()->getLayoutPath(), c.path);
    }
}

TEST_F(GuideLayersTest, WideFramesMoveTheHoleAndTakeTheirOwnLayoutWhenThereIsOne) {
    layout("Image/UIguideChain1/click_shengji_1.ExportJson", maskLayout(700));
    layout("Image/UIguideChain1/adapted.ExportJson", maskLayout(700, true));
    const std::string android = "Image/UIguideChain1/Android/click_shengji_1_android.ExportJson";
    struct Case {
        const char* name;
        float width, height;
        const char* layout;
        bool androidFile;
        float holeX;
        bool androidPath;
    };
    // The hole lies at 700 in these layouts. On the 2160 x 1080 frame it moves by 160 to 860, or
    // by 80 to 780 in the adapted layout; at 2436 x 1125 it stays. The order matters: the android
    // file remains once written, so the cases without it come first, and the last case shows that
    // the file alone does not get it chosen.
    const Case cases[] = {
        {"2160 x 1080", 2160, 1080, "click_shengji_1", false, 860, false},
        {"2160 x 1080, adapted layout", 2160, 1080, "adapted", false, 780, false},
        {"2160 x 1080, android file", 2160, 1080, "click_shengji_1", true, 860, true},
        {"2436 x 1125", 2436, 1125, "click_shengji_1", true, 700, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.androidFile) layout(android, maskLayout(700));
        // File lookups are cached, so without this a file written after an earlier lookup could go
        // unnoticed.
        engine::FileUtils::getInstance()->purgeCachedEntries();
        engine::View* view = engine::Director::getInstance()->getView();
        view->setFrameSize(c.width, c.height);
        // The design height is fixed at 480 and the width follows the frame: 2160 * 480 / 1080
        // gives 960, and 2436 * 480 / 1125 about 1039.
        view->setDesignResolutionSize(c.width * 480 / c.height, 480, engine::ResolutionPolicy::FIXED_HEIGHT);
        GuideLayer* layer = GuideLayer::create(c.layout, false);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getLayoutPath() == android, c.androidPath);
        ASSERT_NE(layer->getStencil(), nullptr);
        EXPECT_FLOAT_EQ(layer->getStencil()->getPositionX(), c.holeX);
        // The shade around the ring has to move with the hole, or the two would come apart.
        EXPECT_FLOAT_EQ(layer->getRingShade()->getPositionX(), c.holeX);
    }
}

TEST_F(GuideLayersTest, TheMaskIsAnInvertedClipOfADarkLayerAndItsPicturesCloseIn) {
    GuideLayer* layer = GuideLayer::create("mask", true);
    ASSERT_NE(layer, nullptr);
    running()->addChild(layer);
    engine::ClippingNode* clip = nullptr;
    for (engine::Node* child : layer->getChildren()) {
        if (auto* found = dynamic_cast<engine::ClippingNode*>(child)) clip = found;
    }
    ASSERT_NE(clip, nullptr);
    // Inverted, the clip draws its dark child everywhere except under the stencil, which makes the
    // stencil picture the hole.
    EXPECT_TRUE(clip->isInverted());
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 1.0f);
    EXPECT_EQ(clip->getStencil(), layer->getStencil());
    ASSERT_EQ(clip->getChildrenCount(), 1u);
    // The ring's shade has the same opacity as the dark layer, so the two are equally dark where
    // they meet.
    EXPECT_EQ(clip->getChildren().at(0)->getOpacity(), 160);
    EXPECT_EQ(layer->getRingShade()->getOpacity(), 160);
    EXPECT_EQ(layer->getStencil()->getTexturePath(), GuideLayer::kStencilPicture);
    // A tip that took touches could catch taps meant for the mask or the widget below it.
    EXPECT_FALSE(layer->getTip()->isTouchEnabled());
    EXPECT_FLOAT_EQ(layer->getStencil()->getScale(), 15.0f);

    // Read before the first frame, since the arrow leaves this position as soon as time passes.
    const engine::Vec2 arrowFrom = layer->getArrow()->getPosition();
    const engine::Vec2 ring = layer->getRing()->getPosition();
    // 20 frames make 0.4 s, by which the hole and its shade have closed in to their normal size.
    for (int i = 0; i < 20; ++i) frame(0.02f);
    EXPECT_FLOAT_EQ(layer->getStencil()->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(layer->getRingShade()->getScale(), 1.0f);
    // 15 more frames reach 0.7 s, the far end of the swing: the ring is at its smallest and the
    // arrow has gone a fifth of the way to it. From y 100 towards a ring at 200 it would stand at
    // 120.
    for (int i = 20; i < 35; ++i) frame(0.02f);
    EXPECT_FLOAT_EQ(layer->getRing()->getScale(), 0.88f);
    EXPECT_FLOAT_EQ(layer->getArrow()->getPositionY(), arrowFrom.y + 0.2f * (ring.y - arrowFrom.y));
    // At 1.4 s the swing is back: the ring is at its largest and the arrow where it began.
    for (int i = 0; i < 35; ++i) frame(0.02f);
    EXPECT_FLOAT_EQ(layer->getRing()->getScale(), 1.12f);
    EXPECT_FLOAT_EQ(layer->getArrow()->getPositionY(), arrowFrom.y);
}

TEST_F(GuideLayersTest, TheDialogueShowsTheCharacterOnItsSideAndTheLineAsRichText) {
    struct Case {
        int picture;
        int sex;
        int side;
        const char* path;
        const char* shown;
        engine::Vec2 anchor;
    };
    // Picture 41099 becomes 41098 when sex is 1 and stays when it is 0; 41097 is not affected by
    // sex. Side 1 takes the left layout, while 0 and 2 take the right one. Since 41099 has no
    // anchor row of its own, the first case's anchor belongs to 41098: the lookup uses the picture
    // shown, not the one asked for.
    const Case cases[] = {
        {41099,
         1,
         1,
         "Image/UInewbieChat/UInewbieChat_left.ExportJson",
         "Image/Icon/integrityCard/41098.png",
         {0.25f, 0.75f}},
        {41099,
         0,
         0,
         "Image/UInewbieChat/UInewbieChat_right.ExportJson",
         "Image/Icon/integrityCard/41099.png",
         {0.5f, 0.5f}},  // no CardAcPoint row: the layout's anchor
        {41097,
         1,
         2,
         "Image/UInewbieChat/UInewbieChat_right.ExportJson",
         "Image/Icon/integrityCard/41097.png",
         {0.5f, 0.5f}},  // no CardAcPoint row: the layout's anchor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The sex is read from the shared model when the layer is created, so it is set first.
        MainModel::getInstance()->getMainParam()->sex = c.sex;
        ChatLayer* chat = ChatLayer::create("Hello there", "Guide", c.picture, c.side);
        ASSERT_NE(chat, nullptr);
        EXPECT_EQ(chat->getLayoutPath(), c.path);
        EXPECT_EQ(chat->getColor(), engine::Color3B(0, 0, 0));
        EXPECT_EQ(chat->getOpacity(), 160);
        auto* picture = support::widget<engine::ui::ImageView>(chat, "img_NPC");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getTextureName(), c.shown);
        EXPECT_EQ(picture->getAnchorPoint(), c.anchor);
        auto* name = support::widget<engine::ui::Text>(chat, "Lab_npcmingzi");
        EXPECT_EQ(name->getString(), "Guide");
        auto* line = support::widget<engine::ui::Text>(chat, "lab_duihua");
        // The layout's label just lends its place and size to the rich text and is hidden, or the
        // line would appear twice.
        EXPECT_FALSE(line->isVisible());
        SimpleRichText* rich = nullptr;
        // The rich text is added next to the label, so it is found by type among the label's
        // siblings.
        for (engine::Node* sibling : line->getParent()->getChildren()) {
            if (auto* found = dynamic_cast<SimpleRichText*>(sibling)) rich = found;
        }
        ASSERT_NE(rich, nullptr);
        EXPECT_EQ(rich->getContentSize(), line->getContentSize());
        EXPECT_EQ(rich->getPosition(), line->getPosition());
        ASSERT_FALSE(rich->getElements().empty());
        const auto* text = dynamic_cast<const engine::ui::RichElementText*>(rich->getElements().front());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getText(), "Hello there");
        EXPECT_FLOAT_EQ(text->getFontSize(), 26.0f);
    }
}

TEST_F(GuideLayersTest, ADialogueLayerSitsOnTopAndATapGoesOnOnce) {
    guide({GuideRow(101, 1).rear(102).kind(2).chat("1").head(), GuideRow(102, 1).kind(1).at(10002).canv("mask")});
    ASSERT_TRUE(manager()->startGuide(10001));
    ChatLayer* chat = layerAt<ChatLayer>(GuideManager::kLayerZOrder);
    ASSERT_NE(chat, nullptr);
    // The corner is far from the text, which shows that the whole screen takes the tap.
    touch(engine::Vec2(10, 10));
    EXPECT_EQ(layerAt<ChatLayer>(GuideManager::kLayerZOrder), nullptr);
    // The dialogue has one line, so one tap ends the step; a second next would have finished the
    // chain.
    EXPECT_EQ(currentId(1), 102);
}

TEST_F(GuideLayersTest, AStoryEndsOnItsCompleteEventAndLeavesTheNextFrame) {
    ASSERT_TRUE(support::writeArmatureExport(folder.packageRoot() + "Image/AniStory/story/story.ExportJson",
                                             {{"story", {{"body", {}}}, {{"play", 30, false, 0, {}}}}}));
    // For a story step the two names are the armature and the movement it plays.
    guide({GuideRow(101, 1).rear(102).kind(5).save().canv("story", "play").head(),
           GuideRow(102, 1).kind(1).at(10002).canv("mask")});
    ASSERT_TRUE(manager()->startGuide(10001));
    AnimationLayer* story = layerAt<AnimationLayer>(GuideManager::kLayerZOrder);
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->getOpacity(), 0);
    ASSERT_NE(story->getArmature(), nullptr);
    EXPECT_EQ(story->getArmature()->getName(), "story");
    // The 30 frames of the movement last 0.5 s, that is 25 frames of 0.02 s: after 24 the step is
    // still running, and the 25th ends it.
    for (int i = 0; i < 24; ++i) frame(0.02f);
    EXPECT_EQ(currentId(1), 101);
    frame(0.02f);
    EXPECT_EQ(currentId(1), 102);
    // The event comes from the layer's own armature, so the layer outlives the call and is taken
    // off in the following frame.
    EXPECT_NE(layerAt<AnimationLayer>(GuideManager::kLayerZOrder), nullptr);
    frame(0.02f);
    EXPECT_EQ(layerAt<AnimationLayer>(GuideManager::kLayerZOrder), nullptr);
    // A further 0.6 s shows that the ended story does not call next again.
    for (int i = 0; i < 30; ++i) frame(0.02f);
    EXPECT_EQ(currentId(1), 102);
}

TEST_F(GuideLayersTest, AStoryThatLoopsNeverEnds) {
    ASSERT_TRUE(support::writeArmatureExport(folder.packageRoot() + "Image/AniStory/story/story.ExportJson",
                                             {{"story", {{"body", {}}}, {{"circle", 20, true, 0, {}}}}}));
    // The looping movement does not send the complete event that ends a story step, so nothing
    // calls next and the layer stays on the scene.
    guide({GuideRow(101, 1).rear(102).kind(5).canv("story", "circle").head(),
           GuideRow(102, 1).kind(1).at(10002).canv("mask")});
    ASSERT_TRUE(manager()->startGuide(10001));
    for (int i = 0; i < 60; ++i) frame(0.02f);  // start and three loops
    EXPECT_NE(layerAt<AnimationLayer>(GuideManager::kLayerZOrder), nullptr);
    EXPECT_EQ(currentId(1), 101);
}

}  // namespace
