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
    for (const std::unique_ptr<Entry>& entry : entries) {
        if (entry != nullptr && !entry->retired) entry->target->actionEntry_ = nullptr;
    }
    for (const std::unique_ptr<Entry>& entry : entries) {
        if (entry == nullptr || entry->retired) continue;
        for (const Slot& slot : entry->slots) {
            if (slot.action == nullptr) continue;
            slot.action->runningOn_ = nullptr;
            slot.action->release();
        }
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
        ENGINE_ASSERT(target->actionEntry_ == nullptr, "this node runs its actions in another manager");
        if (target->actionEntry_ != nullptr) return;
        if (!updating_ && retiredEntries_ > entries_.size() / 2) dropRetired();
        entries_.push_back(std::make_unique<Entry>());
        entry = entries_.back().get();
        entry->manager = this;
        entry->order = entries_.size() - 1;
        entry->target = target;
        entry->paused = paused;
        target->retain();
        target->actionEntry_ = entry;
    }
    action->retain();
    action->runningOn_ = target;
    entry->slots.push_back(Slot{action, frame_});
    ++entry->liveActions;
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    Entry* held = action != nullptr && action->runningOn_ != nullptr ? entryFor(action->runningOn_) : nullptr;
    if (held == nullptr) return;
    Entry& entry = *held;
    const auto slot =
        std::find_if(entry.slots.begin(), entry.slots.end(), [action](const Slot& s) { return s.action == action; });
    if (slot == entry.slots.end()) return;
    removeFromEntry(entry, static_cast<size_t>(slot - entry.slots.begin()));
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = entryFor(target);
    if (entry == nullptr) return;
    // Outside update() the slots are taken whole; during it they stay, emptied, for the
    // step in progress.
    // The actions wait on a stack shared with the calls their stop() or release() may
    // make back here: each call works on its own top part and leaves the rest as it was.
    const size_t base = stopping_.size();
    for (Slot& slot : entry->slots) {
        if (slot.action == nullptr) continue;
        slot.action->runningOn_ = nullptr;
        stopping_.push_back(slot.action);
        slot.action = nullptr;
    }
    if (!updating_) entry->slots.clear();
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
        Entry* entry = entries_[i].get();
        if (entry != nullptr && !entry->retired && !entry->paused) stepEntry(*entry, dt);
    }
    updating_ = false;
    compact();
}

ActionManager::Entry* ActionManager::entryFor(Node* target) const {
    Entry* entry = target != nullptr ? target->actionEntry_ : nullptr;
    return entry != nullptr && entry->manager == this ? entry : nullptr;
}

void ActionManager::removeFromEntry(Entry& entry, size_t index) {
    Action* action = entry.slots[index].action;
    Node* target = entry.target;
    action->runningOn_ = nullptr;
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
    target->actionEntry_ = nullptr;
    // Outside update() the entry goes at once, while the removal has it at hand, and leaves
    // a gap in the order; the gaps are closed together, when there are more of them than
    // entries (or after the next update), so removing a tree whose every node runs actions
    // stays linear. During update() the step in progress may still hold the entry.
    ++retiredEntries_;
    if (!updating_) entries_[entry.order].reset();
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

void ActionManager::dropRetired() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const std::unique_ptr<Entry>& entry) { return entry == nullptr || entry->retired; }),
                   entries_.end());
    for (size_t i = 0; i < entries_.size(); ++i) entries_[i]->order = i;
    retiredEntries_ = 0;
}

void ActionManager::compact() {
    dropRetired();
    for (const std::unique_ptr<Entry>& entry : entries_) {
        std::vector<Slot>& slots = entry->slots;
        slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& s) { return s.action == nullptr; }),
                    slots.end());
    }
}

}  // namespace engine
