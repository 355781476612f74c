#pragma once

#include "engine/ext/Control.h"

namespace engine {

class Sprite;

namespace ext {

// An on/off switch built from a mask (which gives its size and clips the sliding parts),
// the on and off pictures, a thumb and two optional labels. setOn reports VALUE_CHANGED
// on every call; a touch released on the switch flips it (and so reports it too). It is
// on when made.
class ControlSwitch : public Control {
public:
    // Null when one of the sprites is missing; the labels may be null.
    static ControlSwitch* create(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Node* onLabel = nullptr,
                                 Node* offLabel = nullptr);
    ~ControlSwitch() override;
    virtual bool initWithMaskSprite(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Node* onLabel,
                                    Node* offLabel);

    void setOn(bool on, bool animated = false);
    bool isOn() const { return on_; }

    Sprite* getMaskSprite() const { return mask_; }
    Sprite* getOnSprite() const { return onSprite_; }
    Sprite* getOffSprite() const { return offSprite_; }
    Sprite* getThumbSprite() const { return thumb_; }
    Node* getOnLabel() const { return onLabel_; }
    Node* getOffLabel() const { return offLabel_; }

protected:
    ControlSwitch() = default;

    void onTouchEnded(Touch* touch, Event* event) override;

private:
    // Retained, not children: the mask clips them as one picture.
    Sprite* mask_ = nullptr;
    Sprite* onSprite_ = nullptr;
    Sprite* offSprite_ = nullptr;
    Sprite* thumb_ = nullptr;
    Node* onLabel_ = nullptr;
    Node* offLabel_ = nullptr;
    bool on_ = true;
};

}  // namespace ext
}  // namespace engine
