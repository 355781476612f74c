/*
 * Drives the campaign map's scenes, frame, map layer and chapter nodes on a running director, and
 * checks what a player would see, hear or send. The fixture writes the layouts, connects to the
 * test server and drops what was recorded up to then. A test then reports progress, opens a frame,
 * runs frames until queued work and scrolling have settled, and reads the widgets' state. The
 * director, the audio log, the store and the controller are shared by the whole process, so tests
 * compare counters with a value read earlier and take their frames off again.
 */
#include "CampaignWorld.h"
#include "support/Found.h"
#include "support/fixtures/BarrierLayouts.h"
#include "support/fixtures/ChapterMapLayouts.h"
#include "support/fixtures/PictureFile.h"

#include "ChapterModule/Screens/ChapterNode.h"
#include "ChapterModule/Screens/LayerBarrier.h"
#include "ChapterModule/Screens/LayerChapter.h"
#include "ChapterModule/Screens/LayerFrame.h"
#include "ChapterModule/Screens/SceneChapter.h"
#include "ChapterModule/Screens/SceneChapterLoading.h"
#include "MainModule/Screens/MainCityLoadingScene.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextAtlas.h"

#include <gtest/gtest-spi.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using Geometry = support::ChapterMapGeometry;

// The campaign's screens over the campaign world, with the frame and map layouts written
// into its package folder.
class ChapterScreensTest : public CampaignWorld {
protected:
    // The layouts go first, because every screen a test creates is built from them. Requests and
    // sounds recorded during the connection are dropped last, so that whole-list comparisons such
    // as the one expecting a single opening sound see only what the test itself caused.
    ChapterScreensTest() {
        EXPECT_TRUE(support::writeChapterMapLayouts(folder.packageRoot()));
        connect();
        server.clearRecords();
        engine::AudioEngine::getInstance()->clearCalls();
    }
    // The back flags are class-wide: the next test starts from a campaign opened from the city.
    ~ChapterScreensTest() override { SceneChapter::create(-1, -1, false, false); }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static engine::Scene* running() { return director()->getRunningScene(); }
    // Keeps call order and duplicates, so comparing the result with a list also proves that a
    // sound was not played twice.
    static std::vector<std::string> played(const std::string& op) {
        std::vector<std::string> out;
        for (const auto& call : engine::AudioEngine::getInstance()->calls()) {
            if (call.op == op) out.push_back(call.path);
        }
        return out;
    }
    // The frame the controller has registered, or null.
    static LayerFrame* registeredFrame() { return dynamic_cast<LayerFrame*>(controller()->getChapterFrameView()); }
    // A frame on the running scene with its map, after the store told it of the progress.
    LayerFrame* openFrame() {
        // The frame joins the running scene before the progress is handled, because the controller
        // passes the progress on to the frame registered with it. A second call leaves the first
        // frame in place and registers the newer one. The last frame() lets work put off to the
        // next frame finish before the caller looks at the map.
        LayerFrame* view = LayerFrame::create();
        running()->addChild(view);
        controller()->handlePveData();
        frame();
        return view;
    }
    static engine::Vec2 worldOf(engine::Node* node, engine::Vec2 local) { return node->convertToWorldSpace(local); }
    // Plays one finger, id 0, through the dispatcher: 'b' began, 'm' moved, 'e' ended, 'c'
    // cancelled. Points are in world space, hence worldOf() at the callers. A frame runs after
    // each step, so a release that opens a panel has had its effect before the next step arrives.
    void touch(const std::vector<std::pair<char, engine::Vec2>>& steps) {
        engine::EventDispatcher* input = director()->getEventDispatcher();
        for (const auto& [kind, point] : steps) {
            if (kind == 'b') input->injectTouchBegan(0, point);
            if (kind == 'm') input->injectTouchMoved(0, point);
            if (kind == 'e') input->injectTouchEnded(0, point);
            if (kind == 'c') input->injectTouchCancelled(0, point);
            frame();
        }
    }
    // Wraps the members of the fightRecord object, passed without their outer braces. For example
    // "10001":{...} becomes {"result":1,"data":{"fightRecord":{"10001":{...}}}}; several chapters
    // would be separated by commas.
    static std::string fightRecords(const std::string& chapters) {
        return R"({"result":1,"data":{"fightRecord":{)" + chapters + "}}}";
    }
};

