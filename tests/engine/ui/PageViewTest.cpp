#include "engine/ui/PageView.h"

#include <gtest/gtest.h>

#include <vector>

#include "../RunningScene.h"
#include "engine/EventDispatcher.h"

using namespace engine;
using namespace engine::ui;

namespace {

class PageViews : public RunningScene {
protected:
    void SetUp() override {
        RunningScene::SetUp();
        pages_ = PageView::create();
        pages_->setContentSize(Size(300, 200));
        pages_->addEventListener([this](Ref*, PageView::EventType) { ++turns; });
        for (int i = 0; i < 3; ++i) pages_->addPage(Layout::create());
        scene_->addChild(pages_);
    }
    void settle() { frames(static_cast<int>(PageView::kTurnDuration / kFrame) + 2); }
    void drag(float fromX, float toX) {
        EventDispatcher* input = Director::getInstance()->getEventDispatcher();
        input->injectTouchBegan(0, Vec2(fromX, 100));
        input->injectTouchMoved(0, Vec2((fromX + toX) / 2, 100));
        input->injectTouchMoved(0, Vec2(toX, 100));
        input->injectTouchEnded(0, Vec2(toX, 100));
        frames(1);
    }

    PageView* pages_ = nullptr;
    int turns = 0;
};

TEST_F(PageViews, PagesStandSideBySideAndTurnByCode) {
    EXPECT_EQ(pages_->getCurPageIndex(), 0);
    EXPECT_EQ(pages_->getPage(1)->getContentSize(), Size(300, 200));
    EXPECT_EQ(pages_->getPage(1)->getPosition(), Vec2(300, 0));
    pages_->scrollToPage(2);
    EXPECT_EQ(pages_->getCurPageIndex(), 2);  // at once
    EXPECT_EQ(turns, 0);
    settle();
    EXPECT_EQ(pages_->getPage(2)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(pages_->getPage(0)->getPosition(), Vec2(-600, 0));
    EXPECT_EQ(turns, 1);
    pages_->scrollToPage(9);
    EXPECT_EQ(pages_->getCurPageIndex(), 2);
}

TEST_F(PageViews, ADragPastTheThresholdTurnsThePage) {
    drag(250, 200);  // 50: less than half the width
    settle();
    EXPECT_EQ(pages_->getCurPageIndex(), 0);
    drag(250, 50);
    settle();
    EXPECT_EQ(pages_->getCurPageIndex(), 1);
    pages_->setCustomScrollThreshold(20);
    drag(100, 130);
    settle();
    EXPECT_EQ(pages_->getCurPageIndex(), 0);
    EXPECT_EQ(turns, 3);
}

TEST_F(PageViews, RemovingPagesKeepsTheIndexInRange) {
    pages_->scrollToPage(2);
    pages_->removePageAtIndex(2);
    EXPECT_EQ(pages_->getCurPageIndex(), 1);
    pages_->removeAllPages();
    EXPECT_EQ(pages_->getCurPageIndex(), -1);
    EXPECT_TRUE(pages_->getPages().empty());
}

}  // namespace
