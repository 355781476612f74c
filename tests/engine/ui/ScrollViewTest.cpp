#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../RunningScene.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/Button.h"

using namespace engine;
using namespace engine::ui;

namespace {

using Event = ScrollView::EventType;

// A 200 x 100 view at (100, 100) over a 200 x 500 inner container.
class ScrollViews : public RunningScene {
protected:
    void SetUp() override {
        RunningScene::SetUp();
        view_ = ScrollView::create();
        view_->setContentSize(Size(200, 100));
        view_->setPosition(Vec2(100, 100));
        view_->setInnerContainerSize(Size(200, 500));
        view_->addEventListener([this](Ref*, Event type) { events.push_back(static_cast<int>(type)); });
        scene_->addChild(view_);
    }
    void drag(const Vec2& from, const Vec2& to, int steps = 4) {
        EventDispatcher* input = Director::getInstance()->getEventDispatcher();
        input->injectTouchBegan(0, from);
        for (int i = 1; i <= steps; ++i) input->injectTouchMoved(0, from + (to - from) * (float(i) / steps));
        input->injectTouchEnded(0, to);
        frames(1);
    }
    float innerY() const { return view_->getInnerContainerPosition().y; }
    std::vector<int> take() {
        std::vector<int> taken;
        taken.swap(events);
        return taken;
    }

    ScrollView* view_ = nullptr;
    std::vector<int> events;
};

TEST_F(ScrollViews, InnerPositionIsNegativeWhileScrolled) {
    EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, -400));  // the top: view height - inner height
    view_->jumpToBottom();
    EXPECT_EQ(innerY(), 0.0f);
    view_->jumpToPercentVertical(25);
    EXPECT_EQ(innerY(), -300.0f);
    view_->jumpToTop();
    EXPECT_EQ(innerY(), -400.0f);
    // A smaller inner container is made as large as the view.
    view_->setInnerContainerSize(Size(50, 50));
    EXPECT_EQ(view_->getInnerContainerSize(), Size(200, 100));
    EXPECT_EQ(innerY(), 0.0f);
}

TEST_F(ScrollViews, ResizingKeepsTheTopEdgeWhereItWas) {
    view_->jumpToPercentVertical(50);  // y = -200: the inner top is 200 above the view top
    events.clear();
    view_->setInnerContainerSize(Size(200, 700));
    EXPECT_EQ(innerY(), -400.0f);
    EXPECT_TRUE(events.empty());  // resizing reports nothing
}

TEST_F(ScrollViews, DraggingReportsScrollingAndTheEdgeReached) {
    // Finger up by 60: the content follows, 60 towards the bottom end.
    drag(Vec2(150, 120), Vec2(150, 180));
    EXPECT_EQ(innerY(), -340.0f);
    const std::vector<int> first = take();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), 4);  // SCROLLING is event 4
    for (int type : first) EXPECT_EQ(type, static_cast<int>(Event::SCROLLING));

    // Far past the bottom end: held at the edge, which is reported once.
    drag(Vec2(150, 110), Vec2(150, 190), 8);
    drag(Vec2(150, 110), Vec2(150, 190), 8);
    drag(Vec2(150, 110), Vec2(150, 190), 8);
    drag(Vec2(150, 110), Vec2(150, 190), 8);
    drag(Vec2(150, 110), Vec2(150, 190), 8);
    EXPECT_EQ(innerY(), 0.0f);
    const std::vector<int> later = take();
    EXPECT_EQ(std::count(later.begin(), later.end(), static_cast<int>(Event::SCROLL_TO_BOTTOM)), 1);
    EXPECT_EQ(std::count(later.begin(), later.end(), static_cast<int>(Event::SCROLL_TO_TOP)), 0);
}

TEST_F(ScrollViews, TheDragFactorScalesEveryStep) {
    view_->setDragFactor(0.5f);
    drag(Vec2(150, 120), Vec2(150, 180));
    EXPECT_EQ(innerY(), -370.0f);
    view_->setDirection(ScrollView::Direction::HORIZONTAL);
    drag(Vec2(150, 120), Vec2(150, 180));
    EXPECT_EQ(innerY(), -370.0f);  // across the direction nothing moves
}

TEST_F(ScrollViews, BounceLetsTheInnerPastTheEdgeAndBringsItBack) {
    view_->setBounceEnabled(true);
    drag(Vec2(150, 180), Vec2(150, 120));  // down by 60 while at the top
    EXPECT_EQ(innerY(), -460.0f);
    std::vector<int> seen = take();
    EXPECT_NE(std::find(seen.begin(), seen.end(), static_cast<int>(Event::BOUNCE_TOP)), seen.end());
    frames(static_cast<int>(ScrollView::kBounceDuration / kFrame) + 2);
    EXPECT_EQ(innerY(), -400.0f);
    EXPECT_FALSE(view_->isAutoScrolling());
}

TEST_F(ScrollViews, ScrollingToAPercentTakesItsTime) {
    view_->scrollToPercentVertical(100, 0.5f, true);
    frames(10);
    EXPECT_LT(innerY(), 0.0f);
    EXPECT_GT(innerY(), -400.0f);
    frames(16);
    EXPECT_EQ(innerY(), 0.0f);
    const std::vector<int> seen = take();
    EXPECT_GE(std::count(seen.begin(), seen.end(), static_cast<int>(Event::SCROLLING)), 10);
    EXPECT_EQ(seen.back(), static_cast<int>(Event::SCROLL_TO_BOTTOM));

    view_->scrollToTop(0, false);
    EXPECT_EQ(innerY(), -400.0f);  // no time: at once
}

TEST_F(ScrollViews, ADragStartingOnAChildButtonScrollsAndCancelsIt) {
    Button* row = Button::create();
    row->ignoreContentAdaptWithSize(false);
    row->setContentSize(Size(200, 50));
    row->setAnchorPoint(Vec2::ZERO);
    row->setPosition(Vec2(0, 400));  // the top row, visible at first
    std::vector<int> phases;
    row->addTouchEventListener([&](Ref*, Widget::TouchEventType type) { phases.push_back(static_cast<int>(type)); });
    view_->addChild(row);
    EXPECT_EQ(row->getParent(), view_->getInnerContainer());

    drag(Vec2(150, 120), Vec2(150, 180), 12);
    // Steps of 5: the first two (up to the 10-point threshold) stay with the button.
    EXPECT_EQ(innerY(), -350.0f);
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases.front(), static_cast<int>(Widget::TouchEventType::BEGAN));
    EXPECT_EQ(phases.back(), static_cast<int>(Widget::TouchEventType::CANCELED));

    // A tap stays the button's.
    phases.clear();
    tap(Vec2(150, 180));
    frames(1);
    EXPECT_EQ(phases, (std::vector<int>{0, 2}));
    // Rows scrolled out of the view take no touch there.
    tap(Vec2(150, 90));
    frames(1);
    EXPECT_EQ(phases, (std::vector<int>{0, 2}));
}

}  // namespace
