#pragma once

#include <cstddef>

#include "engine/ActionSlots.h"

namespace engine {

class ActionManager;
class Node;

// One node's actions in the manager that runs them. It lives in the node, so finding a
// node's actions costs no lookup, and a node that gets or loses its actions costs the
// manager no allocation: removing a whole scene of them frees only the actions.
struct ActionEntry {
    const ActionManager* manager = nullptr;  // null while no manager runs the node's actions
    size_t order = 0;                        // its place in the manager's order
    Node* target = nullptr;
    ActionSlots slots;
    size_t liveActions = 0;
    bool paused = false;
};

}  // namespace engine
