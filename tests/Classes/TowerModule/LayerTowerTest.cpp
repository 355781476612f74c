/*
 * Tests the climb on the tower screen: its entry, the milestone bar, the placing and scrolling of
 * floor pairs, the tap on a target, the reward panel and the pop-ups. The fixture writes a tower
 * through floors, and open sets the current floor before it creates the screen. Progress then
 * comes from floorEvent, which raises the model's floor update without the server, while the entry
 * test uses a real reply. Two pairs of floors are reused in turn as the ladder moves down, so
 * positions and first floors are checked together.
 */
#include "TowerWorld.h"

#include "Navigation/Routes.h"
#include "ToolModule/UIToolHeader.h"
#include "TowerModule/Screens/LayerTower.h"
#include "TowerModule/Screens/LayerTrailRanking.h"
#include "TowerModule/Screens/LayerTrailRewardPreview.h"
#include "TowerModule/Screens/TowerFloor.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Popups.h"
#include "support/fixtures/TowerLayouts.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
using support::TowerGeometry;

// The tower climb on the running scene over a tower of `floors` floors, each giving
// items 2001 and 2002 but floor 2; the line-up route records the modes it is asked for.
class LayerTowerTest : public TowerWorld {
protected:
    LayerTowerTest() {
        connect();
        server.clearRecords();
        EXPECT_TRUE(support::writeTowerLayouts(folder.packageRoot()));
        // Six items exist so that one floor can fill the whole reward panel. The usual rewards
        // name just the first two.
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transItem,amount\n"
                                 "2001,Blade,801,4,1,1,4,-1,-1\n2002,Bow,802,4,1,1,4,-1,-1\n"
                                 "2003,Axe,803,4,1,1,4,-1,-1\n2004,Cap,804,4,1,1,4,-1,-1\n"
                                 "2005,Orb,805,4,1,1,4,-1,-1\n2006,Gem,806,4,1,1,4,-1,-1\n");
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n20056,Top reached\n20058,No more floors\n20059,Sweeping\n");
        // Called after the other tables are written, because it drops the DataManager and so lets
        // all of them be read anew.
        floors(40);
        // The route stores the mode it is given and returns an empty scene, so opening the line-up
        // needs no layouts.
        routes::formationScene.set([this](int mode) {
            lineUps.push_back(mode);
            return engine::Scene::create();
        });
        // Pairs are placed by the window's height and scrolled by the visible height, so both are
        // kept for the expected positions.
        h = engine::Director::getInstance()->getWinSize().height;
        v = engine::Director::getInstance()->getVisibleSize().height;
    }
    // The handler holds a pointer to this fixture and would outlive it if it stayed in the route.
    ~LayerTowerTest() override { routes::formationScene.set(nullptr); }
    void floors(int count, const std::string& sixthFloorRewards = "2001,2|2002,5") {
        std::string rows = "id,name,type,enterLv,des,rewardShow,bossShow,coin,exp\n";
        for (int floor = 1; floor <= count; ++floor) {
            // Floor 2 has -1, which stands for no items, and floor 6 takes the caller's list. The
            // list contains commas, so the row wraps it in quotes. Coins are ten times the floor
            // and experience equals it: floor 3 gives 30 and 3.
            const std::string rewards = floor == 2 ? "-1" : floor == 6 ? sixthFloorRewards : "2001,2|2002,5";
            rows += std::to_string(200000 + floor) + ",F,1,1,Win,\"" + rewards + "\",501," +
                    std::to_string(floor * 10) + "," + std::to_string(floor) + "\n";
        }
        folder.writePackageTable(DATA_BARRIER, rows);
        DataManager::destroyInstance();
        // The model's floors are emptied before parsing, so a second call with another table does
        // not mix with the first.
        model()->updateTowerFloorInfo({});
        TowerController::parseTowerLocalInfo();
    }
    LayerTower* open(int currentFloor) {
        // Set before creation, since the screen builds its pairs from it. Floor 1 is the
        // exception: its pairs wait for a floor event.
        model()->getTowerMainInfo().nCurFloor = currentFloor;
        LayerTower* tower = LayerTower::create();
        engine::Director::getInstance()->getRunningScene()->addChild(tower);
        return tower;
    }
    static std::string mainInfo(int current, int best) {
        return ok(R"({"curId":)" + std::to_string(200000 + current) + R"(,"topId":)" + std::to_string(200000 + best) +
                  R"(,"resetcount":1,"topFlag":0,"needSeconds":0,"cleanUpFlag":0})");
    }
    static void floorEvent(int current) {
        // Raises the floor update alone. The rest of the main information, such as the top flag,
        // stays as the test left it.
        model()->getTowerMainInfo().nCurFloor = current;
        model()->updateTowerFloor();
    }
    void run(float seconds) {
        // The added 0.5 rounds to the nearest frame, so half a second is 25 frames even if the
        // division comes out slightly below.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) frame(0.02f);
    }
    template <class T>
    static size_t childrenOf(const engine::Node* owner) {
        size_t count = 0;
        for (const engine::Node* child : owner->getChildren()) count += dynamic_cast<const T*>(child) ? 1 : 0;
        return count;
    }

    static int clicks() {
        int count = 0;
        // Each comparison adds 0 or 1, so this counts how often the click sound was played since
        // the calls were last cleared.
        for (const auto& call : engine::AudioEngine::getInstance()->calls())
            count += call.path == "Sound/effect/dianji.ogg";
        return count;
    }

    std::vector<int> lineUps;
    float h = 0;
    float v = 0;
};

