/*
 * Drives the exchange shop layer against a loopback server and checks what the player sees and
 * hears, from the hidden start to the removal on close. open() scripts the goods reply, puts the
 * layer on the running scene and runs frames until its root is visible, so a test starts from a
 * filled shop. Balances, tickets and the goods list live in shared models, which the tests change
 * directly between opening the shop and tapping it.
 */
#include "ArenaModule/PvpModel.h"
#include "Classes/Communication/LinkFixture.h"
#include "Classes/ShopModule/ShopWorld.h"
#include "ShopModule/ShopController.h"
#include "ShopModule/ShopRequestLedger.h"
#include "ShopModule/Screens/LayerShopexc.h"
#include "Shopexc/ShopexcController.h"
#include "Shopexc/ShopexcModel.h"
#include "ToolModule/CustomTips.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/Goods/GoodsCell.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/PurchaseReports.h"
#include "support/SentBodies.h"
#include "support/fixtures/ShopLayouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using linktest::LinkTest;

// Builds the inside of a JSON array, with a comma before each entry but the first. Positions start
// at 1, so the entry at cell index 0 has pos 1. Each costs 30 of cost type 3 with a buy limit of
// 1, and a count of 0 gives an empty list.
std::string entries(int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += (i > 0 ? "," : "") + ShopData::item(i + 1, 3, 30, 1, 0);
    return out;
}

// The exchange shop over the running scene against the loopback server: arena and
// refining kinds, VIP 1 allowing 3 arena and 5 refining refreshes, a refining refresh
// costing 1 ticket or 20 gold.
class ShopexcScreenTest : public LinkTest {
protected:
    ShopexcScreenTest() : data(folder) {
        // ShopData has already written its own versions of these three tables, so these writes
        // must come after it. Its tool table is left alone and still describes item 7001.
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10059,5|15\n10060,7|9\n10100,1\n10101,20\n");
        folder.writePackageTable(DATA_VIP, "id,arenashop,trialshop,hunTiandan,jiuZhuandan\n1,3,4,5,5\n");
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n20114,Hun\n20117,Gold\n20191,No refresh left\n"
                                                   "20192, is short\n20193,Sold\n20194,Bought\n20195,Honour\n");
        // Drops whatever has been read so far, so that the next lookup sees the rows written
        // above.
        DataManager::destroyInstance();
        // The layouts go under the same package root as the tables, and before any layer is
        // created.
        EXPECT_TRUE(support::writeShopLayouts(folder.packageRoot()));
        engine::AudioEngine::getInstance()->clearCalls();
        connect();
    }
    ~ShopexcScreenTest() override {
        // The layers leave the scene first, while the controllers and stores they work with still
        // exist. The hub's models go afterwards, with `data`.
        engine::Director::getInstance()->getRunningScene()->removeAllChildren();
        ShopexcController::destroyInstance();
        ShopController::destroyInstance();
        ShopexcModel::destroyInstance();
        PvpModel::destroyInstance();
    }

    // The shop of `kind` on the running scene, shown once its goods reply is in.
    LayerShopexc* open(int kind, int goods, int seconds = 100) {
        // Kinds 7 and 8 ask for their goods with a request of their own; the others use the one
        // shared with the hub. The reply is scripted before the layer exists, so the layer's first
        // request already finds it. It carries both pvpscore and changeInfo so that one body
        // serves both sorts of shop.
        const bool refining = kind == 7 || kind == 8;
        server.answer(refining ? ShopexcController::kRefineInfo : ShopRequestLedger::kGoods,
                      ShopData::goods(seconds, entries(goods), R"(,"pvpscore":60,"changeInfo":{"hunTiandan":3})"));
        LayerShopexc* shop = support::present(LayerShopexc::create(kind), "LayerShopexc");
        const auto& ui = shop->ui();
        support::bound({{"Lab_Score", ui.labScore}, {"Img_di3", ui.imgTicketBox}, {"Lab_Amount", ui.labAmount},
                        {"ScrollView_Content", ui.scrollContent}, {"Btn_Refresh", ui.btnRefresh}});
        engine::Director::getInstance()->getRunningScene()->addChild(shop);
        // The root turns visible only when the goods reply has come in, so this wait also covers
        // the trip to the server.
        EXPECT_TRUE(runUntil([&] { return shop->ui().root->isVisible(); }));
        frame(1.0f);  // the dialog's pop-in
        return shop;
    }
    // Counts since the fixture's constructor, which clears the log of audio calls. Opening several
    // shops in one test adds up.
    static int played(const std::string& sound) {
        int count = 0;
        for (const auto& call : engine::AudioEngine::getInstance()->calls())
            if (call.path == "Sound/effect/" + sound + ".ogg") ++count;
        return count;
    }
    // Tips hang directly on the running scene beside the shop, so its children are sorted by type.
    static int tips() {
        int count = 0;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (dynamic_cast<CustomTips*>(child) != nullptr) ++count;
        return count;
    }
    void tapOn(const engine::Node* node) {
        engine::tap(support::aimAt(node));
        frame();
    }
    // Puts a single ticket, item template 10005, into the bag. That is exactly the price of one
    // refining refresh in row 10100.
    static void holdTicket() {
        Json::Value list(Json::arrayValue);
        list.append(support::parsed(R"({"id":77,"templateId":10005,"stack":1,"amount":1,"stat":"I"})"));
        ToolModel::getInstance()->updateToolJsonData(list, nullptr, nullptr);
    }

    TableFolder folder;
    ShopData data;
};

