/*
 * Feeds parsed replies straight into TakeCardModel, without a server, and checks the pools, the
 * three countdowns, the featured heroes and the notices that follow. An information reply rebuilds
 * the pools, a draw result updates them in place and stores the drawn cards, and timeTick runs the
 * countdowns down. The clock starts at 1000, so end stamps can be worked out by hand.
 * TakeCardController::onTakeCard has to run before a draw result is parsed, since the pool it
 * remembers decides whether the cards are shuffled.
 */
#include "Classes/TakeCardModule/CardTables.h"
#include "support/FreshEngine.h"
#include "support/ServerClock.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// heroShow lists five ids, one more than the model keeps, and its fourth, 9999, is in no table.
// The hot list runs parallel to it by position.
constexpr const char* kInfo = R"({
    "coindraw":{"seconds":0,"onecost":100,"tencost":900,"times":3,"freecount":2,"firstflag":1,"tenflag":true},
    "golddraw":{"seconds":60,"onecost":280,"tencost":2520,"times":7,"tenflag":true},
    "secretdraw":{"flag":1,"seconds":3725,"onecost":500,"vipLimit":4,
                  "heroShow":"3001|5001|3002|9999|3001","hot":"1|0|2|0|1"}})";

class TakeCardModelTest : public ::testing::Test {
protected:
    // The members are already built when this body runs. The engine is reset before the clock
    // starts, so a test begins at second 1000.
    TakeCardModelTest() : world(tables) {
        support::freshEngine();
        clock.start(1000);
    }
    static TakeCardModel* model() { return TakeCardModel::getInstance(); }
    static Json::Value parsed(const std::string& text) { return support::parsed(text); }

    support::ServerClock clock;
    TableFolder tables;
    CardTables world;
    CardNotices notices;
};

