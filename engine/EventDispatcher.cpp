/*
 * Turns queued input into listener callbacks. Injecting only appends to a queue under a mutex;
 * dispatchQueuedInput swaps that queue out and plays it on the calling thread, where listeners and
 * touches are used without a lock. The order of listeners comes from numbering the nodes of the
 * running scene and sorting by that number, and is cached until the tree, the scene or the set of
 * listeners changes. Whether a listener is active is left out of the cache and tested at each use,
 * so a callback may disable or remove listeners midway through an event.
 */
#include "engine/EventDispatcher.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/EventListenerKeyboard.h"
#include "engine/EventListenerTouch.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

namespace engine {

namespace {

// Shared by every dispatcher, so that a node's stamp never matches another walk's.
uint64_t lastDrawWalk = 0;

const Node* rootOf(const Node* node) {
    while (node->getParent() != nullptr) node = node->getParent();
    return node;
}

}  // namespace

EventDispatcher::~EventDispatcher() { reset(); }

// The node is kept as a bare pointer and not retained, so its listeners have to be removed before
// it goes away. A null argument or a listener already added changes nothing.
void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    ENGINE_ASSERT(listener != nullptr && node != nullptr, "a listener needs a listener and a node");
    if (listener == nullptr || node == nullptr) return;
    ENGINE_ASSERT(!listener->registered_, "this listener is already added");
    if (listener->registered_) return;
    listener->retain();
    listener->registered_ = true;
    listener->node_ = node;
    // A node seen for the first time starts from 0. Two listeners on one node make 2 here, and
    // unregister drops the entry when the second goes.
    ++boundCounts_[node];
    listeners_.push_back(listener);
    ++listenersVersion_;
}

// Expects the listener to be out of listeners_ already. The release comes last because it may
// destroy the listener.
void EventDispatcher::unregister(EventListener* listener) {
    ++listenersVersion_;
    const auto bound = boundCounts_.find(listener->node_);
    if (bound != boundCounts_.end() && --bound->second == 0) boundCounts_.erase(bound);
    listener->registered_ = false;
    listener->node_ = nullptr;
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE) {
        // A listener added again later must not still claim touches from its earlier registration.
        static_cast<EventListenerTouchOneByOne*>(listener)->claimedTouches_.clear();
    }
    listener->release();
}

// The pointer is only compared until it is found, so removing a listener a second time has no
// effect.
void EventDispatcher::removeEventListener(EventListener* listener) {
    const auto found = std::find(listeners_.begin(), listeners_.end(), listener);
    if (found == listeners_.end()) return;
    listeners_.erase(found);
    unregister(listener);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (node == nullptr) return;
    if (!recursive && boundCounts_.count(node) == 0) return;
    // Collected first, because each removal erases from listeners_ and would upset a loop still
    // walking it.
    std::vector<EventListener*> removed;
    for (EventListener* listener : listeners_) {
        const Node* bound = listener->node_;
        bool matches = bound == node;
        // With recursive set, climbs from the listener's node towards the root, so listeners on
        // descendants of the node match too.
        for (const Node* up = bound; recursive && !matches && up != nullptr; up = up->getParent()) {
            matches = up == node;
        }
        if (matches) removed.push_back(listener);
    }
    for (EventListener* listener : removed) removeEventListener(listener);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<EventListener*> listeners;
    // Emptied before the first release, so a removal set off by a listener's destruction finds
    // nothing and can't disturb the loop.
    listeners.swap(listeners_);
    for (EventListener* listener : listeners) unregister(listener);
}

// ---- injection ----

void EventDispatcher::enqueue(InputKind kind, int id, const Vec2& location) {
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.push_back(QueuedInput{kind, id, location});
}

void EventDispatcher::injectTouchBegan(int id, const Vec2& location) { enqueue(InputKind::BEGAN, id, location); }

void EventDispatcher::injectTouchMoved(int id, const Vec2& location) { enqueue(InputKind::MOVED, id, location); }

void EventDispatcher::injectTouchEnded(int id, const Vec2& location) { enqueue(InputKind::ENDED, id, location); }

void EventDispatcher::injectTouchCancelled(int id, const Vec2& location) {
    enqueue(InputKind::CANCELLED, id, location);
}

// The id and location are fillers; dispatchKey takes neither.
void EventDispatcher::injectBackKey() { enqueue(InputKind::BACK_KEY, 0, Vec2::ZERO); }

void EventDispatcher::discardQueuedInput() {
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.clear();
}

void EventDispatcher::reset() {
    discardQueuedInput();
    removeAllEventListeners();
    // Gives back the reference taken when each touch began. No cancelled event is sent for these
    // touches.
    for (auto& entry : touches_) entry.second->release();
    touches_.clear();
}

