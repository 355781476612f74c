/*
 * Works out the panorama's starting scroll position from the shape of the device's frame.
 */
#include "MainModule/MainBuildingLayer.h"

#include "engine/Director.h"
#include "engine/View.h"

float MainBuildingLayer::mScrollPercent = 0.0f;

// A 16:9 frame gives 360 / (1907 - 1280) = 0.574, the value also used without a view or below a
// ratio of 1.5.
float MainBuildingLayer::getInitialPercent() {
    const engine::View* view = engine::Director::getInstance()->getView();
    if (!view) return 0.5741627f;
    const engine::Size frame = view->getFrameSize();
    const float ratio = frame.height > 0 ? frame.width / frame.height : 0.0f;
    if (ratio < 1.5f) return 0.5741627f;
    return 360.0f / (1907.0f - 720.0f * ratio);
}
