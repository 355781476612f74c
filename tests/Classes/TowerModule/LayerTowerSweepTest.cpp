/*
 * Tests the tower screen's sweep and its reset: the request and countdown, the time estimate, the
 * settlement panel, and free and paid resets. The fixture writes a tower of thirty floors, and
 * open adds the screen to the running scene. From there mainInfo pushes changed information
 * through the model, click calls the button handler directly, and queued server answers come back
 * in later frames, which runUntil waits for. The model is shared with the screen, so a changed
 * value shows up in the labels when an update is raised. The VIP route is replaced by one that
 * records what it is asked for.
 */
#include "TowerWorld.h"

#include "Navigation/Routes.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/UIToolHeader.h"
#include "TowerModule/Screens/LayerTower.h"
#include "TowerModule/Screens/TowerFloor.h"
#include "Utils/Screen/CommonUtils.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/Popups.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/TowerLayouts.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
using support::TowerGeometry;

// The tower screen's sweep and reset over a tower of 30 floors and items 2001 to 2009.
class LayerTowerSweepTest : public TowerWorld {
protected:
    LayerTowerSweepTest() {
        connect();
        server.clearRecords();
        EXPECT_TRUE(support::writeTowerLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writeCommonWidgetLayouts(folder.packageRoot()));
        std::string tools = "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transItem,amount\n";
        // Nine items that differ in nothing but their id, enough to fill two rows of four in the
        // settlement and begin a third.
        for (int id = 2001; id <= 2009; ++id) tools += std::to_string(id) + ",Item,801,4,1,1,4,-1,-1\n";
        folder.writePackageTable(DATA_TOOL, tools);
        std::string rows = "id,name,type,enterLv,des,rewardShow,bossShow,coin,exp\n";
        // A floor's id is 200000 plus its number, so floor 15 is 200015. The replies built below
        // use the same rule.
        for (int floor = 1; floor <= 30; ++floor) rows += std::to_string(200000 + floor) + ",F,1,1,Win,-1,501,1,1\n";
        folder.writePackageTable(DATA_BARRIER, rows);
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n20053,More resets\n20054,Reset for free?\n20055,Reach floor 10\n"
                                 "20057, F\n20059,Sweeping\n20060,Up to \n10049, a day\n20062,No more resets\n");
        // The order matters: the old tables go first, then the floors held by the model, and then
        // parsing fills the model from the tables just written.
        DataManager::destroyInstance();
        model()->updateTowerFloorInfo({});
        TowerController::parseTowerLocalInfo();
        // The route keeps this fixture's pointer and returns an empty scene, so a visit to the VIP
        // screen needs none of its layouts.
        routes::vipScene.set([this](int panel, int page) {
            vipScenes.emplace_back(panel, page);
            return engine::Scene::create();
        });
    }
    // The route outlives the fixture, and its handler points at the fixture, so it has to be
    // cleared here.
    ~LayerTowerSweepTest() override { routes::vipScene.set(nullptr); }
    LayerTower* open(int current = 3) {
        // The floor is written in place before the screen is created, because the screen picks its
        // floors from it. No update is raised at this point.
        model()->getTowerMainInfo().nCurFloor = current;
        LayerTower* tower = LayerTower::create();
        engine::Director::getInstance()->getRunningScene()->addChild(tower);
        return tower;
    }
    static void mainInfo(int current, int best, int freeResets = 1) {
        // Changes a copy and hands it to the model's update, which is what makes an open screen
        // refresh its labels and buttons.
        tagTowerMainInfo info = model()->getTowerMainInfo();
        info.nCurFloor = current;
        info.nTopFloor = best;
        info.nResetCount = freeResets;
        model()->updateTowerMainInfo(info);
    }
    static std::string reply(int current, int best) {
        return ok(R"({"curId":)" + std::to_string(200000 + current) + R"(,"topId":)" + std::to_string(200000 + best) +
                  R"(,"resetcount":0,"topFlag":0,"needSeconds":0,"cleanUpFlag":0})");
    }
    static void click(LayerTower* tower, int widget) { tower->onBtnClicked(nullptr, TouchType::ENDED, widget); }
    static void vipResets(int level, int bought) {
        MainModel::getInstance()->getMainParam()->vipLevel = level;
        MainModel::getInstance()->getTradingStatus()->towerNum = bought;
        // Dropping the VipModel makes the next use build one after the new level and the bought
        // count are in place.
        VipModel::destroyInstance();
    }
    template <class T>
    static bool onScene() {
        // Looks at the running scene's direct children, since the gold dialog is added there and
        // not to the tower.
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (dynamic_cast<T*>(child)) return true;
        }
        return false;
    }

    std::vector<std::pair<int, int>> vipScenes;
};