// ---- dispatch ----

void EventDispatcher::dispatchQueuedInput() {
    std::unique_lock<std::mutex> lock(queueMutex_);
    // As with the game-thread queue: most frames bring no input to swap out.
    if (queue_.empty()) return;
    std::deque<QueuedInput> ready;
    ready.swap(queue_);
    // Callbacks may inject input themselves, which would deadlock if the queue were still locked.
    // What they inject lands in the emptied queue and waits for the next call.
    lock.unlock();
    for (const QueuedInput& input : ready) {
        if (input.kind == InputKind::BACK_KEY) {
            dispatchKey(true);
            dispatchKey(false);
        } else {
            dispatchTouch(input);
        }
    }
}

// A node marked as running is not enough: its topmost parent must also be the running scene
// itself, so nodes in any other tree hear nothing.
bool EventDispatcher::isActive(const EventListener* listener) const {
    if (!listener->registered_ || !listener->enabled_ || listener->node_ == nullptr) return false;
    const Scene* running = Director::getInstance()->getRunningScene();
    return running != nullptr && listener->node_->isRunning() && rootOf(listener->node_) == running;
}

// Relies on the children being sorted by z, since the first loop stops at the first child that
// isn't negative. A childless root numbers itself 0; with leaf children at z -1, 0 and 2 they get
// 0, 2 and 3, and the root gets 1.
void EventDispatcher::numberInDrawOrder(Node* node, uint64_t walk, size_t& next) {
    const std::vector<Node*>& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) numberInDrawOrder(children[i], walk, next);
    node->drawWalk_ = walk;
    node->drawNumber_ = next++;
    for (; i < children.size(); ++i) numberInDrawOrder(children[i], walk, next);
}

const std::vector<EventListener*>& EventDispatcher::listenersInDrawOrder() {
    Scene* running = Director::getInstance()->getRunningScene();
    DrawOrderCache& cache = drawOrder_;
    // Enabling or disabling a listener changes none of these values, so the list also holds
    // disabled listeners and callers filter it with isActive.
    if (cache.valid && cache.scene == running && cache.treeVersion == Node::getTreeVersion() &&
        cache.listenersVersion == listenersVersion_) {
        return cache.listeners;
    }
    cache.listeners.clear();
    if (running != nullptr) {
        // A fresh number makes earlier stamps stale, so a node that has left the scene isn't taken
        // for one of this walk.
        const uint64_t walk = ++lastDrawWalk;
        size_t nodes = 0;
        numberInDrawOrder(running, walk, nodes);
        // A counting sort on the node's place, front-most first: one pass to count, one to
        // place, and stable, so the listeners of one node keep the order they were added in.
        std::vector<size_t>& starts = cache.bucketStarts;
        // Counts go one slot up, so that after summing, starts[b] is where bucket b begins. With 3
        // nodes, two listeners on node 2 and one on node 0, the counts 0, 2, 0, 1 sum to 0, 2, 2,
        // 3: node 2 fills places 0 and 1, node 0 fills place 2, and the last sum is the size.
        starts.assign(nodes + 1, 0);
        const auto walked = [walk](const EventListener* listener) {
            return listener->node_ != nullptr && listener->node_->drawWalk_ == walk;
        };
        for (const EventListener* listener : listeners_) {
            if (walked(listener)) ++starts[nodes - listener->node_->drawNumber_];
        }
        for (size_t i = 1; i <= nodes; ++i) starts[i] += starts[i - 1];
        cache.listeners.resize(starts[nodes]);
        for (EventListener* listener : listeners_) {
            if (walked(listener)) cache.listeners[starts[nodes - 1 - listener->node_->drawNumber_]++] = listener;
        }
    }
    cache.scene = running;
    cache.treeVersion = Node::getTreeVersion();
    cache.listenersVersion = listenersVersion_;
    cache.valid = true;
    return cache.listeners;
}

std::vector<EventListener*> EventDispatcher::listenersInOrder(EventListener::Type type) {
    std::vector<EventListener*> result;
    for (EventListener* listener : listenersInDrawOrder()) {
        if (listener->getType() == type && isActive(listener)) result.push_back(listener);
    }
    // Callbacks may remove listeners, so each one is held until the caller has finished its loop.
    for (EventListener* listener : result) listener->retain();
    return result;
}

std::vector<EventListenerTouchOneByOne*> EventDispatcher::touchClaimersAt(const Vec2& location) {
    std::vector<EventListenerTouchOneByOne*> claimers;
    for (EventListener* base : listenersInDrawOrder()) {
        if (base->getType() != EventListener::Type::TOUCH_ONE_BY_ONE || !isActive(base)) continue;
        auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
        if (!listener->claimsAt) {
            claimers.push_back(listener);
            continue;
        }
        if (!listener->claimsAt(location)) continue;
        claimers.push_back(listener);
        // The list ends here because dispatchTouch stops at a swallowing claim as well.
        if (listener->wouldSwallowAt(location)) break;
    }
    return claimers;
}

