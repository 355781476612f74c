/*
 * Tests the star store beneath the screen: requests sent by the controller, replies parsed into
 * the model, notices to observers, the attribute texts and the track index. In the fixture tests a
 * controller sends, the loopback server answers, and a recording observer shows when the reply has
 * reached the store. The last two tests need no connection and work on plain values and on table
 * rows that are rewritten and reloaded.
 */
#include "Classes/Communication/LinkFixture.h"
#include "Classes/StarsSuModule/StarWorld.h"
#include "StarsSuModule/StarAttributes.h"
#include "StarsSuModule/StarsSuController.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using linktest::LinkTest;

// The star-lighting requests and replies against the loopback game server.
class StarsSuStoreTest : public LinkTest {
protected:
    // The observer is added in the body, once the tables are written and `heard` is constructed.
    StarsSuStoreTest() : heroes(folder), data(folder) { StarData::store()->addObserver(&heard); }
    ~StarsSuStoreTest() override {
        // Uses the existing instance, since asking for the normal one could create a store just to
        // remove an observer. Removal must happen here, before `heard` is destroyed, or the store
        // would keep a dangling pointer.
        if (StarsSuModel* model = StarsSuModel::existingInstance()) model->removeObserver(&heard);
    }

    // Answers `command` with `reply`, sends it and waits for the store's notice.
    bool exchange(int command, const std::string& reply, const std::function<void()>& send) {
        // Clearing first means the ids hold only what this exchange caused. It waits for a notice,
        // so it suits replies that are accepted; a refused one gives none and the wait would not
        // succeed.
        heard.ids.clear();
        server.answer(command, reply);
        send();
        return runUntil([&] { return !heard.ids.empty(); });
    }

    // Declaration order matters: `heroes` and `data` are constructed from this folder, so it must
    // come first and be destroyed after them.
    TableFolder folder;
    HeroData heroes;
    StarData data;
    StarNotices heard;
};

TEST_F(StarsSuStoreTest, AnInfoReplyNotifiesBeforeItCountsAndShowsNoMovement) {
    connect();
    StarsSuController controller;
    ASSERT_TRUE(exchange(StarsSuController::kGetStarsInfo,
                         R"({"result":1,"data":{"sId":3,"curPoint":40,"coinCost":5,"freeCount":2,)"
                         R"("starNum":12,"coin":900}})",
                         [&] { controller.onGetStarsInfo(); }));
    EXPECT_EQ(support::textsOf(server, StarsSuController::kGetStarsInfo), std::vector<std::string>{""});
    EXPECT_EQ(heard.ids, std::vector<int>{STARSSU_EVENT_INFO});
    EXPECT_EQ(heard.countsSeen, std::vector<int>{0}) << "the count grows after the notice";
    EXPECT_EQ(StarData::store()->getStatSuInfoCount(), 1);
    const STARSTSU_INFO& info = StarData::info();
    // An info reply sets the last star and points equal to the current ones, 3 and 40, so the
    // screen sees no movement to animate.
    EXPECT_EQ(std::vector<int>({info.lastStarId, info.starId, info.lastPoint, info.curPoint, info.coinCost,
                                info.freeCount, info.criPrb}),
              std::vector<int>({3, 3, 40, 40, 5, 2, 0}))
        << "no \"criPrb\" stores 0";
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->starNum, 12);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->coin, 900);
}

TEST_F(StarsSuStoreTest, AnOperationKeepsThePreviousStarAndPoints) {
    connect();
    StarsSuController controller;
    ASSERT_TRUE(exchange(StarsSuController::kGetStarsInfo, R"({"result":1,"data":{"sId":3,"curPoint":80}})",
                         [&] { controller.onGetStarsInfo(); }));
    // The info reply left star 3 at 80 points. The operation moves those into the last values and
    // stores 5 and 15 as current, the pair from which the screen works out its fill.
    ASSERT_TRUE(exchange(StarsSuController::kAstrology,
                         R"({"result":1,"data":{"sId":5,"curPoint":15,"criPrb":2,"freeCount":0}})",
                         [&] { controller.onAstrologyAndBreakOut(ASTROLOGY_COIN); }));
    EXPECT_EQ(support::textsOf(server, StarsSuController::kAstrology), std::vector<std::string>{R"({"operType":2})"});
    EXPECT_EQ(heard.ids, std::vector<int>{STARSSU_EVENT_OPERATION});
    const STARSTSU_INFO& info = StarData::info();
    EXPECT_EQ(std::vector<int>({info.lastStarId, info.starId, info.lastPoint, info.curPoint, info.criPrb}),
              std::vector<int>({3, 5, 80, 15, 2}));
    EXPECT_EQ(StarData::store()->getStatSuInfoCount(), 1) << "operations are not counted";
}

TEST_F(StarsSuStoreTest, RefusedOrBrokenRepliesChangeNothing) {
    connect();
    StarsSuController controller;
    ASSERT_TRUE(exchange(StarsSuController::kGetStarsInfo, R"({"result":1,"data":{"sId":3,"curPoint":80}})",
                         [&] { controller.onGetStarsInfo(); }));
    heard.ids.clear();
    // Four pushes in order: a refusal, JSON cut off in the middle, text that is not JSON, and a
    // marker. Once command 9999 is recorded the three before it have been handled, so the checks
    // for no change cannot pass too early.
    server.push(StarsSuController::kAstrology, R"({"result":0,"msg":"No luck"})");
    server.push(StarsSuController::kAstrology, R"({"result":1,"data":{"sId":)");
    server.push(StarsSuController::kGetStarsInfo, R"(not json)");
    server.push(9999, R"({"result":1})");
    ASSERT_TRUE(runUntil([&] { return recorder.has(9999); }));
    EXPECT_TRUE(heard.ids.empty());
    EXPECT_EQ(StarData::info().starId, 3);
    EXPECT_EQ(StarData::store()->getStatSuInfoCount(), 1);
    // Only the refusal carries a message, so there is one popup; the broken replies show none.
    ASSERT_EQ(linktest::popups().size(), 1u);
    EXPECT_EQ(linktest::popups()[0]->getText(), "No luck");
}

