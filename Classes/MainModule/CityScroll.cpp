#include "MainModule/CityScroll.h"

#include "engine/Director.h"
#include "engine/View.h"

float CityScroll::sPercent = 0.0f;

float CityScroll::initialPercent() {
    const engine::View* view = engine::Director::getInstance()->getView();
    if (!view) return 0.5741627f;
    const engine::Size frame = view->getFrameSize();
    const float ratio = frame.height > 0 ? frame.width / frame.height : 0.0f;
    if (ratio < 1.5f) return 0.5741627f;
    // Past this the formula leaves the range and, near r = 2.649, divides by zero.
    const float denominator = 1907.0f - 720.0f * ratio;
    if (denominator <= 360.0f) return 1.0f;
    return 360.0f / denominator;
}
