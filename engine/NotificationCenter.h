#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

// Broadcast of named messages to registered observers. A post calls, at once and in the
// order they registered, every observer of that name registered when the post began;
// handlers may post, add and remove observers (a removed observer is not called any
// more, even by the post under way; one added during a post hears the next post).
// Targets are keys only, not retained: a target removes its registrations before it
// goes. Game thread only.
class NotificationCenter {
public:
    using Handler = std::function<void(Ref* object)>;

    static NotificationCenter* getInstance();
    // Drops every registration; not from inside a handler.
    static void destroyInstance();

    // A second registration of the same target and name is ignored (the first handler
    // stays); an empty handler or a null target is refused.
    void addObserver(Ref* target, Handler handler, const std::string& name);
    template <class T>
    void addObserver(T* target, void (T::*selector)(Ref*), const std::string& name) {
        addObserver(
            target, [target, selector](Ref* object) { (target->*selector)(object); }, name);
    }
    void removeAllObservers(const Ref* target);
    // The object is handed to every handler as it is (null when there is none).
    void postNotification(const std::string& name, Ref* object = nullptr);

private:
    struct Observer;

    NotificationCenter() = default;

    // In registration order; a post holds its own copy, so removal never pulls an
    // observer out from under a running handler.
    std::vector<std::shared_ptr<Observer>> observers_;
};

}  // namespace engine
