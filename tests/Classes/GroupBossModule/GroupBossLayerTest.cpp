/*
 * Exercises the guild boss window from server reply to widgets: boss health, revival countdown,
 * reward boxes, rankings, skill tips, and the conditions for inspiring and challenging. The window
 * polls for its main information, and each answer passes through the controller into the model,
 * from which the widgets are updated. Tests swap the prepared answer and let the next poll fetch
 * it, so one open window can run through many states. Two clocks are involved: frames drive the
 * poll and animations, while the server clock ticks the revival countdown.
 */
#include "Classes/Communication/LinkFixture.h"
#include "FightModule/FightController.h"
#include "GroupBossModule/GroupBossController.h"
#include "GroupBossModule/GroupBossModel.h"
#include "GroupBossModule/Screens/GroupBossLayer.h"
#include "GroupBossModule/Screens/GroupBossScene.h"
#include "GroupBossModule/Screens/GroupBossShowBoxLayer.h"
#include "GroupBossModule/Screens/GroupBossSkillTips.h"
#include "GroupModule/Screens/MyGroupScene.h"
#include "MainModule/MainModel.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/LayerWaiting.h"
#include "Widget/SpineAnimation.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "support/Aim.h"
#include "support/CommandCounts.h"
#include "support/Found.h"
#include "support/HeadBar.h"
#include "support/SentBodies.h"
#include "support/ServerClock.h"
#include "support/fixtures/AnimationFiles.h"
#include "support/fixtures/BarrierLayouts.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/GuildBossLayouts.h"
#include "support/fixtures/GuildHallLayouts.h"
#include "support/fixtures/PvpLayouts.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tests tick the server clock to offsets from this start, so the revival countdown takes the same
// steps in every run.
constexpr int kNow = 1767225600;

// A 30022 reply for boss 9001 (100,000,000 health) with `boss` keys added to an open
// activity of 600 s, three attacks and one inspiration.
std::string mainInfo(const std::string& boss = "", const std::string& rest = "") {
    // `boss` comes after the default keys, so a key repeated in it overrides the default: the
    // reader keeps the last of two equal keys. Both parameters must start with a comma or be
    // empty; `rest` lands beside bossdata, not inside it.
    return R"({"result":1,"data":{"bossdata":{"remaining_time":600,"remaining_challenge":3,"guwuTimes":1,)"
           R"("bossNum":1,"totalBossNum":5,"bossId":9001,"bossTotalDam":25000000,"bossDeadNum":1,"cooltime":-1)" +
           boss + "}" + rest + "}}";
}

// Boxes 3001 claimed, 3002 claimable, 3003 locked, 3004 and 3005 claimed.
const std::string kBoxes = R"(,"bossreward":{"bossId":9001,"rewardedList":[3001,3004,3005],"rewardList":[3002]})";

