/*
 * Builds a dimming layer with one touch listener that claims touches for as long as the layer is
 * visible. A touch that ends on it closes the layer only if closing on empty area was switched on.
 * Closing is split in two: the request puts a one-shot callback on the scheduler, and that
 * callback takes the layer off its parent.
 */
#include "Utils/Screen/ModalLayer.h"

#include "Utils/Device/SoundUtils.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Scheduler.h"

namespace {

const char* const kDisposeKey = "ModalLayer::callBackDispose";
constexpr uint8_t kDimOpacity = 156;

}  // namespace

// The scheduled closure holds a plain pointer to this layer, so it must not outlive it.
ModalLayer::~ModalLayer() { engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

bool ModalLayer::init() {
    if (!engine::LayerColor::init()) return false;
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->claimsAt = [this](const engine::Vec2&) { return isVisible(); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    setColor(engine::Color3B{0, 0, 0});
    setOpacity(kDimOpacity);
    return true;
}

bool ModalLayer::onTouchBegan(engine::Touch*, engine::Event*) { return isVisible(); }

void ModalLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    if (!mClickEmptyDispose) return;
    SoundUtils::playSoundEffect("dianji");
    dispose();
}

void ModalLayer::show(engine::Node* parent, int zOrder) { parent->addChild(this, zOrder); }

void ModalLayer::dispose() {
    // Interval, repeat count and delay are all 0, so this runs once. Removing the layer directly
    // could free it while its own touch callback is still running.
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { callBackDispose(dt); }, this, 0.0f, 0,
                                                              0.0f, false, kDisposeKey);
}

void ModalLayer::callBackDispose(float) { removeFromParent(); }