TEST_F(ChapterScreensTest, TheMainCityEntryLoadsAsksForTheProgressAndBuildsTheMap) {
    // The answer has to be ready before the scene changes, since the campaign asks for its
    // progress by itself once it runs. It names only Dawn, with one barrier at 3 stars, and that
    // single record gives the "3" expected on Dawn's node below.
    server.answer(ChapterController::kFightRecord,
                  fightRecords(R"("10001":{"rewards":[],"gkrecord":[{"id":101001,"star":3}]})"));
    const unsigned purged = engine::TextureCache::getInstance()->getRemoveUnusedTexturesCount();
    // Minus one for chapter and barrier means that none is chosen, and both back flags are off:
    // this is the way in from the city, which decides where the back button leads at the end.
    director()->replaceScene(SceneChapterLoading::create(-1, -1, false, false));
    // The loading scene hands over to SceneChapter by itself after some frames. A fatal check is
    // needed here, as everything below reads the children of the running scene.
    ASSERT_TRUE(runUntil([] { return dynamic_cast<SceneChapter*>(running()) != nullptr; }));
    EXPECT_GE(engine::TextureCache::getInstance()->getRemoveUnusedTexturesCount(), purged + 1) << "before loading";
    EXPECT_FALSE(SceneChapter::getChapterBackFlag());
    EXPECT_FALSE(SceneChapter::getBarrierBackFlag());
    ASSERT_TRUE(runUntil([&] { return !bodies(ChapterController::kFightRecord).empty(); }));
    // Comparing with a list of one empty string checks two things: the request went out exactly
    // once, and it had no body.
    EXPECT_EQ(bodies(ChapterController::kFightRecord), (std::vector<std::string>{""}));

    auto* frameView = dynamic_cast<LayerFrame*>(running()->getChildren().at(0));
    ASSERT_NE(frameView, nullptr);
    LayerChapter* map = frameView->getLayerChapter();
    ASSERT_NE(map, nullptr);
    // Nodes appear only after the reply has come back and been handled, so the test waits for them
    // instead of counting frames. There are two although the reply names one chapter: River gets a
    // node as well, but a disabled one.
    ASSERT_TRUE(runUntil([&] { return map->getUi().mapChapterNode.size() == 2; }));
    EXPECT_TRUE(map->getUi().mapChapterNode.at(kDawn)->IsEnabled());
    EXPECT_FALSE(map->getUi().mapChapterNode.at(kRiver)->IsEnabled());
    EXPECT_EQ(map->getUi().mapChapterNode.at(kDawn)->getUi().atlasStarCount->getString(), "3");
    EXPECT_TRUE(played("playBackgroundMusic").empty()) << "the city's music goes on";
    EXPECT_EQ(played("playEffect"), (std::vector<std::string>{"Sound/effect/quanping.ogg"}));

    // With the chapter back flag off, back replaces the campaign by the city's loading scene. With
    // the flag on, as in the next test, it pops the scene instead.
    frameView->onBtnClicked(nullptr, engine::ui::Widget::TouchEventType::ENDED, LayerFrame::kTagBack);
    frame();
    EXPECT_NE(dynamic_cast<MainCityLoadingScene*>(running()), nullptr);
}

TEST_F(ChapterScreensTest, APushedCampaignPlaysItsMusicAndPopsBack) {
    progress({record(kGate, 3)});
    // The scene stays on the director's stack under the pushed one, so the plain pointer remains
    // valid and can be compared after the pop.
    engine::Scene* below = running();
    director()->pushScene(SceneChapterLoading::create(kDawn, kGate, true, true));
    ASSERT_TRUE(runUntil([] { return dynamic_cast<SceneChapter*>(running()) != nullptr; }));
    EXPECT_TRUE(SceneChapter::getChapterBackFlag());
    EXPECT_TRUE(SceneChapter::getBarrierBackFlag());
    const std::vector<std::string> music = played("playBackgroundMusic");
    // The track only has to be among those played; other entries in the list do not matter here.
    EXPECT_NE(std::find(music.begin(), music.end(), "Sound/music/main_1.mp3"), music.end());
    EXPECT_EQ(registeredFrame(), running()->getChildren().at(0));
    // Shows that the sheet is loaded while the campaign runs. Without this check the null expected
    // after the pop would prove nothing.
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("tiankong.png"), nullptr);
    // Read after loading has finished, because loading purges textures too. The exact "+ 1" below
    // then counts only the purge made on leaving.
    const unsigned purged = engine::TextureCache::getInstance()->getRemoveUnusedTexturesCount();

    registeredFrame()->onBtnClicked(nullptr, engine::ui::Widget::TouchEventType::ENDED, LayerFrame::kTagBack);
    frame();
    EXPECT_EQ(running(), below);
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("tiankong.png"), nullptr)
        << "the map's sheet goes with the scene";
    EXPECT_EQ(engine::TextureCache::getInstance()->getRemoveUnusedTexturesCount(), purged + 1);
    // existingInstance() reports null when there is no controller, so asking does not bring one
    // into being.
    EXPECT_EQ(ChapterController::existingInstance(), nullptr) << "the campaign's controller went with its frame";
}

