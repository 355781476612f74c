/*
 * Hosts the artifact layer as a scene of its own, and starts the screen's music and its guide each
 * time the scene is entered.
 */
#include "Artifact/Screens/ArtifactScene.h"

#include "Artifact/Screens/ArtifactLayer.h"
#include "GuideModule/GuideManager.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

namespace {
constexpr int kArtifactGuide = 10055;
}

ArtifactScene* ArtifactScene::create() { return engine::createInitialised(new ArtifactScene()); }

bool ArtifactScene::init() {
    if (!engine::Scene::init()) return false;
    m_pLayer = ArtifactLayer::create();
    // A layer that fails to build leaves an empty scene and getLayer() null, yet init still
    // succeeds.
    if (m_pLayer != nullptr) addChild(m_pLayer);
    return true;
}

void ArtifactScene::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundMusic("main_1");
    GuideManager::getInstance()->startGuide(kArtifactGuide);
}
