/*
 * Builds a switch from four picture files by loading each as a sprite and passing them to the base
 * control's initialisation.
 */
#include "Widget/ButtonSwitch.h"

#include "engine/Sprite.h"
#include "engine/ui/Text.h"

ButtonSwitch* ButtonSwitch::create(const char* mask, const char* on, const char* off, const char* thumb) {
    ButtonSwitch* button = new ButtonSwitch();
    // The two texts are left empty; they fill the caption places that the base initialisation
    // takes.
    button->initSprite(engine::Sprite::create(mask), engine::Sprite::create(on), engine::Sprite::create(off),
                       engine::Sprite::create(thumb), engine::ui::Text::create(), engine::ui::Text::create());
    button->autorelease();
    return button;
}

bool ButtonSwitch::initSprite(engine::Sprite* mask, engine::Sprite* on, engine::Sprite* off, engine::Sprite* thumb,
                              engine::Node* onLabel, engine::Node* offLabel) {
    return initWithMaskSprite(mask, on, off, thumb, onLabel, offLabel);
}
