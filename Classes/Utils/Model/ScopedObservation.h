#pragma once

#include "Utils/Model/Observer.h"

// A member that keeps its owner among the observers of each of the given stores for as
// long as the member lives. Made, it makes the stores and registers in the order given;
// gone, it leaves only the stores that still exist, so a window that outlives the logout's
// teardown makes none of them again. A screen that observes only while on the stage holds
// it in a std::optional, emplaced in onEnter and reset in onExit.
//
// Only making it needs the stores' definitions: a header may name them by declaration.
template <class... Stores>
class ScopedObservation {
public:
    explicit ScopedObservation(Observer* owner) : mOwner(owner), mLeave(&leaveAll) {
        (Stores::getInstance()->addObserver(owner), ...);
    }
    ~ScopedObservation() { mLeave(mOwner); }
    ScopedObservation(const ScopedObservation&) = delete;
    ScopedObservation& operator=(const ScopedObservation&) = delete;

    // Registers again with each store as it is now: nothing changes where the owner is
    // registered already, a store made again since gets it.
    void renew() const { (Stores::getInstance()->addObserver(mOwner), ...); }

private:
    static void leaveAll(Observer* owner) { (leave<Stores>(owner), ...); }
    template <class Store>
    static void leave(Observer* owner) {
        if (Store* store = Store::existingInstance()) store->removeObserver(owner);
    }

    Observer* mOwner;
    void (*mLeave)(Observer*);
};