// A campaign marked as pushed that is the only scene: its back tap pops the last scene,
// which fails the test that did it, and the program goes on with the next test.
TEST_F(ChapterScreensTest, PoppingTheLastSceneFailsTheTestInsteadOfEndingTheProgram) {
    progress({record(kGate, 3)});
    director()->replaceScene(SceneChapterLoading::create(kDawn, kGate, true, true));
    ASSERT_TRUE(runUntil([] { return dynamic_cast<SceneChapter*>(running()) != nullptr; }));
    // Replacing the scene, rather than pushing, leaves one scene on the stack. That is the
    // condition that turns the back tap's pop into a pop of the last scene.
    ASSERT_EQ(director()->getSceneStack().size(), 1u);
    // The macro passes only if the block raises exactly one non-fatal failure containing the given
    // text. The first frame carries out the pop; the second shows that running on afterwards
    // raises no further failure.
    EXPECT_NONFATAL_FAILURE(
        {
            registeredFrame()->onBtnClicked(nullptr, engine::ui::Widget::TouchEventType::ENDED, LayerFrame::kTagBack);
            frame();
            frame();
        },
        "the test popped the last scene");
    EXPECT_FALSE(director()->isAnimationRunning());
}

TEST_F(ChapterScreensTest, TheFrameSwitchesPagesAndGivesWayToThePanel) {
    LayerFrame* view = LayerFrame::create();
    running()->addChild(view);
    ASSERT_NE(view->getUi().pPnlFrame, nullptr);
    for (engine::ui::Button* button : view->getUi().pBtnIndex) ASSERT_NE(button, nullptr);
    // Before the map exists an index button does nothing.
    view->onChapterIndexBtnClicked(nullptr, engine::ui::Widget::TouchEventType::ENDED, 4);
    EXPECT_EQ(view->getLayerChapter(), nullptr);

    // The first switch to the normal type is what creates the map; until then getLayerChapter() is
    // null.
    view->switchLayerChapter(CHAPTER_TYPE_NORMAL, 1);
    LayerChapter* map = view->getLayerChapter();
    ASSERT_NE(map, nullptr);
    // Marked: a new map may take a freed one's address.
    map->setTag(777);
    view->switchLayerChapter(CHAPTER_TYPE_NORMAL, 1);
    map = view->getLayerChapter();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getTag(), 777) << "the same type changes nothing";
    // Switching the type changes what setFrameEnabled() acts on, not what is visible. With the
    // other type current, disabling hides the frame's panel and leaves the map showing.
    view->switchLayerChapter(CHAPTER_TYPE_OTHER, 3);
    EXPECT_EQ(view->getCurChapterType(), CHAPTER_TYPE_OTHER);
    EXPECT_TRUE(map->isVisible()) << "the chapter map stays visible whichever type is shown";
    view->setFrameEnabled(false);
    EXPECT_FALSE(view->getUi().pPnlFrame->isVisible());
    EXPECT_TRUE(map->isVisible()) << "type 2 has no page to hide";
    // Back on the normal type the same call takes the map along: it is hidden and its touch node
    // goes. Enabling brings back both and a new non-null touch node, so the touch node should be
    // fetched again after each change and not kept.
    view->switchLayerChapter(CHAPTER_TYPE_NORMAL, 1);
    view->setFrameEnabled(false);
    EXPECT_FALSE(map->isVisible());
    EXPECT_EQ(map->getTouchNode(), nullptr) << "a hidden map takes no touches";
    view->setFrameEnabled(true);
    EXPECT_TRUE(view->getUi().pPnlFrame->isVisible() && view->getUi().pPnlFrame->isEnabled());
    EXPECT_TRUE(map->isVisible());
    EXPECT_NE(map->getTouchNode(), nullptr);
    view->removeFromParent();
}

