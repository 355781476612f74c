#pragma once

#include "engine/Node.h"
#include "engine/ext/Control.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ext {
class ControlSlider;
}
namespace ui {
class ImageView;
class Text;
}  // namespace ui
}  // namespace engine

// Chooses a quantity from 1 to a maximum on a slider with MIN and MAX buttons and a
// bubble over the thumb; optionally keeps a caller's text showing quantity x unit value.
class QuantitySlideBar : public engine::Node {
public:
    static constexpr int kSliderTag = 101;
    static constexpr int kBubbleTag = 102;
    static constexpr float kMinAllowed = 0.15f;
    static constexpr float kMaxAllowed = 0.85f;

    static QuantitySlideBar* create();
    bool init() override;

    // At least 1; the choice goes back to 1.
    void setMaxQuantity(int count);
    int getCurrentQuantity() const { return mCurrent; }
    // The text must not be null; it belongs to the caller and must outlive the bar.
    void initDivisorText(engine::ui::Text* text, int unitValue);
    // Call after initDivisorText; false changes nothing.
    void isNeedStroke(bool wanted, const engine::Color3B& colour, int width);
    void setDivisorText();

    void selectMaxValue(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void selectMinValue(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void valueChanged(engine::Ref* sender, engine::ext::Control::EventType event);

    // Null when its pictures could not be read (the bar then shows nothing).
    engine::ext::ControlSlider* getSlider() const { return mSlider; }

protected:
    QuantitySlideBar() = default;

private:
    void buildButtons();
    engine::Vec2 thumbInBar() const;
    int quantityAt(float value) const;

    int mCurrent = 1;
    int mMax = 1;
    engine::ui::Text* mCountText = nullptr;
    engine::ui::Text* mDivisorText = nullptr;
    int mUnitValue = 0;
    bool mNeedStroke = false;
    engine::Color3B mStrokeColour = engine::Color3B(255, 255, 255);
    int mStrokeWidth = 0;
    engine::ext::ControlSlider* mSlider = nullptr;
    engine::ui::ImageView* mBubble = nullptr;
};
