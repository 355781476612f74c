/*
 * Runs the shop hub as a whole scene: how it opens on a tab or on the box, how tabs switch, what
 * the draw buttons show and when a draw is sent, and how a draw result leads to the draw screen.
 * Control goes from a tap or a store call through the store to the hub, and often ends only a
 * frame or a server reply later, so the tests step frames or wait with runUntil before they look.
 * Keys, gold and the free flag are shared state that the tests set by hand.
 */
#include "Classes/ShopModule/ShopHubWorld.h"
#include "MainModule/Screens/MainCityScene.h"
#include "ShopModule/Screens/DrawCost.h"
#include "ShopModule/Screens/LayerShopOne.h"
#include "ShopModule/Screens/ShopChouLayer.h"
#include "ShopModule/Screens/ShopChouScene.h"
#include "ToolModule/CustomGoldTips.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Outlines.h"
#include "support/Popups.h"

#include <cstdio>

namespace {

using support::takeTip;

class ShopHubScreenTest : public ShopHubWorld {};

TEST_F(ShopHubScreenTest, OpenedOnTheArenaStartsItsTutorialThenSelectsItsTabAndAsksForItsGoods) {
    ShopScene* scene = ShopScene::createScene(4, true);
    ASSERT_NE(scene, nullptr);
    // Both answers are registered before the scene is pushed, since the scene's own frames send
    // the requests.
    server.answer(ShopController::kFirstShopPage, R"({"result":1,"data":{"freecount":100}})");
    server.answer(ShopRequestLedger::kGoods, ShopData::goods(100, entries(2)));
    engine::Director::getInstance()->pushScene(scene);
    frame();
    EXPECT_TRUE(sent(ShopController::kFirstShopPage).empty()) << "the first page waits for the next frame";
    ASSERT_TRUE(runUntil([&] { return heardFirstPage(); }));
    EXPECT_EQ(guides.interfaces, std::vector<int>{10041});
    const UI_ShopLayer& ui = scene->getLayer()->ui();
    EXPECT_FALSE(ui.btnRongyu->isTouchEnabled()) << "the goods tabs wait for the first page";
    EXPECT_FALSE(ui.btnRongyu->isHighlighted());
    // The reply alone does not select the tab; that takes one more frame. Until then no goods tab
    // is highlighted or open to touch.
    frame();
    EXPECT_TRUE(ui.btnRongyu->isHighlighted());
    // The selected tab stops taking touches while the others accept them, so the shown kind cannot
    // be chosen a second time.
    EXPECT_FALSE(ui.btnRongyu->isTouchEnabled());
    EXPECT_TRUE(ui.btnZahuo->isTouchEnabled());
    EXPECT_TRUE(ui.pnlShop->isVisible());
    EXPECT_FALSE(ui.box.pnlBox->isVisible());
    ASSERT_TRUE(runUntil([&] { return !sent(ShopRequestLedger::kGoods).empty(); }));
    EXPECT_EQ(reply::compact(sent(ShopRequestLedger::kGoods).front()), R"({"flag":1,"storeTyp":4})");
    ASSERT_TRUE(runUntil([&] { return store()->getm_vcAllItems().size() == 2; }));

    back(scene->getLayer());
    // The hub was pushed over the scene of the fixture, so going back uncovers that same scene
    // instead of making a new one.
    EXPECT_EQ(running(), under);
}

TEST_F(ShopHubScreenTest, OpenedOnTheBoxShowsTheRaisedBoxPanelAloneAndLeadsBackToANewCity) {
    server.answer(ShopController::kFirstShopPage, R"({"result":1,"data":{"freecount":100}})");
    ShopScene* scene = ShopScene::createScene(0, false);
    ASSERT_NE(scene, nullptr);
    // Replaces the running scene instead of covering it, so there is nothing beneath to return to
    // and the back button has to lead to a city scene made anew.
    engine::Director::getInstance()->replaceScene(scene);
    frame();
    ASSERT_TRUE(runUntil([&] { return heardFirstPage(); }));
    EXPECT_EQ(guides.interfaces, std::vector<int>{10059});
    frame();
    const UI_ShopLayer& ui = scene->getLayer()->ui();
    for (engine::ui::Button* tab : {ui.btnZahuo, ui.btnRongyu, ui.btnJifen, ui.btnShengwang, ui.btnBox})
        EXPECT_FALSE(tab->isVisible()) << tab->getName();
    EXPECT_TRUE(ui.box.pnlBox->isVisible());
    // With the tabs hidden the panel sits higher than its layout position by kBoxLift.
    EXPECT_FLOAT_EQ(ui.box.pnlBox->getPositionY(), support::kShopBoxPanelY + ShopLayer::kBoxLift);
    LayerCommHeadInfo* bar = nullptr;
    for (engine::Node* child : scene->getLayer()->getChildren())
        if (auto* head = dynamic_cast<LayerCommHeadInfo*>(child)) bar = head;
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(static_cast<int>(bar->getType()), 41);

    back(scene->getLayer());
    EXPECT_NE(dynamic_cast<MainCityScene*>(running()), nullptr);
}

TEST_F(ShopHubScreenTest, ALockedTabShowsItsTipAndKeepsTheShownTabAndPage) {
    ShopLayer* hub = open(3);
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->getGoodsPage(), nullptr);
    // Marked: a new page may take a freed one's address.
    hub->getGoodsPage()->setTag(777);
    // The player has no guild yet, so the tap must change neither the highlight nor the page. Once
    // bangpaiId is set below, the same tap goes through.
    tapOn(hub->ui().btnShengwang);
    EXPECT_EQ(takeTip(), "No guild");
    EXPECT_EQ(hub->getShownKind(), SHOP_TYPE_ZAHUO);
    ASSERT_NE(hub->getGoodsPage(), nullptr);
    EXPECT_EQ(hub->getGoodsPage()->getTag(), 777) << "the shown page stays";
    EXPECT_TRUE(hub->ui().btnZahuo->isHighlighted());
    EXPECT_FALSE(hub->ui().btnShengwang->isHighlighted());
    EXPECT_TRUE(hub->ui().pnlShop->isVisible());