TEST_F(LayerTowerSweepTest, TheSweepOpensFromFloorTenAndItsRequestStartsTheCountdown) {
    LayerTower* tower = open();
    // A best floor of 9 is one short of the limit, so the click gives the tip and the panel stays
    // shut.
    mainInfo(3, 9);
    click(tower, LayerTower::UI_TOWER_WIDGET_SWEEP);
    EXPECT_EQ(support::takeTip(), "Reach floor 10");
    EXPECT_FALSE(tower->getUi().pPnlSweep->isVisible());

    mainInfo(3, 10);
    EXPECT_EQ(tower->getUi().pLabFloor->getString(), "10 F");
    click(tower, LayerTower::UI_TOWER_WIDGET_SWEEP);
    EXPECT_TRUE(tower->getUi().pPnlSweep->isVisible());
    // The answer is queued before the click that sends the request, so it is ready when the
    // request arrives.
    server.answer(TowerController::kTowerSweep, ok(R"({"needSeconds":240})"));
    click(tower, LayerTower::UI_TOWER_WIDGET_SWEEP_OK);
    // The panel and the button change at once on the click. The 240 seconds come with the reply,
    // which is why they are waited for below.
    EXPECT_FALSE(tower->getUi().pPnlSweep->isVisible());
    EXPECT_FALSE(tower->getUi().pBtnSweep->isEnabled());
    EXPECT_FALSE(tower->getUi().pBtnSweep->isBright());
    EXPECT_TRUE(tower->getUi().pLabTime1->isVisible());
    EXPECT_TRUE(tower->getUi().pLabTime2->isVisible());
    ASSERT_TRUE(runUntil([&] { return controller()->getSweepSeconds() == 240; }));
    EXPECT_EQ(bodies(TowerController::kTowerSweep), (std::vector<std::string>{""}));
    // Slightly more than a second passes, so at least one tick has been sent out. The label is
    // compared with the latest notice rather than a fixed number, as the exact count of ticks is
    // not settled here.
    advance(1.02f);
    ASSERT_FALSE(notices.values[OBS_PARAM_TYPE_TOWER_COUNT_DOWN].empty());
    EXPECT_EQ(tower->getUi().pLabTime2->getString(),
              formatTime(notices.values[OBS_PARAM_TYPE_TOWER_COUNT_DOWN].back(), ':'));
    tower->onFloorTargetClicked(TOWER_FIGHT_TYPE_FIGHT);
    EXPECT_EQ(support::takeTip(), "Sweeping");

    // The handler is called directly, so the disabled button does not hold it back. This gives the
    // cancel button a panel to close.
    click(tower, LayerTower::UI_TOWER_WIDGET_SWEEP);
    click(tower, LayerTower::UI_TOWER_WIDGET_SWEEP_CANCEL);
    EXPECT_FALSE(tower->getUi().pPnlSweep->isVisible());
}

