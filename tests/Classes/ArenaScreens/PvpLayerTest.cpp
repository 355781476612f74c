/*
 * Checks the arena screen and the purchase pop-up opened from it, with a loopback server supplying
 * the answers. The card's plates stay hidden until the arena information arrives, so tests that
 * read them first wait for the name plate to show. Loops over cases open a new arena in each
 * round. The second fixture adds openPurchase(), which opens an arena and the pop-up over it and
 * keeps the arena for later lookups. Bought count and price rows are set before the pop-up opens,
 * since its total depends on them.
 */
#include "ArenaModule/PvpController.h"
#include "ArenaModule/PvpModel.h"
#include "ArenaModule/Screens/PvpAddLayer.h"
#include "ArenaModule/Screens/PvpLayer.h"
#include "ArenaModule/Screens/PvpScene.h"
#include "Classes/ArenaScreens/PvpWorld.h"
#include "HeroModule/HeroParam.h"
#include "FormationModule/Screens/SceneFormation.h"
#include "MainModule/Screens/MainCityScene.h"
#include "ShopModule/Screens/ShopScene.h"
#include "ToolModule/CustomGoldTips.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "Widget/LayerGameRules.h"
#include "engine/EventDispatcher.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/Outlines.h"
#include "support/Popups.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

using PvpLayerTest = PvpWorld;