// Two owners (the hero screen and the star screen overlap for a frame on a push) share
// one listener; a reply after the last owner has gone is still stored.
TEST_F(StarsSuStoreTest, RepliesAreStoredOnceWhateverTheOwners) {
    connect();
    auto first = std::make_unique<StarsSuController>();
    auto second = std::make_unique<StarsSuController>();
    ASSERT_TRUE(exchange(StarsSuController::kGetStarsInfo, R"({"result":1,"data":{"sId":3}})",
                         [&] { first->onGetStarsInfo(); }));
    // One more frame gives a second notice the chance to show up, should the reply be handled once
    // per controller.
    frame();
    EXPECT_EQ(heard.ids.size(), 1u);
    EXPECT_EQ(StarData::store()->getStatSuInfoCount(), 1);

    first.reset();
    second.reset();
    heard.ids.clear();
    // No controller is alive now, yet the reply must still reach the star store and the player's
    // coin.
    server.push(StarsSuController::kAstrology, R"({"result":1,"data":{"sId":4,"coin":77}})");
    ASSERT_TRUE(runUntil([&] { return !heard.ids.empty(); }));
    EXPECT_EQ(StarData::info().starId, 4);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->coin, 77);
}

TEST(StarAttributes, ValueTextsAndGains) {
    struct Case {
        float value;
        const char* text;
    };
    // From 1 up the value is cut to a whole number, so 12.7 gives +12; below 1 it is a fraction
    // shown as a percentage. 1.0 itself counts as whole, not as 100.00%. 3.0e12 does not fit an
    // int and is held at the largest one.
    const Case cases[] = {{12.7f, "+12"}, {1.0f, "+1"}, {0.05f, "+5.00%"}, {0.0f, "+0.00%"}, {3.0e12f, "+2147483647"}};
    for (const Case& c : cases) EXPECT_EQ(starattr::valueText(c.value), c.text) << c.value;
    // For attribute 3 the second argument chooses between two pictures; attributes 10 and 6 share
    // one.
    EXPECT_STREQ(starattr::icon(3, 0), "Image/Icon/global/img_gongji.png");
    EXPECT_STREQ(starattr::icon(3, 1), "Image/Icon/global/img_fagong.png");
    EXPECT_STREQ(starattr::icon(10, 0), starattr::icon(6, 0));
}

// The track index answers what a walk from star 1 would, and follows a reload.
TEST(StarTrackTest, AnswersAsTheWalkFromOneAndFollowsAReload) {
    support::freshEngine();
    TableFolder folder;
    StarData data(folder);
    const StarTrack& track = StarData::store()->getTrack();
    // Seven stars of ring 1, the break-out node and seven of ring 2. In the lookups below, 0 means
    // there is no such star.
    EXPECT_EQ(track.length(), 15);
    EXPECT_EQ(track.firstAboveGrade(1), StarData::kBreakOut);
    EXPECT_EQ(track.firstAboveGrade(3), 15);
    EXPECT_EQ(track.firstAboveGrade(6), 0);
    // Ring 2 starts at star 9, so its slot 3 is star 11; slot 0 of a ring is its break-out node.
    EXPECT_EQ(track.starAt(2, 3), 11);
    EXPECT_EQ(track.starAt(1, 0), StarData::kBreakOut);
    EXPECT_EQ(track.starAt(3, 1), 0);
    EXPECT_EQ(track.star(99), nullptr);
    ASSERT_NE(track.star(9), nullptr);
    EXPECT_FLOAT_EQ(starattr::gain(track.star(9), track.star(8), 3), 10.0f);
    // Star 2 gains hp, attribute 0, and hit, attribute 4. Passing 1 skips hp and finds hit.
    EXPECT_EQ(starattr::firstGain(track.star(2), track.star(1)), 0);
    EXPECT_EQ(starattr::firstGain(track.star(2), track.star(1), 1), 4);
    EXPECT_FLOAT_EQ(starattr::gain(track.star(1), nullptr, 0), 120.0f) << "the first star's own value";

    // A hole after star 10 ends the track there.
    std::string shorter = StarData::csv(2) + "12,Star 12,3,2,4,2,100,20,0,0,0,0,0,0,0,0,0,0,0\n";
    // Rows 1 to 10 and 12, without 11. The track stops at 10, so ring 2 slot 4 answers 0 although
    // row 12 names that slot.
    folder.writePackageTable(DATA_STAR, shorter);
    DataManager::destroyInstance();
    const StarTrack& reloaded = StarData::store()->getTrack();
    EXPECT_EQ(reloaded.length(), 10);
    EXPECT_EQ(reloaded.starAt(2, 4), 0);
    EXPECT_NE(reloaded.star(12), nullptr) << "rows beyond the track are still found by id";

    // New files under the same manager, as after a resource update.
    folder.writePackageTable(DATA_STAR, StarData::csv());
    // The manager object stays the same here, so the track has to notice a reset as well as a new
    // instance; otherwise its length would still be 10.
    DataManager::getInstance()->resetAll();
    const StarTrack& updated = StarData::store()->getTrack();
    EXPECT_EQ(updated.length(), 15);
    EXPECT_EQ(updated.starAt(2, 3), 11);
}

}  // namespace
