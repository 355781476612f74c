/*
 * Follows the star-camp commands from the controller's call to the stored result: the body that is
 * sent, the notice that is heard, and the change in the models. Most tests script the loopback
 * server's reply, send, and wait until the camp store tells its observers. Purchases are read from
 * the recorded Java calls, which add up over a test. The fixture starts from four stored camps and
 * 1000 gold, and a test calls connect() itself when it talks to the server.
 */
#include "Classes/Communication/LinkFixture.h"
#include "Classes/StarsCamp/CampWorld.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "support/PurchaseReports.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using linktest::LinkTest;

// The star-camp commands against the loopback game server: camps 1 to 4 stored, the
// fourth selected with its second slot (hero 42).
class StarsCampCommandsTest : public LinkTest {
protected:
    StarsCampCommandsTest() : heroes(folder), data(folder) {
        support::answerPurchaseReports();
        // Differs from the 700 in the purchase reply, so a change and its absence can both be
        // seen.
        MainModel::getInstance()->getMainParam()->gold = 1000;
        store()->parseCampInfoData(CampData::info(
            4, {CampData::camp(1), CampData::camp(2), CampData::camp(3), CampData::camp(4)}));
        // Slots count from 0, so 1 is the second slot; in camp 4 that is hero 4 x 10 + 2 = 42.
        store()->setCleckHero(1);
        // Registered last, so that no notice from the setup can be taken for an answer.
        store()->addObserver(&heard);
    }
    ~StarsCampCommandsTest() override {
        // The store holds a pointer to heard, which is destroyed before data ends the store, so it
        // must be taken out here. existingInstance() avoids creating a store just for that.
        if (StarsCampModel* model = StarsCampModel::existingInstance()) model->removeObserver(&heard);
    }

    static StarsCampModel* store() { return CampData::store(); }
    static StarsCampController* controller() { return StarsCampController::getInstance(); }
    static std::vector<platform::JavaCall> purchases() {
        std::vector<platform::JavaCall> out;
        for (const platform::JavaCall& call : platform::JavaSide::getInstance()->calls()) {
            if (call.method == "onPurchase") out.push_back(call);
        }
        return out;
    }
    // The reply must be in place before the request goes out. It waits for a notice, so it suits
    // replies that are accepted; a refused one would leave it waiting and return false.
    bool exchange(int command, const std::string& reply, const std::function<void()>& send) {
        heard.ids.clear();
        server.answer(command, reply);
        send();
        return runUntil([&] { return !heard.ids.empty(); });
    }

    TableFolder folder;
    HeroData heroes;
    CampData data;
    CampNotices heard;
};

TEST_F(StarsCampCommandsTest, CampInfoIsAskedWithTheEmptyBody) {
    connect();
    Json::Value camp = CampData::camp(2);
    CampData::slot(camp, 1, 101, {101}, {});
    Json::Value reply;
    reply["result"] = 1;
    reply["data"] = CampData::info(1, {camp});
    ASSERT_TRUE(exchange(StarsCampController::kCampInfo, reply::compact(reply),
                         [] { controller()->sendGetStarsCampInfo(); }));
    EXPECT_EQ(support::textsOf(server, StarsCampController::kCampInfo), std::vector<std::string>{""});
    EXPECT_EQ(heard.ids, std::vector<int>{STARS_CAMP_EVENT_INFO});
    // Index 0 is a place in the list and not a camp id: the reply holds camp 2 alone, so camp 2
    // comes first. Its one stone, 101, has an attack of 400.
    EXPECT_EQ(store()->getOndeStarCampInfoByWz(0)->totalAtk, 400);
}

