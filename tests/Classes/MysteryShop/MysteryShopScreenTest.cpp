/*
 * Checks the mystery shop screen from the request it sends on opening to the cells, labels, tips
 * and dialogs that follow. A scripted goods reply reaches the model, whose notices make the layer
 * build its grid and update its widgets; taps and item clicks go the other way and may end in a
 * request or a refusal. The fixture prepares tables, layouts and the player's money before it
 * connects. Tests use open() for a filled shop, or build the scene themselves when the steps
 * before the reply matter.
 */
#include "Classes/Communication/LinkFixture.h"
#include "Classes/ShopModule/ShopWorld.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "MainModule/Screens/MainCityScene.h"
#include "MysteryShop/MysteryShopController.h"
#include "MysteryShop/MysteryShopModel.h"
#include "MysteryShop/Screens/MysteryShopLayer.h"
#include "MysteryShop/Screens/MysteryShopScene.h"
#include "ShopModule/ShopRequestLedger.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomTips.h"
#include "Utils/Screen/CommonUtils.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/Goods/GoodsCell.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "platform/JavaSide.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/PurchaseReports.h"
#include "support/SentBodies.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/MainCityLayouts.h"
#include "support/fixtures/MysteryShopLayouts.h"
#include "support/fixtures/ShopLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using linktest::LinkTest;
using TouchType = engine::ui::Widget::TouchEventType;

// `count` goods of item 7001 at 30 gold each, bought once at most, with pos values
// from 11 on.
std::string goodsReply(int count, int daycount = 0) {
    std::string items;
    // Two goods give pos 11 and 12. The pos differs from the cell index on purpose of no mix-up: a
    // reply names goods by pos, while the cells are counted from 0.
    for (int i = 0; i < count; ++i) items += (i > 0 ? "," : "") + ShopData::item(11 + i, 1, 30, 1, 0);
    return ShopData::goods(0, items, R"(,"daycount":)" + std::to_string(daycount));
}

// The mystery shop scene against the loopback server: VIP 1 allows 2 refreshes a day at
// 8 then 16 gold; the player has 500 gold and 40 coin.
class MysteryShopScreenTest : public LinkTest {
protected:
    // The shop data is set up in the folder first; the text table is written after it and the
    // DataManager dropped last, so that the texts used for the tips are read from this table.
    MysteryShopScreenTest() : data(folder) {
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n20191,No refresh left\n20194,Bought\n20248,Refreshed\n20265,Mystery\n");
        DataManager::destroyInstance();
        EXPECT_TRUE(support::writeCommonWidgetLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writeShopLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writeMysteryShopLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writeMainCityLayouts(folder.packageRoot()));
        support::answerPurchaseReports();
        // The money is chosen to sit between the prices: 500 gold pays for goods at 30 and for
        // both refreshes, while single tests go just past it.
        ShopData::player().gold = 500;
        ShopData::player().coin = 40;
        connect();
    }
    ~MysteryShopScreenTest() override { MysteryShopController::destroyInstance(); }

    // The shop as the running scene, once the goods reply's cells are in.
    MysteryShopLayer* open(int goods, int daycount = 0) {
        // The reply is set before the scene runs, because the layer asks for its goods by itself
        // on the next frame. The wait compares the number of cells with goods, so goods must be
        // above 0; with 0 the still empty grid would end it before the reply is in.
        server.answer(ShopRequestLedger::kGoods, goodsReply(goods, daycount));
        MysteryShopScene* scene = support::present(MysteryShopScene::createScene(SHOP_TYPE_MYSTERY), "MysteryShopScene");
        engine::Director::getInstance()->replaceScene(scene);
        frame();
        EXPECT_TRUE(runUntil([&] { return scene->getLayer()->getCells().size() == static_cast<size_t>(goods); }));
        return support::present(scene->getLayer(), "the layer of the scene");
    }
    // One frame is enough for the button's action to run; a test that needs the reply must wait
    // for it separately.
    void tapOn(const engine::Node* node) {
        engine::tap(support::aimAt(node));
        frame();
    }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    template <class T>
    static int shown() {
        // Looks only at the direct children of the running scene, where the dialogs are added; the
        // same type deeper in the tree is not counted. Each cast that succeeds adds 1.
        int count = 0;
        for (engine::Node* child : running()->getChildren()) count += dynamic_cast<T*>(child) != nullptr;
        return count;
    }
    static std::vector<std::string> takeTips() {
        // Takes tips until an empty text says that none is left, so the next call sees only tips
        // shown after this one.
        std::vector<std::string> texts;
        for (std::string tip = support::takeTip(); !tip.empty(); tip = support::takeTip()) texts.push_back(tip);
        return texts;
    }
    // Waits for the notice 0 that follows a reply.
    bool answered(int command, const std::string& reply, const std::function<void()>& send) {
        // The observer lives on the stack, so it is removed on both outcomes, before it goes out
        // of scope. The public info notice comes after the one for the goods or the sold item, so
        // the cells are up to date once it is heard.
        ShopNotices heard;
        MysteryShopModel::getInstance()->addObserver(&heard);
        server.answer(command, reply);
        send();
        const bool done = runUntil(
            [&] { return std::find(heard.ids.begin(), heard.ids.end(), SHOP_EVENT_PUBLIC_INFO) != heard.ids.end(); });
        MysteryShopModel::getInstance()->removeObserver(&heard);
        return done;
    }

