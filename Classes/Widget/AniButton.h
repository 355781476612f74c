#pragma once

#include "engine/ui/Button.h"

#include <functional>
#include <string>

// Turns a layout's button into an animated one: an invisible button of the same picture
// over it, a looping armature on top that shrinks while held, the click sound, and the
// screen's callback when the tap ends.
class AniButton : public engine::ui::Button {
public:
    using Callback = std::function<void(engine::Ref* sender, engine::ui::Widget::TouchEventType type)>;
    static constexpr float kPressedScale = 0.9f;

    // The armature "Image/<name>/<name>.ExportJson" plays over `button`; null when the
    // button widget cannot be made.
    static AniButton* create(engine::ui::Button* button, std::string name, Callback callback);
    void initWithButton(std::string name, Callback callback);

protected:
    AniButton() = default;
};
