/*
 * Plays the choose-card panel of the maze board against a loopback server: a test sets an answer,
 * triggers the request through the controller or a board handler, then runs until the reply is
 * heard. open() brings up the scene, opened() opens a box on it, and turn() turns one card, in
 * that order. A newly opened box deals its cards first and ignores taps meanwhile, so tests let
 * kDealing pass before they turn anything. The tables written by the fixture decide how many cards
 * are free, what the others cost and which prizes are dealt.
 */
#include "Classes/ArenaModule/ArenaWorld.h"
#include "SDK/TalkingData.h"
#include "TowerModule/MazeController.h"
#include "TowerModule/MazeModel.h"
#include "TowerModule/Screens/LayerMaze.h"
#include "TowerModule/Screens/SceneMaze.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "engine/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "platform/JavaSide.h"
#include "support/Found.h"
#include "support/SentBodies.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/MazeLayouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// Dealing: 0.4 s turn, 2.0 s shown, then the 0.4 s turn, 0.2 s wait, 0.4 s to the
// middle, 0.2 s wait and 0.2 s back.
constexpr float kDealing = 3.9f;

// The choose-card panel against the loopback server. Box 12 has ten prizes, three free
// cards and two paid ones at 10 and 20; box 13 five entries, one of them broken; box 14
// three paid cards but two prices.
class LayerMazeChooseTest : public ArenaWorld {
protected:
    LayerMazeChooseTest() {
        EXPECT_TRUE(support::writeCommonWidgetLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writeMazeLayouts(folder.packageRoot()));
        folder.writePackageTable(DATA_MAZE_MAZE, "id,moveSay,move\n3,Walk on,5\n");
        // Prizes are pairs of item and count, separated by "|". The second entry of box 13 has no
        // count, which makes it the broken one. In goldPay the same separator splits the prices,
        // so 10|20 holds two.
        folder.writePackageTable(DATA_MAZ_BOX,
                                 "id,freeDraw,goldDraw,goldPay,boxItem\n"
                                 "12,3,2,10|20,\"3001,1|3001,2|3001,3|3001,4|3001,5|3001,6|3001,7|3001,8|3001,9|3001,10\"\n"
                                 "13,1,0,-1,\"3001,1|3001|3001,3|3001,4|3001,5\"\n"
                                 "14,0,3,10|20,\"3001,1\"\n");
        folder.writePackageTable(DATA_TOOL, "id,itemName,itemInfo,resId,itemTyp,locat,maxSta,itemQua,transNeed\n"
                                            "3001,Potion,,301,1,1,99,1,-1\n");
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n20266,Box open\n20267,Welcome\n20268,Card\n");
        DataManager::getInstance()->resetAll();
        // Purchase reports end here instead of in Java. The signature takes a string, an int and a
        // double; the text and the double are kept, giving entries such as "Card 10".
        platform::JavaSide::getInstance()->setStaticMethod(
            TalkingData::kJavaClass, "onPurchase", "(Ljava/lang/String;ID)V",
            [this](const std::vector<platform::JavaValue>& args) {
                purchases.push_back(args[0].asString() + " " + std::to_string(static_cast<int>(args[2].asDouble())));
                return platform::JavaValue();
            });
        connect();
    }
    ~LayerMazeChooseTest() override {
        // The maze scene is replaced, and a frame run, before the controller and the model are
        // destroyed, so the board isn't left on screen without them.
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame();
        MazeController::destroyInstance();
        MazeModel::destroyInstance();
    }

    LayerMaze* open(const std::string& boxList = "[]") {
        // The answer has to be in place before the scene is presented, since nothing else in this
        // method asks for the mazes. An empty boxList means no card has been turned; entries
        // describe cards turned in an earlier visit.
        server.answer(MazeController::kGetAllMazes,
                      R"({"result":1,"data":{"nowdate":1000,"id":3,"movePower":2,"needTime":600,"gold":100,)"
                      R"("openBoxId":12,"boxItemList":)" +
                          boxList + "}}");
        SceneMaze* scene = support::present(SceneMaze::create(false), "SceneMaze");
        engine::Director::getInstance()->replaceScene(scene);
        frame();
        EXPECT_TRUE(runUntil([&] { return recorder.has(MazeController::kGetAllMazes); }));
        return scene->getLayerMaze();
    }
    // The board with box `boxId` just opened.
    LayerMaze* opened(int boxId) {
        LayerMaze* board = open();
        // open() can return null. It is passed on so that the test's own ASSERT_NE stops there.
        if (board == nullptr) return nullptr;
        server.answer(MazeController::kOpenBox, R"({"result":1,"data":{"boxId":)" + std::to_string(boxId) + "}}");
        MazeController::getInstance()->onOpenBox(5);
        EXPECT_TRUE(runUntil([&] { return recorder.has(MazeController::kOpenBox); }));
        return board;
    }
    // Turns the card at `pos` and waits for the reply saying `openCount` are turned.
    void turn(LayerMaze* board, int pos, int openCount) {
        // The same command is answered once per card, so asking whether it was ever heard would
        // succeed at once from the second card on. A growing number of replies shows that this one
        // has arrived.
        const size_t before = recorder.heard.size();
        server.answer(MazeController::kOpenMapBox, R"({"result":1,"data":{"openCount":)" + std::to_string(openCount) +
                                                       R"(,"drawItemId":3001,"drawItemCount":1,"pos":)" +
                                                       std::to_string(pos) + "}}");
        // The sender is null here and in the other direct calls, so the handlers are driven by the
        // event type and, for cards, the position.
        board->onChooseCard(nullptr, TouchType::ENDED, pos);
        EXPECT_TRUE(runUntil([&] { return recorder.heard.size() > before; }));
    }
    // Counts requests that reached the server, whether or not they were answered.
    int sent(int command) const { return static_cast<int>(support::textsOf(server, command).size()); }