TEST_F(LayerTowerSweepTest, TheSweepTimeAndWhichButtonShows) {
    struct Case {
        int current, best, seconds;
        bool reset;
    };
    // Each floor takes 30 seconds, the current and the best one included: 12 to 20 is nine floors,
    // so 270, and 20 to 20 is one, so 30. At 21 the best floor is already passed, and the time is
    // that of all twenty floors, 600. Reset shows once the current floor has reached the best, but
    // at floor 1 the sweep button stays.
    const Case cases[] = {{12, 20, 270, false}, {21, 20, 600, true}, {20, 20, 30, true}, {1, 1, 30, false}};
    LayerTower* tower = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        mainInfo(c.current, c.best);
        EXPECT_EQ(tower->getUi().pLabTime->getString(), formatTime(c.seconds, ':'));
        EXPECT_EQ(tower->getUi().pBtnReset->isVisible(), c.reset);
        EXPECT_EQ(tower->getUi().pBtnSweep->isVisible(), !c.reset);
        EXPECT_TRUE(tower->getUi().pBtnSweep->isEnabled());
        EXPECT_FALSE(tower->getUi().pLabTime1->isVisible());
    }
    // A sweep under way when the screen opens: the countdown texts show.
    tagTowerMainInfo sweeping = model()->getTowerMainInfo();
    sweeping.nCurFloor = 5;
    sweeping.nTopFloor = 20;
    sweeping.bSweeping = true;
    // The screen is already open here. The update with the sweeping flag alone must bring up the
    // countdown texts and disable the button, without a click on it.
    model()->updateTowerMainInfo(sweeping);
    EXPECT_FALSE(tower->getUi().pBtnSweep->isEnabled());
    EXPECT_TRUE(tower->getUi().pLabTime1->isVisible());
    EXPECT_TRUE(tower->getUi().pLabTime2->isVisible());
}

TEST_F(LayerTowerSweepTest, TheCountdownEndsWithTheButtonBrightAgain) {
    LayerTower* tower = open();
    mainInfo(3, 20);
    // Confirming puts the screen into its sweeping state. The ticks are then raised by hand, so
    // the test does not depend on a reply or on time.
    click(tower, LayerTower::UI_TOWER_WIDGET_SWEEP_OK);
    for (int seconds : {2, 1}) {
        model()->onCountDown(seconds);
        EXPECT_EQ(tower->getUi().pLabTime2->getString(), formatTime(seconds, ':'));
        EXPECT_FALSE(tower->getUi().pBtnSweep->isEnabled());
        EXPECT_TRUE(tower->getUi().pLabTime2->isVisible());
    }
    // Zero is the end signal: it enables the button and hides both texts, where 1 still counts as
    // sweeping.
    model()->onCountDown(0);
    EXPECT_TRUE(tower->getUi().pBtnSweep->isEnabled());
    EXPECT_TRUE(tower->getUi().pBtnSweep->isBright());
    EXPECT_FALSE(tower->getUi().pLabTime1->isVisible());
    EXPECT_FALSE(tower->getUi().pLabTime2->isVisible());
}

