/*
 * Gives a node its touch handling, look and size. onTouchBegan decides whether a touch is claimed;
 * each phase is offered to the nearest widget ancestor before the touch callback fires, so an
 * ancestor can drop the highlight and turn a release into a cancel. The enabled, bright and
 * highlighted flags reach the screen through the press-state hooks. Two sizes are in play, the
 * caller's and the content's own, and ignoreSize_ picks the one Node gets.
 */
#include "engine/ui/Widget.h"

#include "engine/CreateHelper.h"
#include "engine/EventListenerTouch.h"
#include "engine/OwnTouchListener.h"
#include "engine/Touch.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutParameter.h"

namespace engine {
namespace ui {

Widget* Widget::create() { return createInitialised(new Widget()); }

Widget::~Widget() {
    // The listener's claimsAt holds a bare pointer to this widget, so the listener goes before the
    // widget does.
    removeOwnTouchListener(this, touchListener_);
    if (layoutParameter_ != nullptr) layoutParameter_->release();
}

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // A faded panel fades what it holds; screens switch it off to hide a frame alone.
    setCascadeOpacityEnabled(true);
    // Runs the normal hook once, as brightStyle_ starts at NONE. A subclass's hook must therefore
    // already work when this init is called.
    setBright(true);
    return true;
}

// The enabled flag is read when a touch begins; a touch already claimed still gets its later
// phases.
void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    setBright(enabled);
}

void Widget::setTouchEnabled(bool enabled) {
    // Keeps a repeated call from adding a second listener.
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (enabled) {
        touchListener_ = addOwnTouchListener(this, swallowTouches_, &Widget::onTouchBegan, &Widget::onTouchMoved,
                                             &Widget::onTouchEnded, &Widget::onTouchCancelled);
        touchListener_->claimsAt = [this](const Vec2& location) { return wouldClaimTouchAt(location); };
    } else {
        removeOwnTouchListener(this, touchListener_);
    }
}

void Widget::setBright(bool bright) {
    bright_ = bright;
    if (bright_) {
        // Forgets the last style so that setBrightStyle does not return early: after the disabled
        // look, brightStyle_ may still say NORMAL although the normal look has to be drawn again.
        brightStyle_ = BrightStyle::NONE;
        setBrightStyle(highlighted_ ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL);
    } else {
        onPressStateChangedToDisabled();
    }
}

void Widget::setBrightStyle(BrightStyle style) {
    if (brightStyle_ == style) return;
    brightStyle_ = style;
    switch (style) {
        case BrightStyle::NORMAL: onPressStateChangedToNormal(); break;
        case BrightStyle::HIGHLIGHT: onPressStateChangedToPressed(); break;
        case BrightStyle::NONE: break;
    }
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    if (bright_) {
        setBrightStyle(highlighted ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL);
    } else {
        // The flag changes though the look stays disabled: onTouchEnded reads it, and a later
        // setBright(true) picks the style by it.
        onPressStateChangedToDisabled();
    }
}

void Widget::setSwallowTouches(bool swallow) {
    swallowTouches_ = swallow;
    if (touchListener_ != nullptr) touchListener_->setSwallowTouches(swallow);
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

bool Widget::isAncestorsVisible() const {
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

// Starts above this widget; its own flag is left to the caller, as wouldClaimTouchAt does.
// isAncestorsVisible, in contrast, includes the widget itself.
bool Widget::isAncestorsEnabled() const {
    for (const Widget* up = getAncestorWidget(); up != nullptr; up = up->getAncestorWidget()) {
        if (!up->isEnabled()) return false;
    }
    return true;
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    ignoreSize_ = ignore;
    // Goes straight to Node, so customSize_ survives: with a custom size of 100 x 40 and content
    // of 60 x 20, turning adapting on shows 60 x 20 and turning it off brings back 100 x 40.
    Node::setContentSize(ignore ? getVirtualRendererSize() : customSize_);
    onSizeChanged();
}

void Widget::setContentSize(const Size& size) {
    customSize_ = size;
    Node::setContentSize(ignoreSize_ ? getVirtualRendererSize() : size);
    onSizeChanged();
}

void Widget::onEnter() {
    if (sizePercent_ && getParent() != nullptr) {
        const Size& parent = getParent()->getContentSize();
        // A percent of (0.5, 1) in a 960 x 640 parent gives 480 x 640. An adapting widget only
        // records this and keeps its content's size.
        setContentSize(Size(parent.width * sizePercent_->x, parent.height * sizePercent_->y));
    }
    Node::onEnter();
}

Size Widget::getVirtualRendererSize() const { return Size::ZERO; }

void Widget::updateContentSizeWithRendererSize() {
    if (ignoreSize_) {
        // Also records the content's size as the custom size, replacing the one the caller gave.
        setContentSize(getVirtualRendererSize());
    } else {
        onSizeChanged();
    }
}

Vec2 Widget::getWorldPosition() const { return convertToWorldSpace(getAnchorPointInPoints()); }

void Widget::setLayoutParameter(LayoutParameter* parameter) {
    if (parameter == layoutParameter_) return;
    // Retained before the old one is released, in case the old one holds the last reference to it.
    if (parameter != nullptr) parameter->retain();
    if (layoutParameter_ != nullptr) layoutParameter_->release();
    layoutParameter_ = parameter;
}

// ---- touches ----

bool Widget::wouldClaimTouchAt(const Vec2& worldPoint) const {
    // The clipping test is needed besides hitTest: a row scrolled out of its view still has its
    // rectangle there, but must not take the touch.
    return enabled_ && isAncestorsVisible() && isAncestorsEnabled() && hitTest(worldPoint) &&
           isClippingParentContainsPoint(worldPoint);
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    const Vec2 location = touch->getLocation();
    if (!wouldClaimTouchAt(location)) return false;
    touchBeganPosition_ = location;
    touchMovePosition_ = location;
    setHighlighted(true);
    // A callback may remove the widget; it lives until the phase is over.
    retain();
    if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::BEGAN, touch);
    pushDownEvent();
    release();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    touchMovePosition_ = touch->getLocation();
    retain();
    // The highlight follows the finger out of the widget and back in. It is set before the
    // ancestor is asked, so the ancestor can still clear it for this move.
    setHighlighted(hitTest(touchMovePosition_));
    if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::MOVED, touch);
    moveEvent();
    release();
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    touchEndPosition_ = touch->getLocation();
    retain();
    if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::ENDED, touch);
    // Read after the ancestor had its turn and before the highlight is cleared. The end point
    // itself is not tested: the highlight left by the last move, or by an ancestor, decides
    // between ENDED and CANCELED.
    const bool inside = highlighted_;
    setHighlighted(false);
    if (inside) {
        releaseUpEvent();
    } else {
        cancelUpEvent();
    }
    release();
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    touchEndPosition_ = touch->getLocation();
    retain();
    if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::CANCELED, touch);
    setHighlighted(false);
    cancelUpEvent();
    release();
}