TEST_F(TakeCardModelTest, InformationFillsThePoolsAndAtMostFourFeaturedEntries) {
    model()->parseGetTakeCardInfoData(parsed(kInfo));
    const tag_TAKE_CARD_INFO& info = *model()->getTakeCardInfo();
    EXPECT_EQ(model()->getloaded(), 1);
    // The 5 is freeLimit, which the reply does not carry; the other values are those of kInfo's
    // coindraw.
    EXPECT_EQ((std::vector<int>{info.coin.onecost, info.coin.tencost, info.coin.times, info.coin.freeLimit,
                                info.coin.freecount, info.coin.firstflag}),
              (std::vector<int>{100, 900, 3, 5, 2, 1}));
    EXPECT_TRUE(info.coin.tenflag);
    EXPECT_EQ((std::vector<int>{info.gold.onecost, info.gold.tencost, info.gold.times}),
              (std::vector<int>{280, 2520, 7}));
    EXPECT_TRUE(model()->getFirstGet());
    EXPECT_EQ((std::vector<int>{info.mystery.flag, info.mystery.onecost, info.mystery.vipLimit}),
              (std::vector<int>{1, 500, 4}));
    EXPECT_EQ((std::vector<int>(std::begin(info.mystery.heroShow), std::end(info.mystery.heroShow))),
              (std::vector<int>{3001, 5001, 3002, 9999}));
    EXPECT_EQ((std::vector<int>{model()->getcoinCardSeconds(), model()->getgoldCardSeconds(),
                                model()->getmysteryCardSeconds()}),
              (std::vector<int>{0, 60, 3725}));

    const std::vector<tagHeroInfo> heroes = model()->getMysteryHeroInfo();
    ASSERT_EQ(heroes.size(), 4u);
    // None of these four values is in the reply; the model looks them up by the id 3001.
    EXPECT_EQ((std::vector<int>{heroes[0].tagTyp, heroes[0].jobType, heroes[0].apt, heroes[0].stars}),
              (std::vector<int>{2, 4, 14, 5}));
    EXPECT_EQ(heroes[0].name, "Lancer");
    EXPECT_EQ(heroes[0].itemInfo, "A hero");
    EXPECT_EQ(heroes[1].name, "");
    EXPECT_EQ(heroes[1].itemInfo, "Heals");
    // The marks 1|0|2|0 become true, false, true, false: a 2 counts as hot just like a 1. The
    // fifth mark goes unused along with the fifth id.
    EXPECT_EQ((std::vector<bool>{heroes[0].hot, heroes[1].hot, heroes[2].hot, heroes[3].hot}),
              (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(heroes[3].id, 9999);  // in no table, still an entry
    EXPECT_EQ(heroes[3].tagTyp, 0);
    ASSERT_FALSE(notices.ids.empty());
    EXPECT_EQ(notices.ids.back(), TAKE_CARD_INFO);
}

TEST_F(TakeCardModelTest, AClosedMysteryPoolKeepsItsCountdownAndHeroes) {
    model()->parseGetTakeCardInfoData(parsed(kInfo));
    // Flag 0 closes the pool, so the 9 seconds and the single hero 3002 sent with it are ignored:
    // the 3725 seconds and the four earlier entries stay. The gold pool is not sent at all, and
    // its price falls back to 0 instead of keeping 280.
    model()->parseGetTakeCardInfoData(
        parsed(R"({"coindraw":{"onecost":1},"secretdraw":{"flag":0,"seconds":9,"heroShow":"3002","hot":"0"}})"));
    const tag_TAKE_CARD_INFO& info = *model()->getTakeCardInfo();
    EXPECT_EQ(info.mystery.flag, 0);
    EXPECT_EQ(info.gold.onecost, 0);  // the pools start again from zero
    EXPECT_EQ(model()->getmysteryCardSeconds(), 3725);
    EXPECT_EQ(model()->getMysteryHeroInfo().size(), 4u);
    EXPECT_EQ(model()->getMysteryHeroInfo()[0].id, 3001);
}

TEST_F(TakeCardModelTest, HotListShorterThanTheIdsLimitsTheEntries) {
    // Ids and hot marks are paired by position. Here 3002 has no mark, so only 3001 becomes an
    // entry.
    model()->parseGetTakeCardInfoData(parsed(R"({"secretdraw":{"flag":1,"heroShow":"3001|3002","hot":"1"}})"));
    EXPECT_EQ(model()->getMysteryHeroInfo().size(), 1u);
    model()->parseGetTakeCardInfoData(parsed(R"({"secretdraw":{"flag":1,"heroShow":"-1","hot":""}})"));
    EXPECT_TRUE(model()->getMysteryHeroInfo().empty());
}

TEST_F(TakeCardModelTest, AFreeDrawIsADueCoinDrawWithFreeCountOrADueGoldDraw) {
    struct Case {
        int coinSeconds, freecount, goldSeconds;
        int free;
    };
    // The third case has 3 free counts but 5 seconds still to wait, so nothing is free. The fourth
    // is free through gold alone, which needs no count once its countdown is 0. The last shows
    // that a negative countdown is as due as 0: -1 with 2 free counts gives a free draw while gold
    // waits 7 seconds.
    const Case cases[] = {{0, 0, 10, 0}, {0, 1, 10, 1}, {5, 3, 10, 0}, {5, 0, 0, 1}, {-1, 2, 7, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.coinSeconds) + " " + std::to_string(c.freecount) + " " +
                     std::to_string(c.goldSeconds));
        // Notices pile up across the cases, so they are dropped before each one to keep the count
        // below about a single reply.
        notices.ids.clear();
        Json::Value data;
        data["coindraw"]["seconds"] = c.coinSeconds;
        data["coindraw"]["freecount"] = c.freecount;
        data["golddraw"]["seconds"] = c.goldSeconds;
        model()->parseGetTakeCardInfoData(data);
        EXPECT_EQ(model()->gethaveFreeTakeCard(), c.free);
        // The notice goes out once when a draw is free and not at all otherwise, which is why the
        // flag's value also serves as the expected count.
        EXPECT_EQ(notices.count(TAKE_CARD_FREE), c.free);
    }
}

TEST_F(TakeCardModelTest, ADrawResultKeepsPricesAndTheMysteryPoolAndTakesTheNewCounts) {
    model()->parseGetTakeCardInfoData(parsed(kInfo));
    // Starts from a value other than the reply's 4500, so the later check proves that changeInfo
    // was applied.
    MainModel::getInstance()->getMainParam()->gold = 5000;
    TakeCardController::onTakeCard(3, 1);  // no link: only the request's pool is kept
    // A draw result carries no prices, so 100 and 900 must survive from kInfo while the counts are
    // replaced: coin times go from 3 to 2 and freecount from 2 to 1. No coin ten-draw flag is
    // sent, and the stored one ends up false. The mystery pool takes the new 100 seconds but keeps
    // its heroes.
    model()->parseTakeCardResultData(parsed(R"({"changeInfo":{"gold":4500},
        "newItemList":[{"id":3001,"amount":1,"count2":0},{"id":5001,"amount":3},{"id":3002,"amount":1,"count2":20}],
        "coinSeconds":600,"coinleftTimes":2,"freecount":1,"firstflag":0,
        "goldSeconds":0,"goldleftTimes":6,"goldtenflag":false,"secretSeconds":100})"));
    const tag_TAKE_CARD_INFO& info = *model()->getTakeCardInfo();
    EXPECT_EQ((std::vector<int>{info.coin.onecost, info.coin.tencost, info.coin.freeLimit, info.coin.times,
                                info.coin.freecount, info.coin.firstflag}),
              (std::vector<int>{100, 900, 5, 2, 1, 0}));
    EXPECT_FALSE(info.coin.tenflag);
    EXPECT_EQ((std::vector<int>{info.gold.onecost, info.gold.tencost, info.gold.times}),
              (std::vector<int>{280, 2520, 6}));
    EXPECT_FALSE(model()->getFirstGet());
    EXPECT_EQ((std::vector<int>{info.mystery.flag, info.mystery.onecost, info.mystery.vipLimit, info.mystery.heroShow[2]}),
              (std::vector<int>{1, 500, 4, 3002}));
    EXPECT_EQ(model()->getMysteryHeroInfo().size(), 4u);
    EXPECT_EQ((std::vector<int>{model()->getcoinCardSeconds(), model()->getgoldCardSeconds(),
                                model()->getmysteryCardSeconds()}),
              (std::vector<int>{600, 0, 100}));
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 4500);

    const std::vector<tag_New_Card_INFO>& cards = *model()->gettakeCardResulHeros();
    ASSERT_EQ(cards.size(), 3u);  // a mystery draw keeps the server's order
    EXPECT_EQ((std::vector<int>{cards[0].id, cards[0].transNeed, cards[1].id, cards[1].amount, cards[2].id,
                                cards[2].count2, cards[2].transNeed}),
              (std::vector<int>{3001, 6001, 5001, 3, 3002, 20, 0}));
    ASSERT_FALSE(notices.ids.empty());
    EXPECT_EQ(notices.ids.back(), TAKE_CARD_RESULT);
}

