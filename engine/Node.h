#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ActionEntry.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"

namespace engine {

class Action;
class EventDispatcher;
class Touch;

// A node of the scene tree. Nothing is drawn; every property is kept and can be read back.
//
// Children are kept sorted by local z-order; children of equal z keep the order they were
// added in (a z-order change puts the child last among its new equals). A parent retains
// its children. Drawing order, which input follows, is: children with negative z, the
// node itself, the other children.
//
// A node runs while it is in the running scene: onEnter enters its children first and
// then resumes the node's timers, update and actions; onExit pauses them and exits the
// children. Timers, updates and actions of a node that is not running wait, paused.
// cleanup() stops its actions and timers, and those of its children; a removed child is
// cleaned up unless asked otherwise, and a deleted node takes its actions, timers and
// input listeners with it.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    ~Node() override;
    virtual bool init();

    // ---- children ----
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // Direct children only; the first in child order wins.
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // Changes whenever any node gains, loses or reorders a child, so that what follows the
    // drawing order (input) can keep that order until then.
    static uint64_t getTreeVersion() { return treeVersion_; }
    // All of these are safe from inside a callback of the node being removed.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    // ---- geometry (in the parent's space; angles in degrees, clockwise) ----
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    // When set (scenes and layers), the position places the node's bottom-left corner
    // while scale and rotation still turn about the anchor point.
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    // Negative scales mirror.
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Sets both rotation skews; getRotation() answers the one about x.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotationSkewX_; }
    // 180 about x flips the node top to bottom, 180 about y flips it left to right.
    virtual void setRotationSkewX(float degrees);
    virtual void setRotationSkewY(float degrees);
    float getRotationSkewX() const { return rotationSkewX_; }
    float getRotationSkewY() const { return rotationSkewY_; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    // Through the whole parent chain up to the root (the scene).
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle in the parent's space (the box around it when turned).
    Rect getBoundingBox() const;

    // ---- look ----
    virtual void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return opacity_; }
    // The opacity after the parents that cascade theirs (each multiplies, 255 = 1).
    uint8_t getDisplayedOpacity() const;
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    virtual void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return localZOrder_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    // ---- life cycle ----
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // ---- time ----
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    // Interval 0 = every frame; see Scheduler for when timers fire.
    void schedule(std::function<void(float)> callback, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    template <class T>
    void schedule(void (T::*selector)(float), float interval = 0.0f, unsigned repeat = kRepeatForever,
                  float delay = 0.0f) {
        getScheduler()->schedule(selector, static_cast<T*>(this), interval, repeat, delay, paused_);
    }
    template <class T>
    void scheduleOnce(void (T::*selector)(float), float delay) {
        schedule(selector, 0.0f, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*selector)(float)) {
        getScheduler()->unschedule(selector, static_cast<T*>(this));
    }
    template <class T>
    bool isScheduled(void (T::*selector)(float)) const {
        return getScheduler()->isScheduled(selector, static_cast<const T*>(this));
    }
    void unscheduleAllCallbacks();

    // Pauses or resumes the node's timers, update and actions (not its children's).
    virtual void pause();
    virtual void resume();

    // ---- actions ----
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    // By the action's tag (Action::setTag before running it); the first one run wins.
    Action* getActionByTag(int tag) const;
    void stopActionByTag(int tag);
    size_t getNumberOfRunningActions() const;

    Scheduler* getScheduler() const;
    EventDispatcher* getEventDispatcher() const;

protected:
    Node() = default;

private:
    friend class ActionManager;
    friend class EventDispatcher;

    void insertChild(Node* child, int localZOrder);
    void placeChild(Node* child);
    bool isAncestorOrSelf(const Node* node) const;
    std::vector<Node*> retainedChildren() const;
    static void releaseAll(const std::vector<Node*>& nodes);

    static uint64_t treeVersion_;

    Node* parent_ = nullptr;
    // Its actions' entry in the manager that runs them, kept here so that running and
    // stopping them allocates nothing for the node.
    ActionEntry actionEntry_;
    std::vector<Node*> children_;
    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotationSkewX_ = 0.0f;
    float rotationSkewY_ = 0.0f;
    float skewX_ = 0.0f;
    float skewY_ = 0.0f;
    bool ignoreAnchorPointForPosition_ = false;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B color_;
    int localZOrder_ = 0;
    std::string name_;
    int tag_ = INVALID_TAG;
    bool running_ = false;
    bool transitionFinished_ = false;
    // The node's own pause state, handed on to what it schedules or runs.
    bool paused_ = true;
    // Set by the input dispatcher's last walk of the running scene that reached this node:
    // which walk, and the node's place in the drawing order then.
    uint64_t drawWalk_ = 0;
    size_t drawNumber_ = 0;
};

}  // namespace engine
