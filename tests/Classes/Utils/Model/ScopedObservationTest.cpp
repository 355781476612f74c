/*
 * Checks that an observation object ties an owner's registration with one or more stores to its
 * own lifetime. Constructing it registers the window with the current instance of the named
 * stores, and its destruction takes the window out again. The stores are single instances that can
 * be destroyed and made anew while an observation lives, so the tests mix their teardown with that
 * lifetime.
 */
#include "Utils/Model/ScopedObservation.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "Utils/Model/Observable.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Model/SingleInstance.h"

namespace {

class FirstStore : public Observable, public SingleInstance<FirstStore> {
    // The constructor is private, so the base needs friendship to build the one instance.
    friend class SingleInstance<FirstStore>;
    FirstStore() = default;
};

class SecondStore : public Observable, public SingleInstance<SecondStore> {
    friend class SingleInstance<SecondStore>;
    SecondStore() = default;
};

class Window : public Observer {
public:
    void updateSelf(void* param) override { heard.push_back(static_cast<ObserverParam*>(param)->id); }
    std::vector<int> heard;
};

class ScopedObservationTest : public ::testing::Test {
protected:
    // The stores outlive a test body; without this, instances left by one test would be found by
    // the next.
    void TearDown() override {
        FirstStore::destroyInstance();
        SecondStore::destroyInstance();
    }
};

}  // namespace

TEST_F(ScopedObservationTest, TheOwnerHearsEachStoreWhileItLivesAndNotAfter) {
    Window window;
    {
        ScopedObservation<FirstStore, SecondStore> observation(&window);
        FirstStore::getInstance()->notifyChange(1);
        SecondStore::getInstance()->notifyChange(2);
        EXPECT_EQ(window.heard, (std::vector<int>{1, 2}));
    }
    FirstStore::getInstance()->notifyChange(3);
    SecondStore::getInstance()->notifyChange(4);
    EXPECT_EQ(window.heard, (std::vector<int>{1, 2}));
    EXPECT_FALSE(FirstStore::getInstance()->isObserverExist(&window));
    EXPECT_FALSE(SecondStore::getInstance()->isObserverExist(&window));
}

TEST_F(ScopedObservationTest, GoingAfterTheStoresWereTornDownMakesNoneAgain) {
    Window window;
    {
        ScopedObservation<FirstStore, SecondStore> observation(&window);
        FirstStore::destroyInstance();
        SecondStore::destroyInstance();
    }
    // existingInstance only looks, while getInstance would make a store and so spoil the check.
    EXPECT_EQ(FirstStore::existingInstance(), nullptr);
    EXPECT_EQ(SecondStore::existingInstance(), nullptr);
}

TEST_F(ScopedObservationTest, AStoreMadeAgainAfterTheTeardownDoesNotReachTheOwner) {
    Window window;
    ScopedObservation<FirstStore> observation(&window);
    FirstStore::destroyInstance();
    // getInstance builds a new store with an empty list; the observation registered with the old
    // one and does not follow by itself.
    FirstStore::getInstance()->notifyChange(5);
    EXPECT_TRUE(window.heard.empty());
}

TEST_F(ScopedObservationTest, RenewingReachesAStoreMadeAgainAndKeepsTheOrderOfTheOthers) {
    Window first;
    Window second;
    ScopedObservation<FirstStore> renewed(&first);
    ScopedObservation<FirstStore> other(&second);
    renewed.renew();
    FirstStore::getInstance()->notifyChange(1);
    EXPECT_EQ(first.heard, std::vector<int>{1});
    EXPECT_EQ(second.heard, std::vector<int>{1});
    FirstStore::destroyInstance();
    // Only the renewed observation moves to the new store, so second keeps just its first id.
    renewed.renew();
    FirstStore::getInstance()->notifyChange(2);
    EXPECT_EQ(first.heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(second.heard, std::vector<int>{1});
}

// Observing only while on the stage: emplaced on entering, reset on leaving.
TEST_F(ScopedObservationTest, AnOptionalOneObservesFromEmplaceToReset) {
    Window window;
    std::optional<ScopedObservation<FirstStore>> observation;
    EXPECT_EQ(FirstStore::existingInstance(), nullptr);
    observation.emplace(&window);
    FirstStore::getInstance()->notifyChange(6);
    observation.reset();
    FirstStore::getInstance()->notifyChange(7);
    observation.emplace(&window);
    // Emplacing over a held observation destroys that one before building the next, so the window
    // is registered anew and 8 arrives once. The 7 was sent between reset and emplace and is
    // missed.
    observation.emplace(&window);
    FirstStore::getInstance()->notifyChange(8);
    EXPECT_EQ(window.heard, (std::vector<int>{6, 8}));
}
