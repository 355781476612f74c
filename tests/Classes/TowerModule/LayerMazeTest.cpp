/*
 * Walks the maze board through its states against a scripted server: greeting, ready, walking, the
 * events met on the road, and the box of a complete map. A test queues the reply, triggers the
 * board through its handlers, then advances time to just before and just after a change to pin
 * down when it happens. The board and the maze model share the event id and the maze data, and the
 * finished flag decides whether leaving keeps or clears them. Refusals and missing rows are
 * followed too, since the board must come back to a state in which the player can go on.
 */
#include "Classes/ArenaModule/ArenaWorld.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "MainModule/MainModel.h"
#include "ToolModule/UIToolHeader.h"
#include "TowerModule/MazeController.h"
#include "TowerModule/MazeModel.h"
#include "TowerModule/Screens/LayerMaze.h"
#include "TowerModule/Screens/SceneMaze.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "FightModule/FightController.h"
#include "ToolModule/PopReward.h"
#include "support/Found.h"
#include "support/SentBodies.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/MazeLayouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// The time stamp of this reply is 1000 + 600 = 1600. Its counts 1, 0 and 2 stay below the 3, 2 and
// 3 that the table asks for, so no map is complete and the board opens with its greeting.
constexpr const char* kMaze =
    R"({"result":1,"data":{"nowdate":1000,"id":3,"movePower":2,"needTime":600,"maplist":[{"id":5,"count":1},{"id":6,"count":0},{"id":7,"count":2}]}})";

// The maze board against the loopback server. Maze 3 allows 5 move points; pieces 5, 6
// and 7 draw the pictures 55, 66 and 77; event 40 is a talk.
class LayerMazeTest : public ArenaWorld {
protected:
    LayerMazeTest() {
        EXPECT_TRUE(support::writeCommonWidgetLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writeMazeLayouts(folder.packageRoot()));
        folder.writePackageTable(DATA_MAZE_MAZE, "id,moveSay,move\n3,Walk on,5\n");
        // num is the count that completes a map, and say is the line shown with its box.
        folder.writePackageTable(DATA_MAZ_BAOTU,
                                 "id,num,resId,tips1,tips2,say\n5,3,55,Five,Map five,\n6,2,66,Six,Map six,\n"
                                 "7,3,77,Seven,Map seven,A box\n");
        // The type picks the course of an event: 1 is a meeting that can be fought or avoided, 2 a
        // talk, 3 a boss. Event 43 names a speaker picture, 900, for which this fixture writes no
        // row.
        folder.writePackageTable(DATA_MAZ_THING,
                                 "id,type,say1,say2,Name,resId,fightId\n40,2,A stranger,,Old man,0,0\n"
                                 "41,1,A bandit,Run,Bandit,0,700\n42,3,The boss,,Boss,0,701\n"
                                 "43,2,A ghost,,Ghost,900,0\n");
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n20266,Box open\n20267,Welcome\n20269,Fight\n20270,Flee\n");
        DataManager::getInstance()->resetAll();
        connect();
    }
    // The board leaves with its scene, one frame later, before the singletons go. FightController
    // is among them because meetings and bosses start their fights through it.
    ~LayerMazeTest() override {
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame();
        MazeController::destroyInstance();
        MazeModel::destroyInstance();
        FightController::destroyInstance();
    }
    // The board of a fresh maze, past its greeting, playing `eventId`.
    LayerMaze* playing(int eventId) {
        // Starts an event without a roll. The id goes into the model as well as to the board,
        // because the return to the first state and the leaving of the board are checked against
        // the model's copy.
        LayerMaze* board = open();
        if (board == nullptr) return nullptr;
        advance(0.5f);
        MazeModel::getInstance()->setEventId(eventId);
        board->updateRandomInfo(eventId);
        return board;
    }
    // Gives null until the reward window is on the running scene, so it serves as a condition to
    // wait on.
    static PopReward* shownReward() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (auto* pop = dynamic_cast<PopReward*>(child)) return pop;
        }
        return nullptr;
    }

    // Queues the reply before the scene exists, since entering sends the request. The ASSERT
    // macros need a void function, so a failure here is only recorded and callers check the
    // returned board for null.
    LayerMaze* open(bool pushed = false, const std::string& reply = kMaze) {
        server.answer(MazeController::kGetAllMazes, reply);
        SceneMaze* scene = support::present(SceneMaze::create(pushed), "SceneMaze");
        engine::Director::getInstance()->replaceScene(scene);
        frame();
        EXPECT_TRUE(runUntil([&] { return recorder.has(MazeController::kGetAllMazes); }));
        return scene->getLayerMaze();
    }
    // Ticks of 0.02 s until the talk line stops changing.
    std::string typedOut(LayerMaze* board) {
        // Three seconds is far more than these texts need: at one character a tick, "A stranger"
        // is out after 10 ticks.
        advance(3.0f);
        return board->ui().labTalk->getString();
    }
    // Sends the press and the lift in the order a finger does. Handlers that take more arguments
    // do not fit this pointer type and are called directly.
    static void release(LayerMaze* board, void (LayerMaze::*handler)(engine::Ref*, TouchType)) {
        (board->*handler)(nullptr, TouchType::BEGAN);
        (board->*handler)(nullptr, TouchType::ENDED);
    }
    // Counts repeated requests too, so a test can tell one from two as well as some from none.
    int sent(int command) const {
        int count = 0;
        for (int one : requests()) count += one == command ? 1 : 0;
        return count;
    }
};

