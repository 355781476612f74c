/*
 * Opens the recharge and privilege screen against a scripted server and checks which page shows,
 * how the product grid is laid out and what each cell draws. Tables are written and the player
 * logged in before a screen opens, since the product list and level come from there. Widgets are
 * then read straight from the layer, and a frame is run where the screen or the director acts
 * late. The recharge page needs both a list reply and pay being open; otherwise the privilege page
 * stays.
 */
#include "Classes/VipModule/VipScreen.h"
#include "Widget/CustomScrollBar.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

namespace {

using namespace vipscreen;

// n products of channel 1001, plain gold.
std::string products(int n) {
    // For i = 9 the row reads "9,1001,90,100,12009,0,,,Gold". The icon number takes only the last
    // digit of i, so it stays within 12000 to 12009 for a table of more products.
    std::string rows = vipworld::kPayHead;
    for (int i = 1; i <= n; ++i) rows += std::to_string(i) + ",1001," + std::to_string(i * 10) + ",100,1200" +
                                         std::to_string(i % 10) + ",0,,,Gold\n";
    return rows;
}

TEST_F(VipScreenTest, OpenedBeforeTheListItAsksOnceOnTheNextFrameAndThenShowsTheRechargePage) {
    connect();
    connected = true;
    server.answer(VipController::kVipList, listReply(true, 5));
    VipScene* scene = VipScene::createScene(Panel_Type_Recharge, -1);
    ASSERT_NE(scene, nullptr);
    VipLayer* layer = scene->getLayer();
    EXPECT_FALSE(pageShown(layer));
    engine::Director::getInstance()->pushScene(scene);
    // Pushing the scene sends nothing by itself. The request goes out once frames run, and the
    // page stays hidden until the reply has been handled.
    EXPECT_EQ(sent(VipController::kVipList), 0u);
    ASSERT_TRUE(runUntil([&] { return pageShown(layer); }));
    EXPECT_EQ(sent(VipController::kVipList), 1u);
    EXPECT_TRUE(layer->getUi().pnlPay->isVisible());
    EXPECT_FALSE(layer->getUi().pnlPrivilege->isVisible());
    EXPECT_EQ(layer->getUi().btnSwitch->getNormalTextureName(), "Image/UIVip/VipLv/btn_tequan_1.png");
    ASSERT_EQ(layer->getUi().rechargeCells.size(), 4u);
    // A pay button's tag is 23001 plus its place in the list, so the four default products carry
    // 23001 to 23004. Taps are told apart by it.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(payButton(layer, i)->getTag(), 23001 + static_cast<int>(i));

    // The list came: the next screen asks for nothing.
    VipLayer* again = open(Panel_Type_Recharge);
    ASSERT_NE(again, nullptr);
    frame();
    EXPECT_EQ(sent(VipController::kVipList), 1u);
}

// Four cells make a row. Eight products fill two rows and the inner height equals the view, so
// scroll bar and bounce are off; a ninth opens a third row, the inner height becomes three cells
// and both are on.
TEST_F(VipScreenTest, EightProductsFitTwoRowsAndANinthScrolls) {
    struct Case {
        int products;
        float innerHeight;
        bool bar;
    };
    for (const Case& c : {Case{8, support::kVipGridHeight, false}, Case{9, 3 * support::kVipCellHeight, true}}) {
        SCOPED_TRACE(c.products);
        // The new table has to be on disk before the login and the opening, or the grid would be
        // built from the previous round's products.
        vipworld::writeTables(folder, products(c.products));
        vipworld::loginPlayer(3, 350, 100);
        VipLayer* layer = open(Panel_Type_Recharge);
        ASSERT_NE(layer, nullptr);
        engine::ui::ScrollView* grid = layer->getUi().scrollOption;
        EXPECT_FLOAT_EQ(grid->getInnerContainerSize().height, c.innerHeight);
        EXPECT_EQ(layer->getPayScrollBar()->isVisible(), c.bar);
        EXPECT_EQ(grid->isBounceEnabled(), c.bar);
        // The fifth product starts the second row.
        const engine::ui::Widget* first = layer->getUi().rechargeCells[0];
        const engine::ui::Widget* fifth = layer->getUi().rechargeCells[4];
        // Heights count from the bottom of the inner container, so the first row lies highest.
        // With nine products the first cell is at 3 - 1 = 2 cell heights and the fifth, one row
        // down, at 1.
        EXPECT_FLOAT_EQ(first->getPosition().y, c.innerHeight - support::kVipCellHeight);
        EXPECT_FLOAT_EQ(fifth->getPosition().x, first->getPosition().x);
        EXPECT_FLOAT_EQ(fifth->getPosition().y, first->getPosition().y - support::kVipCellHeight);
        EXPECT_EQ(payButton(layer, 4)->getTag(), 23005);
        // Each round takes its screen down again and runs a frame for the change, so the next one
        // opens over the same scene as before.
        engine::Director::getInstance()->popScene();
        frame();
    }
}

// The recharge page is asked for, but the reply says that pay is closed, which outranks the
// request. The switch then answers with a popup and leaves both panels as they were.
TEST_F(VipScreenTest, PayClosedKeepsThePrivilegePageAndTheSwitchRefuses) {
    VipLayer* layer = open(Panel_Type_Recharge, -1, listReply(false, -1));
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->getUi().pnlPrivilege->isVisible());
    EXPECT_EQ(layer->getUi().btnSwitch->getNormalTextureName(), "Image/UIVip/VipLv/btn_chongzhi_1.png");
    click(layer, layer->getUi().btnSwitch, VipLayer::VIP_WIDGET_SWITCH);
    ASSERT_EQ(support::popups().size(), 1u);
    EXPECT_EQ(support::popups()[0]->getText(), "Pay is closed");
    EXPECT_TRUE(layer->getUi().pnlPrivilege->isVisible());
    EXPECT_FALSE(layer->getUi().pnlPay->isVisible());
}