TEST_F(TakeCardModelTest, CoinAndGoldResultsComeShuffledOnTheInjectedSource) {
    Json::Value data;
    for (int id = 1; id <= 10; ++id) {
        Json::Value card;
        card["id"] = id;
        data["newItemList"].append(card);
    }
    // Reseeds before each draw, because the source moves on as it is used. The draw request for
    // pool 1 must come before the parse: after pool 3 the cards would stay in the order sent.
    const auto order = [&](unsigned seed) {
        model()->setShuffleSeed(seed);
        TakeCardController::onTakeCard(1, 10);
        model()->parseTakeCardResultData(data);
        std::vector<int> ids;
        for (const tag_New_Card_INFO& card : *model()->gettakeCardResulHeros()) ids.push_back(card.id);
        return ids;
    };
    const std::vector<int> first = order(7);
    EXPECT_EQ(order(7), first);
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The sorted copy shows that no card was lost or doubled; this line shows that the shuffle
    // took place, as it would also fail for a seed that happened to leave 1 to 10 in order.
    EXPECT_NE(first, sorted);
}

TEST_F(TakeCardModelTest, CountdownsTickOnlyByWhatTheyHoldAndStopAtZero) {
    Json::Value data;
    data["coindraw"]["seconds"] = 5;
    data["golddraw"]["seconds"] = 0;
    model()->parseGetTakeCardInfoData(data);
    // The start second 1000 plus the longest countdown, 5.
    EXPECT_EQ(model()->getEndTimeStamp(), 1005);
    notices.ids.clear();
    model()->timeTick(8);  // after a long pause the coin countdown is not cut to 0
    EXPECT_EQ(model()->getcoinCardSeconds(), 5);
    for (int i = 0; i < 5; ++i) model()->timeTick(1);
    EXPECT_EQ(model()->getcoinCardSeconds(), 0);
    // Six ticks: the one of 8, which left the countdown alone but still gave notice, and the five
    // of 1.
    EXPECT_EQ(notices.count(TAKE_CARD_TICK), 6);
    EXPECT_EQ(notices.count(TAKE_CARD_FREE), 6);  // the gold draw is free all along
    EXPECT_EQ(model()->getEndTimeStamp(), 1005);

    // With both countdowns at 0, one more tick still gives notice and clears the end stamp, which
    // the ticks before it had left at 1005.
    notices.ids.clear();
    model()->timeTick(1);
    EXPECT_EQ(notices.count(TAKE_CARD_TICK), 1);
    EXPECT_EQ(model()->getEndTimeStamp(), 0);
}

