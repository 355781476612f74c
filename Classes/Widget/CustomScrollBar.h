#pragma once

#include "engine/Node.h"

namespace engine::ui {
class ImageView;
}

// The pictures of a scroll bar, children of the bar.
struct tagUI_ScrollBar {
    engine::ui::ImageView* trackTop = nullptr;
    engine::ui::ImageView* trackMiddle = nullptr;
    engine::ui::ImageView* trackBottom = nullptr;
    engine::ui::ImageView* thumbTop = nullptr;
    engine::ui::ImageView* thumbMiddle = nullptr;
    engine::ui::ImageView* thumbBottom = nullptr;
};

// The thin indicator beside a scrolling list: a track of the list's height and a thumb
// whose length is the visible fraction and whose place is the scroll percentage. It takes
// no touches; the owner of the list feeds it the two numbers.
class CustomScrollBar : public engine::Node {
public:
    static constexpr float kWidth = 18.0f;
    static constexpr float kEndHeight = 9.0f;
    static constexpr float kTrackMiddleHeight = 9.0f;
    static constexpr float kThumbMiddleHeight = 3.0f;

    static CustomScrollBar* create();
    bool init() override;

    void initScrollBar(float height);
    // 0 to 1 (clamped); move the thumb afterwards with setScrollBarPercentY.
    void setScrollBarLengthPercent(float fraction);
    // 0 the top of the content, 100 the bottom.
    void setScrollBarPercentY(float percent);

    const tagUI_ScrollBar& getUi() const { return mUi; }
    float getThumbLength() const { return mThumbLength; }

protected:
    CustomScrollBar() = default;

private:
    engine::ui::ImageView* addPicture(const char* file);
    engine::ui::ImageView* addMirrored(const engine::ui::ImageView* top);

    tagUI_ScrollBar mUi;
    float mThumbLength = 0.0f;
};
