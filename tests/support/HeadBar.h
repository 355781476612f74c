#pragma once

#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "devkit/ScreenBox.h"
#include "engine/Director.h"
#include "engine/View.h"
#include "engine/ui/Button.h"
#include "support/FramePump.h"
#include "support/Found.h"

#include <gtest/gtest.h>

namespace support {

// The head bar a screen holds, wherever it stands in it, with its panel (null without its layout).
inline LayerCommHeadInfo* headBarIn(engine::Node* screen) {
    if (auto* head = dynamic_cast<LayerCommHeadInfo*>(screen)) return head->getBackButton() != nullptr ? head : nullptr;
    for (engine::Node* child : screen->getChildren()) {
        if (LayerCommHeadInfo* head = headBarIn(child)) return head;
    }
    return nullptr;
}

// The bar's panel, the parent of its back button, has ended its slide down from above.
inline bool headBarSettled(const LayerCommHeadInfo* head) {
    for (const engine::Node* node = head->getBackButton(); node != nullptr && node != head; node = node->getParent()) {
        if (node->getNumberOfRunningActions() > 0) return false;
    }
    return true;
}

// The head bar `screen` holds, once its panel has ended its slide, running `frame` until then.
// No bar, or one that never settles, fails the test at the caller's line as `present` does.
template <class Frame>
LayerCommHeadInfo* settledHeadBarIn(engine::Node* screen, Frame frame, const char* file = __builtin_FILE(),
                                    int line = __builtin_LINE()) {
    LayerCommHeadInfo* head = present(headBarIn(screen), "the head bar", file, line);
    if (!runUntil([&] {
            frame();
            return headBarSettled(head);
        })) {
        throw MissingNode("the head bar still sliding", file, line);
    }
    return head;
}

// Where the bar's panel lies on the screen.
inline engine::Rect headBarBox(const LayerCommHeadInfo* head) {
    return ScreenBox::of(head->getBackButton()->getParent());
}

// While it lives, the director shows a phone just short of 2:1 as the launch fits one: the design
// area's width whole, a strip of almost 40 points cut off its top and its bottom. A screen whose
// head bar hangs the visible height above the design area's foot finds it lowest there.
class PhoneCuttingTheTop {
public:
    PhoneCuttingTheTop()
        : view(engine::Director::getInstance()->getView()),
          frame(view->getFrameSize()),
          design(view->getDesignResolutionSize()),
          policy(view->getResolutionPolicy()) {
        view->setFrameSize(1998, 1000);
        view->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::NO_BORDER);
    }
    ~PhoneCuttingTheTop() {
        view->setFrameSize(frame.width, frame.height);
        view->setDesignResolutionSize(design.width, design.height, policy);
    }
    PhoneCuttingTheTop(const PhoneCuttingTheTop&) = delete;
    PhoneCuttingTheTop& operator=(const PhoneCuttingTheTop&) = delete;

private:
    engine::View* view;
    engine::Size frame;
    engine::Size design;
    engine::ResolutionPolicy policy;
};

// Runs `check` on the design's own frame, then on a phone that cuts the top, under their traces.
template <class Check>
void onBothPhones(Check check) {
    {
        SCOPED_TRACE("on the design's frame");
        check();
    }
    SCOPED_TRACE("on a phone that cuts the top");
    const PhoneCuttingTheTop phone;
    check();
}

}  // namespace support