TEST_F(LayerMazeTest, EnteringAsksForTheMazeAndShowsItsChips) {
    LayerMaze* board = open();
    ASSERT_NE(board, nullptr);
    // The button's place is measured from the right edge, so the expected value follows the
    // visible width.
    const float right = engine::Director::getInstance()->getVisibleSize().width - 77;
    EXPECT_FLOAT_EQ(board->ui().nextPosition.x, right);
    advance(0.5f);
    // nextPosition is the place of rest, and the button swings below it while it waits for a
    // press.
    EXPECT_LT(board->ui().btnNext->getPositionY(), board->ui().nextPosition.y) << "Next bounces";

    EXPECT_EQ(typedOut(board), "Welcome");
    EXPECT_EQ(board->getTimeStamp(), 1600);
    EXPECT_EQ(board->mazeId(), 3);
    const auto& chips = board->ui().chipList->getItems();
    ASSERT_EQ(chips.size(), 3u);
    EXPECT_FLOAT_EQ(chips[0]->getScale(), 0.88f);
    EXPECT_FALSE(board->ui().pnlGo->isVisible());
    // The typed greeting does not move the board on; it stays idle until Next is pressed.
    EXPECT_EQ(board->boardState(), LayerMaze::IDLE);
}

TEST_F(LayerMazeTest, TypewriterShowsWholeCharactersOfEveryLength) {
    LayerMaze* board = open();
    ASSERT_NE(board, nullptr);
    // Lets the greeting finish, so that the ticks counted below work on this test's text alone.
    advance(3.0f);
    // One tick shows one more character, whatever its byte length.
    const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80z";
    board->animationTalkOut(text);
    // The characters take 1, 2, 3, 4 and 1 bytes, so the shown text ends after 1, 3, 6, 10 and 11
    // bytes. The sixth entry repeats the whole text: a tick past the end changes nothing.
    const std::vector<std::string> expected = {"a", "a\xC3\xA9", "a\xC3\xA9\xE4\xB8\xAD",
                                               "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", text, text};
    for (const std::string& shown : expected) {
        board->callBackTalkOut(0.03f);
        EXPECT_EQ(board->ui().labTalk->getString(), shown);
    }
    // The first byte announces three bytes but only two are there, so the step has to be cut to
    // the length of the text.
    board->animationTalkOut("\xE4\xB8");
    board->callBackTalkOut(0.03f);
    EXPECT_EQ(board->ui().labTalk->getString(), "\xE4\xB8") << "a cut sequence stops at the end";
}

