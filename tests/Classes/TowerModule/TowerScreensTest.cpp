/*
 * Builds the floor nodes, ranking rows and hub scene over small tables and checks their pictures,
 * masks, tap handling and navigation. The current floors are written straight into the model,
 * after which updateFloorState() brings a node in line with them. Taps are mostly passed to the
 * handlers as BEGAN and ENDED events, while one test sends real touches through the engine.
 * Results are read from the node tree and from the recorded audio calls. Scene changes need a
 * frame before the new scene can be examined.
 */
#include "TowerModule/Screens/LayerOp.h"
#include "TowerModule/Screens/LayerTowerMain.h"
#include "TowerModule/Screens/LayerTrail.h"
#include "TowerModule/Screens/LayerTrailRanking.h"
#include "TowerModule/Screens/RankNode.h"
#include "TowerModule/Screens/SceneTower.h"
#include "TowerModule/Screens/TowerFloor.h"

#include "MainModule/Screens/MainCityScene.h"
#include "Navigation/Routes.h"
#include "TowerModule/TowerController.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "engine/Director.h"
#include "engine/View.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "support/WidgetTestScreen.h"

#include <gtest/gtest.h>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// The tower and trial nodes over trial floors 1 (a fight), 2 (a chest), 3 and 4, and
// tower floors 1 to 3.
class TowerScreensTest : public WidgetTestScreen {
protected:
    // The text pieces carry their own spaces, so a row's floor label joins 12 and " floors" into
    // "12 floors". As in the other fixtures, the tables are written first, the loaded data is
    // dropped next and the floors are parsed last.
    TowerScreensTest() {
        folder.writePackageTable(DATA_TRAIL, "id,type,star,score\n1,1,1|2|3,1|2|3\n2,2,-1,-1\n3,1,-1,-1\n4,1,-1,-1\n");
        folder.writePackageTable(DATA_BARRIER,
                                 "id,name,type,enterLv,des,rewardShow,bossShow,coin,exp\n"
                                 "200001,A,1,1,Win,-1,501,1,1\n200002,B,1,1,Win fast,-1,502,1,1\n"
                                 "200003,C,1,1,Win,-1,503,1,1\n");
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10110,Tower \n20330,Trial \n20331, F\n20057, floors\n");
        DataManager::destroyInstance();
        TowerController::parseTowerLocalInfo();
    }
    // Both singletons outlive a test object, so they are destroyed here to keep the floors and
    // flags of one test out of the next.
    ~TowerScreensTest() override {
        TowerController::destroyInstance();
        TowerModel::destroyInstance();
    }
    // Writes through the references that the model returns. A node that already exists keeps its
    // look until updateFloorState() is called on it.
    static void currentFloors(int tower, int trial) {
        TowerModel::getInstance()->getTowerMainInfo().nCurFloor = tower;
        TowerModel::getInstance()->getTrailMainInfo().nCurFloor = trial;
    }
    // A trial node of floors 1 and 2 on a trial window in the scene.
    TowerFloor* trialNode(LayerTrail*& owner, int firstFloor = 1) {
        // The window is handed back through `owner`, and a second call puts a new window there.
        // The node covers two floors: index 0 is `firstFloor` and index 1 the one after it, so 3
        // gives floors 3 and 4.
        owner = LayerTrail::create();
        scene->addChild(owner);
        TowerFloor* node = TowerFloor::create(TOWER_TYPE_TRAIL, firstFloor);
        // setParent() names the window that hears the taps, separately from where the node hangs
        // in the tree. TheFigureClaimsOnlyTouchesInsideItsShiftedBox relies on this by adding the
        // node to the scene instead.
        node->setParent(owner);
        owner->addChild(node);
        node->updateFloorState();
        return node;
    }
    // Each accepted tap adds one LayerOp to the owning window, so this count tells how many taps
    // got through.
    static size_t choices(const engine::Node* owner) {
        size_t count = 0;
        for (const engine::Node* child : owner->getChildren()) count += dynamic_cast<const LayerOp*>(child) ? 1 : 0;
        return count;
    }
    // Counts by tag instead of asking getMask(), so that a second mask laid over the same floor
    // would be noticed.
    static size_t masks(const engine::Node* node) {
        size_t count = 0;
        for (const engine::Node* child : node->getChildren()) count += child->getTag() == TowerFloor::kMaskTag ? 1 : 0;
        return count;
    }
    static size_t sounds(const std::string& path) {
        size_t count = 0;
        for (const auto& call : engine::AudioEngine::getInstance()->calls()) count += call.path == path ? 1 : 0;
        return count;
    }
    // Looks at direct children only and compares the whole texture path, returning matches in
    // child order; the wide frame test relies on that order for its two bases.
    static std::vector<const engine::ui::ImageView*> images(const engine::Node* node, const std::string& texture) {
        std::vector<const engine::ui::ImageView*> found;
        for (const engine::Node* child : node->getChildren()) {
            const auto* image = dynamic_cast<const engine::ui::ImageView*>(child);
            if (image != nullptr && image->getTextureName() == texture) found.push_back(image);
        }
        return found;
    }
};

