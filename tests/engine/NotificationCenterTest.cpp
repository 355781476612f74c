/*
 * Checks that NotificationCenter calls the observers of a name during the post itself, in the
 * order they registered. Handlers made by noting append a line to seen, which the tests compare
 * with the calls they expect.
 */
#include "engine/NotificationCenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Ref.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

// Observers are objects kept for the whole test; only their addresses matter.
class Notifications : public ::testing::Test {
protected:
    void SetUp() override {
        // The center is one instance for the process. It is dropped before and after each test, or
        // handlers holding this fixture's address would outlive it.
        NotificationCenter::destroyInstance();
        clearRecordedAssertions();
    }
    void TearDown() override { NotificationCenter::destroyInstance(); }

    NotificationCenter* center() { return NotificationCenter::getInstance(); }
    NotificationCenter::Handler noting(const std::string& who) {
        return [this, who](Ref* object) {
            // The suffix tells which object the post carried: " a" for the target a, " -" for null
            // and " ?" for another one.
            seen.push_back(who + (object == &a ? " a" : object == nullptr ? " -" : " ?"));
        };
    }

    struct Target : Ref {};
    Target a, b, c;
    Lines seen;
};

TEST_F(Notifications, APostReachesItsObserversAtOnceInRegistrationOrder) {
    center()->addObserver(&b, noting("b test"), "test");
    center()->addObserver(&a, noting("a other"), "other");
    center()->addObserver(&a, noting("a test"), "test");
    center()->addObserver(&b, noting("b twice"), "test");  // same target and name: ignored
    center()->postNotification("test", &a);
    EXPECT_EQ(seen, (Lines{"b test a", "a test a"}));
    center()->postNotification("nobody");
    center()->postNotification("other");
    EXPECT_EQ(seen, (Lines{"b test a", "a test a", "a other -"}));
}

TEST_F(Notifications, RemovingATargetDropsAllItsNames) {
    center()->addObserver(&a, noting("a test"), "test");
    center()->addObserver(&a, noting("a money"), "getMoney");
    center()->addObserver(&b, noting("b test"), "test");
    center()->removeAllObservers(&a);
    center()->postNotification("test");
    center()->postNotification("getMoney");
    EXPECT_EQ(seen, (Lines{"b test -"}));
}

// A group passes the turn on "test" and, at the last digit, posts "getMoney" from inside
// the handler; the screen stops listening when it hears it.
TEST_F(Notifications, HandlersMayPostAddAndRemove) {
    center()->addObserver(
        &a,
        [this](Ref*) {
            seen.push_back("a test");
            center()->postNotification("getMoney");
            center()->removeAllObservers(&b);                     // later in this post: not called
            center()->addObserver(&c, noting("c test"), "test");  // hears the next post
        },
        "test");
    center()->addObserver(&b, noting("b test"), "test");
    center()->addObserver(
        &c,
        [this](Ref*) {
            seen.push_back("c money");
            // Removal takes all of a target's names, so it matters that this runs inside the
            // nested post, before the outer handler registers c for "test".
            center()->removeAllObservers(&c);  // itself, while running
        },
        "getMoney");
    center()->postNotification("test");
    EXPECT_EQ(seen, (Lines{"a test", "c money"}));
    // In this second post "getMoney" finds no listener, and adding c for "test" again is ignored
    // as a repeat. The registration left by the first post is what brings "c test -".
    center()->postNotification("test");
    center()->postNotification("getMoney");
    EXPECT_EQ(seen, (Lines{"a test", "c money", "a test", "c test -"}));
}

TEST_F(Notifications, MemberHandlersAndRefusedRegistrations) {
    struct Group : Ref {
        int heard = 0;
        void setNotity(Ref*) { ++heard; }
    } group;
    center()->addObserver(&group, &Group::setNotity, "test");
    center()->addObserver(nullptr, noting("null"), "test");
    center()->addObserver(&a, NotificationCenter::Handler(), "test");
    center()->postNotification("test");
    // The null target and the empty handler are refused with one assertion each, and neither keeps
    // the valid observer from being called.
    EXPECT_EQ(recordedAssertions().size(), 2u);
    clearRecordedAssertions();
    EXPECT_EQ(group.heard, 1);
    EXPECT_TRUE(seen.empty());
    // group is a local and dies before TearDown drops the center, so its registration is taken
    // back here.
    center()->removeAllObservers(&group);
}

}  // namespace
