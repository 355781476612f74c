/*
 * Follows sell and use requests through the bag's detail panel: a tap on an icon picks the item, a
 * button opens a dialog or sends at once, and the reply changes the item store, which the grid and
 * detail then show. Each test queues the server's answer before confirming, compares the body
 * sent, and waits for the reply before reading the widgets. The expected prices, options and
 * limits come from the rows of BagTables.
 */
#include "BagScreen.h"

#include "ToolModule/CustomPop.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/PopReward.h"
#include "support/Found.h"

#include <gtest/gtest.h>

namespace {

// The detail's Sell and Use buttons, their dialogs and the replies, against the loopback
// game server.
class LayerToolDetailTest : public BagScreen {
protected:
    LayerToolDetailTest() { connect(); }

    // Sends nothing itself: runs frames until the server has `count` requests of `command`.
    bool sent(int command, size_t count) {
        // Counts every request of that command since the test began, not only new ones.
        return runUntil([&] { return bodiesOf(command).size() >= count; });
    }
    // True at once if an earlier reply to the command is still recorded, so a test that sends the
    // same command twice clears the recorder in between.
    bool replied(int command) {
        return runUntil([&] { return recorder.has(command); });
    }
    int popRewards() const {
        int count = 0;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            // The comparison adds 1 for a reward window and 0 for any other child.
            count += dynamic_cast<PopReward*>(child) != nullptr;
        }
        return count;
    }
    std::string tipText() const {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            // The first tip with a label wins; without one the result is an empty string.
            if (auto* tip = dynamic_cast<CustomTips*>(child); tip && tip->getLabel())
                return tip->getLabel()->getString();
        }
        return "";
    }
    // A closed dialog's slider waits 1000 above its home position, and opening the dialog brings
    // it down.
    static bool parked(const QuantitySlideBar* slider, float home) { return slider->getPositionY() == home + 1000.0f; }
};

TEST_F(LayerToolDetailTest, DetailButtonsFollowTheItemTable) {
    BagTables::hold({BagTables::item(10, BagTables::kPotion, 4), BagTables::item(12, BagTables::kOre, 5),
                     BagTables::item(13, BagTables::kElixir, 2), BagTables::item(14, BagTables::kChip, 3)});
    LayerTool* bag = open();
    const UI_TOOL& ui = bag->getUi();
    const float centre = ui.pnlButtons->getContentSize().width / 2;
    // Positions are checked for hidden buttons too: whenever Use is hidden, Sell moves to the
    // centre, even if it is hidden itself.
    struct Case {
        int id;
        bool sell;
        bool use;
        float sellX;
        float useX;
    };
    // The elixir needs level 30; the main hero is at 29.
    const Case cases[] = {
        {10, true, true, ui.sellPos.x, ui.usePos.x},
        {12, true, false, centre, ui.usePos.x},
        {13, false, false, centre, ui.usePos.x},
        {14, false, false, centre, ui.usePos.x},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        tapOn(bag->getToolIcon(c.id, 0));
        EXPECT_EQ(ui.btnSell->isVisible(), c.sell);
        EXPECT_EQ(ui.imgPrice->isVisible(), c.sell);
        EXPECT_EQ(ui.btnUse->isVisible(), c.use);
        EXPECT_FALSE(ui.btnJump->isVisible());
        EXPECT_FLOAT_EQ(ui.btnSell->getPositionX(), c.sellX);
        EXPECT_FLOAT_EQ(ui.btnUse->getPositionX(), c.useX);
    }
    tapOn(bag->getToolIcon(10, 0));
    EXPECT_EQ(ui.labPriceNum->getString(), "25");
    // The level is compared when an icon is tapped, so the hero is raised first and the elixir
    // tapped again. Use then stands alone, as the elixir cannot be sold, and takes the centre.
    BagTables::mainHero(30);
    tapOn(bag->getToolIcon(13, 0));
    EXPECT_TRUE(ui.btnUse->isVisible());
    EXPECT_FLOAT_EQ(ui.btnUse->getPositionX(), centre);
}

