/*
 * Plays the treasure board, a grid of 7 by 7 cells, against the loopback server and checks each
 * step's outcome on the screen, in the model and among the recorded requests. A step runs from a
 * tap to a map-event request, whose reply updates the model, and the open layer then moves the
 * marker and shows what was found. Pop-ups and battles sit on or above the running scene, so the
 * tests close them before going on. The board has to be in the model before its scene is created.
 * Helpers build the replies from the model's present cells, which makes their place in a test
 * matter.
 */
#include "Classes/Communication/LinkFixture.h"
#include "LoveWorld.h"

#include "DataCollection.h"
#include "FightModule/Screens/LayerFightBack.h"
#include "FightModule/Screens/SceneFight.h"
#include "FightModule/Screens/SceneFightLoading.h"
#include "LoveModule/Screens/LoveGoodWillPrize.h"
#include "LoveModule/Screens/LoveTreasureLayer.h"
#include "LoveModule/Screens/LoveTreasureScene.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/UIToolHeader.h"
#include "Widget/LayerGameRules.h"
#include "engine/DeviceClock.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/LoveLayouts.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace lovejson;
using TouchType = engine::ui::Widget::TouchEventType;

// The board of map 501 with hero 3101 (goodwill level 1), pushed over a running scene,
// against the loopback game server.
class LoveTreasureBoardTest : public linktest::LinkTest {
protected:
    // The hero and its map go into the model here, while each test supplies its own board through
    // open. The server's records are cleared last, after connecting, because the tests compare
    // whole lists of requests.
    LoveTreasureBoardTest() : tables(folder) {
        EXPECT_TRUE(support::writeLoveFiles(folder.packageRoot()));
        EXPECT_TRUE(support::writeCommonWidgetLayouts(folder.packageRoot()));
        model()->parseHeroListInfoData(heroList({hero(LoveTables::kFirst, 1)}));
        Json::Value maps;
        maps["mapIdList"] = list({Json::Value()});
        maps["mapIdList"][0]["id"] = LoveTables::kMap;
        model()->parseHeroPlayMapData(maps);
        connect();
        server.clearRecords();
    }
    ~LoveTreasureBoardTest() override {
        // The clock source is global. Resetting it here covers a test that stops early while the
        // time is frozen.
        engine::DeviceClock::setSource(nullptr);
        DataCollection::clearData();
    }

