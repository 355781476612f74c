#include "engine/Director.h"
#include "engine/Layer.h"

namespace engine {

namespace {

template <class Init>
LayerColor* build(LayerColor* layer, Init init) {
    if (!init(layer)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

}  // namespace

LayerColor* LayerColor::create() {
    return build(new LayerColor(), [](LayerColor* layer) { return layer->init(); });
}

LayerColor* LayerColor::create(const Color4B& color) {
    return build(new LayerColor(), [&color](LayerColor* layer) { return layer->initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return build(new LayerColor(),
                 [&](LayerColor* layer) { return layer->initWithColor(color, width, height); });
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    const Size window = Director::getInstance()->getWinSize();
    return initWithColor(color, window.width, window.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

}  // namespace engine
