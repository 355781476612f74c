/*
 * Checks the event screen itself: its countdown, prices, draws, score boxes, ranking and reward
 * bands, and the ways it leads back to the main city. A test usually loads an event into the
 * model, stages the main info and then opens the scene, since the layer asks for that info by
 * itself on its first frame. Later replies and clock ticks reach the open screen through the
 * model, and the tests read the result from the layer's widgets. Where an outcome depends on the
 * event's state or on the player's gold, the test sets it directly in the model.
 */
#include "Classes/LimitTimeHero/LimitHeroScreens.h"
#include "HeroModule/HeroParam.h"
#include "LimitTimeHero/Screens/LimitShopChouLayer.h"
#include "LimitTimeHero/Screens/LimitShowBoxLayer.h"
#include "LimitTimeHero/Screens/LimitTakeCardLayer.h"
#include "MainModule/Screens/MainCityScene.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/UIToolHeader.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/LayerGameRules.h"
#include "engine/spine/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "support/Found.h"

namespace {

using namespace limithero;
using engine::ui::Helper;

class LimitTimeHeroLayerTest : public LimitHeroScreens {};

// Expects a Text of that name below `root`; the label is used without a check.
std::string textOf(engine::Node* root, const char* name) {
    const auto* label = support::widget<engine::ui::Text>(root, name);
    return label->getString();
}

TEST_F(LimitTimeHeroLayerTest, TheCountdownReadsDaysAndAClockOfTwoDigits) {
    const struct {
        int seconds;
        const char* days;
        const char* clock;
    } cases[] = {
        {86399, "0d", "23h59m59s"}, {90061, "1d", "01h01m01s"},   {0, "0d", "00h00m00s"},
        {-5, "0d", "00h00m00s"},    {864000, "10d", "00h00m00s"},
    };
    for (const auto& c : cases) {
        FormatTime shown;
        LimitTimeHeroLayer::formatDetailsTime(c.seconds, &shown);
        EXPECT_EQ(shown.days, c.days) << c.seconds;
        EXPECT_EQ(shown.clock, c.clock) << c.seconds;
    }
}

TEST_F(LimitTimeHeroLayerTest, EnteringADrawingEventAsksForItsMainInfoOnTheNextFrameAndShowsIt) {
    loadEvents(eventList(event(ACT_TYPE_HERO)));
    // Staged before the scene runs, because the request comes from the layer and not from the
    // test.
    server.answer(LimitTimeHeroController::kMainInfo, mainInfo(150));
    LimitTimeHeroScene* scene = LimitTimeHeroScene::create();
    ASSERT_NE(scene, nullptr);
    engine::Director::getInstance()->replaceScene(scene);
    // Replacing the scene sends nothing yet; the request waits for the first frame.
    EXPECT_EQ(sentCount(LimitTimeHeroController::kMainInfo), 0u);
    ASSERT_TRUE(runUntil([&] { return recorder.has(LimitTimeHeroController::kMainInfo); }));
    EXPECT_EQ(sentCount(LimitTimeHeroController::kMainInfo), 1u);
    frame();
    const tag_UILimitTimeHero& ui = scene->getLayer()->getUi();
    EXPECT_EQ(ui.labHeroName->getString(), "Ayla");
    EXPECT_EQ(ui.labReward->getString(), "Hero prize");
    EXPECT_EQ(ui.labOneCost->getString(), "100");
    EXPECT_EQ(ui.labTenCost->getString(), "900");
    EXPECT_EQ(ui.labGold->getString(), "1000");
    EXPECT_EQ(ui.labMyScore->getString(), "150");
    EXPECT_EQ(ui.labMyRank->getString(), "2");
    // The drawing period ends exactly 86400 s after kNow, which leaves one day and an empty clock.
    EXPECT_EQ(ui.labDays->getString() + ui.labTime->getString(), "1d00h00m00s");
    // 41001 is the resId in the item row of hero 30012.
    EXPECT_EQ(ui.featuredHero->resId, 41001);
    engine::Node* figure = ui.pnlHero->getChildByName(LimitTimeHeroLayer::kHeroSpineName);
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(ui.pnlHero->getChildByName("FRONT_ANI"), nullptr);
    EXPECT_TRUE(support::child(ui.pnlHero, "BACK_ANI")->isVisible());

    // A later refresh keeps the figure it made, even for another hero. Marked: a new
    // figure may take a freed one's address.
    figure->setTag(777);
    // 4001 is an ordinary item, so a figure rebuilt from the new id would lose the tag set above.
    model()->getActData()->heroId = 4001;
    loadMain(mainInfo(150));
    figure = ui.pnlHero->getChildByName(LimitTimeHeroLayer::kHeroSpineName);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getTag(), 777);
    EXPECT_EQ(childrenOf<engine::spine::SkeletonAnimation>(ui.pnlHero).size(), 1u);