    static LoveModel* model() { return LoveModel::getInstance(); }
    LoveTreasureLayer* open(const Json::Value& board) {
        // The layer is built from the model's board, so parsing comes before the scene is created.
        model()->parseHeroChooseMapData(board);
        LoveTreasureScene* scene = support::present(LoveTreasureScene::create(0, LoveTables::kFirst), "LoveTreasureScene");
        engine::Director::getInstance()->pushScene(scene);
        frame();
        return support::present(scene->treasureLayer(), "the layer of the scene");
    }
    static engine::ui::Button* button(LoveTreasureLayer* board, int cell) {
        return support::child<engine::ui::Button>(board->ui().latticeImgs[cell], LoveTreasureLayer::kCellButton);
    }
    // A cell counts as revealed when the button inside it is visible; the lattice image around it
    // is not consulted.
    static bool revealed(LoveTreasureLayer* board, int cell) { return button(board, cell)->isVisible(); }
    static std::vector<int> revealedCells(LoveTreasureLayer* board) {
        std::vector<int> out;
        // Walks the cells in rising order, so the result can be compared with a sorted list.
        for (int i = 0; i < 49; ++i) {
            if (revealed(board, i)) out.push_back(i);
        }
        return out;
    }
    static void tap(LoveTreasureLayer* board, int cell) {
        // The event code is read from the model at the time of the tap, just as it stands on the
        // board then. An index outside the board throws here, so such a tap cannot be made with
        // this helper.
        board->onLatticeTouched(TouchType::BEGAN, cell, model()->getPlayMapNode()->at(cell).event);
        board->onLatticeTouched(TouchType::ENDED, cell, model()->getPlayMapNode()->at(cell).event);
    }
    static void back(LoveTreasureLayer* board) {
        board->onBack(TouchType::BEGAN);
        board->onBack(TouchType::ENDED);
    }
    // A map-event reply moving the marker to `coords`.
    static Json::Value event(int coords, int steps) {
        Json::Value data;
        data["playStep"] = steps;
        data["eventChange"]["coords"] = coords;
        // The cell keeps the event it has in the model, so the reply must be built after the board
        // was parsed and `coords` must be a valid cell. Callers that want a broken reply change
        // the fields afterwards.
        data["eventChange"]["event"] = model()->getPlayMapNode()->at(coords).event;
        data["eventChange"]["flg"] = 1;
        // The reply carries the hero along at level 1, so a plain step raises no level; tests of a
        // level rise replace this entry.
        data["qingyuan"] = hero(LoveTables::kFirst, 1);
        return data;
    }
    static Json::Value items(int id, int amount) {
        Json::Value out = list({Json::Value()});
        out[0]["itemId"] = id;
        out[0]["amount"] = amount;
        return out;
    }
    // Queues the reply, sends, and waits for the next reply of whatever command. It has been
    // handled when true is returned, so the board may be checked at once. Follow-up requests such
    // as a fight have to be awaited separately.
    bool step(const Json::Value& reply, const std::function<void()>& send) {
        server.answer(LoveController::kMapEvent, accepted(reply));
        const size_t before = recorder.heard.size();
        send();
        return runUntil([&] { return recorder.heard.size() > before; });
    }
    // A label that was not found reads as "?", which fails the comparison without a crash.
    static std::string text(engine::ui::Text* label) { return label != nullptr ? label->getString() : "?"; }
    template <class T>
    static T* on(engine::Node* parent) {
        // Returns null when the parent has no such child, so it also serves to check that
        // something is absent.
        return support::childOfKindOrNull<T>(parent);
    }
    // The task panel and the result panel both hold a card of this name, so the parent decides
    // which one is meant.
    static engine::ui::Layout* card(engine::ui::Widget* parent) {
        return support::child<engine::ui::Layout>(parent, "UITask2");
    }
    template <class W>
    static W* in(engine::Node* root, const std::string& name) {
        return support::widget<W>(root, name);
    }
    static std::vector<std::string> floatingTexts(LoveTreasureLayer* board) {
        std::vector<std::string> out;
        for (engine::Node* child : board->getChildren()) {
            // The floating texts are recognised by their node name and are gone from the children
            // once they have faded, so an empty result means that nothing floats.
            if (child->getName() == "UIqingyuanAdd") out.push_back(text(in<engine::ui::Text>(child, "Lab_value")));
        }
        return out;
    }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    // Taps through the reward pop-up's pages until it has gone; false when it stays.
    bool closeRewards(PopReward* pop) {
        // The pop-up removes itself when its last page is tapped. The extra reference keeps it
        // alive so that getParent can still be asked afterwards.
        pop->retain();
        for (int tries = 0; tries < 10 && pop->getParent() != nullptr; ++tries) {
            // A page takes the tap only once its touch hint is there, so up to 200 frames of 0.02
            // seconds, 4 seconds, are allowed for it. Ten rounds limit the number of pages.
            for (int i = 0; i < 200 && pop->getTouchHint() == nullptr; ++i) frame(0.02f);
            engine::tap(support::aimAt(pop->getRoot()));
            advance(0.1f);
        }
        // The parent is read before the release, which may destroy the pop-up.
        const bool gone = pop->getParent() == nullptr;
        pop->release();
        return gone;
    }

    TableFolder folder;
    LoveTables tables;
};

