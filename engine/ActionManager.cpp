#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/ActionEntry.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    // Releasing a node may run its destructor, which may call back here: empty first.
    // Every entry left belongs to a node this manager still retains.
    std::vector<Entry*> entries = std::move(entries_);
    entries_.clear();
    for (Entry* entry : entries) {
        if (entry != nullptr) entry->manager = nullptr;
    }
    for (Entry* entry : entries) {
        if (entry == nullptr) continue;
        for (size_t i = 0; i < entry->slots.size(); ++i) {
            Action* action = entry->slots[i].action;
            if (action == nullptr) continue;
            action->runningOn_ = nullptr;
            action->release();
        }
        entry->slots.clear();
        entry->liveActions = 0;
        entry->target->release();
    }
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    ENGINE_ASSERT(action != nullptr && target != nullptr, "an action needs an action and a target");
    if (action == nullptr || target == nullptr) return;
    ENGINE_ASSERT(action->runningOn_ == nullptr, "this action is already running");
    if (action->runningOn_ != nullptr) return;

    Entry* entry = entryFor(target);
    if (entry == nullptr) {
        entry = &target->actionEntry_;
        ENGINE_ASSERT(entry->manager == nullptr, "this node runs its actions in another manager");
        if (entry->manager != nullptr) return;
        if (!updating_ && gaps_ > entries_.size() / 2) closeGaps();
        // Slots emptied during an update stay until it ends: a step of the node may still
        // be going through them.
        if (updating_) {
            slotsEmptiedInUpdate_ = slotsEmptiedInUpdate_ || entry->slots.size() > 0;
        } else {
            entry->slots.clear();
        }
        entry->manager = this;
        entry->order = entries_.size();
        entry->target = target;
        entry->paused = paused;
        entries_.push_back(entry);
        target->retain();
    }
    action->retain();
    action->runningOn_ = target;
    entry->slots.push_back(ActionSlot{action, frame_});
    ++entry->liveActions;
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    Entry* held = action != nullptr && action->runningOn_ != nullptr ? entryFor(action->runningOn_) : nullptr;
    if (held == nullptr) return;
    Entry& entry = *held;
    for (size_t i = 0; i < entry.slots.size(); ++i) {
        if (entry.slots[i].action == action) {
            removeFromEntry(entry, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = entryFor(target);
    if (entry == nullptr) return;
    // Outside update() the slots are taken whole; during it they stay, emptied, for the
    // step in progress.
    // The actions wait on a stack shared with the calls their stop() or release() may
    // make back here: each call works on its own top part and leaves the rest as it was.
    const size_t base = stopping_.size();
    for (size_t i = 0; i < entry->slots.size(); ++i) {
        ActionSlot& slot = entry->slots[i];
        if (slot.action == nullptr) continue;
        slot.action->runningOn_ = nullptr;
        stopping_.push_back(slot.action);
        slot.action = nullptr;
    }
    if (updating_) {
        slotsEmptiedInUpdate_ = true;
    } else {
        entry->slots.clear();
    }
    entry->liveActions = 0;
    const size_t end = stopping_.size();
    // stop() may be game code that calls back here, so the entry is looked up again after.
    for (size_t i = base; i < end; ++i) stopping_[i]->stop();
    if (Entry* again = entryFor(target)) retireIfEmpty(*again);
    for (size_t i = base; i < end; ++i) stopping_[i]->release();
    stopping_.resize(base);
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = entryFor(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = entryFor(target)) entry->paused = false;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(Node* target) const {
    const Entry* entry = entryFor(target);
    return entry == nullptr ? 0 : entry->liveActions;
}

bool ActionManager::hasEndingActions(Node* target) const {
    const Entry* entry = entryFor(target);
    if (entry == nullptr || entry->paused) return false;
    for (size_t i = 0; i < entry->slots.size(); ++i) {
        const Action* action = entry->slots[i].action;
        if (action != nullptr && !action->isDone() && dynamic_cast<const FiniteTimeAction*>(action) != nullptr) {
            return true;
        }
    }
    return false;
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    const Entry* entry = entryFor(target);
    if (entry == nullptr) return nullptr;
    for (size_t i = 0; i < entry->slots.size(); ++i) {
        Action* action = entry->slots[i].action;
        if (action != nullptr && action->getTag() == tag) return action;
    }
    return nullptr;
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Action* action = getActionByTag(tag, target)) removeAction(action);
}

void ActionManager::startFrame() {
    if (lastUpdateFrame_ == frame_) ++frame_;
}

void ActionManager::update(float dt) {
    if (updating_) return;
    startFrame();
    lastUpdateFrame_ = frame_;
    updating_ = true;
    // Targets added from here on only have actions that wait for the next frame.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* entry = entries_[i];
        if (entry != nullptr && !entry->paused) stepEntry(*entry, dt);
    }
    updating_ = false;
    compact();
}

ActionManager::Entry* ActionManager::entryFor(Node* target) const {
    if (target == nullptr || target->actionEntry_.manager != this) return nullptr;
    return &target->actionEntry_;
}

void ActionManager::removeFromEntry(Entry& entry, size_t index) {
    Action* action = entry.slots[index].action;
    Node* target = entry.target;
    action->runningOn_ = nullptr;
    if (updating_) {
        entry.slots[index].action = nullptr;
        slotsEmptiedInUpdate_ = true;
    } else {
        entry.slots.erase(index);
    }
    --entry.liveActions;
    action->stop();
    if (Entry* again = entryFor(target)) retireIfEmpty(*again);
    action->release();
}

void ActionManager::retireIfEmpty(Entry& entry) {
    if (entry.liveActions > 0) return;
    // The entry leaves a gap in the order; the gaps are closed together, when there are
    // more of them than entries (or after the next update), so removing a tree whose every
    // node runs actions stays linear.
    entry.manager = nullptr;
    entries_[entry.order] = nullptr;
    ++gaps_;
    entry.target->release();
}

void ActionManager::stepEntry(Entry& entry, float dt) {
    // Held while its actions step, so a callback that removes the node cannot delete it
    // (and the entry in it) under the action still running.
    Node* target = entry.target;
    target->retain();
    const size_t count = entry.slots.size();
    for (size_t i = 0; i < count && entry.manager == this && !entry.paused; ++i) {
        Action* action = entry.slots[i].action;
        if (action == nullptr || entry.slots[i].addedInFrame == frame_) continue;
        action->retain();
        action->step(dt);
        // The step may have handed the node to another manager, which owns the slots now.
        if (entry.manager == this && entry.slots[i].action == action && action->isDone()) removeFromEntry(entry, i);
        action->release();
    }
    target->release();
}

void ActionManager::closeGaps() {
    entries_.erase(std::remove(entries_.begin(), entries_.end(), nullptr), entries_.end());
    for (size_t i = 0; i < entries_.size(); ++i) entries_[i]->order = i;
    gaps_ = 0;
}

void ActionManager::compact() {
    if (gaps_ > 0) closeGaps();
    if (!slotsEmptiedInUpdate_) return;
    slotsEmptiedInUpdate_ = false;
    for (Entry* entry : entries_) entry->slots.removeEmpty();
}

}  // namespace engine