TEST_F(ShopexcScreenTest, StaysHiddenUntilTheFirstInfoThenOpensOnce) {
    // A result of 0 brings up a popup instead of goods, and the layer stays hidden behind it.
    server.answer(ShopRequestLedger::kGoods, R"({"result":0,"msg":"Closed"})");
    LayerShopexc* refused = LayerShopexc::create(1);
    ASSERT_NE(refused, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(refused);
    ASSERT_TRUE(runUntil([&] { return !support::popups().empty(); }));
    EXPECT_FALSE(refused->ui().root->isVisible());
    refused->removeFromParent();

    LayerShopexc* shop = open(1, 2);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(played("tanchuang"), 1);
    EXPECT_EQ(shop->ui().labScore->getString(), "60");
    // Sends the info once more to a shop that is already open. The opening sound must stay at one,
    // because only the first info opens the shop.
    ShopexcModel::getInstance()->updatePublicInfo();
    EXPECT_EQ(played("tanchuang"), 1);
    EXPECT_FALSE(shop->ui().imgTicketBox->isVisible());
    EXPECT_EQ(shop->ui().labAmount->getString(), "");
}

TEST_F(ShopexcScreenTest, TheGridHasAtLeastTwoRowsOfFourAndABarBeyondThem) {
    struct Case {
        int goods;
        float height;
        bool bar;
    };
    // A row is 215 high. Four goods would fit in one row but still get two, which makes 430; nine
    // need three rows, which makes 645 and brings in the bar.
    for (const Case& c : {Case{4, 430.0f, false}, Case{9, 645.0f, true}}) {
        LayerShopexc* shop = open(1, c.goods);
        ASSERT_NE(shop, nullptr) << c.goods;
        EXPECT_EQ(shop->getCells().size(), static_cast<size_t>(c.goods));
        EXPECT_FLOAT_EQ(shop->ui().scrollContent->getInnerContainerSize().height, c.height) << c.goods;
        EXPECT_EQ(shop->ui().scrollBar->isVisible(), c.bar) << c.goods;
        if (c.goods > 5) {
            // Index 5 is the second cell of the second row. Its centre lies one and a half columns
            // from the left, and one and a half rows (322.5) below the top, with y measured from
            // the bottom.
            const engine::Vec2 fifth = shop->getCells().at(5)->getPosition();
            EXPECT_FLOAT_EQ(fifth.x, support::kShopexcGridWidth / 4 + support::kShopexcGridWidth / 8);
            EXPECT_FLOAT_EQ(fifth.y, c.height - 322.5f);
        }
        shop->removeFromParent();
    }
}

TEST_F(ShopexcScreenTest, TheRefiningRefreshButtonShowsWhetherATicketIsHeld) {
    holdTicket();
    LayerShopexc* shop = open(7, 1);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->ui().imgTicketBox->isVisible());
    EXPECT_EQ(shop->ui().labAmount->getString(), "1");
    EXPECT_EQ(shop->ui().btnRefresh->getNormalTextureName(), "Image/UIShopexc/Img/btn_shuaxin1_1.png");
    // Takes the ticket away behind the layer's back. The store update on the next line makes the
    // layer draw the button and the amount again.
    ToolModel::destroyInstance();
    ShopexcModel::getInstance()->updateAllItems({});
    EXPECT_EQ(shop->ui().btnRefresh->getNormalTextureName(), "Image/UIShopexc/Img/btn_shuaxin2_1.png");
    EXPECT_EQ(shop->ui().labAmount->getString(), "0");
}

TEST_F(ShopexcScreenTest, ARefreshThatCannotBePaidNamesWhatIsShort) {
    struct Case {
        int kind;
        std::string tip;
    };
    for (const Case& c : {Case{7, "Gold is short"}, Case{1, "Honour is short"}}) {
        ShopData::player().gold = 0;
        LayerShopexc* shop = open(c.kind, 1);
        ASSERT_NE(shop, nullptr) << c.kind;
        // The balances are emptied after opening because the goods reply itself sets the score to
        // 60. With no ticket held, kind 7 falls back on gold and names that; kind 1 names honour.
        ShopData::player().gold = 0;
        ShopData::player().score = 0;
        tapOn(shop->ui().btnRefresh);
        EXPECT_EQ(support::takeTip(), c.tip) << c.kind;
        shop->removeFromParent();
    }
}

