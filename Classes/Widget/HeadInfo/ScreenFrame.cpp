/*
 * Collects a screen's choices through chained setters, each returning the same object, and applies
 * them only when addTo runs. addTo reads and fits the layout, adds the root, chooses the head
 * bar's parent and leaves the rest to addHead. Names and paths are kept as bare pointers, so their
 * text must live until then.
 */
#include "Widget/HeadInfo/ScreenFrame.h"

#include "Utils/Device/SoundUtils.h"
#include "Widget/LayoutFile.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"

#include <utility>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// Unordered, a child keeps the order its layout gave it.
void addOrdered(engine::Node* parent, engine::Node* child, const std::optional<int>& zOrder) {
    // An order of 0 is a real choice here and differs from none given, hence the optional.
    if (zOrder) {
        parent->addChild(child, *zOrder);
    } else {
        parent->addChild(child);
    }
}

}  // namespace

ScreenFrame::ScreenFrame(const char* screen, const char* layoutFile) : mScreen(screen), mLayoutFile(layoutFile) {}

ScreenFrame& ScreenFrame::background(const char* image) {
    mBackground = image;
    return *this;
}

ScreenFrame& ScreenFrame::unfitted() {
    mFitted = false;
    return *this;
}

ScreenFrame& ScreenFrame::rootOrder(int zOrder) {
    mRootOrder = zOrder;
    return *this;
}

// Wraps `leave` in a touch handler that sounds once per click: on the press even if the touch is
// then cancelled, or just before leaving. `leave` is called unchecked, so it must not be empty.
ScreenFrame& ScreenFrame::headBar(int kind, std::function<void()> leave, Click click) {
    return headBar(kind, [leave = std::move(leave), click](engine::Ref*, TouchType type) {
        if (click == Click::onPress && type == TouchType::BEGAN) SoundUtils::playSoundEffect("dianji");
        if (type != TouchType::ENDED) return;
        if (click == Click::onRelease) SoundUtils::playSoundEffect("dianji");
        leave();
    });
}

ScreenFrame& ScreenFrame::headBar(int kind, LayerCommHeadInfo::BackCallback onTouch) {
    mHasHead = true;
    mHeadKind = kind;
    mOnBack = std::move(onTouch);
    return *this;
}

ScreenFrame& ScreenFrame::headOnRoot() {
    mHeadOnRoot = true;
    return *this;
}

ScreenFrame& ScreenFrame::headOrder(int zOrder) {
    mHeadOrder = zOrder;
    return *this;
}

ScreenFrame& ScreenFrame::headAt(const engine::Vec2& position) {
    mHeadPosition = position;
    return *this;
}

ScreenFrame& ScreenFrame::headIn(const char* holder) {
    mHeadHolder = holder;
    return *this;
}

ScreenFrame& ScreenFrame::headName(const char* name) {
    mHeadName = name;
    return *this;
}

engine::ui::Widget* ScreenFrame::load(const char* screen, const char* layoutFile) {
    return layoutfile::read(screen, layoutFile);
}

engine::ui::Layout* ScreenFrame::addTo(engine::Node* layer) const {
    engine::ui::Layout* root = layoutfile::readPanel(mScreen, mLayoutFile);
    if (root == nullptr) {
        // Without its layout the screen still has its way out.
        addHead(layer);
        return nullptr;
    }
    if (mFitted) layoutfile::fitToScreen(root);
    if (mBackground != nullptr) root->setBackGroundImage(mBackground);
    addOrdered(layer, root, mRootOrder);
    engine::Node* parent = mHeadOnRoot ? static_cast<engine::Node*>(root) : layer;
    // A holder takes precedence over headOnRoot. If it isn't found, parent becomes null and no bar
    // is added.
    if (mHeadHolder != nullptr) parent = engine::ui::Helper::seekWidgetByName<engine::ui::Widget>(root, mHeadHolder);
    if (parent != nullptr) addHead(parent);
    return root;
}

void ScreenFrame::addHead(engine::Node* parent) const {
    if (!mHasHead) return;
    // The kind is cast without a check; the bar itself tests the range before using it as an
    // index.
    if (LayerCommHeadInfo* head = LayerCommHeadInfo::create(mOnBack, static_cast<HEAD_INFO_TYPE>(mHeadKind))) {
        if (mHeadPosition) head->setPosition(*mHeadPosition);
        if (mHeadName != nullptr) head->setName(mHeadName);
        addOrdered(parent, head, mHeadOrder);
    }
}