    // Members are built in the order of declaration, and data takes the folder in its constructor,
    // so folder has to stay first.
    TableFolder folder;
    ShopData data;
};

TEST_F(MysteryShopScreenTest, OpensEmptyAndAsksForItsGoodsOnTheNextFrame) {
    // Another shop type is set beforehand, so the check below proves that createScene itself
    // selects the mystery shop.
    MysteryShopModel::getInstance()->setShopType(SHOP_TYPE_ZAHUO);
    server.answer(ShopRequestLedger::kGoods, goodsReply(2, 1));
    MysteryShopScene* scene = MysteryShopScene::createScene(SHOP_TYPE_MYSTERY);
    ASSERT_NE(scene, nullptr);
    MysteryShopLayer* shop = scene->getLayer();
    EXPECT_EQ(MysteryShopModel::getInstance()->getShopType(), SHOP_TYPE_MYSTERY);
    for (engine::ui::Text* empty : {shop->ui().textFlush, shop->ui().labCount, shop->ui().labTime}) {
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(empty->getString(), "");
    }
    EXPECT_FALSE(shop->ui().scrollBar->isVisible());
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    bool headBar = false;
    for (engine::Node* child : shop->getChildren()) headBar |= dynamic_cast<LayerCommHeadInfo*>(child) != nullptr;
    EXPECT_TRUE(headBar);

    engine::Director::getInstance()->replaceScene(scene);
    // Counted after the scene is handed over but before the frame, so the one request found later
    // must have been sent by running the scene.
    const size_t before = requests().size();
    frame();
    ASSERT_TRUE(runUntil([&] { return shop->getCells().size() == 2; }));
    ASSERT_EQ(requests().size(), before + 1);
    const std::vector<Json::Value> sent = support::bodiesOf(server, ShopRequestLedger::kGoods);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["storeTyp"].asInt(), SHOP_TYPE_MYSTERY);
    EXPECT_EQ(shop->ui().labCount->getString(), "1");
    // One of the day's refreshes is used, so the next costs the second price of 8 and 16.
    EXPECT_EQ(shop->ui().textFlush->getString(), "16");
    EXPECT_TRUE(takeTips().empty()) << "a plain goods request shows no refresh tip";
    EXPECT_EQ(shop->ui().labTime->getString(), "") << "the time waits for the clock's tick";
    // The time is set and the tick sent by hand, so the label can be compared with a fixed value
    // instead of with a running clock.
    MysteryShopModel::getInstance()->setDaoTime(3725);
    MysteryShopModel::getInstance()->updateUI(SHOP_EVENT_TICK, nullptr);
    EXPECT_EQ(shop->ui().labTime->getString(), formatTime(3725, ':'));
}

TEST_F(MysteryShopScreenTest, TheGridHasRowsOf250AndAtLeastTwoAndABarFromTheThird) {
    struct Case {
        int goods;
        float height;
        bool bar;
    };
    // Four goods fill a row. One good needs one row but gets the two of the minimum, 2 * 250 =
    // 500; five need two rows, also 500; nine need three, 750, and only then is there something to
    // scroll.
    for (const Case& c : {Case{1, 500.0f, false}, Case{5, 500.0f, false}, Case{9, 750.0f, true}}) {
        SCOPED_TRACE(c.goods);
        MysteryShopLayer* shop = open(c.goods);
        ASSERT_NE(shop, nullptr);
        EXPECT_FLOAT_EQ(shop->ui().scrollContent->getInnerContainerSize().height, c.height);
        EXPECT_EQ(shop->ui().scrollBar->isVisible(), c.bar);
        if (c.bar) {
            // The thumb takes the same share of the track as the visible grid takes of the whole
            // content; the track is 10 longer than the grid.
            EXPECT_FLOAT_EQ(shop->ui().scrollBar->getThumbLength(),
                            (support::kMysteryGridHeight + 10) * support::kMysteryGridHeight / c.height);
        }
        for (size_t i = 0; i < shop->getCells().size(); ++i) {
            EXPECT_EQ(shop->getCells()[i]->getName(), "item_" + std::to_string(i));
        }
        if (c.goods >= 5) {
            const engine::Vec2 first = shop->getCells()[0]->getPosition();
            const engine::Vec2 fifth = shop->getCells()[4]->getPosition();
            // Each of the four columns is a quarter of the width, so the centre of the first lies
            // at an eighth. Heights count from the bottom: the first row's centre is half a row,
            // 125, below the top, and the fifth cell starts the next row in the same column.
            EXPECT_FLOAT_EQ(first.x, support::kMysteryGridWidth / 8);
            EXPECT_FLOAT_EQ(first.y, c.height - 125);
            EXPECT_FLOAT_EQ(fifth.x, first.x);
            EXPECT_FLOAT_EQ(fifth.y, first.y - 250);
        }
    }
}