    // One second later 86399 s remain. The tick alone updates the label, with no new main info.
    clock.tickAt(kNow + 1);
    EXPECT_EQ(ui.labTime->getString(), "23h59m59s");
}

TEST_F(LimitTimeHeroLayerTest, WithoutAnEventAPopUpLeadsBackToTheMainCity) {
    // The list arrives but is empty, so there is nothing to ask main info for.
    loadEvents(eventList(""));
    open();
    frame();
    EXPECT_EQ(sentCount(LimitTimeHeroController::kMainInfo), 0u);
    ASSERT_EQ(support::popups().size(), 1u);
    CustomPop* pop = support::popups()[0];
    EXPECT_EQ(pop->getText(), "Not now");
    // Calls the pop-up's handler directly, as if its OK button had been released.
    pop->onBtnClicked(pop, engine::ui::Widget::TouchEventType::ENDED, CustomRetType::Ok);
    frame();
    frame();
    EXPECT_NE(dynamic_cast<MainCityScene*>(running()), nullptr);
}

TEST_F(LimitTimeHeroLayerTest, DrawsSendFreeAtOnceCheckGoldOtherwiseAndWaitForTheDrawingPeriod) {
    // The free draw covers a single draw only, so with no gold the ten-draw has to ask for some.
    LimitTimeHeroLayer* layer = openDrawing(ACT_TYPE_HERO, true);
    MainModel::getInstance()->getMainParam()->gold = 0;
    tapOn(layer->getUi().btnTen);
    EXPECT_EQ(childrenOf<CustomGoldTips>(layer).size(), 1u) << "no free ten-draw";
    childrenOf<CustomGoldTips>(layer)[0]->removeFromParent();

    // Changes just the state and leaves the clock alone; outside the drawing period even the free
    // draw is answered with a tip.
    model()->getActData()->state = LIMIT_HERO_SHOWING;
    tapOn(layer->getUi().btnOne);
    EXPECT_EQ(support::takeTip(), "Not now");

    model()->getActData()->state = LIMIT_HERO_DRAWING;
    tapOn(layer->getUi().btnOne);
    // The count starts from zero in this test, so exactly one request also shows that neither of
    // the earlier taps sent a draw.
    ASSERT_TRUE(runUntil([&] { return sentCount(LimitTimeHeroController::kTakeCard) == 1; }));
    EXPECT_EQ(support::bodiesOf(server, LimitTimeHeroController::kTakeCard)[0], support::parsed(R"({"times":1})"));
    EXPECT_TRUE(childrenOf<CustomGoldTips>(layer).empty());
}

TEST_F(LimitTimeHeroLayerTest, TheEndOfTheDrawingPeriodTicksIntoShowingAndTheEventsEndGoesBackToTheCity) {
    // Drawing ends two seconds after kNow, and the showing period of 86400 s from event() follows,
    // so the whole event is over at kNow + 2 + 86400.
    loadEvents(eventList(event(ACT_TYPE_HERO, kNow - 100, kNow + 2)));
    server.answer(LimitTimeHeroController::kMainInfo, mainInfo(0));
    LimitTimeHeroLayer* layer = open();
    ASSERT_TRUE(runUntil([&] { return recorder.has(LimitTimeHeroController::kMainInfo); }));
    frame();
    clock.tickAt(kNow + 1);
    EXPECT_EQ(model()->getActData()->state, LIMIT_HERO_DRAWING);
    // The end time itself already belongs to the showing period: at kNow + 1 drawing is still on,
    // at kNow + 2 it is not.
    clock.tickAt(kNow + 2);
    EXPECT_EQ(model()->getActData()->state, LIMIT_HERO_SHOWING);
    EXPECT_EQ(layer->getUi().labTime->getString(), "00h00m00s");
    clock.tickAt(kNow + 2 + 86400);
    frame();
    frame();
    EXPECT_NE(dynamic_cast<MainCityScene*>(running()), nullptr);
}

