#pragma once

#include <functional>
#include <set>

#include "engine/EventListener.h"
#include "engine/Geometry.h"

namespace engine {

class Event;
class Touch;

// Hears touches one at a time. onTouchBegan answers whether the listener claims the
// touch; only a claimed touch brings it moved, ended or cancelled. While swallowing (read
// at every event of the touch, so it may change midway), a claimed touch goes to no
// listener behind this one; otherwise it goes on to them too.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }
    bool isClaiming(int touchId) const { return claimedTouches_.count(touchId) != 0; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
    // Whether onTouchBegan would claim a touch beginning at this point (design
    // coordinates), answered without acting on it; EventDispatcher::touchClaimersAt asks
    // it (a listener without one may claim any touch).
    std::function<bool(const Vec2&)> claimsAt;
    // For a listener that sets its swallow flag as a touch begins, whether it would swallow
    // one beginning at this point; without one the flag answers.
    std::function<bool(const Vec2&)> swallowsAt;
    bool wouldSwallowAt(const Vec2& location) const { return swallowsAt ? swallowsAt(location) : swallowTouches_; }

private:
    friend class EventDispatcher;

    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

    bool swallowTouches_ = false;
    std::set<int> claimedTouches_;
};

}  // namespace engine