TEST_F(ChapterScreensTest, TwoCampaignsKeepTheirOwnRegistrationsAndASweepKeepsTheController) {
    LayerFrame* first = openFrame();
    // The second frame takes over the registration, and the first one is not told to go. Both stay
    // on the same scene.
    LayerFrame* second = openFrame();
    EXPECT_EQ(controller()->getChapterFrameView(), second);
    // Removing the registered frame clears both view pointers instead of handing them to the first
    // frame. The controller itself stays as long as another campaign frame lives.
    second->removeFromParent();
    frame();
    ASSERT_NE(ChapterController::existingInstance(), nullptr) << "the first campaign still lives";
    EXPECT_EQ(controller()->getChapterFrameView(), nullptr);
    EXPECT_EQ(controller()->getChapterView(), nullptr) << "no pointer to the freed map";
    // Uncovered, the first campaign takes the registration back.
    first->retain();
    // The retain() before this keeps the frame alive, because its parent held the reference that
    // would otherwise be the last. Entering the scene again is what registers the frame and its
    // map, and release() then leaves the new parent as owner.
    first->removeFromParent();
    running()->addChild(first);
    first->release();
    EXPECT_EQ(controller()->getChapterFrameView(), first);
    EXPECT_EQ(controller()->getChapterView(), first->getLayerChapter());

    // The sweep state has to be in the store before the last frame goes, since that is when the
    // controller's fate is decided. With bSweeping set it outlives the frame with both view
    // pointers null; without a sweep it goes, as in the pushed campaign's test.
    tagSweepState sweeping;
    sweeping.bSweeping = true;
    model()->updateSweepState(sweeping);
    first->removeFromParent();
    frame();
    ASSERT_NE(ChapterController::existingInstance(), nullptr) << "a running sweep keeps its controller";
    EXPECT_EQ(controller()->getChapterFrameView(), nullptr);
    EXPECT_EQ(controller()->getChapterView(), nullptr);
}

TEST_F(ChapterScreensTest, AFrameOutlivingTheStoreMakesNoNewOne) {
    LayerFrame* view = openFrame();
    // The store is destroyed while the frame still uses it, so the frame's clean-up has to cope
    // with its absence. Had the clean-up fetched the store in a way that creates it,
    // existingInstance() would no longer be null below.
    ChapterModel::destroyInstance();
    view->removeFromParent();
    frame();
    EXPECT_EQ(ChapterModel::existingInstance(), nullptr);
    EXPECT_EQ(ChapterController::existingInstance(), nullptr) << "the controller went with its last frame";
}