// The guild boss window against the loopback game server: Monster 9001 "Dragon" (level 50,
// figure 1201 with skills 71 to 74), boxes 3001 to 3005, inspiration at 10, 20 and 40 gold
// for 5 % each, fight row 10135 of value 300001; the player holds 15 gold.
class GroupBossLayerTest : public linktest::LinkTest {
protected:
    GroupBossLayerTest() {
        // Monster 9002 has 3,000,000,000 health, more than a signed 32-bit number can hold, and
        // 9003 has none; both serve the health bar test.
        folder.writePackageTable(DATA_MONSTER,
                                 "id,name,lvl,hp,resID\n9001,Dragon,50,100000000,1201\n"
                                 "9002,Giant,60,3000000000,1202\n9003,Ghost,1,0,1201\n");
        folder.writePackageTable(DATA_GROUP_BOSS,
                                 "id,type,value,item\n3001,1,0,\"3101,1\"\n3002,1,0,\"3101,2\"\n"
                                 "3003,1,0,\"3101,3\"\n3004,1,0,\"3101,4\"\n3005,1,0,\"3101,5\"\n");
        // The number of prices is also the cap on inspirations: three prices, three times.
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10133,10|20|40\n10136,0.05\n10135,300001\n");
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transItem,amount\n"
                                 "3101,Stone,801,5,5,999,1,-1,-1\n");
        // The skill columns give figure 1201 skills 72, 73 and 74 after its attack 71.
        folder.writePackageTable(DATA_CHARACTER,
                                 "id,name,atkID,a_sklID,p1_sklID,p2_sklID,p3_sklID\n"
                                 "1201,Dragon,71,72,73,74,74\n1202,Giant,71,72,73,74,74\n");
        // Skill 74 has no row here although the figures refer to it, which lets a test see the
        // icon slot of an unknown skill.
        folder.writePackageTable(DATA_SKILL,
                                 "id,name,capTxt,resId,skl_cd,ini_cd,sp\n71,Claw,Hits,901,0,0,0\n"
                                 "72,Fire,Burns,902,8,3,40\n73,Scales,Guards,903,0,0,0\n");
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10151,h\n10152,m\n10153,s\n10159,Closed\n"
                                 "10160,Cap\n10161,Reviving\n10162,No attacks\n10163,Bonus\n"
                                 "10164,Max\n10029,Nothing\n10031,Unranked\n10007,Few gold\n");
        // Has to follow the table writing, so that tables are read from this folder and not kept
        // from an earlier test.
        DataManager::destroyInstance();
        const std::string root = folder.packageRoot();
        support::writeGuildBossLayouts(root);
        support::writeCommonWidgetLayouts(root);
        support::writeBarrierPanelArmatures(root);
        support::writePvpLayouts(root);
        // The window loads a skeleton per figure; both figures get one, so that a change of boss
        // can be tested.
        for (int figure : {1201, 1202}) {
            const std::string id = std::to_string(figure);
            support::writeSkeleton(root + "Image/HeroAction/" + id + "/" + id, {{"skin1"}, {{"wait", 1.0, {}}}});
        }
        // Enough for the first inspiration at 10 but not for the second at 20.
        MainModel::getInstance()->getMainParam()->gold = 15;
        clock.start(kNow);
        connect();
    }
    ~GroupBossLayerTest() override {
        // The window is popped and a frame run before its controllers and models are destroyed,
        // since it still works with them until then.
        engine::Director::getInstance()->popToRootScene();
        frame();
        GroupBossController::destroyInstance();
        GroupBossModel::destroyInstance();
        FightController::destroyInstance();
        ToolModel::destroyInstance();
    }

    static GroupBossModel* model() { return GroupBossModel::getInstance(); }

    // The window pushed over the running scene, its first 30022 answered with `reply`.
    GroupBossLayer* open(const std::string& reply, bool popOnBack = true) {
        // The answer must be in place before the push, because the window asks by itself after
        // entering.
        server.answer(GroupBossController::kMainInfo, reply);
        GroupBossScene* scene = support::present(GroupBossScene::create(popOnBack), "GroupBossScene");
        engine::Director::getInstance()->pushScene(scene);
        layer = scene->getLayer();
        // Waits for the reply to be heard; the frame after it lets the window show the new data.
        EXPECT_TRUE(runUntil([&] { return recorder.has(GroupBossController::kMainInfo); }));
        frame();
        return layer;
    }
    // A new 30022 answer, fetched by the window's own poll.
    void refresh(const std::string& reply) {
        // Replaces the previous answer, which the poll would otherwise fetch again.
        server.answer(GroupBossController::kMainInfo, reply);
        // Compares counts because this command has been heard before; a test for its mere presence
        // would not wait.
        const size_t before = count(GroupBossController::kMainInfo);
        advance(GroupBossLayer::kRefreshSeconds);
        ASSERT_TRUE(runUntil([&] { return count(GroupBossController::kMainInfo) > before; }));
        frame();
    }
    // Replies received, as opposed to sent(), which counts requests that left the client.
    size_t count(int command) const { return support::timesOf(recorder.commands(), command); }
    size_t sent(int command) const { return support::timesOf(requests(), command); }
    // Goes through a touch at the widget's place on screen, so it also covers the button's
    // binding; press() skips that and calls the handler.
    static void tap(engine::ui::Widget* widget) {
        ASSERT_NE(widget, nullptr);
        engine::tap(support::aimAt(widget));
    }
    // A button's touch ending, as its binding hands it on.
    void press(engine::ui::Widget* widget, int tag) {
        ASSERT_NE(widget, nullptr);
        layer->onBtnClick(widget, engine::ui::Widget::TouchEventType::ENDED, tag);
    }
    // The texts of the tips on the running scene.
    static std::vector<std::string> tips() {
        std::vector<std::string> out;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* tip = dynamic_cast<CustomTips*>(child)) out.push_back(tip->getLabel()->getString());
        return out;
    }
    // The latest tip's text, empty when none shows.
    static std::string lastTip() {
        // Checking the last tip lets a loop of refusals run without clearing the earlier ones.
        const std::vector<std::string> shown = tips();
        return shown.empty() ? std::string() : shown.back();
    }
    // Drops the fraction, so an expected value is the whole percent reached.
    static int percent(engine::ui::LoadingBar* bar) { return static_cast<int>(bar->getPercent()); }
    engine::ui::Text* text(engine::Node* parent, const char* name) const {
        return support::child<engine::ui::Text>(parent, name);
    }
    // Null when the painting panel holds no child of that name or one of another type.
    SpineAnimation* spine() const {
        return dynamic_cast<SpineAnimation*>(layer->getUi().pnlPainting->getChildByName("HeroSpine"));
    }

    support::ServerClock clock;
    TableFolder folder;
    GroupBossLayer* layer = nullptr;
};

