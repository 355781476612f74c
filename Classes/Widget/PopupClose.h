#pragma once

#include "Widget/WidgetBinder.h"

class ModalLayer;

// A pop-up's close button: the click sound as soon as a touch begins on it, and the
// pop-up closes (on the next frame) only when the touch ends on it.
WidgetTouch closesPopup(ModalLayer* popup);