TEST_F(LayerTowerTest, TheFirstEntryAsksNextFrameAndTheReplyShowsTheTower) {
    server.answer(TowerController::kTowerMainInfo, mainInfo(1, 12));
    LayerTower* tower = open(1);
    // The screen stays hidden until the reply, and the request itself is not sent before the next
    // frame.
    EXPECT_FALSE(tower->isVisible());
    EXPECT_EQ(tower->getLowerFloor(), nullptr) << "floor 1 waits for the floor event";
    EXPECT_TRUE(bodies(TowerController::kTowerMainInfo).empty());
    ASSERT_TRUE(runUntil([&] { return tower->isVisible(); }));
    EXPECT_EQ(bodies(TowerController::kTowerMainInfo), (std::vector<std::string>{""}));
    EXPECT_EQ(tower->getUi().pLabMaxFloor->getString(), "12");
    EXPECT_EQ(tower->getUi().pLabNode[1]->getString(), "10") << "forty floors: 1, 10, 20, 35, 40";
    ASSERT_NE(tower->getLowerFloor(), nullptr) << "built by the floor event";
    EXPECT_EQ(tower->getLowerFloor()->getFirstFloor(), 1);
    EXPECT_EQ(tower->getUi().pLabExp->getString(), "1");
    EXPECT_EQ(tower->getUi().pLabCoin->getString(), "10");
}

