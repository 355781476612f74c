#include "engine/ext/Control.h"

#include <algorithm>

#include "engine/OwnTouchListener.h"
#include "engine/Touch.h"

namespace engine {
namespace ext {

Control::~Control() { removeOwnTouchListener(this, listener_); }

bool Control::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    listener_ = addOwnTouchListener(this, true, &Control::onTouchBegan, &Control::onTouchMoved, &Control::onTouchEnded,
                                    &Control::onTouchCancelled);
    listener_->claimsAt = [this](const Vec2& location) { return wouldClaimTouchAt(location); };
    return true;
}

void Control::addTargetWithActionForControlEvents(Ref* target, Handler handler, EventType events) {
    if (!handler) return;
    registrations_.push_back(Registration{target, std::move(handler), static_cast<unsigned>(events)});
}

void Control::removeTargetWithActionForControlEvents(Ref* target, EventType events) {
    const unsigned removed = static_cast<unsigned>(events);
    for (Registration& registration : registrations_) {
        if (registration.target == target) registration.events &= ~removed;
    }
    registrations_.erase(std::remove_if(registrations_.begin(), registrations_.end(),
                                        [](const Registration& registration) { return registration.events == 0; }),
                         registrations_.end());
}

void Control::sendActionsForControlEvents(EventType events) {
    const std::vector<Registration> round = registrations_;
    retain();
    for (unsigned bit = 1; bit != 0 && bit <= static_cast<unsigned>(EventType::VALUE_CHANGED); bit <<= 1) {
        if ((static_cast<unsigned>(events) & bit) == 0) continue;
        for (const Registration& registration : round) {
            if (registration.events & bit) registration.handler(this, static_cast<EventType>(bit));
        }
    }
    release();
}

bool Control::isTouchInside(const Touch* touch) const {
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(convertTouchToNodeSpace(touch));
}

bool Control::isShownWithAncestors() const {
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool Control::wouldClaimTouchAt(const Vec2& location) const {
    const Size& size = getContentSize();
    return enabled_ && isShownWithAncestors() &&
           Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(location));
}

bool Control::onTouchBegan(Touch* touch, Event*) { return touch != nullptr && wouldClaimTouchAt(touch->getLocation()); }

void Control::onTouchMoved(Touch*, Event*) {}

void Control::onTouchEnded(Touch*, Event*) {}

void Control::onTouchCancelled(Touch*, Event*) {}

}  // namespace ext
}  // namespace engine