    ShopData::player().bangpaiId = 7;
    tapOn(hub->ui().btnShengwang);
    EXPECT_EQ(hub->getShownKind(), SHOP_TYPE_GROUP);
    ASSERT_NE(hub->getGoodsPage(), nullptr);
    // The mark is gone, which proves that a new page was made and the old one was not reused.
    EXPECT_NE(hub->getGoodsPage()->getTag(), 777);
    EXPECT_EQ(hub->getGoodsPage()->getKind(), SHOP_TYPE_GROUP);
    EXPECT_EQ(store()->getShopType(), SHOP_TYPE_GROUP);
}

TEST_F(ShopHubScreenTest, TheDrawButtonsShowTheFreeDrawThenKeysThenGold) {
    struct Case {
        bool free;
        int keys;
        bool freeShown;
        std::string once;  // the key or gold text shown, empty when free
        std::string tenth;
    };
    // Ten draws never mix keys and gold: 3 keys pay for a single draw, shown as held/needed in
    // 3/1, while ten draws still cost 900 gold. 10 keys are the first count that pays for both.
    // The free draw covers the single button only, so the first row keeps 900 on the other.
    const Case cases[] = {
        {true, 3, true, "", "900"},
        {false, 3, false, "3/1", "900"},
        {false, 12, false, "12/1", "12/10"},
        {false, 10, false, "10/1", "10/10"},
        {false, 0, false, "100", "900"},
    };
    ShopLayer* hub = open(0, 0, 0);
    ASSERT_NE(hub, nullptr);
    const UI_Box& box = hub->ui().box;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.once);
        store()->setIsFree(c.free);
        holdKeys(c.keys);
        // Comes after the free flag and the keys are both set, so that the costs are drawn from
        // the values of this case.
        store()->notifyChange(ShopModel::kFreeRefresh);
        EXPECT_EQ(box.imgFree->isVisible(), c.freeShown);
        const bool onceByKeys = !c.free && c.keys >= 1;
        EXPECT_EQ(box.once.key->isVisible(), onceByKeys);
        EXPECT_EQ(box.once.gold->isVisible(), !c.free && !onceByKeys);
        // Each cost shown is outlined with the text it shows now, not one of an earlier case.
        if (!c.free) {
            engine::ui::Text* once = onceByKeys ? box.once.keyCost : box.once.goldCost;
            EXPECT_EQ(once->getString(), c.once);
            EXPECT_TRUE(support::outlinedWithItsText(once));
        }
        engine::ui::Text* tenth = c.keys >= 10 ? box.tenth.keyCost : box.tenth.goldCost;
        EXPECT_EQ(tenth->getString(), c.tenth);
        EXPECT_TRUE(support::outlinedWithItsText(tenth));
        EXPECT_EQ(box.tenth.key->isVisible(), c.keys >= 10);
    }
}

