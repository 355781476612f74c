#pragma once

#include <functional>
#include <vector>

#include "engine/Node.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Touch;

namespace ext {

// Base of the extension controls: a node that takes touches (one swallowing one-by-one
// listener at its scene-graph priority) and reports control events to registered
// handlers, in the order they were added. Handlers may add or remove handlers while
// they are called; the running round is not affected.
class Control : public Node {
public:
    enum class EventType : unsigned {
        TOUCH_DOWN = 1u << 0,
        DRAG_INSIDE = 1u << 1,
        DRAG_OUTSIDE = 1u << 2,
        DRAG_ENTER = 1u << 3,
        DRAG_EXIT = 1u << 4,
        TOUCH_UP_INSIDE = 1u << 5,
        TOUCH_UP_OUTSIDE = 1u << 6,
        TOUCH_CANCEL = 1u << 7,
        VALUE_CHANGED = 1u << 8,
    };
    using Handler = std::function<void(Ref* sender, EventType event)>;

    ~Control() override;
    bool init() override;

    // events may combine several kinds with operator|. The target is not retained; it
    // names the handler for removal.
    void addTargetWithActionForControlEvents(Ref* target, Handler handler, EventType events);
    void removeTargetWithActionForControlEvents(Ref* target, EventType events);
    void sendActionsForControlEvents(EventType events);

    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    virtual void setSelected(bool selected) { selected_ = selected; }
    bool isSelected() const { return selected_; }
    virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    bool isHighlighted() const { return highlighted_; }

    // Whether the touch lies in the control's rectangle (0, 0)-(content size).
    bool isTouchInside(const Touch* touch) const;

protected:
    Control() = default;

    // Claimed only for an enabled control whose node and ancestors are visible.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    bool isShownWithAncestors() const;
    // What onTouchBegan asks, without acting on it.
    bool wouldClaimTouchAt(const Vec2& location) const;

private:
    struct Registration {
        Ref* target;
        Handler handler;
        unsigned events;
    };

    std::vector<Registration> registrations_;
    EventListenerTouchOneByOne* listener_ = nullptr;  // retained
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
};

inline Control::EventType operator|(Control::EventType a, Control::EventType b) {
    return static_cast<Control::EventType>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

}  // namespace ext
}  // namespace engine
