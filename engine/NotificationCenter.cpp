/*
 * Keeps observers as shared records in one list and delivers a post by walking a copy of that
 * list. Removal clears a record's live flag and also erases it from the list: the flag reaches
 * posts already walking a copy, the erasure serves later ones. The center is built on first use,
 * and after destroyInstance() the next getInstance() makes a new, empty one.
 */
#include "engine/NotificationCenter.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

struct NotificationCenter::Observer {
    Ref* target;
    std::string name;
    Handler handler;
    bool live = true;
};

namespace {
std::unique_ptr<NotificationCenter>& instance() {
    static std::unique_ptr<NotificationCenter> center;
    return center;
}
}  // namespace

NotificationCenter* NotificationCenter::getInstance() {
    std::unique_ptr<NotificationCenter>& center = instance();
    if (!center) center.reset(new NotificationCenter());
    return center.get();
}

void NotificationCenter::destroyInstance() { instance().reset(); }

void NotificationCenter::addObserver(Ref* target, Handler handler, const std::string& name) {
    ENGINE_ASSERT(target != nullptr && handler, "an observer needs a target and a handler");
    if (target == nullptr || !handler) return;
    // Only target and name form the key, as std::function objects cannot be compared with each
    // other.
    const bool known = std::any_of(observers_.begin(), observers_.end(), [&](const std::shared_ptr<Observer>& o) {
        return o->target == target && o->name == name;
    });
    if (known) return;
    observers_.push_back(std::make_shared<Observer>(Observer{target, name, std::move(handler)}));
}

void NotificationCenter::removeAllObservers(const Ref* target) {
    for (const std::shared_ptr<Observer>& observer : observers_) {
        if (observer->target == target) observer->live = false;
    }
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                    [](const std::shared_ptr<Observer>& o) { return !o->live; }),
                     observers_.end());
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    // Handlers may add observers, which can reallocate observers_; looping over the copy keeps the
    // iterators valid.
    const std::vector<std::shared_ptr<Observer>> listening = observers_;
    for (const std::shared_ptr<Observer>& observer : listening) {
        // The flag is tested just before each call: if A and B are registered in that order and A
        // removes B, B is skipped in this same post.
        if (observer->live && observer->name == name) observer->handler(object);
    }
}

}  // namespace engine
