/*
 * Builds the draw-result scene around one layer: init makes the layer for the given kind and fails
 * without it, so an initialised scene has its layer; each entry plays the sound and music.
 */
#include "ShopModule/Screens/ShopChouScene.h"

#include "ShopModule/Screens/ShopChouLayer.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

ShopChouScene* ShopChouScene::createScene(CHOU_TYPE kind) {
    return engine::createInitialised(new ShopChouScene(), kind);
}

bool ShopChouScene::init(CHOU_TYPE kind) {
    if (!engine::Scene::init()) return false;
    mKind = kind;
    mLayer = ShopChouLayer::create(kind);
    if (mLayer == nullptr) return false;
    addChild(mLayer);
    return true;
}

void ShopChouScene::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundEffect("quanping");
    SoundUtils::playSoundMusic("main_1");
}