TEST_F(TowerScreensTest, TheTowerClimbsUpItsSliceAndTheTrialGoesDown) {
    TowerFloor* tower = TowerFloor::create(TOWER_TYPE_TOWER, 1);
    TowerFloor* trial = TowerFloor::create(TOWER_TYPE_TRAIL, 1);
    // The height is read from the node, so the expected halves follow the size of the slice. The
    // tower has index 0 in the lower half and index 1 above it; the trial has them the other way
    // round.
    const float h = tower->getContentSize().height;
    EXPECT_EQ(tower->getBasePosition(0).y, 25.0f);
    EXPECT_EQ(tower->getBasePosition(1).y, 25.0f + h / 2);
    EXPECT_EQ(trial->getBasePosition(0).y, 25.0f + h / 2);
    EXPECT_EQ(trial->getBasePosition(1).y, 25.0f);
    EXPECT_EQ(tower->getTarget(1)->getTag(), 1002);
    ASSERT_NE(tower->getCondition(0), nullptr) << "the tower shows clear conditions";
    EXPECT_NE(tower->getCondition(0)->getChildByTag(3), nullptr);
    EXPECT_EQ(trial->getCondition(0), nullptr) << "the trial has no clear conditions";
    EXPECT_EQ(images(trial, "Image/Bg/img_bg_shilian2.jpg").size(), 4u);
}