TEST_F(LayerMazeTest, NextThenBoardTapWalksOnceAndAsksForARoad) {
    LayerMaze* board = open();
    ASSERT_NE(board, nullptr);
    // Runs into the bounce, so the position check after the press proves that the button was put
    // back.
    advance(0.2f);
    release(board, &LayerMaze::onBtnTalkNext);
    EXPECT_EQ(board->boardState(), LayerMaze::READY);
    EXPECT_TRUE(board->ui().pnlGo->isVisible());
    EXPECT_EQ(board->ui().btnNext->getPosition(), board->ui().nextPosition) << "the bounce stopped";
    EXPECT_EQ(typedOut(board), "Walk on");

    // Queued before the tap, because the walk sends the request by itself when it ends. The new
    // time stamp is 2000 + 300 = 2300.
    server.answer(MazeController::kRandomRoad,
                  R"({"result":1,"data":{"eventId":40,"movePower":1,"needTime":300,"nowdate":2000}})");
    release(board, &LayerMaze::onMainClicked);
    EXPECT_TRUE(board->isWalking());
    EXPECT_FALSE(board->ui().pnlGo->isVisible());
    // Taps again in the middle of the walk; without the walking flag this would start a second
    // walk and a second request.
    release(board, &LayerMaze::onMainClicked);
    // After 1.4 s the picture has grown to 1.6 but nothing has been sent; the next 0.2 s takes in
    // the end of the walk and the request.
    advance(1.4f);
    EXPECT_FLOAT_EQ(board->ui().imgBg->getScale(), 1.6f);
    EXPECT_EQ(sent(MazeController::kRandomRoad), 0) << "the road is asked after the fade";
    advance(0.2f);
    EXPECT_FALSE(board->isWalking());
    ASSERT_TRUE(runUntil([&] { return recorder.has(MazeController::kRandomRoad); }));
    EXPECT_EQ(sent(MazeController::kRandomRoad), 1) << "the second tap was ignored";
    EXPECT_EQ(board->getTimeStamp(), 2300);
    EXPECT_EQ(MazeModel::getInstance()->getCurEventId(), 40);
    EXPECT_EQ(typedOut(board), "A stranger");
    EXPECT_EQ(board->boardState(), LayerMaze::TALK);
}

// The walk hides the tap area, so a refusal has to bring it back or the player could not try
// again.
TEST_F(LayerMazeTest, RefusedWalkShowsTheTapAreaAgain) {
    LayerMaze* board = open();
    ASSERT_NE(board, nullptr);
    release(board, &LayerMaze::onBtnTalkNext);
    server.answer(MazeController::kRandomRoad, R"({"result":0,"msg":"Busy"})");
    release(board, &LayerMaze::onMainClicked);
    advance(1.6f);
    ASSERT_TRUE(runUntil([&] { return recorder.has(MazeController::kRandomRoad); }));
    EXPECT_FALSE(board->isRequestPending());
    EXPECT_TRUE(board->ui().pnlGo->isVisible());
    EXPECT_EQ(board->boardState(), LayerMaze::READY);
}

TEST_F(LayerMazeTest, NoMovePowerOpensTheMovePowerPurchase) {
    // With 0 move points the tap opens the purchase window on the board instead of starting a
    // walk.
    LayerMaze* board = open(false, R"({"result":1,"data":{"nowdate":1000,"id":3,"movePower":0,"needTime":600}})");
    ASSERT_NE(board, nullptr);
    release(board, &LayerMaze::onBtnTalkNext);
    release(board, &LayerMaze::onMainClicked);
    EXPECT_FALSE(board->isWalking());
    bool buying = false;
    for (engine::Node* child : board->getChildren()) buying = buying || dynamic_cast<LayerCommonBuy*>(child) != nullptr;
    EXPECT_TRUE(buying);
}