TEST_F(LimitTimeHeroLayerTest, TheHelpButtonOpensTheRulesOfTheEventsKind) {
    folder.writePackageTable(DATA_RULES, "id,label,ruleId\n1008,81,-1\n1009,82,-1\n");
    folder.writePackageTable(DATA_RULES_DES, "id,rule\n81,Heroes\n82,Boxes\n");
    // These tables are written after the fixture's own, so the manager is dropped once more to
    // have them read.
    DataManager::destroyInstance();
    const struct {
        int type;
        const char* title;
    } cases[] = {{ACT_TYPE_HERO, "Heroes"}, {ACT_TYPE_BOX, "Boxes"}};
    for (const auto& c : cases) {
        // Opens a new scene for each kind, so the rules layer of the first round is not counted in
        // the second.
        LimitTimeHeroLayer* layer = openDrawing(c.type);
        tapOn(layer->getUi().btnHelp);
        const std::vector<LayerGameRules*> rules = childrenOf<LayerGameRules>(running());
        ASSERT_EQ(rules.size(), 1u) << c.type;
        EXPECT_EQ(rules[0]->getLocalZOrder(), LimitTimeHeroLayer::kRulesZOrder);
        ASSERT_EQ(rules[0]->getSections().size(), 1u);
        EXPECT_EQ(rules[0]->getSections()[0].label, c.title);
    }
}

TEST_F(LimitTimeHeroLayerTest, OneResultLayerOpensForTheEventsKindAndOnlyForOneOrTen) {
    LimitTimeHeroLayer* layer = openDrawing(ACT_TYPE_HERO);
    // Three results are neither a single draw nor a ten-draw, so no layer opens even though ten
    // were asked for.
    drawReply(CHOU_KA_TEN, drawResult(3));
    // A layer is added one frame after its reply; the second frame leaves room for one that came
    // late.
    frame();
    frame();
    EXPECT_TRUE(childrenOf<LimitTakeCardLayer>(layer).empty());
    EXPECT_FALSE(model()->getIsAddBuyLayer()) << "so that the next result still opens one";

    drawReply(CHOU_KA_TEN, drawResult(10));
    // The mark is set as soon as the reply arrives, a frame before the layer exists, so a second
    // result in between would not open another.
    EXPECT_TRUE(model()->getIsAddBuyLayer());
    EXPECT_TRUE(childrenOf<LimitTakeCardLayer>(layer).empty()) << "added on the next frame";
    frame();
    ASSERT_EQ(childrenOf<LimitTakeCardLayer>(layer).size(), 1u);
    EXPECT_EQ(childrenOf<LimitTakeCardLayer>(layer)[0]->getKind(), CHOU_KA_TEN);
    // A result that comes while a layer is open must not add a second one.
    drawReply(CHOU_KA_ONE, drawResult(1));
    frame();
    frame();
    EXPECT_EQ(childrenOf<LimitTakeCardLayer>(layer).size(), 1u);

    loadEvents(eventList(event(ACT_TYPE_BOX)));
    // The card layer is still open and was not left through its back button, so the mark is
    // cleared by hand to let the next result open a layer.
    model()->setIsAddBuyLayer(false);
    // The draw is sent as a hero draw, yet the box layer opens, because the event now loaded is of
    // the box kind.
    drawReply(CHOU_KA_ONE, drawResult(1));
    frame();
    EXPECT_EQ(childrenOf<LimitShopChouLayer>(layer).size(), 1u);
}

TEST_F(LimitTimeHeroLayerTest, TheScoreBarFollowsTheBoxesReached) {
    const struct {
        int score;
        float percent;
    } cases[] = {{150, 100.0f / 3}, {300, 100}, {450, 100}, {50, 0}, {200, 200.0f / 3}};
    LimitTimeHeroLayer* layer = openDrawing(ACT_TYPE_HERO);
    for (const auto& c : cases) {
        loadMain(mainInfo(c.score));
        EXPECT_NEAR(layer->getUi().barScore->getPercent(), c.percent, 0.01) << c.score;
    }
    const tag_UILimitTimeHero& ui = layer->getUi();
    EXPECT_EQ(textOf(ui.boxButtons[0], "Lab_score") + textOf(ui.boxButtons[2], "Lab_score"), "100300");
    // The event has three boxes, so the fourth button carries no threshold.
    EXPECT_EQ(textOf(ui.boxButtons[3], "Lab_score"), "") << "a button without a box";
    // Node names count boxes from 1 and boxButtons from 0. The animation is present on a box that
    // was reached but not claimed.
    EXPECT_NE(ui.boxButtons[0]->getParent()->getChildByName("Btn_box_1_Ani"), nullptr);
    EXPECT_EQ(ui.boxButtons[2]->getParent()->getChildByName("Btn_box_3_Ani"), nullptr);
}