TEST_F(LayerTowerTest, MilestonesAndTheCursorGrowUpwards) {
    // The ends are always 1 and the number of floors. In a short tower the three milestones
    // between them can be equal, as the 5, 5, 5 of seven floors.
    const std::pair<int, std::vector<int>> counts[] = {
        {100, {1, 20, 50, 80, 100}}, {36, {1, 10, 20, 30, 36}}, {7, {1, 5, 5, 5, 7}}};
    for (const auto& [count, expected] : counts) {
        int nodes[5];
        LayerTower::calcProgressNode(count, nodes, 5);
        EXPECT_EQ(std::vector<int>(nodes, nodes + 5), expected) << count;
    }
    LayerTower* tower = open(1);
    int nodes[5];
    LayerTower::calcProgressNode(100, nodes, 5);
    const float bottom = TowerGeometry::kFirstNodeY;
    const float step = TowerGeometry::kBarHeight / 4;
    // Floor 35 is halfway between the milestones 20 and 50, so it stands one and a half quarters
    // up the bar. Floor 50 is itself the milestone at index 2 and stands two node steps up. Floors
    // outside the tower are held at the ends, 0 at the bottom and 101 at the top.
    const std::pair<int, float> cases[] = {
        {35, bottom + 1.5f * step}, {50, bottom + 2 * TowerGeometry::kNodeStep}, {0, bottom}, {101, bottom + 400}};
    for (const auto& [floor, y] : cases) {
        SCOPED_TRACE(floor);
        EXPECT_EQ(tower->calcCursorPosition(100, floor, nodes, 5), engine::Vec2(30, y));
    }
    // Seven floors: floor 5 takes the first of its three milestones.
    LayerTower::calcProgressNode(7, nodes, 5);
    EXPECT_FLOAT_EQ(tower->calcCursorPosition(7, 5, nodes, 5).y, bottom + TowerGeometry::kNodeStep);
}