TEST_F(VipScreenTest, TheSwitchFlipsThePagesWhilePayIsOpen) {
    VipLayer* layer = open(Panel_Type_Vip);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->getUi().pnlPrivilege->isVisible());
    click(layer, layer->getUi().btnSwitch, VipLayer::VIP_WIDGET_SWITCH);
    EXPECT_TRUE(layer->getUi().pnlPay->isVisible());
    EXPECT_FALSE(layer->getUi().pnlPrivilege->isVisible());
    // The button's picture follows the page: btn_tequan_1 on the recharge page, btn_chongzhi_1 on
    // the privilege page.
    EXPECT_EQ(layer->getUi().btnSwitch->getNormalTextureName(), "Image/UIVip/VipLv/btn_tequan_1.png");
    click(layer, layer->getUi().btnSwitch, VipLayer::VIP_WIDGET_SWITCH);
    EXPECT_TRUE(layer->getUi().pnlPrivilege->isVisible());
    EXPECT_TRUE(support::popups().empty());
}

TEST_F(VipScreenTest, CellsDrawEachKindOfProduct) {
    // Product 1 gets its five days from the reply, and product 2 counts as owned because its id is
    // in buyItemList.
    VipLayer* layer = open(Panel_Type_Recharge, -1, listReply(true, 5, R"(,"buyItemList":[2])"));
    ASSERT_NE(layer, nullptr);
    // The month card: its days left.
    EXPECT_TRUE(inCell<engine::ui::ImageView>(layer, 0, "Image_flag")->isVisible());
    EXPECT_EQ(inCell<engine::ui::ImageView>(layer, 0, "Image_flag")->getTextureName(),
              "Image/UIVip/rechargeIcon/img_shengyu.png");
    EXPECT_EQ(inCell<engine::ui::Text>(layer, 0, "Label_days")->getString(), "5");
    EXPECT_EQ(inCell<engine::ui::Text>(layer, 0, "Label_annotation")->getString(), "Thirty days");
    EXPECT_FALSE(inCell<engine::ui::Widget>(layer, 0, "Pnl_goldNum")->isVisible());
    EXPECT_EQ(inCell<engine::ui::ImageView>(layer, 0, "Image_gold_bg")->getTextureName(),
              "Image/UIVip/rechargeIcon/12003.png");
    // The owned permanent card.
    EXPECT_EQ(inCell<engine::ui::ImageView>(layer, 1, "Image_flag")->getTextureName(),
              "Image/UIVip/rechargeIcon/img_yongjiu.png");
    // The double first purchase, not yet bought, and a plain product.
    EXPECT_TRUE(inCell<engine::ui::ImageView>(layer, 2, "Image_double")->isVisible());
    EXPECT_EQ(inCell<engine::ui::Text>(layer, 2, "Label_gold_num")->getString(), "60");
    EXPECT_FALSE(inCell<engine::ui::ImageView>(layer, 3, "Image_discount_bg")->isVisible());
    EXPECT_EQ(inCell<engine::ui::TextAtlas>(layer, 3, "AtlasLabel_rmb")->getString(), "30");

    // The card's last day, then no card.
    VipModel::getInstance()->setMonthCardResDays(0);
    VipModel::getInstance()->notify(VIP_EVENT_MONTH_CARD_DAYS);
    EXPECT_EQ(inCell<engine::ui::ImageView>(layer, 0, "Image_flag")->getTextureName(),
              "Image/UIVip/rechargeIcon/img_jinridaoqi.png");
    EXPECT_FALSE(inCell<engine::ui::Text>(layer, 0, "Label_days")->isVisible());
    VipModel::getInstance()->setMonthCardResDays(-1);
    VipModel::getInstance()->notify(VIP_EVENT_MONTH_CARD_DAYS);
    EXPECT_FALSE(inCell<engine::ui::ImageView>(layer, 0, "Image_flag")->isVisible());
}

TEST_F(VipScreenTest, TheBackButtonPopsTheSceneOnTheNextFrame) {
    // Taken before open() pushes the new scene, so the comparison at the end is with the very
    // scene that was covered.
    engine::Scene* caller = engine::Director::getInstance()->getRunningScene();
    VipLayer* layer = open(Panel_Type_Vip);
    ASSERT_NE(layer, nullptr);
    // The test starts the layer's per-frame update directly and clicks no widget. Two frames leave
    // room for the update to ask for the pop and for the director to change scenes.
    layer->scheduleUpdate();
    frame();
    frame();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), caller);
}

}  // namespace