TEST_F(LimitTimeHeroLayerTest, AClaimableBoxIsClaimedAndItsRewardsPopUp) {
    LimitTimeHeroLayer* layer = openDrawing(ACT_TYPE_HERO);
    // The tap takes the place of the send: a score of 150 has reached box 0 at 100, so tapping it
    // claims the box instead of previewing it.
    exchange(LimitTimeHeroController::kScoreReward, ok(R"({"rewardList":[0],"changeInfo":{"gold":1050}})"),
             [&] { tapOn(layer->getUi().boxButtons[0]); });
    // Comparing the whole list also shows that only one claim was sent.
    EXPECT_EQ(support::bodiesOf(server, LimitTimeHeroController::kScoreReward),
              (std::vector<Json::Value>{support::parsed(R"({"index":0})")}));
    EXPECT_EQ(layer->getPendingBoxId(), 0);
    frame();
    const std::vector<PopReward*> pops = childrenOf<PopReward>(running());
    ASSERT_EQ(pops.size(), 1u);
    // Box 0 is the group "11001,50;4001,2".
    EXPECT_EQ(pops[0]->getEntryCount(), 2u) << "50 gold and two of item 4001";
    EXPECT_EQ(layer->getUi().labGold->getString(), "1050");
    // Once rewardList names the box as claimed, its animation is removed.
    EXPECT_EQ(layer->getUi().boxButtons[0]->getParent()->getChildByName("Btn_box_1_Ani"), nullptr);
}

TEST_F(LimitTimeHeroLayerTest, AnotherBoxTogglesItsPreview) {
    LimitTimeHeroLayer* layer = openDrawing(ACT_TYPE_HERO);
    engine::Node* root = layer->getUi().root;
    // Looks the preview up again each time, as a click may have removed or replaced the one seen
    // before.
    auto preview = [root] { return dynamic_cast<LimitShowBoxLayer*>(root->getChildByName("showBoxLayer")); };
    // With a score of 150 the boxes at 200 and 300 are out of reach, so clicking them shows their
    // contents and claims nothing.
    layer->onBoxClicked(layer->getUi().boxButtons[1]);
    ASSERT_NE(preview(), nullptr);
    EXPECT_EQ(preview()->getTag(), 1);
    layer->onBoxClicked(layer->getUi().boxButtons[1]);
    EXPECT_EQ(preview(), nullptr);
    layer->onBoxClicked(layer->getUi().boxButtons[1]);
    // Clicking a different box replaces the open preview instead of closing it; the tag is the
    // index of the box shown.
    layer->onBoxClicked(layer->getUi().boxButtons[2]);
    ASSERT_NE(preview(), nullptr);
    EXPECT_EQ(preview()->getTag(), 2);
    EXPECT_EQ(sentCount(LimitTimeHeroController::kScoreReward), 0u);
}

TEST_F(LimitTimeHeroLayerTest, TheRankingKeepsTheViewsHeightUpToThreeRowsAndMedalsTheFirstThree) {
    LimitTimeHeroLayer* layer = openDrawing(ACT_TYPE_HERO);
    const tag_UILimitTimeHero& ui = layer->getUi();
    // openDrawing() brought three ranking entries, and the list is then as high as its view.
    EXPECT_FLOAT_EQ(ui.scrollScore->getInnerContainerSize().height, support::kLimitListHeight);
    loadMain(ok(R"({"myTopId":0,"myScore":5,"topInfo":[{"topId":9,"nickName":"D","score":1},)"
                R"({"topId":7,"nickName":"B","score":3},{"topId":8,"nickName":"C","score":2},)"
                R"({"topId":6,"nickName":"A","score":4}]})"));
    // A rank of 0 means the player is not placed and shows text row 10031.
    EXPECT_EQ(ui.labMyRank->getString(), "None");
    // From the fourth entry on the content grows with the rows, at the row height plus 4 for each.
    EXPECT_FLOAT_EQ(ui.scrollScore->getInnerContainerSize().height, (support::kLimitScoreRow + 4) * 4);
    std::vector<engine::ui::Widget*> rows;
    for (engine::Node* child : ui.scrollScore->getChildren()) {
        // The template row stays in the scroll view among the real ones and has to be left out.
        if (child != ui.scoreItem) rows.push_back(dynamic_cast<engine::ui::Widget*>(child));
    }
    ASSERT_EQ(rows.size(), 4u);
    // Medals go by position in the list and not by topId: the first three rows have ids 6, 7 and 8
    // and still get them, with the rank text left empty. The fourth row shows its topId, 9.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(support::widget<engine::ui::ImageView>(rows[i], "Img_rank")->isVisible()) << i;
        EXPECT_EQ(textOf(rows[i], "Lab_rank"), "") << i;
    }
    EXPECT_FALSE(support::widget<engine::ui::ImageView>(rows[3], "Img_rank")->isVisible());
    EXPECT_EQ(textOf(rows[3], "Lab_rank"), "9");
    EXPECT_EQ(textOf(rows[0], "Lab_name") + textOf(rows[0], "Lab_score"), "A4");
    // The first row hangs 2 below the top, half of the 4 between rows.
    EXPECT_FLOAT_EQ(rows[0]->getPosition().y, (support::kLimitScoreRow + 4) * 4 - 2);
}

