#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Action;
class Node;
struct ActionEntry;

// Runs the actions of every node. It retains each action and, while the node has
// actions, the node. A node's actions run in one manager at a time.
//
// Time: an action added during a frame (or between frames k and k+1, where it counts as
// frame k) takes its first step in the update of the next frame, as the scheduler does
// with timers; each step gets the frame's time-scaled dt.
//
// Actions and nodes may be added, removed or stopped from inside an action's own
// callback: the action and its node stay alive until its step returns, and an action
// removed during update() takes no further step. Game thread only.
class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // paused applies when the target has no actions yet; otherwise the target keeps its
    // current state. Adding an action that is already running is refused.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    size_t getNumberOfRunningActionsInTarget(Node* target) const;
    // True while the target, not paused, runs an action that ends by itself: any but an
    // endless one (RepeatForever), so a screen's entrance can be told over.
    bool hasEndingActions(Node* target) const;
    // The first running action of the target with that tag (in the order run), or null.
    Action* getActionByTag(int tag, Node* target) const;
    void removeActionByTag(int tag, Node* target);

    // Marks the start of a frame: what is added from now on waits for the next frame's
    // update. The director calls it first thing in every frame; update() calls it when
    // nobody did.
    void startFrame();
    // dt is already scaled by the scheduler's time scale.
    void update(float dt);

private:
    using Entry = ActionEntry;

    Entry* entryFor(Node* target) const;
    void removeFromEntry(Entry& entry, size_t index);
    void retireIfEmpty(Entry& entry);
    void stepEntry(Entry& entry, float dt);
    void compact();
    void closeGaps();

    // The entries (in their nodes) in the order their targets got actions; null where one
    // left, so a node that loses its actions costs no search.
    std::vector<Entry*> entries_;
    std::vector<Action*> stopping_;
    size_t gaps_ = 0;
    bool slotsEmptiedInUpdate_ = false;
    uint64_t frame_ = 0;
    uint64_t lastUpdateFrame_ = 0;
    bool updating_ = false;
};

}  // namespace engine
