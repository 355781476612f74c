#pragma once

#include "engine/Ref.h"

namespace engine {

class Node;

// Base of the input listeners. A listener is bound to one node (scene-graph priority) and
// hears events only while that node is in the running scene; it goes away with the node.
class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD };

    Type getType() const { return type_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Added to the dispatcher and not removed since.
    bool isRegistered() const { return registered_; }
    Node* getAssociatedNode() const { return node_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;

    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
};

}  // namespace engine
