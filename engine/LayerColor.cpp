/*
 * Turns a four-channel colour into a node's own colour and opacity. Each way of creating the layer
 * ends in the three-argument initWithColor; the shorter forms fill in transparent black and the
 * window size.
 */
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Layer.h"

namespace engine {

LayerColor* LayerColor::create() { return createInitialised(new LayerColor()); }

LayerColor* LayerColor::create(const Color4B& color) {
    return createInitialisedWith(new LayerColor(), [&](LayerColor& layer) { return layer.initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createInitialisedWith(new LayerColor(),
                                 [&](LayerColor& layer) { return layer.initWithColor(color, width, height); });
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    const Size window = Director::getInstance()->getWinSize();
    return initWithColor(color, window.width, window.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Layer::init fits the layer to the window, so it has to run before setContentSize or the
    // requested size would be lost.
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

}  // namespace engine
