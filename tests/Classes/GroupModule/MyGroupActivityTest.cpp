/*
 * Plays the guild hunt window from outside: a canned guild reply sets the hunt, the window is
 * opened on the running scene, its buttons are tapped and the replies are prepared on the test
 * server. Time is then stepped by hand to see which icons, clouds and animations exist at a given
 * moment and when isBusy ends. Tables and layouts have to be written before a window opens, and a
 * hunt loaded before it, as the window draws from that state on its first frame. Starting a hunt
 * and picking a cell use the same command, told apart by its flag.
 */
#include "Classes/GroupModule/GuildWorld.h"
#include "GroupModule/Screens/MyGroupActivity.h"
#include "GroupModule/Screens/MyGroupActivityHistory.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/UIToolHeader.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "engine/spine/SkeletonAnimation.h"
#include "engine/spine/TrackEntry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/fixtures/AnimationFiles.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/GuildActivityLayouts.h"
#include "support/fixtures/GuildLayouts.h"
#include "support/fixtures/PictureFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using support::parsed;

// Looks at direct children only and keeps their order. The cast also accepts derived types, so
// asking for buttons returns prize icons as well.
template <class T>
std::vector<T*> childrenOf(engine::Node* node) {
    std::vector<T*> found;
    for (engine::Node* child : node->getChildren()) {
        if (auto* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    }
    return found;
}

// Goes depth first, includes the starting node and appends to the vector without clearing it.
void textsUnder(engine::Node* node, std::vector<std::string>& texts) {
    if (auto* text = dynamic_cast<engine::ui::Text*>(node)) texts.push_back(text->getString());
    for (engine::Node* child : node->getChildren()) textsUnder(child, texts);
}

// The hunt building allows 3 hunts; a pick costs 20 gold. Display rows: 7 with prizes
// 3001..3009 (grand 3009), hero 41001 and four previews, 8 with grand prize 11001, 9 with 11002.
class MyGroupActivityTest : public GuildTest {
protected:
    MyGroupActivityTest() {
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transItem,amount\n"
                                 "3001,A,801,5,5,999,1,-1,-1\n3002,B,802,5,5,999,1,-1,-1\n"
                                 "3003,C,803,5,5,999,1,-1,-1\n3004,D,804,5,5,999,1,-1,-1\n"
                                 "3005,E,805,5,5,999,1,-1,-1\n3006,F,806,5,5,999,1,-1,-1\n"
                                 "3007,G,807,5,5,999,1,-1,-1\n3008,H,808,5,5,999,1,-1,-1\n"
                                 "3009,I,809,5,5,999,2,-1,-1\n");
        // The list holds commas between id and amount, so it needs its own quotes to stay one
        // field of the table row.
        const std::string prizes = "\"3001,1|3002,2|3003,3|3004,4|3005,5|3006,6|3007,7|3008,8|3009,9\"";
        // The three rows share the same nine prizes. In row 7 the grand prize is one of them; in
        // rows 8 and 9 it is an id that the list and the item table do not contain.
        folder.writePackageTable(DATA_GROUP_ACTSHOW,
                                 "id,heroShow,itemShow,itemBox,specialitem\n"
                                 "7,41001,3001|3002|3003|3004," +
                                     prizes +
                                     ",3009\n"
                                     "8,0,3001," +
                                     prizes +
                                     ",11001\n"
                                     "9,0,3001," +
                                     prizes + ",11002\n");
        // Gold and Coins are the names the grand prize test expects for 11001 and 11002, which
        // have no row in the item table above.
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10198,Hunt pick\n20117,Gold\n20118,Coins\n");
        // Dropped after the tables are written, so that the next use creates a new instance that
        // can find them.
        DataManager::destroyInstance();
        EXPECT_TRUE(support::writeGuildLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writeGuildActivityFiles(folder.packageRoot()));
        const std::string hero = folder.packageRoot() + "Image/HeroAction/41001/";
        // The attack's length of 0.5 seconds matters to the start test, which expects the hero to
        // be waiting again 0.6 seconds after the reply.
        EXPECT_TRUE(support::writeSkeleton(hero + "41001", {{"skin1"}, {{"wait", 1.0, {}}, {"atk", 0.5, {}}}}));
        EXPECT_TRUE(support::writePng(hero + "hero.png", 64, 64));
        connect();
    }

    // Builds the hunt part of a reply. Type 0 means no hunt and 1 a hunt under way, opened is a
    // JSON array of cell indices from 0 to 8, and used is the number of hunts spent: activity(1,
    // "[2]", 1) is the first hunt with the third cell open.
    static std::string activity(int type, const std::string& opened, int used, int dropout = 7) {
        return R"({"price":20,"dropoutId":)" + std::to_string(dropout) + R"(,"type":)" + std::to_string(type) +
               R"(,"actList":)" + opened + R"(,"actCount":)" + std::to_string(used) + "}";
    }
    // The bangPai part brings the buildings from which the allowance of 3 hunts comes; a test that
    // loads the hunt alone gets 0/0.
    void loadGuild(const std::string& hunt) {
        exchange(MyGroupController::kGroupMain,
                 R"({"result":1,"data":{"bangPai":{"bangpai":{"level":1,"storeLvl":1}},"activity":)" + hunt + "}}",
                 [] { commands()->sendGetGroupMainMsg(); });
    }
    MyGroupActivity* open() {
        MyGroupActivity* window = support::present(MyGroupActivity::create(), "MyGroupActivity");
        running()->addChild(window);
        frame();  // the first frame draws
        return window;
    }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    // The one frame delivers the touch, so the button's handler has run on return. A failed ASSERT
    // leaves just this helper, not the calling test.
    void press(engine::ui::Widget* button) {
        ASSERT_NE(button, nullptr);
        engine::tap(support::aimAt(button));
        frame();
    }
    // The cloud buttons of a cell (prize icons are buttons too).
    static std::vector<engine::ui::Button*> clouds(engine::Node* cell) {
        std::vector<engine::ui::Button*> found;
        for (engine::ui::Button* button : childrenOf<engine::ui::Button>(cell)) {
            if (dynamic_cast<UIToolHeader*>(button) == nullptr) found.push_back(button);
        }
        return found;
    }
    // Needs a cell that is still covered by its single cloud; an opened or face-up cell fails here
    // instead of being tapped.
    void pressCell(MyGroupActivity* window, int index) {
        std::vector<engine::ui::Button*> cloud = clouds(window->getUi().items[index]);
        ASSERT_EQ(cloud.size(), 1u) << "cell " << index << " is not covered";
        press(cloud[0]);
    }
    // Answers the next `command` with `reply` and waits for it after `send`.
    void answered(int command, const std::string& reply, const std::function<void()>& send) {
        // Emptied first, or a record of the same command from an earlier exchange would end the
        // wait at once. The answer is likewise set before the request goes out.
        recorder.heard.clear();
        server.answer(command, reply);
        send();
        ASSERT_TRUE(runUntil([&] { return recorder.has(command); }));
    }
    // Serves starts and picks alike: found lists the prizes won, "[]" for none, and hunt is the
    // state after the request.
    static std::string pickReply(const std::string& found, const std::string& hunt) {
        return R"({"result":1,"data":{"showItem":)" + found + R"(,"activity":)" + hunt + "}}";
    }
    // Counts from the beginning of the test, so an unchanged number proves that a later tap sent
    // nothing.
    size_t sent(int command) const { return support::textsOf(server, command).size(); }
    static size_t covered(const MyGroupActivity* window) {
        size_t count = 0;
        for (engine::ui::Layout* cell : window->getUi().items) count += clouds(cell).size();
        return count;
    }
    // The panel that holds the cover animation and the prize flying out; a cell's own opening
    // animation is a child of the cell.
    static engine::Node* dragon(const MyGroupActivity* window) {
        return support::widget<engine::ui::Widget>(window->getUi().root, "Pnl_Dragon");
    }
};

