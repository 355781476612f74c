/*
 * Keeps raw observer pointers and calls them in order, staying valid while observers change the
 * list from inside a call. notifyChange wraps an id and data in a parameter on its own stack and
 * passes it to notifyObservers. The pass depth links the two sides: while it is above zero,
 * removal only nulls an entry, and the outermost pass erases the nulls at its end.
 */
#include "Utils/Model/Observable.h"

#include <algorithm>

#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"

Observable::~Observable() { mObservers.clear(); }

void Observable::addObserver(Observer* observer) {
    if (observer == nullptr || isObserverExist(observer)) return;
    mObservers.push_back(observer);
}

void Observable::removeObserver(Observer* observer) {
    const auto found = std::find(mObservers.begin(), mObservers.end(), observer);
    if (found == mObservers.end() || observer == nullptr) return;
    // Erasing here would shift later entries under the running loop. If A removes B from A, B, C,
    // the list becomes A, null, C and C is still called.
    if (mPassDepth > 0) {
        *found = nullptr;
    } else {
        mObservers.erase(found);
    }
}

bool Observable::isObserverExist(Observer* observer) const {
    // Null is refused first because a nulled entry would match it during a pass.
    return observer != nullptr && std::find(mObservers.begin(), mObservers.end(), observer) != mObservers.end();
}

void Observable::notifyChange(int id, void* data) {
    ObserverParam param;
    param.id = id;
    param.data = data;
    notifyObservers(&param);
}

void Observable::notifyObservers(void* param) {
    auto* shared = static_cast<ObserverParam*>(param);
    if (shared != nullptr && !mObservers.empty()) shared->source = this;
    ++mPassDepth;
    // Taken before the loop, so observers appended by a call wait for the next pass.
    const size_t count = mObservers.size();
    for (size_t i = 0; i < count; ++i) {
        Observer* observer = mObservers[i];
        if (observer == nullptr) continue;
        if (shared != nullptr) {
            observer->updateSelf(shared);
        } else {
            ObserverParam fresh;
            fresh.source = this;
            observer->updateSelf(&fresh);
        }
    }
    if (--mPassDepth == 0) {
        mObservers.erase(std::remove(mObservers.begin(), mObservers.end(), nullptr), mObservers.end());
    }
}

bool Observable::equals(const Observable& other) const { return this == &other; }
