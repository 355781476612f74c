/*
 * Checks the button that hides a layout button and shows a looping armature in its place, while
 * still taking touches. The fixture writes a sprite sheet and an armature export to disk, builds
 * the layout button from them, and make() wraps it and finds the armature among the children.
 * Tests then inject raw touch phases and follow the armature's scale, the click count and the
 * callbacks received.
 */
#include "Widget/AniButton.h"

#include "engine/SpriteFrameCache.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "support/WidgetTestScreen.h"
#include "support/fixtures/AnimationFiles.h"
#include "support/fixtures/SpriteSheetFile.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An activity button of the main city: its picture a frame of a sheet (120 x 80), its
// armature "Ani_act" looping its first movement.
class AniButtonTest : public WidgetTestScreen {
protected:
    AniButtonTest() {
        picture("Image/UInewmain/buttons.png", 256, 256);
        EXPECT_TRUE(support::writeSpriteSheet(folder.packageRoot() + "Image/UInewmain/buttons.plist", "buttons.png",
                                              {{"btn_act.png", 0, 0, 120, 80}}));
        // Has to come before the button is created, since the PLIST type looks the picture up by
        // frame name among the loaded sheets.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("Image/UInewmain/buttons.plist");
        EXPECT_TRUE(
            support::writeArmatureExport(folder.packageRoot() + "Image/Ani_act/Ani_act.ExportJson",
                                         {{"Ani_act", {}, {{"shine", 30, true, 0, {}}, {"idle", 20, true, 0, {}}}}}));
        layoutButton = engine::ui::Button::create("btn_act.png", "", "", engine::ui::Widget::TextureResType::PLIST);
        layoutButton->setPosition(engine::Vec2(640, 360));
        scene->addChild(layoutButton);
    }
    // Armature data is kept in a singleton, so it is dropped here to make the next test load its
    // own.
    ~AniButtonTest() override { engine::ArmatureDataManager::destroyInstance(); }

    AniButton* make(AniButton::Callback callback) {
        AniButton* button = AniButton::create(layoutButton, "Ani_act", std::move(callback));
        // Cleared first, so a button without an armature leaves null here instead of the one found
        // by an earlier call. The button itself must exist, as its children are read.
        armature = nullptr;
        for (engine::Node* child : button->getChildren()) {
            if (auto* found = dynamic_cast<engine::Armature*>(child)) armature = found;
        }
        return button;
    }
    static engine::EventDispatcher* input() { return engine::Director::getInstance()->getEventDispatcher(); }

    engine::ui::Button* layoutButton = nullptr;
    engine::Armature* armature = nullptr;
    std::vector<engine::ui::Widget::TouchEventType> calls;
};

// The wrapper sits at the middle of the 120 x 80 layout button, at (60, 40), and takes over its
// size. The armature is a child of the invisible wrapper but must not inherit its opacity, or
// nothing would be seen.
TEST_F(AniButtonTest, InvisibleButtonsOverAVisibleArmature) {
    AniButton* button = make(nullptr);
    EXPECT_EQ(button->getParent(), layoutButton);
    EXPECT_EQ(button->getContentSize(), engine::Size(120, 80));
    EXPECT_EQ(button->getPosition(), engine::Vec2(60, 40));
    EXPECT_EQ(layoutButton->getDisplayedOpacity(), 0);
    EXPECT_EQ(button->getDisplayedOpacity(), 0);
    ASSERT_NE(armature, nullptr);
    EXPECT_EQ(armature->getDisplayedOpacity(), 255);
    EXPECT_EQ(armature->getPosition(), engine::Vec2(60, 40));
    EXPECT_EQ(armature->getAnimation()->getCurrentMovementID(), "shine");
}

TEST_F(AniButtonTest, PressShrinksAndOnlyAnEndedTapCallsBack) {
    // Stores the type of whatever call arrives, so a callback on the press or the move would be
    // counted as well.
    AniButton* button = make([this](engine::Ref*, engine::ui::Widget::TouchEventType type) { calls.push_back(type); });
    const engine::Vec2 centre = button->convertToWorldSpace(engine::Vec2(60, 40));
    struct Case {
        const char* name;
        engine::Vec2 moveTo;
        engine::Vec2 endAt;
        size_t callbacks;
    };
    // A shift of 3 stays on the button, whose half width is 60; a shift of 300 leaves it, and the
    // release then calls nothing back.
    const Case cases[] = {
        {"tap", centre + engine::Vec2(3, 0), centre + engine::Vec2(3, 0), 1},
        {"cancelled off the button", centre + engine::Vec2(300, 0), centre + engine::Vec2(300, 0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        const int before = clicks();
        input()->injectTouchBegan(0, centre);
        frame();
        EXPECT_FLOAT_EQ(armature->getScale(), 0.9f);
        // The click is counted at the press, before it is known whether the touch will end as a
        // tap. The count runs on across cases, hence the comparison with `before`.
        EXPECT_EQ(clicks(), before + 1);
        input()->injectTouchMoved(0, c.moveTo);
        frame();
        // A move restores the scale at once.
        EXPECT_FLOAT_EQ(armature->getScale(), 1.0f);
        input()->injectTouchEnded(0, c.endAt);
        frame();
        EXPECT_FLOAT_EQ(armature->getScale(), 1.0f);
        EXPECT_EQ(calls.size(), c.callbacks);
        if (c.callbacks == 1) {
            EXPECT_EQ(calls[0], engine::ui::Widget::TouchEventType::ENDED);
        }
    }
}

// No move is sent between press and release, so here the release itself has to bring the scale
// back from 0.9, even with no callback to call.
TEST_F(AniButtonTest, EmptyCallbackStillRestoresTheScale) {
    AniButton* button = make(nullptr);
    const engine::Vec2 centre = button->convertToWorldSpace(engine::Vec2(60, 40));
    input()->injectTouchBegan(0, centre);
    frame();
    EXPECT_FLOAT_EQ(armature->getScale(), 0.9f);
    input()->injectTouchEnded(0, centre);
    frame();
    EXPECT_FLOAT_EQ(armature->getScale(), 1.0f);
}

// Without a layout button nothing is built and create() returns null, which the caller has to
// expect.
TEST_F(AniButtonTest, NoButtonNoAniButton) { EXPECT_EQ(AniButton::create(nullptr, "Ani_act", nullptr), nullptr); }

}  // namespace