TEST_F(MyGroupActivityTest, WithNoHuntThePrizesLieFaceUpAndStartAsksForAHunt) {
    loadGuild(activity(0, "[]", 0));
    MyGroupActivity* window = open();
    const UI_GroupActivity& ui = window->getUi();
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        std::vector<UIToolHeader*> icons = childrenOf<UIToolHeader>(ui.items[i]);
        ASSERT_EQ(icons.size(), 1u);
        // Icon names count from 1 and cells from 0, so cell 0 holds _item1.
        EXPECT_EQ(icons[0]->getName(), "_item" + std::to_string(i + 1));
        EXPECT_FLOAT_EQ(icons[0]->getScale(), 0.87f);
        engine::Node* glow = icons[0]->getChildByName("AniZhuangbeiEffe");
        // Of the nine prizes just the grand one, 3009, carries the glow.
        if (icons[0]->getToolId() == 3009) {
            ASSERT_NE(glow, nullptr);
            EXPECT_EQ(glow->getLocalZOrder(), 14);
        } else {
            EXPECT_EQ(glow, nullptr);
        }
    }
    // Row 7 lists four previews for three cells.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(childrenOf<UIToolHeader>(ui.showItems[i]).size(), 1u) << "the fourth has no cell";
    EXPECT_EQ(covered(window), 0u);
    EXPECT_EQ(ui.labCount->getString(), "3/3");

    press(ui.btnDragon);
    ASSERT_TRUE(runUntil([&] { return sent(MyGroupController::kClickNine) == 1; }));
    // Flag 10 asks for a new hunt; a pick sends its cell index instead, which is at most 8.
    EXPECT_EQ(bodies(MyGroupController::kClickNine), std::vector<Json::Value>{parsed(R"({"flag":10})")});
    // No reply was prepared, so the window goes on waiting.
    EXPECT_TRUE(window->isBusy());
}

