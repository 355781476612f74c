/*
 * Places a panel's child widgets by their layout parameters and stores its background settings as
 * plain values. Adding or removing a child, a new size and a new kind all lead to doLayout(),
 * which runs one of three placement passes or leaves an absolute panel alone. A pass works out
 * where the child's anchor point goes, with y growing upward from the panel's bottom edge. The
 * linear passes keep a running edge from child to child, while the relative pass treats each child
 * by itself.
 */
#include "engine/ui/Layout.h"

#include "engine/CreateHelper.h"
#include "engine/ui/LinearLayoutParameter.h"
#include "engine/ui/PictureSize.h"
#include "engine/ui/RelativeLayoutParameter.h"

namespace engine {
namespace ui {

namespace {

// Returned by value, so a child without a parameter can be given a default margin that exists
// nowhere else.
Margin marginOf(const Widget* child) {
    const LayoutParameter* parameter = child->getLayoutParameter();
    return parameter != nullptr ? parameter->getMargin() : Margin();
}

// A plain or relative parameter holds no linear gravity and counts as NONE, which the linear
// passes place at the left or at the top.
LinearLayoutParameter::LinearGravity gravityOf(const Widget* child) {
    const auto* linear = dynamic_cast<const LinearLayoutParameter*>(child->getLayoutParameter());
    return linear != nullptr ? linear->getGravity() : LinearLayoutParameter::LinearGravity::NONE;
}

}  // namespace

Layout* Layout::create() { return createInitialised(new Layout()); }

// Turning adaptation off makes the panel keep the size it is given instead of taking one from its
// content.
bool Layout::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ZERO);
    ignoreContentAdaptWithSize(false);
    return true;
}

// The layout runs after the base call, when the new child is already in the list the passes walk.
void Layout::addChild(Node* child, int localZOrder) {
    Widget::addChild(child, localZOrder);
    doLayout();
}

// In a linear panel the children that followed the removed one move up to close the gap.
void Layout::removeChild(Node* child, bool cleanup) {
    Widget::removeChild(child, cleanup);
    doLayout();
}

void Layout::setLayoutType(Type type) {
    layoutType_ = type;
    doLayout();
}

// The picture is measured once, here, and the size is kept for getBackGroundImageTextureSize().
void Layout::setBackGroundImage(const std::string& fileName, TextureResType type) {
    backGroundImage_ = fileName;
    backGroundImageType_ = type;
    backGroundImageSize_ = PictureSize::of(fileName, type == TextureResType::PLIST);
}

void Layout::removeBackGroundImage() {
    backGroundImage_.clear();
    backGroundImageSize_ = Size::ZERO;
}

void Layout::setBackGroundColor(const Color3B& start, const Color3B& end) {
    gradientStart_ = start;
    gradientEnd_ = end;
}

void Layout::onSizeChanged() { doLayout(); }

void Layout::doLayout() {
    // Placing a child may change sizes that ask for another layout.
    if (layingOut_) return;
    // Requests that arrive while this is set are dropped, not queued. The pass reads each child's
    // size when it reaches that child.
    layingOut_ = true;
    switch (layoutType_) {
        case Type::VERTICAL: doLinearVerticalLayout(); break;
        case Type::HORIZONTAL: doLinearHorizontalLayout(); break;
        case Type::RELATIVE: doRelativeLayout(); break;
        case Type::ABSOLUTE: break;
    }
    layingOut_ = false;
}

// Stacks children downward in child order. With height 100, a child 20 high, anchor 0.5 and
// margins of 5 above and below, y is 100 - 5 - 10 = 85, and the next child starts at 85 - 10 - 5 =
// 70. Nothing stops the edge from going below 0 when the children are taller than the panel.
void Layout::doLinearVerticalLayout() {
    using Gravity = LinearLayoutParameter::LinearGravity;
    const Size& area = getContentSize();
    float top = area.height;
    for (Node* node : getChildren()) {
        Widget* child = dynamic_cast<Widget*>(node);
        // Nodes that are not widgets are skipped and take up no room.
        if (child == nullptr) continue;
        const Size& size = child->getContentSize();
        const Vec2& anchor = child->getAnchorPoint();
        const Margin margin = marginOf(child);
        float x = anchor.x * size.width;
        switch (gravityOf(child)) {
            case Gravity::RIGHT: x = area.width - (1.0f - anchor.x) * size.width; break;
            // The anchor is taken out of the result: in a panel 200 wide, a child 40 wide with
            // anchor 0 gets x = 100 - 20 = 80 and covers 80 to 120.
            case Gravity::CENTER_HORIZONTAL: x = area.width / 2 - size.width * (0.5f - anchor.x); break;
            default: break;
        }
        // The left margin is added under every gravity, so it also shifts a centred or
        // right-aligned child.
        x += margin.left;
        const float y = top - margin.top - (1.0f - anchor.y) * size.height;
        child->setPosition(x, y);
        top = y - anchor.y * size.height - margin.bottom;
    }
}

