/*
 * Shows one page at a time from a row of pages, each as large as the view. Positions derive from
 * two values: the index of the current page and an offset in points that shifts the whole row.
 * Dragging changes the offset, whether the touch began on the view or reached it from a child
 * through interceptTouchEvent. Releasing picks a target page, and scrollToPage then starts a
 * scheduled move that brings the offset back to 0 and reports TURNING at the end.
 */
#include "engine/ui/PageView.h"

#include <algorithm>

#include "engine/CreateHelper.h"
#include "engine/Touch.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace ui {

namespace {

const char* const kMoveKey = "ui.PageView.move";

}  // namespace

PageView* PageView::create() { return createInitialised(new PageView()); }

PageView::~PageView() {
    for (Layout* page : pages_) page->release();
}

bool PageView::init() {
    if (!Layout::init()) return false;
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

void PageView::addPage(Layout* page) { insertPage(page, pages_.size()); }

void PageView::insertPage(Layout* page, size_t index) {
    if (page == nullptr || page->getParent() != nullptr) return;
    page->setContentSize(getContentSize());
    // placePages sets positions as lower left corners, which needs a zero anchor.
    page->setAnchorPoint(Vec2::ZERO);
    Layout::addChild(page, page->getLocalZOrder());
    // Retained and listed only if the base class accepted the page.
    if (page->getParent() != this) return;
    page->retain();
    const size_t at = std::min(index, pages_.size());
    pages_.insert(pages_.begin() + static_cast<long>(at), page);
    if (current_ < 0) {
        // The first page added to an empty view becomes the current one.
        current_ = 0;
    } else if (static_cast<long>(at) <= current_ && pages_.size() > 1) {
        ++current_;  // the page shown stays shown
    }
    placePages();
}

// Takes a page out of the list and drops the list's reference, leaving the child relation to the
// caller. The current index moves down when an earlier page goes or when it would point past the
// end: removing the last of 3 pages while it is shown moves it from 2 to 1, and removing a sole
// page gives -1.
void PageView::forgetPage(Layout* page) {
    const auto found = std::find(pages_.begin(), pages_.end(), page);
    if (found == pages_.end()) return;
    const long index = found - pages_.begin();
    pages_.erase(found);
    if (index < current_ || current_ >= static_cast<long>(pages_.size())) --current_;
    page->release();
}

void PageView::removePage(Layout* page) {
    if (std::find(pages_.begin(), pages_.end(), page) == pages_.end()) return;
    // Held for the whole removal, because both forgetPage and removeChild give up references to
    // the page.
    page->retain();
    forgetPage(page);
    Layout::removeChild(page, true);
    page->release();
    placePages();
}

void PageView::removePageAtIndex(size_t index) {
    if (Layout* page = getPage(index)) removePage(page);
}

void PageView::removeAllPages() {
    while (!pages_.empty()) removePage(pages_.back());
}

Layout* PageView::getPage(size_t index) const { return index < pages_.size() ? pages_[index] : nullptr; }

void PageView::placePages() {
    const float width = getContentSize().width;
    for (size_t i = 0; i < pages_.size(); ++i) {
        // The current page stands at the offset and its neighbours one width away: with width 300,
        // current page 1 and offset -50, page 0 is at -350 and page 2 at 250.
        pages_[i]->setPosition((static_cast<float>(i) - static_cast<float>(current_)) * width + offset_, 0);
    }
}

void PageView::onSizeChanged() {
    Layout::onSizeChanged();
    for (Layout* page : pages_) page->setContentSize(getContentSize());
    placePages();
}

void PageView::scrollToPage(long index) {
    if (pages_.empty()) return;
    // Clamping lets callers pass an index just outside the range; the row then slides back to the
    // first or last page.
    const long target = std::clamp(index, 0L, static_cast<long>(pages_.size()) - 1);
    // The pages keep where they stand now, measured from the new current page.
    offset_ += static_cast<float>(target - current_) * getContentSize().width;
    // With width 300, going from page 0 to 1 at offset -200 makes the offset 100, which is where
    // page 1 already stood, so nothing jumps.
    current_ = target;
    startMove();
}

void PageView::startMove() {
    moving_ = true;
    moveStart_ = offset_;
    moveElapsed_ = 0.0f;
    schedule([this](float dt) { stepMove(dt); }, kMoveKey);
}

void PageView::stepMove(float dt) {
    moveElapsed_ += dt;
    const float progress = std::min(moveElapsed_ / kTurnDuration, 1.0f);
    // Shrinks linearly from the starting offset: from 100, half the duration gives 50, and the
    // capped progress ends at exactly 0.
    offset_ = moveStart_ * (1.0f - progress);
    placePages();
    if (progress < 1.0f) return;
    moving_ = false;
    unschedule(kMoveKey);
    if (!eventCallback_) return;
    // The callback may replace itself or release the view, so a copy is called while the view is
    // retained.
    const EventCallback callback = eventCallback_;
    retain();
    callback(this, EventType::TURNING);
    release();
}

void PageView::setCustomScrollThreshold(float distance) {
    customThreshold_ = distance;
    usingCustomThreshold_ = true;
}

// Ends a drag and chooses where the row settles. Clearing the flag first makes a second release of
// the same drag do nothing.
void PageView::handleRelease() {
    if (!dragging_) return;
    dragging_ = false;
    if (pages_.empty()) return;
    const float threshold = usingCustomThreshold_ ? customThreshold_ : getContentSize().width / 2;
    long target = current_;
    // A negative offset means the row was pulled left, towards the next page: with a threshold of
    // 150, -160 turns to it while -150 slides back.
    if (offset_ < -threshold) ++target;
    if (offset_ > threshold) --target;
    scrollToPage(target);
}

void PageView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (!isTouchEnabled()) {
        Layout::interceptTouchEvent(type, sender, touch);
        return;
    }
    switch (type) {
        case TouchEventType::BEGAN: dragging_ = true; break;
        case TouchEventType::MOVED:
            // Small movements are left to the child as a possible tap; once the touch is far
            // enough from its start, the child loses its highlight and the row follows the finger.
            if (dragging_ &&
                touch->getLocation().distance(touch->getStartLocation()) > ScrollView::kChildFocusCancelOffset) {
                sender->setHighlighted(false);
                offset_ += touch->getDelta().x;
                placePages();
            }
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED: handleRelease(); break;
    }
}

