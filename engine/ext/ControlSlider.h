#pragma once

#include <string>

#include "engine/ext/Control.h"

namespace engine {

class Sprite;

namespace ext {

// A horizontal slider over a background, with a progress bar and a thumb (and a thumb
// shown while held). Its size is the background's. The value runs from the minimum to
// the maximum and is held within the allowed minimum and maximum (which default to
// them). setValue clamps and reports VALUE_CHANGED on every call, also when the value
// did not change; so does every touch on the slider and every move of that touch.
class ControlSlider : public Control {
public:
    // Null (logged) when a picture cannot be read.
    static ControlSlider* create(const std::string& backgroundFile, const std::string& progressFile,
                                 const std::string& thumbFile, const std::string& selectedThumbFile = "");
    // Null when a sprite is missing; the selected thumb may be.
    static ControlSlider* create(Sprite* background, Sprite* progress, Sprite* thumb, Sprite* selectedThumb = nullptr);
    ~ControlSlider() override;
    virtual bool initWithSprites(Sprite* background, Sprite* progress, Sprite* thumb, Sprite* selectedThumb);

    void setValue(float value);
    float getValue() const { return value_; }
    void setMinimumValue(float value);
    float getMinimumValue() const { return minimum_; }
    void setMaximumValue(float value);
    float getMaximumValue() const { return maximum_; }
    void setMinimumAllowedValue(float value);
    float getMinimumAllowedValue() const { return minimumAllowed_; }
    void setMaximumAllowedValue(float value);
    float getMaximumAllowedValue() const { return maximumAllowed_; }

    Sprite* getBackgroundSprite() const { return background_; }
    Sprite* getProgressSprite() const { return progress_; }
    Sprite* getThumbSprite() const { return thumb_; }
    Sprite* getSelectedThumbSprite() const { return selectedThumb_; }

protected:
    ControlSlider() = default;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

private:
    float valueForLocation(const Vec2& nodePoint) const;
    void placeParts();
    void showHeld(bool held);

    Sprite* background_ = nullptr;
    Sprite* progress_ = nullptr;
    Sprite* thumb_ = nullptr;
    Sprite* selectedThumb_ = nullptr;
    float value_ = 0.0f;
    float minimum_ = 0.0f;
    float maximum_ = 1.0f;
    float minimumAllowed_ = 0.0f;
    float maximumAllowed_ = 1.0f;
};

}  // namespace ext
}  // namespace engine