// A marker reveals itself and its neighbours to the left, right, above and below. Neighbours are
// found by row and column, so an index one higher or lower does not count when it lies in another
// row.
TEST_F(LoveTreasureBoardTest, TheBoardRevealsTheMarkersNeighboursInsideItsRows) {
    struct Case {
        int marker;
        std::vector<int> shown;
    };
    // Cell 6 ends row 0: 7 already begins row 1 and stays hidden, and 13 lies below it. Cell 42
    // begins row 6, so 41 is no neighbour and there is no row below. Cell 24 has all four, 24 - 7
    // = 17 and 24 + 7 = 31 included.
    const Case cases[] = {{6, {5, 6, 13}}, {42, {35, 42, 43}}, {24, {17, 23, 24, 25, 31}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marker);
        // The function is named with its namespace because the local variable `board` hides it
        // already within its own initializer.
        LoveTreasureLayer* board = open(lovejson::board(c.marker, 6, {{40, 2}, {41, 2}}));
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(revealedCells(board), c.shown);
        EXPECT_EQ(board->curLatticeIndex(), c.marker);
        engine::ui::Button* marker = button(board, c.marker);
        EXPECT_EQ(marker->getNormalTextureName(), "Image/Icon/global/img_gezi_nanzhujue.png");
        EXPECT_FLOAT_EQ(marker->getScale(), 0.9f);
        // The marker's own cell takes no touch, as a step onto the place where one stands is not
        // possible.
        EXPECT_FALSE(marker->isTouchEnabled());
        EXPECT_EQ(board->ui().latticeImgs[0]->getTextureName(), "Image/Icon/global/img_gezi1.png");
        EXPECT_EQ(text(board->ui().stepCountLabel), "x6");
        EXPECT_EQ(text(board->ui().boxCountLabel), "x2") << "hidden boxes count";
        EXPECT_NE(on<LayerFightBack>(board), nullptr);
        EXPECT_EQ(on<LayerFightBack>(board)->getBgId(), 7);
        auto* help = in<engine::ui::Widget>(board->ui().rootLayout, "Btn_Help");
        // Unlike the tap helper, this sends a real touch to the middle of the button in world
        // coordinates, so it also proves that nothing lies over the help button.
        engine::tap(help->convertToWorldSpace(
            engine::Vec2(help->getContentSize().width / 2, help->getContentSize().height / 2)));
        frame();
        EXPECT_NE(on<LayerGameRules>(board), nullptr) << "the rules";
        // The board is popped and a frame run, so that the next case again starts above the same
        // scene.
        engine::Director::getInstance()->popScene();
        frame();
    }
}

TEST_F(LoveTreasureBoardTest, ATapIsAStepOnlyNextToTheMarkerOffARockWithStepsLeft) {
    LoveTreasureLayer* board = open(lovejson::board(6, 6, {{13, 5}}));
    ASSERT_NE(board, nullptr);
    // Cells 7 and 12 get flg 1, so that their distance is the only thing left that can refuse
    // them.
    model()->getPlayMapNode()->at(7).flg = 1;
    model()->getPlayMapNode()->at(12).flg = 1;
    struct Case {
        int cell;
        const char* tip;
    };
    // 7 follows 6 in number but lies in the next row. 12 is in row 1, column 5 and touches the
    // marker in row 0, column 6 only at a corner. 13 lies directly below it and is refused for its
    // event 5, the rock.
    const Case cases[] = {{7, "Too far"}, {12, "Too far"}, {13, "A rock"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        tap(board, c.cell);
        EXPECT_EQ(support::takeTip(), c.tip);
    }
    tap(board, 5);
    ASSERT_TRUE(waitForRequests(1));
    // The list holds a single request, so the three refused taps sent nothing. "event" is the code
    // of the target cell 5, and "curCoords" is where the marker stands.
    EXPECT_EQ(support::textsOf(server, 15005),
              (std::vector<std::string>{R"({"curCoords":6,"event":6,"mapId":501,"petId":3101,"tarCoords":5})"}));
    *model()->getplayMapStepCount() = -2;
    // A negative count is shown as x0 and refuses steps just like zero.
    board->setStepCount();
    EXPECT_EQ(text(board->ui().stepCountLabel), "x0");
    tap(board, 5);
    EXPECT_EQ(support::takeTip(), "No steps left");
}

// The reply carries the change and the resulting count separately. The label shows playStep, 4 in
// both rounds, and the change only floats above the board.
TEST_F(LoveTreasureBoardTest, AStepChangeFloatsThenTheEndCheckAndTheMarkerMovesAtOnce) {
    struct Case {
        int change;
        const char* shown;
    };
    // A gain is written with its plus sign, and a loss brings its own minus.
    const Case cases[] = {{-3, "-3"}, {2, "+2"}};
    LoveTreasureLayer* board = open(lovejson::board(24, 6, {{25, 3}}));
    ASSERT_NE(board, nullptr);
    int at = 24;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Json::Value reply = event(at + 1, 4);
        reply["stepChange"] = c.change;
        ASSERT_TRUE(step(reply, [&] { tap(board, at + 1); }));
        EXPECT_EQ(floatingTexts(board), (std::vector<std::string>{c.shown}));
        // The marker has already moved while the text is still floating, so the move does not wait
        // for the animation.
        EXPECT_EQ(board->curLatticeIndex(), at + 1);
        engine::ui::Button* left = button(board, at);
        // The cell left behind gets its plain picture and full size back; without this reset it
        // would still look like the marker at 0.9.
        EXPECT_EQ(left->getNormalTextureName(), "Image/Icon/global/img_gezi2.png");
        EXPECT_FLOAT_EQ(left->getScale(), 1.0f);
        EXPECT_EQ(text(board->ui().stepCountLabel), "x4");
        advance(0.8f);
        EXPECT_TRUE(floatingTexts(board).empty());
        ++at;
    }
    EXPECT_FALSE(board->ui().resultPanel->isVisible()) << "steps left, no final rewards";
    // The change is taken out of the model's queue once shown, otherwise it would float again
    // after the next step.
    EXPECT_TRUE(model()->getPlayStepChange()->empty());
}

