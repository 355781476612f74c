/*
 * Shows part of a larger inner container by moving that container behind a clipped view. Children
 * added to the view go into the container, whose position runs from minX() and minY() up to 0: y =
 * minY() shows the top, y = 0 the bottom. Jumps, timed scrolls and drags all move it through
 * moveInnerTo(), which reports the events. Touches arrive either directly or through
 * interceptTouchEvent() and share handlePress(), handleMove() and handleRelease(); a press stops a
 * running scroll, and a release may start a bounce back.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/CreateHelper.h"
#include "engine/Touch.h"

namespace engine {
namespace ui {

namespace {

// schedule() and unschedule() must name the same key, or a stopped scroll would go on stepping.
const char* const kAutoScrollKey = "ui.ScrollView.autoScroll";

}  // namespace

ScrollView* ScrollView::create() { return createInitialised(new ScrollView()); }

ScrollView::~ScrollView() {
    if (inner_ != nullptr) inner_->release();
}

bool ScrollView::init() {
    if (!Layout::init()) return false;
    inner_ = Layout::create();
    if (inner_ == nullptr) return false;
    // A hold of the view's own, given back in the destructor, so inner_ does not depend on the
    // parent's hold alone.
    inner_->retain();
    // Must be Layout's version: the view's own addChild() would add the container to itself.
    Layout::addChild(inner_, 1);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

// ---- children live in the inner container ----

void ScrollView::addChild(Node* child, int localZOrder) { inner_->addChild(child, localZOrder); }

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child == nullptr) return;
    if (child->getParent() == inner_) {
        inner_->removeChild(child, cleanup);
    } else if (child != inner_) {
        // Reached for nodes that are not in the container. The container itself is left out, since
        // the other methods use inner_ without a null check.
        Layout::removeChild(child, cleanup);
    }
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { inner_->removeAllChildrenWithCleanup(cleanup); }

void ScrollView::removeChildByTag(int tag, bool cleanup) { inner_->removeChildByTag(tag, cleanup); }

void ScrollView::removeChildByName(const std::string& name, bool cleanup) { inner_->removeChildByName(name, cleanup); }

const std::vector<Node*>& ScrollView::getChildren() const { return inner_->getChildren(); }

size_t ScrollView::getChildrenCount() const { return inner_->getChildrenCount(); }

Node* ScrollView::getChildByName(const std::string& name) const { return inner_->getChildByName(name); }

Node* ScrollView::getChildByTag(int tag) const { return inner_->getChildByTag(tag); }

// The container does the arranging, as it is the parent of the children.
void ScrollView::setLayoutType(Type type) { inner_->setLayoutType(type); }

// ---- the inner container ----

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    const Vec2 old = inner_->getPosition();
    // The gap between the top edges of view and container is kept, so content grows downwards.
    // With a view 100 high and a container 300 high at y = -200 the gap is 0; growing to 500 moves
    // y to -400, still at the top.
    const float topGap = view.height - (old.y + inner_->getContentSize().height);
    inner_->setContentSize(Size(std::max(size.width, view.width), std::max(size.height, view.height)));
    // Set directly rather than through moveInnerTo(), so resizing reports no scroll events.
    inner_->setPosition(clamped(Vec2(old.x, view.height - topGap - inner_->getContentSize().height)));
}

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

const Vec2& ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

void ScrollView::setInnerContainerPosition(const Vec2& position) { moveInnerTo(position); }

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    // Asking for the current size again raises it to at least the view's and brings the position
    // back into range. There is no container before init() has made it.
    if (inner_ != nullptr) setInnerContainerSize(inner_->getContentSize());
}

// Never above 0, even when the container is narrower than the view, so clamped() passes std::clamp
// a valid range.
float ScrollView::minX() const { return std::min(0.0f, getContentSize().width - inner_->getContentSize().width); }

float ScrollView::minY() const { return std::min(0.0f, getContentSize().height - inner_->getContentSize().height); }

Vec2 ScrollView::clamped(const Vec2& position) const {
    // A position computed from a bad percent goes to the top left.
    const float x = std::isnan(position.x) ? 0.0f : position.x;
    const float y = std::isnan(position.y) ? minY() : position.y;
    // For a view 100 high and a container 300 high, y is held between -200 and 0.
    return Vec2(std::clamp(x, minX(), 0.0f), std::clamp(y, minY(), 0.0f));
}

void ScrollView::report(EventType type) {
    if (!eventCallback_) return;
    // Calls a copy, because a handler may set another listener and so destroy the function while
    // it runs.
    const EventCallback callback = eventCallback_;
    callback(this, type);
}

void ScrollView::moveInnerTo(const Vec2& position) {
    const Vec2 before = inner_->getPosition();
    // Without movement there are no events, so repeated jumps to the same place stay quiet.
    if (position == before) return;
    inner_->setPosition(position);
    // A handler may remove the view.
    retain();
    report(EventType::SCROLLING);
    // Edge events are left out during a bounce back. If the container is as high as the view,
    // minY() is 0, and returning from y = 10 to 0 would otherwise count as reaching the top.
    if (!bouncingBack_) {
        const bool vertical = direction_ == Direction::VERTICAL || direction_ == Direction::BOTH;
        const bool horizontal = direction_ == Direction::HORIZONTAL || direction_ == Direction::BOTH;
        const float bottom = minY();
        const float right = minX();
        // Reports on arrival, not while resting at or beyond the edge: with the edge at -200, a
        // move from -190 to -205 reports, the next one to -210 does not.
        if (vertical && before.y > bottom && position.y <= bottom) report(EventType::SCROLL_TO_TOP);
        if (vertical && before.y < 0 && position.y >= 0) report(EventType::SCROLL_TO_BOTTOM);
        if (horizontal && before.x < 0 && position.x >= 0) report(EventType::SCROLL_TO_LEFT);
        if (horizontal && before.x > right && position.x <= right) report(EventType::SCROLL_TO_RIGHT);
    }
    release();
}

// ---- jumps and scrolls ----

void ScrollView::jumpTo(const Vec2& position) {
    stopAutoScroll();
    moveInnerTo(clamped(position));
}

void ScrollView::jumpToTop() { jumpTo(Vec2(getInnerContainerPosition().x, minY())); }

void ScrollView::jumpToBottom() { jumpTo(Vec2(getInnerContainerPosition().x, 0)); }

void ScrollView::jumpToLeft() { jumpTo(Vec2(0, getInnerContainerPosition().y)); }

void ScrollView::jumpToRight() { jumpTo(Vec2(minX(), getInnerContainerPosition().y)); }

void ScrollView::jumpToTopLeft() { jumpTo(Vec2(0, minY())); }

void ScrollView::jumpToTopRight() { jumpTo(Vec2(minX(), minY())); }

void ScrollView::jumpToBottomLeft() { jumpTo(Vec2(0, 0)); }

void ScrollView::jumpToBottomRight() { jumpTo(Vec2(minX(), 0)); }

// 0 is the top and 100 the bottom, so the percent is turned round for y: with minY() = -200, 25
// percent gives -200 x 0.75 = -150. Horizontally, 0 is the left and no turning is needed.
void ScrollView::jumpToPercentVertical(float percent) {
    jumpTo(Vec2(getInnerContainerPosition().x, minY() * (1.0f - percent / 100.0f)));
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    jumpTo(Vec2(minX() * percent / 100.0f, getInnerContainerPosition().y));
}

void ScrollView::jumpToPercentBothDirection(const Vec2& percent) {
    jumpTo(Vec2(minX() * percent.x / 100.0f, minY() * (1.0f - percent.y / 100.0f)));
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    scrollTo(Vec2(getInnerContainerPosition().x, minY()), seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    scrollTo(Vec2(getInnerContainerPosition().x, 0), seconds, attenuated);
}

void ScrollView::scrollToLeft(float seconds, bool attenuated) {
    scrollTo(Vec2(0, getInnerContainerPosition().y), seconds, attenuated);
}

void ScrollView::scrollToRight(float seconds, bool attenuated) {
    scrollTo(Vec2(minX(), getInnerContainerPosition().y), seconds, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    scrollTo(Vec2(getInnerContainerPosition().x, minY() * (1.0f - percent / 100.0f)), seconds, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    scrollTo(Vec2(minX() * percent / 100.0f, getInnerContainerPosition().y), seconds, attenuated);
}

void ScrollView::scrollToPercentBothDirection(const Vec2& percent, float seconds, bool attenuated) {
    scrollTo(Vec2(minX() * percent.x / 100.0f, minY() * (1.0f - percent.y / 100.0f)), seconds, attenuated);
}

void ScrollView::scrollTo(const Vec2& position, float seconds, bool attenuated) {
    stopAutoScroll();
    const Vec2 target = clamped(position);
    // Written as a negation so that NaN also ends in an immediate move; autoDuration_ is therefore
    // positive whenever stepAutoScroll() divides by it.
    if (!(seconds > 0.0f)) {
        moveInnerTo(target);
        return;
    }
    autoScrolling_ = true;
    // Start and target are fixed here, and each step is worked out from them, so rounding does not
    // add up over the steps.
    autoStart_ = getInnerContainerPosition();
    autoTarget_ = target;
    autoDuration_ = seconds;
    autoElapsed_ = 0.0f;
    autoAttenuated_ = attenuated;
    schedule([this](float dt) { stepAutoScroll(dt); }, kAutoScrollKey);
}

void ScrollView::stopAutoScroll() {
    if (!autoScrolling_) return;
    autoScrolling_ = false;
    // Cleared along with the scroll, so that later moves report edge events again.
    bouncingBack_ = false;
    unschedule(kAutoScrollKey);
}

void ScrollView::stepAutoScroll(float dt) {
    autoElapsed_ += dt;
    const float progress = std::min(autoElapsed_ / autoDuration_, 1.0f);
    if (progress >= 1.0f) {
        // A copy, because moveInnerTo() reads its argument again after calling handlers, and a
        // handler that starts a scroll overwrites autoTarget_.
        const Vec2 target = autoTarget_;
        retain();
        moveInnerTo(target);
        // Comes after the move, so that bouncingBack_ still holds back edge events during the last
        // step of a bounce.
        stopAutoScroll();
        release();
        return;
    }
    const float rest = 1.0f - progress;
    // Attenuated scrolls start fast and slow down: halfway through the time, 1 - 0.5 x 0.5 x 0.5 =
    // 0.875 of the way is done.
    const float eased = autoAttenuated_ ? 1.0f - rest * rest * rest : progress;
    moveInnerTo(autoStart_ + (autoTarget_ - autoStart_) * eased);
}

void ScrollView::startBounceBack() {
    const Vec2 position = getInnerContainerPosition();
    const Vec2 target = clamped(position);
    if (target == position) return;
    // The handlers called below may remove the view, which must last until the scroll is set up.
    retain();
    if (position.y < minY()) report(EventType::BOUNCE_TOP);
    if (position.y > 0) report(EventType::BOUNCE_BOTTOM);
    if (position.x > 0) report(EventType::BOUNCE_LEFT);
    if (position.x < minX()) report(EventType::BOUNCE_RIGHT);
    scrollTo(target, kBounceDuration, true);
    // Set after scrollTo(), which clears the flag when it stops an earlier scroll. Copying
    // autoScrolling_ keeps it false if the move was made at once.
    bouncingBack_ = autoScrolling_;
    release();
}

// ---- touches ----

void ScrollView::handlePress() {
    stopAutoScroll();
    dragging_ = true;
}

void ScrollView::handleMove(const Touch* touch) {
    if (!dragging_ || direction_ == Direction::NONE) return;
    Vec2 step = touch->getDelta() * dragFactor_;
    if (direction_ == Direction::VERTICAL) step.x = 0;
    if (direction_ == Direction::HORIZONTAL) step.y = 0;
    const Vec2 target = getInnerContainerPosition() + step;
    // With bounce on, the content may be dragged past its edges, and handleRelease() brings it
    // back.
    moveInnerTo(bounceEnabled_ ? target : clamped(target));
}

void ScrollView::handleRelease() {
    // A release without a press, or a second one for the same press, does nothing.
    if (!dragging_) return;
    dragging_ = false;
    if (bounceEnabled_) startBounceBack();
}

// Lets a drag that begins on a child widget scroll the view.
void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!isTouchEnabled()) {
        Layout::interceptTouchEvent(type, sender, touch);
        return;
    }
    switch (type) {
        case TouchEventType::BEGAN: handlePress(); break;
        case TouchEventType::MOVED:
            // Smaller movements leave the child pressed and the content still. Beyond the offset
            // the child loses its highlight and the drag moves the content; the steps made before
            // that are not caught up.
            if (touch->getLocation().distance(touch->getStartLocation()) > kChildFocusCancelOffset) {
                sender->setHighlighted(false);
                handleMove(touch);
            }
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED: handleRelease(); break;
    }
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    // A touch that Layout turns down must not start a drag or stop a running scroll.
    if (!Layout::onTouchBegan(touch, event)) return false;
    handlePress();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    // Keeps the view alive for handleMove(), should a handler run by Layout remove it. The two
    // methods below do the same for handleRelease().
    retain();
    Layout::onTouchMoved(touch, event);
    handleMove(touch);
    release();
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    retain();
    Layout::onTouchEnded(touch, event);
    handleRelease();
    release();
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    retain();
    Layout::onTouchCancelled(touch, event);
    handleRelease();
    release();
}

// ---- copies and dumps ----

Widget* ScrollView::createCloneInstance() const { return ScrollView::create(); }

void ScrollView::copySpecialProperties(const Widget* model) {
    Layout::copySpecialProperties(model);
    const ScrollView* view = dynamic_cast<const ScrollView*>(model);
    if (view == nullptr) return;
    direction_ = view->direction_;
    bounceEnabled_ = view->bounceEnabled_;
    dragFactor_ = view->dragFactor_;
    inner_->setLayoutType(view->inner_->getLayoutType());
    setInnerContainerSize(view->getInnerContainerSize());
    // Comes last, because setInnerContainerSize() chooses a position of its own; set directly, it
    // reports no events.
    inner_->setPosition(view->getInnerContainerPosition());
}

void ScrollView::copyClonedWidgetChildren(const Widget* model) {
    const ScrollView* view = dynamic_cast<const ScrollView*>(model);
    if (view == nullptr) return;
    // The clone already has a container from init(), so just the children in it are copied. Nodes
    // that are not widgets are skipped, as they have no clone().
    for (Node* child : view->inner_->getChildren()) {
        if (const Widget* widget = dynamic_cast<const Widget*>(child))
            addChild(widget->clone(), child->getLocalZOrder());
    }
}

void ScrollView::describe(Json::Value& out) const {
    Layout::describe(out);
    const Size& size = getInnerContainerSize();
    const Vec2& position = getInnerContainerPosition();
    out["innerSize"].append(size.width);
    out["innerSize"].append(size.height);
    out["innerPosition"].append(position.x);
    out["innerPosition"].append(position.y);
}

}  // namespace ui
}  // namespace engine
