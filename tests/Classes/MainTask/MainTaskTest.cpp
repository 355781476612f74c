/*
 * Checks the task model and its controller without a screen: how table rows become tasks, how
 * list, push and claim replies change them, and which tasks are listed or count as claimable.
 * Replies travel through the scripted link, so a test sends or pushes, runs frames until the
 * expected notice is heard, then compares states and notices. A task's state goes from 0 through 1
 * (claimable) to 2 (claimed). The model reads tables and the month card flag when it is built, so
 * both must be in place before the first model() call.
 */
#include "Classes/Communication/LinkFixture.h"
#include "Classes/HeroModule/HeroWorld.h"
#include "MainTask/MainTaskController.h"
#include "MainTask/MainTaskModel.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "support/ServerClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using linktest::LinkTest;

// What an observer heard: ids and data pointers, in order.
struct Notices : Observer {
    // Keeps the data pointer itself and not what it points to, so tests can check that a notice
    // carries the very task object.
    void updateSelf(void* param) override {
        const auto* notice = static_cast<ObserverParam*>(param);
        ids.push_back(notice->id);
        data.push_back(notice->data);
    }
    size_t count(int id) const {
        size_t n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (int heard : ids) n += heard == id;
        return n;
    }
    void clear() {
        ids.clear();
        data.clear();
    }
    std::vector<int> ids;
    std::vector<void*> data;
};

// 2026-12-30 10:00:00 UTC.
constexpr int64_t kTen = 1'798'624'800;
// In seconds, the unit of the clock; the stamina tests place their steps as kTen plus multiples of
// this.
constexpr int64_t kHour = 3600;

// Achievements 101..105 (102 waits for 101, 103 for a level-30 main hero, 101 and 104
// share display order 3) and dailies 201 (the VIP reward), 202 (a stamina gift listed
// 11:00-13:59, claimable from 12:00), 203 and 204 (month card) and 205. VIP rows 1 and 3.
const char* const kTaskTable =
    "id,exId,avLevel,missTyp,refTyp,disPlay,amount1,amount2,avTime,missName,missInfo,resId,coin,gold,exp,strength,"
    "finish,interface,item\n"
    "101,-1,1,1,1,3,10,0,0,Win ten,Win ten fights,11,100,5,20,0,1,3,\"3001,2|3002,5\"\n"
    "102,101,1,1,1,1,5,0,0,Win five more,,12,0,0,0,0,0,0,\n"
    "103,-1,30,1,1,2,1,0,0,Reach 30,,13,0,0,0,0,0,0,\n"
    "104,-1,1,1,1,3,2,0,0,Recruit two,,14,0,0,0,0,1,5,\n"
    "105,-1,1,1,1,0,4,0,0,Star up four,,15,0,0,0,0,1,6,\n"
    "201,-1,1,2,24,2,1,0,0,VIP gift,,21,0,0,0,0,0,0,\"9,9\"\n"
    "202,-1,1,2,22,3,12,14,11,Lunch,,22,0,0,0,60,0,0,\n"
    "203,-1,1,2,28,4,1,0,0,Month card,,23,0,0,0,0,0,0,\n"
    "204,-1,1,2,45,4,1,0,0,Month card too,,24,0,0,0,0,0,0,\n"
    "205,-1,1,2,1,1,6,0,0,Six fights,,25,0,0,0,0,1,2,\n";

// Fixture with a level 20 main hero, the month card, VIP level 0, 50 gold and 4 ore. The claim
// tests measure changes against these amounts.
class MainTaskTest : public LinkTest {
protected:
    MainTaskTest() : heroes(folder) {
        folder.writePackageTable(DATA_TASK, kTaskTable);
        folder.writePackageTable(DATA_VIP, "id,taskitem\n1,\"4001,1\"\n3,\"4001,3|4002,1\"\n");
        // Tables cached by an earlier reader are dropped, so the two just written are the ones
        // read.
        DataManager::destroyInstance();
        logIn(true, 0);
        setMainHeroLevel(20);
        HeroData::holdItems({HeroData::item(100, HeroData::kOre, 4)});
    }
    ~MainTaskTest() override {
        // Runs while notices is still alive: members are destroyed after this body, so the model
        // never outlives an observer it points to.
        MainTaskModel::destroyInstance();
        LocalTimer::destroyInstance();
    }

