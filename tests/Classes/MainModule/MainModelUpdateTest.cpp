/*
 * Checks how reply data changes a player model: which JSON keys apply, which rises are handed back
 * as gains, what goes to analytics and what observers hear. updateData works out gains by
 * comparing new values with the stored ones, while updateDataTwo takes them from the reply's
 * showItem list. Both send the record's observers one notice per call and accept a null list.
 */
#include "PlayerRecord.h"

namespace {

using MainModelUpdate = PlayerRecord;

std::vector<std::string> gainsOf(const std::vector<CHABGE_PRIZE_ITEM>& gains) {
    std::vector<std::string> out;
    for (const CHABGE_PRIZE_ITEM& gain : gains)
        out.push_back(std::to_string(gain.id) + "x" + std::to_string(gain.amount));
    return out;
}

TEST_F(MainModelUpdate, ReplyKeys) {
    struct Case {
        const char* name;
        const char* data;
        // Amounts are the rise, not the new value: coin 500 to 510 gives 11002x10. Json::Value
        // keeps object members sorted by key, so coin comes before credit even where the text has
        // credit first.
        std::vector<std::string> gains;
        // The amount reaches the bridge as a double, which std::to_string prints with six
        // decimals.
        std::vector<std::string> rewards;  // analytics onReward
        int gold, coin, vipLevel, power, credit;
    };
    // Before each: gold 100, coin 500, VIP 2, stamina 40 of 100, guild contribution 7.
    const Case cases[] = {
        {"a gold rise is listed and reported", R"({"gold":150})", {"11001x50"}, {"50.000000|"}, 150, 500, 2, 40, 7},
        {"a lower value is stored without a gain", R"({"gold":60,"coin":400})", {}, {}, 60, 400, 2, 40, 7},
        {"only stamina lists nothing", R"({"power":45})", {}, {}, 100, 500, 2, 45, 7},
        {"the VIP level key is lower case", R"({"viplevel":5,"vipLevel":9})", {}, {}, 100, 500, 5, 40, 7},
        {"rises in key order",
         R"({"credit":10,"coin":510,"trials":3})",
         {"11002x10", "11005x3", "11004x3"},
         {},
         100,
         510,
         2,
         40,
         10},
        {"null and wrong kinds leave the field",
         R"({"gold":null,"coin":"lots","power":[1]})",
         {},
         {},
         100,
         500,
         2,
         40,
         7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one model, so the fields are put back by hand; writing them directly
        // sends no notice. trials has no expected column but must restart at 0 for its gain of 3.
        MainParam& p = player();
        p.gold = 100;
        p.coin = 500;
        p.vipLevel = 2;
        p.power = 40;
        p.maxPower = 100;
        p.credit = 7;
        p.trials = 0;
        platform::JavaSide::getInstance()->clearCalls();
        record.ids.clear();
        Json::Value data;
        ASSERT_TRUE(Json::Reader().parse(c.data, data));

        std::vector<CHABGE_PRIZE_ITEM> gains;
        model()->updateData(data, &gains);
        EXPECT_EQ(gainsOf(gains), c.gains);
        EXPECT_EQ(reports("onReward"), c.rewards);
        EXPECT_EQ(p.gold, c.gold);
        EXPECT_EQ(p.coin, c.coin);
        EXPECT_EQ(p.vipLevel, c.vipLevel);
        EXPECT_EQ(p.power, c.power);
        EXPECT_EQ(p.credit, c.credit);
        // The notice comes even when no key could be applied, as in the case of null and wrong
        // kinds.
        EXPECT_EQ(record.ids, (std::vector<int>{-1})) << "one notice, whatever the keys";
    }
}

TEST_F(MainModelUpdate, WithoutAListTheValuesStillApply) {
    logIn(login(100, 100, 0, 10, 10, 0));
    Json::Value data;
    data["gold"] = 80;
    data["power"] = 12;
    model()->updateData(data, nullptr);
    EXPECT_EQ(player().gold, 80);
    EXPECT_EQ(model()->getPowerNextTime(), 300) << "stamina changes recount the recovery";
    // Stamina was full, so a whole 300 s starts, followed by 100 - 12 - 1 = 87 further intervals.
    EXPECT_EQ(model()->getPowerLeftTime(), 300 + 87 * 300);
}

TEST_F(MainModelUpdate, TheRechargeResultReportsNoReward) {
    player().gold = 10;
    // The flag silences the report: the same kind of rise through updateData would send onReward.
    model()->setGold(500, true);
    EXPECT_EQ(player().gold, 500);
    EXPECT_TRUE(reports("onReward").empty());
}

TEST_F(MainModelUpdate, TheSecondFormListsOnlyTheShownItems) {
    player().gold = 100;
    Json::Value data;
    ASSERT_TRUE(Json::Reader().parse(R"({"gold":300,"showItem":[{"id":3001,"amount":3}]})", data));
    std::vector<CHABGE_PRIZE_ITEM> gains;
    model()->updateDataTwo(data, &gains);
    // Gold rises by 200 here and is stored, but it is not listed as a gain.
    EXPECT_EQ(gainsOf(gains), (std::vector<std::string>{"3001x3"}));
    EXPECT_EQ(player().gold, 300);
    EXPECT_EQ(record.ids, (std::vector<int>{-1}));

    // The same data again leaves gold at 300, yet a second notice is sent.
    model()->updateDataTwo(data, nullptr);
    EXPECT_EQ(record.ids.size(), 2u) << "no list: applied and told all the same";
}

}  // namespace