TEST_F(TowerScreensTest, ALockedFloorIsMaskedUntilItBecomesCurrent) {
    // With floor 1 current, index 0 of this node is the open floor and index 1, floor 2, is the
    // locked one.
    currentFloors(1, 1);
    TowerFloor* node = TowerFloor::create(TOWER_TYPE_TOWER, 1);
    scene->addChild(node);
    node->updateFloorState();
    node->updateFloorState();
    EXPECT_EQ(masks(node), 1u) << "one mask however often the state is brought in line";
    ASSERT_NE(node->getMask(1), nullptr);
    EXPECT_EQ(node->getMask(1)->getLocalZOrder(), TowerFloor::kMaskZOrder);
    // A locked floor blackens its figure and hides its clear condition, while the current floor
    // keeps its condition visible.
    EXPECT_EQ(node->getTarget(1)->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_FALSE(node->getCondition(1)->isVisible());
    EXPECT_TRUE(node->getCondition(0)->isVisible());

    currentFloors(2, 1);
    node->updateFloorState();
    // The figure regains its colour at once, but the mask is still there and needs frames to fade.
    EXPECT_EQ(node->getTarget(1)->getColor(), engine::Color3B(255, 255, 255));
    engine::ui::Layout* fading = node->getMask(1);
    ASSERT_NE(fading, nullptr) << "the mask fades before it goes";
    // Held, so that a new mask cannot take its address and pass for it.
    fading->retain();
    // The mask must still be in place after 20 frames and be gone after 27, which brackets the
    // length of the fade without fixing it to a frame.
    frames(20);
    EXPECT_EQ(node->getMask(1), fading);
    EXPECT_EQ(fading->getParent(), node);
    frames(7);
    EXPECT_EQ(node->getMask(1), nullptr);
    fading->release();
    // Floor 1 had no mask while it was current. Now that floor 2 is current, floor 1 gets one, so
    // the total is one again although the old mask has gone.
    EXPECT_EQ(masks(node), 1u) << "only floor 1's mask is left";
    EXPECT_NE(node->getMask(0), nullptr);
}

TEST_F(TowerScreensTest, TapsReachTheOwnerOnceAFrameAndOnlyOnTheCurrentFloor) {
    currentFloors(1, 1);
    LayerTrail* owner = nullptr;
    TowerFloor* node = trialNode(owner);
    // Clears the sounds made while the window and node were set up, so that the counts below
    // belong to the taps.
    engine::AudioEngine::getInstance()->clearCalls();
    // Index 1 is floor 2, still locked. Its ENDED event opens nothing either, since the count of
    // choices below is 1 after the taps on floor 1.
    node->onTargetClicked(node->getTarget(1), TouchType::BEGAN, TOWER_FIGHT_TYPE_CHEST);
    node->onTargetClicked(node->getTarget(1), TouchType::ENDED, TOWER_FIGHT_TYPE_CHEST);
    EXPECT_EQ(sounds("Sound/effect/zhandou.ogg"), 0u) << "a locked target is silent";

    // The sound belongs to BEGAN and the choice to ENDED, so pressing alone already plays it.
    node->onTargetClicked(node->getTarget(0), TouchType::BEGAN, TOWER_FIGHT_TYPE_FIGHT);
    EXPECT_EQ(sounds("Sound/effect/zhandou.ogg"), 1u);
    node->onTargetClicked(node->getTarget(0), TouchType::ENDED, TOWER_FIGHT_TYPE_FIGHT);
    node->onTargetClicked(node->getTarget(0), TouchType::ENDED, TOWER_FIGHT_TYPE_FIGHT);
    EXPECT_EQ(choices(owner), 1u) << "the second tap of the frame is locked out";
    // The lock set by an accepted tap lasts until a frame has run; after it the same target can be
    // tapped again.
    frame();
    node->onTargetClicked(node->getTarget(0), TouchType::ENDED, TOWER_FIGHT_TYPE_FIGHT);
    EXPECT_EQ(choices(owner), 2u);
}

TEST_F(TowerScreensTest, TheFigureClaimsOnlyTouchesInsideItsShiftedBox) {
    currentFloors(1, 1);
    // The window stays off the stage: its own request would mask the screen.
    LayerTrail* owner = LayerTrail::create();
    // The window has no parent to keep it alive, so the test holds it across the frames and
    // releases it at the end.
    owner->retain();
    TowerFloor* node = TowerFloor::create(TOWER_TYPE_TRAIL, 1);
    node->setParent(owner);
    scene->addChild(node);
    node->updateFloorState();
    frame();
    // The figure's own origin in world coordinates. The taps are offsets from it: 150 to the right
    // misses the box, 90 to the left hits it, both at a height of 100.
    const engine::Vec2 feet = node->getTarget(0)->convertToWorldSpace(engine::Vec2());
    engine::tap(feet + engine::Vec2(150, 100));
    frames(2);
    EXPECT_EQ(choices(owner), 0u) << "right of the figure's box";
    engine::tap(feet + engine::Vec2(-90, 100));
    frames(2);
    EXPECT_EQ(choices(owner), 1u) << "the box reaches half a width left of the figure's point";
    owner->release();
}

TEST_F(TowerScreensTest, PassedChestsOpenAndTheFinishedTopFloorHidesItsFigure) {
    // With trial floor 3 current, the chest on floor 2 has been passed and shows the open picture.
    currentFloors(1, 3);
    LayerTrail* owner = nullptr;
    TowerFloor* passed = trialNode(owner);
    EXPECT_EQ(static_cast<engine::ui::ImageView*>(passed->getTarget(1))->getTextureName(),
              "Image/UINewtower/Icon/btn_baoxiang_4.png");

    tagTrailMainInfo& info = TowerModel::getInstance()->getTrailMainInfo();
    // The flags are set before the node is created and updated. Floor 3 is then both current and
    // the finished top, so its figure at index 0 goes, while floor 4 at index 1 stays visible.
    info.nTopFloor = 3;
    info.bTopFlag = true;
    TowerFloor* top = trialNode(owner, 3);
    EXPECT_FALSE(top->getTarget(0)->isVisible());
    EXPECT_TRUE(top->getTarget(1)->isVisible());
}

TEST_F(TowerScreensTest, AWideFrameTakesTheWidePicturesAndRaisesTheUpperFloor) {
    // The frame size has to be set before create(), because the node chooses its pictures and
    // places its bases while it is built.
    engine::Director::getInstance()->getView()->setFrameSize(2436, 1125);
    TowerFloor* node = TowerFloor::create(TOWER_TYPE_TOWER, 1);
    EXPECT_EQ(images(node, "Image/Bg/img_bg_pata2_ipx.jpg").size(), 4u);
    const auto bases = images(node, "Image/UINewtower/Icon/img_pata_di3.png");
    ASSERT_EQ(bases.size(), 2u);
    EXPECT_EQ(bases[0]->getPosition(), node->getBasePosition(0));
    // getBasePosition() does not include the raise: on the wide frame the upper base sits 25 above
    // the position it reports, while the lower base sits exactly on it.
    EXPECT_EQ(bases[1]->getPosition(), node->getBasePosition(1) + engine::Vec2(0, 25));
}

TEST_F(TowerScreensTest, RankingRowsShowMedalsForTheFirstThree) {
    for (int index : {0, 1, 2, 3}) {
        SCOPED_TRACE(index);
        tagRankingData data;
        // The index counts from 0 and the shown rank from 1: index 0 takes img_1ming.png, and
        // index 3 shows the text "4".
        data.nIndex = index;
        data.bTopThree = index < 3;
        data.strNickname = "Ann";
        data.nTopFloor = 12;
        RankNode* row = RankNode::create(nullptr, &data);
        ASSERT_NE(row, nullptr);
        // A row has either a medal in imgRank or a number in txtRank. From the fourth on, the
        // picture is still among the children, but the number is what getUi() offers.
        if (index < 3) {
            ASSERT_NE(row->getUi().imgRank, nullptr);
            EXPECT_EQ(row->getUi().imgRank->getTextureName(),
                      "Image/Icon/global/img_" + std::to_string(index + 1) + "ming.png");
            EXPECT_EQ(row->getUi().txtRank, nullptr);
        } else {
            EXPECT_EQ(images(row, "Image/Icon/global/img_4ming.png").size(), 1u);
            ASSERT_NE(row->getUi().txtRank, nullptr);
            EXPECT_EQ(row->getUi().txtRank->getString(), "4");
        }
        EXPECT_EQ(row->getUi().txtFloor->getString(), "12 floors");
    }
}

TEST_F(TowerScreensTest, ARowTapWithAnotherOwnerOnlyClicks) {
    tagRankingData data;
    // A plain layer stands in for the ranking window. The tap makes its click sound once over
    // BEGAN and ENDED, and the layer's single child afterwards is the row itself, so no line-up
    // was opened.
    engine::Layer* stranger = engine::Layer::create();
    scene->addChild(stranger);
    RankNode* row = RankNode::create(stranger, &data);
    stranger->addChild(row);
    row->onPlayerClicked(nullptr, TouchType::BEGAN, 0);
    row->onPlayerClicked(nullptr, TouchType::ENDED, 0);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(stranger->getChildren().size(), 1u);

    LayerTrailRanking* ranking = LayerTrailRanking::create(TOWER_TYPE_TRAIL, LayerTrailRanking::R_WND_TYPE_RANKING);
    scene->addChild(ranking);
    // No frame has run and no reply has arrived, so even position 0 lies outside the kept ranking
    // and must be ignored.
    ranking->onRankingNodeClicked(0);
    EXPECT_TRUE(ranking->getChildren().empty()) << "no row 0 is kept yet";
}

TEST_F(TowerScreensTest, TheHubLeavesTheWayItsSceneCame) {
    engine::Director* director = engine::Director::getInstance();
    SceneTower* pushed = SceneTower::create(SceneTower::kHub, true);
    director->pushScene(pushed);
    // The director switches scenes in its loop, so a frame is run after each push or replace
    // before the running scene is used.
    frame();
    SceneTower* replaced = SceneTower::create(SceneTower::kHub, false);
    director->replaceScene(replaced);
    frame();
    // The push state is shared by the class, not kept per scene. The replacing scene was created
    // with false, which must win over the true of the scene before it.
    EXPECT_FALSE(SceneTower::getPushScene());
    ASSERT_NE(replaced->getLayerMain(), nullptr);
    EXPECT_FALSE(replaced->getLayerMain()->isPushed());
    replaced->getLayerMain()->onBtnClicked(nullptr, TouchType::ENDED, LayerTowerMain::UI_TOWER_MAIN_WIDGET_BACK);
    frame();
    EXPECT_NE(dynamic_cast<MainCityScene*>(director->getRunningScene()), nullptr) << "replaced, not popped";

    // After a fight from a pushed tower scene the rebuilt one still pops.
    engine::Scene* below = director->getRunningScene();
    // The second half starts from the city scene reached above, which stays on the stack as
    // `below`.
    director->pushScene(SceneTower::create(SceneTower::kHub, true));
    frame();
    // The route is given false, yet the back button must pop to `below`: the rebuilt scene goes by
    // the push state kept from the scene it replaces.
    auto* again = dynamic_cast<SceneTower*>(routes::towerSceneAgain.make(false));
    ASSERT_NE(again, nullptr);
    director->replaceScene(again);
    frame();
    EXPECT_EQ(again->getTab(), SceneTower::kTower);
    again->getLayerMain()->onBtnClicked(nullptr, TouchType::ENDED, LayerTowerMain::UI_TOWER_MAIN_WIDGET_BACK);
    frame();
    EXPECT_EQ(director->getRunningScene(), below);
}

TEST_F(TowerScreensTest, EnteringTheSceneOpensTheAskedSide) {
    // The scene's music starts whatever played before.
    SoundUtils::playSoundMusic("other");
    engine::Director* director = engine::Director::getInstance();
    SceneTower* trial = SceneTower::create(SceneTower::kTrial, false);
    director->replaceScene(trial);
    frame();
    bool found = false;
    // The trial window is expected as a child of the hub's main layer, not of the scene.
    for (engine::Node* child : trial->getLayerMain()->getChildren()) found = found || dynamic_cast<LayerTrail*>(child);
    EXPECT_TRUE(found);
    bool music = false;
    // The recorded calls also hold the "other" music started above, so the loop searches for a
    // background music call with the scene's own track instead of taking the first one.
    for (const auto& call : engine::AudioEngine::getInstance()->calls()) {
        music = music || (call.op == "playBackgroundMusic" && call.path.find("main_2") != std::string::npos);
    }
    EXPECT_TRUE(music);
}

}  // namespace
