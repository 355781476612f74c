#pragma once

#include "engine/ext/ControlSwitch.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// An on/off switch made from four picture files, with no captions.
class ButtonSwitch : public engine::ext::ControlSwitch {
public:
    // Always a switch, even when a picture is missing and the initialisation says no
    // (it then shows nothing and takes no touch).
    static ButtonSwitch* create(const char* mask, const char* on, const char* off, const char* thumb);

    bool initSprite(engine::Sprite* mask, engine::Sprite* on, engine::Sprite* off, engine::Sprite* thumb,
                    engine::Node* onLabel, engine::Node* offLabel);

protected:
    ButtonSwitch() = default;
};
