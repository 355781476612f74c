/*
 * Tests how the double bonus model turns a server object into bonus periods, answers whether a
 * kind is running and tells observers when a period opens or ends. The fixture sets the server
 * time by hand and runs the main loop one frame at a time, while an observer notes each notice
 * with the frame it came in. Parsing, the arming of alarms and the sending of notices happen in
 * different frames, so the number of frameAt() calls matters as much as the time passed to them.
 * The last test removes clock and model between those steps.
 */
#include "DoubleBonus/DoubleBonusModel.h"

#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "support/FreshEngine.h"
#include "support/ServerClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kNow = 1'798'624'800;
constexpr int kHour = 3600;

// Periods from "id:dataTyp:openTime:endTime" and their values.
Json::Value doubleObject(const std::vector<std::vector<int>>& periods, const char* values = "{}") {
    Json::Value out;
    // Each row must hold four numbers, as at() throws on a shorter one. With no rows the list
    // member is not created at all.
    for (const std::vector<int>& p : periods) {
        Json::Value entry;
        entry["id"] = p.at(0);
        entry["dataTyp"] = p.at(1);
        entry["openTime"] = p.at(2);
        entry["endTime"] = p.at(3);
        out["DoubleTimeList"].append(entry);
    }
    // The values come as JSON text keyed by period id, so a test can also pass entries of the
    // wrong shape. EXPECT is used because ASSERT does not compile in a function that returns a
    // value.
    Json::Value parsed;
    EXPECT_TRUE(reply::parse(std::string(values), parsed));
    out["DoubleInfoList"] = parsed;
    return out;
}

// The client clock ticking once a frame of one second, the device clock set by the test.
class DoubleBonusModelTest : public ::testing::Test {
protected:
    struct Heard {
        int id;
        DOUBLE_BONUS_TYPE kind;
        int frame;
    };
    struct Notices : Observer {
        void updateSelf(void* param) override {
            // The casts are unchecked and rely on the model sending an ObserverParam whose data
            // points to a kind. The kind is copied out during the call, so nothing recorded
            // depends on how long the notice lives.
            const auto* notice = static_cast<ObserverParam*>(param);
            heard.push_back({notice->id, *static_cast<const DOUBLE_BONUS_TYPE*>(notice->data), *frame});
        }
        std::vector<Heard> heard;
        const int* frame = nullptr;
    };

    DoubleBonusModelTest() {
        support::freshEngine();
        clock.start(kNow);
        // The frame pointer must be set before the observer is added, because updateSelf()
        // dereferences it on each notice.
        notices.frame = &frames;
        model()->addObserver(&notices);
    }
    ~DoubleBonusModelTest() override {
        // The clock goes before the model, the same order as in a logout. Both go in the
        // destructor body, before the members are destroyed, so the model does not outlive the
        // observer it was given.
        LocalTimer::destroyInstance();
        DoubleBonusModel::destoryInstance();
        support::freshEngine();
    }

    static DoubleBonusModel* model() { return DoubleBonusModel::getInstance(); }
    // One frame at server time t.
    void frameAt(int t) {
        // The time is set and the frame counted before the loop runs, so a notice sent during this
        // frame is recorded with this frame's number and finds the new time.
        clock.set(t);
        ++frames;
        engine::Director::getInstance()->mainLoop(1.0f);
    }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const Heard& h : notices.heard) out.push_back(h.id);
        return out;
    }

    support::ServerClock clock;
    engine::LogCapture logs;
    Notices notices;
    int frames = 0;
};