TEST_F(LimitTimeHeroLayerTest, RankBandsReadTheirRanksAndShowTheItemsThatFit) {
    // The times are kNow - 3600 and kNow + 86400 written out, so the event is in its drawing
    // period.
    loadEvents(eventList(R"({"id":7,"type":1,"heroId":30012,"openTime":1767222000,"overTime":1767312000,)"
                         R"("mailInfoList":[{"rank":"4|10","rankReward":"4001;1|4002;2|4003;3|4001;4"},)"
                         R"({"rank":"1","rankReward":"4001;5|9999;1"}]})"));
    server.answer(LimitTimeHeroController::kMainInfo, mainInfo(0));
    LimitTimeHeroLayer* layer = open();
    ASSERT_TRUE(runUntil([&] { return recorder.has(LimitTimeHeroController::kMainInfo); }));
    frame();
    const tag_UILimitTimeHero& ui = layer->getUi();
    std::vector<engine::Node*> rows;
    for (engine::Node* child : ui.scrollReward->getChildren()) {
        if (child != ui.rewardItem) rows.push_back(child);
    }
    ASSERT_EQ(rows.size(), 2u);
    // Bands keep the order of the reply, so ranks 4 to 10 come before rank 1. The words around the
    // numbers are text rows 10110 and 10247, which bring their own spaces.
    EXPECT_EQ(textOf(rows[0], "Lab_rank"), "Rank 4~10 place");
    EXPECT_EQ(textOf(rows[1], "Lab_rank"), "Rank 1 place");
    EXPECT_EQ(textOf(rows[0], "Lab_point"), "Any score");
    // This band has four items but a row has three reward panels, so the fourth is not shown.
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(
            support::widget<engine::ui::Widget>(rows[0], "Pnl_reward" + std::to_string(n))->getChildrenCount(),
            1u)
            << n;
    }
    // Item 9999 has no row in the item table, so the expected count depends on whether an icon can
    // be created for such an id.
    EXPECT_EQ(support::widget<engine::ui::Widget>(rows[1], "Pnl_reward2")->getChildrenCount(),
              UIToolHeader::create(9999) != nullptr ? 1u : 0u);
}

}  // namespace

namespace {

using namespace limithero;

class LimitTimeHeroBoxesTest : public LimitHeroScreens {};

TEST_F(LimitTimeHeroBoxesTest, MoreBoxesThanButtonsShowTheFirstSevenAndTheBarCountsThemAll) {
    // Builds nine boxes at 10, 20 and so on up to 90. Groups are parted by "|", so each box gets
    // one reward, item 4001 in an amount equal to its number.
    std::string points = "10";
    std::string groups = "4001,1";
    for (int i = 2; i <= 9; ++i) {
        points += "|" + std::to_string(i * 10);
        groups += "|4001," + std::to_string(i);
    }
    loadEvents(eventList(R"({"id":7,"type":1,"heroId":30012,"openTime":1767222000,"overTime":1767312000,)"
                         R"("point":")" +
                         points + R"(","pointReward":")" + groups + R"("})"));
    server.answer(LimitTimeHeroController::kMainInfo, mainInfo(45));
    LimitTimeHeroLayer* layer = open();
    ASSERT_TRUE(runUntil([&] { return recorder.has(LimitTimeHeroController::kMainInfo); }));
    frame();
    const tag_UILimitTimeHero& ui = layer->getUi();
    EXPECT_EQ(textOf(ui.boxButtons[6], "Lab_score"), "70");
    // A score of 45 has passed 10, 20, 30 and 40. The share is taken of all nine boxes, 44.4
    // percent, and not of the seven that have a button.
    EXPECT_NEAR(ui.barScore->getPercent(), 400.0f / 9, 0.01) << "four of nine reached";
    // The seventh box needs 70 points, more than 45, so the click opens its preview, tagged with
    // index 6.
    layer->onBoxClicked(ui.boxButtons[6]);
    ASSERT_NE(ui.root->getChildByName("showBoxLayer"), nullptr);
    EXPECT_EQ(support::child(ui.root, "showBoxLayer")->getTag(), 6);
}

}  // namespace