TEST_F(LayerToolDetailTest, SellingTheLastUnitAsksFirst) {
    BagTables::hold({BagTables::item(10, BagTables::kPotion, 1), BagTables::item(12, BagTables::kOre, 5)});
    LayerTool* bag = open();
    tapOn(bag->getToolIcon(10, 0));
    // With a single unit there is no count to choose, so a question pops up in place of the sell
    // dialog.
    tapOn(bag->getUi().btnSell);
    ASSERT_EQ(linktest::popups().size(), 1u);
    CustomPop* pop = linktest::popups()[0];
    EXPECT_EQ(pop->getText(), "Sell it?");
    EXPECT_FALSE(bag->getUi().pnlSell->isVisible());
    // An entry with stat "D" removes the held item; "U", used in other replies, updates it to the
    // stack given.
    server.answer(12016, R"({"result":1,"data":{"amount":1,"itemList":[{"id":10,"stat":"D"}]}})");
    pop->onBtnClicked(pop, engine::ui::Widget::TouchEventType::ENDED, CustomRetType::Ok);
    ASSERT_TRUE(sent(12016, 1));
    EXPECT_EQ(bodiesOf(12016)[0], parsed(R"({"amount":1,"itemId":10})"));
    ASSERT_TRUE(replied(12016));
    // Sold out: the grid is rebuilt and the ore, now first, is selected.
    EXPECT_EQ(bag->getSelectedId(), 12);
    // The icon still exists after the rebuild but is hidden, ready for reuse.
    EXPECT_FALSE(bag->getToolIcon(10, 0)->isVisible());
}

TEST_F(LayerToolDetailTest, SellDialogSendsTheChosenCountAndKeepsTheRest) {
    BagTables::hold({BagTables::item(10, BagTables::kPotion, 10)});
    LayerTool* bag = open();
    const UI_TOOL& ui = bag->getUi();
    QuantitySlideBar* slider = bag->getSlider(LayerTool::kSellSliderTag);
    ASSERT_NE(slider, nullptr);
    // The dialog is still closed, so the slider is parked and its home lies 1000 lower.
    const float home = slider->getPositionY() - 1000.0f;
    tapOn(ui.btnSell);
    ASSERT_TRUE(ui.pnlSell->isVisible());
    EXPECT_EQ(ui.sellName->getString(), "Potion");
    EXPECT_EQ(ui.sellNum->getString(), "数量：10");
    EXPECT_FALSE(parked(slider, home));
    // The dialog starts at one unit, priced 25; choosing three makes 75.
    EXPECT_EQ(ui.sellNumTotal->getString(), "25");
    choose(slider, 3, 10);
    EXPECT_EQ(ui.sellNumTotal->getString(), "75");

    // Refused: its message is shown and the dialog stays.
    server.answer(12016, R"({"result":2,"msg":"Not now"})");
    tapOn(ui.sellMakeSure);
    ASSERT_TRUE(replied(12016));
    EXPECT_EQ(bodiesOf(12016)[0], parsed(R"({"amount":3,"itemId":10})"));
    ASSERT_EQ(linktest::popups().size(), 1u);
    EXPECT_EQ(linktest::popups()[0]->getText(), "Not now");
    EXPECT_TRUE(ui.pnlSell->isVisible());

    // Forgets the refused reply, which would otherwise satisfy the next wait before the second one
    // arrives.
    recorder.heard.clear();
    server.answer(12016,
                  R"({"result":1,"data":{"amount":3,"itemList":[{"id":10,"templateId":1001,"stack":7,"stat":"U"}]}})");
    tapOn(ui.sellMakeSure);
    ASSERT_TRUE(replied(12016));
    EXPECT_FALSE(ui.pnlSell->isVisible());
    EXPECT_TRUE(parked(slider, home));
    // Selling 3 of 10 leaves 7, and the sold item stays selected.
    EXPECT_EQ(bag->getSelectedIcon()->getNum(), 7);
    EXPECT_EQ(ui.consume.labNum->getString(), "拥有7个");
}

TEST_F(LayerToolDetailTest, ChestRewardsPopUpOnceAfterTheUse) {
    BagTables::hold({BagTables::item(20, BagTables::kChest, 1)});
    LayerTool* bag = open();
    // showItem lists the rewards to display, while itemList holds the changes to the store.
    server.answer(12008, R"({"result":1,"data":{"amount":1,"itemTyp":7,"showItem":[{"id":11001,"amount":30},)"
                         R"({"id":1003,"amount":2}],"itemList":[{"id":20,"stat":"D"}]}})");
    // A single chest is used at once, without the count dialog.
    tapOn(bag->getUi().btnUse);
    EXPECT_FALSE(bag->getUi().pnlUse->isVisible());
    ASSERT_TRUE(replied(12008));
    // getItemId is -1 when the item offers no choice.
    EXPECT_EQ(bodiesOf(12008)[0], parsed(R"({"amount":1,"getItemId":-1,"itemId":20})"));
    frame();
    EXPECT_EQ(popRewards(), 1);
    // The flag and the reward list are cleared once shown, so a later frame does not open the
    // window again.
    EXPECT_FALSE(ToolModel::getInstance()->getIsUsedBox());
    EXPECT_TRUE(ToolModel::getInstance()->getUsedBoxInfo().empty());
    // The only item is gone, and 0 stands for no selection.
    EXPECT_EQ(bag->getSelectedId(), 0);
}

