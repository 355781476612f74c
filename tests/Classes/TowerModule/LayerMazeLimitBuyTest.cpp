/*
 * Plays the maze board's timed offer against a scripted server, from the roll that meets it to its
 * purchase or its end. The fixture queues a reply, lets the board ask for it and hands back the
 * board with icon and dialog open, so a test starts while the card is still in flight. Server time
 * is set by hand through the clock, while advance runs the frames, and a countdown test needs
 * both. Purchases are observed on three sides: the requests sent, the models after the reply, and
 * the calls caught on the Java side.
 */
#include "Classes/ArenaModule/ArenaWorld.h"
#include "SDK/TalkingData.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UICardPrize.h"
#include "TowerModule/MazeController.h"
#include "TowerModule/MazeLimitController.h"
#include "TowerModule/MazeModel.h"
#include "TowerModule/Screens/LayerMaze.h"
#include "TowerModule/Screens/LayerMazeLimitBuy.h"
#include "TowerModule/Screens/LayerMazeLimitBuyItem.h"
#include "TowerModule/Screens/SceneMaze.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "engine/Director.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "platform/JavaSide.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/ServerClock.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/MazeLayouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The offer's 90 seconds are counted from here, so kNow + 89 leaves one second and kNow + 90
// leaves none.
constexpr long kNow = 1767139200;
// Carries the new gold balance and the new stack, so a test can tell values taken from the reply
// from values worked out locally.
constexpr const char* kBought = R"({"result":1,"data":{"gold":0,
    "itemList":[{"id":9,"templateId":3001,"stack":2,"stat":"I"}]}})";

// The offer of two Potions (3001) for 50 gold with 90 seconds to run, met as event 44.
class LayerMazeLimitBuyTest : public ArenaWorld {
protected:
    // Tables and layouts are written before the reset, and the clock is started before the
    // connection. The tests expect the texts and prices of exactly these rows.
    LayerMazeLimitBuyTest() {
        EXPECT_TRUE(support::writeCommonWidgetLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writeMazeLayouts(folder.packageRoot()));
        folder.writePackageTable(DATA_MAZE_MAZE, "id,moveSay,move\n3,Walk on,5\n");
        // goldItem reads as template, amount and price: 3001, 2 pieces, 50 gold.
        folder.writePackageTable(DATA_MAZ_THING, "id,type,say1,goldItem\n44,4,A merchant,\"3001,2,50\"\n");
        folder.writePackageTable(DATA_TOOL, "id,itemName,itemInfo,resId,itemTyp,locat,maxSta,itemQua,transNeed\n"
                                            "3001,Potion,,301,1,1,99,1,-1\n");
        // The spaces inside the texts count, because messages are built by joining: "2" + " pcs "
        // + "Potion", and "Maze offer " + "Potion".
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n20267,Welcome\n20271,Bought\n20077, pcs \n"
                                                   "20272,Maze offer \n");
        DataManager::getInstance()->resetAll();
        // Replaces the static Java method that takes a string, an int and a double. Each call is
        // kept as one line of text, with the price cut to an int so that it compares as "50".
        platform::JavaSide::getInstance()->setStaticMethod(
            TalkingData::kJavaClass, "onPurchase", "(Ljava/lang/String;ID)V",
            [this](const std::vector<platform::JavaValue>& args) {
                purchases.push_back(args[0].asString() + " " + std::to_string(args[1].asInt()) + " " +
                                    std::to_string(static_cast<int>(args[2].asDouble())));
                return platform::JavaValue();
            });
        clock.start(kNow);
        connect();
    }
    // The empty scene takes over and a frame runs first, so the board is gone before the
    // controllers and the model it works with are destroyed.
    ~LayerMazeLimitBuyTest() override {
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame();
        MazeController::destroyInstance();
        MazeLimitController::destroyInstance();
        MazeModel::destroyInstance();
    }

    // The board after the roll that met the offer.
    LayerMaze* metOffer(int gold) {
        // The reply must be queued before the scene is shown, because entering the maze sends this
        // request. The gold given here decides whether the price of 50 can be paid.
        server.answer(MazeController::kGetAllMazes,
                      R"({"result":1,"data":{"nowdate":1000,"id":3,"movePower":2,"needTime":600,"gold":)" +
                          std::to_string(gold) + "}}");
        SceneMaze* scene = support::present(SceneMaze::create(false), "SceneMaze");
        engine::Director::getInstance()->replaceScene(scene);
        frame();
        EXPECT_TRUE(runUntil([&] { return recorder.has(MazeController::kGetAllMazes); }));
        // The roll is requested directly on the controller, without the tap and the walk, so no
        // walking time has to be run before the offer appears.
        server.answer(MazeController::kRandomRoad, R"({"result":1,"data":{"eventId":44,"movePower":1,"buyTime":90}})");
        MazeController::getInstance()->onRandomRoad();
        EXPECT_TRUE(runUntil([&] { return recorder.has(MazeController::kRandomRoad); }));
        return scene->getLayerMaze();
    }
    // Looks the dialog up anew on each call and gives null once it has closed. Tests rely on that
    // instead of keeping a pointer to a node that may be gone.
    static LayerMazeLimitBuy* dialog(LayerMaze* board) {
        return dynamic_cast<LayerMazeLimitBuy*>(board->ui().limitBuy->getChildByName(LayerMaze::kOfferDialog));
    }
    static LayerMazeLimitBuyItem* icon(LayerMaze* board) {
        return dynamic_cast<LayerMazeLimitBuyItem*>(board->ui().limitBuy->getChildByName(LayerMaze::kOfferIcon));
    }
    // Looks at what was sent, so it turns true even while the reply is held back.
    bool sentPurchase() const {
        for (int command : requests()) {
            if (command == MazeLimitController::kLimitBuy) return true;
        }
        return false;
    }

    support::ServerClock clock;
    // One entry for each reported purchase, as name, count and price.
    std::vector<std::string> purchases;
};

