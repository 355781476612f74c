#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Layout.h"

namespace engine {
namespace ui {

// A clipping view over a larger inner container that the finger drags.
//
// The inner container's anchor is its bottom-left corner and its position is in the
// view's space: vertically, y = view height - inner height at the top (negative while the
// inner is taller) and y = 0 at the bottom; horizontally, x = 0 at the left and
// x = view width - inner width at the right. The inner is never smaller than the view.
//
// Children live in the inner container: addChild, removeChild, removeAllChildren and,
// through a ScrollView pointer, getChildren, getChildByName and getChildByTag act there.
//
// Every change of the inner position (drag, jump, scroll) reports SCROLLING, and
// SCROLL_TO_TOP / BOTTOM / LEFT / RIGHT when it reaches or passes that edge. Each drag step
// is the touch's movement times the drag factor (1 by default), along the direction. With
// bounce on, a drag may pull the inner past an edge; on release it reports BOUNCE_<edge>
// and goes back to the edge in kBounceDuration seconds. Without bounce the inner stays
// within its edges. There is no inertial scrolling after a release.
class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType {
        SCROLL_TO_TOP,
        SCROLL_TO_BOTTOM,
        SCROLL_TO_LEFT,
        SCROLL_TO_RIGHT,
        SCROLLING,
        BOUNCE_TOP,
        BOUNCE_BOTTOM,
        BOUNCE_LEFT,
        BOUNCE_RIGHT,
    };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    static constexpr float kBounceDuration = 0.3f;
    // A touch that starts on a child widget becomes a drag once it moved this far.
    static constexpr float kChildFocusCancelOffset = 10.0f;

    static ScrollView* create();
    ~ScrollView() override;
    bool init() override;

    using Layout::addChild;
    void addChild(Node* child, int localZOrder) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const;
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    void setLayoutType(Type type) override;

    Layout* getInnerContainer() const { return inner_; }
    // At least the view's size; the inner's top edge keeps its distance from the view's
    // top, then the position is brought within the edges (no event).
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    const Vec2& getInnerContainerPosition() const;
    // As a drag would: not held within the edges, reported.
    void setInnerContainerPosition(const Vec2& position);

    virtual void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceEnabled(bool enabled) { bounceEnabled_ = enabled; }
    bool isBounceEnabled() const { return bounceEnabled_; }
    void setDragFactor(float factor) { dragFactor_ = factor; }
    float getDragFactor() const { return dragFactor_; }
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void jumpToTopLeft();
    void jumpToTopRight();
    void jumpToBottomLeft();
    void jumpToBottomRight();
    // 0 = top (left), 100 = bottom (right).
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(const Vec2& percent);

    // Moves there over `seconds` (at once for 0 or less); attenuated slows down towards
    // the end. A touch, a jump or another scroll stops it.
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void scrollToPercentBothDirection(const Vec2& percent, float seconds, bool attenuated);
    bool isAutoScrolling() const { return autoScrolling_; }
    void stopAutoScroll();

    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    std::string getDescription() const override { return "ScrollView"; }
    void describe(Json::Value& out) const override;

protected:
    ScrollView() = default;

    void onSizeChanged() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;

    // The lowest and highest inner positions on each axis.
    float minX() const;
    float minY() const;
    Vec2 clamped(const Vec2& position) const;
    void moveInnerTo(const Vec2& position);
    void jumpTo(const Vec2& position);
    void scrollTo(const Vec2& position, float seconds, bool attenuated);
    void report(EventType type);

    void handlePress();
    void handleMove(const Touch* touch);
    void handleRelease();

private:
    void stepAutoScroll(float dt);
    void startBounceBack();

    Layout* inner_ = nullptr;
    Direction direction_ = Direction::VERTICAL;
    bool bounceEnabled_ = false;
    float dragFactor_ = 1.0f;
    EventCallback eventCallback_;
    bool dragging_ = false;
    bool autoScrolling_ = false;
    Vec2 autoStart_;
    Vec2 autoTarget_;
    float autoDuration_ = 0.0f;
    float autoElapsed_ = 0.0f;
    bool autoAttenuated_ = false;
    bool bouncingBack_ = false;
};

}  // namespace ui
}  // namespace engine