TEST_F(GroupBossLayerTest, TheBossOrdinalStandsBelowWhereTheHeadBarLands) {
    // The body runs once for each phone layout, so it opens a window of its own each time.
    support::onBothPhones([&] {
        ASSERT_NE(open(mainInfo()), nullptr);
        // Steps frames until the head bar has stopped moving; measured earlier, its box would not
        // be the final one.
        LayerCommHeadInfo* head = support::settledHeadBarIn(layer, [&] { frame(0.02f); });
        const engine::Rect ordinal = ScreenBox::of(support::present(layer->getUi().bossOrdinal, "the boss ordinal"));
        // Y grows upwards, so the ordinal's top edge must not rise above the bar's bottom edge.
        EXPECT_LE(ordinal.getMaxY(), support::headBarBox(head).getMinY()) << ScreenBox::text(ordinal);
    });
}

TEST_F(GroupBossLayerTest, EnteringAsksOnTheNextTickThenEveryFiveSecondsUntilLeaving) {
    ASSERT_NE(open(mainInfo()), nullptr);
    EXPECT_EQ(sent(GroupBossController::kMainInfo), 1u);
    EXPECT_EQ(LayerWaiting::shown(), nullptr) << "the poll never blocks the screen";
    // Each refresh waits for one poll, so two of them bring the requests from 1 to 3.
    refresh(mainInfo());
    refresh(mainInfo());
    EXPECT_EQ(sent(GroupBossController::kMainInfo), 3u);
    engine::Director::getInstance()->popScene();
    frame();
    // Twelve seconds are more than two poll periods, enough to show a timer that survived the
    // window.
    advance(12.0f);
    EXPECT_EQ(sent(GroupBossController::kMainInfo), 3u) << "no poll once the window is gone";
    // With no revival being counted down locally, the model is ready to take the next cool time
    // from the server.
    EXPECT_TRUE(model()->getIsNeedUpdateCoolTime());
}

TEST_F(GroupBossLayerTest, TheCountdownTextHasUncappedHoursAndTwoDigitMinutesAndSeconds) {
    // 360000 seconds are 100 hours: the hours grow past two digits instead of turning into days,
    // and negative input reads as zero.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "00h00m00s"}, {-5, "00h00m00s"}, {3661, "01h01m01s"}, {360000, "100h00m00s"}, {59, "00h00m59s"}};
    for (const auto& c : cases) EXPECT_EQ(GroupBossLayer::formartTime(c.seconds), c.text) << c.seconds;
}

TEST_F(GroupBossLayerTest, TheBoxProgressStopsAtTheFirstLockedBox) {
    // Five boxes leave four gaps of 25 %. In the first case 3001 and 3002 are unlocked and 3003 is
    // not, so one gap is filled; 3004 and 3005 do not count although claimed. A single unlocked
    // box fills no gap, and five fill all four.
    const struct {
        const char* boxes;
        int percent;
    } cases[] = {
        {R"(,"bossreward":{"bossId":9001,"rewardedList":[3001,3004,3005],"rewardList":[3002]})", 25},
        {R"(,"bossreward":{"bossId":9001})", 0},
        {R"(,"bossreward":{"bossId":9001,"rewardList":[3001]})", 0},
        {R"(,"bossreward":{"bossId":9001,"rewardedList":[3001,3002,3003],"rewardList":[3004,3005]})", 100},
    };
    ASSERT_NE(open(mainInfo("", cases[0].boxes)), nullptr);
    // The first case is fetched again after opening, so it also shows that a repeated reply leaves
    // the bar as it was.
    for (const auto& c : cases) {
        refresh(mainInfo("", c.boxes));
        EXPECT_EQ(percent(layer->getUi().boxProgress), c.percent) << c.boxes;
    }
    EXPECT_EQ(layer->getUi().txtBoxBossName->getString(), "Dragon");
}