TEST_F(PvpLayerTest, TheCardWaitsForTheInformationThenShowsRankCounterAndReward) {
    PvpLayer* layer = open(true)->layer();
    ASSERT_NE(layer, nullptr);
    const tagUI_Pvp& ui = layer->ui();
    for (engine::ui::Widget* plate : std::vector<engine::ui::Widget*>{ui.rewardPlate, ui.namePlate, ui.forcePlate,
                                                                      ui.forceIcon, ui.force}) {
        ASSERT_NE(plate, nullptr);
        EXPECT_FALSE(plate->isVisible());
    }
    EXPECT_FALSE(ui.fightPanel->isVisible());
    EXPECT_NE(ui.cellTemplate, nullptr);
    // The counter and the reward wear their outlines before any text of the reply.
    EXPECT_TRUE(support::outlinedWithItsText(ui.energy));
    EXPECT_EQ(outlineOf(ui.energy).colour, engine::Color4B(89, 0, 0, 255));
    EXPECT_TRUE(support::outlinedWithItsText(ui.honor));
    EXPECT_EQ(outlineOf(ui.honor).colour, engine::Color4B(0, 0, 0, 255));

    // Other requests of the opening (the role's) can come first.
    ASSERT_TRUE(runUntil([&] { return !support::textsOf(server, PvpController::kPvpInfo).empty(); }));
    EXPECT_EQ(support::textsOf(server, PvpController::kPvpInfo), (std::vector<std::string>{""})) << "asked once";
    // An order of 2 falls in the reward row for 1 to 3, and no fights left puts the counter at 0/5
    // in red.
    server.push(PvpController::kPvpInfo, R"({"result":1,"data":{"pvporder":2,"lessCount":0,"buyCount":1,"pvpList":[]}})");
    ASSERT_TRUE(runUntil([&] { return ui.namePlate->isVisible(); }));
    EXPECT_TRUE(ui.force->isVisible());
    EXPECT_EQ(ui.name->getString(), "Me");
    EXPECT_EQ(ui.energy->getString(), "0/5");
    EXPECT_EQ(ui.energy->getColor(), engine::Color3B(255, 0, 0));
    // The buy button is kept 5 units behind the end of the counter's text, so it has to be placed
    // anew when the text changes width; the same check follows after the purchase.
    EXPECT_FLOAT_EQ(ui.buy->getPositionX(), ui.energy->getPositionX() + ui.energy->getContentSize().width + 5);
    EXPECT_EQ(ui.honor->getString(), "300") << "the last reward of the row for orders 1-3";
    EXPECT_TRUE(support::outlinedWithItsText(ui.energy));
    EXPECT_TRUE(support::outlinedWithItsText(ui.honor));

    // Sent through the controller without the pop-up, to show that the open screen follows the
    // reply: three fights turn the counter to 3/5 and back to white.
    server.answer(PvpController::kBuyCount, R"({"result":1,"data":{"lessCount":3,"buyCount":2,"gold":50}})");
    PvpController::getInstance()->buyPvpCount(3);
    ASSERT_TRUE(runUntil([&] { return recorder.has(PvpController::kBuyCount); }));
    EXPECT_EQ(ui.energy->getString(), "3/5");
    EXPECT_TRUE(support::outlinedWithItsText(ui.energy));
    EXPECT_EQ(ui.energy->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_FLOAT_EQ(ui.buy->getPositionX(), ui.energy->getPositionX() + ui.energy->getContentSize().width + 5);
}

TEST_F(PvpLayerTest, TopThreeRanksShowTheirBadgeOthersTheNumber) {
    struct Case {
        int rank;
        std::string badge;
        bool number;
    };
    // Rank 3 is the last with a badge and 4 the first shown as a number; rank 4 has no badge name
    // to compare.
    for (const Case& c : {Case{1, "Image/Icon/global/img_1ming.png", false},
                          Case{3, "Image/Icon/global/img_3ming.png", false}, Case{4, "", true}}) {
        SCOPED_TRACE(c.rank);
        PvpLayer* layer = openWith(c.rank, 5);
        ASSERT_TRUE(runUntil([&] { return layer->ui().namePlate->isVisible(); }));
        EXPECT_EQ(layer->ui().rankNumber->isVisible(), c.number);
        if (c.number) {
            EXPECT_EQ(layer->ui().rankNumber->getString(), std::to_string(c.rank));
        } else {
            EXPECT_EQ(layer->ui().rankBadge->getTextureName(), c.badge);
        }
        // Forgets the messages heard so far, so that a wait on the recorder in the next round
        // cannot be met by an old reply.
        recorder.heard.clear();
    }
}

TEST_F(PvpLayerTest, TheRankRewardIsTheLastEntryOfTheFirstCoveringRow) {
    struct Case {
        const char* rows;
        int rank;
        std::string shown;
    };
    // Rank 7 misses 1 to 3 and hits 4 to 10, giving 100. Where 1 to 10 and 4 to 10 both cover it,
    // the earlier row wins with 500. Rank 40 lies past both rows and takes the last one's 100. An
    // empty table or a row without rewards leaves the label empty.
    for (const Case& c : {Case{"1,1,1,3,\"5001,20|11002,300\"\n2,1,4,10,\"11002,100\"\n", 7, "100"},
                          Case{"1,1,1,10,\"11002,500\"\n2,1,4,10,\"11002,100\"\n", 7, "500"},
                          Case{"1,1,1,3,\"5001,20|11002,300\"\n2,1,4,10,\"11002,100\"\n", 40, "100"},
                          Case{"", 7, ""}, Case{"1,1,1,10,\n", 7, ""}}) {
        SCOPED_TRACE(c.rows);
        // The order matters: write the rows, drop the loaded tables, destroy the model, and only
        // then open the arena, so that nothing from the former rows is shown.
        writeRewards(c.rows);
        DataManager::getInstance()->resetAll();
        PvpModel::destroyInstance();
        PvpLayer* layer = openWith(c.rank, 5);
        ASSERT_TRUE(runUntil([&] { return layer->ui().namePlate->isVisible(); }));
        EXPECT_EQ(layer->ui().honor->getString(), c.shown);
        recorder.heard.clear();
    }
}

TEST_F(PvpLayerTest, TheAvatarTakesTheEffectsOfItsQuality) {
    struct Case {
        int quality;
        std::map<int, std::string> movements;  // by z-order: 0 behind, 2 in front
    };
    // Qualities 1 and 2 have only an effect behind the avatar, 3 and 6 one on each side. 0 and 7
    // lie just outside the range and get none.
    for (const Case& c : {Case{1, {{0, "white_back"}}}, Case{2, {{0, "green_back"}}},
                          Case{3, {{0, "blue_back"}, {2, "blue_front"}}}, Case{6, {{0, "red_back"}, {2, "red_front"}}},
                          Case{0, {}}, Case{7, {}}}) {
        SCOPED_TRACE(c.quality);
        // Set before the arena opens, because the avatar with its effects is built on opening and
        // no reply is awaited here.
        HeroData::store()->getHeroList().at(0)->qua = c.quality;
        PvpLayer* layer = open(true)->layer();
        std::map<int, std::string> movements;
        for (engine::Node* child : layer->ui().avatarStage->getChildren()) {
            if (auto* effect = dynamic_cast<engine::Armature*>(child)) {
                movements[effect->getLocalZOrder()] = effect->getAnimation()->getCurrentMovementID();
            }
        }
        EXPECT_EQ(movements, c.movements);
    }
}

TEST_F(PvpLayerTest, BackPopsAPushedArenaAndOpensTheCityFromAReplacedOne) {
    for (bool pushed : {true, false}) {
        SCOPED_TRACE(pushed);
        engine::Director* director = engine::Director::getInstance();
        director->replaceScene(engine::Scene::create());
        frame();
        engine::Scene* below = director->getRunningScene();
        PvpScene* arena = PvpScene::create(pushed);
        pushed ? director->pushScene(arena) : director->replaceScene(arena);
        frame();
        // Two won fights, each rebuilding the arena the way the battle does.
        for (int fight = 0; fight < 2; ++fight) {
            PvpModel::getInstance()->setWin(true);
            // The rebuilt arena learns from getPushScene() how the first one was opened. Two
            // rounds show that the value outlives a rebuild and is not used up, unlike the win.
            PvpScene* again = PvpScene::create(PvpScene::getPushScene());
            ASSERT_NE(again, nullptr);
            EXPECT_TRUE(again->layer()->needsFightEnd());
            EXPECT_FALSE(PvpModel::getInstance()->getWin()) << "the win is taken once";
            // Replacing swaps only the top of the stack, so a pushed arena still has the scene
            // below it to return to.
            director->replaceScene(again);
            frame();
        }
        PvpLayer* layer = static_cast<PvpScene*>(director->getRunningScene())->layer();
        EXPECT_EQ(layer->isPushed(), pushed);
        LayerCommHeadInfo* head = nullptr;
        auto* holder = support::widget<engine::ui::Widget>(layer->ui().root, "Panel_13");
        ASSERT_NE(holder, nullptr);
        for (engine::Node* child : holder->getChildren()) {
            if (head == nullptr) head = dynamic_cast<LayerCommHeadInfo*>(child);
        }
        ASSERT_NE(head, nullptr);
        ASSERT_NE(head->getBackButton(), nullptr);
        engine::ui::Button* back = head->getBackButton();
        engine::tap(back->convertToWorldSpace(
            engine::Vec2(back->getContentSize().width / 2, back->getContentSize().height / 2)));
        frame();
        // The first frame delivers the tap, the second carries out the change of scene.
        frame();
        if (pushed) {
            EXPECT_EQ(director->getRunningScene(), below);
        } else {
            EXPECT_NE(dynamic_cast<MainCityScene*>(director->getRunningScene()), nullptr);
        }
    }
}

TEST_F(PvpLayerTest, TheButtonsOpenTheRulesTheArenaLineUpAndTheArenaShop) {
    PvpLayer* layer = openWith(12, 5);
    release(layer, layer->ui().instructions);
    bool rules = false;
    for (engine::Node* child : layer->getChildren()) rules = rules || dynamic_cast<LayerGameRules*>(child) != nullptr;
    EXPECT_TRUE(rules);

    engine::Director* director = engine::Director::getInstance();
    release(layer, layer->ui().formation);
    EXPECT_EQ(director->getRunningScene()->getChildren().size(), 1u) << "not in the same frame";
    frame();
    frame();
    auto* lineUp = dynamic_cast<SceneFormation*>(director->getRunningScene());
    ASSERT_NE(lineUp, nullptr);
    EXPECT_EQ(lineUp->getMode(), FORMATION_MODE_ARENA);
    // Popping returns to the arena, so its layer is alive and running again for the shop button.
    director->popScene();
    frame();

    release(layer, layer->ui().shop);
    frame();
    auto* shop = dynamic_cast<ShopScene*>(director->getRunningScene());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getKind(), 4);
}

