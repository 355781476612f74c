/*
 * Checks how the player model fills itself from login data and then regains stamina and energy as
 * time passes. The login gives milliseconds to the next point, which become a countdown in seconds
 * and a time until full, next + (max - current - 1) * interval. The fixture's logIn fills the
 * model before it starts the clock, and pass moves the device time and calls the clock, which
 * ticks the model. Observers of the model and of the information hub record the ids they hear, and
 * logIn clears both lists, so only later notices are counted.
 */
#include "PlayerRecord.h"

#include "engine/Log.h"

namespace {

using MainModelLogin = PlayerRecord;
using MainModelRecovery = PlayerRecord;

// These defaults differ from those of a login: the activity code switch is on here, yet a login
// whose data lacks its key turns it off.
TEST_F(MainModelLogin, BeforeAnyLoginTheSwitchesAreOnAndNothingCounts) {
    EXPECT_TRUE(model()->getMonthCardIsOpen());
    EXPECT_TRUE(model()->getActCodeIsOpen());
    EXPECT_EQ(model()->getPowerLeftTime(), 0);
    EXPECT_FALSE(listed());
}

TEST_F(MainModelLogin, FillsTheRecordTheCountsAndTheCountdowns) {
    Json::Value data = login(40, 100, 20000, 10, 10, 0);
    data["name"] = "Lin";
    data["gold"] = 120;
    data["vipLevel"] = 3;
    data["bangpaiName"] = "Pines";
    data["coinNum"] = 4;
    data["mysticalshop"] = 2;
    data["payReward"] = 3;
    data["showMonthCard"] = 0;
    data["bossOpenFlag"] = 1;
    model()->initData(data);

    EXPECT_EQ(player().name, "Lin");
    EXPECT_EQ(player().gold, 120);
    EXPECT_EQ(player().vipLevel, 3);
    EXPECT_EQ(player().bangpaiName, "Pines");
    EXPECT_EQ(player().coin, 0) << "a missing key reads as 0";
    EXPECT_EQ(model()->getTradingStatus()->coinNum, 4);
    EXPECT_EQ(model()->getTradingStatus()->mysticalshop, 2);
    EXPECT_EQ(FirstRechargeModel::getInstance()->getRewardState(), 3);
    EXPECT_FALSE(model()->getMonthCardIsOpen());
    EXPECT_FALSE(model()->getActCodeIsOpen()) << "missing reads as 0";
    EXPECT_EQ(model()->getBossOpenFlag(), 1);
    EXPECT_EQ(record.ids, (std::vector<int>{-1}));

    EXPECT_EQ(model()->getPowerNextTime(), 20);
    // With 40 of 100, the running 20 s bring point 41 and the other 100 - 40 - 1 = 59 points take
    // 300 s each, 17720 s in all.
    EXPECT_EQ(model()->getPowerLeftTime(), 20 + 59 * 300);
    EXPECT_EQ(model()->getEnergyLeftTime(), 0 + -1 * 360) << "computed also for a full resource";
    // The end is the later of the two resources, so the negative energy time does not pull it
    // down.
    EXPECT_EQ(model()->getEndTimeStamp(), 17720 + kLoginTime);
    EXPECT_TRUE(listed());
}

TEST_F(MainModelLogin, BothFullIsNeverListed) {
    model()->initData(login(100, 100, 0, 10, 10, 0));
    EXPECT_FALSE(listed());
}

// A missing or non-positive interval would divide by zero in the catch-up: that resource
// simply does not recover, and the other still does.
TEST_F(MainModelLogin, NoIntervalMeansNoRecoveryForThatResource) {
    intervals("10078,360\n");
    engine::LogCapture logs;
    logIn(login(40, 100, 20000, 5, 10, 30000));
    EXPECT_EQ(logs.count("no stamina recovery"), 1u);
    EXPECT_EQ(model()->getPowerLeftTime(), 0);
    EXPECT_EQ(model()->getEnergyLeftTime(), 30 + 4 * 360);
    // Of these 600 s, 30 bring energy to 6 and 360 more to 7; the remaining 210 are too few for
    // another point.
    pass(600);
    EXPECT_EQ(player().power, 40);
    EXPECT_EQ(player().energy, 7);
    EXPECT_EQ(hub.count(PlayerInfoModel::kNotifyPower), 0u);

    intervals("10077,0\n10078,-5\n");
    MainModel::destroyInstance();
    model()->initData(login(40, 100, 20000, 5, 10, 30000));
    EXPECT_FALSE(listed());
    // A spend must not start a countdown either when there is no interval to count with.
    model()->setPower(10);
    EXPECT_EQ(model()->getEndTimeStamp(), 0);
    EXPECT_EQ(model()->getPowerNextTime(), 0);
}

TEST_F(MainModelRecovery, TwentyTicksGiveOnePoint) {
    logIn(login(40, 100, 20000, 10, 10, 0));
    for (int i = 0; i < 20; ++i) pass(1);
    EXPECT_EQ(player().power, 41);
    // The last tick both gives the point and reports the time left, hence 20 notices beside 1.
    // Observers of the record hear the point only, not the countdown.
    EXPECT_EQ(hub.count(PlayerInfoModel::kNotifyPowerLeftTime), 20u);
    EXPECT_EQ(hub.count(PlayerInfoModel::kNotifyPower), 1u);
    EXPECT_EQ(record.ids, (std::vector<int>{-1}));
    EXPECT_EQ(model()->getPowerNextTime(), 300);
    EXPECT_EQ(model()->getPowerLeftTime(), 17720 - 20);
}

TEST_F(MainModelRecovery, ElapsedTimeCases) {
    struct Case {
        const char* name;
        int power;
        int powerTime;  // ms
        int elapsed;
        int powerAfter;
        int nextAfter;
        int leftAfter;
        std::vector<int> told;
    };
    // Ten minutes from 5 s to go: 5 s give point 41, 300 s give 42, and the 295 s left over cut
    // the next countdown to 5. Two points in one catch-up still send a single 103. From 98, points
    // come after 5 s and 305 s, then the cap ends both countdowns at 0.
    const Case cases[] = {
        {"back after ten minutes", 40, 5000, 600, 42, 5, 5 + 59 * 300 - 600, {103}},
        {"a catch-up past the cap stops there", 98, 5000, 4000, 100, 0, 0, {103}},
        {"elapsed 0 changes nothing", 40, 5000, 0, 40, 5, 5 + 59 * 300, {101}},
        {"some seconds before the point", 40, 50000, 30, 40, 20, 50 + 59 * 300 - 30, {101}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainModel::destroyInstance();
        model()->initData(login(c.power, 100, c.powerTime, 10, 10, 0));
        hub.ids.clear();
        // The tick is called directly, without the clock, which lets a case pass an elapsed time
        // of 0. Energy is full, so it adds no ids.
        model()->timeTick(c.elapsed);
        EXPECT_EQ(player().power, c.powerAfter);
        EXPECT_EQ(model()->getPowerNextTime(), c.nextAfter);
        EXPECT_EQ(model()->getPowerLeftTime(), c.leftAfter);
        EXPECT_EQ(hub.ids, c.told);
    }
}

TEST_F(MainModelRecovery, AFullStaminaWithoutCountdownNeverTicksWhileEnergyDoes) {
    logIn(login(100, 100, 0, 5, 10, 2000));
    EXPECT_EQ(model()->getPowerLeftTime(), -300);
    pass(1);
    pass(1);
    EXPECT_EQ(player().power, 100);
    EXPECT_EQ(player().energy, 6);
    // Energy has 2 s to go: the first tick sends only its time left, the second sends the point
    // before the time left.
    EXPECT_EQ(hub.ids, (std::vector<int>{102, 104, 102}));
}

// A countdown of 0 at login would step below 0 and never meet the point again.
TEST_F(MainModelRecovery, ALoginCountdownOfZeroGivesItsPointAtTheNextTick) {
    logIn(login(40, 100, 0, 10, 10, 0));
    pass(1);
    EXPECT_EQ(player().power, 41);
    EXPECT_EQ(model()->getPowerNextTime(), 300);
}

TEST_F(MainModelRecovery, SpendingKeepsARunningCountdownAndStartsOneFromFull) {
    logIn(login(40, 100, 20000, 10, 10, 0));
    pass(5);
    model()->setPower(30);
    EXPECT_EQ(model()->getPowerNextTime(), 15);
    // 5 of the 20 s are gone and spending keeps the other 15; 100 - 30 - 1 = 69 whole intervals
    // follow.
    EXPECT_EQ(model()->getPowerLeftTime(), 15 + 69 * 300);
    // The end stamp is absolute, so it counts from the current clock time, 5 s after login.
    EXPECT_EQ(model()->getEndTimeStamp(), 15 + 69 * 300 + kLoginTime + 5);

    model()->setPower(100);
    EXPECT_EQ(model()->getPowerNextTime(), 0);
    EXPECT_EQ(model()->getPowerLeftTime(), 0);
    EXPECT_EQ(model()->getEndTimeStamp(), 0) << "energy is full too";
    pass(1);
    EXPECT_FALSE(listed()) << "the clock dropped the record";

    // Leaving the cap starts a whole interval, as no countdown was running, and puts the record
    // back on the clock.
    model()->setPower(99);
    EXPECT_EQ(model()->getPowerNextTime(), 300);
    EXPECT_TRUE(listed());
}

// The logout teardown drops the hub before the record: a tick in between neither reaches
// the dead hub nor makes another; the next hub hears the ticks.
TEST_F(MainModelRecovery, TicksReachOnlyALivingHub) {
    logIn(login(40, 100, 20000, 10, 10, 0));
    PlayerInfoModel::destroyInstance();
    pass(1);
    // This accessor does not create a hub; getInstance would make one and hide the very thing
    // checked here.
    EXPECT_EQ(PlayerInfoModel::existingInstance(), nullptr);

    PlayerInfoModel::getInstance()->addObserver(&hub);
    pass(1);
    EXPECT_EQ(hub.ids, (std::vector<int>{PlayerInfoModel::kNotifyPowerLeftTime}));
}

}  // namespace
