#pragma once

#include <utility>

#include "engine/Ref.h"

namespace engine {

// The end of every create(): takes the creator's reference of a fresh object, runs the
// init on it and hands it to the autorelease pool, or deletes it and gives null when the
// init fails. The caller writes the `new`, so protected constructors need no friends.
template <typename T, typename Init>
T* createInitialisedWith(T* fresh, Init&& init) {
    if (!init(*fresh)) {
        // Through the base, whose destructor is public and virtual.
        delete static_cast<Ref*>(fresh);
        return nullptr;
    }
    fresh->autorelease();
    return fresh;
}

// The same with the object's init(args...).
template <typename T, typename... Args>
T* createInitialised(T* fresh, Args&&... args) {
    return createInitialisedWith(fresh, [&](T& object) { return object.init(std::forward<Args>(args)...); });
}

}  // namespace engine