TEST_F(GroupBossLayerTest, AClaimableBoxGlowsOnceAndATapClaimsIt) {
    ASSERT_NE(open(mainInfo("", kBoxes)), nullptr);
    const std::vector<engine::ui::Button*>& boxes = layer->getUi().boxes;
    ASSERT_EQ(boxes.size(), 5u);
    engine::Node* parent = boxes[1]->getParent();
    // Glow names count from 1, so the glow of boxes[1], box 3002, is number 2.
    engine::Node* glow = parent->getChildByName("reward_box_2_Ani");
    ASSERT_NE(glow, nullptr);
    // One step below the box in the same parent, so the glow lies behind the picture.
    EXPECT_EQ(glow->getLocalZOrder(), boxes[1]->getLocalZOrder() - 1);
    EXPECT_EQ(parent->getChildByName("reward_box_3_Ani"), nullptr);
    // Marked: a new glow may take a freed one's address.
    glow->setTag(777);
    refresh(mainInfo("", kBoxes));
    glow = parent->getChildByName("reward_box_2_Ani");
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getTag(), 777) << "a refresh keeps the same glow";

    // The claim's reply moves 3002 into the rewarded list, which is what takes the glow away.
    server.answer(GroupBossController::kBossReward,
                  R"({"result":1,"data":{"bossId":9001,"rewardedList":[3001,3002,3004,3005],"changeInfo":{}}})");
    tap(boxes[1]);
    ASSERT_TRUE(runUntil([&] { return recorder.has(GroupBossController::kBossReward); }));
    const Json::Value claim = support::bodiesOf(server, GroupBossController::kBossReward).at(0);
    // Folds two fields into one comparison: flag 1 and reward 3002 give 10000 + 3002 = 13002.
    EXPECT_EQ(claim["flag"].asInt() * 10000 + claim["rewardId"].asInt(), 13002) << claim.toStyledString();
    EXPECT_EQ(model()->getRewardId(), 3002);
    frame();
    EXPECT_EQ(parent->getChildByName("reward_box_2_Ani"), nullptr) << "claimed: no glow";
}

TEST_F(GroupBossLayerTest, ALockedOrClaimedBoxOpensItsPreviewAndClaimAllNeedsAClaimableBox) {
    // Opened by hand instead of through open(), which would wait for the reply; the first tap must
    // come before any boss data exists.
    server.answer(GroupBossController::kMainInfo, mainInfo("", kBoxes));
    GroupBossScene* scene = GroupBossScene::create(true);
    engine::Director::getInstance()->pushScene(scene);
    layer = scene->getLayer();
    frame();
    press(layer->getUi().boxes[2], BTN_BOX);
    // A preview would be a third child of the layer.
    EXPECT_EQ(layer->getChildren().size(), 2u) << "a tap before the first update does nothing";
    ASSERT_TRUE(runUntil([&] { return recorder.has(GroupBossController::kMainInfo); }));
    frame();

    // Index 2 is the locked box 3003 and index 0 the claimed box 3001; either one shows a single
    // preview and sends no claim.
    for (size_t box : {2u, 0u}) {
        press(layer->getUi().boxes[box], BTN_BOX);
        size_t previews = 0;
        for (engine::Node* child : layer->getChildren())
            previews += dynamic_cast<GroupBossShowBoxLayer*>(child) ? 1 : 0;
        EXPECT_EQ(previews, 1u) << "box " << box;
        for (engine::Node* child : layer->getChildren())
            if (dynamic_cast<GroupBossShowBoxLayer*>(child)) child->removeFromParent();
    }
    EXPECT_EQ(sent(GroupBossController::kBossReward), 0u);

    press(layer->getUi().btnAllReward, BTN_ALL_REWARD);
    ASSERT_TRUE(waitForRequests(requests().size()));
    // Now 3001 is claimed and no box is claimable, so claiming all gives a tip instead of a
    // request.
    refresh(mainInfo("", R"(,"bossreward":{"bossId":9001,"rewardedList":[3001]})"));
    press(layer->getUi().btnAllReward, BTN_ALL_REWARD);
    EXPECT_EQ(tips(), (std::vector<std::string>{"Nothing"}));
    EXPECT_EQ(sent(GroupBossController::kBossReward), 1u) << "claim-all with a claimable box, then none";
}

