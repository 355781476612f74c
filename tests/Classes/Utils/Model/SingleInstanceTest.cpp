/*
 * Checks that a single instance is made on first request, stays the same until destroyed and can
 * then be made afresh, even when several threads ask first at once. A counted class numbers its
 * instances, so a second construction shows up in the counter.
 */
#include "Utils/Model/SingleInstance.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

class Counted : public SingleInstance<Counted> {
public:
    static std::atomic<int> made;
    static int seenWhileDying;
    int serial = 0;

private:
    friend class SingleInstance<Counted>;
    Counted() : serial(++made) {}
    // Asks for the instance from inside its own destructor. If the pointer were cleared before the
    // deletion, this call would build another object and made would rise to 2.
    ~Counted() { seenWhileDying = getInstance()->serial; }
};

std::atomic<int> Counted::made{0};
int Counted::seenWhileDying = 0;

}  // namespace

TEST(SingleInstance, OneUntilDestroyedThenAFreshOne) {
    Counted::destroyInstance();
    Counted::made = 0;
    EXPECT_EQ(Counted::existingInstance(), nullptr);
    Counted* first = Counted::getInstance();
    EXPECT_EQ(Counted::getInstance(), first);
    EXPECT_EQ(Counted::existingInstance(), first);
    EXPECT_EQ(Counted::made, 1);

    Counted::destroyInstance();
    EXPECT_EQ(Counted::seenWhileDying, 1);  // its destructor still reached itself
    EXPECT_EQ(Counted::existingInstance(), nullptr);
    EXPECT_EQ(Counted::made, 1);
    // The counter was not reset in between, so the second instance carries 2.
    EXPECT_EQ(Counted::getInstance()->serial, 2);
    Counted::destroyInstance();
    Counted::destroyInstance();  // nothing left: no fault
}

TEST(SingleInstance, RacingFirstCallsMakeOne) {
    Counted::destroyInstance();
    Counted::made = 0;
    std::vector<Counted*> seen(8, nullptr);
    std::vector<std::thread> threads;
    // A thread writes only its own element and the vector keeps its size, so no lock is needed;
    // the results are read after the joins.
    for (Counted*& slot : seen) threads.emplace_back([&slot] { slot = Counted::getInstance(); });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(Counted::made, 1);
    for (Counted* instance : seen) EXPECT_EQ(instance, seen[0]);
    Counted::destroyInstance();
}