bool PageView::onTouchBegan(Touch* touch, Event* event) {
    if (!Layout::onTouchBegan(touch, event)) return false;
    // A new touch halts a running move and the drag continues from the offset reached so far.
    if (moving_) {
        moving_ = false;
        unschedule(kMoveKey);
    }
    dragging_ = true;
    return true;
}

void PageView::onTouchMoved(Touch* touch, Event* event) {
    // Keeps the view alive should the base handler lead to its release, since its fields are used
    // afterwards.
    retain();
    Layout::onTouchMoved(touch, event);
    if (dragging_) {
        offset_ += touch->getDelta().x;
        placePages();
    }
    release();
}

void PageView::onTouchEnded(Touch* touch, Event* event) {
    retain();
    Layout::onTouchEnded(touch, event);
    handleRelease();
    release();
}

void PageView::onTouchCancelled(Touch* touch, Event* event) {
    retain();
    Layout::onTouchCancelled(touch, event);
    handleRelease();
    release();
}

Widget* PageView::createCloneInstance() const { return PageView::create(); }

void PageView::copySpecialProperties(const Widget* model) {
    Layout::copySpecialProperties(model);
    const PageView* view = dynamic_cast<const PageView*>(model);
    if (view == nullptr) return;
    customThreshold_ = view->customThreshold_;
    usingCustomThreshold_ = view->usingCustomThreshold_;
}

void PageView::copyClonedWidgetChildren(const Widget* model) {
    const PageView* view = dynamic_cast<const PageView*>(model);
    if (view == nullptr) return;
    for (Layout* page : view->pages_) {
        // Adding through addPage sizes, retains and lists each copy; a clone that is not a Layout
        // is passed over.
        if (Layout* copy = dynamic_cast<Layout*>(page->clone())) addPage(copy);
    }
    // Set after the pages are in, since adding them adjusts the index, and clamped because fewer
    // pages may have been copied.
    if (!pages_.empty()) current_ = std::clamp(view->current_, 0L, static_cast<long>(pages_.size()) - 1);
    placePages();
}

void PageView::describe(Json::Value& out) const {
    Layout::describe(out);
    out["currentPage"] = static_cast<Json::Int64>(current_);
}

}  // namespace ui
}  // namespace engine