    std::vector<std::string> purchases;
};

TEST_F(LayerMazeChooseTest, ANewBoxDealsTurnsAndGathersBeforeTakingTaps) {
    LayerMaze* board = opened(12);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->ui().cardsUp.size(), 10u);
    EXPECT_TRUE(board->isCardBusy());
    EXPECT_EQ(board->ui().freeNum->getString(), "3");
    board->onChooseCard(nullptr, TouchType::ENDED, 0);
    // At 0.5 s the first turn of 0.4 s is over and the 2.0 s of showing the prizes has begun.
    advance(0.5f);
    EXPECT_TRUE(board->ui().cardsUp[9]->isVisible()) << "prizes face up";
    EXPECT_FALSE(board->ui().cardsDown[9]->isVisible());
    // The dealing steps add up to 3.8 s, so kDealing leaves a margin of 0.1 s.
    advance(kDealing - 0.5f);
    EXPECT_FALSE(board->isCardBusy());
    EXPECT_TRUE(board->ui().cardsDown[9]->isVisible());
    // The cards return from the middle to their own places, so a position still means the same
    // spot after dealing.
    EXPECT_EQ(board->ui().cardsDown[9]->getPosition(), board->ui().cardsUp[9]->getPosition());
    EXPECT_EQ(sent(MazeController::kOpenMapBox), 0) << "the tap while dealing was ignored";
}

TEST_F(LayerMazeChooseTest, FreeCardsThenPaidCardsAtTheirPrices) {
    LayerMaze* board = opened(12);
    ASSERT_NE(board, nullptr);
    advance(kDealing);
    struct Step {
        const char* shown;  // "free 2", "gold 10" or "up"
    };
    // Each entry is what the panel shows after a turn. Three free cards leave 2, then 1, then the
    // first price; the fourth turn moves on to 20, and the fifth uses up the box's 3 + 2 cards.
    const Step steps[] = {{"free 2"}, {"free 1"}, {"gold 10"}, {"gold 20"}, {"up"}};
    for (int pos = 0; pos < 5; ++pos) {
        SCOPED_TRACE(pos);
        turn(board, pos, pos + 1);
        const UI_Maze& ui = board->ui();
        const std::string shown = ui.pnlFree->isVisible()   ? "free " + ui.freeNum->getString()
                                  : ui.pnlGold->isVisible() ? "gold " + ui.goldNum->getString()
                                  : ui.labUp->isVisible()   ? "up"
                                                            : "none";
        EXPECT_EQ(shown, steps[pos].shown);
    }
    // Only the two paid turns are reported, each at the price shown before it; the word comes from
    // text row 20268.
    EXPECT_EQ(purchases, (std::vector<std::string>{"Card 10", "Card 20"}));
    board->onChooseCard(nullptr, TouchType::ENDED, 5);
    advance(0.2f);
    EXPECT_EQ(sent(MazeController::kOpenMapBox), 5) << "nothing left to turn";
}

TEST_F(LayerMazeChooseTest, OneCardRequestAtATime) {
    LayerMaze* board = opened(12);
    ASSERT_NE(board, nullptr);
    advance(kDealing);
    // With no reply coming, the first request stays pending, which is the state in which the
    // second tap must be dropped.
    server.silence(MazeController::kOpenMapBox);
    // Connecting and opening the box have left records already, so new ones are counted from here.
    const size_t before = server.records().size();
    board->onChooseCard(nullptr, TouchType::ENDED, 0);
    board->onChooseCard(nullptr, TouchType::ENDED, 1);
    advance(0.2f);
    // The first request reaches the server on the link's thread; a second would follow it.
    ASSERT_TRUE(server.waitForRecords(before + 1, std::chrono::seconds(2)));
    EXPECT_FALSE(server.waitForRecords(before + 2, std::chrono::milliseconds(200)));
    EXPECT_EQ(sent(MazeController::kOpenMapBox), 1);
}

