/*
 * Implements the scene tree: ownership of children, coordinate transforms, inherited opacity, the
 * enter and exit life cycle, and the link to timed work. A parent holds one reference to each
 * child and keeps its list sorted by local z order. Entering, leaving and cleanup spread from a
 * node to its children over a retained copy of the list, because the hooks they call may change
 * the tree. Callbacks and actions live in the Director's scheduler and action manager under the
 * node's address, so the destructor has to withdraw them.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Touch.h"

namespace engine {

namespace {

// x' = a*x + c*y + tx, y' = b*x + d*y + ty; kept in double so that chains of plain
// translations come back exact.
struct Affine {
    // The defaults form the identity.
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(const Vec2& p) const {
        return Vec2(static_cast<float>(a * p.x + c * p.y + tx), static_cast<float>(b * p.x + d * p.y + ty));
    }
    // this after inner
    Affine after(const Affine& inner) const {
        // Multiplies the matrices so that the inner one acts on a point first; swapping the two
        // gives another result as soon as scale or rotation is involved.
        return Affine{a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                      b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    Affine inverse() const {
        const double det = a * d - b * c;
        // The all-zero result sends every point to (0, 0) instead of dividing by zero.
        if (det == 0) return Affine{0, 0, 0, 0, 0, 0};  // a zero scale squashes everything
        // With scale 2 and tx 10 the determinant is 4, so a becomes 0.5 and tx becomes -5: x = 14
        // goes back to 2.
        return Affine{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

double radians(float degrees) { return degrees * 3.14159265358979323846 / 180.0; }

// Local point p goes to position + rotation(scale(skew(p - anchor))).
Affine nodeToParent(const Node& node) {
    const Vec2 anchor = node.getAnchorPointInPoints();
    // The sign is turned so that positive degrees run clockwise with y pointing up: at 90 degrees
    // (1, 0) goes to (0, -1).
    const double rx = -radians(node.getRotationSkewX());
    const double ry = -radians(node.getRotationSkewY());
    const double sx = node.getScaleX();
    const double sy = node.getScaleY();
    // The Y angle turns the x axis and the X angle turns the y axis; equal angles make a plain
    // rotation.
    const Affine rotateScale{std::cos(ry) * sx, std::sin(ry) * sx, -std::sin(rx) * sy, std::cos(rx) * sy, 0, 0};
    const Affine skew{1, std::tan(radians(node.getSkewY())), std::tan(radians(node.getSkewX())), 1, 0, 0};
    Affine m = rotateScale.after(skew);
    Vec2 position = node.getPosition();
    // The position then names the bottom-left corner of the unscaled, unturned node: a 100 by 50
    // node with a centred anchor at (0, 0) gets position (50, 25), and the anchor step below
    // brings the translation back to 0.
    if (node.isIgnoreAnchorPointForPosition()) position += anchor;
    // Picks the translation that puts the anchor exactly on the position, so scale and rotation
    // turn about the anchor.
    m.tx = position.x - (m.a * anchor.x + m.c * anchor.y);
    m.ty = position.y - (m.b * anchor.x + m.d * anchor.y);
    return m;
}

Affine nodeToWorld(const Node& node) {
    Affine m = nodeToParent(node);
    // Each parent's transform acts after what has been gathered so far, up to the root.
    for (const Node* up = node.getParent(); up != nullptr; up = up->getParent()) m = nodeToParent(*up).after(m);
    return m;
}

}  // namespace

// One counter for all nodes, raised whenever a child list gains, loses or reorders a node; an
// unequal value tells that some tree has changed.
uint64_t Node::treeVersion_ = 0;

Node* Node::create() { return createInitialised(new Node()); }

Node::~Node() {
    if (!children_.empty()) ++treeVersion_;
    for (Node* child : children_) {
        // A child may outlive its parent through other references, so its back pointer is cleared
        // before the parent's reference goes. No onExit or cleanup runs for it here.
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    Director* director = Director::getInstance();
    director->getActionManager()->removeAllActionsFromTarget(this);
    // The scheduled update callback holds a bare pointer to this node and must not outlast it.
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
}

bool Node::init() { return true; }

// ---- children ----

void Node::addChild(Node* child) { addChild(child, child != nullptr ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
    ENGINE_ASSERT(child != nullptr, "addChild of a null node");
    if (child == nullptr) return;
    // A failed ENGINE_ASSERT only records and carries on, so the same conditions are tested again
    // to leave the tree unchanged. A cycle would make the walks up the parents endless.
    ENGINE_ASSERT(child->parent_ == nullptr, "the child already has a parent");
    ENGINE_ASSERT(!child->isAncestorOrSelf(this), "a node cannot become a child of itself or of its descendant");
    if (child->parent_ != nullptr || child->isAncestorOrSelf(this)) return;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // Set before the child is added, so its onEnter hook already sees the tag.
    if (child != nullptr) child->tag_ = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child != nullptr) child->name_ = name;
    addChild(child, localZOrder);
}

bool Node::isAncestorOrSelf(const Node* node) const {
    for (; node != nullptr; node = node->parent_) {
        if (node == this) return true;
    }
    return false;
}

void Node::insertChild(Node* child, int localZOrder) {
    // The parent's own reference, given back in removeChild or in the destructor.
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    placeChild(child);
    if (running_) {
        child->onEnter();
        // A child added after the parent's transition has finished missed that call and gets it
        // now; otherwise the parent's own onEnterTransitionDidFinish passes it on.
        if (transitionFinished_ && child->parent_ == this && child->running_) child->onEnterTransitionDidFinish();
    }
}

void Node::placeChild(Node* child) {
    ++treeVersion_;
    // The upper bound puts a child behind siblings of equal order: adding order 0 to 0, 0, 5
    // inserts at index 2, so equal ones keep the order in which they were added. The search relies
    // on the list being sorted.
    const auto place = std::upper_bound(children_.begin(), children_.end(), child->localZOrder_,
                                        [](int z, const Node* other) { return z < other->localZOrder_; });
    children_.insert(place, child);
}

// Looks at direct children only; with duplicate names the first in z order wins, and null means
// none.
Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

// A null pointer or another node's child is ignored. onExit and cleanup run while the child is
// still attached, so its hooks can reach the parent. Without cleanup its actions and callbacks are
// merely paused and go on when the node enters again.
void Node::removeChild(Node* child, bool cleanup) {
    if (child == nullptr || child->parent_ != this) return;
    // Held so that hooks that drop the last other reference cannot delete it under us.
    child->retain();
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // A hook may already have taken it out.
    if (child->parent_ == this) {
        children_.erase(std::find(children_.begin(), children_.end(), child));
        ++treeVersion_;
        child->parent_ = nullptr;
        // Gives back the parent's reference; the release at the end gives back the one taken
        // above.
        child->release();
    }
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) { removeChild(getChildByTag(tag), cleanup); }

void Node::removeChildByName(const std::string& name, bool cleanup) { removeChild(getChildByName(name), cleanup); }

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_ != nullptr) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // removeChild erases from the member list, so the loop walks a copy. Children that hooks add
    // meanwhile are not in the copy and stay.
    const std::vector<Node*> children = retainedChildren();
    for (Node* child : children) removeChild(child, cleanup);
    releaseAll(children);
}

// The extra references keep the nodes alive while hooks run; each call must be paired with
// releaseAll on the same list.
std::vector<Node*> Node::retainedChildren() const {
    std::vector<Node*> children = children_;
    for (Node* child : children) child->retain();
    return children;
}

void Node::releaseAll(const std::vector<Node*>& nodes) {
    for (Node* node : nodes) node->release();
}

// ---- geometry ----

void Node::setPosition(const Vec2& position) { position_ = position; }

void Node::setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }

Vec2 Node::getAnchorPointInPoints() const {
    // The anchor is a fraction of the content size: (0.5, 0.5) of 200 by 100 is (100, 50).
    return Vec2(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
}

void Node::setContentSize(const Size& size) { contentSize_ = size; }

void Node::setScale(float scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) { scaleX_ = scaleX; }

void Node::setScaleY(float scaleY) { scaleY_ = scaleY; }

void Node::setRotation(float degrees) {
    setRotationSkewX(degrees);
    setRotationSkewY(degrees);
}

void Node::setRotationSkewX(float degrees) { rotationSkewX_ = degrees; }

void Node::setRotationSkewY(float degrees) { rotationSkewY_ = degrees; }

void Node::setSkewX(float degrees) { skewX_ = degrees; }

void Node::setSkewY(float degrees) { skewY_ = degrees; }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return nodeToWorld(*this).inverse().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return nodeToWorld(*this).apply(nodePoint); }

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch != nullptr ? convertToNodeSpace(touch->getLocation()) : Vec2::ZERO;
}

// Works in the parent's space and from this node's content size alone, children left out. All four
// corners are needed because of rotation: those of a 100 by 40 node turned by 90 degrees lie 40
// apart in x and 100 in y.
Rect Node::getBoundingBox() const {
    const Affine m = nodeToParent(*this);
    const Vec2 corners[] = {m.apply(Vec2(0, 0)), m.apply(Vec2(contentSize_.width, 0)),
                            m.apply(Vec2(0, contentSize_.height)),
                            m.apply(Vec2(contentSize_.width, contentSize_.height))};
    return Rect::around(corners);
}

// ---- look ----

void Node::setVisible(bool visible) { visible_ = visible; }

void Node::setOpacity(uint8_t opacity) { opacity_ = opacity; }

uint8_t Node::getDisplayedOpacity() const {
    // The chain ends at the first parent that does not cascade.
    if (parent_ == nullptr || !parent_->cascadeOpacity_) return opacity_;
    // The product is taken as int, so it does not overflow: 128 under a displayed 128 gives 16384
    // / 255 = 64.
    return static_cast<uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

void Node::setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }

void Node::setColor(const Color3B& color) { color_ = color; }

void Node::setLocalZOrder(int localZOrder) {
    if (parent_ == nullptr) {
        localZOrder_ = localZOrder;
        return;
    }
    std::vector<Node*>& siblings = parent_->children_;
    // Taken out before the order changes, as the list must stay sorted for the search in
    // placeChild. The node comes back behind siblings of equal order, even when its order was the
    // same before. The parent's reference is untouched.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    localZOrder_ = localZOrder;
    parent_->placeChild(this);
}

// ---- life cycle ----

void Node::onEnter() {
    transitionFinished_ = false;
    const std::vector<Node*> children = retainedChildren();
    // Children enter before this node resumes and counts as running. The test skips those that an
    // earlier hook moved away or already started.
    for (Node* child : children) {
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
    releaseAll(children);
    resume();
    running_ = true;
}

void Node::onEnterTransitionDidFinish() {
    transitionFinished_ = true;
    const std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    }
    releaseAll(children);
}

void Node::onExit() {
    // The reverse of onEnter: this node is paused and no longer running before its children leave.
    pause();
    running_ = false;
    transitionFinished_ = false;
    const std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
    releaseAll(children);
}

// Ends the actions and callbacks of the whole subtree for good, whereas onExit only pauses them.
// Event listeners are not touched.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    const std::vector<Node*> children = retainedChildren();
    for (Node* child : children) {
        if (child->parent_ == this) child->cleanup();
    }
    releaseAll(children);
}

// ---- time ----

void Node::scheduleUpdateWithPriority(int priority) {
    // Passing the paused state makes an update scheduled on a paused node wait for resume. The
    // lambda calls the virtual update, so a subclass's override runs.
    getScheduler()->scheduleUpdate(this, priority, paused_, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(std::function<void(float)> callback, const std::string& key) {
    schedule(std::move(callback), 0.0f, kRepeatForever, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, kRepeatForever, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    getScheduler()->schedule(std::move(callback), this, interval, repeat, delay, paused_, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { getScheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return getScheduler()->isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { getScheduler()->unscheduleAllForTarget(this); }

void Node::pause() {
    // Remembered as well as passed on, so that callbacks and actions added later start paused too.
    // Only this node is affected, not its children.
    paused_ = true;
    getScheduler()->pauseTarget(this);
    Director::getInstance()->getActionManager()->pauseTarget(this);
}

void Node::resume() {
    paused_ = false;
    getScheduler()->resumeTarget(this);
    Director::getInstance()->getActionManager()->resumeTarget(this);
}

// ---- actions ----

Action* Node::runAction(Action* action) {
    ENGINE_ASSERT(action != nullptr, "runAction of a null action");
    // An action started while the node is paused waits until resume.
    if (action != nullptr) Director::getInstance()->getActionManager()->addAction(action, this, paused_);
    return action;
}

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
    // An action that runs on another node, or on none, is left alone.
    if (action != nullptr && action->getTarget() == this) {
        Director::getInstance()->getActionManager()->removeAction(action);
    }
}

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, const_cast<Node*>(this));
}

void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager()->removeActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(const_cast<Node*>(this));
}

Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }

EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }

}  // namespace engine