TEST_F(ChapterScreensTest, TheMapHasSevenLayersAndANodePerChapter) {
    // Gate's 3 and Wall's 2 stars make the 5 expected on Dawn's node; nothing is recorded for
    // River.
    progress({record(kGate, 3), record(kWall, 2)});
    LayerFrame* view = openFrame();
    LayerChapter* map = view->getLayerChapter();
    ASSERT_NE(map, nullptr);
    // One row per layer, from layer 1 to layer 7. A bottomFromTop of 0 means that the pictures
    // stand at y = 0; otherwise y is the visible height less that value.
    struct Case {
        int sprites;
        float scale, bottomFromTop;
        bool mirrored;
        float pictureWidth;
    };
    // Layer 1, for example, has ten pictures of width 200 at scale 2: they stand at x = 0, 400,
    // 800 and so on, and fill 10 * 200 * 2 = 4000 points. Layer 4 has narrower pictures, so its
    // eight fill 8 * 100 * 2 = 1600.
    const Case cases[7] = {{10, 2, 440, true, 200}, {8, 2, 420, true, 200}, {6, 1, 492, false, 200},
                           {8, 2, 426, false, 100}, {8, 1, 0, false, 200},  {14, 2, 0, false, 200},
                           {12, 2, 0, false, 200}};
    const float height = director()->getVisibleSize().height;
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i + 1);
        engine::ui::ScrollView* layer = map->getUi().pMapLayer[i];
        ASSERT_NE(layer, nullptr);
        int sprites = 0;
        // Children that are not sprites are skipped, because the fifth layer also holds the
        // chapter nodes. The running count gives the expected x, so the pictures have to be added
        // from left to right.
        for (engine::Node* child : layer->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite == nullptr) continue;
            EXPECT_FLOAT_EQ(sprite->getScale(), cases[i].scale);
            EXPECT_FLOAT_EQ(sprite->getPositionY(), cases[i].bottomFromTop > 0 ? height - cases[i].bottomFromTop : 0);
            EXPECT_FLOAT_EQ(sprite->getPositionX(), sprites * cases[i].pictureWidth * cases[i].scale);
            ++sprites;
        }
        EXPECT_EQ(sprites, cases[i].sprites);
        // An inner container is never narrower than its view.
        EXPECT_FLOAT_EQ(
            layer->getInnerContainerSize().width,
            std::max(layer->getContentSize().width, cases[i].sprites * cases[i].pictureWidth * cases[i].scale));
        // Half a turn about the vertical axis shows the layer mirrored; a layer that is not
        // mirrored must have another angle.
        EXPECT_EQ(layer->getRotationSkewY() == 180.0f, cases[i].mirrored);
    }
    EXPECT_FLOAT_EQ(map->getTouchScrollView()->getInnerContainerSize().width, Geometry::kGroundWidth);

    const auto& nodes = map->getUi().mapChapterNode;
    ASSERT_EQ(nodes.size(), 2u);
    for (const auto& [id, node] : nodes) {
        // Index 4 is the fifth layer. The nodes sit in its inner container, so they scroll
        // together with it, and the offset of (120, -150) is added to the position kept in the
        // store.
        EXPECT_EQ(node->getParent(), map->getUi().pMapLayer[4]->getInnerContainer());
        EXPECT_EQ(node->getPosition(), model()->getChapterPos(id) + engine::Vec2(120, -150));
    }
    EXPECT_TRUE(nodes.at(kDawn)->IsEnabled()) << "a chapter with records";
    EXPECT_FALSE(nodes.at(kRiver)->IsEnabled()) << "not the first and without records";
    EXPECT_EQ(nodes.at(kDawn)->getUi().atlasStarCount->getString(), "5");
    EXPECT_EQ(nodes.at(kDawn)->getUi().atlasStarTotal->getString(), "12");
    EXPECT_NE(nodes.at(kDawn)->getUi().imgReward, nullptr) << "5 stars reach the first box of 3";

    // Scrolling the touch view moves all seven layers to the same fraction.
    map->getTouchScrollView()->jumpToPercentHorizontal(50);
    // Twenty frames of 0.02 s give the layers 0.4 s to follow the jump.
    for (int i = 0; i < 20; ++i) frame(0.02f);
    for (engine::ui::ScrollView* layer : map->getUi().pMapLayer) {
        // The range is the part of a layer that does not fit its view. At 50 percent a layer of
        // 4000 points in a view of 1280 would be shifted by (4000 - 1280) / 2 = 1360, while one no
        // wider than its view has range 0 and stays put. That is why wide and narrow layers move
        // at different speeds.
        const float range = layer->getInnerContainerSize().width - layer->getContentSize().width;
        EXPECT_NEAR(-layer->getInnerContainerPosition().x, range / 2, 0.5f);
    }
    view->removeFromParent();
}

TEST_F(ChapterScreensTest, SwitchingToAChapterClampsTheOrder) {
    // A record with no stars is enough to enable River: what counts is that the record exists.
    progress({record(kGate, 3), record(kFord, 0)});
    LayerFrame* view = openFrame();
    LayerChapter* map = view->getLayerChapter();
    engine::ui::ScrollView* scroll = map->getTouchScrollView();
    const float range = scroll->getInnerContainerSize().width - scroll->getContentSize().width;
    // Switching scrolls over time, so the offset is read only after 30 * 0.02 = 0.6 s. The sign is
    // turned because an inner container moves left, to negative x, as the view goes right.
    auto settled = [&](int order, CHAPTER_NODE_POS pos) {
        map->switch2Chapter(order, pos);
        for (int i = 0; i < 30; ++i) frame(0.02f);
        return -scroll->getInnerContainerPosition().x;
    };
    const float river = map->getUi().mapChapterNode.at(kRiver)->getPositionX();
    const float dawn = map->getUi().mapChapterNode.at(kDawn)->getPositionX();
    // LEFT puts the node 150 points from the left edge and CENTRE puts it at 640. Either result is
    // kept between 0 and the range, so that the view never scrolls past an end of the map.
    EXPECT_NEAR(settled(2, CHAPTER_NODE_POS_LEFT), std::min(range, river - 150), 0.5f);
    EXPECT_NEAR(settled(0, CHAPTER_NODE_POS_LEFT), std::max(0.0f, dawn - 150), 0.5f) << "order 0 is chapter 1";
    EXPECT_NEAR(settled(9, CHAPTER_NODE_POS_CENTRE), std::min(range, river - 640), 0.5f) << "above n is chapter n";
    // Order -3 becomes chapter 1, and centring Dawn would need an offset below zero, so the map
    // stops at its left end.
    EXPECT_NEAR(settled(-3, CHAPTER_NODE_POS_CENTRE), 0.0f, 0.5f);
    // Index button 0 leads to chapter 1, the others to ten times their index (clamped here).
    view->onChapterIndexBtnClicked(nullptr, engine::ui::Widget::TouchEventType::ENDED, 4);
    // Index 4 asks for chapter 40. Only two chapters exist, so the order is cut to 2 and River
    // ends up in the LEFT position.
    for (int i = 0; i < 30; ++i) frame(0.02f);
    EXPECT_NEAR(-scroll->getInnerContainerPosition().x, std::min(range, river - 150), 0.5f);
    view->removeFromParent();
}