TEST_F(LoveTreasureBoardTest, BoxesPopUpFightsArePushedAndTheLastStepEndsTheGame) {
    LoveTreasureLayer* board = open(lovejson::board(24, 3, {{25, 2}, {26, 1}}));
    ASSERT_NE(board, nullptr);
    Json::Value box = event(25, 2);
    // The reward in the reply is what opens the pop-up, and it is attached to the running scene
    // rather than to the board.
    box["boxItem"] = items(6201, 2);
    ASSERT_TRUE(step(box, [&] { tap(board, 25); }));
    EXPECT_NE(on<PopReward>(running()), nullptr);
    // The only box on the board was on cell 25, and stepping there uses it up.
    EXPECT_EQ(text(board->ui().boxCountLabel), "x0");

    // A fight on the last step: playStep 0 ends the game in the same reply that starts the battle.
    Json::Value fight = event(26, 0);
    fight["fightId"] = 880;
    ASSERT_TRUE(step(fight, [&] { tap(board, 26); }));
    EXPECT_TRUE(board->ui().resultPanel->isVisible()) << "the card waits under the battle";
    EXPECT_TRUE(board->isFinished());
    // The step helper returned with the map event's reply. The battle is a second exchange of its
    // own, so its request is waited for here.
    ASSERT_TRUE(runUntil([&] { return !support::bodiesOf(server, 14040).empty(); }));
    EXPECT_EQ(support::textsOf(server, 14040), (std::vector<std::string>{R"({"fightId":880})"}));
    // The loading scene was pushed while handling the reply and becomes the running one with this
    // frame.
    frame();
    EXPECT_NE(dynamic_cast<SceneFightLoading*>(running()), nullptr);
    EXPECT_EQ(board->curLatticeIndex(), 26);
}

TEST_F(LoveTreasureBoardTest, TheResultCardFollowsTheStepsAndTheFinalRewards) {
    struct Case {
        int steps;
        bool rewards;
        bool shown;
        const char* stamp;
        const char* line;
    };
    // The card appears when the steps are used up or final rewards arrive, whichever is first. The
    // rewards alone decide between success and failure, so 2 steps with rewards is a success and 2
    // without is a game still going on.
    const Case cases[] = {
        {0, true, true, "Image/Icon/global/img_tanbao_chenggong.png", "Found it!"},
        {0, false, true, "Image/Icon/global/img_tanbao_shibai.png", "Next time."},
        {2, true, true, "Image/Icon/global/img_tanbao_chenggong.png", "Found it!"},
        {2, false, false, "", ""},
    };
    for (const Case& c : cases) {
        // Both values go into one number for the trace: 2 steps with rewards reads as 21.
        SCOPED_TRACE(c.steps * 10 + c.rewards);
        LoveTreasureLayer* board = open(lovejson::board(24, 3));
        ASSERT_NE(board, nullptr);
        Json::Value reply = event(25, c.steps);
        if (c.rewards) reply["rewardItem"] = items(11001, 100);
        ASSERT_TRUE(step(reply, [&] { tap(board, 25); }));
        EXPECT_EQ(board->ui().resultPanel->isVisible(), c.shown);
        EXPECT_EQ(board->isFinished(), c.shown);
        if (c.shown) {
            auto* stamp = in<engine::ui::ImageView>(card(board->ui().taskResult), "result");
            EXPECT_EQ(stamp->getTextureName(), c.stamp);
            // The stamp starts at double size and shrinks to its own within the 1.5 seconds that
            // follow.
            EXPECT_FLOAT_EQ(stamp->getScale(), 2.0f);
            advance(1.5f);
            EXPECT_FLOAT_EQ(stamp->getScale(), 1.0f);
            EXPECT_EQ(board->talkText(), c.line);
            // Cell 26 is next to the marker on 25, so distance cannot be the reason here: the
            // finished game refuses the tap.
            tap(board, 26);
            EXPECT_EQ(support::takeTip(), "The map is over");
        }
        engine::Director::getInstance()->popScene();
        frame();
    }
}

