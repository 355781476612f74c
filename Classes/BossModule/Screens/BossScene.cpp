#include "BossModule/Screens/BossScene.h"

#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

BossScene* BossScene::create() { return engine::createInitialised(new BossScene()); }

void BossScene::onEnter() {
    Scene::onEnter();
    SoundUtils::playSoundMusic("main_1");
}
