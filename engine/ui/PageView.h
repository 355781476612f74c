#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Layout.h"

namespace engine {
namespace ui {

// Pages side by side, one view wide each, turned by a horizontal drag or by code. Each
// page takes the view's size. Page i stands at x = (i - current) x width while at rest.
//
// scrollToPage(i) makes i the current page at once and moves the pages there in
// kTurnDuration seconds. A drag moves the pages with the finger; on release, a drag
// longer than the threshold (custom, or half the width) turns to the next or previous
// page, else the pages go back. Each such move reports TURNING when it ends.
class PageView : public Layout {
public:
    enum class EventType { TURNING };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    static constexpr float kTurnDuration = 0.3f;

    static PageView* create();
    ~PageView() override;
    bool init() override;

    void addPage(Layout* page);
    // An index past the end appends.
    void insertPage(Layout* page, size_t index);
    void removePage(Layout* page);
    void removePageAtIndex(size_t index);
    void removeAllPages();
    const std::vector<Layout*>& getPages() const { return pages_; }
    // Null for an index out of range.
    Layout* getPage(size_t index) const;

    // Indexes out of range are brought to the first or last page.
    void scrollToPage(long index);
    // -1 without pages.
    long getCurPageIndex() const { return current_; }

    // Also switches the custom threshold on.
    void setCustomScrollThreshold(float distance);
    float getCustomScrollThreshold() const { return customThreshold_; }
    void setUsingCustomScrollThreshold(bool use) { usingCustomThreshold_ = use; }
    bool isUsingCustomScrollThreshold() const { return usingCustomThreshold_; }
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    std::string getDescription() const override { return "PageView"; }
    void describe(Json::Value& out) const override;

protected:
    PageView() = default;

    void onSizeChanged() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;

private:
    void placePages();
    void forgetPage(Layout* page);
    void startMove();
    void stepMove(float dt);
    void handleRelease();

    std::vector<Layout*> pages_;  // retained
    long current_ = -1;
    // How far the pages stand right of their resting place.
    float offset_ = 0.0f;
    float moveStart_ = 0.0f;
    float moveElapsed_ = 0.0f;
    bool moving_ = false;
    bool dragging_ = false;
    float customThreshold_ = 0.0f;
    bool usingCustomThreshold_ = false;
    EventCallback eventCallback_;
};

}  // namespace ui
}  // namespace engine
