/*
 * Wraps one GroupBossLayer in a scene and starts the music on each entry; init must have succeeded
 * before isPushed is called, because the flag is read from the layer and not kept here.
 */
#include "GroupBossModule/Screens/GroupBossScene.h"

#include "GroupBossModule/Screens/GroupBossLayer.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

GroupBossScene* GroupBossScene::create(bool pushed) { return engine::createInitialised(new GroupBossScene(), pushed); }

bool GroupBossScene::init(bool pushed) {
    if (!engine::Scene::init()) return false;
    mLayer = GroupBossLayer::create(pushed);
    if (mLayer == nullptr) return false;
    addChild(mLayer);
    return true;
}

void GroupBossScene::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundMusic("main_1");
}

bool GroupBossScene::isPushed() const { return mLayer->isPopOnBack(); }