TEST_F(LayerTowerTest, TheCurrentFloorStandsInTheLowerHalf) {
    struct Case {
        int floor;
        int lower;
        float lowerY;
        int upper;  // 0: none
        bool top;
    };
    // Pairs begin at odd floors, so 7 and 8 share one. For floor 8 the pair is shifted down by
    // half a window to bring its upper floor into the lower half. The last pair stays at 0 even
    // for floor 40, since nothing above could fill the space.
    const Case cases[] = {{7, 7, 0, 9, false}, {8, 7, -h / 2, 9, false}, {39, 39, 0, 0, true}, {40, 39, 0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        LayerTower* tower = open(c.floor);
        ASSERT_NE(tower->getLowerFloor(), nullptr);
        EXPECT_EQ(tower->getLowerFloor()->getFirstFloor(), c.lower);
        EXPECT_EQ(tower->getLowerFloor()->getPosition(), engine::Vec2(0, c.lowerY));
        // The floors lie in the layer itself, under the root panel; the layer moves them
        // through the window, its other children stand.
        EXPECT_EQ(tower->getLowerFloor()->getParent(), tower);
        EXPECT_EQ(tower->getLowerFloor()->getLocalZOrder(), 1);
        EXPECT_TRUE(tower->scrollsThroughWindow(tower->getLowerFloor()));
        EXPECT_FALSE(tower->scrollsThroughWindow(tower->getUi().pRoot));
        EXPECT_EQ(tower->isTopReached(), c.top);
        if (c.upper == 0) {
            EXPECT_EQ(tower->getUpperFloor(), nullptr);
        } else {
            ASSERT_NE(tower->getUpperFloor(), nullptr);
            EXPECT_EQ(tower->getUpperFloor()->getFirstFloor(), c.upper);
            // The upper pair sits exactly one window height above the lower, wherever that one
            // stands.
            EXPECT_EQ(tower->getUpperFloor()->getPosition(), engine::Vec2(0, c.lowerY + h));
            EXPECT_EQ(tower->getUpperFloor()->getParent(), tower);
            EXPECT_EQ(tower->getUpperFloor()->getLocalZOrder(), 1);
            EXPECT_TRUE(tower->scrollsThroughWindow(tower->getUpperFloor()));
        }
        // Takes this tower off the scene, so that the next case does not add its own beside it.
        tower->removeFromParent();
    }
}

TEST_F(LayerTowerTest, AFloorWonScrollsDownHalfAWindowAndTheLadderContinues) {
    LayerTower* tower = open(7);
    floorEvent(8);
    run(0.5f);
    // Half a second in, the scroll is still under way. It ends within the next 0.55 seconds,
    // exactly half a visible height lower.
    EXPECT_GT(tower->getLowerFloor()->getPositionY(), -v / 2);
    run(0.55f);
    EXPECT_FLOAT_EQ(tower->getLowerFloor()->getPositionY(), -v / 2);
    EXPECT_FLOAT_EQ(tower->getUpperFloor()->getPositionY(), h - v / 2);

    // Two more scrolls take the lower pair below the window: it comes back above the
    // other as the pair that continues the ladder.
    for (int i = 0; i < 2; ++i) {
        tower->scrollFloor();
        // Lets each scroll finish before the next one starts, so that the distances add up.
        run(1.05f);
    }
    ASSERT_NE(tower->getLowerFloor(), nullptr);
    EXPECT_EQ(tower->getLowerFloor()->getFirstFloor(), 11);
    // Three scrolls bring the pair to -3v/2, and coming back lifts it by two heights to v/2. It is
    // still the one returned by getLowerFloor, although it now stands above the other, whose
    // floors are 9 and 10. That is why it continues with 11.
    EXPECT_FLOAT_EQ(tower->getLowerFloor()->getPositionY(), -3 * v / 2 + 2 * v);
    EXPECT_EQ(tower->getHighestFloor(), 12);
    EXPECT_EQ(tower->getUpperFloor()->getFirstFloor(), 9);

    // With no pair above, a floor won shows the tip instead.
    LayerTower* last = open(39);
    floorEvent(40);
    EXPECT_EQ(support::takeTip(), "No more floors");
    EXPECT_EQ(last->getLowerFloor()->getPosition(), engine::Vec2(0, 0));
}

TEST_F(LayerTowerTest, TheTopFlagOnALaterFloorEventShowsItsTip) {
    open(5);
    // The flag is set in place and raises nothing by itself. The event repeats floor 5, so the tip
    // is due to the flag and not to a new floor.
    model()->getTowerMainInfo().bTopFlag = true;
    floorEvent(5);
    EXPECT_EQ(support::takeTip(), "Top reached");
}

TEST_F(LayerTowerTest, ATargetTapOpensTheLineUpUnlessASweepRunsOrTheTopIsReached) {
    LayerTower* tower = open(3);
    tower->onFloorTargetClicked(TOWER_FIGHT_TYPE_FIGHT);
    EXPECT_EQ(lineUps, (std::vector<int>{LayerTower::kFormationModeTower}));
    // A chest target opens no line-up, so the list still holds the one entry from the fight above.
    tower->onFloorTargetClicked(TOWER_FIGHT_TYPE_CHEST);
    EXPECT_EQ(lineUps.size(), 1u);

    // The screen takes a disabled sweep button as the sign of a running sweep, so disabling it is
    // enough to set up this case.
    tower->getUi().pBtnSweep->setEnabled(false);
    tower->onFloorTargetClicked(TOWER_FIGHT_TYPE_FIGHT);
    EXPECT_EQ(support::takeTip(), "Sweeping");
    // Enabled again, so that the top flag is the one reason left for the next tap to be refused.
    tower->getUi().pBtnSweep->setEnabled(true);

    model()->getTowerMainInfo().bTopFlag = true;
    tower->onFloorTargetClicked(TOWER_FIGHT_TYPE_FIGHT);
    EXPECT_EQ(lineUps.size(), 1u);
    // The sweeping tip was taken above. The empty string shows that a reached top refuses the tap
    // without a tip of its own.
    EXPECT_EQ(support::takeTip(), "");
}

TEST_F(LayerTowerTest, TheRewardPanelHoldsTheCurrentFloorsItems) {
    // Writes the tower again with six rewards on floor 6, before the screen is opened on it.
    floors(40, "2001,1|2002,1|2003,1|2004,1|2005,1|2006,1");
    LayerTower* tower = open(6);
    floorEvent(6);
    engine::ui::Layout* items = tower->getUi().pPanelItems;
    ASSERT_NE(items, nullptr);
    EXPECT_TRUE(tower->getUi().pBtnBox->isVisible());
    const float w = TowerGeometry::kItemsWidth / 6;
    std::vector<float> iconXs;
    std::vector<const engine::ui::Text*> names;
    for (engine::Node* child : items->getChildren()) {
        if (dynamic_cast<UIToolHeader*>(child)) iconXs.push_back(child->getPositionX());
        if (auto* name = dynamic_cast<engine::ui::Text*>(child)) names.push_back(name);
    }
    // Icon i stands at (2i + 1) * w, the centre of a slot 2w wide: the first at w and the sixth at
    // 11w.
    EXPECT_EQ(iconXs, (std::vector<float>{w, 3 * w, 5 * w, 7 * w, 9 * w, 11 * w}));
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names[0]->getString(), "Blade");
    EXPECT_EQ(names[0]->getFontSize(), 16);
    // The name shares its icon's x and hangs 65 below the middle of the panel.
    EXPECT_EQ(names[0]->getPosition(), engine::Vec2(w, TowerGeometry::kItemsHeight / 2 - 65));

    floorEvent(2);
    EXPECT_FALSE(tower->getUi().pBtnBox->isVisible()) << "floor 2 gives no items";
    // The six earlier icons and their names have to go too, not just the box button, or they would
    // show under the next floor.
    EXPECT_TRUE(items->getChildren().empty());
    EXPECT_EQ(tower->getUi().pLabExp->getString(), "2");

    // A floor the table lacks hides the rewards.
    floorEvent(41);
    EXPECT_FALSE(tower->getUi().pBtnBox->isVisible());
    EXPECT_FALSE(tower->getUi().pLabExp->isVisible());
    EXPECT_FALSE(tower->getUi().pLabCoin->isVisible());
    EXPECT_TRUE(items->getChildren().empty());

    // The handler is called directly, so the panel opens although the box button is hidden.
    tower->onBtnClicked(nullptr, TouchType::ENDED, LayerTower::UI_TOWER_WIDGET_BOX);
    EXPECT_TRUE(tower->getUi().pPnlReward->isVisible());
    tower->setVisible(true);  // as the main information leaves it
    engine::tap(engine::Vec2(640, 150));
    frame();
    EXPECT_FALSE(tower->getUi().pPnlReward->isVisible()) << "a touch on the panel hides it";
}