TEST_F(LayerToolDetailTest, UseDialogForSeveralUnits) {
    BagTables::hold({BagTables::item(10, BagTables::kPotion, 6)});
    LayerTool* bag = open();
    const UI_TOOL& ui = bag->getUi();
    tapOn(ui.btnUse);
    ASSERT_TRUE(ui.pnlUse->isVisible());
    EXPECT_EQ(ui.useNum->getString(), "数量：6");
    // Two of six leaves a stack of 4, which the reply carries and both the icon and the detail
    // must show.
    choose(bag->getSlider(LayerTool::kUseSliderTag), 2, 6);
    server.answer(
        12008,
        R"({"result":1,"data":{"amount":2,"itemTyp":1,"itemList":[{"id":10,"templateId":1001,"stack":4,"stat":"U"}]}})");
    tapOn(ui.useMakeSure);
    ASSERT_TRUE(replied(12008));
    EXPECT_EQ(bodiesOf(12008)[0], parsed(R"({"amount":2,"getItemId":-1,"itemId":10})"));
    EXPECT_FALSE(ui.pnlUse->isVisible());
    EXPECT_EQ(bag->getToolIcon(10, 0)->getNum(), 4);
    EXPECT_EQ(ui.consume.labNum->getString(), "拥有4个");
}

TEST_F(LayerToolDetailTest, ChoiceChestNeedsAPickedOption) {
    BagTables::hold({BagTables::item(30, BagTables::kChoiceChest, 5)});
    LayerTool* bag = open();
    tapOn(bag->getUi().btnUse);
    ASSERT_TRUE(bag->getUi().pnlExchange->isVisible());
    ASSERT_EQ(bag->getExchangeOptions().size(), 2u);
    EXPECT_EQ(bag->getExchangeOptions()[1].templateId, BagTables::kShield);
    EXPECT_EQ(bag->getExchangeOptions()[1].amount, 3);
    auto* options = support::widget<engine::ui::Layout>(bag->getUi().pnlExchange, "Pnl_items");
    ASSERT_NE(options, nullptr);
    auto option = [&](int n) {
        // Option layouts are numbered from 1, while getExchangeOptions() counts from 0.
        return engine::ui::Helper::seekChildByName<engine::ui::Layout>(options, "Pnl_item" + std::to_string(n));
    };
    const float width = option(1)->getContentSize().width;
    EXPECT_FLOAT_EQ(option(1)->getPositionX(), 95 + width);
    // Each further option sits one width plus a gap of 20 to the right. The chest offers two, so
    // the third layout stays hidden.
    EXPECT_FLOAT_EQ(option(2)->getPositionX(), 95 + width + (width + 20));
    EXPECT_FALSE(option(3)->isVisible());
    ASSERT_NE(option(2)->getChildByName(LayerTool::kOptionIconName), nullptr);

    auto* confirm = support::widget<engine::ui::Button>(bag->getUi().pnlExchange, "Btn_makesure");
    // Nothing is picked yet, so confirming gives a tip and sends no request.
    tapOn(confirm);
    frame();
    EXPECT_EQ(tipText(), "Pick one first");
    EXPECT_TRUE(bodiesOf(12008).empty());

    tapOn(option(2));
    choose(bag->getSlider(LayerTool::kExchangeSliderTag), 4, 5);
    // Four chests of the second option yield 4 x 3 = 12 shields and leave 1 of the 5 chests.
    server.answer(12008, R"({"result":1,"data":{"amount":4,"itemTyp":16,"showItem":[{"id":2002,"amount":12}],)"
                         R"("itemList":[{"id":30,"templateId":7002,"stack":1,"stat":"U"}]}})");
    tapOn(confirm);
    ASSERT_TRUE(replied(12008));
    // The pick travels as the template id of the option, 2002, and not as its position.
    EXPECT_EQ(bodiesOf(12008)[0], parsed(R"({"amount":4,"getItemId":2002,"itemId":30})"));
    frame();
    EXPECT_FALSE(bag->getUi().pnlExchange->isVisible());
    EXPECT_EQ(popRewards(), 1);
    // The exchange mark is reset after the reply, so the next use does not count as an exchange.
    EXPECT_FALSE(ToolModel::getInstance()->getIsExchange());
}

}  // namespace
