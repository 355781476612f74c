#pragma once

#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Node.h"

namespace engine {

class Event;
class Touch;

// The touch listener a node keeps for itself: retained, at the node's scene-graph
// priority, handing every touch to the node's own handlers. The caller names the
// handlers, so they may be protected; virtual ones dispatch as usual.
template <typename Owner>
EventListenerTouchOneByOne* addOwnTouchListener(Owner* owner, bool swallow, bool (Owner::*began)(Touch*, Event*),
                                                void (Owner::*moved)(Touch*, Event*),
                                                void (Owner::*ended)(Touch*, Event*),
                                                void (Owner::*cancelled)(Touch*, Event*)) {
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    listener->retain();
    listener->setSwallowTouches(swallow);
    listener->onTouchBegan = [owner, began](Touch* touch, Event* event) { return (owner->*began)(touch, event); };
    listener->onTouchMoved = [owner, moved](Touch* touch, Event* event) { (owner->*moved)(touch, event); };
    listener->onTouchEnded = [owner, ended](Touch* touch, Event* event) { (owner->*ended)(touch, event); };
    listener->onTouchCancelled = [owner, cancelled](Touch* touch, Event* event) { (owner->*cancelled)(touch, event); };
    owner->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, owner);
    return listener;
}

// Unregisters and releases the listener and forgets it; nothing for null.
void removeOwnTouchListener(const Node* owner, EventListenerTouchOneByOne*& listener);

}  // namespace engine