TEST_F(LoveTreasureBoardTest, TheTaskCardShowsDifficultyAndTheFirstThreeRewards) {
    struct Case {
        const char* difficult;
        const char* rewards;
        int marks;
        std::vector<int> slots;
    };
    const Case cases[] = {{"0", "6201,1", 0, {6201}}, {"5", "6201,1|6202,2|6203,3|11001,4", 5, {6201, 6202, 6203}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marks);
        // The reward list contains commas and is therefore quoted, so that it stays one column of
        // the table.
        folder.writePackageTable(DATA_LOVE_TREASURE,
                                 std::string("id,resID,treasureId,difficult,rewardItem,mapAnswer\n501,7,6101,") +
                                     c.difficult + ",\"" + c.rewards + "\",9001\n");
        // Tables that were already read are dropped, so the board opened next sees the rows just
        // written. Without this the second case could still show the first one's rewards.
        DataManager::getInstance()->resetAll();
        LoveTreasureLayer* board = open(lovejson::board(24, 3));
        ASSERT_NE(board, nullptr);
        engine::ui::Layout* task = card(board->ui().taskPanel);
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(text(in<engine::ui::Text>(task, "Lab_Name")), "Old crown");
        // The stamp and the button belong to the same card layout but have no use while the task
        // is only being shown.
        EXPECT_FALSE(in<engine::ui::Widget>(task, "result")->isVisible());
        EXPECT_FALSE(in<engine::ui::Widget>(task, "Btn_Go")->isVisible());
        // One mark is shown per point of difficulty, so 0 shows none and 5 shows the whole row.
        for (int m = 0; m < 5; ++m)
            EXPECT_EQ(in<engine::ui::Widget>(task, "Img_Difficult_" + std::to_string(m))->isVisible(), m < c.marks);
        // The card has three slots: the fourth reward of the second case, 11001, is left out, and
        // slots without a reward are hidden and hold no icon.
        for (int s = 0; s < 3; ++s) {
            auto* slot = in<engine::ui::Widget>(task, "Pal_Reward_" + std::to_string(s));
            const bool filled = s < static_cast<int>(c.slots.size());
            EXPECT_EQ(slot->isVisible(), filled) << s;
            UIToolHeader* icon = on<UIToolHeader>(slot);
            EXPECT_EQ(icon != nullptr ? icon->getToolId() : 0, filled ? c.slots[s] : 0) << s;
        }
        engine::Director::getInstance()->popScene();
        frame();
    }
}

TEST_F(LoveTreasureBoardTest, TheTalkTypesOneCharacterATickAndTheLineFollowsTheClock) {
    // The opening line is picked by a random number seeded from the clock, so a fixed clock makes
    // the choice repeatable.
    engine::DeviceClock::setSource([] { return engine::TimeValue{1700000000, 0}; });
    LoveTreasureLayer* board = open(lovejson::board(24, 3));
    ASSERT_NE(board, nullptr);
    advance(1.0f);
    // The generator is seeded again after the board has made its choice, so the rand below repeats
    // the draw from its start: entry rand() % 2 of the two lines.
    std::srand(1700000000u);
    const char* lines[] = {"Let us go.", "Careful now."};
    EXPECT_EQ(board->talkText(), lines[std::rand() % 2]);
    EXPECT_TRUE(board->ui().talkPanel->isVisible());

    // The last character takes three bytes and must appear in one tick; cutting it would put
    // broken text into the label.
    board->animationTalkOut("ab\xE2\x82\xAC");
    const char* shown[] = {"a", "ab", "ab\xE2\x82\xAC", "ab\xE2\x82\xAC"};
    // The ticks are called by hand here, so no time passes. After the third the text is complete,
    // and the fourth leaves it unchanged.
    for (const char* expected : shown) {
        board->callBackTalkOut(0.03f);
        EXPECT_EQ(text(board->ui().talkLabel), expected);
    }
    board->callBackTalkOut(0.03f);
    EXPECT_FALSE(board->isScheduled("LoveTreasureLayer::callBackTalkOut")) << "the fifth tick stops";

    board->animationTalkOut("xyz");
    // The second line replaces the first before a tick has run. The position has to be reset with
    // the text, otherwise "hello" would go on from the old one.
    board->animationTalkOut("hello");
    board->callBackTalkOut(0.03f);
    EXPECT_EQ(text(board->ui().talkLabel), "h") << "a new line starts from its first byte";
    // One frame of 0.02 seconds is shorter than the tick's interval and two are enough for it, so
    // exactly one more letter appears.
    frame(0.02f);
    frame(0.02f);
    EXPECT_EQ(text(board->ui().talkLabel), "he") << "the tick runs every second frame";

    // Touching the bubble sends it away before its line is complete; it is hidden after 0.3
    // seconds.
    board->onTalkTouched(TouchType::BEGAN);
    board->onTalkTouched(TouchType::ENDED);
    advance(0.3f);
    EXPECT_FALSE(board->ui().talkPanel->isVisible());
}