TEST_F(ShopHubScreenTest, ADrawGoesOutWhenFreeOrPaidInKeysOrAffordableInGold) {
    struct Case {
        CHOU_TYPE size;
        bool free;
        int keys, gold;
        bool drawn;
    };
    // The rows sit on both sides of each limit: 99 and 100 gold for one draw, 899 and 900 for ten,
    // 9 and 10 keys. The free flag does not help ten draws, so 9 keys with 899 gold are refused
    // even when it is set.
    const Case cases[] = {
        {CHOU_TYPE_ONE, true, 0, 0, true},    {CHOU_TYPE_ONE, false, 1, 0, true},
        {CHOU_TYPE_ONE, false, 0, 99, false}, {CHOU_TYPE_ONE, false, 0, 100, true},
        {CHOU_TYPE_TEN, true, 9, 899, false}, {CHOU_TYPE_TEN, false, 10, 0, true},
        {CHOU_TYPE_TEN, false, 9, 900, true},
    };
    ShopLayer* hub = open(0, 0, 0);
    ASSERT_NE(hub, nullptr);
    std::vector<std::string> bodies;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " free " + std::to_string(c.free) + " keys " + std::to_string(c.keys) +
                     " gold " + std::to_string(c.gold));
        store()->setIsFree(c.free);
        holdKeys(c.keys);
        ShopData::player().gold = c.gold;
        // Popups of earlier rows stay on the scene, so the check takes the difference and not the
        // total.
        const int tips = onRunning<CustomGoldTips>();
        EXPECT_EQ(drawcost::drawOrAskForGold(c.size), c.drawn);
        EXPECT_EQ(onRunning<CustomGoldTips>() - tips, c.drawn ? 0 : 1);
        if (c.drawn) bodies.push_back(c.size == CHOU_TYPE_TEN ? R"({"times":10})" : R"({"times":1})");
    }
    // Requests reach the server some frames after the calls. Waiting for at least the expected
    // number and then comparing whole lists shows a wrong order as well as a wrong size.
    ASSERT_TRUE(runUntil([&] { return sent(ShopController::kDraw).size() >= bodies.size(); }));
    std::vector<std::string> sentBodies;
    for (const Json::Value& body : sent(ShopController::kDraw)) sentBodies.push_back(reply::compact(body));
    EXPECT_EQ(sentBodies, bodies);
}