TEST_F(LayerTowerSweepTest, TheSettlementListsItsItemsAndRebuildsTheFloors) {
    std::string items;
    // The first item opens with a quote and the later ones with a comma before it, which gives
    // "2001":2,"2002":2 and so on without a trailing comma.
    for (int id = 2001; id <= 2009; ++id) items += (items.empty() ? "\"" : ",\"") + std::to_string(id) + "\":2";
    server.answer(TowerController::kTowerSweepSettlement,
                  ok(R"({"getExp":70,"getCoin":900,"getItemList":{)" + items + "}}"));
    // This answer serves both requests for the main information, the one on entry and the one
    // after the settlement.
    server.answer(TowerController::kTowerMainInfo, reply(15, 14));
    LayerTower* tower = open();
    // The screen becomes visible with the first main information. Waiting for it keeps that reply
    // from overwriting the flag raised next.
    ASSERT_TRUE(runUntil([&] { return tower->isVisible(); }));
    // A sweep that ended while the screen was closed: the main information asks for it.
    tagTowerMainInfo ended = model()->getTowerMainInfo();
    ended.bCleanUp = true;
    model()->updateTowerMainInfo(ended);
    ASSERT_TRUE(runUntil([&] { return tower->getUi().pPnlSettlement->isVisible(); }));
    EXPECT_EQ(bodies(TowerController::kTowerSweepSettlement).size(), 1u);
    EXPECT_EQ(tower->getUi().pLabSettlementCoin->getString(), "900");
    EXPECT_EQ(tower->getUi().pLabSettlementExp->getString(), "70");
    const engine::ui::ScrollView* view = tower->getUi().pScrollView;
    // Nine icons in four columns need three rows of 112 each, so 336.
    EXPECT_FLOAT_EQ(view->getInnerContainerSize().height, 336);
    std::vector<const UIToolHeader*> icons;
    // Icons are collected in child order, so the index here is also the item's place in the grid.
    for (const engine::Node* child : view->getChildren()) {
        if (const auto* icon = dynamic_cast<const UIToolHeader*>(child)) icons.push_back(icon);
    }
    ASSERT_EQ(icons.size(), 9u);
    const float column = TowerGeometry::kSettlementViewWidth / 4;
    // Index 8 gives column 8 % 4 = 0 and row 8 / 4 = 2. The top row's centre is 56 below the top
    // edge and each further row lies 112 lower, which puts this icon at 336 - 56 - 224 = 56.
    EXPECT_EQ(icons[8]->getPosition(), engine::Vec2(60, 336 - 56 - 2 * 112)) << "column 0 of row 2";
    EXPECT_EQ(icons[3]->getPosition(), engine::Vec2(3 * column + 60, 336 - 56));
    EXPECT_FLOAT_EQ(icons[0]->getScale(), 0.8f);
    EXPECT_NE(std::find(notices.ids.begin(), notices.ids.end(), OBS_PARAM_TYPE_TOWER_SWEEP_SHOWN), notices.ids.end())
        << "the kept settlement is forgotten";
    EXPECT_FALSE(model()->getTowerSweepState());
    EXPECT_EQ(tower->getLowerFloor(), nullptr) << "the floors wait for the new main information";
    ASSERT_TRUE(runUntil([&] { return tower->getLowerFloor() != nullptr; }));
    EXPECT_EQ(bodies(TowerController::kTowerMainInfo).size(), 2u);
    // Floors come in pairs that begin at an odd number, so current floor 15 is the first of its
    // own pair.
    EXPECT_EQ(tower->getLowerFloor()->getFirstFloor(), 15);

    click(tower, LayerTower::UI_TOWER_WIDGET_SETTLEMENT_CLOSE);
    EXPECT_FALSE(tower->getUi().pPnlSettlement->isVisible());

    // A settlement without items keeps the view's height and drops the earlier icons.
    tagTowerSweepSettlement empty;
    empty.nCoin = 5;
    // The settlement is handed to the model directly. The 336 of the earlier list must not remain
    // as the scroll height.
    model()->updateSweepSettlement(&empty);
    EXPECT_FLOAT_EQ(view->getInnerContainerSize().height, TowerGeometry::kSettlementViewHeight);
    EXPECT_TRUE(view->getChildren().empty());
}

TEST_F(LayerTowerSweepTest, AFreeResetAsksFirstAndItsOkSendsTheReset) {
    server.answer(TowerController::kResetTower, ok(R"({"gold":900})"));
    LayerTower* tower = open(20);
    // One free reset left means that the click asks in a pop-up instead of opening the paid panel.
    mainInfo(20, 20, 1);
    click(tower, LayerTower::UI_TOWER_WIDGET_RESET);
    const std::vector<CustomPop*> asked = support::popups();
    ASSERT_EQ(asked.size(), 1u);
    asked[0]->onBtnClicked(nullptr, TouchType::ENDED, CustomRetType::Ok);
    ASSERT_TRUE(runUntil([&] { return !bodies(TowerController::kResetTower).empty(); }));
    // The screen opened on floor 20, whose pair begins at 19, so a pair beginning at 1 proves the
    // rebuild. The null check covers the time in which the floors may be gone.
    ASSERT_TRUE(runUntil([&] { return tower->getLowerFloor() && tower->getLowerFloor()->getFirstFloor() == 1; }));
    EXPECT_FALSE(tower->getUi().pBtnReset->isVisible());
    EXPECT_TRUE(tower->getUi().pBtnSweep->isVisible());
}