// The purchase is reported on its confirmation with the stone's price; inlaying it, or a
// coin stone, or a stone bought before, is no purchase.
TEST_F(StarsCampCommandsTest, BuyingAndInlayingSendTheSelectionAndReportGoldPurchases) {
    connect();
    ASSERT_TRUE(exchange(StarsCampController::kShopStone,
                         R"({"result":1,"data":{"gold":700,"petList":[{"id":5,"templateId":2001,"level":3}]}})",
                         [] { controller()->sendShopStone(101); }));
    EXPECT_EQ(support::textsOf(server, StarsCampController::kShopStone),
              std::vector<std::string>{R"({"heroId":42,"starId":4,"stoneId":101})"});
    EXPECT_EQ(heard.ids, std::vector<int>{STARS_CAMP_EVENT_SHOP});
    // The reply carries the new balance, not the price, and it is taken over as it stands.
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 700);
    EXPECT_NE(HeroModel::getInstance()->searchHeroById(5), nullptr);
    ASSERT_EQ(purchases().size(), 1u);
    EXPECT_EQ(purchases()[0].args.at(0).asString(), "Star stone");
    EXPECT_EQ(purchases()[0].args.at(1).asInt(), 1);
    // The price comes from the stone's table row, as does the choice to report: 101 has moneyType
    // 2, gold.
    EXPECT_DOUBLE_EQ(purchases()[0].args.at(2).asDouble(), 300.0);
    // The stone is kept as pending between request and confirmation; -1 shows that it was cleared
    // once reported.
    EXPECT_EQ(controller()->getPendingStoneId(), -1);

    ASSERT_TRUE(exchange(StarsCampController::kXiangQianStone, R"({"result":1,"data":{"coin":5}})",
                         [] { controller()->sendXiangQianStone(101); }));
    EXPECT_EQ(support::textsOf(server, StarsCampController::kXiangQianStone),
              std::vector<std::string>{R"({"heroId":42,"starId":4,"stoneId":101})"});
    EXPECT_EQ(heard.ids, std::vector<int>{STARS_CAMP_EVENT_XIANGQIAN});
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->coin, 5);
    // The count covers the whole test, so staying at 1 means that nothing was added.
    EXPECT_EQ(purchases().size(), 1u) << "an inlay is no purchase";

    ASSERT_TRUE(exchange(StarsCampController::kShopStone, R"({"result":1,"data":{}})",
                         [] { controller()->sendShopStone(102); }));
    EXPECT_EQ(purchases().size(), 1u) << "a coin stone is not reported";

    // Has to exist before the exchange to catch the line logged during it.
    engine::LogCapture logs;
    ASSERT_TRUE(exchange(StarsCampController::kShopStone, R"({"result":1,"data":{}})",
                         [] { controller()->sendShopStone(199); }));
    EXPECT_EQ(purchases().size(), 1u) << "a stone the tables lack has no price to report";
    EXPECT_TRUE(logs.contains("StarsCampController: missing table row 199 in STAR_STONE"));
}

// exchange() cannot be used here, since it waits for a notice and none may come.
TEST_F(StarsCampCommandsTest, RefusedOrBrokenRepliesChangeNothing) {
    connect();
    server.answer(StarsCampController::kShopStone, R"({"result":0,"msg":"Sold out"})");
    controller()->sendShopStone(101);
    server.push(StarsCampController::kXiangQianStone, R"({"result":1,"data":)");
    server.push(StarsCampController::kCampInfo, "{oops");
    // An extra message pushed last: once it has arrived, the two broken ones before it have come
    // through as well. The answer to the purchase is awaited separately.
    server.push(9999, R"({"result":1})");
    ASSERT_TRUE(runUntil([&] { return recorder.has(9999) && recorder.has(StarsCampController::kShopStone); }));
    EXPECT_TRUE(heard.ids.empty()) << "no notice 1, so no inlay follows";
    EXPECT_TRUE(purchases().empty());
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 1000);
    EXPECT_EQ(store()->getAllStarCampInfo().size(), 4u);
    // The one popup is the refusal's own text; the broken replies show the player nothing.
    ASSERT_EQ(linktest::popups().size(), 1u);
    EXPECT_EQ(linktest::popups()[0]->getText(), "Sold out");
}

TEST_F(StarsCampCommandsTest, ACampOpeningAtTheMainHerosLevelIsRecorded) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // The level has to match exactly: at 25 camps are open, but none opens at 25, so nothing is
    // shown. Level 20 fits camps 2 and 4, and the first one wins. The store notes it as index 1,
    // the setting as camp 2.
    const struct {
        int level;  // 0: no main hero
        bool shown;
        int newCamp;
        int setting;
    } cases[] = {{20, true, 1, 2}, {25, false, -1, 0}, {0, false, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // The setting and the store outlast a pass of the loop, so both are put back before each
        // case.
        settings->setIntegerForKey(StarsCampController::kOpenCampKey, 0);
        store()->setNewCampId(-1);
        HeroData::store()->initData(c.level > 0 ? HeroData::list({HeroData::mainHero(1, c.level)})
                                                : Json::Value(Json::arrayValue));
        EXPECT_EQ(controller()->isShowNewCampRedFlag(), c.shown);
        // The levels come out in camp order for each case, even with no main hero.
        EXPECT_EQ(store()->getCampOpenLevels(), (std::vector<int>{10, 20, 30, 20}));
        EXPECT_EQ(store()->getNewCampId(), c.newCamp);
        EXPECT_EQ(settings->getIntegerForKey(StarsCampController::kOpenCampKey, 0), c.setting);
    }
}

}  // namespace