TEST_F(LayerMazeTest, ChipTipShowsOnlyWhileTheFingerRests) {
    LayerMaze* board = open();
    ASSERT_NE(board, nullptr);
    const engine::ui::ImageView* tips = board->ui().imgTips;
    // The arguments after the touch are the piece id and its index in the list: piece 7 is the
    // third chip, index 2.
    board->onMapListClicked(nullptr, TouchType::BEGAN, 7, 2);
    EXPECT_TRUE(tips->isVisible());
    EXPECT_FLOAT_EQ(tips->getPositionY(), 160.0f);
    const auto* title = support::widget<engine::ui::Text>(board->ui().imgTips, "Lab_title");
    EXPECT_EQ(title->getString(), "Seven") << "the piece's own row";
    board->onMapListClicked(nullptr, TouchType::ENDED, 7, 2);
    EXPECT_FALSE(tips->isVisible());
    // Index 0 belongs to a listed chip, but the row is looked up by the id, and 99 has none.
    board->onMapListClicked(nullptr, TouchType::BEGAN, 99, 0);
    EXPECT_FALSE(tips->isVisible()) << "no row, no tip";
}

TEST_F(LayerMazeTest, EnteringWithAnOpenEventPlaysItWithoutAsking) {
    // The maze and its event have to be in the model before the scene is created, as entering
    // looks there to choose between playing the event and asking the server.
    MazeModel::getInstance()->getMazeInfos().id = 3;
    MazeModel::getInstance()->setEventId(40);
    SceneMaze* scene = SceneMaze::create(true);
    ASSERT_NE(scene, nullptr);
    engine::Director::getInstance()->replaceScene(scene);
    frame();
    LayerMaze* board = scene->getLayerMaze();
    EXPECT_TRUE(board != nullptr && board->boardState() == LayerMaze::TALK);
    EXPECT_EQ(sent(MazeController::kGetAllMazes), 0);
}

TEST_F(LayerMazeTest, LeavingAFinishedBoardClearsTheMaze) {
    LayerMaze* board = open();
    ASSERT_NE(board, nullptr);
    // Setting the id alone leaves the finished flag as the fresh board had it, so this board
    // counts as finished although an event is stored.
    MazeModel::getInstance()->setEventId(40);
    release(board, &LayerMaze::onBtnBack);
    EXPECT_EQ(MazeModel::getInstance()->getMazeInfos().id, 0);
    EXPECT_EQ(MazeModel::getInstance()->getEventId(), 0);
}

TEST_F(LayerMazeTest, LeavingAnUnfinishedBoardKeepsTheEvent) {
    LayerMaze* board = open();
    ASSERT_NE(board, nullptr);
    MazeModel::getInstance()->setEventId(40);
    // The flag alone makes the difference to the finished case. The kept maze id and event id are
    // what a later entry needs to play the event again.
    board->setFilishedFlag(false);
    release(board, &LayerMaze::onBtnBack);
    EXPECT_EQ(MazeModel::getInstance()->getMazeInfos().id, 3);
    EXPECT_EQ(MazeModel::getInstance()->getEventId(), 40);
}

