/*
 * Turns the position of a slider thumb into a whole quantity and shows it in a bubble and, if
 * asked, as a total in a caller's text. The slider value is the source: dragging and the two end
 * buttons change it, and its VALUE_CHANGED event leads to valueChanged, which works out the
 * quantity, stores it and refreshes the texts. setMaxQuantity should follow init, so that the
 * slider goes back to its start with the new maximum. The total needs initDivisorText first and,
 * for an outline, isNeedStroke after it.
 */
#include "Widget/QuantitySlideBar.h"

#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Text/StringFormat.h"
#include "engine/CreateHelper.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/ext/ControlSlider.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kTrack = "Image/UIbeibao/img_tiao_shuliang_2.png";
const char* const kFilled = "Image/UIbeibao/img_tiao_shuliang_1.png";
const char* const kThumb = "Image/UIbeibao/btn_shuliang_1.png";
const char* const kThumbHeld = "Image/UIbeibao/btn_shuliang_2.png";
const char* const kMaxNormal = "Image/UIbeibao/btn_MAX_1.png";
const char* const kMaxPressed = "Image/UIbeibao/btn_MAX_2.png";
const char* const kMinNormal = "Image/UIbeibao/btn_MIN_1.png";
const char* const kMinPressed = "Image/UIbeibao/btn_MIN_2.png";
const char* const kBubbleImage = "Image/UIbeibao/img_shuliang_di2.png";

constexpr float kButtonOverlap = 15.0f;
constexpr int kCountFontSize = 20;
constexpr float kCountRaise = 5.0f;
// A thumb set exactly on a boundary between two quantities reads as the upper one,
// whatever the float rounding of its value.
constexpr double kBoundarySlack = 1e-4;

const engine::Vec2 kCentre(0.5f, 0.5f);

}  // namespace

QuantitySlideBar* QuantitySlideBar::create() { return engine::createInitialised(new QuantitySlideBar()); }

bool QuantitySlideBar::init() {
    if (!Node::init()) return false;
    setContentSize(engine::Size(360.0f, 80.0f));
    mSlider = engine::ext::ControlSlider::create(kTrack, kFilled, kThumb, kThumbHeld);
    // Without its pictures the bar still counts as created, but has no slider, bubble or buttons.
    // Methods reachable from outside in that state must test mSlider, as setMaxQuantity and the
    // button handlers do.
    if (mSlider == nullptr) return true;
    // The track covers 0 to 1, but the thumb may travel only from 0.15 to 0.85; quantityAt
    // measures against this inner range.
    mSlider->setMinimumValue(0.0f);
    mSlider->setMinimumAllowedValue(kMinAllowed);
    mSlider->setMaximumValue(1.0f);
    mSlider->setMaximumAllowedValue(kMaxAllowed);
    mSlider->setValue(kMinAllowed);
    mSlider->setAnchorPoint(kCentre);
    mSlider->setPosition(engine::Vec2(0.0f, 0.0f));
    addChild(mSlider, 0, kSliderTag);
    buildButtons();

    mBubble = engine::ui::ImageView::create(kBubbleImage);
    mBubble->setAnchorPoint(kCentre);
    const engine::Vec2 thumb = thumbInBar();
    // The bubble sits one thumb height above the thumb's centre. Later moves change only its x.
    mBubble->setPosition(engine::Vec2(thumb.x, thumb.y + mSlider->getThumbSprite()->getContentSize().height));
    mCountText = engine::ui::Text::create(StringFormat::intToStr(1), SystemUtils::getFontFileName(), kCountFontSize);
    mCountText->setAnchorPoint(kCentre);
    const engine::Size bubble = mBubble->getContentSize();
    mCountText->setPosition(engine::Vec2(bubble.width * 0.5f, bubble.height * 0.5f + kCountRaise));
    mBubble->addChild(mCountText);
    addChild(mBubble, 0, kBubbleTag);

    // Connected last, because valueChanged uses the bubble and the count text without a null
    // check; the setValue above runs before either exists.
    mSlider->addTargetWithActionForControlEvents(
        this, [this](engine::Ref* sender, engine::ext::Control::EventType event) { valueChanged(sender, event); },
        engine::ext::Control::EventType::VALUE_CHANGED);
    return true;
}

