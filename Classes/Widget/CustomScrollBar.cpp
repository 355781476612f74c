/*
 * Draws a scroll bar from two stacks of three pictures, a track and a thumb, each with a stretched
 * middle between two fixed ends. initScrollBar builds the pictures and has to run first, since
 * both setters work on its content size and thumb middle. Length and position are linked through
 * mThumbLength: the position is worked out from it, so a new length shows properly only after the
 * position is set again.
 */
#include "Widget/CustomScrollBar.h"

#include "engine/CreateHelper.h"
#include "engine/ui/ImageView.h"

#include <cmath>

namespace {

constexpr const char* kTrackTop = "Image/UIFormation/ScrollViewBar/img_tanchukuang2_huatiao2_1.png";
constexpr const char* kTrackMiddle = "Image/UIFormation/ScrollViewBar/img_tanchukuang2_huatiao2_2.png";
constexpr const char* kThumbTop = "Image/UIFormation/ScrollViewBar/img_tanchukuang2_huatiao1_1.png";
constexpr const char* kThumbMiddle = "Image/UIFormation/ScrollViewBar/img_tanchukuang2_huatiao1_2.png";
constexpr float kTrackX = 5.0f;
constexpr float kThumbX = 5.5f;

}  // namespace

CustomScrollBar* CustomScrollBar::create() { return engine::createInitialised(new CustomScrollBar()); }

bool CustomScrollBar::init() { return Node::init(); }

engine::ui::ImageView* CustomScrollBar::addPicture(const char* file) {
    engine::ui::ImageView* picture = engine::ui::ImageView::create(file);
    addChild(picture);
    return picture;
}

// The bottom end is the top picture cloned and skewed by 180 degrees on X alone, which turns it
// upside down without swapping left and right.
engine::ui::ImageView* CustomScrollBar::addMirrored(const engine::ui::ImageView* top) {
    auto* copy = static_cast<engine::ui::ImageView*>(top->clone());
    copy->setRotationSkewX(180.0f);
    addChild(copy);
    return copy;
}

// Call it once for a bar: each call adds six more children.
void CustomScrollBar::initScrollBar(float height) {
    setContentSize(engine::Size(kWidth, height));
    mUi.trackTop = addPicture(kTrackTop);
    mUi.trackMiddle = addPicture(kTrackMiddle);
    mUi.trackBottom = addMirrored(mUi.trackTop);
    mUi.trackTop->setPosition(engine::Vec2(kTrackX, height - 4.0f));
    mUi.trackMiddle->setPosition(engine::Vec2(kTrackX, height / 2));
    // The middle fills what the two ends leave: at height 300 it is (300 - 18) / 9, a scale of
    // about 31.3.
    mUi.trackMiddle->setScaleY((height - 2 * kEndHeight) / kTrackMiddleHeight);
    mUi.trackBottom->setPosition(engine::Vec2(kTrackX, 5.0f));

    mUi.thumbTop = addPicture(kThumbTop);
    mUi.thumbMiddle = addPicture(kThumbMiddle);
    mUi.thumbBottom = addMirrored(mUi.thumbTop);
    // Length before position, because the position reads mThumbLength.
    setScrollBarLengthPercent(1.0f);
    setScrollBarPercentY(0.0f);
}

void CustomScrollBar::setScrollBarLengthPercent(float fraction) {
    // Not a number reads as nothing visible.
    fraction = fraction > 1.0f ? 1.0f : (fraction > 0.0f ? fraction : 0.0f);
    mThumbLength = fraction * getContentSize().height;
    if (mUi.thumbMiddle) mUi.thumbMiddle->setScaleY((mThumbLength - 2 * kEndHeight) / kThumbMiddleHeight);
}

void CustomScrollBar::setScrollBarPercentY(float percent) {
    // A list exactly as tall as its view gives 0 / 0: the thumb stays where it is.
    if (!mUi.thumbMiddle || !std::isfinite(percent)) return;
    // Y grows upwards, so the percentage is turned round. With height 300 and a thumb of 75,
    // percent 0 gives f = 1 and base 225, the middle at 262.5 and the ends at 291 and 234; percent
    // 100 gives base 0.
    float f = (100.0f - percent) / 100.0f;
    // A percentage beyond either end, as when a list is pulled past its edge, leaves the thumb at
    // the end of the track.
    if (f < 0.001f) f = 0.0f;
    if (f > 1.001f) f = 1.0f;
    const float base = (getContentSize().height - mThumbLength) * f;
    mUi.thumbMiddle->setPosition(engine::Vec2(kThumbX, base + mThumbLength / 2));
    mUi.thumbTop->setPosition(engine::Vec2(kThumbX, base + mThumbLength - kEndHeight));
    mUi.thumbBottom->setPosition(engine::Vec2(kThumbX, base + kEndHeight));
}