bool EventDispatcher::hearsTouches(const Node* node) const {
    // Most nodes hold no listener: the checks ask it of every node on a screen.
    if (boundCounts_.count(node) == 0) return false;
    return std::any_of(listeners_.begin(), listeners_.end(), [this, node](const EventListener* listener) {
        return listener->node_ == node && listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE &&
               isActive(listener);
    });
}

// Runs one touch event through the listeners. A began event offers the touch to each in turn and
// records who claims it; later events reach only those claimers. If a front listener claims
// without swallowing and the next one claims and swallows, both hear the moves and the end, and
// anything behind them hears nothing.
void EventDispatcher::dispatchTouch(const QueuedInput& input) {
    Touch* touch = nullptr;
    const auto found = touches_.find(input.id);
    if (input.kind == InputKind::BEGAN) {
        // Storing a second touch under this id would lose the retained first one.
        if (found != touches_.end()) {
            logTag("EventDispatcher", "touch %d began twice; the second is ignored", input.id);
            return;
        }
        touch = Touch::create(input.id, input.location);
        // Held until the touch finishes, since its later events reuse the same object.
        touch->retain();
        touches_[input.id] = touch;
    } else {
        if (found == touches_.end()) {
            logTag("EventDispatcher", "touch %d is not in progress; event ignored", input.id);
            return;
        }
        touch = found->second;
        touch->moveTo(input.location);
    }
    const bool finishing = input.kind == InputKind::ENDED || input.kind == InputKind::CANCELLED;
    // Taken out before the callbacks run, so a reset from inside one can't release this reference
    // as well; the release at the end gives it back.
    if (finishing) touches_.erase(input.id);

    Event event(Event::Type::TOUCH);
    const std::vector<EventListener*> listeners = listenersInOrder(EventListener::Type::TOUCH_ONE_BY_ONE);
    for (EventListener* base : listeners) {
        if (event.isStopped()) break;
        // Asked again because an earlier callback may have removed or disabled this listener, or
        // moved its node.
        if (!isActive(base)) continue;
        auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
        event.currentTarget_ = listener->node_;
        if (input.kind == InputKind::BEGAN) {
            // Copied: a callback may replace itself while it runs.
            const auto began = listener->onTouchBegan;
            const bool claimed = began && began(touch, &event);
            // A listener that removed itself in its callback gets no claim, and the touch goes on
            // to those behind it.
            if (!claimed || !listener->registered_) continue;
            listener->claimedTouches_.insert(input.id);
            if (listener->swallowTouches_) break;
            continue;
        }
        if (!listener->isClaiming(input.id)) continue;
        // Dropped before the callback, so isClaiming already answers false inside onTouchEnded and
        // onTouchCancelled.
        if (finishing) listener->claimedTouches_.erase(input.id);
        const auto callback = input.kind == InputKind::MOVED   ? listener->onTouchMoved
                              : input.kind == InputKind::ENDED ? listener->onTouchEnded
                                                               : listener->onTouchCancelled;
        if (callback) callback(touch, &event);
        if (listener->swallowTouches_) break;
    }
    for (EventListener* listener : listeners) listener->release();

    if (finishing) {
        // A claim held by a listener that was inactive this time must not outlive the touch.
        for (EventListener* listener : listeners_) {
            if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE) {
                static_cast<EventListenerTouchOneByOne*>(listener)->claimedTouches_.erase(input.id);
            }
        }
        touch->release();
    }
}

// The press and the release are separate events with their own listener lists, so stopping the
// press doesn't stop the release.
void EventDispatcher::dispatchKey(bool pressed) {
    Event event(Event::Type::KEYBOARD);
    const std::vector<EventListener*> listeners = listenersInOrder(EventListener::Type::KEYBOARD);
    for (EventListener* base : listeners) {
        if (event.isStopped()) break;
        if (!isActive(base)) continue;
        auto* listener = static_cast<EventListenerKeyboard*>(base);
        event.currentTarget_ = listener->getAssociatedNode();
        const auto callback = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (callback) callback(KeyCode::KEY_BACK, &event);
    }
    for (EventListener* listener : listeners) listener->release();
}

// Nothing is heard until the queue is dispatched. If the id is already in progress, the began is
// ignored and the ended finishes that earlier touch.
void tap(const Vec2& location, int id) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->injectTouchBegan(id, location);
    dispatcher->injectTouchEnded(id, location);
}

}  // namespace engine
