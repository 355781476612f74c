#include "LoveModule/Screens/LoveTreasureScene.h"

#include "LoveModule/Screens/LoveTreasureLayer.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

LoveTreasureScene* LoveTreasureScene::create(int mapIndex, int heroId) {
    return engine::createInitialised(new LoveTreasureScene(), mapIndex, heroId);
}

bool LoveTreasureScene::init(int mapIndex, int heroId) {
    if (!Scene::init()) return false;
    mTreasureLayer = LoveTreasureLayer::create(mapIndex, heroId);
    if (mTreasureLayer == nullptr) return false;
    addChild(mTreasureLayer);
    return true;
}

void LoveTreasureScene::onEnter() {
    Scene::onEnter();
    SoundUtils::playSoundEffect("quanping");
}