TEST_F(MyGroupActivityTest, TheStatusAreaFollowsTheOpenedCellsAndTheHuntsLeft) {
    // The reset button has three separate states because they can differ: with a hunt under way
    // and none left it is shown and enabled but takes no touch.
    struct Case {
        const char* what;
        int type;
        const char* opened;
        int used;
        bool free, gold, over;
        bool start;
        bool resetShown, resetEnabled, resetTouch;
        const char* counter;
    };
    // The notice follows the opened cells: free with none, gold with some, over with all nine. The
    // counter shows allowance minus used hunts, so one used gives 2/3. The start button needs both
    // no hunt and a hunt left, and reset is shown once a hunt has been used.
    const Case cases[] = {
        {"none opened", 0, "[]", 0, true, false, false, true, false, false, true, "3/3"},
        {"some opened", 1, "[0,4,8]", 1, false, true, false, false, true, true, true, "2/3"},
        {"all opened", 1, "[0,1,2,3,4,5,6,7,8]", 1, false, false, true, false, true, true, true, "2/3"},
        {"allowance used", 0, "[]", 3, true, false, false, false, true, false, false, "0/3"},
        {"hunt under way, none left", 1, "[1,2]", 3, false, true, false, false, true, true, false, "0/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loadGuild(activity(c.type, c.opened, c.used));
        MyGroupActivity* window = open();
        const UI_GroupActivity& ui = window->getUi();
        EXPECT_EQ(ui.imgFree->isVisible(), c.free);
        EXPECT_EQ(ui.imgGold->isVisible(), c.gold);
        EXPECT_EQ(ui.labGo->isVisible(), c.gold);
        EXPECT_EQ(ui.labGold->isVisible(), c.gold);
        EXPECT_EQ(ui.labOver->isVisible(), c.over);
        EXPECT_EQ(ui.btnDragon->isVisible(), c.start);
        EXPECT_EQ(ui.btnDragon->isEnabled(), c.start);
        EXPECT_EQ(ui.btnReset->isVisible(), c.resetShown);
        EXPECT_EQ(ui.btnReset->isEnabled(), c.resetEnabled);
        EXPECT_EQ(ui.btnReset->isTouchEnabled(), c.resetTouch);
        if (c.used == 3 && c.type == 0) {
            EXPECT_FALSE(ui.btnReset->isBright());
        }
        EXPECT_EQ(ui.labCount->getString(), c.counter);
        if (c.gold) {
            EXPECT_EQ(ui.labGold->getString(), "20");
        }
        // Taken off the scene so that the next case opens its window alone.
        window->removeFromParent();
    }
}

TEST_F(MyGroupActivityTest, DuringAHuntTheOpenedCellsAreHiddenAndTheOthersCovered) {
    loadGuild(activity(1, "[0,4,8]", 1));
    MyGroupActivity* window = open();
    for (int i = 0; i < 9; ++i) {
        const bool opened = i == 0 || i == 4 || i == 8;
        EXPECT_EQ(window->getUi().items[i]->isVisible(), !opened) << i;
        // An opened cell is emptied as well as hidden, while a covered one holds its cloud and no
        // prize icon. Three opened cells leave 9 - 3 = 6 clouds.
        EXPECT_EQ(window->getUi().items[i]->getChildrenCount(), opened ? 0u : 1u) << i;
    }
    EXPECT_EQ(covered(window), 6u);
}

TEST_F(MyGroupActivityTest, WithoutTheHuntBuildingTheCounterReadsAsForNoAllowance) {
    // A refresh reply carries the hunt but no buildings, so there is no allowance to count from
    // and nothing to start.
    answered(MyGroupController::kRefresh, R"({"result":1,"data":{"activity":)" + activity(0, "[]", 0) + "}}",
             [] { commands()->sendRefreshList(); });
    MyGroupActivity* window = open();
    EXPECT_EQ(window->getUi().labCount->getString(), "0/0");
    EXPECT_FALSE(window->getUi().btnDragon->isVisible());
}

TEST_F(MyGroupActivityTest, TheStartReplyCoversTheGridAtHalfASecondAndFreesTheWindowWhenTheCoverEnds) {
    loadGuild(activity(0, "[]", 0));
    MyGroupActivity* window = open();
    auto* hero = dynamic_cast<engine::spine::SkeletonAnimation*>(window->getUi().pnlHero->getChildByName("HeroSpine"));
    ASSERT_NE(hero, nullptr);
    // The track can be empty, in which case the lambda returns a placeholder instead of following
    // a null entry.
    const auto playing = [hero] { return hero->getCurrent(0) ? hero->getCurrent(0)->getAnimationName() : "<none>"; };
    EXPECT_EQ(playing(), "wait");
    answered(MyGroupController::kClickNine, pickReply("[]", activity(1, "[]", 1)),
             [&] { press(window->getUi().btnDragon); });
    EXPECT_EQ(playing(), "atk");
    // The cover animation starts as soon as the reply is in, but the grid under it is still face
    // up; clouds replace the icons later, while the animation hides the change.
    std::vector<engine::Armature*> covers = childrenOf<engine::Armature>(dragon(window));
    ASSERT_EQ(covers.size(), 1u);
    EXPECT_EQ(covers[0]->getLocalZOrder(), 99);
    EXPECT_EQ(covered(window), 0u);
    for (int i = 0; i < 9; ++i) {
        auto* icon =
            dynamic_cast<UIToolHeader*>(window->getUi().items[i]->getChildByName("_item" + std::to_string(i + 1)));
        ASSERT_NE(icon, nullptr);
        EXPECT_FALSE(icon->isTouchEnabled()) << "tips off, " << i;
    }
    // The two steps enclose the half second: at 0.4 the prizes still lie open, at 0.6 all nine
    // cells are covered.
    advance(0.4f);
    EXPECT_EQ(covered(window), 0u);
    advance(0.2f);
    EXPECT_EQ(covered(window), 9u);
    EXPECT_EQ(playing(), "wait") << "after the attack";
    EXPECT_TRUE(window->isBusy());
    // At 1.1 seconds the cover animation has ended and removed itself, and that frees the window.
    advance(0.5f);
    EXPECT_FALSE(window->isBusy());
    EXPECT_TRUE(childrenOf<engine::Armature>(dragon(window)).empty());
}

TEST_F(MyGroupActivityTest, APickOpensItsCellThenFliesThePrizeOutForASecond) {
    loadGuild(activity(1, "[]", 1));
    // With no gold at all, the pick below can go out only if it costs nothing.
    player()->gold = 0;
    MyGroupActivity* window = open();
    // Both taps fall before the opening ends. The second would be free too, as no cell was open
    // when the window was drawn, so it is the busy state that holds it back.
    answered(MyGroupController::kClickNine, pickReply(R"([{"itemId":3002,"amount":2}])", activity(1, "[2]", 1)), [&] {
        pressCell(window, 2);
        pressCell(window, 5);  // while busy: nothing
    });
    EXPECT_EQ(bodies(MyGroupController::kClickNine), std::vector<Json::Value>{parsed(R"({"flag":2})")})
        << "the first pick is free";
    engine::ui::Layout* cell = window->getUi().items[2];
    std::vector<engine::Armature*> opening = childrenOf<engine::Armature>(cell);
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0]->getLocalZOrder(), 99);
    EXPECT_TRUE(clouds(cell).empty());
    // The opening animation is over by now, and the prize has moved from the cell to the panel,
    // where its flight begins.
    advance(0.56f);
    EXPECT_TRUE(childrenOf<engine::Armature>(cell).empty());
    std::vector<UIToolHeader*> flying = childrenOf<UIToolHeader>(dragon(window));
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(flying[0]->getToolId(), 3002);
    EXPECT_TRUE(window->isBusy());
    // A paid pick without the gold: the gold pop-up and nothing sent, while busy or not.
    const auto pickWithoutGold = [&] {
        pressCell(window, 5);
        std::vector<CustomGoldTips*> tips = childrenOf<CustomGoldTips>(running());
        ASSERT_EQ(tips.size(), 1u);
        EXPECT_EQ(sent(MyGroupController::kClickNine), 1u);
        tips[0]->removeFromParent();
    };
    pickWithoutGold();
    // Just over the second that the flight takes.
    advance(1.02f);
    EXPECT_FALSE(window->isBusy());
    EXPECT_TRUE(childrenOf<UIToolHeader>(dragon(window)).empty());
    pickWithoutGold();
}