    // Sets the player record from a login reply. The month card flag affects just models built
    // afterwards, so a test that changes it destroys the model first.
    static void logIn(bool monthCard, int vipLevel) {
        Json::Value data;
        data["showMonthCard"] = monthCard ? 1 : 0;
        data["vipLevel"] = vipLevel;
        data["gold"] = 50;
        MainModel::getInstance()->initData(data);
    }
    // Replaces the hero list, so items and the player record stay as they are.
    static void setMainHeroLevel(int level) {
        HeroModel::getInstance()->initData(HeroData::list({HeroData::mainHero(1, level)}));
    }
    static MainTaskModel* model() { return MainTaskModel::getInstance(); }
    static MainTaskParam* task(int id) { return model()->searchTaskParam(id); }
    static std::vector<int> ids(const std::vector<MainTaskParam*>& tasks) {
        std::vector<int> out;
        for (const MainTaskParam* t : tasks) out.push_back(t->taskId);
        return out;
    }
    static std::vector<int> ids(const engine::Vector<MainTaskParam*>& tasks) {
        std::vector<int> out;
        for (const MainTaskParam* t : tasks) out.push_back(t->taskId);
        return out;
    }
    // Writes each reward as id, "x", count and a blank, so expected texts end with a blank and a
    // task without rewards gives an empty text.
    static std::string rewards(const MainTaskParam* t) {
        std::string out;
        for (const TaskRewardInfo& r : t->rewardList)
            out += std::to_string(r.itemId) + "x" + std::to_string(r.count) + " ";
        return out;
    }
    // Observes the model and waits for the reply to be applied.
    bool listFrom(const std::string& reply) {
        // Needs observe() beforehand, or no notice is ever heard. A second call in one test needs
        // notices.clear() first: the old notice would satisfy the wait before the new reply is in.
        server.answer(MainTaskController::kTaskList, reply);
        MainTaskController::sendGetTaskListMsg();
        return runUntil([&] { return notices.count(TASK_EVENT_LIST_INIT) > 0; });
    }
    std::string bodyOf(int command) const {
        for (const auto& record : server.records()) {
            if (record.command == command) return record.json;
        }
        return "(not sent)";
    }
    void observe() {
        // Registers, then forgets what was heard so far, so that a test counts only its own
        // notices.
        model()->addObserver(&notices);
        notices.clear();
    }

    // Has to stay ahead of heroes, which is constructed from it.
    TableFolder folder;
    HeroData heroes;
    Notices notices;
};

// For the stamina gift 202 the three hour cells land in showHour (11), targetAmount (12) and
// secondAmount (14). Task 101 has a go-to code of 3, task 102 has 0 and so no go-to.
TEST_F(MainTaskTest, TableRowsAndTheMonthCardFlag) {
    EXPECT_EQ(ids(model()->getTaskList()), (std::vector<int>{101, 102, 103, 104, 105, 201, 202, 203, 204, 205}));
    const MainTaskParam* gift = task(202);
    EXPECT_TRUE(gift->isGetPowerTask());
    EXPECT_EQ(gift->showHour, 11);
    EXPECT_EQ(gift->targetAmount, 12);
    EXPECT_EQ(gift->secondAmount, 14);
    EXPECT_EQ(gift->rewardPower, 60);
    EXPECT_EQ(gift->taskType, TASK_TYPE_DAILY);
    EXPECT_EQ(task(102)->preTaskId, 101);
    EXPECT_TRUE(task(101)->hasProgress());
    EXPECT_TRUE(task(101)->hasGoto());
    EXPECT_FALSE(task(102)->hasGoto());

    // The flag is read while the model is built, so a new model is needed; without the card 203
    // and 204 are left out of the list altogether.
    MainTaskModel::destroyInstance();
    logIn(false, 0);
    EXPECT_EQ(ids(model()->getTaskList()), (std::vector<int>{101, 102, 103, 104, 105, 201, 202, 205}));
}