TEST_F(LoveTreasureBoardTest, LeavingAsksUnlessFinishedAndHappensOnce) {
    LoveTreasureLayer* board = open(lovejson::board(24, 3));
    ASSERT_NE(board, nullptr);
    const engine::Node* boardScene = running();
    back(board);
    ASSERT_EQ(support::popups().size(), 1u);
    EXPECT_EQ(support::popups()[0]->getText(), "Leave the map?");
    // Cancelling the question leaves the board running and the game open, so the steps below can
    // go on.
    support::popups()[0]->onBtnClicked(support::popups()[0], TouchType::ENDED, CustomRetType::Cancel);
    frame();
    EXPECT_EQ(running(), boardScene);

    Json::Value last = event(25, 0);
    // The last step, without rewards, finishes the game. From then on there is nothing to lose,
    // and back no longer asks.
    ASSERT_TRUE(step(last, [&] { tap(board, 25); }));
    ASSERT_TRUE(board->isFinished());
    back(board);
    // The second back comes before a frame has removed the scene. It must not pop the scene below
    // as well or send a second request.
    back(board);
    EXPECT_TRUE(support::popups().empty());
    EXPECT_TRUE(*model()->getPlayMapBack());
    frame();
    EXPECT_NE(running(), boardScene);
    ASSERT_TRUE(runUntil([&] { return !support::textsOf(server, 15003).empty(); }));
    // A little more time is given so that a second request, if one had been sent, would reach the
    // server before the list is compared.
    advance(0.1f);
    EXPECT_EQ(support::textsOf(server, 15003), (std::vector<std::string>{R"({"petId":3101})"}));
}

TEST_F(LoveTreasureBoardTest, ABrokenBoardIsDrawnEmptyAndAMoveOutsideItMovesNothing) {
    LoveTreasureLayer* board = open(lovejson::board(24, 3));
    ASSERT_NE(board, nullptr);
    Json::Value outside = event(25, 3);
    // The reply is built for the valid cell 25 and changed afterwards, since reading cell 49 from
    // the model would throw. 49 is the first index behind the board's 0 to 48.
    outside["eventChange"]["coords"] = 49;
    ASSERT_TRUE(step(outside, [&] { tap(board, 25); }));
    EXPECT_EQ(board->curLatticeIndex(), 24);

    // A second marker from the server: nothing can be played.
    Json::Value second = event(31, 3);
    // Event 0 stands for the marker. Cell 31 becomes a second one next to the first, and with two
    // of them the board has no definite position: the index becomes -1 and no cell is shown.
    second["eventChange"]["event"] = 0;
    ASSERT_TRUE(step(second, [&] { tap(board, 31); }));
    EXPECT_TRUE(revealedCells(board).empty());
    EXPECT_EQ(board->curLatticeIndex(), -1);
    // Without a marker no cell can be next to it, so a tap is answered as too far away.
    tap(board, 25);
    EXPECT_EQ(support::takeTip(), "Too far");

    engine::Director::getInstance()->popScene();
    frame();
    Json::Value short48 = lovejson::board(24, 3);
    // One cell too few makes the board invalid as a whole; it opens without revealing a part of
    // it.
    short48["mapCfg"].resize(48);
    LoveTreasureLayer* small = open(short48);
    ASSERT_NE(small, nullptr);
    EXPECT_TRUE(revealedCells(small).empty());
}