// Lines children up from the left edge. A child 40 wide with anchor 0.5, left margin 10 and right
// margin 5 gets x = 0 + 10 + 20 = 30, and the next one starts at 30 + 20 + 5 = 55.
void Layout::doLinearHorizontalLayout() {
    using Gravity = LinearLayoutParameter::LinearGravity;
    const Size& area = getContentSize();
    float left = 0;
    for (Node* node : getChildren()) {
        Widget* child = dynamic_cast<Widget*>(node);
        if (child == nullptr) continue;
        const Size& size = child->getContentSize();
        const Vec2& anchor = child->getAnchorPoint();
        const Margin margin = marginOf(child);
        float y = area.height - (1.0f - anchor.y) * size.height;
        switch (gravityOf(child)) {
            case Gravity::BOTTOM: y = anchor.y * size.height; break;
            case Gravity::CENTER_VERTICAL: y = area.height / 2 - size.height * (0.5f - anchor.y); break;
            default: break;
        }
        // y grows upward, so taking the top margin off moves the child down, whatever its gravity.
        y -= margin.top;
        const float x = left + margin.left + anchor.x * size.width;
        child->setPosition(x, y);
        left = x + (1.0f - anchor.x) * size.width + margin.right;
    }
}

void Layout::doRelativeLayout() {
    using Align = RelativeLayoutParameter::RelativeAlign;
    const Size& area = getContentSize();
    for (Node* node : getChildren()) {
        Widget* child = dynamic_cast<Widget*>(node);
        if (child == nullptr) continue;
        const auto* relative = dynamic_cast<const RelativeLayoutParameter*>(child->getLayoutParameter());
        // Without a relative parameter, or with NONE, the child keeps the position it has.
        if (relative == nullptr || relative->getAlign() == Align::NONE) continue;
        const Size& size = child->getContentSize();
        const Vec2& anchor = child->getAnchorPoint();
        const Margin& margin = relative->getMargin();
        // Three places across and three up are worked out first, and the switch pairs them.
        // Margins count only towards an edge, not at a centre: in a panel 300 wide, a child with
        // anchor 1 and right margin 10 gets right = 290.
        const float left = anchor.x * size.width + margin.left;
        const float centreX = area.width / 2 - size.width * (0.5f - anchor.x);
        const float right = area.width - (1.0f - anchor.x) * size.width - margin.right;
        const float top = area.height - (1.0f - anchor.y) * size.height - margin.top;
        const float centreY = area.height / 2 - size.height * (0.5f - anchor.y);
        const float bottom = anchor.y * size.height + margin.bottom;
        Vec2 place = child->getPosition();
        switch (relative->getAlign()) {
            case Align::PARENT_TOP_LEFT: place = Vec2(left, top); break;
            case Align::PARENT_TOP_CENTER_HORIZONTAL: place = Vec2(centreX, top); break;
            case Align::PARENT_TOP_RIGHT: place = Vec2(right, top); break;
            case Align::PARENT_LEFT_CENTER_VERTICAL: place = Vec2(left, centreY); break;
            case Align::CENTER_IN_PARENT: place = Vec2(centreX, centreY); break;
            case Align::PARENT_RIGHT_CENTER_VERTICAL: place = Vec2(right, centreY); break;
            case Align::PARENT_LEFT_BOTTOM: place = Vec2(left, bottom); break;
            case Align::PARENT_BOTTOM_CENTER_HORIZONTAL: place = Vec2(centreX, bottom); break;
            case Align::PARENT_RIGHT_BOTTOM: place = Vec2(right, bottom); break;
            case Align::NONE: break;
        }
        child->setPosition(place);
    }
}

Widget* Layout::createCloneInstance() const { return Layout::create(); }

void Layout::copySpecialProperties(const Widget* model) {
    const Layout* layout = dynamic_cast<const Layout*>(model);
    if (layout == nullptr) return;
    setBackGroundImage(layout->backGroundImage_, layout->backGroundImageType_);
    backGroundScale9_ = layout->backGroundScale9_;
    backGroundCapInsets_ = layout->backGroundCapInsets_;
    colorType_ = layout->colorType_;
    backGroundColor_ = layout->backGroundColor_;
    gradientStart_ = layout->gradientStart_;
    gradientEnd_ = layout->gradientEnd_;
    backGroundOpacity_ = layout->backGroundOpacity_;
    clippingEnabled_ = layout->clippingEnabled_;
    // Set directly, without setLayoutType(), so copying the kind does not itself start a layout.
    layoutType_ = layout->layoutType_;
}

void Layout::describe(Json::Value& out) const {
    Widget::describe(out);
    if (!backGroundImage_.empty()) out["backGroundImage"] = backGroundImage_;
    if (clippingEnabled_) out["clipping"] = true;
}

}  // namespace ui
}  // namespace engine