// A cell is a row of "id,count" pairs split by "|". A pair without a count, with a count of 0,
// with a negative id or with text for an id is dropped, and its good neighbours stay:
// "3001,2|abc,2|3003,1" gives two rewards.
TEST_F(MainTaskTest, RewardCells) {
    struct Case {
        const char* cell;
        const char* rewards;
    };
    const Case cases[] = {
        {"", ""},      {"-1", ""},   {"3001,2|3002,5", "3001x2 3002x5 "},       {"3001,0", ""}, {"-3,2", ""},
        {"abc,2", ""}, {"3001", ""}, {"3001,2|abc,2|3003,1", "3001x2 3003x1 "},
    };
    MainTaskParam* t = task(101);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        t->rewardList.push_back({1, 1});  // a fill starts afresh
        MainTaskModel::initTaskRewardData(t, c.cell);
        EXPECT_EQ(rewards(t), c.rewards);
    }
}

// A finished task gets state 2 and an active one state 1, both with full progress (101 to 10, 104
// to 2); one under way takes the amount sent. Ids without a table row, such as 999 and 998, are
// passed over.
TEST_F(MainTaskTest, TheServerListSetsTheTasksItNames) {
    connect();
    observe();
    // Task 103 is given values and then left out of the reply, to show that a list doesn't reset
    // tasks it doesn't name.
    task(103)->state = 1;
    task(103)->progress = 4;
    ASSERT_TRUE(listFrom(R"({"result":1,"data":{"finishList":[101,999],"activeList":[104],)"
                         R"("doinList":[{"id":105,"amount":3},{"id":998,"amount":1}]}})"));
    EXPECT_EQ(bodyOf(MainTaskController::kTaskList), "") << "the list is asked for with an empty body";
    struct Expect {
        int id, state, progress;
    };
    for (const Expect& e : {Expect{101, 2, 10}, Expect{104, 1, 2}, Expect{105, 0, 3}, Expect{103, 1, 4},
                            Expect{102, 0, 0}, Expect{205, 0, 0}}) {
        SCOPED_TRACE(e.id);
        EXPECT_EQ(task(e.id)->state, e.state);
        EXPECT_EQ(task(e.id)->progress, e.progress);
    }
    EXPECT_EQ(notices.ids, (std::vector<int>{TASK_EVENT_LIST_INIT}));
    EXPECT_EQ(notices.data, (std::vector<void*>{nullptr}));
}

// The table gives 201 the reward "9,9", yet its rewards come from the VIP table when a list
// arrives, replacing those of the list before.
TEST_F(MainTaskTest, TheVipRewardFollowsTheVipLevelAtEveryList) {
    connect();
    observe();
    struct Case {
        int vipLevel;
        const char* rewards;
    };
    // Level 0 takes row 1; a level without a row gives none.
    for (const Case& c : {Case{0, "4001x1 "}, Case{3, "4001x3 4002x1 "}, Case{2, ""}}) {
        SCOPED_TRACE(c.vipLevel);
        MainModel::getInstance()->setVipLv(c.vipLevel);
        // Without this the wait in listFrom would end at once on the previous case's notice.
        notices.clear();
        ASSERT_TRUE(listFrom(R"({"result":1,"data":{}})"));
        EXPECT_EQ(rewards(task(201)), c.rewards);
    }
    EXPECT_EQ(rewards(task(101)), "3001x2 3002x5 ") << "other tasks keep their table rewards";
}

// Each field has a wrong type: text for an array, an object for an array, text for an amount or
// id, and a bare number among the entries. They are skipped one by one, and the list notice still
// goes out, which is why listFrom succeeds.
TEST_F(MainTaskTest, MalformedListsReadAsEmptyWithALogLine) {
    connect();
    observe();
    // Set beforehand so that a finishList read in spite of its type would show as state 2.
    task(101)->state = 1;
    ASSERT_TRUE(listFrom(R"({"result":1,"data":{"finishList":"101","activeList":{"id":104},)"
                         R"("doinList":[{"id":105,"amount":"7"},{"id":"x"},17]}})"));
    EXPECT_EQ(task(101)->state, 1);
    EXPECT_EQ(task(104)->state, 0);
    EXPECT_EQ(task(105)->progress, 0);
    EXPECT_TRUE(logs.contains("\"finishList\" is no array"));
    EXPECT_TRUE(logs.contains("task 105 has no amount that is a number"));

    notices.clear();
    // Here the task list is a number. The update notice still follows, and task 105 keeps state 0.
    server.push(MainTaskController::kTaskPush, R"({"result":1,"data":{"taskList":105}})");
    ASSERT_TRUE(runUntil([&] { return notices.count(TASK_EVENT_LIST_UPDATE) > 0; }));
    EXPECT_EQ(task(105)->state, 0);
    EXPECT_TRUE(logs.contains("the pushed task list is no array"));
}

