#pragma once

#include <functional>
#include <optional>
#include <string>

#include <json/value.h>

#include "engine/Geometry.h"
#include "engine/Node.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Touch;

namespace ui {

class LayoutParameter;

// The base of every widget: a node that can take touches through the engine's event
// dispatcher (a one-by-one listener at the widget's scene-graph priority, swallowing by
// default), with enabled, bright and highlighted states and a size that either follows
// its content (picture, text) or is fixed by the caller.
class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    enum class TextureResType { LOCAL, PLIST };
    enum class BrightStyle { NONE, NORMAL, HIGHLIGHT };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    static Widget* create();
    ~Widget() override;
    bool init() override;

    // A disabled widget takes no touch and looks dimmed: setEnabled also sets the bright
    // flag to the same value.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Look only: a widget that is not bright still takes touches.
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    void setBrightStyle(BrightStyle style);
    BrightStyle getBrightStyle() const { return brightStyle_; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches_; }
    // Whether touch phases are offered to the nearest widget ancestor (a scroll view there
    // takes over a drag that starts on this widget).
    void setPropagateTouchEvents(bool propagate) { propagateTouchEvents_ = propagate; }
    bool isPropagateTouchEvents() const { return propagateTouchEvents_; }

    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    const Vec2& getTouchBeganPosition() const { return touchBeganPosition_; }
    const Vec2& getTouchMovePosition() const { return touchMovePosition_; }
    const Vec2& getTouchEndPosition() const { return touchEndPosition_; }

    // Whether a point in world space lies in the widget's rectangle (0, 0)-(content size).
    virtual bool hitTest(const Vec2& worldPoint) const;
    // This node and every ancestor visible.
    bool isAncestorsVisible() const;
    // No widget ancestor disabled.
    bool isAncestorsEnabled() const;

    // true: the size follows the content (picture, text); setContentSize only records
    // the custom size. false: the size is the custom size.
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    void setContentSize(const Size& size) override;
    const Size& getCustomSize() const { return customSize_; }
    // A size in fractions of the parent's, taken each time the widget enters the stage (a
    // root the layer holds then spans the design area); unset, the size stays as given.
    void setSizePercent(const Vec2& percent) { sizePercent_ = percent; }
    const std::optional<Vec2>& getSizePercent() const { return sizePercent_; }
    void onEnter() override;
    // The natural size of what the widget shows; a plain widget has none.
    virtual Size getVirtualRendererSize() const;
    Vec2 getWorldPosition() const;

    void setLayoutParameter(LayoutParameter* parameter);
    LayoutParameter* getLayoutParameter() const { return layoutParameter_; }

    // Deep copy (autoreleased): children that are widgets, names, tags, pictures, texts,
    // sizes, positions, visibility and states; touch callbacks are not copied.
    Widget* clone() const;
    virtual std::string getDescription() const { return "Widget"; }
    // Adds what a person inspecting the tree wants to see (texts, pictures, states) to a
    // dump object; every kind adds its own keys.
    virtual void describe(Json::Value& out) const;

    // A touch phase of a descendant (sender) offered to this widget; the base hands it on
    // to the nearest widget ancestor.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

protected:
    Widget() = default;

    // Press-state hooks: how the widget looks when normal, pressed or disabled.
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    virtual void onSizeChanged() {}
    // A new content size of what the widget shows: the size follows it when adapting.
    void updateContentSizeWithRendererSize();

    // Phase events; subclasses add their own reaction after the base one.
    virtual void pushDownEvent();
    virtual void moveEvent();
    virtual void releaseUpEvent();
    virtual void cancelUpEvent();

    virtual Widget* createCloneInstance() const;
    virtual void copySpecialProperties(const Widget* model);
    virtual void copyClonedWidgetChildren(const Widget* model);
    void copyProperties(const Widget* model);

    Widget* getAncestorWidget() const;
    void propagateTouchEvent(TouchEventType type, Touch* touch);
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    // What onTouchBegan asks before it claims a touch, without acting on it.
    bool wouldClaimTouchAt(const Vec2& worldPoint) const;
    void fireTouchCallback(TouchEventType type);

private:
    bool enabled_ = true;
    bool touchEnabled_ = false;
    bool bright_ = true;
    bool highlighted_ = false;
    bool swallowTouches_ = true;
    bool propagateTouchEvents_ = true;
    bool ignoreSize_ = false;
    BrightStyle brightStyle_ = BrightStyle::NONE;
    Size customSize_;
    std::optional<Vec2> sizePercent_;
    Vec2 touchBeganPosition_;
    Vec2 touchMovePosition_;
    Vec2 touchEndPosition_;
    TouchCallback touchCallback_;
    EventListenerTouchOneByOne* touchListener_ = nullptr;
    LayoutParameter* layoutParameter_ = nullptr;
};

}  // namespace ui
}  // namespace engine