TEST_F(LayerMazeChooseTest, AShortBoxStillGathersAndSkipsABrokenEntry) {
    LayerMaze* board = opened(13);
    ASSERT_NE(board, nullptr);
    advance(kDealing);
    EXPECT_FALSE(board->isCardBusy());
    // The broken entry leaves no gap: the four good prizes move up into slots 0 to 3, and slot 4
    // stays empty.
    EXPECT_EQ(board->ui().cardsUp[3]->getChildren().size(), 1u) << "four prizes dealt";
    EXPECT_TRUE(board->ui().cardsUp[4]->getChildren().empty());
}

TEST_F(LayerMazeChooseTest, MorePaidCardsThanPricesTakeTheNearestPrice) {
    LayerMaze* board = opened(14);
    ASSERT_NE(board, nullptr);
    advance(kDealing);
    // With three cards and two prices, the first two cards cost 10 and the last 20: the lower
    // price is repeated at the front, not the higher one at the end.
    EXPECT_EQ(board->ui().goldNum->getString(), "10");
    turn(board, 0, 1);
    turn(board, 1, 2);
    EXPECT_EQ(purchases, (std::vector<std::string>{"Card 10", "Card 10"}));
    EXPECT_EQ(board->ui().goldNum->getString(), "20");
}

TEST_F(LayerMazeChooseTest, ClosingWithFreeCardsLeftAsksFirst) {
    LayerMaze* board = opened(12);
    ASSERT_NE(board, nullptr);
    advance(kDealing);
    // Closing only raises the question while free cards remain. Cancelling takes it away and keeps
    // the box open, so the close further down has to ask again.
    board->baozangClose(nullptr, TouchType::ENDED);
    EXPECT_TRUE(board->ui().pnlTips->isVisible());
    board->onCancleGiveUpChooseCard(nullptr, TouchType::ENDED);
    EXPECT_FALSE(board->ui().pnlTips->isVisible());
    server.answer(MazeController::kOpenBoxEnd, R"({"result":1,"data":{}})");
    board->baozangClose(nullptr, TouchType::ENDED);
    board->onGiveUpChooseCard(nullptr, TouchType::ENDED);
    // The panel goes away and the board becomes READY through the reply, so both are checked only
    // after it has been heard.
    ASSERT_TRUE(runUntil([&] { return recorder.has(MazeController::kOpenBoxEnd); }));
    EXPECT_FALSE(board->ui().chooseRoot->isVisible());
    EXPECT_EQ(board->boardState(), LayerMaze::READY);
}

TEST_F(LayerMazeChooseTest, ClosingAfterTheFreeCardsEndsTheBoxAtOnce) {
    LayerMaze* board = opened(12);
    ASSERT_NE(board, nullptr);
    advance(kDealing);
    // The three free cards are now used up. Two paid ones remain, but they don't bring up the
    // question.
    for (int pos = 0; pos < 3; ++pos) turn(board, pos, pos + 1);
    board->baozangClose(nullptr, TouchType::ENDED);
    EXPECT_FALSE(board->ui().pnlTips->isVisible());
    // No answer was set for this command, so the wait is for the request at the server, not for a
    // reply.
    ASSERT_TRUE(runUntil([&] { return sent(MazeController::kOpenBoxEnd) == 1; }));
}

TEST_F(LayerMazeChooseTest, ABoxLeftOpenComesBackWithItsTurnedCards) {
    // One card, at position 4, was turned before. The box itself comes from openBoxId in the same
    // reply, so no open request is made.
    LayerMaze* board = open(R"([{"id":3001,"count":2,"pos":4}])");
    ASSERT_NE(board, nullptr);
    ASSERT_NE(board->ui().chooseRoot, nullptr);
    EXPECT_EQ(board->boxId(), 12);
    // A restored box skips the dealing: its cards lie as they were left and can be turned at once.
    EXPECT_FALSE(board->isCardBusy());
    EXPECT_TRUE(board->ui().cardsUp[4]->isVisible());
    EXPECT_FALSE(board->ui().cardsDown[4]->isVisible());
    EXPECT_TRUE(board->ui().cardsDown[3]->isVisible());
    // One of the three free cards is spent, which leaves 3 - 1 = 2.
    EXPECT_EQ(board->ui().freeNum->getString(), "2");
    // After 3 s the talk line shows text row 20266, not the "Welcome" of row 20267.
    advance(3.0f);
    EXPECT_EQ(board->ui().labTalk->getString(), "Box open");
}

}  // namespace