TEST_F(GroupBossLayerTest, InspireAndChallengeRefuseInTheirOrder) {
    const struct {
        const char* boss;
        int gold;
        const char* tip;
    } inspire[] = {
        {R"(,"remaining_time":0)", 1000, "Closed"},
        {R"(,"guwuTimes":3)", 1000, "Cap"},
        {"", 15, "Few gold"},  // the second costs 20
    };
    ASSERT_NE(open(mainInfo()), nullptr);
    for (const auto& c : inspire) {
        // Unmentioned keys return to their defaults, so a case does not inherit the previous one's
        // refusal.
        refresh(mainInfo(c.boss));
        MainModel::getInstance()->getMainParam()->gold = c.gold;
        press(layer->getUi().btnEncouragement, BTN_INSPIRE);
        EXPECT_EQ(lastTip(), c.tip) << c.boss;
    }
    const struct {
        const char* boss;
        const char* tip;
    } challenge[] = {
        {R"(,"remaining_time":0)", "Closed"},
        {R"(,"remaining_challenge":0)", "No attacks"},
        {R"(,"cooltime":0)", "Reviving"},  // one second of revival still refuses
        {R"(,"cooltime":30)", "Reviving"},
    };
    for (const auto& c : challenge) {
        refresh(mainInfo(c.boss));
        press(layer->getUi().btnChallenge, BTN_CHALLENGE);
        // An accepted challenge replaces the window, so the rest cannot run.
        ASSERT_EQ(lastTip(), c.tip) << c.boss;
    }
    // None of the refusals above may reach the server, neither for inspiring nor for fighting.
    EXPECT_EQ(sent(GroupBossController::kInspire), 0u);
    EXPECT_EQ(sent(FightController::kGroupBossFight), 0u);

    MainModel::getInstance()->getMainParam()->gold = 1000;
    refresh(mainInfo(R"(,"remaining_time":0)"));
    refresh(mainInfo());
    server.answer(GroupBossController::kInspire, R"({"result":1,"data":{"guwuTimes":2}})");
    press(layer->getUi().btnEncouragement, BTN_INSPIRE);
    ASSERT_TRUE(runUntil([&] { return recorder.has(GroupBossController::kInspire); }));
    frame();
    // Two inspirations at 0.05 each make 10 %, and the price shown is now the third, 40.
    EXPECT_EQ(text(layer->getUi().btnEncouragement, "Text_Buff")->getString(), "Bonus+10%");
    EXPECT_EQ(text(layer->getUi().btnEncouragement, "Text_Price")->getString(), "40");
}

TEST_F(GroupBossLayerTest, AChallengeOpensTheFightLoadingAndAsksForTheFight) {
    ASSERT_NE(open(mainInfo()), nullptr);
    // Kept for comparison only; the scene may be destroyed by the swap, so the pointer must not be
    // followed afterwards.
    const engine::Node* window = layer->getParent();
    press(layer->getUi().btnChallenge, BTN_CHALLENGE);
    // The request may reach the server before the frame that swaps the scene.
    EXPECT_TRUE(runUntil([&] {
        return sent(FightController::kGroupBossFight) == 1 &&
               engine::Director::getInstance()->getRunningScene() != window;
    }));
    EXPECT_EQ(sent(FightController::kGroupBossFight), 1u);
}

TEST_F(GroupBossLayerTest, TheBossPanelWorksOnSixtyFourBitHealth) {
    // The bar shows the health left: 25 of 100 million damage leaves 75 %, and 1.5 of 3 billion
    // leaves 50 %. A boss with no health must show 0 and not divide by it.
    const struct {
        const char* boss;
        int percent;
    } cases[] = {
        {"", 75},
        {R"(,"bossId":9002,"bossTotalDam":1500000000)", 50},
        {R"(,"bossId":9003,"bossTotalDam":0)", 0},  // no health at all
    };
    ASSERT_NE(open(mainInfo()), nullptr);
    for (const auto& c : cases) {
        refresh(mainInfo(c.boss));
        EXPECT_EQ(percent(layer->getUi().bossHealth), c.percent) << c.boss;
    }
}