TEST_F(ChapterScreensTest, TheIndexButtonsLeadToChapters1To40) {
    LayerFrame* view = LayerFrame::create();
    running()->addChild(view);
    // The map is made directly and given its chapters below, so the campaign's own two chapters
    // play no part.
    view->switchLayerChapter(CHAPTER_TYPE_NORMAL, 1);
    LayerChapter* map = view->getLayerChapter();
    // Forty chapters 8 points apart: each node stands at 8 x order + 120.
    std::map<int, tagChapterPos> points;
    tagUI_CHAPTER_STORY_PARAM story;
    for (int order = 1; order <= 40; ++order) {
        const int id = ChapterModel::getChapterIdFromChapterOrder(order);
        points[id].fPosX = 8.0f * order;
        // No stars earned out of 3; the numbers do not matter here, but a chapter needs its entry
        // to get a node.
        story.mapChapterStar[id] = {0, 3};
    }
    // The positions have to reach the store before the map is told of the chapters, because the
    // nodes take their places from it.
    model()->updateChapterPosInfo(points);
    map->updateChapterState(&story);
    engine::ui::ScrollView* scroll = map->getTouchScrollView();
    const float range = scroll->getInnerContainerSize().width - scroll->getContentSize().width;
    const int orders[5] = {1, 10, 20, 30, 40};
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        view->onChapterIndexBtnClicked(nullptr, engine::ui::Widget::TouchEventType::ENDED, index);
        for (int i = 0; i < 30; ++i) frame(0.02f);
        // Order 1 gives 8 + 120 - 150 = -22, which is clamped to 0. Order 10 gives 50, order 20
        // gives 130, order 30 gives 210 and order 40 gives 290, as long as the range allows it.
        const float left = 8.0f * orders[index] + 120.0f - 150.0f;
        EXPECT_NEAR(-scroll->getInnerContainerPosition().x, std::clamp(left, 0.0f, range), 0.5f)
            << "the node 150 points from the left";
    }
    view->removeFromParent();
}

TEST_F(ChapterScreensTest, SwitchingWithoutANodeLogsAndStays) {
    // A map on its own, with no frame and no progress, has no chapter nodes, so even order 1 finds
    // nothing. The switch has to leave the scroll view at rest rather than follow a null node.
    LayerChapter* map = LayerChapter::create();
    running()->addChild(map);
    map->switch2Chapter(1, CHAPTER_NODE_POS_LEFT);
    EXPECT_TRUE(logs.contains("LayerChapter: no node for chapter order 1"));
    EXPECT_FALSE(map->getTouchScrollView()->isAutoScrolling());
    map->removeFromParent();
}

