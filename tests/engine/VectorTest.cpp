/*
 * Checks that the list owns one reference per listing and gives it back on every way out exercised
 * here: erase, popBack, clear, move and destruction. Items append their name to a shared log when
 * deleted, so the tests compare that log to see exactly when the last reference went.
 */
#include "engine/Vector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Log.h"

using namespace engine;

namespace {

// Counts its deletions; on deletion it reads the list it was in, which must no longer
// hold it.
class Item : public Ref {
public:
    Item(std::vector<std::string>& gone, std::string name, const Vector<Item*>* list = nullptr)
        : gone_(gone), name_(std::move(name)), list_(list) {}
    // The list must drop its entry before it releases the object; otherwise the logged name gains
    // " still listed" and the comparisons fail.
    ~Item() override { gone_.push_back(name_ + (list_ != nullptr && list_->contains(this) ? " still listed" : "")); }

private:
    std::vector<std::string>& gone_;
    std::string name_;
    const Vector<Item*>* list_;
};

TEST(EngineVector, HoldsAReferenceToEveryObjectItLists) {
    std::vector<std::string> gone;
    Vector<Item*> list;
    Item* a = new Item(gone, "a", &list);
    Item* b = new Item(gone, "b", &list);
    Item* c = new Item(gone, "c", &list);
    list.pushBack(a);
    list.pushBack(c);
    list.insert(1, b);
    for (Item* item : {a, b, c}) item->release();  // the list's references are all that is left
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.at(1), b);
    EXPECT_EQ(list.getIndex(c), 2);
    // Index 3 is one past the end of three entries and gives null.
    EXPECT_EQ(list.at(3), nullptr);
    EXPECT_TRUE(gone.empty());

    {
        // The copy raises a's count from 1 to 2, and the erase lowers it to 1. Item a is deleted
        // only when the copy goes out of scope.
        Vector<Item*> copy = list;  // retains again
        list.erase(0);
        EXPECT_TRUE(gone.empty());
        EXPECT_EQ(a->getReferenceCount(), 1u);
    }
    EXPECT_EQ(gone, (std::vector<std::string>{"a"}));

    list.eraseObject(c);
    EXPECT_EQ(gone, (std::vector<std::string>{"a", "c"}));
    Vector<Item*> moved = std::move(list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(b->getReferenceCount(), 1u);
    moved.clear();
    EXPECT_EQ(gone, (std::vector<std::string>{"a", "c", "b"}));
}

TEST(EngineVector, DestructionReleasesAndANullIsRefused) {
    std::vector<std::string> gone;
    clearRecordedAssertions();
    {
        Vector<Item*> list;
        // No list is passed, because this item dies inside the list's own destructor. Its count
        // runs 1, 2, 3 with the two pushes, 2 after release, 1 after popBack, and 0 at the end of
        // the scope.
        Item* kept = new Item(gone, "kept");
        list.pushBack(kept);
        list.pushBack(kept);  // listed twice, held twice
        kept->release();
        list.pushBack(nullptr);
        EXPECT_EQ(list.size(), 2u);
        EXPECT_EQ(recordedAssertions().size(), 1u);
        list.popBack();
        EXPECT_TRUE(gone.empty());
    }
    EXPECT_EQ(gone, (std::vector<std::string>{"kept"}));
    clearRecordedAssertions();
}

}  // namespace