TEST_F(LayerMazeTest, TalkEventAsksForItsRewardShowsItAndReturns) {
    LayerMaze* board = playing(40);
    ASSERT_NE(board, nullptr);
    // The event counts as unfinished until its reward has come, so leaving before that keeps it.
    EXPECT_FALSE(board->getFilishedFlag());
    EXPECT_TRUE(board->ui().pnlHero->isVisible());
    EXPECT_EQ(sent(MazeController::kEventThingInfo), 0) << "asked once the speaker is in";
    // There is still time to queue the reply, because the request waits for the speaker to move
    // in, which the next 0.6 s covers.
    server.answer(MazeController::kEventThingInfo, R"({"result":1,"data":{"getCoin":0,"getGold":0,"getExp":0,
        "getItemList":[{"id":3001,"amount":2},{"id":3002,"amount":1}],"maplist":[{"id":5,"count":2}]}})");
    advance(0.6f);
    ASSERT_TRUE(runUntil([&] { return shownReward() != nullptr; }));
    EXPECT_EQ(support::bodiesOf(server, MazeController::kEventThingInfo).at(0)["eventId"].asInt(), 40);
    // Two items and one map piece make 3 entries; the zero coins, gold and experience add none.
    EXPECT_EQ(shownReward()->getEntryCount(), 3u);
    EXPECT_TRUE(board->getFilishedFlag());
    // The reward stays up for about two seconds: the board is still talking after 1.9 s and ready
    // 0.2 s later.
    advance(1.9f);
    EXPECT_EQ(board->boardState(), LayerMaze::TALK);
    advance(0.2f);
    EXPECT_EQ(board->boardState(), LayerMaze::READY);
    EXPECT_TRUE(board->ui().pnlGo->isVisible());
    EXPECT_EQ(MazeModel::getInstance()->getEventId(), 0);
}

TEST_F(LayerMazeTest, MeetEventAvoidedReturnsWithoutAsking) {
    LayerMaze* board = playing(41);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->boardState(), LayerMaze::MEET);
    EXPECT_TRUE(board->ui().pnlHengfu->isVisible());
    EXPECT_TRUE(board->ui().imgQiangdi->isVisible());
    EXPECT_FALSE(board->ui().imgBoss->isVisible());
    // The banner has to run out before the choice between fighting and avoiding appears.
    advance(1.64f);
    EXPECT_FALSE(board->ui().pnlHengfu->isVisible());
    EXPECT_TRUE(board->ui().pnlFight->isVisible());
    board->onBtnMeetRound(nullptr, TouchType::ENDED, 41);
    // Stops short of the 1.5 s for which the answer stays on the board, and the 0.2 s after it
    // crosses that mark.
    advance(1.4f);
    EXPECT_EQ(board->ui().labTalk->getString(), "Run");
    EXPECT_EQ(board->boardState(), LayerMaze::MEET);
    advance(0.2f);
    EXPECT_EQ(board->boardState(), LayerMaze::READY) << "1.5 s later";
    // An avoided meeting is settled on the board alone, with neither a reward nor a fight asked
    // for.
    EXPECT_EQ(sent(MazeController::kEventThingInfo) + sent(FightController::kCommonFight), 0);
}

TEST_F(LayerMazeTest, ChallengeAndBossStartTheirFights) {
    struct Case {
        int eventId;
        int fightId;
        // Expected flag once the fight has been asked for: the bandit is done with at that point,
        // while the boss stays open, so leaving then would keep the event.
        bool finished;
    };
    for (const Case& one : {Case{41, 700, true}, Case{42, 701, false}}) {
        SCOPED_TRACE(one.eventId);
        LayerMaze* board = playing(one.eventId);
        ASSERT_NE(board, nullptr);
        advance(1.64f);
        // The meeting waits for the player's choice; the boss goes into its fight without a press
        // once the banner is over.
        if (one.eventId == 41) board->onBtnMeetChallenge(nullptr, TouchType::ENDED, 41);
        ASSERT_TRUE(runUntil([&] { return sent(FightController::kCommonFight) > 0; }));
        EXPECT_EQ(support::bodiesOf(server, FightController::kCommonFight).back()["fightId"].asInt(), one.fightId);
        EXPECT_EQ(board->getFilishedFlag(), one.finished);
        EXPECT_EQ(MazeModel::getInstance()->getCurEventId(), one.eventId);
        // Without this the second round would find the first fight's request and stop waiting at
        // once.
        server.clearRecords();
    }
}