TEST_F(ChapterScreensTest, ATouchPressesTheLowestEnabledNodeAndADragReleasesIt) {
    progress({record(kGate, 3), record(kFord, 0)});
    LayerFrame* view = openFrame();
    LayerChapter* map = view->getLayerChapter();
    ChapterNode* dawn = map->getUi().mapChapterNode.at(kDawn);
    ChapterNode* river = map->getUi().mapChapterNode.at(kRiver);
    const engine::Vec2 onDawn = worldOf(dawn->getBuilding(), {10, 10});
    // A release on a node opens its barrier panel, which hides the map: close it again.
    const auto closePanel = [view] {
        // The panels are collected first, since removing one while walking getChildren() would
        // change the list under the loop.
        std::vector<engine::Node*> panels;
        for (engine::Node* child : view->getChildren()) {
            if (dynamic_cast<LayerBarrier*>(child)) panels.push_back(child);
        }
        for (engine::Node* panel : panels) panel->removeFromParent();
    };

    struct Case {
        const char* name;
        float move;
        bool pressedAfter;
    };
    // The limit itself still counts as a press: a drag has to go beyond 20 points to let the node
    // go.
    for (const Case& c : {Case{"exactly 20 points keeps the press", 20, true}, Case{"21 releases it", 21, false}}) {
        SCOPED_TRACE(c.name);
        touch({{'b', onDawn}});
        EXPECT_EQ(map->getPressedNode(), dawn);
        touch({{'m', onDawn + engine::Vec2(0, c.move)}});
        EXPECT_EQ(map->getPressedNode() == dawn, c.pressedAfter);
        touch({{'c', onDawn + engine::Vec2(0, c.move)}});
        EXPECT_EQ(map->getPressedNode() == dawn, c.pressedAfter) << "a cancel is a move";
        // The cancel left the 20-point case pressed, so the touch is ended by hand, or the next
        // case would start with a node still held. That end may open the barrier panel, hence
        // closePanel().
        map->onTouchEnded(nullptr, nullptr);
        closePanel();
    }

    // Over both nodes the lower id wins; with Dawn disabled the touch finds River.
    river->setPosition(dawn->getPosition());
    touch({{'b', onDawn}});
    EXPECT_EQ(map->getPressedNode(), dawn);
    touch({{'e', onDawn}});
    closePanel();
    // Disabling takes Dawn out of the search altogether, so the node underneath is found at the
    // very same point.
    dawn->setEnabled(false);
    touch({{'b', onDawn}});
    EXPECT_EQ(map->getPressedNode(), river);
    touch({{'e', onDawn}});
    closePanel();
    EXPECT_EQ(controller()->getChapterView(), map);
    river->setEnabled(false);
    touch({{'b', onDawn}, {'e', onDawn}});
    EXPECT_EQ(map->getPressedNode(), nullptr) << "a disabled node is never pressed";
    view->removeFromParent();
}

TEST_F(ChapterScreensTest, ChoosingAChapterOpensItsBarrierPanel) {
    ASSERT_TRUE(support::writeBarrierPanelFiles(folder.packageRoot()));
    progress({record(kGate, 3)});
    LayerFrame* view = openFrame();
    LayerChapter* map = view->getLayerChapter();
    // Opening the map has already played its own sound, which would otherwise be the first effect
    // in the list.
    engine::AudioEngine::getInstance()->clearCalls();
    map->onChapterSelected(static_cast<ChapterNode*>(nullptr));
    EXPECT_TRUE(played("playEffect").empty()) << "a node not of this map does nothing";
    const engine::Vec2 onDawn = worldOf(map->getUi().mapChapterNode.at(kDawn)->getChapterTitle(), {5, 5});
    // Press and release on the title choose the chapter, just as on the building. The first effect
    // has to be the click; later ones may follow as the panel opens.
    touch({{'b', onDawn}, {'e', onDawn}});
    ASSERT_FALSE(played("playEffect").empty());
    EXPECT_EQ(played("playEffect").front(), "Sound/effect/dianji.ogg");
    EXPECT_TRUE(controller()->handleChapterDetail()) << "Dawn is the open chapter";
    LayerBarrier* panel = nullptr;
    for (engine::Node* child : view->getChildren()) {
        if (auto* found = dynamic_cast<LayerBarrier*>(child)) panel = found;
    }
    ASSERT_NE(panel, nullptr) << "the panel opens on the map's grandparent";
    EXPECT_EQ(panel->getLocalZOrder(), map->getLocalZOrder() + 1);
    panel->removeFromParent();

    // With this flag set, choosing a chapter covers the frame with a loading overlay. It lies ten
    // above the map, and so over the barrier panel, which is only one above. This call uses the
    // overload that takes a chapter id instead of a node.
    controller()->setEnterNextBarrier(true);
    map->onChapterSelected(kDawn);
    EXPECT_NE(view->getChildByName("LayerLoading"), nullptr);
    EXPECT_EQ(support::child(view, "LayerLoading")->getLocalZOrder(), map->getLocalZOrder() + 10);
    view->removeFromParent();
}

TEST_F(ChapterScreensTest, TheOpeningSoundPlaysOncePerMap) {
    LayerChapter* map = LayerChapter::create();
    running()->addChild(map);
    map->setVisible(true);
    map->setVisible(true);
    // Showing a map that is already visible must not add a second touch node, or one tap would be
    // handled twice.
    int touchNodes = 0;
    for (engine::Node* child : map->getChildren()) touchNodes += child == map->getTouchNode();
    EXPECT_EQ(touchNodes, 1);
    // Keeps the map alive while it has no parent. Entering the scene a second time must stay
    // silent too, so the list below holds one sound for two shows and two entries.
    map->retain();
    map->removeFromParent();
    running()->addChild(map);
    map->release();
    EXPECT_EQ(played("playEffect"), (std::vector<std::string>{"Sound/effect/quanping.ogg"}));
    map->removeFromParent();
}