TEST_F(ShopHubScreenTest, AFreeSingleDrawNeedsNoGoldWhileTenDrawsWithoutKeysAskForIt) {
    ShopLayer* hub = open(0, 0, 0);
    ASSERT_NE(hub, nullptr);
    store()->setIsFree(true);
    // Three keys are too few for ten draws and there is no gold, so the first tap has to ask for
    // gold although a free draw is waiting.
    holdKeys(3);
    ShopData::player().gold = 0;
    tapOn(hub->ui().box.tenth.button);
    EXPECT_EQ(onRunning<CustomGoldTips>(), 1);
    frame();
    EXPECT_TRUE(sent(ShopController::kDraw).empty());
    // Walks a copy, as each removal alters the scene's own child list.
    const std::vector<engine::Node*> shown = running()->getChildren();
    for (engine::Node* child : shown)
        if (dynamic_cast<CustomGoldTips*>(child) != nullptr) child->removeFromParent();
    tapOn(hub->ui().box.once.button);
    ASSERT_TRUE(runUntil([&] { return !sent(ShopController::kDraw).empty(); }));
    EXPECT_EQ(reply::compact(sent(ShopController::kDraw).front()), R"({"times":1})");
}

TEST_F(ShopHubScreenTest, ADrawResultPushesOneDrawScreenOnTheNextFrame) {
    ShopLayer* hub = open(0, 0);
    ASSERT_NE(hub, nullptr);
    engine::Scene* shop = running();
    // The result list is filled before the update, which announces results already in the store.
    store()->getChouResults() = {tagChouItemParam{0, 7001, "", 1}};
    store()->updateChouInfo(CHOU_TYPE_ONE);
    // The screen is not pushed inside the call. The flag from getFirstChou() is already true while
    // the push is pending.
    EXPECT_EQ(running(), shop);
    EXPECT_TRUE(store()->getFirstChou());
    frame();
    frame();
    auto* draw = dynamic_cast<ShopChouScene*>(running());
    ASSERT_NE(draw, nullptr);
    // The running scene is compared by address, so a second draw screen pushed on top would fail
    // the check.
    store()->updateChouInfo(CHOU_TYPE_TEN);
    frame();
    frame();
    EXPECT_EQ(running(), draw) << "a draw while the draw screen is open stays on it";
}

TEST_F(ShopHubScreenTest, ADrawScreenThatCannotBeMadeLeavesTheNextDrawFreeToOpenOne) {
    ShopLayer* hub = open(0, 0);
    ASSERT_NE(hub, nullptr);
    const std::string layout = folder.packageRoot() + ShopChouLayer::kLayoutFile;
    // Removing the layout file makes the draw screen fail to build. A result of 0 also proves that
    // the file was there, so the failure comes from this step.
    ASSERT_EQ(std::remove(layout.c_str()), 0);
    store()->updateChouInfo(CHOU_TYPE_TEN);
    frame();
    frame();
    EXPECT_TRUE(logs.contains("shop hub: the draw screen could not be made"));
    EXPECT_NE(dynamic_cast<ShopScene*>(running()), nullptr);
    // The flag must fall back after the failure; left true, it would make the next result look
    // like one whose draw screen is already on its way.
    EXPECT_FALSE(store()->getFirstChou());
}

TEST_F(ShopHubScreenTest, TheRefiningCurrencyShowsAfterARefiningPurchaseOnly) {
    ShopLayer* hub = open(0, 0);
    ASSERT_NE(hub, nullptr);
    ShopData::player().quenching = 44;
    // The store is still on the box here, so the notice leaves the label alone. After the exchange
    // button has switched the store to refining, the same notice writes the amount.
    store()->updateCuilian();
    EXPECT_NE(hub->ui().box.labCount->getString(), "44");
    tapOn(hub->ui().box.btnExchange);
    EXPECT_EQ(store()->getShopType(), SHOP_TYPE_CUILIAN);
    // Another amount than before, so the label can only match if the second notice wrote it.
    ShopData::player().quenching = 45;
    store()->updateCuilian();
    EXPECT_EQ(hub->ui().box.labCount->getString(), "45");
}

}  // namespace