TEST_F(ShopexcScreenTest, ARefusedPurchaseShowsOneTipAndASoldEntryIsMarked) {
    LayerShopexc* shop = open(1, 2);
    ASSERT_NE(shop, nullptr);
    // The entry costs 30 of the score, so an empty score refuses it with the currency's name.
    ShopData::player().score = 0;
    shop->onItemClicked(0);
    EXPECT_EQ(support::takeTip(), "Honour is short");

    PvpModel::getInstance()->getpvpOrder() = 20;
    // The entry asks for rank 19 while the player stands at 20, and a larger number is a worse
    // rank. The score is still 0, so a second tip about the price would show up in the count.
    ShopexcModel::getInstance()->getAllItems()[1].costRank = 19;
    shop->onItemClicked(1);
    EXPECT_EQ(tips(), 1);  // the rank rule's own tip only
    support::takeTip();

    shop->onItemClicked(7);  // past the list: the store refuses it
    EXPECT_EQ(tips(), 0);
    EXPECT_TRUE(support::textsOf(server, ShopRequestLedger::kPurchase).empty());

    // The first argument is the entry's pos, the second the new balance. Pos 2 belongs to cell
    // index 1, and the score label changes to 5.
    ShopexcModel::getInstance()->onItemSold(2, 5);
    EXPECT_TRUE(shop->getCells().at(1)->ui().imgSellOut->isVisible());
    EXPECT_FALSE(shop->getCells().at(1)->ui().btnItem->isEnabled());
    EXPECT_EQ(shop->ui().labScore->getString(), "5");
}

TEST_F(ShopexcScreenTest, ASoldNoticeForACellNoLongerShownChangesNothing) {
    LayerShopexc* shop = open(1, 2);
    ASSERT_NE(shop, nullptr);
    tagShopexcItemParam gone;
    // Only two cells exist, so index 9 has none. The notice is sent straight through updateUI,
    // without touching the goods list.
    gone.index = 9;
    gone.purchasable = false;
    ShopexcModel::getInstance()->updateUI(OBS_PARAM_TYPE_SHOPESC_SOLD, &gone);
    for (GoodsCell* cell : shop->getCells()) EXPECT_TRUE(cell->ui().btnItem->isEnabled());
}

TEST_F(ShopexcScreenTest, ClosingStopsTheCountdownAndALateReplyStillReachesTheStore) {
    support::answerPurchaseReports();
    LayerShopexc* shop = open(7, 1, 2);
    ASSERT_NE(shop, nullptr);
    ShopData::player().gold = 100;
    // From here the server leaves refining requests unanswered, so the tapped refresh is still
    // waiting when the shop goes away.
    server.silence(ShopexcController::kRefineInfo);
    tapOn(shop->ui().btnRefresh);
    ASSERT_TRUE(runUntil([&] { return support::textsOf(server, ShopexcController::kRefineInfo).size() == 2; }));
    shop->removeFromParent();  // the waiting mask holds the close button while the refresh is out

    // Arrives after the layer has gone. The new goods and balances must still reach the models,
    // and the refresh must still count for the day.
    server.push(ShopexcController::kRefineInfo,
                ShopData::goods(2, entries(3), R"(,"changeInfo":{"hunTiandan":9,"gold":80})"));
    ASSERT_TRUE(runUntil([] { return ShopexcModel::getInstance()->getAllItems().size() == 3; }));
    EXPECT_EQ(ShopData::player().hunTiandan, 9);
    EXPECT_EQ(ShopData::today().hunTiandanNum, 1);
    // Well past the countdown of 2 seconds, so a timer that was still running would have asked for
    // a free refresh by now.
    advance(5.0f);
    // The next screen's request follows whatever went out before it.
    ASSERT_NE(open(7, 1), nullptr);
    // The three are the first opening, the tapped refresh and the second opening. A free refresh
    // would make a fourth.
    EXPECT_EQ(support::textsOf(server, ShopexcController::kRefineInfo).size(), 3u)
        << "no free refresh is asked for while no screen is open";
}

TEST_F(ShopexcScreenTest, CloseRemovesTheShopOnTheNextFrame) {
    LayerShopexc* shop = open(1, 1);
    ASSERT_NE(shop, nullptr);
    // Keeps the layer alive once its parent lets go of it, so that getParent can still be asked.
    // The release at the end gives this reference back.
    shop->retain();
    tapOn(shop->ui().btnClose);
    EXPECT_EQ(played("dianji"), 1);
    // tapOn has already run one frame, in which the click sounds. The removal is waited for on
    // this one.
    frame();
    EXPECT_EQ(shop->getParent(), nullptr);
    shop->release();
}

}  // namespace
