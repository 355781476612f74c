/*
 * Tests the hub screen that leads to the tower and the trial: its title fade, sweep badge,
 * background choice, level gate and the way back from a fight. The fixture writes layouts and
 * tables, then has them read anew before a test starts. Tests put a SceneTower on the director, or
 * create the layer alone, and drive it through a server reply, the shared tower model or direct
 * calls of onBtnClicked. Scene changes, replies and the removal of a child layer take effect in
 * later frames, so those checks come after frame, run or runUntil.
 */
#include "TowerWorld.h"

#include "TowerModule/Screens/LayerTower.h"
#include "TowerModule/Screens/LayerTowerMain.h"
#include "TowerModule/Screens/LayerTrail.h"
#include "TowerModule/Screens/SceneTower.h"
#include "engine/AudioEngine.h"
#include "engine/View.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RelativeLayoutParameter.h"
#include "support/Popups.h"
#include "support/fixtures/TowerLayouts.h"
#include "support/fixtures/TrialLayouts.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// The tower scene on the director over the tower world; the tower opens at level 12 and
// the trial at 20, the main hero being level 10 (the tower world's).
class LayerTowerMainTest : public TowerWorld {
protected:
    LayerTowerMainTest() {
        connect();
        server.clearRecords();
        EXPECT_TRUE(support::writeTowerLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writeTrialLayouts(folder.packageRoot()));
        folder.writePackageTable(DATA_FUNCTION_LEVEL, "id,avlLv\n10006,12\n10025,20\n");
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10218,Opens at level \n10001,\n");
        // Dropping the DataManager after the tables are written makes the next lookup read them.
        // The floors are parsed last because parsing needs the new instance.
        DataManager::destroyInstance();
        TowerController::parseTowerLocalInfo();
    }
    LayerTowerMain* enter(int tab) {
        SceneTower* scene = SceneTower::create(tab, false);
        engine::Director::getInstance()->replaceScene(scene);
        // The director swaps scenes while it runs a frame, so without this one the new scene would
        // not be running yet.
        frame();
        return scene->getLayerMain();
    }
    static std::string mainInfo(int seconds, int cleanUp) {
        return ok(R"({"curId":200001,"topId":200002,"resetcount":1,"topFlag":0,"needSeconds":)" +
                  std::to_string(seconds) + R"(,"cleanUpFlag":)" + std::to_string(cleanUp) + "}");
    }
    template <class T>
    static T* childOf(const engine::Node* owner) {
        // Searches direct children in their stored order and returns the first match, or null when
        // there is none.
        for (engine::Node* child : owner->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }
    static std::string badgeOf(const LayerTowerMain* hub) {
        // A missing badge gives an empty name, so a comparison with a badge picture fails as a
        // plain mismatch instead of a null access.
        return hub->getSweepBadge() != nullptr ? hub->getSweepBadge()->getTextureName() : "";
    }
    static void raiseMainInfo(bool sweeping, bool cleanUp) {
        // Works on a copy of the model's information, so the fields other than the two flags keep
        // their values when the update is sent round.
        tagTowerMainInfo info = model()->getTowerMainInfo();
        info.bSweeping = sweeping;
        info.bCleanUp = cleanUp;
        model()->updateTowerMainInfo(info);
    }
    void run(float seconds) {
        // Adding 0.5 rounds the frame count to the nearest whole number: 0.42 seconds give 21
        // frames of 0.02, where plain truncation of an inexact quotient could give 20.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) frame(0.02f);
    }
};

TEST_F(LayerTowerMainTest, TheHubFadesItsTitlesInAndAsksForTheSweepNextFrame) {
    server.answer(TowerController::kTowerMainInfo, mainInfo(90, 0));
    SceneTower* scene = SceneTower::create(SceneTower::kHub, false);
    engine::Director::getInstance()->replaceScene(scene);
    frame();
    LayerTowerMain* hub = scene->getLayerMain();
    // Checked before the fade has had time to move, so the title still stands at its starting
    // opacity.
    EXPECT_EQ(hub->getUi().pImgTowerTitle->getOpacity(), 0);
    EXPECT_TRUE(bodies(TowerController::kTowerMainInfo).empty()) << "asked on the next frame";
    bool quanping = false;
    for (const auto& call : engine::AudioEngine::getInstance()->calls()) {
        quanping = quanping || call.path.find("quanping") != std::string::npos;
    }
    EXPECT_TRUE(quanping);
    // The badge exists once the reply has been handled. Its 90 remaining seconds mean a running
    // sweep, hence the sweeping picture.
    ASSERT_TRUE(runUntil([&] { return hub->getSweepBadge() != nullptr; }));
    EXPECT_EQ(bodies(TowerController::kTowerMainInfo), (std::vector<std::string>{""}));
    EXPECT_EQ(badgeOf(hub), LayerTowerMain::kSweepingBadge);
    EXPECT_EQ(hub->getSweepBadge()->getParent(), hub->getUi().pPnlMain);
    const auto* place = dynamic_cast<engine::ui::RelativeLayoutParameter*>(hub->getSweepBadge()->getLayoutParameter());
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->getAlign(), engine::ui::RelativeLayoutParameter::RelativeAlign::PARENT_TOP_CENTER_HORIZONTAL);
    EXPECT_FLOAT_EQ(place->getMargin().top, 200);
    // The position is measured from the bottom of a panel 720 high: 200 down for the margin, then
    // half the badge's height to reach its centre.
    EXPECT_FLOAT_EQ(hub->getSweepBadge()->getPositionY(),
                    720 - 200 - hub->getSweepBadge()->getContentSize().height / 2);
    run(0.42f);
    EXPECT_EQ(hub->getUi().pImgTowerTitle->getOpacity(), 255);
    EXPECT_EQ(hub->getUi().pImgTrailTitle->getOpacity(), 255);

