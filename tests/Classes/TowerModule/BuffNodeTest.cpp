/*
 * Checks a buff offer card: its layout, its reaction to touch and its stamp once the buff is
 * taken. The fixture supplies pictures of known size and a LayerOp as owner; card() builds an
 * offer of buff 7 and adds the card to that owner. A completed tap travels from the card's button
 * to the owner, where the tests read it back through getChosenBuff(), with -1 meaning that nothing
 * was chosen.
 */
#include "TowerModule/Screens/BuffNode.h"

#include "TowerModule/Screens/LayerOp.h"
#include "Utils/Tables/DataFileNames.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/WidgetTestScreen.h"

#include <gtest/gtest.h>

namespace {

// A buff card on the trial's window, its pictures at their sizes.
class BuffNodeTest : public WidgetTestScreen {
protected:
    BuffNodeTest() {
        for (int n = 1; n <= 3; ++n) {
            // Each position has a normal (_1) and a pressed (_2) picture. Their size feeds the
            // expected layout: the name and the price icon sit at x 150, half of 300.
            picture("Image/UINewtower/Icon/btn_buff" + std::to_string(n) + "_1.png", 300, 400);
            picture("Image/UINewtower/Icon/btn_buff" + std::to_string(n) + "_2.png", 300, 400);
        }
        picture("Image/Icon/Buff/7.png", 80, 80);
        picture("Image/Icon/global/img_zhanzhang.png", 40, 40);
        picture("Image/UINewtower/Icon/img_yiduihuan.png", 100, 60);
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n20048,Price\n");
        owner = new LayerOp();
        owner->init();
        owner->autorelease();
        scene->addChild(owner);
    }

    BuffNode* card(int position, int price) {
        tagUI_BUFF_PARAM offer;
        offer.position = position;
        offer.buffId = 7;
        offer.name = "Fury";
        offer.description = "Attack up";
        offer.price = price;
        BuffNode* node = BuffNode::create(offer, owner);
        // Positions 0, 1 and 2 land at x 200, 545 and 890. Buttons 300 wide then keep 45 points
        // between them.
        node->setPosition(engine::Vec2(345.0f * position + 200, 310));
        owner->addChild(node);
        return node;
    }
    // Only the start of a touch is sent, so the pressed state can be examined; the test has to end
    // touch 0 itself. tapOn() performs the whole tap.
    static void press(const engine::Node* node) {
        engine::Director::getInstance()->getEventDispatcher()->injectTouchBegan(
            0, support::aimAt(node));
        frame();
    }

    LayerOp* owner = nullptr;
};

TEST_F(BuffNodeTest, LaysOutTheOffer) {
    BuffNode* node = card(0, 0);
    const tagUI_Buff_Node& ui = node->getUi();
    // Positions count from 0 but picture names from 1, so position 0 uses btn_buff1.
    EXPECT_EQ(ui.button->getTextureName(), "Image/UINewtower/Icon/btn_buff1_1.png");
    EXPECT_EQ(ui.buff->getTextureName(), "Image/Icon/Buff/7.png");
    EXPECT_EQ(ui.buff->getPosition(), engine::Vec2(-2, 75));
    EXPECT_EQ(ui.name->getString(), "Fury");
    EXPECT_EQ(ui.name->getPosition(), engine::Vec2(150, 170));
    EXPECT_EQ(ui.description->getContentSize(), engine::Size(210, 170));
    EXPECT_EQ(ui.priceIcon->getPosition(), engine::Vec2(150, 43));
    // A price of zero is still printed, not left blank.
    EXPECT_EQ(ui.price->getString(), "0");
    EXPECT_EQ(ui.price->getPosition(), engine::Vec2(180, 41));
    EXPECT_EQ(ui.priceCaption->getString(), "Price:");
    EXPECT_EQ(ui.priceCaption->getPosition(), engine::Vec2(50, 41));
}

TEST_F(BuffNodeTest, TouchesPictureAndOwner) {
    BuffNode* node = card(1, 12);
    engine::ui::ImageView* button = node->getUi().button;
    press(button);
    EXPECT_EQ(button->getTextureName(), "Image/UINewtower/Icon/btn_buff2_2.png");
    // The click is already counted on the press, before the touch is released or cancelled.
    EXPECT_EQ(clicks(), 1);
    // Dragged off and let go: cancelled, nothing chosen.
    engine::Director::getInstance()->getEventDispatcher()->injectTouchMoved(0, engine::Vec2(5, 5));
    engine::Director::getInstance()->getEventDispatcher()->injectTouchEnded(0, engine::Vec2(5, 5));
    frame();
    EXPECT_EQ(button->getTextureName(), "Image/UINewtower/Icon/btn_buff2_1.png");
    EXPECT_EQ(owner->getChosenBuff(), -1);
    tapOn(button);
    EXPECT_EQ(button->getTextureName(), "Image/UINewtower/Icon/btn_buff2_1.png");
    EXPECT_EQ(owner->getChosenBuff(), 7);
}

TEST_F(BuffNodeTest, TakenBuffIsStampedAndStopsReacting) {
    BuffNode* node = card(2, 5);
    engine::ui::ImageView* button = node->getUi().button;
    // With true no stamp appears; false is what marks the buff as taken. The second round of true
    // and false makes sure that repeated updates don't pile up stamps.
    node->updateState(true);
    EXPECT_EQ(button->getChildByName(BuffNode::kStampName), nullptr);
    node->updateState(false);
    node->updateState(true);
    node->updateState(false);
    int stamps = 0;
    for (engine::Node* child : button->getChildren()) stamps += child->getName() == BuffNode::kStampName;
    EXPECT_EQ(stamps, 1);
    EXPECT_EQ(support::child(button, BuffNode::kStampName)->getPosition(), engine::Vec2(215, 360));
    // The taken card stops taking touches, so the tap below leaves the owner's choice at -1.
    EXPECT_FALSE(button->isTouchEnabled());
    tapOn(button);
    EXPECT_EQ(owner->getChosenBuff(), -1);
}

}  // namespace