TEST_F(MyGroupActivityTest, TheGrandPrizeSkipsTheFlyOutAndShowsTheRewardPopUp) {
    struct Case {
        int dropout;
        int found;
        const char* name;
    };
    // Pairs a display row with its grand prize and the name the pop-up must show: 3009 is named in
    // the item table, the other two in the common texts.
    const Case cases[] = {{7, 3009, "I"}, {8, 11001, "Gold"}, {9, 11002, "Coins"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        loadGuild(activity(1, "[]", 1, c.dropout));
        MyGroupActivity* window = open();
        const std::string found = R"([{"itemId":)" + std::to_string(c.found) + R"(,"amount":5}])";
        answered(MyGroupController::kClickNine, pickReply(found, activity(1, "[0]", 1, c.dropout)),
                 [&] { pressCell(window, 0); });
        advance(0.56f);
        // An ordinary prize would keep the window busy for another second at this point; the grand
        // prize has no flight to wait for.
        EXPECT_FALSE(window->isBusy());
        EXPECT_TRUE(childrenOf<UIToolHeader>(dragon(window)).empty());
        std::vector<PopReward*> pops = childrenOf<PopReward>(running());
        ASSERT_EQ(pops.size(), 1u);
        EXPECT_EQ(pops[0]->getEntryCount(), 1u);
        advance(2.0f);
        std::vector<std::string> texts;
        textsUnder(pops[0], texts);
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.name), texts.end());
        // Pop-up and window both go, since the next case counts the pop-ups on the same scene.
        pops[0]->removeFromParent();
        window->removeFromParent();
    }
}