    // Leaving stops the countdown the reply started.
    const size_t ticks = notices.values[OBS_PARAM_TYPE_TOWER_COUNT_DOWN].size();
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    frame();
    run(2.1f);
    EXPECT_EQ(notices.values[OBS_PARAM_TYPE_TOWER_COUNT_DOWN].size(), ticks);
}

TEST_F(LayerTowerMainTest, TheBadgeFollowsTheCountdownAndTheSettlement) {
    LayerTowerMain* hub = enter(SceneTower::kHub);
    // The countdown is raised directly on the model, so no server reply or passing time is
    // involved: 5 means still sweeping, 0 means finished.
    model()->onCountDown(5);
    EXPECT_EQ(badgeOf(hub), LayerTowerMain::kSweepingBadge);
    model()->onCountDown(0);
    EXPECT_EQ(badgeOf(hub), LayerTowerMain::kSweptBadge);
    raiseMainInfo(false, true);
    EXPECT_EQ(badgeOf(hub), LayerTowerMain::kSweptBadge) << "a shown badge keeps its picture";
    controller()->checkUISweepSettlement(true);
    EXPECT_EQ(hub->getSweepBadge(), nullptr) << "the settlement was shown";

    // Starting with no badge, the flag pairs are walked through: finished creates the swept badge,
    // running changes it to the sweeping one, and neither removes it.
    raiseMainInfo(false, true);
    EXPECT_EQ(badgeOf(hub), LayerTowerMain::kSweptBadge);
    raiseMainInfo(true, false);
    EXPECT_EQ(badgeOf(hub), LayerTowerMain::kSweepingBadge);
    raiseMainInfo(false, false);
    EXPECT_EQ(hub->getSweepBadge(), nullptr);
}

