/*
 * Checks how price and cost texts are parsed, and that an exchange activity's red dot agrees with
 * the result. The parsers are called directly; the dot test feeds JSON to the shared
 * OperateActModel with coins set in MainModel, then destroys both.
 */
#include "OperateActivity/Screens/OperatePanelPrices.h"

#include "MainModule/MainModel.h"
#include "OperateActivity/OperateActModel.h"
#include "Utils/Text/JsonReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(OperatePanelPrices, APriceNeedsAnOldAndANewNumber) {
    struct Case {
        const char* text;
        int oldPrice;
        int newPrice;
        bool whole;
    };
    // The first number is the old price and the last the new one, so "300|250|200" gives 300 and
    // 200. With either missing, both stay 0.
    const Case cases[] = {{"100|80", 100, 80, true}, {"300|250|200", 300, 200, true}, {"80", 0, 0, false},
                          {"", 0, 0, false},         {"-1", 0, 0, false},           {"|80", 0, 0, false}};
    for (const Case& c : cases) {
        const operate_prices::Price price = operate_prices::priceOf(c.text);
        EXPECT_EQ(price.oldPrice, c.oldPrice) << c.text;
        EXPECT_EQ(price.newPrice, c.newPrice) << c.text;
        EXPECT_EQ(price.whole, c.whole) << c.text;
    }
}

TEST(OperatePanelPrices, ACostWithoutItsAmountLeavesTheListUnpayable) {
    EXPECT_TRUE(operate_prices::costsOf("11002;10|11003;5").whole);
    EXPECT_EQ(operate_prices::costsOf("11002;10|11003;5").items.size(), 2u);
    EXPECT_TRUE(operate_prices::costsOf("").whole) << "no cost at all is refused by the exchange rule itself";
    // One entry without an amount spoils the whole list, even after a good one.
    for (const char* text : {"11002", "11002;10|11003", "11002;10||7"}) {
        EXPECT_FALSE(operate_prices::costsOf(text).whole) << text;
    }
}

// The tab's red dot follows the rows' buttons: a cost without its amount is not free.
TEST(OperatePanelPrices, AnExchangeRowWithACostWithoutAmountGivesNoDot) {
    MainModel::getInstance()->getMainParam()->coin = 100;
    OperateActModel* model = OperateActModel::getInstance();
    // With 100 coins a cost of 10 is payable, so only the missing amount can keep the dot away in
    // the first round.
    for (const std::string cost : {"11002", "11002;10"}) {
        Json::Value supplement;
        ASSERT_TRUE(reply::parse(R"({"ActiveTimeList":[{"id":15,"actTyp":15}],"ActiveInfoList":[{"id":1501,)"
                                 R"("actTyp":15,"amount1":"2","amount3":")" +
                                     cost + R"("}]})",
                                 supplement));
        model->parseOprateSuppleMentTable(supplement);
        EXPECT_EQ(model->isExchangeHave(), cost == "11002;10") << cost;
    }
    // Both are shared by the process; the coins and the activity would otherwise carry over into
    // later tests.
    OperateActModel::destroyInstance();
    MainModel::destroyInstance();
}

}  // namespace