void QuantitySlideBar::buildButtons() {
    const float sliderHalf = mSlider->getContentSize().width * 0.5f;
    struct End {
        const char* normal;
        const char* pressed;
        float side;
        void (QuantitySlideBar::*handler)(engine::Ref*, engine::ui::Widget::TouchEventType);
    };
    for (const End& end : {End{kMaxNormal, kMaxPressed, 1.0f, &QuantitySlideBar::selectMaxValue},
                           End{kMinNormal, kMinPressed, -1.0f, &QuantitySlideBar::selectMinValue}}) {
        engine::ui::Button* button = engine::ui::Button::create(end.normal, end.pressed);
        button->setAnchorPoint(kCentre);
        // Places the button's centre beyond the slider's end with 15 units of overlap: a slider
        // 300 wide and a button 60 wide give 150 + 30 - 15 = 165 from the middle, to the right for
        // MAX and to the left for MIN.
        const float offset = sliderHalf + button->getContentSize().width * 0.5f - kButtonOverlap;
        button->setPosition(mSlider->getPosition() + engine::Vec2(end.side * offset, 0.0f));
        addChild(button);
        // Copied out because the lambda outlives the loop, and the list that end refers to is gone
        // by then.
        const auto handler = end.handler;
        button->addTouchEventListener([this, handler](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            (this->*handler)(sender, type);
        });
    }
}

engine::Vec2 QuantitySlideBar::thumbInBar() const {
    // The thumb's position is in the slider's own space, while the bubble is a child of the bar,
    // so the point goes through world space to reach the bar's space.
    return convertToNodeSpace(mSlider->convertToWorldSpace(mSlider->getThumbSprite()->getPosition()));
}

void QuantitySlideBar::setMaxQuantity(int count) {
    // A count of 0 or less becomes 1, which also keeps the bounds of the clamp in quantityAt in
    // order.
    mMax = std::max(1, count);
    mCurrent = 1;
    if (mSlider != nullptr) {
        // With a slider, the texts are left to the VALUE_CHANGED event; without one no event can
        // come, so the total is written directly.
        mSlider->setValue(kMinAllowed);
    } else {
        setDivisorText();
    }
}

void QuantitySlideBar::initDivisorText(engine::ui::Text* text, int unitValue) {
    ENGINE_FAIL_IF(text == nullptr, "QuantitySlideBar: no text to show the total in");
    mDivisorText = text;
    mUnitValue = unitValue;
    setDivisorText();
}

void QuantitySlideBar::isNeedStroke(bool wanted, const engine::Color3B& colour, int width) {
    if (!wanted) return;
    mNeedStroke = true;
    mStrokeColour = colour;
    mStrokeWidth = width;
    // Outlines the text already showing; the stored colour and width let setDivisorText apply the
    // same outline to each later total.
    setTextAddStroke(mDivisorText, mStrokeColour, static_cast<float>(mStrokeWidth));
}

void QuantitySlideBar::setDivisorText() {
    if (mDivisorText == nullptr) return;
    const std::string total = StringFormat::intToStr(mCurrent * mUnitValue);
    if (mNeedStroke) {
        setTextOutlined(mDivisorText, total, mStrokeColour, static_cast<float>(mStrokeWidth));
    } else {
        mDivisorText->setString(total);
    }
}

void QuantitySlideBar::selectMaxValue(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    // Acts only when the touch ends on the button, so pressing and sliding off changes nothing.
    if (type != engine::ui::Widget::TouchEventType::ENDED || mSlider == nullptr) return;
    SoundUtils::playSoundEffect("dianji");
    mSlider->setValue(mSlider->getMaximumAllowedValue());
}

void QuantitySlideBar::selectMinValue(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED || mSlider == nullptr) return;
    SoundUtils::playSoundEffect("dianji");
    mSlider->setValue(mSlider->getMinimumAllowedValue());
}

// Splits the allowed range into mMax equal steps. With a maximum of 10, value 0.15 gives fraction
// 0 and quantity 1, value 0.5 gives 0.5, floor(5.0001) + 1 = 6, and value 0.85 gives 10.
int QuantitySlideBar::quantityAt(float value) const {
    const float fraction = (value - kMinAllowed) / (kMaxAllowed - kMinAllowed);
    if (fraction >= 1.0f) return mMax;
    const int quantity = static_cast<int>(std::floor(fraction * static_cast<double>(mMax) + kBoundarySlack)) + 1;
    // Just below the right end the slack can carry the result to mMax + 1, and a value under
    // kMinAllowed would give less than 1; both are pulled back.
    return std::clamp(quantity, 1, mMax);
}

void QuantitySlideBar::valueChanged(engine::Ref*, engine::ext::Control::EventType event) {
    if (event != engine::ext::Control::EventType::VALUE_CHANGED) return;
    const int quantity = quantityAt(mSlider->getValue());
    mBubble->setPositionX(thumbInBar().x);
    mCurrent = quantity;
    mCountText->setString(StringFormat::intToStr(mCurrent));
    setDivisorText();
}
