/*
 * Makes autoreleased keyboard listeners; adding one to the dispatcher retains it.
 */
#include "engine/EventListenerKeyboard.h"

namespace engine {

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

}  // namespace engine
