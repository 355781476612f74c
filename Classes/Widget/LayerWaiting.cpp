/*
 * Puts a dimming, touch-blocking mask with a turning ring on the running scene and takes it down
 * again. A static pointer to the mask on show is the shared state: showWaiting sets it, and
 * hideWaiting clears it, whether called from outside or by the mask's own timer. A mask made
 * directly through create is not tracked by that pointer and only its timer removes it here.
 */
#include "Widget/LayerWaiting.h"

#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

LayerWaiting* LayerWaiting::mLayerWaiting = nullptr;

void LayerWaiting::showWaiting() {
    // A mask whose scene was replaced (or covered) is no longer seen: it gives way to a
    // new one on the running scene instead of leaving the player unmasked.
    if (mLayerWaiting && !mLayerWaiting->isRunning()) hideWaiting();
    if (mLayerWaiting) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    LayerWaiting* layer = create();
    if (!layer) return;
    scene->addChild(layer, kZOrder);
    // The static pointer holds its own reference beside the scene's, so the mask stays valid when
    // a replaced scene drops its children. hideWaiting gives this reference back.
    layer->retain();
    mLayerWaiting = layer;
}

void LayerWaiting::hideWaiting() {
    LayerWaiting* layer = mLayerWaiting;
    if (!layer) return;
    // The pointer is cleared before the removal, so code reached through the removal already sees
    // no mask and cannot release it a second time.
    mLayerWaiting = nullptr;
    if (layer->getParent()) layer->removeFromParentAndCleanup(true);
    layer->release();
}

LayerWaiting* LayerWaiting::create() { return engine::createInitialised(new LayerWaiting()); }

LayerWaiting::~LayerWaiting() {
    unscheduleAllCallbacks();
    if (mUI.imgRing) mUI.imgRing->stopAllActions();
    stopAllActions();
}

bool LayerWaiting::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, kOpacity))) return false;
    initUI();
    return true;
}

void LayerWaiting::initUI() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visibleSize = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();

    mUI.pnlPanel = engine::ui::Layout::create();
    if (mUI.pnlPanel) {
        mUI.pnlPanel->setContentSize(visibleSize);
        mUI.pnlPanel->setPosition(origin);
        addChild(mUI.pnlPanel);
        mUI.imgRing = engine::ui::ImageView::create(kRingImage);
        if (mUI.imgRing) {
            // The position is relative to the panel, which already sits at the visible origin;
            // adding the origin here would shift the ring twice.
            mUI.imgRing->setPosition(visibleSize.width / 2, visibleSize.height / 2);
            mUI.pnlPanel->addChild(mUI.imgRing);
            mUI.imgRing->setScale(0.15f);
        }
    }

    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->claimsAt = [](const engine::Vec2&) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    schedule(&LayerWaiting::timerKillWaiting, kLifetimeSeconds);
    setLocalZOrder(kZOrder);
}

// Runs on entering a scene, after init: the ring turns once a second, while ring and dimming fade
// in over 1.5 seconds. The dimming ends at kOpacity, 85 of 255 or one third black, not at full
// opacity as a plain FadeIn would.
void LayerWaiting::onEnter() {
    LayerColor::onEnter();
    if (mUI.imgRing) {
        mUI.imgRing->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360.0f)));
        mUI.imgRing->setOpacity(0);
        mUI.imgRing->runAction(engine::FadeIn::create(1.5f));
    }
    setOpacity(0);
    runAction(engine::FadeTo::create(1.5f, kOpacity));
}

void LayerWaiting::timerKillWaiting(float) {
    // A scheduled callback repeats at its interval, so it is taken off on its first call. Either
    // branch below can drop the last reference to this object, so no member may be used after it.
    unschedule(&LayerWaiting::timerKillWaiting);
    // Only the shared mask is the shared pointer's to clear; any other removes itself.
    if (this == mLayerWaiting) {
        hideWaiting();
    } else {
        removeFromParentAndCleanup(true);
    }
}