TEST_F(GroupBossLayerTest, ARevivingBossIsGreyAndItsCountdownSurvivesTheRefresh) {
    ASSERT_NE(open(mainInfo()), nullptr);
    ASSERT_NE(spine(), nullptr);
    // The path follows from the boss to its Monster row and that row's resID, 1201.
    EXPECT_EQ(spine()->getSkeletonFile(), ResourceUtils::getFighterSkeletonPath(1201) + "1201.skel");
    // Marked: a new skeleton may take a freed one's address.
    spine()->setTag(777);
    // The poll brings the same boss again, so rebuilding the skeleton would restart its animation
    // every few seconds.
    refresh(mainInfo());
    ASSERT_NE(spine(), nullptr);
    EXPECT_EQ(spine()->getTag(), 777) << "the same figure keeps its skeleton";
    EXPECT_EQ(layer->getUi().hearts[0]->getTextureName(), "Image/UI_bangpaiBOSS/Image/img_icon_xin1.png");
    EXPECT_EQ(layer->getUi().hearts[3]->getTextureName(), "Image/UI_bangpaiBOSS/Image/img_icon_xin2.png");

    // Set before the revival begins: with one life left, the second heart takes the picture that
    // the fourth one showed above.
    model()->setRestLife(1);
    refresh(mainInfo(R"(,"cooltime":9)"));  // 10 s
    const engine::Color3B grey = spine()->getColor();
    EXPECT_EQ((std::vector<int>{grey.r, grey.g, grey.b}), (std::vector<int>{68, 68, 68}));
    // The effects in front of and behind the boss are hidden while it revives and come back at the
    // end.
    EXPECT_FALSE(support::child(layer->getUi().pnlPainting, "FrontAni")->isVisible());
    EXPECT_FALSE(support::child(layer->getUi().pnlPainting, "BackAni")->isVisible());
    EXPECT_EQ(layer->getUi().hearts[1]->getTextureName(), "Image/UI_bangpaiBOSS/Image/img_icon_xin2.png")
        << "while reviving the hearts are the battle's";
    // The first tick uses one of the ten seconds and leaves 9.
    clock.tickAt(kNow + 1);
    EXPECT_TRUE(layer->getUi().pnlRelive->isVisible());
    // While the local countdown runs, the model refuses cool times from the server.
    EXPECT_FALSE(model()->getIsNeedUpdateCoolTime());
    refresh(mainInfo(R"(,"cooltime":29)"));
    // Taking the reply's 29 would have made the countdown jump up. The value also shows that
    // waiting for the poll does not tick the server clock.
    EXPECT_EQ(model()->getBossInfo()->coolTime, 9) << "the local countdown is kept";
    // Nine seconds are left after the first tick, so the revival ends at tick 10; the last two
    // ticks check that it stays ended.
    for (int t = 2; t <= 12; ++t) clock.tickAt(kNow + t);
    EXPECT_FALSE(layer->getUi().pnlRelive->isVisible());
    EXPECT_TRUE(model()->getIsNeedUpdateCoolTime());
    EXPECT_TRUE(support::child(layer->getUi().pnlPainting, "FrontAni")->isVisible());

    // Boss 9002 uses figure 1202, so this time the skeleton has to be replaced.
    refresh(mainInfo(R"(,"bossId":9002,"bossNum":5)"));
    ASSERT_NE(spine(), nullptr);
    EXPECT_NE(spine()->getTag(), 777) << "another figure, another skeleton";
    EXPECT_EQ(spine()->getSkeletonFile(), ResourceUtils::getFighterSkeletonPath(1202) + "1202.skel");
    EXPECT_EQ(layer->getUi().hearts[0]->getTextureName(), "Image/UI_bangpaiBOSS/Image/img_icon_xin0.png");
}

