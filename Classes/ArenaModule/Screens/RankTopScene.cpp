/*
 * Builds the leaderboards scene around one layer and makes creation fail when that layer cannot be
 * built. The main_1 music starts on each entry, after the base class has entered.
 */
#include "ArenaModule/Screens/RankTopScene.h"

#include "ArenaModule/Screens/RankTopLayer.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

RankTopScene* RankTopScene::createScene(bool pushed) { return engine::createInitialised(new RankTopScene(), pushed); }

bool RankTopScene::init(bool pushed) {
    if (!engine::Scene::init()) return false;
    mPushed = pushed;
    mLayer = RankTopLayer::create(pushed);
    if (mLayer == nullptr) return false;
    addChild(mLayer);
    return true;
}

void RankTopScene::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundMusic("main_1");
}
