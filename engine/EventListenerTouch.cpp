/*
 * Makes autoreleased touch listeners, which swallow nothing until setSwallowTouches turns it on.
 */
#include "engine/EventListenerTouch.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

}  // namespace engine