void Widget::pushDownEvent() { fireTouchCallback(TouchEventType::BEGAN); }

void Widget::moveEvent() { fireTouchCallback(TouchEventType::MOVED); }

void Widget::releaseUpEvent() { fireTouchCallback(TouchEventType::ENDED); }

void Widget::cancelUpEvent() { fireTouchCallback(TouchEventType::CANCELED); }

void Widget::fireTouchCallback(TouchEventType type) {
    if (!touchCallback_) return;
    // The callback may replace itself; the running one stays alive until it returns.
    const TouchCallback callback = touchCallback_;
    callback(this, type);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    // The sender stays the widget that was touched, however far up the phase climbs. An override
    // that does not call the base ends the climb.
    if (Widget* up = getAncestorWidget()) up->interceptTouchEvent(type, sender, touch);
}

void Widget::propagateTouchEvent(TouchEventType type, Touch* touch) {
    if (Widget* up = getAncestorWidget()) up->interceptTouchEvent(type, this, touch);
}

Widget* Widget::getAncestorWidget() const {
    // Plain nodes in between are passed over, so a widget need not be a direct child of its
    // ancestor widget.
    for (Node* up = getParent(); up != nullptr; up = up->getParent()) {
        if (Widget* widget = dynamic_cast<Widget*>(up)) return widget;
    }
    return nullptr;
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    // Every clipping layout above must contain the point, not just the nearest one.
    for (const Widget* up = getAncestorWidget(); up != nullptr; up = up->getAncestorWidget()) {
        const Layout* layout = dynamic_cast<const Layout*>(up);
        if (layout != nullptr && layout->isClippingEnabled() && !layout->hitTest(worldPoint)) return false;
    }
    return true;
}

// ---- copies and dumps ----

Widget* Widget::clone() const {
    Widget* copy = createCloneInstance();
    copy->copyProperties(this);
    copy->copyClonedWidgetChildren(this);
    return copy;
}

// A subclass must override this, or its clone is a plain Widget.
Widget* Widget::createCloneInstance() const { return Widget::create(); }

void Widget::copySpecialProperties(const Widget*) {}

// Children that are not widgets are left out. The copies are added to what the new widget already
// holds, so a kind that builds child widgets on creation has to override this or get them twice.
void Widget::copyClonedWidgetChildren(const Widget* model) {
    for (Node* child : model->getChildren()) {
        if (const Widget* widget = dynamic_cast<const Widget*>(child))
            addChild(widget->clone(), child->getLocalZOrder());
    }
}

void Widget::copyProperties(const Widget* model) {
    setName(model->getName());
    setTag(model->getTag());
    setVisible(model->isVisible());
    setPosition(model->getPosition());
    setAnchorPoint(model->getAnchorPoint());
    setScaleX(model->getScaleX());
    setScaleY(model->getScaleY());
    setRotationSkewX(model->getRotationSkewX());
    setRotationSkewY(model->getRotationSkewY());
    setSkewX(model->getSkewX());
    setSkewY(model->getSkewY());
    setLocalZOrder(model->getLocalZOrder());
    setColor(model->getColor());
    setOpacity(model->getOpacity());
    setCascadeOpacityEnabled(model->isCascadeOpacityEnabled());
    setSwallowTouches(model->swallowTouches_);
    setPropagateTouchEvents(model->propagateTouchEvents_);
    setTouchEnabled(model->touchEnabled_);
    // Set directly, as setEnabled would also change the bright flag, and the model's two flags may
    // differ.
    enabled_ = model->enabled_;
    // The copy gets a parameter of its own, so changing one widget's layout leaves the other's
    // alone.
    if (model->layoutParameter_ != nullptr) setLayoutParameter(model->layoutParameter_->clone());
    copySpecialProperties(model);
    // Pictures and texts are in place now, so an adapting size comes out right.
    ignoreSize_ = model->ignoreSize_;
    sizePercent_ = model->sizePercent_;
    setContentSize(model->customSize_);
    // Comes last so that the hook finds the copied pictures and texts. The highlight is not
    // copied: a touch on the model is not a touch on the copy.
    setBright(model->bright_);
}

// Writes only the states that differ from a new widget's, so a missing key means the default.
void Widget::describe(Json::Value& out) const {
    if (!enabled_) out["enabled"] = false;
    if (touchEnabled_) out["touchEnabled"] = true;
    if (!bright_) out["bright"] = false;
    if (highlighted_) out["highlighted"] = true;
}

}  // namespace ui
}  // namespace engine
