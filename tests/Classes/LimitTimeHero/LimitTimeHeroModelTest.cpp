/*
 * Checks the parsing of an event's reward texts and the event model behind them, using scripted
 * replies and a hand-moved clock. A test loads the event list first and the main information
 * second, because prices and claims depend on the current event, then reads the model, the
 * notices, the reported purchases and the bodies sent. Time acts on its own: a tick can open an
 * event or drop it without a new reply. Notices pile up, so checks after a tick or a directly
 * delivered reply clear them first.
 */
#include "Classes/LimitTimeHero/LimitHeroWorld.h"
#include "LimitTimeHero/LimitTimeHeroTexts.h"
#include "ToolModule/ToolModel.h"
#include "support/SentBodies.h"

#include <memory>

namespace {

using namespace limithero;

class LimitTimeHeroModelTest : public LimitHeroWorld {};

// Flattens boxes into one string so a single expectation covers a whole parse: box 0 at score 100
// with five of item 2001 gives "0:100=2001x5,;". A box without items still shows, as "1:20=;".
std::string boxesOf(const std::vector<RewardBox>& boxes) {
    std::string out;
    for (const RewardBox& box : boxes) {
        out += std::to_string(box.id) + ":" + std::to_string(box.needScore) + "=";
        for (const RankRewardItem& item : box.items)
            out += std::to_string(item.itemId) + "x" + std::to_string(item.count) + ",";
        out += ";";
    }
    return out;
}

TEST(LimitTimeHeroTexts, ScoreBoxesPairScoresWithTheirGroups) {
    // Scores and groups are split at the bar and paired by position, which also becomes the box
    // id. The shorter side sets the number of boxes, so three scores with two groups give two. In
    // the last row "x" reads as score 0, the empty piece between two semicolons is skipped, and
    // the closing bar leaves a second box with no items. A lone "7" is both item id and count.
    const struct {
        const char* point;
        const char* reward;
        const char* boxes;
    } cases[] = {
        {"100|300", "2001,5;2002,1|2003,10", "0:100=2001x5,2002x1,;1:300=2003x10,;"},
        {"100|300|600", "2001,5|2003,10", "0:100=2001x5,;1:300=2003x10,;"},
        {"100", "2001,5|2003,10", "0:100=2001x5,;"},
        {"", "2001,5", ""},
        {"-1", "-1", ""},
        {"50", "7", "0:50=7x7,;"},
        {"x|20", "1,1;;2,2|", "0:0=1x1,2x2,;1:20=;"},
    };
    for (const auto& c : cases) EXPECT_EQ(boxesOf(limit_texts::scoreBoxes(c.point, c.reward)), c.boxes) << c.point;
}

TEST(LimitTimeHeroTexts, RankBandsAndTheirItems) {
    const struct {
        const char* rank;
        int from, to;
    } bands[] = {{"4|10", 4, 10}, {"5", 5, 5}, {"", 0, 0}, {"3|", 3, 0}};
    for (const auto& c : bands) {
        EXPECT_EQ(limit_texts::rankBand(c.rank), std::make_pair(c.from, c.to)) << c.rank;
    }
    const struct {
        const char* text;
        const char* items;
    } rewards[] = {{"11001;500|4001;5", "0:0=11001x500,4001x5,;"}, {"", "0:0=;"}, {"-1", "0:0=;"}, {"9", "0:0=9x9,;"}};
    // Rank items use the bar between items and the semicolon between id and count, unlike the
    // score boxes. The wrapping box keeps its default id and score, hence the "0:0=" in the
    // expected texts.
    for (const auto& c : rewards) {
        RewardBox box;
        box.items = limit_texts::rankItems(c.text);
        EXPECT_EQ(boxesOf({box}), c.items) << c.text;
    }
}

TEST_F(LimitTimeHeroModelTest, AnEventAheadWaitsForItsOpeningAlarm) {
    loadEvents(eventList(event(ACT_TYPE_HERO, kNow + 60, kNow + 1060)));
    ActData* act = model()->getActData();
    ASSERT_NE(act, nullptr);
    EXPECT_EQ(act->state, LIMIT_HERO_NOT_OPEN);
    // The event has not begun, yet leftTime already holds its full length, 1060 - 60 = 1000, and
    // not the 60 seconds until it opens.
    EXPECT_EQ(act->leftTime, 1000);
    EXPECT_EQ(notices.ids, (std::vector<int>{0}));
    notices.ids.clear();
    clock.tickAt(kNow + 59);
    EXPECT_TRUE(notices.ids.empty());
    clock.tickAt(kNow + 60);
    EXPECT_EQ(act->state, LIMIT_HERO_DRAWING);
    EXPECT_EQ(notices.ids, (std::vector<int>{1}));
}

TEST_F(LimitTimeHeroModelTest, TheStateFollowsTheClockWithExclusiveUpperBounds) {
    // The event ends at kNow + 100 and is shown for one more day of 86400 seconds, so it is over
    // at kNow + 86500. Each bound belongs to the later state: at + 99 one second is left to draw,
    // at + 100 showing begins with leftTime 0.
    const struct {
        long long now;
        int state, leftTime;
    } cases[] = {
        {kNow - 1, LIMIT_HERO_NOT_OPEN, 100}, {kNow, LIMIT_HERO_DRAWING, 100},       {kNow + 99, LIMIT_HERO_DRAWING, 1},
        {kNow + 100, LIMIT_HERO_SHOWING, 0},  {kNow + 86499, LIMIT_HERO_SHOWING, 0}, {kNow + 86500, LIMIT_HERO_OVER, 0},
    };
    loadEvents(eventList(event(ACT_TYPE_HERO, kNow, kNow + 100)));
    ActData* act = model()->getActData();
    ASSERT_NE(act, nullptr);
    for (const auto& c : cases) {
        clock.start(c.now);
        model()->setActState(act);
        EXPECT_EQ(act->state, c.state) << c.now - kNow;
        EXPECT_EQ(act->leftTime, c.leftTime) << c.now - kNow;
    }
}

TEST_F(LimitTimeHeroModelTest, TheEndOfShowingDropsTheEventAndTheNextBecomesCurrent) {
    // Event 7 is listed twice and ended at kNow - 100, so its day of showing runs out at kNow -
    // 100 + 86400 = kNow + 86300, the tick used below. Event 8 ends at kNow + 10 and is still
    // being shown then, so it remains.
    loadEvents(eventList(event(ACT_TYPE_HERO, kNow - 200, kNow - 100, 7) + "," +
                         event(ACT_TYPE_BOX, kNow, kNow + 10, 8) + "," +
                         event(ACT_TYPE_HERO, kNow - 200, kNow - 100, 7)));
    EXPECT_EQ(model()->getActData()->state, LIMIT_HERO_SHOWING);
    EXPECT_EQ(notices.ids, (std::vector<int>{1}));
    notices.ids.clear();
    clock.tickAt(kNow + 86300);
    ASSERT_EQ(model()->getActList().size(), 1u) << "every entry of the ended event goes";
    EXPECT_EQ(model()->getActData()->id, 8);
    EXPECT_EQ(notices.ids, (std::vector<int>{0}));

    loadEvents(eventList(""));
    EXPECT_EQ(model()->getActData(), nullptr);
    EXPECT_EQ(notices.ids, (std::vector<int>{0}));
    EXPECT_TRUE(model()->getRankRewardData().empty());
    EXPECT_EQ(model()->getRewardBoxById(0), nullptr);
}

TEST_F(LimitTimeHeroModelTest, TheMainInformationMarksBoxesSortsTheRankingAndPricesByKind) {
    loadEvents(eventList(event(ACT_TYPE_HERO)));
    ASSERT_EQ(model()->getRankRewardData().size(), 2u);
    const RankRewardData& band = model()->getRankRewardData()[1];
    EXPECT_EQ((std::vector<int>{band.id, band.activity, band.rankFrom, band.rankTo, band.minScore}),
              (std::vector<int>{2, 7, 4, 10, 0}));
    EXPECT_EQ(model()->getRankRewardData()[0].rankTo, 1);

    // Score 250 reaches the second box but not the third. In the claimed list the 0 marks the
    // first box, while the string and the 9 must leave the three boxes checked below as they are.
    loadMain(mainInfo(250, true, "0,\"x\",9"));
    EXPECT_EQ(notices.ids, (std::vector<int>{10026}));
    EXPECT_TRUE(model()->isCanBuyFree());
    const ActData* act = model()->getActData();
    EXPECT_TRUE(act->boxes[0].got);
    EXPECT_FALSE(act->boxes[0].canGet) << "claimed, though the score covers it";
    EXPECT_TRUE(act->boxes[1].canGet);
    EXPECT_FALSE(act->boxes[2].canGet || act->boxes[2].got);
    EXPECT_TRUE(model()->isCanGetScoreBox());
    std::string ranks;
    for (const ScoreRank& line : model()->getScoreRankData()) ranks += std::to_string(line.topId) + line.nickName;
    EXPECT_EQ(ranks, "1Ann2Me3Cy");
    EXPECT_EQ((std::vector<int>{model()->getMyScoreData().topId, model()->getMyScoreData().score}),
              (std::vector<int>{2, 250}));
    EXPECT_EQ((std::vector<int>{model()->getCost(CHOU_KA_ONE), model()->getCost(CHOU_KA_TEN)}),
              (std::vector<int>{100, 900}));

    // The prices follow the kind of the current event: main information gives 100 and 900 under a
    // hero event, but 50 and 450 under a box event.
    loadEvents(eventList(event(ACT_TYPE_BOX)));
    loadMain(mainInfo(0));
    EXPECT_EQ((std::vector<int>{model()->getCost(CHOU_KA_ONE), model()->getCost(CHOU_KA_TEN)}),
              (std::vector<int>{50, 450}));
    EXPECT_FALSE(model()->isCanGetScoreBox());
    loadEvents(eventList(event(5)));
    loadMain(mainInfo(0));
    EXPECT_EQ(model()->getCost(CHOU_KA_TEN), 450) << "another kind keeps the prices";
}

TEST_F(LimitTimeHeroModelTest, AHeroDrawSendsOnlyTheTimesAndShufflesItsResult) {
    loadEvents(eventList(event(ACT_TYPE_HERO)));
    loadMain(mainInfo(0));
    draw(CHOU_KA_TEN, drawResult(10));
    ASSERT_FALSE(support::bodiesOf(server, LimitTimeHeroController::kTakeCard).empty());
    EXPECT_EQ(support::bodiesOf(server, LimitTimeHeroController::kTakeCard)[0], support::parsed(R"({"times":10})"));
    EXPECT_EQ(notices.ids, (std::vector<int>{10027}));
    const std::vector<GetItemParam>& result = model()->getBuyItemParam();
    ASSERT_EQ(result.size(), 10u);
    std::vector<int> amounts;
    for (const GetItemParam& item : result) amounts.push_back(item.amount);
    // The two checks belong together: the order must differ from 1 to 10, yet the sorted amounts
    // must be 1 to 10 again, so shuffling lost and doubled nothing.
    EXPECT_NE(amounts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})) << "seeded, so the order is fixed";
    std::sort(amounts.begin(), amounts.end());
    EXPECT_EQ(amounts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    const auto hero =
        std::find_if(result.begin(), result.end(), [](const GetItemParam& item) { return item.id == kHeroId; });
    ASSERT_NE(hero, result.end());
    EXPECT_EQ(hero->count2, 20);
    EXPECT_EQ(hero->name, "");
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 880);
    EXPECT_EQ(ToolModel::getInstance()->GetToolInfo(501)->stack, 3);

    draw(CHOU_KA_ONE, drawResult(1));
    ASSERT_GE(support::bodiesOf(server, LimitTimeHeroController::kTakeCard).size(), 2u);
    EXPECT_EQ(support::bodiesOf(server, LimitTimeHeroController::kTakeCard)[1], support::parsed(R"({"times":1})"));
    EXPECT_EQ(model()->getBuyItemParam().size(), 1u) << "a result never adds to the last";
}