TEST_F(DoubleBonusModelTest, ServerCodesMapToKinds) {
    struct Case {
        int code;
        DOUBLE_BONUS_TYPE kind;
    };
    // Codes 30 to 36 each have a kind. The neighbours 29 and 37 test both edges of that range, and
    // -1 a negative code; all three fall to DOUBLE_BONUS_NONE.
    const Case cases[] = {{30, DOUBLE_BONUS_BARRIER_EASY}, {31, DOUBLE_BONUS_BARRIER_HARD},
                          {32, DOUBLE_BONUS_ACTIVITY_3},   {33, DOUBLE_BONUS_ACTIVITY_2},
                          {34, DOUBLE_BONUS_ACTIVITY_1},   {35, DOUBLE_BONUS_BUY_POWER},
                          {36, DOUBLE_BONUS_BUY_COIN},     {29, DOUBLE_BONUS_NONE},
                          {37, DOUBLE_BONUS_NONE},         {-1, DOUBLE_BONUS_NONE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(DoubleBonusModel::getTypeByInt(c.code), c.kind);
    }
    // Code 99 is unknown, yet its period is stored under kind 0 and counts as running. It opens
    // exactly at kNow, so the opening second belongs to the period.
    model()->parseDoubleBonusData(doubleObject({{1, 99, kNow, kNow + kHour}}));
    ASSERT_NE(model()->getDataByType(DOUBLE_BONUS_NONE), nullptr) << "kind 0 is kept";
    EXPECT_TRUE(model()->isDoubleBonusValid(DOUBLE_BONUS_NONE));
}

TEST_F(DoubleBonusModelTest, APeriodADayAheadOpensAndEndsWithOneNoticeEach) {
    const int open = kNow + 24 * kHour, end = open + 2 * kHour;
    model()->parseDoubleBonusData(doubleObject({{7, 35, open, end}}, R"({"7":[3]})"));
    // This frame lets the call that arms the alarms run; parsing alone does not arm them.
    frameAt(kNow);
    EXPECT_FALSE(model()->isDoubleBonusValid(DOUBLE_BONUS_BUY_POWER));
    frameAt(open - 1);
    EXPECT_TRUE(notices.heard.empty());

    frameAt(open);  // the alarm rings
    const int rang = frames;
    EXPECT_TRUE(notices.heard.empty()) << "not inside the clock's walk";
    // Validity follows the time and not the notice: the kind is already valid in the frame where
    // the alarm rings, one frame before the observers hear of it.
    EXPECT_TRUE(model()->isDoubleBonusValid(DOUBLE_BONUS_BUY_POWER));
    frameAt(open);
    frameAt(open + 1);
    ASSERT_EQ(ids(), (std::vector<int>{DOUBLE_BONUS_OPENED}));
    EXPECT_EQ(notices.heard[0].kind, DOUBLE_BONUS_BUY_POWER);
    EXPECT_EQ(notices.heard[0].frame, rang + 1);

    frameAt(end - 1);
    EXPECT_TRUE(model()->isDoubleBonusValid(DOUBLE_BONUS_BUY_POWER));
    frameAt(end);
    // The second frame at the same time is needed to deliver the notice, since the first only
    // rings the alarm. The frame an hour later shows that the end is not announced twice.
    frameAt(end);
    frameAt(end + kHour);
    ASSERT_EQ(ids(), (std::vector<int>{DOUBLE_BONUS_OPENED, DOUBLE_BONUS_ENDED}));
    EXPECT_EQ(notices.heard[1].kind, DOUBLE_BONUS_BUY_POWER);
    EXPECT_FALSE(model()->isDoubleBonusValid(DOUBLE_BONUS_BUY_POWER));
    EXPECT_EQ(model()->getDataByType(DOUBLE_BONUS_BUY_POWER)->front()->bonusValue, 3);
}

TEST_F(DoubleBonusModelTest, FarAheadOrRunningAtFillTime) {
    struct Case {
        const char* name;
        int open, end;
        bool validNow;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {"three days ahead: no alarm, valid all the same", kNow + 72 * kHour, kNow + 74 * kHour, false, {}},
        {"running: one end", kNow - kHour, kNow + 2 * kHour, true, {DOUBLE_BONUS_ENDED}},
        {"ended: nothing", kNow - 2 * kHour, kNow - kHour, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A model takes only one server object, so each case needs a new one. The observer was
        // registered with the old model and has to be added again.
        DoubleBonusModel::destoryInstance();
        model()->addObserver(&notices);
        notices.heard.clear();
        clock.start(kNow);
        model()->parseDoubleBonusData(doubleObject({{1, 30, c.open, c.end}}));
        frameAt(kNow);
        EXPECT_EQ(model()->isDoubleBonusValid(DOUBLE_BONUS_BARRIER_EASY), c.validNow);
        // For the period three days ahead, validity turns true at its opening although the list of
        // expected notices is empty, so it does not depend on an alarm.
        if (c.open > kNow) {
            frameAt(c.open);
            frameAt(c.open);
            EXPECT_TRUE(model()->isDoubleBonusValid(DOUBLE_BONUS_BARRIER_EASY));
        }
        // For the case that ended an hour ago, max() gives kNow, so the test does not set the
        // clock back. At the end time itself a period is no longer valid.
        frameAt(std::max(c.end, kNow));
        frameAt(std::max(c.end, kNow));
        EXPECT_EQ(ids(), c.ids);
        EXPECT_FALSE(model()->isDoubleBonusValid(DOUBLE_BONUS_BARRIER_EASY));
    }
}

TEST_F(DoubleBonusModelTest, PeriodsByKindInServerOrder) {
    // The three periods of code 36 come as 4, 3, 5 with another kind between them, and neither ids
    // nor opening times are in order, so only the server's order gives the sequence expected
    // below.
    model()->parseDoubleBonusData(doubleObject({{4, 36, kNow + kHour, kNow + 2 * kHour},
                                                {2, 30, kNow, kNow + kHour},
                                                {3, 36, kNow - kHour, kNow + 3 * kHour},
                                                {5, 36, kNow, kNow + kHour}},
                                               R"({"4":[2,9],"3":[5],"5":"six","2":[]})"));
    const engine::Vector<DoubleBonusData*>* coin = model()->getDataByType(DOUBLE_BONUS_BUY_COIN);
    ASSERT_NE(coin, nullptr);
    ASSERT_EQ(coin->size(), 3u);
    EXPECT_EQ(coin->at(0)->periodId, 4);
    EXPECT_EQ(coin->at(1)->periodId, 3);
    EXPECT_EQ(coin->at(2)->periodId, 5);
    // Only the first element of an array counts, so [2,9] gives 2. The empty array of period 2
    // gives 0, as does the text of period 5, which is also logged.
    EXPECT_EQ(coin->at(0)->bonusValue, 2);
    EXPECT_EQ(coin->at(1)->bonusValue, 5);
    EXPECT_EQ(coin->at(2)->bonusValue, 0) << "a value that is no array reads as 0";
    EXPECT_TRUE(logs.contains("the value of period 5 is no array"));
    EXPECT_EQ(model()->getDataByType(DOUBLE_BONUS_BARRIER_EASY)->front()->bonusValue, 0);
    EXPECT_TRUE(model()->isDoubleBonusValid(DOUBLE_BONUS_BUY_COIN)) << "the second of the kind runs";
    EXPECT_EQ(model()->getDataByType(DOUBLE_BONUS_BUY_POWER), nullptr);
    EXPECT_FALSE(model()->isDoubleBonusValid(DOUBLE_BONUS_BUY_POWER));

    model()->parseDoubleBonusData(doubleObject({{9, 35, kNow, kNow + kHour}}));
    EXPECT_EQ(model()->getDataByType(DOUBLE_BONUS_BUY_POWER), nullptr) << "a second object changes nothing";
    EXPECT_EQ(model()->getDataByType(DOUBLE_BONUS_BUY_COIN)->size(), 3u);
}

TEST_F(DoubleBonusModelTest, MalformedObjectsGiveNoPeriods) {
    for (const char* text : {R"({"DoubleTimeList":{"id":1},"DoubleInfoList":[1]})", R"([1,2])", R"("Double")",
                             R"({"DoubleTimeList":[7,"x",null]})"}) {
        SCOPED_TRACE(text);
        DoubleBonusModel::destoryInstance();
        Json::Value value;
        ASSERT_TRUE(reply::parse(std::string(text), value));
        model()->parseDoubleBonusData(value);
        frameAt(kNow);
        // Kind 0 is asked because unknown codes are stored there, so an entry wrongly accepted
        // without a known code would show up under it.
        EXPECT_FALSE(model()->isDoubleBonusValid(DOUBLE_BONUS_NONE));
    }
    EXPECT_TRUE(logs.contains("\"DoubleTimeList\" is no array"));
}

// The teardown's order: the clock goes first, then the periods; a call still pending for
// a period or for the model must reach neither (the sanitizer run checks).
TEST_F(DoubleBonusModelTest, LogoutWithABoundaryOrArmingCallPending) {
    model()->parseDoubleBonusData(doubleObject({{1, 36, kNow + kHour, kNow + 2 * kHour}}));
    frameAt(kNow);
    frameAt(kNow + kHour);  // the alarm rang; its boundary call waits for the next frame
    // The boundary call is still queued when both objects go. The next frame runs the queue, and
    // no notice may come of it.
    LocalTimer::destroyInstance();
    DoubleBonusModel::destoryInstance();
    frameAt(kNow + kHour);
    EXPECT_TRUE(notices.heard.empty());

    model()->parseDoubleBonusData(doubleObject({{1, 36, kNow, kNow + kHour}}));
    DoubleBonusModel::destoryInstance();  // before the arming call ran
    frameAt(kNow);
    // Null also shows that the frame did not make a new model through a leftover call.
    EXPECT_EQ(DoubleBonusModel::existingInstance(), nullptr);

    // The periods alone going takes their alarms off a clock that goes on.
    clock.start(kNow);
    model()->parseDoubleBonusData(doubleObject({{1, 36, kNow, kNow + kHour}}));
    frameAt(kNow);
    // Only the model goes here, with its end alarm armed on a running clock. The two frames after
    // it cover the ringing and the delayed call.
    DoubleBonusModel::destoryInstance();
    frameAt(kNow + kHour);
    frameAt(kNow + kHour);
    EXPECT_EQ(DoubleBonusModel::existingInstance(), nullptr);
}

}  // namespace