TEST_F(LayerMazeLimitBuyTest, OfferEventShowsTheIconAndTheDialogFlyingIn) {
    LayerMaze* board = metOffer(50);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->boardState(), LayerMaze::LIMIT_OFFER);
    // An open offer does not hold the board as unfinished.
    EXPECT_TRUE(board->getFilishedFlag());
    ASSERT_NE(icon(board), nullptr);
    EXPECT_EQ(icon(board)->getPosition(), engine::Vec2(100, 400));
    // The icon writes the hours with one digit and the dialog with two, so the same 90 seconds
    // give two different strings.
    EXPECT_EQ(icon(board)->timeLabel()->getString(), "0:01:30");
    LayerMazeLimitBuy* offer = dialog(board);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->ui().time->getString(), "00:01:30");
    EXPECT_EQ(offer->ui().price->getString(), "50");
    engine::Node* card = offer->picture();
    ASSERT_NE(dynamic_cast<UICardPrize*>(card), nullptr);
    // The card hangs on the panel and not on the dialog, so closing the dialog does not remove it
    // by itself.
    EXPECT_EQ(card->getParent(), board->ui().limitBuy);
    EXPECT_EQ(card->getPosition(), engine::Vec2(160, 507));
    advance(0.6f);
    EXPECT_EQ(card->getPosition(), engine::Vec2(500, 200));
    EXPECT_FLOAT_EQ(card->getScale(), 1.0f) << "an item card";
}

TEST_F(LayerMazeLimitBuyTest, BuyingWithGoldEqualToThePriceShowsWhatCameAndReturns) {
    LayerMaze* board = metOffer(50);
    ASSERT_NE(board, nullptr);
    ASSERT_NE(dialog(board), nullptr);
    server.answer(MazeLimitController::kLimitBuy, kBought);
    dialog(board)->onBtnBuy();
    ASSERT_TRUE(runUntil([&] { return recorder.has(MazeLimitController::kLimitBuy); }));
    EXPECT_EQ(support::takeTip(), "Bought: 2 pcs Potion");
    // The count is 1 for the offer as a whole, although it brings 2 potions.
    EXPECT_EQ(purchases, (std::vector<std::string>{"Maze offer Potion 1 50"}));
    EXPECT_EQ(MazeModel::getInstance()->getMazeInfos().buyTime, 0);
    EXPECT_EQ(icon(board), nullptr);
    EXPECT_EQ(board->boardState(), LayerMaze::READY);
    // The icon is gone as soon as the reply is handled, but the dialog is looked for only after
    // one more frame.
    frame();
    EXPECT_EQ(dialog(board), nullptr);
}

// 49 gold is one short of the price, the nearest case to the exact 50 that is enough.
TEST_F(LayerMazeLimitBuyTest, TooLittleGoldSendsNothing) {
    LayerMaze* board = metOffer(49);
    ASSERT_NE(board, nullptr);
    dialog(board)->onBtnBuy();
    bool tips = false;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
        tips = tips || dynamic_cast<CustomGoldTips*>(child) != nullptr;
    }
    EXPECT_TRUE(tips);
    // Gives a request time to reach the server, so that finding none means something.
    advance(0.2f);
    EXPECT_FALSE(sentPurchase());
}

TEST_F(LayerMazeLimitBuyTest, CountdownEndClosesTheDialogAndTheIcon) {
    LayerMaze* board = metOffer(50);
    ASSERT_NE(board, nullptr);
    advance(0.6f);
    // 90 - 89 leaves one second. The clock is moved first and frames are run after it, since the
    // label changes only when the countdown next runs.
    clock.set(kNow + 89);
    advance(1.0f);
    EXPECT_EQ(dialog(board)->ui().time->getString(), "00:00:01");
    clock.set(kNow + 90);
    advance(1.1f);
    EXPECT_EQ(dialog(board), nullptr);
    EXPECT_EQ(icon(board), nullptr);
    EXPECT_TRUE(board->ui().limitBuy->getChildren().empty()) << "the flying card went with the dialog";
}

TEST_F(LayerMazeLimitBuyTest, APurchaseAnsweredAfterTheDialogClosedStillReachesTheStores) {
    LayerMaze* board = metOffer(60);
    ASSERT_NE(board, nullptr);
    // Holds the reply back, so the request is still open when the countdown closes the dialog.
    server.silence(MazeLimitController::kLimitBuy);
    dialog(board)->onBtnBuy();
    ASSERT_TRUE(runUntil([&] { return sentPurchase(); }));
    clock.set(kNow + 90);
    advance(1.1f);
    ASSERT_EQ(dialog(board), nullptr);
    server.push(MazeLimitController::kLimitBuy, kBought);
    ASSERT_TRUE(runUntil([&] { return recorder.has(MazeLimitController::kLimitBuy); }));
    // 60 - 50 would be 10; the 0 is the reply's own balance, so the stores were filled from the
    // reply with no dialog left to handle it.
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 0);
    EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(3001), 2);
}

}  // namespace