TEST_F(MysteryShopScreenTest, TheBarFollowsTheGridFromTopToBottom) {
    MysteryShopLayer* shop = open(9);
    ASSERT_NE(shop, nullptr);
    const CustomScrollBar* bar = shop->ui().scrollBar;
    // A bar of the same track and thumb, placed by hand.
    CustomScrollBar* expected = CustomScrollBar::create();
    expected->initScrollBar(support::kMysteryGridHeight + 10);
    // Nine goods make a content height of 750, so the thumb gets the same share as the one in the
    // shop. Both bars must agree in track and thumb, or equal percentages would give different
    // positions.
    expected->setScrollBarLengthPercent(support::kMysteryGridHeight / 750.0f);
    // The bottom comes first because the grid opens at the top: the bar has to move away before
    // its return to 0 says anything.
    for (float percent : {100.0f, 0.0f}) {
        SCOPED_TRACE(percent);
        if (percent > 0) {
            shop->ui().scrollContent->jumpToBottom();
        } else {
            shop->ui().scrollContent->jumpToTop();
        }
        expected->setScrollBarPercentY(percent);
        EXPECT_FLOAT_EQ(bar->getUi().thumbMiddle->getPositionY(), expected->getUi().thumbMiddle->getPositionY());
    }
}

TEST_F(MysteryShopScreenTest, AnEmptyGoodsListLeavesTheGridInPlace) {
    MysteryShopLayer* shop = open(3);
    ASSERT_NE(shop, nullptr);
    // Both counts must stay at 3: the cells are neither cleared nor left in the list while their
    // nodes are gone.
    MysteryShopModel::getInstance()->updateAllItems({});
    EXPECT_EQ(shop->getCells().size(), 3u);
    EXPECT_EQ(shop->ui().scrollContent->getChildrenCount(), 3u);
}

TEST_F(MysteryShopScreenTest, ARefreshTipShowsOnceAndThePurchaseAfterItShowsOnlyItsOwn) {
    MysteryShopLayer* shop = open(2);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(answered(ShopRequestLedger::kGoods, goodsReply(2, 1), [&] { tapOn(shop->ui().btnFresh); }));
    EXPECT_EQ(takeTips(), std::vector<std::string>{"Refreshed"});
    // One request from opening and one from the refresh.
    EXPECT_EQ(support::bodiesOf(server, ShopRequestLedger::kGoods).size(), 2u);

    // Pos 11 is the first good of the reply, so cell 0 is the one sold. Its limit is one purchase,
    // which this uses up, and the cell closes while its neighbour stays enabled.
    const std::string bought =
        R"({"result":1,"data":{"pos":11,"flag":1,"itemList":[{"id":70,"templateId":7001,"stack":1,"amount":1,"stat":"I"}]}})";
    ASSERT_TRUE(answered(ShopRequestLedger::kPurchase, bought, [&] { shop->onItemClicked(0); }));
    // The earlier call emptied the tips, so a refresh tip shown a second time would turn up here
    // beside the purchase's own.
    EXPECT_EQ(takeTips(), std::vector<std::string>{"Bought"});
    EXPECT_TRUE(shop->getCells()[0]->ui().imgSellOut->isVisible());
    EXPECT_FALSE(shop->getCells()[0]->ui().btnItem->isEnabled());
    EXPECT_TRUE(shop->getCells()[1]->ui().btnItem->isEnabled());
}

TEST_F(MysteryShopScreenTest, ARefusedRefreshShowsItsTipOrTheGoldDialogAndSendsNothing) {
    struct Case {
        int used;
        int gold;
        const char* tip;
        int goldDialogs;
    };
    // The first case has gold enough but both refreshes used, so only the limit can refuse it. The
    // second has refreshes left but 5 gold against a price of 8. An empty tip stands for no tip at
    // all.
    for (const Case& c : {Case{2, 500, "No refresh left", 0}, Case{0, 5, "", 1}}) {
        SCOPED_TRACE(c.used);
        MysteryShopLayer* shop = open(1, c.used);
        ASSERT_NE(shop, nullptr);
        ShopData::player().gold = c.gold;
        // Counted after open(), which sends a goods request of its own in each round.
        const size_t sent = support::bodiesOf(server, ShopRequestLedger::kGoods).size();
        tapOn(shop->ui().btnFresh);
        EXPECT_EQ(support::takeTip(), c.tip);
        EXPECT_EQ(shown<CustomGoldTips>(), c.goldDialogs);
        EXPECT_EQ(support::bodiesOf(server, ShopRequestLedger::kGoods).size(), sent);
    }
}

