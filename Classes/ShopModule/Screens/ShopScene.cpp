/*
 * Hosts the hub's layer: the constructor keeps kind and pushed because init takes no arguments,
 * and init hands both to ShopLayer::create; each entry plays the sound and music.
 */
#include "ShopModule/Screens/ShopScene.h"

#include "ShopModule/Screens/ShopLayer.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

ShopScene* ShopScene::createScene(int kind, bool pushed) {
    return engine::createInitialised(new ShopScene(kind, pushed));
}

bool ShopScene::init() {
    if (!engine::Scene::init()) return false;
    mLayer = ShopLayer::create(static_cast<SHOP_TYPE>(mKind), mPushed);
    if (mLayer != nullptr) addChild(mLayer);
    return true;
}

void ShopScene::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundEffect("quanping");
    SoundUtils::playSoundMusic("main_1");
}
