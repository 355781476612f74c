/*
 * Puts one material slot on the running scene and checks what it reports through its callback and
 * which of its nodes exist after each step. A slot is either empty, with a plus button that asks
 * for a material, or filled, with an icon and a close button. The tests move it between the two by
 * updateMaterial, by taps and by removeMaterial, stepping frames where a node changes late.
 */
#include "Classes/SmithyModule/SmithyScreen.h"
#include "SmithyModule/Screens/MaterialHeader.h"
#include "ToolModule/UIToolHeader.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A slot on the running scene, its reports recorded with whether the slot was empty then.
class MaterialHeaderTest : public SmithyScreenTest {
protected:
    MaterialHeaderTest() {
        // The callback reads the slot member, which is set only once create returns, so a report
        // made during creation would meet a null pointer.
        slot = MaterialHeader::create(
            [this](MaterialClickEvent event) {
                heard.push_back({event, slot->isEmpty()});
            },
            tagSelectedMaterialParam());
        slot->setPosition(engine::Vec2(300, 300));
        engine::Director::getInstance()->getRunningScene()->addChild(slot);
        oats.templateId = 6101;
        hay.templateId = 6102;
        frame();
    }
    struct Heard {
        MaterialClickEvent event;
        bool emptyThen;
        bool operator==(const Heard& o) const { return event == o.event && emptyThen == o.emptyThen; }
    };

    MaterialHeader* slot = nullptr;
    std::vector<Heard> heard;
    tagTOOL_INFO oats;
    tagTOOL_INFO hay;
};

TEST_F(MaterialHeaderTest, ThePlusAsksOnReleaseOnlyAndItsFrameFollowsThePress) {
    engine::EventDispatcher* touches = engine::Director::getInstance()->getEventDispatcher();
    const engine::Vec2 at = centre(slot->getAddButton());
    touches->injectTouchBegan(0, at);
    frame();
    EXPECT_FLOAT_EQ(slot->getFrame()->getScale(), 0.95f);
    // Dragging 300 away before the release cancels the press: the frame returns from 0.95 to 0.85
    // and nothing is reported.
    touches->injectTouchMoved(0, at + engine::Vec2(300, 0));
    touches->injectTouchEnded(0, at + engine::Vec2(300, 0));
    frame();
    EXPECT_FLOAT_EQ(slot->getFrame()->getScale(), 0.85f);
    EXPECT_TRUE(heard.empty());
    tapOn(slot->getAddButton());
    EXPECT_EQ(heard, (std::vector<Heard>{{MATERIAL_CLICK_EVENT_ADD, true}}));
}

TEST_F(MaterialHeaderTest, AFillShowsTheIconAndCloseButtonAndTheCloseEmptiesItFirst) {
    slot->updateMaterial({&oats, 60, 0});
    ASSERT_NE(slot->getToolHeader(), nullptr);
    EXPECT_FLOAT_EQ(slot->getToolHeader()->getScale(), 0.8f);
    ASSERT_NE(slot->getCloseButton(), nullptr);
    const engine::Size add = slot->getAddButton()->getContentSize();
    EXPECT_EQ(slot->getCloseButton()->getPosition(), engine::Vec2(add.width / 2 - 10, add.height / 2 - 10));
    EXPECT_FALSE(slot->getAddButton()->isTouchEnabled());

    slot->updateMaterial({&hay, 30, 1});
    EXPECT_FLOAT_EQ(slot->getToolHeader()->getScale(), 1.0f);
    EXPECT_EQ(slot->getParam()->nIndex, 1);
    engine::ui::Button* close = slot->getCloseButton();
    // A locked slot ignores its close button and keeps its material.
    slot->lock(true);
    tapOn(close);
    EXPECT_FALSE(slot->isEmpty());
    slot->lock(false);

    tapOn(close);
    // The recorded true means the slot was already empty when the callback ran, so a listener may
    // refill it or count the free slots at once.
    EXPECT_EQ(heard, (std::vector<Heard>{{MATERIAL_CLICK_EVENT_REMOVE, true}}));
    EXPECT_EQ(slot->getToolHeader(), nullptr);
    EXPECT_TRUE(slot->getAddButton()->isTouchEnabled());
    // The tapped button stays attached until the next frame, which keeps it alive while its own
    // click is still being handled.
    EXPECT_EQ(close->getParent(), slot);
    frames(1);
    EXPECT_EQ(slot->getCloseButton(), nullptr);

    // Emptying an empty slot still reports; locking it stops its plus.
    slot->removeMaterial();
    EXPECT_EQ(heard.size(), 2u);
    slot->lock(true);
    EXPECT_FALSE(slot->getAddButton()->isTouchEnabled());
}

}  // namespace