TEST_F(MysteryShopScreenTest, APurchaseTheStoreRefusesOpensItsDialogAndSendsNothing) {
    MysteryShopLayer* shop = open(3);
    ASSERT_NE(shop, nullptr);
    // This is a reference to the model's own list, so the changed prices count for the next click
    // while the cells stay as they were built. 900 is above the 500 gold, and 41 is one more than
    // the 40 coin.
    std::vector<tagShopItemParam>& goods = MysteryShopModel::getInstance()->getm_vcAllItems();
    goods[0].price = 900;
    goods[1].costType = 2;
    goods[1].price = 41;
    shop->onItemClicked(0);
    EXPECT_EQ(shown<CustomGoldTips>(), 1);
    shop->onItemClicked(1);
    EXPECT_EQ(shown<LayerCommonBuy>(), 1);
    // A pop-up opened on a longer list hands back an index the list no longer has.
    goods.resize(1);
    shop->onItemClicked(2);
    shop->onItemClicked(-1);
    EXPECT_TRUE(takeTips().empty());
    // The two are the dialogs opened above; the indexes 2 and -1, past the end and before the
    // start, have added none.
    EXPECT_EQ(shown<CustomGoldTips>() + shown<LayerCommonBuy>(), 2);
    EXPECT_TRUE(support::bodiesOf(server, ShopRequestLedger::kPurchase).empty());
}

TEST_F(MysteryShopScreenTest, ASoldNoticeForACellNoLongerShownOnlyLogs) {
    MysteryShopLayer* shop = open(2);
    ASSERT_NE(shop, nullptr);
    tagShopItemParam gone = ShopData::entry(40, 1, 30, 1, 1);
    // The shop shows only the cells 0 and 1, so index 7 has no cell. The entry is marked as not
    // purchasable, so a cell wrongly matched to it would lose its button, which the loop below
    // would notice.
    gone.index = 7;
    gone.purchasable = false;
    MysteryShopModel::getInstance()->updateUI(SHOP_EVENT_ITEM_SOLD, &gone);
    for (GoodsCell* cell : shop->getCells()) EXPECT_TRUE(cell->ui().btnItem->isEnabled());
    EXPECT_TRUE(logs.contains("mystery shop: no cell for entry 7"));
}

TEST_F(MysteryShopScreenTest, TheShopClosingUnderTheScreenLeavesForTheCityOnTheNextFrame) {
    MysteryShopLayer* shop = open(1);
    ASSERT_NE(shop, nullptr);
    engine::Scene* screen = running();
    MysteryShopModel::getInstance()->timeOut();
    // Nothing changes inside the call itself: the layer is still being notified by the model
    // there, and the city takes over only in the frames that follow.
    EXPECT_EQ(running(), screen);
    frame();
    frame();
    EXPECT_NE(dynamic_cast<MainCityScene*>(running()), nullptr);
}

TEST_F(MysteryShopScreenTest, BackPopsToTheRootAndReplacesItWithTheCity) {
    engine::Director* director = engine::Director::getInstance();
    server.answer(ShopRequestLedger::kGoods, goodsReply(1));
    MysteryShopScene* scene = MysteryShopScene::createScene(SHOP_TYPE_MYSTERY);
    ASSERT_NE(scene, nullptr);
    // An extra scene lies between the root and the shop, so a back button that popped a single
    // scene would leave two on the stack and fail.
    director->pushScene(engine::Scene::create());
    director->pushScene(scene);
    frame();
    ASSERT_EQ(director->getSceneStack().size(), 3u);
    LayerCommHeadInfo* head = nullptr;
    for (engine::Node* child : scene->getLayer()->getChildren()) {
        if (auto* bar = dynamic_cast<LayerCommHeadInfo*>(child)) head = bar;
    }
    ASSERT_NE(head, nullptr);
    ASSERT_NE(head->getBackButton(), nullptr);
    tapOn(head->getBackButton());
    ASSERT_EQ(director->getSceneStack().size(), 1u);
    // The stack size alone would also fit a plain return to the old root; the type shows that the
    // root was replaced.
    EXPECT_NE(dynamic_cast<MainCityScene*>(director->getSceneStack()[0]), nullptr);
}

}  // namespace
