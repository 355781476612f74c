/*
 * Stacks the panorama and the head-up display and starts a due guide step once the city stands
 * where it should. On entry the stored scroll position is restored first, because the sweep to a
 * guide's area begins from it.
 */
#include "MainModule/Screens/MainCityScene.h"

#include "ChapterModule/ChapterController.h"
#include "GuideModule/GuideManager.h"
#include "MainModule/CityScroll.h"
#include "MainModule/Screens/MainBuildingLayer.h"
#include "MainModule/Screens/MainInfoLayer.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"
#include "engine/TextureCache.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/LayoutReader.h"

MainCityScene* MainCityScene::create() { return engine::createInitialised(new MainCityScene()); }

bool MainCityScene::init() {
    if (!Scene::init()) return false;
    // Added first, so the display created next is drawn over it.
    mBuildingLayer = MainBuildingLayer::create();
    if (mBuildingLayer) addChild(mBuildingLayer);
    mInfoLayer = MainInfoLayer::create();
    if (mInfoLayer) addChild(mInfoLayer);
    return true;
}

void MainCityScene::onEnter() {
    Scene::onEnter();
    SoundUtils::playSoundMusic("main_1");
    if (mBuildingLayer) mBuildingLayer->jumpToCurrent();
    startDueGuide();
    ChapterController::getInstance()->initLocalData();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

void MainCityScene::startDueGuide() {
    GuideNode* step = GuideManager::getInstance()->isGuideExecutable(kGuideInterface);
    if (!step) return;
    // Captures nothing, so it can be run by the sweep's end, at once, or without a building layer.
    auto start = [] { GuideManager::getInstance()->startGuide(kGuideInterface); };
    if (!mBuildingLayer) {
        start();
        return;
    }
    // The guide begins after the city has moved to the step's area: 0 is the initial position, 1
    // the left end, 2 the right end. Other values start it where the city stands.
    switch (step->scrollArea) {
        case 0: mBuildingLayer->scrollToPercent(CityScroll::initialPercent(), start); break;
        case 1: mBuildingLayer->scrollToPercent(0.0f, start); break;
        case 2: mBuildingLayer->scrollToPercent(1.0f, start); break;
        default: start(); break;
    }
}

// Every animation definition and layout the city loaded is read again on the next visit.
void MainCityScene::onExit() {
    engine::ArmatureDataManager::destroyInstance();
    engine::ui::LayoutReader::destroyInstance();
    Scene::onExit();
}
