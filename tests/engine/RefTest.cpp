/*
 * Checks the ways a reference-counted object may die: by the pool's drain at the end of a frame,
 * by a plain delete, and by a delete while a reference is still held. A destroyed Probe adds one
 * to a counter in the fixture, so deletions can be counted after the objects are gone.
 */
#include "engine/Ref.h"

#include <gtest/gtest.h>

#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Log.h"

using namespace engine;

namespace {

class Probe : public Ref {
public:
    static Probe* create(int* deletions) {
        auto* probe = new Probe(deletions);
        probe->autorelease();
        return probe;
    }
    explicit Probe(int* deletions) : deletions_(deletions) {}
    ~Probe() override {
        ++*deletions_;
        if (other != nullptr) delete other;
    }
    Probe* other = nullptr;

private:
    int* deletions_;
};

class Autorelease : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance()->reset(); }
    void TearDown() override { Director::getInstance()->reset(); }
    int deletions = 0;
};

TEST_F(Autorelease, PoolDrainsAtTheEndOfTheFrame) {
    Probe* kept = Probe::create(&deletions);
    Probe::create(&deletions);
    kept->retain();
    // Creation gives one reference and retain a second. The drain takes one from both probes, so
    // the kept one falls from 2 to 1 and the other from 1 to 0.
    EXPECT_EQ(kept->getReferenceCount(), 2u);
    EXPECT_TRUE(PoolManager::getInstance()->contains(kept));
    Director::getInstance()->mainLoop(0.02f);
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_EQ(PoolManager::getInstance()->size(), 0u);
    kept->release();
    EXPECT_EQ(deletions, 2);
}

TEST_F(Autorelease, PlainDeleteOfAnUnretainedObjectIsAllowed) {
    delete new Probe(&deletions);  // never autoreleased, as a message frame
    Probe* autoreleased = Probe::create(&deletions);
    delete autoreleased;
    // The pool must have forgotten the deleted probe, or the next frame's drain would release
    // freed memory.
    EXPECT_FALSE(PoolManager::getInstance()->contains(autoreleased));
    Director::getInstance()->mainLoop(0.02f);
    EXPECT_EQ(deletions, 2);

    // One object of the drain deletes a later one by hand.
    Probe* first = Probe::create(&deletions);
    // The pool still lists `other` when the destructor of `first` deletes it, so the drain must
    // cope with an entry that vanishes under it.
    first->other = Probe::create(&deletions);
    PoolManager::getInstance()->drain();
    EXPECT_EQ(deletions, 4);
}

TEST_F(Autorelease, DeletingAnObjectOthersRetainIsReported) {
    clearRecordedAssertions();
    auto* probe = new Probe(&deletions);
    probe->retain();
    delete probe;
    EXPECT_EQ(recordedAssertions().size(), 1u);
    clearRecordedAssertions();
}

}  // namespace
