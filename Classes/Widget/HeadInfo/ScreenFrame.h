#pragma once

#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "engine/Geometry.h"

#include <functional>
#include <optional>

namespace engine {
class Node;
namespace ui {
class Layout;
class Widget;
}
}  // namespace engine

// What a full-screen screen stands on: its layout, sized to the visible screen and placed
// at its origin, an optional background, and a head bar whose back button leaves the way
// the screen says. Each screen names its own values and keeps every other step.
class ScreenFrame {
public:
    // When the back button's click sounds: as it is pressed, or with the release that leaves.
    enum class Click { onPress, onRelease };

    // `screen` names the screen in the line logged for a missing layout.
    ScreenFrame(const char* screen, const char* layoutFile);

    ScreenFrame& background(const char* image);
    // The root keeps the layout's own size and place.
    ScreenFrame& unfitted();
    ScreenFrame& rootOrder(int zOrder);
    // The back button runs `leave` on release, with the click sound.
    ScreenFrame& headBar(int kind, std::function<void()> leave, Click click = Click::onPress);
    // The back button's touches go to the screen's own handler.
    ScreenFrame& headBar(int kind, LayerCommHeadInfo::BackCallback onTouch);
    // The head bar goes on the root instead of the layer.
    ScreenFrame& headOnRoot();
    ScreenFrame& headOrder(int zOrder);
    // The head bar stands at `position` in its parent instead of at the parent's origin.
    ScreenFrame& headAt(const engine::Vec2& position);
    // The head bar goes in the root's descendant named `holder`, the layout's place for it;
    // none comes when the root has no such node.
    ScreenFrame& headIn(const char* holder);
    // The head bar is named, for the screen to find it again.
    ScreenFrame& headName(const char* name);

    // A layout read on its own (a pop-up's, a cell's template): null, logged with the
    // screen's name and file, when it cannot be read.
    static engine::ui::Widget* load(const char* screen, const char* layoutFile);

    // The root added to `layer`; null, logged with the screen's name and file, when the
    // layout cannot be read: then only the head bar is added, to the layer.
    engine::ui::Layout* addTo(engine::Node* layer) const;

private:
    void addHead(engine::Node* parent) const;

    const char* mScreen;
    const char* mLayoutFile;
    const char* mBackground = nullptr;
    bool mFitted = true;
    std::optional<int> mRootOrder;
    bool mHasHead = false;
    int mHeadKind = 0;
    LayerCommHeadInfo::BackCallback mOnBack;
    bool mHeadOnRoot = false;
    std::optional<int> mHeadOrder;
    const char* mHeadHolder = nullptr;
    const char* mHeadName = nullptr;
    std::optional<engine::Vec2> mHeadPosition;
};