// The purchase pop-up over an open arena.
class PvpAddLayerTest : public PvpLayerTest {
protected:
    PvpAddLayer* openPurchase(int boughtToday) {
        arena = openWith(12, 0);
        // getBuyCount() gives a reference, so this writes the model. It comes after openWith(), as
        // the arena information carries a count of its own, and before the tap that opens the
        // pop-up.
        PvpModel::getInstance()->getBuyCount() = boughtToday;
        release(arena, arena->ui().buy);
        return shownPurchase();
    }
    // Returns null when no pop-up hangs on the arena, which is how a test sees that it closed.
    // Needs openPurchase() first, as that sets the arena.
    PvpAddLayer* shownPurchase() const {
        for (engine::Node* child : arena->getChildren()) {
            if (auto* purchase = dynamic_cast<PvpAddLayer*>(child)) return purchase;
        }
        return nullptr;
    }
    static engine::ui::Widget* button(PvpAddLayer* purchase, const char* name) {
        return support::widget<engine::ui::Button>(purchase, name);
    }
    static void press(PvpAddLayer* purchase, const char* name, int times = 1) {
        // Calls the handler directly, so several presses count within one frame and no tap
        // position is involved.
        for (int i = 0; i < times; ++i) purchase->onBtnNotify(button(purchase, name), TouchType::ENDED);
    }
    static bool goldTipsShown() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (dynamic_cast<CustomGoldTips*>(child) != nullptr) return true;
        }
        return false;
    }

    PvpLayer* arena = nullptr;
};

