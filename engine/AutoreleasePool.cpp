#include "engine/AutoreleasePool.h"

#include <algorithm>

#include "engine/Ref.h"

namespace engine {

PoolManager* PoolManager::getInstance() {
    // Never destroyed: objects released during static destruction still find it.
    static PoolManager* instance = new PoolManager();
    return instance;
}

void PoolManager::addObject(Ref* object) {
    ++object->pendingAutoreleases_;
    objects_.push_back(object);
}

void PoolManager::drain() {
    if (!draining_.empty()) return;  // a destructor asked again: the running drain goes on
    while (!objects_.empty()) {
        draining_.swap(objects_);
        for (size_t i = 0; i < draining_.size(); ++i) {
            // A destructor earlier in this batch may have deleted a later entry by hand.
            Ref* object = draining_[i];
            if (object == nullptr) continue;
            draining_[i] = nullptr;
            --object->pendingAutoreleases_;
            object->release();
        }
        draining_.clear();
    }
}

bool PoolManager::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

void PoolManager::forget(Ref* object) {
    objects_.erase(std::remove(objects_.begin(), objects_.end(), object), objects_.end());
    std::replace(draining_.begin(), draining_.end(), object, static_cast<Ref*>(nullptr));
    object->pendingAutoreleases_ = 0;
}

}  // namespace engine