TEST_F(MainTaskTest, APushMakesItsTasksClaimable) {
    connect();
    // Called for its effect alone: this test sends no request, and the controller has to exist to
    // take the push.
    MainTaskController::getInstance();
    observe();
    server.push(MainTaskController::kTaskPush, R"({"result":1,"data":{"taskList":[105,205,997]}})");
    ASSERT_TRUE(runUntil([&] { return !notices.ids.empty(); }));
    // One notice covers the whole push, however many tasks it names.
    EXPECT_EQ(notices.ids, (std::vector<int>{TASK_EVENT_LIST_UPDATE}));
    EXPECT_EQ(task(105)->state, 1);
    // Becoming claimable fills the progress to the target: 4 for task 105 and 6 for 205.
    EXPECT_EQ(task(105)->progress, 4);
    EXPECT_EQ(task(205)->progress, 6);
    EXPECT_EQ(task(101)->state, 0);
}

// By the player record's notices the reply's heroes, items and currencies are in, and the
// task is not claimed yet; the claim follows with the task as data.
TEST_F(MainTaskTest, AClaimAppliesTheChangesThenClaimsTheTask) {
    // Each notice of the player record: its id and what the stores held then.
    struct AtNotice : Observer {
        // Takes a snapshot inside the notice, since by the end of the test the stores would no
        // longer tell in which order they were filled. The suffix appears only once 101 has state
        // 2.
        void updateSelf(void* param) override {
            const int id = static_cast<ObserverParam*>(param)->id;
            seen.push_back(std::to_string(id) + ": level " +
                           std::to_string(HeroModel::getInstance()->getMainHeroLevel()) + ", ore " +
                           std::to_string(ToolModel::getInstance()->searchNumByTemplateId(HeroData::kOre)) + ", gold " +
                           std::to_string(MainModel::getInstance()->getMainParam()->gold) +
                           (MainTaskModel::getInstance()->searchTaskParam(101)->state == 2 ? ", claimed" : ""));
        }
        std::vector<std::string> seen;
    } atNotice;
    MainModel::getInstance()->addObserver(&atNotice);
    connect();
    observe();
    task(101)->state = 1;
    // Each store changes by a visible amount: level 20 to 21, ore 4 to 9, gold 50 to 80.
    server.answer(MainTaskController::kTaskReceive,
                  R"({"result":1,"data":{"taskId":101,"changeInfo":{"gold":80,)"
                  R"("petList":[{"id":1,"templateId":1001,"type":1,"level":21,"stat":"U"}],)"
                  R"("itemList":[{"id":100,"templateId":6001,"stack":9,"stat":"U"}]}}})");
    MainTaskController::sendTaskReceiveMsg(101);
    ASSERT_TRUE(runUntil([&] { return notices.count(TASK_EVENT_TASK_DONE) > 0; }));
    // atNotice is a local, so the player record must let go of it before it goes out of scope.
    MainModel::getInstance()->removeObserver(&atNotice);

    Json::Value body;
    ASSERT_TRUE(reply::parse(bodyOf(MainTaskController::kTaskReceive), body));
    EXPECT_EQ(reply::compact(body), R"({"taskId":101})");
    // Heroes and items are in before the currencies' own notice.
    EXPECT_EQ(atNotice.seen,
              (std::vector<std::string>{"-1: level 21, ore 9, gold 80", "11006: level 21, ore 9, gold 80"}));
    EXPECT_EQ(task(101)->state, 2);
    EXPECT_EQ(notices.ids, (std::vector<int>{TASK_EVENT_TASK_DONE}));
    EXPECT_EQ(notices.data, (std::vector<void*>{task(101)}));
    // The task it opened is listed now.
    EXPECT_EQ(ids(model()->getTaskList(TASK_TYPE_ACHIEVEMENT)), (std::vector<int>{105, 102, 104}));
}