TEST_F(PvpAddLayerTest, EachPurchaseOfTheDayCostsItsPriceThenTheLast) {
    struct Case {
        int boughtToday;
        int presses;
        int spend;
    };
    // The counter starts at one, so no press still buys once. After one purchase three more cost
    // 120; from none, four cost 10 + 120 = 130. After five, two more cost 100, both at the last
    // price of 50.
    for (const Case& c : {Case{0, 0, 10}, Case{1, 0, 20}, Case{1, 2, 120}, Case{0, 3, 130}, Case{5, 1, 100}}) {
        SCOPED_TRACE(c.boughtToday * 10 + c.presses);
        PvpAddLayer* purchase = openPurchase(c.boughtToday);
        ASSERT_NE(purchase, nullptr);
        press(purchase, "Button_jiayi", c.presses);
        EXPECT_EQ(purchase->buyNum(), 1 + c.presses);
        EXPECT_EQ(purchase->spend(), c.spend);
        EXPECT_EQ(purchase->spendLabel()->getString(), std::to_string(c.spend));
        EXPECT_EQ(purchase->countLabel()->getString(), std::to_string(1 + c.presses));
        recorder.heard.clear();
    }
}

TEST_F(PvpAddLayerTest, MinusStopsAtOneWithATip) {
    PvpAddLayer* purchase = openPurchase(0);
    ASSERT_NE(purchase, nullptr);
    press(purchase, "Button_jiayi");
    press(purchase, "Button_jianyi");
    EXPECT_EQ(purchase->buyNum(), 1);
    // Going from 2 to 1 is allowed and raises no tip; the next press is refused and does.
    EXPECT_EQ(support::takeTip(), "");
    press(purchase, "Button_jianyi");
    EXPECT_EQ(purchase->buyNum(), 1);
    EXPECT_EQ(support::takeTip(), "At least one");
}

TEST_F(PvpAddLayerTest, ConfirmSendsWithEnoughGoldAndOffersGoldWithout) {
    server.answer(PvpController::kBuyCount, R"({"result":1,"data":{"lessCount":3,"buyCount":4,"gold":0}})");
    // Three purchases after the first cost 120, so 119 is one short and 120 exactly enough.
    for (int gold : {119, 120}) {
        SCOPED_TRACE(gold);
        MainModel::getInstance()->getMainParam()->gold = gold;
        PvpAddLayer* purchase = openPurchase(1);
        ASSERT_NE(purchase, nullptr);
        press(purchase, "Button_jiayi", 2);
        ASSERT_EQ(purchase->spend(), 120);
        press(purchase, "Button_queren");
        frame();
        EXPECT_EQ(shownPurchase(), nullptr) << "the pop-up closes";
        EXPECT_EQ(goldTipsShown(), gold < 120);
    }
    ASSERT_TRUE(runUntil([&] { return recorder.has(PvpController::kBuyCount); }));
    // A single request over both rounds shows that the round with 119 gold sent none; times is the
    // chosen count of three.
    EXPECT_EQ(support::textsOf(server, PvpController::kBuyCount), (std::vector<std::string>{R"({"times":3})"}));
}

TEST_F(PvpAddLayerTest, WithoutPricesNothingIsShownOrSent) {
    // The first table has no row 10127, the second has it with an empty value; both must act as
    // having no prices.
    for (const char* prices : {"10128,5\n", "10127,\n10128,5\n"}) {
        SCOPED_TRACE(prices);
        folder.writePackageTable(DATA_TOOL_SYSTEM, std::string("id,value\n") + prices);
        DataManager::getInstance()->resetAll();
        // Plenty of gold rules out a shortage as the reason why nothing is sent.
        MainModel::getInstance()->getMainParam()->gold = 1000;
        PvpAddLayer* purchase = openPurchase(0);
        ASSERT_NE(purchase, nullptr);
        press(purchase, "Button_jiayi");
        EXPECT_EQ(purchase->spend(), 0);
        EXPECT_EQ(purchase->spendLabel()->getString(), "");
        press(purchase, "Button_queren");
        frame();
        EXPECT_FALSE(goldTipsShown());
    }
    // A round trip after the confirms: a purchase sent before it would be heard first.
    server.answer(PvpController::kRank, R"({"result":1,"data":[]})");
    PvpController::getInstance()->getRank();
    ASSERT_TRUE(runUntil([&] { return recorder.has(PvpController::kRank); }));
    EXPECT_TRUE(support::textsOf(server, PvpController::kBuyCount).empty());
}

}  // namespace
