#pragma once

namespace engine {

class Node;

// One input event as listeners see it.
class Event {
public:
    enum class Type { TOUCH, KEYBOARD };

    explicit Event(Type type) : type_(type) {}
    Type getType() const { return type_; }
    // The node of the listener being called.
    Node* getCurrentTarget() const { return currentTarget_; }
    // No listener after the current one gets this event.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

private:
    friend class EventDispatcher;

    Type type_;
    Node* currentTarget_ = nullptr;
    bool stopped_ = false;
};

}  // namespace engine
