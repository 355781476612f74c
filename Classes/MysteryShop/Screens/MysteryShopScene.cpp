/*
 * Hosts the shop layer in a scene of its own and starts the entrance sound and the music when that
 * scene is entered.
 */
#include "MysteryShop/Screens/MysteryShopScene.h"

#include "MysteryShop/Screens/MysteryShopLayer.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

MysteryShopScene* MysteryShopScene::createScene(int kind) {
    return engine::createInitialised(new MysteryShopScene(), kind);
}

bool MysteryShopScene::init(int kind) {
    if (!Scene::init()) return false;
    mLayer = MysteryShopLayer::create(static_cast<SHOP_TYPE>(kind));
    // A scene whose layer could not be made fails its own init too.
    if (mLayer == nullptr) return false;
    addChild(mLayer);
    return true;
}

void MysteryShopScene::onEnter() {
    Scene::onEnter();
    SoundUtils::playSoundEffect("quanping");
    SoundUtils::playSoundMusic("main_1");
}