// The start of a move has to come from the model's present board, not from the index the layer
// remembered when it last drew. Otherwise the old marker would be cleared in the wrong cell and
// the new board would keep two.
TEST_F(LoveTreasureBoardTest, AMoveAfterANewBoardStartsFromTheNewBoardsMarker) {
    struct Case {
        const char* name;
        bool drawnEmptyFirst;
    } const cases[] = {{"over a board drawn empty", true}, {"over a board drawn with its marker elsewhere", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoveTreasureLayer* board = open(lovejson::board(24, 3));
        ASSERT_NE(board, nullptr);
        if (c.drawnEmptyFirst) {
            Json::Value second = event(31, 3);
            second["eventChange"]["event"] = 0;
            // The second marker is parsed straight into the model, which is enough to bring the
            // open layer to -1.
            model()->parseHeroChooseMapEvent(second);
            ASSERT_EQ(board->curLatticeIndex(), -1);
        }
        // The server sends another board while this one shows, then a step on it.
        model()->parseHeroChooseMapData(lovejson::board(10, 3));
        // The event is built after the new board was parsed, so it carries cell 11's code from
        // that board. The marker goes from 10 to 11, right beside it.
        model()->parseHeroChooseMapEvent(event(11, 3));
        std::vector<int> markers;
        for (int i = 0; i < 49; ++i) {
            if (model()->getPlayMapNode()->at(i).event == 0) markers.push_back(i);
        }
        // One marker proves both halves of the move: 10 was cleared and 11 was set.
        EXPECT_EQ(markers, std::vector<int>{11});
        EXPECT_EQ(board->curLatticeIndex(), 11);
        engine::Director::getInstance()->popScene();
        frame();
    }
}

// The rewards come in a fixed order: result card, reward pop-up, floating goodwill, then the
// level-up panel. Each stage starts when the one before it is closed or has faded.
TEST_F(LoveTreasureBoardTest, TheFinalRewardsLeadToTheGainAndTheLevelUpWithTheLevelsFriendship) {
    LoveTreasureLayer* board = open(lovejson::board(24, 3));
    ASSERT_NE(board, nullptr);
    // The level is raised to 2 before the reply brings 4, so the rise spans two levels. The old
    // level has to be kept aside, because the reply overwrites the current one.
    model()->getHeroByHeroId(LoveTables::kFirst)->level = 2;
    Json::Value last = event(25, 0);
    last["rewardItem"] = items(6201, 1);
    last["groGoodwill"] = 40;
    last["qingyuan"] = hero(LoveTables::kFirst, 4);
    ASSERT_TRUE(step(last, [&] { tap(board, 25); }));
    EXPECT_EQ(model()->getHeroByHeroId(LoveTables::kFirst)->oldLevel, 2);
    board->onResultTouched(TouchType::BEGAN);
    board->onResultTouched(TouchType::ENDED);
    EXPECT_FALSE(board->ui().resultPanel->isVisible());
    // Closing the result card uncovers all 49 cells, including those the marker did not reach.
    EXPECT_EQ(revealedCells(board).size(), 49u) << "the whole board shown";
    PopReward* pop = on<PopReward>(running());
    ASSERT_NE(pop, nullptr);
    // The shared reward list is emptied so that the size checked below counts only what the
    // level-up adds.
    model()->getLoveGiftReeardVec()->clear();
    ASSERT_TRUE(closeRewards(pop));
    // The goodwill floats only after the pop-up has gone, where it can be seen.
    EXPECT_EQ(floatingTexts(board), (std::vector<std::string>{"+40"}));
    advance(0.8f);
    LoveGoodWillPrize* prize = on<LoveGoodWillPrize>(board);
    ASSERT_NE(prize, nullptr);
    // Levels 2 and 3 give 20 and 30 friendship points.
    ASSERT_EQ(model()->getLoveGiftReeardVec()->size(), 1u);
    EXPECT_EQ(model()->getLoveGiftReeardVec()->at(0).patchItemId, LoveTables::kFriendShipItem);
    EXPECT_EQ(model()->getLoveGiftReeardVec()->at(0).patchAmount, 50);
}

}  // namespace