// Two claims that must change nothing: one answered for an id without a table row, one refused by
// the server.
TEST_F(MainTaskTest, AClaimOfAnUnknownTaskOrARefusalClaimsNothing) {
    connect();
    observe();
    task(101)->state = 1;
    server.answer(MainTaskController::kTaskReceive, R"({"result":1,"data":{"taskId":999,"changeInfo":{}}})");
    MainTaskController::sendTaskReceiveMsg(999);
    // No task notice is expected here, so the wait is for the reply itself; one more frame then
    // gives a late notice the chance to show.
    ASSERT_TRUE(runUntil([&] { return recorder.has(MainTaskController::kTaskReceive); }));
    frame();
    EXPECT_EQ(task(101)->state, 1);
    EXPECT_EQ(notices.count(TASK_EVENT_TASK_DONE), 0u);

    Notices record;
    MainModel::getInstance()->addObserver(&record);
    // The refusal carries changes all the same. Were they applied, gold would read 999 instead of
    // 50 and the player record would send a notice.
    server.answer(MainTaskController::kTaskReceive,
                  R"({"result":2,"msg":"Already claimed","data":{"taskId":101,"changeInfo":{"gold":999}}})");
    MainTaskController::sendTaskReceiveMsg(101);
    ASSERT_TRUE(runUntil([&] { return !linktest::popups().empty(); }));
    MainModel::getInstance()->removeObserver(&record);
    EXPECT_EQ(linktest::popups()[0]->getText(), "Already claimed");
    EXPECT_EQ(task(101)->state, 1);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 50);
    EXPECT_TRUE(record.ids.empty());
    // Nothing cleared the notices since observe(), so this covers both claims.
    EXPECT_TRUE(notices.ids.empty());
}