TEST_F(LayerTowerSweepTest, PaidResetsWithinTheVipAllowanceThenThePromptOrTheLastTip) {
    // The table gives the resets a day for each level: level 2 allows no more than level 1, and
    // level 3 is the highest.
    folder.writePackageTable(DATA_VIP, "id,tower\n0,1\n1,2\n2,2\n3,3\n");
    DataManager::destroyInstance();
    LayerTower* tower = open(20);
    mainInfo(20, 20, 0);

    // None of two left; level 3 allows three.
    vipResets(1, 2);
    click(tower, LayerTower::UI_TOWER_WIDGET_RESET);
    EXPECT_TRUE(tower->getVipUpUi().pRoot->isVisible());
    EXPECT_EQ(tower->getVipUpUi().pLabCount->getString(), "Up to 3 a day");
    EXPECT_EQ(tower->getVipUpUi().pImgVip->getTextureName(), "Image/UIVip/VipLv/img_vip_3.png");
    click(tower, LayerTower::UI_TOWER_WIDGET_VIP_OK);
    EXPECT_EQ(vipScenes, (std::vector<std::pair<int, int>>{{1, -1}}));
    EXPECT_TRUE(tower->getVipUpUi().pRoot->isVisible()) << "the prompt stays";
    click(tower, LayerTower::UI_TOWER_WIDGET_VIP_CLOSE);
    EXPECT_FALSE(tower->getVipUpUi().pRoot->isVisible());

    // No level allows more.
    vipResets(3, 3);
    click(tower, LayerTower::UI_TOWER_WIDGET_RESET);
    EXPECT_EQ(support::takeTip(), "No more resets");

    // Resets left: the panel shows the price of the next one, filled anew each time.
    vipResets(1, 0);
    click(tower, LayerTower::UI_TOWER_WIDGET_RESET);
    EXPECT_TRUE(tower->getVipBuyUi().pRoot->isVisible());
    EXPECT_EQ(tower->getVipBuyUi().pLabCost->getString(), "10");
    EXPECT_EQ(tower->getVipBuyUi().pLabLeftTimes->getString(), "2/2");
    EXPECT_EQ(tower->getVipBuyUi().pImgVip->getTextureName(), "Image/UIVip/VipLv/img_vip_1.png");
    click(tower, LayerTower::UI_TOWER_WIDGET_BUY_CANCEL);
    vipResets(3, 1);
    click(tower, LayerTower::UI_TOWER_WIDGET_RESET);
    EXPECT_EQ(tower->getVipBuyUi().pLabCost->getString(), "20");
    EXPECT_EQ(tower->getVipBuyUi().pLabLeftTimes->getString(), "2/3");
    EXPECT_EQ(tower->getVipBuyUi().pImgVip->getTextureName(), "Image/UIVip/VipLv/img_vip_3.png");

    // Too little gold: the not-enough-gold dialog, the panel stays.
    MainModel::getInstance()->getMainParam()->gold = 19;
    click(tower, LayerTower::UI_TOWER_WIDGET_BUY_OK);
    EXPECT_TRUE(onScene<CustomGoldTips>());
    EXPECT_TRUE(tower->getVipBuyUi().pRoot->isVisible());
    EXPECT_TRUE(bodies(TowerController::kResetTower).empty());

    // Exactly the price is enough. The panel closes on the click itself, and the request reaches
    // the server some frames later.
    MainModel::getInstance()->getMainParam()->gold = 20;
    server.answer(TowerController::kResetTower, ok(R"({"gold":0})"));
    click(tower, LayerTower::UI_TOWER_WIDGET_BUY_OK);
    EXPECT_FALSE(tower->getVipBuyUi().pRoot->isVisible());
    ASSERT_TRUE(runUntil([&] { return !bodies(TowerController::kResetTower).empty(); }));
}

}  // namespace
