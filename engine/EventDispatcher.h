#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/EventListener.h"
#include "engine/Geometry.h"

namespace engine {

class Node;
class EventListenerTouchOneByOne;
class Scene;
class Touch;

// Delivers input to listeners bound to nodes, front-most node first: drawing order
// reversed (higher z first, later siblings first, children before their parent except
// children with negative z, which lie behind it). Listeners of one node are asked in the
// order they were added. Only listeners whose node is in the running scene take part.
//
// Input is injected (tests, the host) from any thread in design coordinates, queued, and
// dispatched in the next frame in the order injected.
class EventDispatcher {
public:
    EventDispatcher() = default;
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Retains the listener; a listener can be added once.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Safe from inside a callback, also of the listener being removed.
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();

    void injectTouchBegan(int id, const Vec2& location);
    void injectTouchMoved(int id, const Vec2& location);
    void injectTouchEnded(int id, const Vec2& location);
    void injectTouchCancelled(int id, const Vec2& location);
    // Delivered as key pressed, then key released.
    void injectBackKey();

    // The one-by-one listeners a touch beginning at `location` now would be claimed by, in
    // the order it would reach them, up to and with the first that claims it swallowing;
    // each is asked through its claimsAt, so nothing hears a touch. A listener without
    // claimsAt cannot be asked: it is listed as one that may claim it, and the list goes on.
    // Not retained.
    std::vector<EventListenerTouchOneByOne*> touchClaimersAt(const Vec2& location);
    // Whether a one-by-one listener that would hear touches now is bound to the node.
    bool hearsTouches(const Node* node) const;

    // Called by the director in each frame.
    void dispatchQueuedInput();
    void discardQueuedInput();
    // Listeners, queued input and touches in progress all go (engine reset).
    void reset();

private:
    enum class InputKind { BEGAN, MOVED, ENDED, CANCELLED, BACK_KEY };
    struct QueuedInput {
        InputKind kind;
        int id;
        Vec2 location;
    };

    void enqueue(InputKind kind, int id, const Vec2& location);
    void dispatchTouch(const QueuedInput& input);
    void dispatchKey(bool pressed);
    // Retained; the caller releases them.
    std::vector<EventListener*> listenersInOrder(EventListener::Type type);
    // Every listener bound to a node of the running scene, front-most first; worked out
    // again only when the tree, the running scene or the listeners have changed.
    const std::vector<EventListener*>& listenersInDrawOrder();
    // Stamps every node under `node` with `walk` and its place in the drawing order.
    static void numberInDrawOrder(Node* node, uint64_t walk, size_t& next);
    bool isActive(const EventListener* listener) const;
    void unregister(EventListener* listener);

    struct DrawOrderCache {
        const Scene* scene = nullptr;
        uint64_t treeVersion = 0;
        uint64_t listenersVersion = 0;
        bool valid = false;
        std::vector<EventListener*> listeners;  // not retained: any removal invalidates it
        std::vector<size_t> bucketStarts;       // the sort's room, kept between rebuilds
    };

    std::vector<EventListener*> listeners_;  // in the order added, retained
    // How many listeners each node holds: a node going away with none skips the scan.
    std::unordered_map<const Node*, size_t> boundCounts_;
    uint64_t listenersVersion_ = 0;          // changes with every addition or removal
    DrawOrderCache drawOrder_;
    std::map<int, Touch*> touches_;  // in progress, retained
    std::mutex queueMutex_;
    std::deque<QueuedInput> queue_;
};

// Queues a touch that begins and ends at one point.
void tap(const Vec2& location, int id = 0);

}  // namespace engine