TEST_F(ChapterScreensTest, ThePixelTestReadsOnlyInsideThePicture) {
    // Left column opaque, the middle at alpha 28 and the right one transparent; rows from the top.
    ASSERT_TRUE(support::writePngFromAlphaMask(folder.packageRoot() + "mask.png", {"#1.", "#1.", "#1."}));
    LayerChapter* map = LayerChapter::create();
    running()->addChild(map);
    engine::ui::ImageView* image = engine::ui::ImageView::create("mask.png");
    // With its corner at (100, 100), the picture of 3 by 3 pixels covers 100 to 103 on both axes.
    image->setAnchorPoint(engine::Vec2(0, 0));
    image->setPosition(engine::Vec2(100, 100));
    map->addChild(image);
    struct Case {
        float x, y;
        bool opaque;
    };
    // The points are pixel centres. 100.5 falls in the opaque column, 101.5 in the faint one,
    // which still counts as hit, and 102.5 in the transparent one. The last three lie left of,
    // above and below the picture, where no pixel may be read and the answer is false.
    const Case cases[] = {{100.5f, 101.5f, true}, {101.5f, 101.5f, true},  {102.5f, 101.5f, false},
                          {99.5f, 101.5f, false}, {100.5f, 103.5f, false}, {100.5f, 99.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        engine::Touch* touch = engine::Touch::create(0, engine::Vec2(c.x, c.y));
        EXPECT_EQ(map->alphaTouchCheck(image, touch), c.opaque);
    }
    map->removeFromParent();
}

TEST_F(ChapterScreensTest, AChapterNodeShowsItsStarsAndLook) {
    ChapterNode* node = ChapterNode::create(kDawn);
    ASSERT_NE(node, nullptr);
    // The reference follows the node: imgReward is read through it before and after the mark comes
    // and goes.
    const tagUI_ChapterNode& ui = node->getUi();
    // The count is capped at the total, so 5 of 3 shows as 3.
    node->updateStarCount(5, 3);
    EXPECT_EQ(ui.atlasStarCount->getString(), "3");
    EXPECT_EQ(ui.atlasStarTotal->getString(), "3");
    node->updateStarCount(9, 26);
    const float slash = ui.imgSlash->getPositionX();
    const float total = ui.atlasStarTotal->getPositionX();
    // From 9 to 10 the count grows by one digit, 26 points wide. The slash and the total both move
    // right by that much, and the gap of 5 between them stays.
    node->updateStarCount(10, 26);
    EXPECT_FLOAT_EQ(ui.imgSlash->getPositionX(), slash + 26);
    EXPECT_FLOAT_EQ(ui.atlasStarTotal->getPositionX(), total + 26);
    EXPECT_FLOAT_EQ(ui.atlasStarTotal->getPositionX(), ui.imgSlash->getPositionX() + 5);

    // The title picture's name ends in 3 for a disabled chapter and in 1 for an enabled one; the
    // building shows only when enabled.
    node->setEnabled(false);
    EXPECT_EQ(ui.imgTitle->getTextureName(), "Image/UIChapter/Title/10001_3.png");
    EXPECT_FALSE(ui.imgBuilding->isVisible());
    node->setEnabled(true);
    EXPECT_EQ(ui.imgTitle->getTextureName(), "Image/UIChapter/Title/10001_1.png");
    EXPECT_TRUE(node->IsEnabled() && ui.imgBuilding->isVisible());

    // Taking the mark away when there is none must do nothing, and asking for it twice must leave
    // one mark, not two on top of each other.
    node->updateStarReward(false);
    EXPECT_EQ(ui.imgReward, nullptr);
    node->updateStarReward(true);
    node->updateStarReward(true);
    EXPECT_EQ(node->getChildrenCount(), 3u) << "building, title and one mark";
    EXPECT_EQ(ui.imgReward->getPosition(), ui.imgTitle->getPosition() + engine::Vec2(0, 190));
    // Removing the mark also resets the pointer, so nothing is left pointing at the freed picture.
    node->updateStarReward(false);
    EXPECT_EQ(ui.imgReward, nullptr);
    EXPECT_EQ(node->getChildrenCount(), 2u);
}

}  // namespace