// Claimable tasks are listed first, then by display order, then in table order. A task below its
// level or with an unclaimed prerequisite is neither listed nor counted: at level 20 a claimable
// 103 is ignored, at 30 it leads the list before 105, 101 and 104.
TEST_F(MainTaskTest, ClaimableTestAndVisibleList) {
    struct Case {
        const char* name;
        std::map<int, int> states;
        int heroLevel;
        std::vector<int> achievements;
        bool all, achievement, daily;
    };
    const Case cases[] = {
        {"nothing done: by display order; 102 waits, 103 too", {}, 20, {105, 101, 104}, false, false, false},
        {"claimable first whatever the order", {{104, 1}}, 20, {104, 105, 101}, true, true, false},
        {"equal keys keep the table's order", {{101, 1}, {104, 1}}, 20, {101, 104, 105}, true, true, false},
        {"a claimed prerequisite opens its task", {{101, 2}}, 20, {105, 102, 104}, false, false, false},
        {"an unclaimed prerequisite keeps it shut", {{102, 1}}, 20, {105, 101, 104}, false, false, false},
        {"below the level neither counts nor shows", {{103, 1}}, 20, {105, 101, 104}, false, false, false},
        {"at the level it does", {{103, 1}}, 30, {103, 105, 101, 104}, true, true, false},
        {"a daily counts for its own category", {{205, 1}}, 20, {105, 101, 104}, true, false, true},
        {"no main hero: nothing", {{101, 1}, {205, 1}}, -1, {}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one model, so the states left by the case before are wiped first.
        for (MainTaskParam* t : model()->getTaskList()) t->state = 0;
        for (const auto& [id, state] : c.states) task(id)->state = state;
        // A negative level stands for an empty hero list; without a main hero nothing is listed or
        // claimable.
        if (c.heroLevel < 0) {
            HeroModel::getInstance()->initData(Json::Value(Json::arrayValue));
        } else {
            setMainHeroLevel(c.heroLevel);
        }
        EXPECT_EQ(ids(model()->getTaskList(TASK_TYPE_ACHIEVEMENT)), c.achievements);
        EXPECT_EQ(model()->hasActivedTask(TASK_TYPE_ALL), c.all);
        EXPECT_EQ(model()->hasActivedTask(TASK_TYPE_ACHIEVEMENT), c.achievement);
        EXPECT_EQ(model()->hasActivedTask(TASK_TYPE_DAILY), c.daily);
        // The value 3 is to match no category, even in cases where TASK_TYPE_ALL finds a claimable
        // task.
        EXPECT_FALSE(model()->hasActivedTask(static_cast<TASK_TYPE>(3)));
    }
}

// Enough rows for a sort that is not stable to move equal ones.
TEST_F(MainTaskTest, ManyEqualKeysKeepTheTableOrder) {
    std::string table = "id,exId,avLevel,missTyp,refTyp,disPlay\n";
    std::vector<int> order;
    for (int id = 300; id < 340; ++id) {
        // Even ids get display order 0 and odd ones 1, so two groups of twenty equal keys are
        // interleaved in the table. Expected are 300, 302 up to 338, then 301, 303 up to 339.
        table += std::to_string(id) + ",-1,1,1,1," + std::to_string(id % 2) + "\n";
        if (id % 2 == 0) order.push_back(id);
    }
    for (int id = 301; id < 340; id += 2) order.push_back(id);
    folder.writePackageTable(DATA_TASK, table);
    // The new table is read only because the cached one is dropped before model() builds the
    // tasks.
    DataManager::destroyInstance();
    EXPECT_EQ(ids(model()->getTaskList(TASK_TYPE_ACHIEVEMENT)), order);
}

// Gift 202 is listed from 11:00, claimable from 12:00 and over at 14:00. The steps build on each
// other, as the state is carried from tick to tick, so their order matters.
TEST_F(MainTaskTest, TheStaminaGiftFollowsTheHour) {
    support::ServerClock clock;
    clock.start(kTen);
    observe();
    // Asks for a new list each time, since being listed depends on the hour and not just on the
    // state.
    const auto listed = [] {
        const std::vector<int> daily = ids(MainTaskModel::getInstance()->getTaskList(TASK_TYPE_DAILY));
        return std::find(daily.begin(), daily.end(), 202) != daily.end();
    };
    struct Step {
        int64_t at;
        bool listed;
        int state;
        // List updates heard during this step alone; 0 at 13:00 shows that a tick without a change
        // stays silent.
        size_t updates;
    };
    const Step steps[] = {
        {kTen, false, 0, 0},
        {kTen + kHour - 1, false, 0, 0},
        {kTen + kHour, true, 0, 1},          // 11:00: listed
        {kTen + 2 * kHour, true, 1, 1},      // 12:00: claimable
        {kTen + 3 * kHour, true, 1, 0},      // 13:00: stays
        {kTen + 4 * kHour - 1, true, 1, 0},  // 13:59:59
        {kTen + 4 * kHour, false, 0, 1},     // 14:00: back to 0, gone
    };
    for (const Step& s : steps) {
        // Labels a failure with the seconds since ten o'clock, so 3600 means the 11:00 step.
        SCOPED_TRACE(s.at - kTen);
        notices.clear();
        clock.tickAt(s.at);
        EXPECT_EQ(listed(), s.listed);
        EXPECT_EQ(task(202)->state, s.state);
        EXPECT_EQ(notices.count(TASK_EVENT_LIST_UPDATE), s.updates);
    }
}

// Counting and listing use different tests: at 15:00 state 1 from the server is enough to count,
// but the listing hours ended at 14:00. The others follow display orders 1, 2, 4 and 4.
TEST_F(MainTaskTest, AGiftTheServerMarksDoneOutOfHoursCountsButIsNotListed) {
    support::ServerClock clock;
    clock.start(kTen + 5 * kHour);  // 15:00
    connect();
    observe();
    ASSERT_TRUE(listFrom(R"({"result":1,"data":{"activeList":[202]}})"));
    EXPECT_TRUE(model()->hasActivedTask(TASK_TYPE_DAILY));
    EXPECT_EQ(ids(model()->getTaskList(TASK_TYPE_DAILY)), (std::vector<int>{205, 201, 203, 204}));
    // The next tick, at 16:00, finds the gift outside its hours and sets it back to 0, so the
    // category has nothing claimable left.
    clock.tickAt(kTen + 6 * kHour);
    EXPECT_EQ(task(202)->state, 0);
    EXPECT_FALSE(model()->hasActivedTask(TASK_TYPE_DAILY));
}

}  // namespace
