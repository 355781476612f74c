#pragma once

#include <functional>

#include "engine/EventListener.h"

namespace engine {

class Event;

enum class KeyCode { KEY_NONE, KEY_BACK };

// Hears keys; every active listener hears each key, front-most first, unless one stops
// the event.
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

}  // namespace engine
