/*
 * Opens the main city in a test world and checks what can be seen or set off there: the panorama's
 * position, presses on buildings, name plates and red dots, the head-up display's routes and its
 * slide-out panel. Most tests walk a table of cases, open a fresh city, act on its building layer
 * or info layer, and run frames before looking at the running scene. Scene changes come a frame or
 * two after the act, so the number of frame() calls is part of what is checked. Models and
 * settings are singletons that outlive a city, so they are prepared before it opens.
 */
#include "MainCityWorld.h"

#include "ArenaModule/Screens/AllPvpScene.h"
#include "Artifact/Screens/ArtifactScene.h"
#include "BossModule/Screens/BossScene.h"
#include "ChapterModule/Screens/SceneActivity.h"
#include "ChapterModule/Screens/SceneChapterLoading.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "FormationModule/Screens/SceneFormation.h"
#include "FriendModule/Screens/LayerFriend.h"
#include "GiftMall/Screens/GiftMallScene.h"
#include "GroupModule/Screens/JoinGroupScene.h"
#include "GroupModule/Screens/MyGroupScene.h"
#include "HeroModule/Screens/SceneAllHero.h"
#include "LimitTimeHero/Screens/LimitTimeHeroScene.h"
#include "LoveModule/Screens/LoveScene.h"
#include "Mail/Screens/LayerMail.h"
#include "MainTask/Screens/MainTaskLayer.h"
#include "MysteryShop/Screens/MysteryShopScene.h"
#include "OperateActivity/Screens/OperateActScene.h"
#include "PlayerInfo/Screens/PlayerInfoLayer.h"
#include "Refinery/Screens/RefineryScene.h"
#include "ShopModule/Screens/ShopScene.h"
#include "StarsCamp/Screens/StarsCampScene.h"
#include "TakeCardModule/Screens/SceneTakeCard.h"
#include "TakeCardModule/TakeCardModel.h"
#include "ToolModule/Bag/SceneTool.h"
#include "TowerModule/Screens/SceneMaze.h"
#include "TowerModule/Screens/SceneTower.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Storage/CLocalData.h"
#include "VipModule/Screens/VipScene.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/UserDefault.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/fixtures/AnimationFiles.h"
#include "support/fixtures/CityWindowLayouts.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/FriendLayouts.h"
#include "support/fixtures/GuildHallLayouts.h"
#include "support/fixtures/GuildJoinLayouts.h"
#include "support/fixtures/MailLayouts.h"
#include "support/fixtures/MysteryShopLayouts.h"

#include <cmath>