TEST_F(LayerTowerTest, ButtonsOpenThePopUpsAndBackLeavesNextFrame) {
    LayerTower* tower = open(3);
    // Forgets the sounds played so far, so that the counts below start at zero.
    engine::AudioEngine::getInstance()->clearCalls();
    tower->onBtnClicked(nullptr, TouchType::BEGAN, LayerTower::UI_TOWER_WIDGET_BOX);
    EXPECT_EQ(clicks(), 0) << "the box is silent";
    // The sound belongs to the start of a touch and the action to its end. One BEGAN on ranking
    // and two ENDED calls therefore give one click sound and two pop-ups.
    tower->onBtnClicked(nullptr, TouchType::BEGAN, LayerTower::UI_TOWER_WIDGET_RANKING);
    tower->onBtnClicked(nullptr, TouchType::ENDED, LayerTower::UI_TOWER_WIDGET_RANKING);
    tower->onBtnClicked(nullptr, TouchType::ENDED, LayerTower::UI_TOWER_WIDGET_REWARD);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(childrenOf<LayerTrailRanking>(tower), 1u);
    EXPECT_EQ(childrenOf<LayerTrailRewardPreview>(tower), 1u);

    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    tower->onBtnClicked(nullptr, TouchType::ENDED, LayerTower::UI_TOWER_WIDGET_BACK);
    // The tower is still on the scene right after the call, so the handler can finish before the
    // layer is taken away.
    EXPECT_EQ(childrenOf<LayerTower>(scene), 1u);
    frame();
    EXPECT_EQ(childrenOf<LayerTower>(scene), 0u) << "removed one frame later";
}

}  // namespace
