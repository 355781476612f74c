/*
 * Drives the goods pages of the shop hub against the loopback server: each test opens the hub on a
 * kind, then taps, calls the page or feeds notices to the store, and reads the result from the
 * widgets, the tips and the requests sent. The page and the store share the player's data, so
 * tests change gold, coin or score there directly. Effects that wait for the next frame need a
 * call to frame() before they are checked.
 */
#include "Classes/ShopModule/ShopHubWorld.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "ShopModule/Screens/LayerShopOne.h"
#include "ToolModule/CustomGoldTips.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/Goods/GoodsCell.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/Popups.h"

namespace {

using support::takeTip;

class ShopGoodsPageTest : public ShopHubWorld {
protected:
    // Opens the hub with its free draw 100 seconds away and hands out the goods page it shows, or
    // null when there is no hub. Each call pushes another scene, so a test that wants a second
    // page pops the first one before it.
    LayerShopOne* page(int kind, int goods = 2, const std::string& items = "") {
        ShopLayer* hub = open(kind, goods, 100, items);
        return hub != nullptr ? hub->getGoodsPage() : nullptr;
    }
};

TEST_F(ShopGoodsPageTest, TheGridHasAtLeastTwoRowsOfFourAndABarFromTheThird) {
    struct Case {
        int goods;
        float height;
        bool bar;
    };
    // A row is 215 high. Eight goods fill two rows, 2 x 215 = 430, and need no bar; the ninth
    // starts a third row, 3 x 215 = 645, and the bar appears.
    for (const Case& c : {Case{8, 430.0f, false}, Case{9, 645.0f, true}}) {
        SCOPED_TRACE(c.goods);
        LayerShopOne* shop = page(3, c.goods);
        ASSERT_NE(shop, nullptr);
        ASSERT_EQ(shop->getCells().size(), static_cast<size_t>(c.goods));
        EXPECT_FLOAT_EQ(shop->panelUi().scrollContent->getInnerContainerSize().height, c.height);
        EXPECT_EQ(shop->panelUi().scrollBar->isVisible(), c.bar);
        // Index 5 is the second cell of the second row. Its centre lies half a column plus one
        // column from the left, and one and a half rows below the top: 1.5 x 215 = 322.5.
        const engine::Vec2 fifth = shop->getCells().at(5)->getPosition();
        EXPECT_FLOAT_EQ(fifth.x, support::kShopHubGridWidth / 8 + support::kShopHubGridWidth / 4);
        EXPECT_FLOAT_EQ(fifth.y, c.height - 322.5f);
        // Each cell is drawn around the point the grid gives it: four columns fill the width
        // and the top row starts at the top.
        for (size_t i = 0; i < 4; ++i) {
            const engine::Rect box = shop->getCells().at(i)->getBoundingBox();
            EXPECT_FLOAT_EQ(box.getMinX(), static_cast<float>(i) * support::kShopHubGridWidth / 4) << i;
            EXPECT_FLOAT_EQ(box.getMaxY(), c.height) << i;
            const engine::Rect button = shop->getCells().at(i)->ui().btnItem->getBoundingBox();
            EXPECT_LE(button.getMaxX(), box.size.width) << i;
            EXPECT_LE(button.getMaxY(), box.size.height) << i;
        }
        // Takes the hub off again so that the next case opens over the same scene as this one did.
        engine::Director::getInstance()->popScene();
        frame();
    }
}

TEST_F(ShopGoodsPageTest, TheGeneralGoodsHaveNoCurrencyBoxTheArenaShowsItsOwn) {
    LayerShopOne* general = page(3);
    ASSERT_NE(general, nullptr);
    EXPECT_FALSE(general->panelUi().imgDi2->isVisible());
    engine::Director::getInstance()->popScene();
    frame();
    ShopData::player().score = 60;
    LayerShopOne* arena = page(4);
    ASSERT_NE(arena, nullptr);
    EXPECT_TRUE(arena->panelUi().imgDi2->isVisible());
    EXPECT_EQ(arena->panelUi().imgScore->getTextureName(), "Image/UIShopexc/Img/img_icon_rongyu.png");
    EXPECT_EQ(arena->panelUi().labScore->getString(), "60");
}

TEST_F(ShopGoodsPageTest, ARefusedPurchaseNamesWhatIsShort) {
    // The three entries cost 30 each in a different way: cost type 3 is the shop's own currency, 1
    // is gold and 2 is coin. Cells count from 0, so entry 1 is clicked as 0.
    LayerShopOne* arena =
        page(4, 3, entries(1, 3, 30) + "," + ShopData::item(2, 1, 30, 1, 0) + "," + ShopData::item(3, 2, 30, 1, 0));
    ASSERT_NE(arena, nullptr);
    ShopData::player().gold = 0;
    ShopData::player().coin = 0;
    engine::AudioEngine::getInstance()->clearCalls();
    // A negative index is dropped before the click sound, which is why the sound count is still 0.
    arena->onItemClicked(-1);
    EXPECT_EQ(played("dianji"), 0);
    arena->onItemClicked(0);
    EXPECT_EQ(takeTip(), "Honour is short");
    EXPECT_EQ(played("dianji"), 1);
    arena->onItemClicked(1);
    EXPECT_EQ(onRunning<CustomGoldTips>(), 1);
    arena->onItemClicked(2);
    EXPECT_EQ(onRunning<LayerCommonBuy>(), 1);
    arena->onItemClicked(3);  // past the list: the store refuses it
    EXPECT_EQ(takeTip(), "");
    // Gives a wrongly queued purchase the chance to go out before the ledger is found empty.
    frame();
    EXPECT_TRUE(sent(ShopRequestLedger::kPurchase).empty());
}

TEST_F(ShopGoodsPageTest, APurchaseAndARefreshEachTellOnceInTheNextPublicInfo) {
    LayerShopOne* general = page(3);
    ASSERT_NE(general, nullptr);
    store()->setChouSuccessful(true);
    store()->setFreshSuccessful(true);
    // Both flags are used up by this one call, the purchase telling first. The second call below
    // finds them cleared and shows nothing.
    store()->updatePublicInfo();
    EXPECT_EQ(takeTip(), "Bought");
    EXPECT_EQ(takeTip(), "Refreshed");
    store()->updatePublicInfo();
    EXPECT_EQ(takeTip(), "");
    EXPECT_EQ(general->panelUi().labCount->getString(), "2");
}

TEST_F(ShopGoodsPageTest, TheRefreshShowsItsPriceAndRefusesWhatCannotBeDone) {
    LayerShopOne* general = page(3);
    ASSERT_NE(general, nullptr);
    const UI_Son& ui = general->panelUi();
    EXPECT_EQ(ui.btnRefresh->getNormalTextureName(), "Image/UIShopexc/Img/btn_shuaxin2_1.png");
    EXPECT_EQ(ui.labCost->getString(), "10");
    // One second off 3662 leaves 3661, which is 3600 + 60 + 1 and so reads 01:01:01.
    store()->setStamp(3662);
    store()->timeTick(1);
    EXPECT_EQ(ui.labTime->getString(), "01:01:01");

    ShopData::player().gold = 0;
    tapOn(ui.btnRefresh);
    EXPECT_EQ(onRunning<CustomGoldTips>(), 1);
    // A copy of the child list, because removing a popup changes the list that would otherwise be
    // walked.
    const std::vector<engine::Node*> shown = running()->getChildren();
    for (engine::Node* child : shown)
        if (dynamic_cast<CustomGoldTips*>(child) != nullptr) child->removeFromParent();
    // Gold is still 0 at this point, yet the tap is answered with the tip about the refresh limit.
    ShopData::today().goldshopNum = 2;
    tapOn(ui.btnRefresh);
    EXPECT_EQ(takeTip(), "No refresh left");
    frame();
    EXPECT_EQ(sent(ShopRequestLedger::kGoods).size(), 1u) << "only the page's first request";
}

TEST_F(ShopGoodsPageTest, ASoldNoticeMarksItsCellAndOneForACellNotShownChangesNothing) {
    LayerShopOne* general = page(3);
    ASSERT_NE(general, nullptr);
    // Entries are numbered from 1 and cells from 0, so selling entry 2 marks the cell at 1.
    store()->onItemSold(2, 1);
    EXPECT_TRUE(general->getCells().at(1)->ui().imgSellOut->isVisible());
    tagShopItemParam gone = ShopData::entry(9, 3, 30);
    gone.index = 9;
    gone.purchasable = false;
    // Sent straight as an event, with an entry number that none of the two cells has. The page
    // must log it and leave its cells alone.
    store()->updateUI(SHOP_EVENT_ITEM_SOLD, &gone);
    EXPECT_TRUE(logs.contains("goods grid: no cell for entry 9"));
    EXPECT_FALSE(general->getCells().at(0)->ui().imgSellOut->isVisible());
}

TEST_F(ShopGoodsPageTest, AnotherKindsPageTakesThePanelWithoutTheCellsOfThePageBefore) {
    ShopLayer* hub = open(3);
    ASSERT_NE(hub, nullptr);
    const engine::ui::ScrollView* grid = hub->getGoodsPage()->panelUi().scrollContent;
    ASSERT_EQ(grid->getChildren().size(), 2u);
    // With no answer to the second goods request the new page gets no cells of its own, so any
    // child left in the grid would be one of the old page's.
    server.silence(ShopRequestLedger::kGoods);
    tapOn(hub->ui().btnRongyu);
    ASSERT_EQ(hub->getShownKind(), SHOP_TYPE_PVP);
    EXPECT_TRUE(grid->getChildren().empty()) << "no cell may hand a purchase to the page that went";
}

TEST_F(ShopGoodsPageTest, TheRefiningPageClosesOnTheFrameAfterClose) {
    ShopLayer* hub = open(0, 0);
    ASSERT_NE(hub, nullptr);
    tapOn(hub->ui().box.btnExchange);
    LayerShopOne* refining = nullptr;
    // The refining page is a dialog added to the hub itself, so it is looked up among the hub's
    // children.
    for (engine::Node* child : hub->getChildren())
        if (auto* shop = dynamic_cast<LayerShopOne*>(child)) refining = shop;
    ASSERT_NE(refining, nullptr);
    frame(1.0f);  // the dialog's pop-in
    EXPECT_EQ(refining->getCells().size(), 2u) << "the refining rows with an item, an amount and a price";
    // Keeps the page alive after its parent lets go of it, so that getParent() can still be asked.
    // The release() at the end balances this.
    refining->retain();
    tapOn(refining->refiningUi().btnClose);
    // tapOn has already run one frame and the page is still open. The next frame removes it, and
    // the store's shop type falls back to the box.
    EXPECT_EQ(store()->getShopType(), SHOP_TYPE_CUILIAN);
    frame();
    EXPECT_EQ(refining->getParent(), nullptr);
    EXPECT_EQ(store()->getShopType(), SHOP_TYPE_BOX);
    refining->release();
}

}  // namespace
