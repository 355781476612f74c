#include "engine/ActionManager.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    // Releasing a node may run its destructor, which may call back here: empty first.
    std::vector<std::unique_ptr<Entry>> entries = std::move(entries_);
    entries_.clear();
    byTarget_.clear();
    running_.clear();
    for (const std::unique_ptr<Entry>& entry : entries) {
        if (entry->retired) continue;
        for (const Slot& slot : entry->slots) {
            if (slot.action != nullptr) slot.action->release();
        }
        entry->target->release();
    }
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    ENGINE_ASSERT(action != nullptr && target != nullptr, "an action needs an action and a target");
    if (action == nullptr || target == nullptr) return;
    ENGINE_ASSERT(running_.count(action) == 0, "this action is already running");
    if (running_.count(action) != 0) return;

    Entry* entry = entryFor(target);
    if (entry == nullptr) {
        entries_.push_back(std::make_unique<Entry>());
        entry = entries_.back().get();
        entry->target = target;
        entry->paused = paused;
        target->retain();
        byTarget_[target] = entry;
    }
    action->retain();
    running_[action] = entry;
    entry->slots.push_back(Slot{action, frame_});
    ++entry->liveActions;
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    const auto found = running_.find(action);
    if (found == running_.end()) return;
    Entry& entry = *found->second;
    const auto slot =
        std::find_if(entry.slots.begin(), entry.slots.end(), [action](const Slot& s) { return s.action == action; });
    removeFromEntry(entry, static_cast<size_t>(slot - entry.slots.begin()));
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = entryFor(target);
    if (entry == nullptr) return;
    std::vector<Action*> removed;
    for (Slot& slot : entry->slots) {
        if (slot.action == nullptr) continue;
        removed.push_back(slot.action);
        running_.erase(slot.action);
        slot.action = nullptr;
    }
    if (!updating_) entry->slots.clear();
    entry->liveActions = 0;
    // stop() may be game code that calls back here, so the entry is looked up again after.
    for (Action* action : removed) action->stop();
    if (Entry* again = entryFor(target)) retireIfEmpty(*again);
    for (Action* action : removed) action->release();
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

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    const Entry* entry = entryFor(target);
    if (entry == nullptr) return nullptr;
    for (const Slot& slot : entry->slots) {
        if (slot.action != nullptr && slot.action->getTag() == tag) return slot.action;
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
        Entry& entry = *entries_[i];
        if (!entry.retired && !entry.paused) stepEntry(entry, dt);
    }
    updating_ = false;
    compact();
}

ActionManager::Entry* ActionManager::entryFor(Node* target) const {
    const auto found = byTarget_.find(target);
    return found == byTarget_.end() ? nullptr : found->second;
}

void ActionManager::removeFromEntry(Entry& entry, size_t index) {
    Action* action = entry.slots[index].action;
    Node* target = entry.target;
    running_.erase(action);
    if (updating_) {
        entry.slots[index].action = nullptr;
    } else {
        entry.slots.erase(entry.slots.begin() + static_cast<std::ptrdiff_t>(index));
    }
    --entry.liveActions;
    action->stop();
    if (Entry* again = entryFor(target)) retireIfEmpty(*again);
    action->release();
}

void ActionManager::retireIfEmpty(Entry& entry) {
    if (entry.retired || entry.liveActions > 0) return;
    entry.retired = true;
    Node* target = entry.target;
    byTarget_.erase(target);
    // Retired entries are swept together, not searched for one by one: removing a tree
    // whose every node runs actions would otherwise cost the square of its size.
    ++retiredEntries_;
    if (!updating_ && retiredEntries_ > entries_.size() / 2) compact();
    target->release();
}

void ActionManager::stepEntry(Entry& entry, float dt) {
    // Held while its actions step, so a callback that removes the node cannot delete it
    // under the action still running.
    Node* target = entry.target;
    target->retain();
    const size_t count = entry.slots.size();
    for (size_t i = 0; i < count && !entry.retired && !entry.paused; ++i) {
        Action* action = entry.slots[i].action;
        if (action == nullptr || entry.slots[i].addedInFrame == frame_) continue;
        action->retain();
        action->step(dt);
        if (entry.slots[i].action == action && action->isDone()) removeFromEntry(entry, i);
        action->release();
    }
    target->release();
}

void ActionManager::compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const std::unique_ptr<Entry>& entry) { return entry->retired; }),
                   entries_.end());
    retiredEntries_ = 0;
    for (const std::unique_ptr<Entry>& entry : entries_) {
        std::vector<Slot>& slots = entry->slots;
        slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& s) { return s.action == nullptr; }),
                    slots.end());
    }
}

}  // namespace engine
