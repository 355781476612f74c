#pragma once

#include "Utils/Model/Observer.h"

// A member that keeps its owner among the observers of each of the given stores for as
// long as the member lives. Made, it makes the stores and registers in the order given;
// gone, it leaves only the stores that still exist, so a window that outlives the logout's
// teardown makes none of them again. A screen that observes only while on the stage holds
// it in a std::optional, emplaced in onEnter and reset in onExit.
template <class... Stores>
class ScopedObservation {
public:
    explicit ScopedObservation(Observer* owner) : mOwner(owner) { (Stores::getInstance()->addObserver(owner), ...); }
    ~ScopedObservation() { (leave<Stores>(), ...); }
    ScopedObservation(const ScopedObservation&) = delete;
    ScopedObservation& operator=(const ScopedObservation&) = delete;

private:
    template <class Store>
    void leave() const {
        if (Store* store = Store::existingInstance()) store->removeObserver(mOwner);
    }

    Observer* mOwner;
};