TEST_F(TakeCardModelTest, CountdownsAndFlagsSetDirectlyAreWhatTheClockAndTheFreeCheckRead) {
    model()->setloaded(1);
    model()->setFirstGet(true);
    model()->sethaveFreeTakeCard(1);
    model()->setcoinCardSeconds(0);
    model()->setgoldCardSeconds(4);
    model()->setmysteryCardSeconds(9);
    EXPECT_EQ(model()->getloaded(), 1);
    EXPECT_TRUE(model()->getFirstGet());
    // Takes the end stamp from the longest countdown, 1000 + 9. The free flag set by hand above
    // does not survive, since it is worked out again from the countdowns and counts.
    model()->setLocalTime();
    EXPECT_EQ(model()->getEndTimeStamp(), 1009);
    EXPECT_EQ(model()->gethaveFreeTakeCard(), 0) << "the coin draw is due but no free count is left";
    // Coin stays at 0, gold goes from 4 to 0 and mystery from 9 to 5. Gold becomes due on the
    // fourth tick, yet its free notice comes with the fifth: a tick announces what was already due
    // when it began.
    for (int i = 0; i < 4; ++i) model()->timeTick(1);
    EXPECT_EQ((std::vector<int>{model()->getcoinCardSeconds(), model()->getgoldCardSeconds(),
                                model()->getmysteryCardSeconds()}),
              (std::vector<int>{0, 0, 5}));
    EXPECT_EQ(notices.count(TAKE_CARD_FREE), 0);
    model()->timeTick(1);
    EXPECT_EQ(model()->gethaveFreeTakeCard(), 1);
    EXPECT_EQ(notices.count(TAKE_CARD_FREE), 1);
}

TEST_F(TakeCardModelTest, TheClockTicksTheModelUntilItsLongestCountdownEnds) {
    Json::Value data;
    data["coindraw"]["seconds"] = 2;
    data["golddraw"]["seconds"] = 1;
    data["secretdraw"]["flag"] = 1;
    data["secretdraw"]["seconds"] = 3;
    model()->parseGetTakeCardInfoData(data);
    // Six seconds pass, but the longest countdown is 3, so three tick notices are expected and the
    // later seconds must not tick the model.
    for (int t = 1001; t <= 1006; ++t) clock.tickAt(t);
    EXPECT_EQ(model()->getmysteryCardSeconds(), 0);
    EXPECT_EQ(notices.count(TAKE_CARD_TICK), 3);
}

}  // namespace
