/*
 * Makes a touch handler that keeps only a raw pointer to the pop-up, which must therefore be alive
 * whenever the button is touched; phases other than begin and end do nothing.
 */
#include "Widget/PopupClose.h"

#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/ModalLayer.h"

WidgetTouch closesPopup(ModalLayer* popup) {
    return [popup](engine::Ref*, WidgetTouch::TouchType phase) {
        if (phase == WidgetTouch::TouchType::BEGAN) {
            SoundUtils::playSoundEffect("dianji");
        } else if (phase == WidgetTouch::TouchType::ENDED) {
            popup->dispose();
        }
    };
}