TEST_F(LayerTowerMainTest, OnlyAFrameExactly2436WideTakesTheWideBackground) {
    engine::View* view = engine::Director::getInstance()->getView();
    // The neighbours on both sides tell an exact match from a threshold: 2437 must fall back to
    // the normal background just as 2435 does.
    for (const float width : {2435.0f, 2436.0f, 2437.0f}) {
        SCOPED_TRACE(width);
        view->setFrameSize(width, 1125);
        // The frame size is set before the layer is created, and the background is checked
        // straight after creation, without running a frame.
        LayerTowerMain* hub = LayerTowerMain::create(TOWER_TYPE_HUB, false);
        ASSERT_NE(hub->getUi().pImgBg, nullptr);
        EXPECT_EQ(hub->getUi().pImgBg->getTextureName(),
                  width == 2436.0f ? LayerTowerMain::kWideBackground : LayerTowerMain::kBackground);
        EXPECT_EQ(hub->getUi().pImgBg->getAnchorPoint(), engine::Vec2(0, 0));
        EXPECT_EQ(hub->getUi().pImgBg->getLocalZOrder(), 1);
    }
}

TEST_F(LayerTowerMainTest, AClosedFunctionShowsItsTipAndOpensNothing) {
    LayerTowerMain* hub = enter(SceneTower::kHub);
    EXPECT_TRUE(hub->getUi().pImgLevel->isVisible()) << "the trial opens at 20";
    // The handler is called directly with no sender. The hero is level 10 and the tower needs 12,
    // so the tip is joined from the text and that number.
    hub->onBtnClicked(nullptr, TouchType::ENDED, LayerTowerMain::UI_TOWER_MAIN_WIDGET_TOWER);
    EXPECT_EQ(support::takeTip(), "Opens at level 12");
    EXPECT_EQ(childOf<LayerTower>(hub), nullptr);

    folder.writePackageTable(DATA_FUNCTION_LEVEL, "id,avlLv\n10006,1\n10025,1\n");
    // The old levels are dropped with the DataManager, and a second hub is entered so that its
    // level label is worked out from the new table.
    DataManager::destroyInstance();
    LayerTowerMain* open = enter(SceneTower::kHub);
    EXPECT_FALSE(open->getUi().pImgLevel->isVisible());
    open->onBtnClicked(nullptr, TouchType::ENDED, LayerTowerMain::UI_TOWER_MAIN_WIDGET_TOWER);
    ASSERT_NE(childOf<LayerTower>(open), nullptr);
    EXPECT_EQ(childOf<LayerTower>(open)->getLocalZOrder(), LayerTowerMain::kModeZOrder);
    open->onBtnClicked(nullptr, TouchType::ENDED, LayerTowerMain::UI_TOWER_MAIN_WIDGET_TRAIL);
    EXPECT_NE(childOf<LayerTrail>(open), nullptr);
}

TEST_F(LayerTowerMainTest, AfterATowerFightTheTowerShowsAtOnceAndItsBackShowsTheHub) {
    LayerTowerMain* hub = enter(SceneTower::kTower);
    LayerTower* tower = childOf<LayerTower>(hub);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->getLocalZOrder(), LayerTowerMain::kModeZOrder);
    EXPECT_EQ(hub->getUi().pImgTowerTitle->getOpacity(), 255) << "no fade behind the tower";
    ASSERT_TRUE(runUntil([&] { return !bodies(TowerController::kTowerMainInfo).empty(); }));
    runFrames(20);  // time for a second request to arrive
    EXPECT_EQ(bodies(TowerController::kTowerMainInfo).size(), 1u) << "the tower's own request alone";

    tower->onBtnClicked(nullptr, TouchType::ENDED, LayerTower::UI_TOWER_WIDGET_BACK);
    // The tower takes itself away one frame after its back button, so the hub is checked after
    // that frame.
    frame();
    EXPECT_EQ(childOf<LayerTower>(hub), nullptr);
    EXPECT_EQ(hub->getUi().pImgTowerTitle->getOpacity(), 255);
    EXPECT_EQ(hub->getUi().pImgTrailTitle->getOpacity(), 255);

    // The help button opens the rules.
    hub->onBtnClicked(nullptr, TouchType::ENDED, LayerTowerMain::UI_TOWER_MAIN_WIDGET_HELP);
    bool rules = false;
    // The rules layer is recognised by its z-order among the hub's children, not by its type.
    for (engine::Node* child : hub->getChildren())
        rules = rules || child->getLocalZOrder() == LayerTowerMain::kRulesZOrder;
    EXPECT_TRUE(rules);
}

}  // namespace