TEST_F(GroupBossLayerTest, TheRankingSummaryShowsThreeRowsAndTheOwnPlaces) {
    // The guild list has one entry and the player list two, both fewer than the three rows, so
    // surplus rows are covered on either side.
    const std::string ranks =
        R"(,"bangpaiPM":{"PMlist":[{"name":"Oaks","deadcount":3,"totalDamcount":"12345"}],)"
        R"("mylist":{"name":"Oaks","rank":0,"deadcount":3,"totalDamcount":"12345"}},)"
        R"("gerenPM":{"PMlist":[{"name":"Ann","totalDamcount":"70"},{"name":"Bo","totalDamcount":"60"}],)"
        R"("mylist":{"name":"Me","rank":7,"totalDamcount":"12"}})";
    ASSERT_NE(open(mainInfo("", ranks)), nullptr);
    const std::vector<engine::ui::Layout*>& groups = layer->getGroupRows();
    ASSERT_EQ(groups.size(), 3u);
    // Rows without an entry are hidden, not removed; the vector keeps its size of three.
    EXPECT_EQ((std::vector<bool>{groups[0]->isVisible(), groups[1]->isVisible(), groups[2]->isVisible()}),
              (std::vector<bool>{true, false, false}));
    // Kills come first with the damage in brackets, here deadcount 3 and damage 12345.
    EXPECT_EQ(text(groups[0], "Text_KillAndDamge")->getString(), "3(12345)");
    // Rank 0 means not placed: the text replaces the number and the rank picture is hidden,
    // whereas rank 7 is shown as it is.
    EXPECT_EQ(text(layer->getUi().imgMyGroupRank, "Lab_rank")->getString(), "Unranked");
    const std::vector<engine::ui::Layout*>& players = layer->getPlayerRows();
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ((std::vector<bool>{players[0]->isVisible(), players[1]->isVisible(), players[2]->isVisible()}),
              (std::vector<bool>{true, true, false}));
    EXPECT_EQ(text(players[1], "Text_Damge")->getString(), "60");
    EXPECT_EQ(text(layer->getUi().imgMyRank, "Lab_rank")->getString(), "7");
    EXPECT_FALSE(support::child(layer->getUi().imgMyGroupRank, "Img_rank")->isVisible());
}

TEST_F(GroupBossLayerTest, TheSameSkillTogglesItsTipAndAnotherReplacesIt) {
    ASSERT_NE(open(mainInfo()), nullptr);
    // Calls the handler with the slot and the Character column it stands for; the colour is
    // arbitrary here.
    const auto tapSkill = [&](int slot) {
        layer->onBtnSkillClick(engine::ui::Widget::TouchEventType::ENDED, slot, slot == 1 ? "a_sklID" : "p2_sklID",
                               engine::Color3B(1, 2, 3));
    };
    // From here on this hides the fixture's open(), which has already been used above. It looks
    // the tip up anew each time, so a replaced tip is not reached through an old pointer.
    const auto open = [&] {
        return dynamic_cast<GroupBossSkillTips*>(layer->getUi().root->getChildByName("SKILL_TIPS"));
    };
    const auto icon = [&](size_t slot) {
        return support::child<engine::ui::ImageView>(layer->getUi().skillSlots.at(slot), "Img_skillIcon")
            ->getTextureName();
    };
    // Slot 1 is a_sklID, skill 72, whose resId is 902.
    EXPECT_EQ(icon(1), ResourceUtils::getSmallIconPath(902));
    EXPECT_EQ(icon(3), "Image/UI_bangpaiBOSS/plain.png") << "no Skill row: the layout's own picture";
    tapSkill(1);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(open()->getSkillIdx(), 1);
    EXPECT_EQ(open()->getLocalZOrder(), 2);
    tapSkill(3);
    // The tip is found under the same name as before, so the slot index is what proves that its
    // content changed.
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(open()->getSkillIdx(), 3);
    // The same slot again closes the tip instead of opening a new one.
    tapSkill(3);
    EXPECT_EQ(open(), nullptr);
}

TEST_F(GroupBossLayerTest, BackLeadsToTheGuildHallOrPopsTheScene) {
    // Needed before the second half, where leaving the window builds the guild hall scene.
    support::writeGuildHallLayouts(folder.packageRoot());
    engine::Director* director = engine::Director::getInstance();
    // Taken before open() pushes the window, since afterwards the running scene is the window
    // itself.
    const engine::Scene* under = director->getRunningScene();
    ASSERT_NE(open(mainInfo(), true), nullptr);
    // In this test a direct update() call sets off the way back; the frame after it carries out
    // the scene change.
    layer->update(0.0f);
    frame();
    EXPECT_EQ(director->getRunningScene(), under) << "pushed: back pops";
    // Without popOnBack the window does not return to the scene below but brings up the guild
    // hall.
    ASSERT_NE(open(mainInfo(), false), nullptr);
    layer->update(0.0f);
    frame();
    EXPECT_NE(dynamic_cast<MyGroupScene*>(director->getRunningScene()), nullptr);
}

}  // namespace