TEST_F(LimitTimeHeroModelTest, APaidDrawIsReportedAtItsOwnKindsPriceAndAFreeOneNotAtAll) {
    loadEvents(eventList(event(ACT_TYPE_HERO)));
    loadMain(mainInfo(0, true));
    draw(CHOU_KA_ONE, drawResult(1));
    EXPECT_TRUE(purchases.empty()) << "the free draw";
    draw(CHOU_KA_TEN, drawResult(10));
    draw(CHOU_KA_ONE, drawResult(1));
    // The first single draw used up the free one, so the second is reported at 100, after the
    // ten-draw at 900.
    EXPECT_EQ(purchases, (std::vector<std::string>{"HeroTen 900", "HeroOne 100"}));

    loadEvents(eventList(event(ACT_TYPE_BOX)));
    loadMain(mainInfo(0));
    purchases.clear();
    draw(CHOU_KA_TEN, drawResult(10), ACT_TYPE_BOX);
    EXPECT_EQ(purchases, (std::vector<std::string>{"BoxTen 450"}));
    std::vector<std::string> names;
    for (const GetItemParam& item : model()->getBuyItemParam()) names.push_back(item.name);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Ayla"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Ore"), 3);
    EXPECT_EQ(ToolModel::getInstance()->GetToolInfo(502)->stack, 4) << "a box opening's items are top level";
    draw(CHOU_KA_ONE, ok(R"({"newItemList":[{"id":9999,"amount":1}]})"), ACT_TYPE_BOX);
    ASSERT_EQ(model()->getBuyItemParam().size(), 1u);
    EXPECT_EQ(model()->getBuyItemParam()[0].name, "") << "an item without a row";

    purchases.clear();
    // The reply goes straight to the controller with no request before it, so a report depends on
    // a draw that was sent and not on the reply alone.
    hud->onRecvMessage(LimitTimeHeroController::kTakeCard, drawResult(10).c_str());
    EXPECT_TRUE(purchases.empty()) << "a reply that answers no draw of ours";
}