namespace {

// Runs one game from choosing the map to leaving it, with a box, a battle and the treasure on
// cells 25 to 27, straight to the right of the marker.
TEST_F(LoveTreasureBoardTest, AWholeGameRunsAgainstTheServer) {
    Json::Value chosen = lovejson::board(24, 3, {{25, 2}, {26, 1}, {27, 7}});
    server.answer(LoveController::kChooseMap, accepted(chosen));
    // Here the board comes in through the controller's own request, so the scene may be created
    // only after the reply was heard.
    LoveController::chooseMap(LoveTables::kFirst, LoveTables::kMap);
    ASSERT_TRUE(runUntil([&] { return recorder.has(LoveController::kChooseMap); }));
    LoveTreasureScene* scene = LoveTreasureScene::create(0, LoveTables::kFirst);
    ASSERT_NE(scene, nullptr);
    engine::Director::getInstance()->pushScene(scene);
    frame();
    LoveTreasureLayer* board = scene->treasureLayer();
    advance(1.0f);

    // A box: the pop-up, closed, runs the end check (steps are left).
    Json::Value box = event(25, 2);
    box["boxItem"] = items(6201, 2);
    ASSERT_TRUE(step(box, [&] { tap(board, 25); }));
    PopReward* boxes = on<PopReward>(running());
    ASSERT_NE(boxes, nullptr);
    ASSERT_TRUE(closeRewards(boxes));
    // Steps are left and there are no final rewards, so the end check after the pop-up does not
    // bring the card.
    EXPECT_FALSE(board->ui().resultPanel->isVisible());

    // A fight: the battle goes above the board. It is another screen's: the test ends it as
    // its settlement does, popping back to the board.
    server.answer(14040, R"({"result":1,"data":{"fightInfo":{}}})");
    // One step remains after the battle; with 0 the result card would already be shown here and
    // the treasure could not be reached.
    Json::Value fight = event(26, 1);
    fight["fightId"] = 880;
    ASSERT_TRUE(step(fight, [&] { tap(board, 26); }));
    ASSERT_TRUE(runUntil([&] { return recorder.has(14040); }));
    ASSERT_NE(dynamic_cast<SceneFightLoading*>(running()), nullptr);
    // Half a second lets the loading scene hand over to the battle itself.
    advance(0.5f);
    ASSERT_NE(dynamic_cast<SceneFight*>(running()), nullptr);
    engine::Director::getInstance()->popScene();
    frame();
    // One pop is enough to get back to the board, so the battle took the loading scene's place
    // instead of lying above it.
    ASSERT_EQ(running(), scene);

    // The treasure: the last step, the final rewards and a level rise from 1 to 3.
    Json::Value treasure = event(27, 0);
    treasure["rewardItem"] = items(11001, 100);
    treasure["groGoodwill"] = 25;
    treasure["qingyuan"] = hero(LoveTables::kFirst, 3);
    ASSERT_TRUE(step(treasure, [&] { tap(board, 27); }));
    EXPECT_TRUE(board->ui().resultPanel->isVisible());
    advance(1.5f);
    EXPECT_EQ(board->talkText(), "Found it!");
    // The card reacts to the end of the touch alone, so no BEGAN is sent first.
    board->onResultTouched(TouchType::ENDED);
    PopReward* rewards = on<PopReward>(running());
    ASSERT_NE(rewards, nullptr);
    ASSERT_TRUE(closeRewards(rewards));
    EXPECT_EQ(floatingTexts(board), (std::vector<std::string>{"+25"}));
    // The final rewards are shown once, and closing them brings no second pop-up.
    EXPECT_EQ(on<PopReward>(running()), nullptr);
    advance(0.8f);
    LoveGoodWillPrize* prize = on<LoveGoodWillPrize>(board);
    ASSERT_NE(prize, nullptr);
    // The list was not emptied in this game, so the newest entry is read. Level 2 gives 20 of
    // these points and level 1 the other 10.
    EXPECT_EQ(model()->getLoveGiftReeardVec()->back().patchAmount, 30) << "levels 1 and 2";
    // Three steps, three map events: box, battle and treasure each cost one request.
    EXPECT_EQ(support::textsOf(server, 15005).size(), 3u);
    EXPECT_EQ(support::textsOf(server, 14040), (std::vector<std::string>{R"({"fightId":880})"}));

    // The game is finished, so back leaves without a question, and the request for leaving
    // follows.
    board->onBack(TouchType::ENDED);
    frame();
    EXPECT_NE(running(), scene);
    ASSERT_TRUE(runUntil([&] { return !support::textsOf(server, 15003).empty(); }));
}

}  // namespace