TEST_F(LayerMazeTest, MissingSpeakerRowReturnsToTheFirstState) {
    // The speaker's row is missing, so the talk cannot be staged. The board is back at ready
    // within the same call, with no frame run in between, instead of waiting for a speaker who
    // never comes in.
    LayerMaze* board = playing(43);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->boardState(), LayerMaze::READY);
    EXPECT_TRUE(board->ui().pnlGo->isVisible());
    EXPECT_FALSE(board->ui().pnlHero->isVisible());
}

TEST_F(LayerMazeTest, RefusedRewardReturnsToTheFirstState) {
    LayerMaze* board = playing(40);
    ASSERT_NE(board, nullptr);
    server.answer(MazeController::kEventThingInfo, R"({"result":0,"msg":"No"})");
    advance(0.6f);
    ASSERT_TRUE(runUntil([&] { return recorder.has(MazeController::kEventThingInfo); }));
    // Both the pending mark and the state have to be undone; a mark left standing would make the
    // board look busy.
    EXPECT_FALSE(board->isRequestPending());
    EXPECT_EQ(board->boardState(), LayerMaze::READY);
    EXPECT_TRUE(board->ui().pnlGo->isVisible());
}

TEST_F(LayerMazeTest, CompleteMapShowsItsBannerThenTheBox) {
    LayerMaze* board = open();
    ASSERT_NE(board, nullptr);
    // Map 5 has 1 of 3 pieces and map 7 has 3 of 3, so the search must pass over the first entry
    // and settle on 7.
    MazeModel::getInstance()->getMazeInfos().maplist = {{5, 1}, {7, 3}};
    board->gotoFirst();
    EXPECT_EQ(board->completeMapId(), 7);
    EXPECT_TRUE(board->ui().imgBaozang->isVisible());
    advance(1.64f);
    EXPECT_TRUE(board->ui().pnlBox->isVisible());
    EXPECT_EQ(typedOut(board), "A box");
    server.answer(MazeController::kOpenBox, R"({"result":0,"msg":"No"})");
    // Two taps before any reply: the first sets the pending mark and the second is dropped because
    // of it, which leaves one request on the server.
    board->onBtnBoxOpen(nullptr, TouchType::ENDED, 7);
    board->onBtnBoxOpen(nullptr, TouchType::ENDED, 7);
    EXPECT_TRUE(board->isRequestPending());
    ASSERT_TRUE(runUntil([&] { return recorder.has(MazeController::kOpenBox); }));
    EXPECT_EQ(support::bodiesOf(server, MazeController::kOpenBox).size(), 1u);
    EXPECT_EQ(support::bodiesOf(server, MazeController::kOpenBox).at(0)["mapId"].asInt(), 7);
    EXPECT_FALSE(board->isRequestPending()) << "a refused box may be tapped again";
}

TEST_F(LayerMazeTest, TheAlarmAsksAgainOnlyBelowTheMazesMovePoints) {
    LayerMaze* board = open();
    ASSERT_NE(board, nullptr);
    // Maze 3 allows 5 move points. At 5 the player is full and the alarm asks nothing; at 4 it
    // asks once.
    for (const auto& [movePower, asks] : {std::pair<int, int>{5, 0}, std::pair<int, int>{4, 1}}) {
        SCOPED_TRACE(movePower);
        server.clearRecords();
        MainModel::getInstance()->getMainParam()->movePower = movePower;
        board->timeOut();
        // There is something to wait for only in the asking case. The 0.2 s that follows serves
        // both cases, by letting an unwanted request show up before the count.
        if (asks > 0) {
            EXPECT_TRUE(runUntil([&] { return sent(MazeController::kGetAllMazes) >= asks; }));
        }
        advance(0.2f);
        EXPECT_EQ(sent(MazeController::kGetAllMazes), asks);
    }
}

}  // namespace