TEST_F(LimitTimeHeroModelTest, TwoHoldersApplyAReplyOnce) {
    loadEvents(eventList(event(ACT_TYPE_HERO)));
    loadMain(mainInfo(150));
    // A second controller now listens beside the HUD's. If both applied the reply, there would be
    // two notices, two purchases and a doubled gain of item 501.
    auto screen = std::make_unique<LimitTimeHeroController>();
    draw(CHOU_KA_ONE, drawResult(1));
    EXPECT_EQ(notices.ids, (std::vector<int>{10027}));
    EXPECT_EQ(purchases.size(), 1u);
    EXPECT_EQ(ToolModel::getInstance()->GetToolInfo(501)->stack, 3) << "gained once";

    // Score 150 covers the first box alone, so once the reply lists index 0 as claimed, nothing is
    // left to claim.
    exchange(LimitTimeHeroController::kScoreReward, ok(R"({"rewardList":[0],"changeInfo":{"gold":5}})"),
             [] { LimitTimeHeroController::sendGetScoreRewardMsg(0); });
    ASSERT_FALSE(support::bodiesOf(server, LimitTimeHeroController::kScoreReward).empty());
    EXPECT_EQ(support::bodiesOf(server, LimitTimeHeroController::kScoreReward)[0], support::parsed(R"({"index":0})"));
    EXPECT_EQ(notices.ids, (std::vector<int>{10028}));
    EXPECT_TRUE(model()->getRewardBoxById(0)->got);
    EXPECT_FALSE(model()->isCanGetScoreBox());
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 5);

    screen.reset();  // the holder that came second leaves; the HUD's still hears
    loadMain(mainInfo(150));
    EXPECT_EQ(notices.ids, (std::vector<int>{10026}));
}

