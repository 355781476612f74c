/*
 * Checks how an observable keeps its observers and passes records to them. The fixture's three
 * observers append to one shared log, so the order of its entries is the order of the calls across
 * observers. Tests register observers, notify, and then compare the caller numbers or the copied
 * fields in the log. Where an observer has an action, it runs in the middle of a pass and changes
 * the record or the list, or starts a further pass.
 */
#include "Utils/Model/Observable.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"

namespace {

// Holds copies of the record's fields rather than a pointer to it, since the same record goes on
// to later observers and may be changed on the way.
struct Seen {
    int who;
    Observable* source;
    void* data;
    int id;
};

// Records every call; an optional action runs inside updateSelf.
class RecordingObserver : public Observer {
public:
    RecordingObserver(int who, std::vector<Seen>& log) : mWho(who), mLog(log) {}
    void updateSelf(void* param) override {
        auto* p = static_cast<ObserverParam*>(param);
        mLog.push_back({mWho, p->source, p->data, p->id});
        // The entry is logged before the action runs, so it shows the record as it arrived; what
        // the action changes appears only in the entry of a later observer.
        if (onCall) onCall(p);
    }
    std::function<void(ObserverParam*)> onCall;

private:
    int mWho;
    std::vector<Seen>& mLog;
};

class ObservableTest : public ::testing::Test {
protected:
    // Declared before the observers because they keep a reference to it: members are built in this
    // order and destroyed in reverse.
    std::vector<Seen> log;
    Observable model;
    RecordingObserver a{1, log}, b{2, log}, c{3, log};
};

std::vector<int> callers(const std::vector<Seen>& log) {
    std::vector<int> who;
    for (const Seen& s : log) who.push_back(s.who);
    return who;
}

}  // namespace

TEST_F(ObservableTest, NoDuplicatesAndOneRemovalRemoves) {
    model.addObserver(&a);
    model.addObserver(&a);
    model.removeObserver(&b);  // not registered
    model.notifyObservers(nullptr);
    EXPECT_EQ(callers(log), std::vector<int>{1});
    model.removeObserver(&a);
    EXPECT_FALSE(model.isObserverExist(&a));
    model.notifyObservers(nullptr);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(ObservableTest, NullParamGivesAFreshRecordInRegistrationOrder) {
    model.addObserver(&b);
    model.addObserver(&a);
    // With no record given, the observers still receive one, with the observable as its source.
    model.notifyObservers(nullptr);
    ASSERT_EQ(callers(log), (std::vector<int>{2, 1}));
    for (const Seen& s : log) {
        EXPECT_EQ(s.source, &model);
        EXPECT_EQ(s.data, nullptr);
        EXPECT_EQ(s.id, -1);
    }
}

TEST_F(ObservableTest, GivenRecordIsSharedAndSourceOverwritten) {
    Observable other;
    int payload = 5;
    ObserverParam param;
    param.source = &other;
    param.data = &payload;
    param.id = 12025;
    a.onCall = [](ObserverParam* p) { p->id = 777; };
    model.addObserver(&a);
    model.addObserver(&b);
    model.notifyObservers(&param);
    EXPECT_EQ(param.source, &model);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].id, 12025);
    EXPECT_EQ(log[1].id, 777);  // the change of the first is seen by the next
    EXPECT_EQ(log[1].data, &payload);
}

TEST_F(ObservableTest, AChangeReachesEveryObserverWithItsIdDataAndSource) {
    int payload = 5;
    model.addObserver(&a);
    model.addObserver(&b);
    // Two changes to two observers give four entries: a and b with 10018, then a and b with 2.
    // Entry 3 is therefore b's view of the second change, which carries no data.
    model.notifyChange(10018, &payload);
    model.notifyChange(2);
    ASSERT_EQ(log.size(), 4u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(log[i].source, &model);
        EXPECT_EQ(log[i].id, 10018);
        EXPECT_EQ(log[i].data, &payload);
    }
    EXPECT_EQ(log[3].id, 2);
    EXPECT_EQ(log[3].data, nullptr);
}

TEST_F(ObservableTest, WithoutObserversAGivenRecordIsUntouched) {
    Observable other;
    ObserverParam param;
    param.source = &other;
    model.notifyObservers(&param);
    // An empty list leaves even the source alone, unlike a pass with observers, which replaces it.
    EXPECT_EQ(param.source, &other);
}

TEST_F(ObservableTest, ObserversChangingTheListDuringAPass) {
    // a removes c (not yet called) and itself, and adds b: c is not called, b waits.
    a.onCall = [&](ObserverParam*) {
        model.removeObserver(&c);
        model.removeObserver(&a);
        model.addObserver(&b);
    };
    model.addObserver(&a);
    model.addObserver(&c);
    model.notifyObservers(nullptr);
    EXPECT_EQ(callers(log), std::vector<int>{1});
    EXPECT_FALSE(model.isObserverExist(&a));
    EXPECT_TRUE(model.isObserverExist(&b));

    log.clear();
    model.notifyObservers(nullptr);
    EXPECT_EQ(callers(log), std::vector<int>{2});
}

TEST_F(ObservableTest, NestedNotificationKeepsBothPassesValid) {
    bool nested = false;
    // The outer pass calls a, which removes b and starts an inner pass; that calls a again, where
    // the flag ends the recursion. Back in the outer pass b is already gone, so the log reads 1,
    // 1.
    a.onCall = [&](ObserverParam*) {
        if (nested) return;
        nested = true;
        model.removeObserver(&b);
        model.notifyObservers(nullptr);
    };
    model.addObserver(&a);
    model.addObserver(&b);
    model.notifyObservers(nullptr);
    EXPECT_EQ(callers(log), (std::vector<int>{1, 1}));
    EXPECT_TRUE(model.equals(model));
    EXPECT_FALSE(model.equals(Observable()));
}