namespace {

// The running scene, by what it is.
std::string sceneOf(engine::Scene* scene) {
    // The first matching cast wins, so a scene class derived from another one listed here has to
    // be tested before its base. Some names carry the scene's own state, such as "shop 3" or
    // "chapter -1 -1", and a case then checks the arguments of the route together with its target.
    if (dynamic_cast<MainCityScene*>(scene)) return "city";
    if (auto* chapter = dynamic_cast<SceneChapterLoading*>(scene)) {
        return "chapter " + std::to_string(chapter->getChapter()) + " " + std::to_string(chapter->getBarrier());
    }
    if (dynamic_cast<AllPvpScene*>(scene)) return "pvp";
    if (dynamic_cast<SceneTakeCard*>(scene)) return "cards";
    if (dynamic_cast<JoinGroupScene*>(scene)) return "join guild";
    if (dynamic_cast<MyGroupScene*>(scene)) return "my guild";
    if (auto* shop = dynamic_cast<ShopScene*>(scene)) return "shop " + std::to_string(shop->getKind());
    if (dynamic_cast<MysteryShopScene*>(scene)) return "mystery shop";
    if (dynamic_cast<GiftMallScene*>(scene)) return "gift mall";
    if (dynamic_cast<OperateActScene*>(scene)) return "operations";
    if (auto* formation = dynamic_cast<SceneFormation*>(scene))
        return "formation " + std::to_string(formation->getMode());
    if (dynamic_cast<SceneAllHero*>(scene)) return "heroes";
    if (dynamic_cast<SceneTool*>(scene)) return "bag";
    if (auto* vip = dynamic_cast<VipScene*>(scene)) return vip->getPanel() == Panel_Type_Vip ? "vip" : "recharge";
    // The pushed form has a name of its own, so a case that expects plain "affection" also checks
    // that isPushed() is false.
    if (auto* love = dynamic_cast<LoveScene*>(scene)) return love->isPushed() ? "affection pushed" : "affection";
    if (dynamic_cast<BossScene*>(scene)) return "world boss";
    if (dynamic_cast<StarsCampScene*>(scene)) return "star camp";
    if (dynamic_cast<LimitTimeHeroScene*>(scene)) return "limited hero";
    if (dynamic_cast<ArtifactScene*>(scene)) return "artifacts";
    if (dynamic_cast<SceneMaze*>(scene)) return "maze";
    if (dynamic_cast<SceneTower*>(scene)) return "tower";
    if (dynamic_cast<SceneActivity*>(scene)) return "activity";
    // No case expects this name, so a scene missing from the list, or no scene at all, fails the
    // comparison instead of passing as a known one.
    return "other";
}

class MainCityTest : public MainCityWorld {
protected:
    // Searches by name below the display's own layout root, so it doesn't find widgets of the
    // panorama or of windows laid over the city.
    static engine::ui::Widget* hudWidget(MainCityScene* city, const char* name) {
        return support::widget<engine::ui::Widget>(city->getInfoLayer()->getUi().root, name);
    }
    void tapWidget(const engine::Node* node) {
        tapAt(support::aimAt(node));
    }
};

TEST_F(MainCityTest, InitialPositionFollowsTheScreenShapeAndStaysInRange) {
    struct Case {
        float width, height, percent;
    };
    // The result depends on width over height, but does not simply grow with it: 1080 by 720 (1.5)
    // gives 0.4353, 1280 by 720 (1.78) gives 0.5742 and 1440 by 720 (2.0) gives 0.7709, while the
    // narrower 960 by 720 (1.33) gives 0.5742 again. The two widest shapes, 2.17 and 2.7, both end
    // at the limit of 1.0.
    const Case cases[] = {{1280, 720, 0.5742f}, {1080, 720, 0.4353f}, {1440, 720, 0.7709f},
                          {960, 720, 0.5742f},  {2436, 1125, 1.0f},   {2700, 1000, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        engine::Director::getInstance()->getView()->setFrameSize(c.width, c.height);
        EXPECT_NEAR(CityScroll::initialPercent(), c.percent, 0.0001f);
    }
    // The view belongs to the shared director, not to this test, so the size is put back. The
    // 0.5742 that other tests expect on a first visit is the value for this shape.
    engine::Director::getInstance()->getView()->setFrameSize(1280, 720);
}

TEST_F(MainCityTest, PositionOutlivesTheCityUntilTheNextLogin) {
    MainCityScene* city = openCity();
    EXPECT_NEAR(CityScroll::percent(), 0.5742f, 0.0001f);
    EXPECT_TRUE(city->getBuildingLayer()->getPerspect().front->getDragFactor() == 0.4f);
    city->getBuildingLayer()->jumpToPercent(0.9f);
    MainCityScene* again = openCity();
    EXPECT_FLOAT_EQ(CityScroll::percent(), 0.9f);
    // The inner container moves left as the position grows, hence the minus sign. The front layer
    // travels 1000 points, so 0.9 stands for an offset of 900.
    EXPECT_NEAR(-again->getBuildingLayer()->getPerspect().front->getInnerContainerPosition().x, 900.0f, 0.01f);
    // A bounce moves the layers past the end, but the next city opens inside the range.
    again->getBuildingLayer()->jumpToPercent(1.05f);
    // Read before another city is opened: the remembered position is already cut to 1.0 although
    // the layers were sent to 1.05.
    EXPECT_FLOAT_EQ(CityScroll::percent(), 1.0f);
    // Forgets the remembered position, so the next city works it out from the screen shape again.
    CityScroll::restart();
    openCity();
    EXPECT_NEAR(CityScroll::percent(), 0.5742f, 0.0001f);
}

TEST_F(MainCityTest, GlareAndLeanFollowThePosition) {
    MainBuildingLayer* panorama = openCity()->getBuildingLayer();
    struct Case {
        float percent;
        int opacity;
        float rotation, skew;
    };
    // The glare stays dark up to the middle and then grows evenly: 0.75 is halfway through the
    // second half, so its opacity is half of 255, cut to 127, and its rotation is -19.5, midway
    // between -23 and -16. The lean runs over the whole range as 3 minus 5 times the position, for
    // example 3 - 3.75 = -0.75 at 0.75.
    const Case cases[] = {
        {0.0f, 0, -23.0f, 3.0f}, {0.5f, 0, -23.0f, 0.5f}, {0.75f, 127, -19.5f, -0.75f}, {1.0f, 255, -16.0f, -2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        panorama->jumpToPercent(c.percent);
        EXPECT_EQ(panorama->getGlare()->getOpacity(), c.opacity);
        EXPECT_FLOAT_EQ(panorama->getGlare()->getRotation(), c.rotation);
        // Building ids start at 1 and the list at 0, so index 6 is building 7.
        EXPECT_FLOAT_EQ(panorama->getPerspect().buildings[6].image->getSkewY(), c.skew);
    }
    // Each layer travels its own range: the front 1000 points, the back 100.
    const auto& floors = panorama->getPerspect().floors;
    // The last case left the panorama at 1.0, so both offsets show the full travel. The floors are
    // ordered from front to back.
    EXPECT_NEAR(floors.front()->getInnerContainerPosition().x, -1000.0f, 0.01f);
    EXPECT_NEAR(floors.back()->getInnerContainerPosition().x, -100.0f, 0.01f);
}

TEST_F(MainCityTest, DragMovesTheFrontLayerAtFourTenthsOfTheFinger) {
    MainBuildingLayer* panorama = openCity()->getBuildingLayer();
    const float before = panorama->getPerspect().front->getInnerContainerPosition().x;
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    input->injectTouchBegan(0, engine::Vec2(700, 320));
    frame();
    input->injectTouchMoved(0, engine::Vec2(650, 320));
    frame();
    input->injectTouchMoved(0, engine::Vec2(600, 320));
    frame();
    input->injectTouchEnded(0, engine::Vec2(600, 320));
    frame();
    // The finger went 100 points left in two moves and the layer followed by 40, with nothing lost
    // to a starting threshold. Those 40 of the front layer's 1000 points add 0.04 to the position.
    EXPECT_NEAR(panorama->getPerspect().front->getInnerContainerPosition().x - before, -40.0f, 0.01f);
    EXPECT_NEAR(CityScroll::percent(), 0.5742f + 0.04f, 0.001f);
}

TEST_F(MainCityTest, ScrollToPercentSweepsAtItsSpeedAndLandsExactly) {
    MainBuildingLayer* panorama = openCity()->getBuildingLayer();
    panorama->jumpToPercent(0.0f);
    int done = 0;
    panorama->scrollToPercent(1.0f, [&] { ++done; });
    int frames = 0;
    // The limit of 100 frames ends the loop if the callback never comes; the frame count below
    // then fails.
    while (done == 0 && frames < 100) {
        frame(0.02f);
        ++frames;
    }
    // Twenty frames of 0.02 s are 0.4 s for the whole range, a speed of 2.5 ranges per second.
    EXPECT_EQ(frames, 20);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(CityScroll::percent(), 1.0f);
    // The panorama is already at the target, so the callback runs inside the call, with no frame
    // in between. A caller must be ready for that.
    panorama->scrollToPercent(1.0f, [&] { ++done; });
    EXPECT_EQ(done, 2);
}

// What the city does on entry with a step due at it, by the step's panorama position.
TEST_F(MainCityTest, DueStepScrollsToItsPositionAndThenStarts) {
    struct Case {
        int area;
        float start;
        float target;
        int frames;  // of 0.02 s until the step starts
    };
    // Area 2 leads to the right end, area 1 to the left end and area 0 to the initial position;
    // area 7 leaves the panorama where it is. At 2.5 ranges per second the way from 1.0 to 0.5742
    // takes 0.4258 / 2.5 = 0.17 s, which is 8.5 frames of 0.02 s and so ends in the ninth. With no
    // way to go, the step starts on entry.
    const Case cases[] = {
        {2, 0.0f, 1.0f, 20}, {1, 0.5f, 0.0f, 10}, {0, 1.0f, 0.5742f, 9}, {2, 1.0f, 1.0f, 0}, {7, 0.3f, 0.3f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        // The first city only sets the starting position, so it opens without guide rows and no
        // step can scroll it. The guide manager is dropped after each change of the rows, so that
        // the next use builds a new one.
        guide({});
        GuideManager::destroyInstance();
        openCity()->getBuildingLayer()->jumpToPercent(c.start);
        guide({GuideRow(101, 1).head().scroll(c.area)});
        GuideManager::destroyInstance();
        MainCityScene* city = MainCityScene::create();
        engine::Director::getInstance()->replaceScene(city);
        frame();
        // Counting starts after the frame that enters the city, so 0 means that the step was
        // already running by then.
        int frames = 0;
        while (!center()->getRunningChain() && frames < 50) {
            frame(0.02f);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_NEAR(CityScroll::percent(), c.target, 0.0001f);
        ASSERT_NE(center()->getRunningChain(), nullptr);
    }
}

TEST_F(MainCityTest, EntryPlaysTheMusicAndLeavingDropsTheLayoutReader) {
    guide({});
    // With the login track requested first, the city has to start a track of its own.
    SoundUtils::playSoundMusic("login");
    openCity();
    bool music = false;
    // The call log is searched for part of the path, so the folder and the file ending do not
    // matter. The login track is in the same log, which is why the name is compared as well as the
    // operation.
    for (const auto& call : engine::AudioEngine::getInstance()->calls())
        music |= call.op == "playBackgroundMusic" && call.path.find("main_1") != std::string::npos;
    EXPECT_TRUE(music);
    EXPECT_EQ(center()->getRunningChain(), nullptr);
    // A layout changed on disk shows on the next visit: nothing of the last one is kept.
    support::LayoutWidget changed = support::mainCityLayouts()[2].second;
    // The description was copied, so the label does not reach the layouts other tests use. The
    // entry at index 2 has to be the head-up display's, because it is written under that layout's
    // path.
    changed.add(support::layout::label("lab_extra", "new"));
    layout("Image/UImainui2/UImainui2_1.ExportJson", changed);
    MainCityScene* next = openCity();
    EXPECT_NE(hudWidget(next, "lab_extra"), nullptr);
}

// The submission look: its own layout, no glare and no building animations. Leaving the
// city drops every animation definition it read.
TEST_F(MainCityTest, SubmissionLookAndTheAnimationStore) {
    const std::string root = folder.packageRoot() + "Image/";
    // Both animations are written before a city opens: b7 belongs to building 7, the other one to
    // the panorama. The checks below need definitions that can really be loaded, as one that was
    // never read could not be seen to go.
    ASSERT_TRUE(support::writeArmatureExport(root + "Ani_zhuchengjiemian_DH/b7/b7.ExportJson",
                                             {{"b7", {{"body", {}}}, {{"b7", 30, true, 0, {}}}}}));
    ASSERT_TRUE(support::writeArmatureExport(
        root + "Ani_zhuchengjiemian_DI/Ani_zhuchengjiemian_DI.ExportJson",
        {{"Ani_zhuchengjiemian_DI", {{"ground", {}}}, {{"Animation1", 30, true, 0, {}}}}}));
    struct Case {
        bool submission;
        const char* layout;
        bool glare;
        bool animated;
    };
    const Case cases[] = {{false, "Pnl_main", true, true}, {true, "Pnl_tishen", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.submission);
        // Set before the city is opened, because the layout, the glare and the animations are
        // looked at right after it has been built.
        SoundUtils::getInstance()->setSubmissionBuild(c.submission);
        MainBuildingLayer* panorama = openCity()->getBuildingLayer();
        EXPECT_EQ(panorama->getPerspect().root->getName(), c.layout);
        EXPECT_EQ(panorama->getGlare()->isVisible(), c.glare);
        bool animated = false;
        // The animation is an armature hung below the building's image. In the submission look no
        // such child is found and the flag stays false.
        for (engine::Node* child : panorama->getPerspect().buildings[6].image->getChildren()) {
            if (auto* armature = dynamic_cast<engine::Armature*>(child)) {
                animated = armature->getAnimation()->getCurrentMovementID() == "b7";
            }
        }
        EXPECT_EQ(animated, c.animated);
        // The panorama's own definition is read in both looks, also where building 7 is not
        // animated. This makes the null after leaving meaningful in both cases.
        EXPECT_NE(engine::ArmatureDataManager::getInstance()->getArmatureData("Ani_zhuchengjiemian_DI"), nullptr);
        // An empty scene takes the city's place, so nothing that follows could read the definition
        // again before the check.
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame();
        EXPECT_EQ(engine::ArmatureDataManager::getInstance()->getArmatureData("Ani_zhuchengjiemian_DI"), nullptr);
    }
    // SoundUtils is shared, and a flag left on would give later cities the submission layout.
    SoundUtils::getInstance()->setSubmissionBuild(false);
}

TEST_F(MainCityTest, BuildingTapsOpenTheirFeatureOnTheNextFrame) {
    struct Case {
        const char* name;
        int id;
        float x, y;
        int selected;  // the building pressed, 0 none
        const char* opened;
        bool tip;
    };
    // The image's opacity at the point decides, not its rectangle. At (80, 50) of building 7 the
    // overlapping building 8 takes the press, and opens nothing; at (65, 10) building 8 is
    // transparent and the press falls through to 7. The shop is pressed without such a test. A
    // closed feature still reacts to the press, with scale and sound, but ends in a tip.
    const Case cases[] = {
        {"campaign, opaque", 7, 25, 50, 7, "chapter -1 -1", false},
        {"campaign, transparent corner", 7, 5, 5, 0, "city", false},
        {"PvP, faint corner", 23, 90, 90, 0, "city", false},
        {"overlap: the later one wins", 7, 80, 50, 8, "city", false},
        {"overlap: the later one transparent", 7, 65, 10, 7, "chapter -1 -1", false},
        {"PvP with its plate hidden", 23, 50, 50, 23, "pvp", false},
        {"card drawing", 6, 50, 50, 6, "cards", false},
        {"shop, no test", 19, 50, 50, 19, "shop 3", false},
        {"closed maze", 5, 50, 50, 5, "city", true},
        {"closed guild", 17, 50, 50, 17, "city", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainCityScene* city = openCity();
        MainBuildingLayer* panorama = city->getBuildingLayer();
        // Opening the city makes sounds of its own calls, so the log is emptied here and the click
        // count below covers this tap alone.
        engine::AudioEngine::getInstance()->clearCalls();
        engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
        // The building's id and the case's point are turned into a screen position on the open
        // panorama, so it has to be worked out anew for each city.
        const engine::Vec2 point = onBuilding(panorama, c.id, c.x, c.y);
        input->injectTouchBegan(0, point);
        frame();
        if (c.selected != 0) {
            ASSERT_NE(panorama->getSelected(), nullptr);
            EXPECT_EQ(panorama->getSelected()->id, c.selected);
            EXPECT_FLOAT_EQ(panorama->getSelected()->image->getScale(), 0.98f);
        } else {
            EXPECT_EQ(panorama->getSelected(), nullptr);
        }
        input->injectTouchEnded(0, point);
        frame();
        // One frame after the release the click has sounded but the city is still running; the
        // second frame() brings the new scene.
        EXPECT_EQ(running(), city);
        EXPECT_EQ(effects("dianji"), c.selected != 0 ? 1 : 0);
        frame();
        EXPECT_EQ(sceneOf(running()), c.opened);
        EXPECT_EQ(tipShown(), c.tip);
        // After a scene change the old city and its panorama may be gone, so the scale is read
        // only while the city is still running. A case with no building pressed is left out too,
        // as 0 - 1 is no valid index.
        if (running() == city && c.selected != 0) {
            EXPECT_FLOAT_EQ(panorama->getPerspect().buildings[c.selected - 1].image->getScale(), 1.0f);
        }
    }
}

// The affection building (its level reached) replaces the city with the affection screen.
TEST_F(MainCityTest, AffectionBuildingOpensTheAffectionScreen) {
    HeroModel::getInstance()->initData(HeroData::list({HeroData::mainHero(1, kClosedAt)}));
    // Calls the route directly, without a touch, so a single frame is enough for the new scene
    // where a tap needs two.
    openCity()->getBuildingLayer()->jumpToScene(18);
    frame();
    EXPECT_EQ(sceneOf(running()), "affection");
}

// The world boss building (its level reached) replaces the city with the world boss screen.
TEST_F(MainCityTest, WorldBossBuildingOpensTheWorldBossScreen) {
    HeroModel::getInstance()->initData(HeroData::list({HeroData::mainHero(1, kClosedAt)}));
    openCity()->getBuildingLayer()->jumpToScene(20);
    frame();
    EXPECT_EQ(sceneOf(running()), "world boss");
}

// The guild building leads to the player's guild or to joining one (its level reached).
TEST_F(MainCityTest, GuildBuildingFollowsTheGuildOfTheRecord) {
    ASSERT_TRUE(support::writeGuildJoinLayouts(folder.packageRoot()));
    ASSERT_TRUE(support::writeGuildHallLayouts(folder.packageRoot()));
    HeroModel::getInstance()->initData(HeroData::list({HeroData::mainHero(1, kClosedAt)}));
    for (int guild : {0, 12}) {
        SCOPED_TRACE(guild);
        // An id of 0 stands for no guild and leads to the joining screen; 12 leads to the player's
        // own guild. The record is set before the jump because the route reads it.
        MainModel::getInstance()->getMainParam()->bangpaiId = guild;
        openCity()->getBuildingLayer()->jumpToScene(17);
        frame();
        EXPECT_EQ(sceneOf(running()), guild > 0 ? "my guild" : "join guild");
    }
}

TEST_F(MainCityTest, DragOverFiftyPointsEndsThePress) {
    MainBuildingLayer* panorama = openCity()->getBuildingLayer();
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    const engine::Vec2 point = onBuilding(panorama, 7, 50, 50);
    input->injectTouchBegan(0, point);
    frame();
    input->injectTouchMoved(0, point + engine::Vec2(-30, 0));
    frame();
    // Thirty points from where the press began still count as a press; the next move, 60 points
    // from it, ends it although the finger is still down.
    EXPECT_NE(panorama->getSelected(), nullptr);
    input->injectTouchMoved(0, point + engine::Vec2(-60, 0));
    frame();
    EXPECT_EQ(panorama->getSelected(), nullptr);
    input->injectTouchEnded(0, point + engine::Vec2(-60, 0));
    frame();
    // The second frame matters: a tap opens its feature only then, so after one frame a press that
    // had survived would go unnoticed.
    frame();
    EXPECT_NE(dynamic_cast<MainCityScene*>(running()), nullptr);
}

TEST_F(MainCityTest, NamePlatesFollowTheOpenFeatures) {
    MainBuildingLayer* panorama = openCity()->getBuildingLayer();
    frame();
    const auto& buildings = panorama->getPerspect().buildings;
    // These three are open for a level 10 hero; the plates of the closed ones are hidden, though
    // the buildings themselves can still be pressed.
    for (int id : {6, 7, 19}) EXPECT_TRUE(buildings[id - 1].title->isVisible()) << id;
    for (int id : {5, 11, 12, 13, 17, 18, 20, 23}) EXPECT_FALSE(buildings[id - 1].title->isVisible()) << id;
    // The task reward can raise the level: the plates are tested again.
    HeroModel::getInstance()->initData(HeroData::list({HeroData::mainHero(1, 50)}));
    // Changing the hero is followed by the notification 11006, sent through MainModel; the layer
    // tests the plates again on it, without a new city.
    ObserverParam param;
    param.id = 11006;
    MainModel::getInstance()->notifyObservers(&param);
    EXPECT_TRUE(buildings[4].title->isVisible());
}

TEST_F(MainCityTest, RedDotsFollowTheirNotifications) {
    MainBuildingLayer* panorama = openCity()->getBuildingLayer();
    struct Case {
        const char* name;
        Observable* source;
        int id;
        int takeCardOrder, bossOpenFlag;
        int building;
        bool shown;
    };
    // The same id means different things from different senders, so each case names its source as
    // well as its id.
    Observable* cards = TakeCardModel::getInstance();
    Observable* items = ToolModel::getInstance();
    Observable* player = MainModel::getInstance();
    // The cases build on one another, as a dot keeps its state until a notification concerns it.
    // Id 3 updates the draw dot from the card model and the item store, but not from the player
    // record. The boss dot stays on through the ordinary change, although the flag is already 0 by
    // then, and goes out only with the next 99004.
    const Case cases[] = {
        {"draw order held, card model", cards, 3, 1, 0, 6, true},
        {"draw order gone, item store", items, 3, 0, 0, 6, false},
        {"draw order held, other id", cards, 4, 1, 0, 6, false},
        {"draw order held, player record", player, 3, 1, 0, 6, false},
        {"world boss opens", player, 99004, 0, 1, 20, true},
        {"ordinary record change", player, -1, 0, 0, 20, true},
        {"world boss closes", player, 99004, 0, 0, 20, false},
        {"shop refresh, nothing free", player, 10087, 0, 0, 19, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The models are changed before the notification is sent, since the parameter carries only
        // a source and an id; the dot's new state has to come from the models.
        TakeCardModel::getInstance()->sethaveTakeCardOrder(c.takeCardOrder);
        MainModel::getInstance()->setBossOpenFlag(c.bossOpenFlag);
        ObserverParam param;
        param.source = c.source;
        param.id = c.id;
        c.source->notifyObservers(&param);
        EXPECT_EQ(panorama->getBuildingRetFlag(c.building)->isVisible(), c.shown);
    }
    // A building without a red dot returns null, so callers have to test the result.
    EXPECT_EQ(panorama->getBuildingRetFlag(7), nullptr);
}

TEST_F(MainCityTest, PlayerPanelShowsTheHeroAndTheRecord) {
    struct Case {
        int exp;
        int level;
        float percent;
        int missedRows;  // a level without an experience row is named
    };
    // The visible part of the bar runs from 13 to 66 percent, 53 points wide. At level 10 an
    // experience of 200 fills it, so 100 gives 13 + 26.5 = 39.5. At level 11 an experience of 50
    // is enough to fill it. Level 12 has no row, which must be logged once and must leave the bar
    // at 66.
    const Case cases[] = {
        {0, 10, 13.0f, 0}, {100, 10, 39.5f, 0}, {200, 10, 66.0f, 0}, {50, 11, 66.0f, 0}, {50, 12, 66.0f, 1},
    };
    MainParam* player = MainModel::getInstance()->getMainParam();
    player->power = 41;
    player->maxPower = 100;
    player->energy = 7;
    player->maxEnergy = 20;
    player->vipLevel = 0;
    // One display serves all the cases; setUserInfo() is called for each of them to bring it up to
    // date with the new hero.
    MainInfoLayer* hud = openCity()->getInfoLayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        Json::Value hero = HeroData::mainHero(1, c.level);
        hero["exp"] = c.exp;
        HeroModel::getInstance()->initData(HeroData::list({hero}));
        // Created anew for each case, so the message is counted for this refresh alone.
        engine::LogCapture logs;
        hud->setUserInfo();
        EXPECT_FLOAT_EQ(hud->getUi().expBar->getPercentage(), c.percent);
        EXPECT_EQ(logs.count("MainInfoLayer: missing table row 12 in HERO_EXP"), static_cast<size_t>(c.missedRows));
    }
    EXPECT_EQ(hud->getUi().labTili->getString(), "41/100");
    EXPECT_EQ(hud->getUi().labJinli->getString(), "7/20");
    EXPECT_EQ(hud->getUi().btnVip->getNormalTextureName(), "Image/Icon/vip/btn_VIP0.png");
}

TEST_F(MainCityTest, BubbleWaitsBesideTheChatAndTheStarCampFlagShowsTwoDots) {
    for (int flag : {0, 1}) {
        SCOPED_TRACE(flag);
        // Written before the city opens, because the dots are checked as the new display first
        // shows them.
        engine::UserDefault::getInstance()->setIntegerForKey(MainInfoLayer::kNewStarCampKey, flag);
        MainCityScene* city = openCity();
        engine::ui::Widget* bubble = hudWidget(city, "img_di");
        EXPECT_FALSE(bubble->isVisible());
        // The bubble hangs on the chat button's position, so moving that button in the layout has
        // to move the bubble with it, 60 points to its right.
        EXPECT_EQ(bubble->getPosition(), hudWidget(city, "btn_liaotian")->getPosition() + engine::Vec2(60, 0));
        EXPECT_EQ(hudWidget(city, "lab_xiaoxi")->getPosition(), engine::Vec2(60, 12));
        for (const char* button : {"btn_duiwu", "Button_xingpan"}) {
            EXPECT_EQ(support::child(hudWidget(city, button), "dian")->isVisible(), flag != 0) << button;
        }
    }
    // User defaults are kept outside the city, so the flag is cleared for the tests that follow.
    engine::UserDefault::getInstance()->setIntegerForKey(MainInfoLayer::kNewStarCampKey, 0);
}

TEST_F(MainCityTest, FemaleMainHeroGetsTheFemalePortrait) {
    // The cast gives both entries the same type, which a braced list in a range-based loop needs.
    for (int type : {HeroData::kMainTemplate, static_cast<int>(HeroData::kBlade)}) {
        SCOPED_TRACE(type);
        HeroModel::getInstance()->initData(HeroData::list({HeroData::hero(1, type, 10, 1, 1, 1, 500, 1)}));
        MainInfoLayer* hud = openCity()->getInfoLayer();
        const bool female = type == HeroData::kBlade;
        // Compares two truth values, so the other hero must not show the female portrait, while
        // its actual picture is left open.
        EXPECT_EQ(hud->getUi().btnPlayerInfo->getNormalTextureName() == MainInfoLayer::kFemalePortrait, female);
    }
}

// Each route one frame after the release; a closed gate shows the tip only.
// Each route one frame after the call; a closed gate shows the tip only.
TEST_F(MainCityTest, HudRoutesByTag) {
    // The mystery shop needs layouts beyond those of the city, so they are written before its
    // route is taken.
    ASSERT_TRUE(support::writeMysteryShopLayouts(folder.packageRoot()));
    struct Case {
        MAIN_BTN_TAG tag;
        const char* opened;
        bool buyDialog;
        bool tip;
        int level = 10;  // the main hero's
    };
    // The level is 10 unless a case gives another. The star camp is listed twice for that reason:
    // at kClosedAt it opens, at level 10 it gives the tip. The number 32 has no route and has to
    // do nothing, without even a tip.
    const Case cases[] = {
        {MAIN_BTN_FORMATION, "formation 0", false, false},
        {MAIN_BTN_STAR_CAMP, "star camp", false, false, kClosedAt},
        {MAIN_BTN_LIMIT_TIME_HERO, "limited hero", false, false},
        {MAIN_BTN_BAG, "bag", false, false},
        {MAIN_BTN_HERO, "heroes", false, false},
        {MAIN_BTN_VIP, "vip", false, false},
        {MAIN_BTN_SHOP, "shop 0", false, false},
        {MAIN_BTN_MYSTERY_SHOP, "mystery shop", false, false},
        {MAIN_BTN_RECHARGE, "recharge", false, false},
        {MAIN_BTN_GIFT_MALL, "gift mall", false, false},
        {MAIN_BTN_BUY_COIN, "city", true, false},
        {MAIN_BTN_BUY_POWER, "city", true, false},
        {MAIN_BTN_BUY_ENERGY, "city", true, false},
        {MAIN_BTN_TASK, "city", false, true},
        {MAIN_BTN_TACTICS, "city", false, true},
        {MAIN_BTN_ARTIFACT, "city", false, true},
        {MAIN_BTN_STAR_CAMP, "city", false, true},
        {MAIN_BTN_WORLD_BOSS, "city", false, true},
        {MAIN_BTN_STARS_SU, "city", false, true},
        {MAIN_BTN_ROB, "city", false, true},
        {MAIN_BTN_MAZE, "city", false, true},
        {MAIN_BTN_RANK, "city", false, true},
        {static_cast<MAIN_BTN_TAG>(32), "city", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        HeroModel::getInstance()->initData(HeroData::list({HeroData::mainHero(1, c.level)}));
        // Goes back to the bottom of the scene stack first, so that a scene pushed by the previous
        // case cannot remain below or above the new city.
        engine::Director::getInstance()->popToRootScene();
        MainCityScene* city = openCity();
        city->getInfoLayer()->jumpToScene(c.tag);
        // The buy dialog, without today's counts in this world, closes itself with its own tip.
        bool buy = false;
        // Dialogs and tips are there as soon as the call returns, so they are checked before the
        // frame; only the change of scene waits for it.
        for (engine::Node* child : city->getChildren()) buy |= dynamic_cast<LayerCommonBuy*>(child) != nullptr;
        EXPECT_EQ(buy, c.buyDialog);
        if (!c.buyDialog) {
            EXPECT_EQ(tipShown(), c.tip);
        }
        frame();
        EXPECT_EQ(sceneOf(running()), c.opened);
    }
    engine::Director::getInstance()->popToRootScene();
    MainCityScene* city = openCity();
    city->getInfoLayer()->jumpToScene(MAIN_BTN_OPERATE_ACT);
    // The flag is stored during the call itself, before the scene has changed. This route
    // therefore stands apart from the table, which has no column for it.
    EXPECT_EQ(CLocalData::getInstance()->getIntegerForKeyValue(MainInfoLayer::kWelfareSeenFlag, 0), 1);
    frame();
    EXPECT_EQ(sceneOf(running()), "operations");
}

// A task's go-to code acts as the building or the button it names; the screen closes.
TEST_F(MainCityTest, TaskGoToCodesRouteThroughTheCity) {
    support::writeCityWindowLayouts(folder.packageRoot());
    support::writeFriendLayouts(folder.packageRoot());
    struct Case {
        int code;
        const char* opened;
        bool buyDialog;
        int level = 10;  // the main hero's
        bool friends = false;
    };
    // Codes 0 and 19 name no place to go, yet the task screen still closes. Code 12 opens the buy
    // dialog and code 7 the friends window over the city, while the others change the scene. Codes
    // 4, 14 and 15 are run at kClosedAt, so their gates are open.
    const Case cases[] = {{2, "heroes", false},
                          {9, "cards", false},
                          {12, "city", true},
                          {0, "city", false},
                          {19, "city", false},
                          {4, "affection", false, kClosedAt},
                          {7, "city", false, 10, true},
                          {14, "star camp", false, kClosedAt},
                          {15, "artifacts", false, kClosedAt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        HeroModel::getInstance()->initData(HeroData::list({HeroData::mainHero(1, c.level)}));
        engine::Director::getInstance()->popToRootScene();
        MainCityScene* city = openCity();
        MainTaskLayer* tasks = MainTaskLayer::create();
        ASSERT_NE(tasks, nullptr);
        city->addChild(tasks);
        // The sender is null, so the handler has to work from the event type and the code alone.
        tasks->onGotoClicked(nullptr, engine::ui::Widget::TouchEventType::ENDED, c.code);
        bool buy = false;
        for (engine::Node* child : city->getChildren()) buy |= dynamic_cast<LayerCommonBuy*>(child) != nullptr;
        EXPECT_EQ(buy, c.buyDialog);
        // Two frames let both the closing of the task screen and the change of scene take place
        // before either is checked.
        frame();
        frame();
        EXPECT_EQ(sceneOf(running()), c.opened);
        // Where the city stays, the screen is gone from it.
        bool open = false;
        bool friends = false;
        // Looks below the running scene, not below the city, which may already have been replaced.
        // On another scene neither window is found, which is what those cases expect.
        for (engine::Node* child : running()->getChildren()) {
            open |= dynamic_cast<MainTaskLayer*>(child) != nullptr;
            friends |= dynamic_cast<LayerFriend*>(child) != nullptr;
        }
        EXPECT_FALSE(open);
        EXPECT_EQ(friends, c.friends);
    }
}

// Once open, the maze, the tower and the activity buildings replace the city with their screens.
TEST_F(MainCityTest, OpenBuildingsReplaceTheCityWithTheirScreens) {
    HeroModel::getInstance()->initData(HeroData::list({HeroData::mainHero(1, kClosedAt)}));
    struct Case {
        int building;
        const char* opened;
    };
    // The name plates of these three buildings are hidden at level 10, so it is the hero's level
    // set above that lets the routes through.
    for (const Case& c : {Case{5, "maze"}, Case{11, "tower"}, Case{12, "activity"}}) {
        SCOPED_TRACE(c.building);
        openCity()->getBuildingLayer()->jumpToScene(c.building);
        frame();
        EXPECT_EQ(sceneOf(running()), c.opened);
    }
}

// The portrait opens the player panel over the city, the settings button its settings
// view on the head-up display.
TEST_F(MainCityTest, PortraitAndSettingsOpenThePlayerPanel) {
    support::writeCommonWidgetLayouts(folder.packageRoot());
    MainCityScene* city = openCity();
    // Counts direct children only. That is what tells a panel on the city from one on the display,
    // which itself sits inside the city.
    const auto panels = [](engine::Node* parent) {
        int count = 0;
        for (engine::Node* child : parent->getChildren()) count += dynamic_cast<PlayerInfoLayer*>(child) ? 1 : 0;
        return count;
    };
    city->getInfoLayer()->jumpToScene(MAIN_BTN_PLAYER_INFO);
    EXPECT_EQ(panels(city), 1);
    city->getInfoLayer()->jumpToScene(MAIN_BTN_SETTINGS);
    // The first panel is still open on the city at this point; the settings view comes as a second
    // panel with the display as its parent.
    EXPECT_EQ(panels(city->getInfoLayer()), 1);
}

TEST_F(MainCityTest, ReleaseActsOnceOnTheNextFrame) {
    MainCityScene* city = openCity();
    engine::ui::Widget* bag = hudWidget(city, "btn_beibao");
    MainInfoLayer* hud = city->getInfoLayer();
    engine::AudioEngine::getInstance()->clearCalls();
    // The press only makes the sound. The frame that follows shows that no action was put off from
    // it.
    hud->onBtnClick(bag, engine::ui::Widget::TouchEventType::BEGAN, MAIN_BTN_BAG);
    EXPECT_EQ(effects("dianji"), 1);
    frame();
    EXPECT_EQ(running(), city);
    // Two releases in one frame: one action, the first one's.
    hud->onBtnClick(bag, engine::ui::Widget::TouchEventType::ENDED, MAIN_BTN_BAG);
    // The tag is different on purpose of the check: if the later release won, the VIP screen would
    // open instead of the bag.
    hud->onBtnClick(bag, engine::ui::Widget::TouchEventType::ENDED, MAIN_BTN_VIP);
    EXPECT_EQ(running(), city);
    frame();
    // The extra frame gives a second action, had one been kept, the time to show itself.
    frame();
    EXPECT_NE(dynamic_cast<SceneTool*>(running()), nullptr);
    // The bag has replaced the city; had it been pushed, the stack would hold two scenes.
    EXPECT_EQ(engine::Director::getInstance()->getSceneStack().size(), 1u);
}

TEST_F(MainCityTest, SlideOutPanelSlidesOnceAtATimeAndStartsClosed) {
    MainCityScene* city = openCity();
    MainInfoLayer* hud = city->getInfoLayer();
    engine::ui::Layout* panel = hud->getUi().panelMove;
    // Closed means 400 points to the right of the open position, which is 0.
    EXPECT_FLOAT_EQ(panel->getPositionX(), 400.0f);
    EXPECT_FALSE(hud->isPanelOpen());
    hud->jumpToScene(MAIN_BTN_TEAM_PANEL);
    advance(0.1f);
    hud->jumpToScene(MAIN_BTN_TEAM_PANEL);  // ignored while sliding
    // 0.1 and 0.22 s make 0.32 s since the first call, enough for one whole slide. Had the call in
    // between been taken, the panel would not be resting open here.
    advance(0.22f);
    EXPECT_TRUE(hud->isPanelOpen());
    EXPECT_FLOAT_EQ(panel->getPositionX(), 0.0f);
    hud->jumpToScene(MAIN_BTN_TEAM_PANEL);
    advance(0.32f);
    EXPECT_FALSE(hud->isPanelOpen());
    EXPECT_FLOAT_EQ(panel->getPositionX(), 400.0f);
    hud->jumpToScene(MAIN_BTN_TEAM_PANEL);
    // Leaves the panel open, so the closed panel of the next city cannot be a state carried over.
    advance(0.32f);
    // A new city starts closed; its player panel drops in from 150 above.
    MainInfoLayer* next = openCity()->getInfoLayer();
    EXPECT_FALSE(next->isPanelOpen());
    EXPECT_FLOAT_EQ(next->getUi().panelMove->getPositionX(), 400.0f);
    // The display keeps the panel's place from the layout, so the test compares with that instead
    // of a fixed number and still holds when the layout is changed.
    const float resting = next->getUi().bgJuesePosition.y;
    EXPECT_FLOAT_EQ(next->getUi().bgJuese->getPositionY(), resting + 150.0f);
    // The drop has ended after 0.26 s, exactly at the resting height.
    advance(0.26f);
    EXPECT_FLOAT_EQ(next->getUi().bgJuese->getPositionY(), resting);
}

// Once open, the refinery building and the artifact button replace the city with their screens.
TEST_F(MainCityTest, TheRefineryAndTheArtifactsOpenOnceTheirFunctionsAre) {
    HeroModel::getInstance()->initData(HeroData::list({HeroData::mainHero(1, kClosedAt)}));
    openCity()->getBuildingLayer()->jumpToScene(13);
    frame();
    EXPECT_NE(dynamic_cast<RefineryScene*>(running()), nullptr);
    // The refinery has replaced the first city, so the artifact button needs a new one; the hero's
    // level is kept in the model and still opens the gate.
    openCity()->getInfoLayer()->jumpToScene(MAIN_BTN_ARTIFACT);
    frame();
    EXPECT_NE(dynamic_cast<ArtifactScene*>(running()), nullptr);
}

}  // namespace

namespace {

// The mailbox opens on the head-up display; the friends window over the city, and the
// two friend dots go.
TEST_F(MainCityTest, TheMailboxOpensOnTheHeadUpDisplayAndTheFriendsOverTheCity) {
    support::writeMailLayouts(folder.packageRoot());
    support::writeFriendLayouts(folder.packageRoot());
    MainCityScene* city = openCity();
    MainInfoLayer* hud = city->getInfoLayer();
    engine::Node* requestDot = hudWidget(city, "btn_haoyou")->getChildByName("Img_redDot");
    engine::Node* panelDot = hudWidget(city, "Button_haoyou")->getChildByName("dian");
    // Both dots are switched on by hand, so finding them hidden at the end shows that opening the
    // friends window did it.
    requestDot->setVisible(true);
    panelDot->setVisible(true);
    // Both windows are opened with no frame in between. jumpToScene() acts at once, unlike
    // onBtnClick(), which takes one release per frame.
    hud->jumpToScene(MAIN_BTN_MAIL);
    hud->jumpToScene(MAIN_BTN_FRIEND);
    // Counts direct children that satisfy the given test, so a window on the display is not
    // counted for the city. This is how the two parents are told apart.
    const auto count = [](engine::Node* parent, auto isOne) {
        return std::count_if(parent->getChildren().begin(), parent->getChildren().end(), isOne);
    };
    const auto isMail = [](engine::Node* child) { return dynamic_cast<LayerMail*>(child) != nullptr; };
    const auto isFriends = [](engine::Node* child) { return dynamic_cast<LayerFriend*>(child) != nullptr; };
    EXPECT_EQ(count(hud, isMail), 1);
    EXPECT_EQ(count(hud, isFriends), 0);
    EXPECT_EQ(count(city, isFriends), 1);
    EXPECT_FALSE(requestDot->isVisible());
    EXPECT_FALSE(panelDot->isVisible());
}

}  // namespace