TEST_F(LimitTimeHeroModelTest, TheFirstHolderLeavingHandsTheLinkToTheNext) {
    auto screen = std::make_unique<LimitTimeHeroController>();
    // The controller created first goes away and the list reply must still arrive through the
    // second. Then the roles turn: a new HUD controller joins, the other leaves, and the next
    // reply has to reach the newcomer.
    hud.reset();
    loadEvents(eventList(event(ACT_TYPE_HERO)));
    EXPECT_EQ(notices.ids, (std::vector<int>{1}));
    hud.emplace();
    screen.reset();
    loadMain(mainInfo(0));
    EXPECT_EQ(notices.ids, (std::vector<int>{10026}));
}

TEST_F(LimitTimeHeroModelTest, RefusedBrokenAndUnplacedRepliesChangeNothing) {
    loadEvents(eventList(event(ACT_TYPE_HERO)));
    loadMain(mainInfo(150));
    notices.ids.clear();
    // One odd reply per command: a refusal, text that does not parse, data of the wrong type, an
    // empty text, and 10029 with empty data. Only the 10027 reply sends a notice, because its
    // result is 1 and its data is taken as an empty object.
    const struct {
        int command;
        const char* text;
    } cases[] = {
        {10025, R"({"result":0,"msg":"closed","data":{"ActiveInfoList":[]}})"},
        {10026, "{not json"},
        {10027, R"({"result":1,"data":"newItemList"})"},
        {10028, ""},
        {10029, R"({"result":1,"data":{}})"},
    };
    for (const auto& c : cases) hud->onRecvMessage(c.command, c.text);
    EXPECT_EQ(notices.ids, (std::vector<int>{10027})) << "a data that is no object reads as empty";
    EXPECT_NE(model()->getActData(), nullptr);
    EXPECT_TRUE(model()->isCanGetScoreBox());

    loadEvents(eventList(event(4)));
    notices.ids.clear();
    hud->onRecvMessage(10027, drawResult(1).c_str());
    EXPECT_TRUE(notices.ids.empty()) << "a draw for an event of another kind is dropped";
}

}  // namespace