TEST_F(MyGroupActivityTest, ARefusalAnAnswerThatStartsNoHuntOrAPickWithoutAPrizeFreesTheWindow) {
    // Here animation is the time in seconds that the window stays busy after the reply; 0 means it
    // is free at once.
    struct Case {
        const char* what;
        int type;
        const char* opened;
        std::function<void(MyGroupActivity*)> press;
        int command;
        std::string reply;
        float animation;
    };
    const auto start = [this](MyGroupActivity* w) { press(w->getUi().btnDragon); };
    const auto refresh = [this](MyGroupActivity* w) { press(w->getUi().btnReset); };
    const auto pick = [this](MyGroupActivity* w) { pressCell(w, 3); };
    const std::string refused = R"({"result":0,"msg":"No"})";
    const Case cases[] = {
        {"refused start", 0, "[]", start, MyGroupController::kClickNine, refused, 0.0f},
        {"start answered with no hunt", 0, "[]", start, MyGroupController::kClickNine,
         pickReply("[]", activity(0, "[]", 1)), 0.0f},
        {"refused refresh", 1, "[1]", refresh, MyGroupController::kRefresh, refused, 0.0f},
        {"refused pick", 1, "[1]", pick, MyGroupController::kClickNine, refused, 0.0f},
        {"pick without a prize", 1, "[]", pick, MyGroupController::kClickNine, pickReply("[]", activity(1, "[3]", 1)),
         0.56f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One used hunt leaves two of three, so the start button is there for the cases without a
        // hunt and the refresh button takes touches for the others.
        loadGuild(activity(c.type, c.opened, 1));
        MyGroupActivity* window = open();
        answered(c.command, c.reply, [&] { c.press(window); });
        // The pick without a prize still plays its opening for 0.56 seconds, although nothing
        // flies out after it; the other cases have no animation to wait for.
        EXPECT_EQ(window->isBusy(), c.animation > 0);
        advance(c.animation);
        EXPECT_FALSE(window->isBusy());
        window->removeFromParent();
    }
}

TEST_F(MyGroupActivityTest, ARefreshShowsTheNewPrizesAtOnceAndCoversThemFromASecondOn) {
    loadGuild(activity(1, "[0,1,2,3,4,5,6,7,8]", 1));
    MyGroupActivity* window = open();
    answered(MyGroupController::kRefresh, R"({"result":1,"data":{"activity":)" + activity(1, "[]", 2) + "}}",
             [&] { press(window->getUi().btnReset); });
    // The reply reports two used hunts, so 3 - 2 = 1 is left.
    EXPECT_EQ(window->getUi().labCount->getString(), "1/3");
    for (int i = 0; i < 9; ++i) {
        engine::ui::Layout* cell = window->getUi().items[i];
        EXPECT_TRUE(cell->isVisible()) << i;
        std::vector<UIToolHeader*> icons = childrenOf<UIToolHeader>(cell);
        ASSERT_EQ(icons.size(), 1u) << i;
        // Freshly shown prizes are at full size, not at the 0.87 of the grid before a hunt.
        EXPECT_FLOAT_EQ(icons[0]->getScale(), 1.0f);
        EXPECT_FLOAT_EQ(icons[0]->getPositionX(), 50.0f);
    }
    // The cover waits one second so that the prizes can be seen: there is none at 0.98 seconds,
    // and it is running at 1.02.
    advance(0.98f);
    EXPECT_TRUE(childrenOf<engine::Armature>(dragon(window)).empty());
    advance(0.04f);
    EXPECT_EQ(childrenOf<engine::Armature>(dragon(window)).size(), 1u);
    // From the cover's start the timing is that of a new hunt: at 1.44 seconds the cells are still
    // open, at 1.52, just past the half second, all nine are covered.
    advance(0.42f);
    EXPECT_EQ(covered(window), 0u);
    advance(0.08f);
    EXPECT_EQ(covered(window), 9u);
    EXPECT_TRUE(window->isBusy());
    // At about 2.08 seconds the cover has ended and the window is free again.
    advance(0.56f);
    EXPECT_FALSE(window->isBusy());
}

TEST_F(MyGroupActivityTest, TheHistoryReplyAddsItsWindowOnTheNextTick) {
    loadGuild(activity(0, "[]", 0));
    MyGroupActivity* window = open();
    answered(MyGroupController::kHistory, R"({"result":1,"data":{"itemList":[]}})",
             [&] { press(window->getUi().btnRecord); });
    // The reply frees the window straight away, but the history window is not its child until
    // another frame has run.
    EXPECT_FALSE(window->isBusy());
    EXPECT_TRUE(childrenOf<MyGroupActivityHistory>(window).empty());
    frame();
    EXPECT_EQ(childrenOf<MyGroupActivityHistory>(window).size(), 1u);
}

TEST_F(MyGroupActivityTest, TheBackButtonRemovesTheWindowOnTheFrameAfterItsRelease) {
    // The head bar with the back button needs these layouts, and they have to be in place before
    // the window is created.
    ASSERT_TRUE(support::writeCommonWidgetLayouts(folder.packageRoot()));
    loadGuild(activity(0, "[]", 0));
    MyGroupActivity* window = open();
    std::vector<LayerCommHeadInfo*> bars = childrenOf<LayerCommHeadInfo>(window);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->getType(), 33);
    // The frame inside press delivers the tap, so the window is still on the scene afterwards and
    // leaves it with the next frame.
    press(bars[0]->getBackButton());
    const auto shown = [&] {
        std::vector<MyGroupActivity*> windows = childrenOf<MyGroupActivity>(running());
        return !windows.empty();
    };
    EXPECT_TRUE(shown());
    frame();
    EXPECT_FALSE(shown());
}

}  // namespace
