/*
 * Builds a scene around one MarvellousActiveLayer, then plays a sound and starts the guide each
 * time the scene is entered.
 */
#include "MarvellousActive/Screens/MarvellousActiveScene.h"

#include "GuideModule/GuideManager.h"
#include "MarvellousActive/Screens/MarvellousActiveLayer.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

namespace {
constexpr int kGuideInterface = 10050;
}

MarvellousActiveScene* MarvellousActiveScene::create() {
    return engine::createInitialised(new MarvellousActiveScene());
}

bool MarvellousActiveScene::init() {
    if (!engine::Scene::init()) return false;
    m_layer = MarvellousActiveLayer::create();
    // Without the layer the scene is refused, so a scene that passed init has a non-null m_layer.
    if (m_layer == nullptr) return false;
    addChild(m_layer);
    return true;
}

void MarvellousActiveScene::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundEffect("quanping");
    GuideManager::getInstance()->startGuide(kGuideInterface);
}
