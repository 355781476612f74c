/*
 * Loads the city's pictures and fills the missing stores side by side, then replaces itself with
 * the main city. onEnter starts both; update checks every frame whether mLoaded is set and
 * storesFilled agrees. If the stores stay incomplete for kGiveUpSeconds, a prompt offers another
 * try or the logout, and the clock stands still while it is open.
 */
#include "MainModule/Screens/MainCityLoadingScene.h"

#include "ChapterModule/ChapterController.h"
#include "ChapterModule/ChapterModel.h"
#include "HeroModule/HeroModel.h"
#include "LoginModule/LoginController.h"
#include "MainModule/Screens/MainCityScene.h"
#include "MainTask/MainTaskController.h"
#include "Navigation/Routes.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/LayerLoading.h"
#include "Widget/LayerWaiting.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/TextureCache.h"

MainCityLoadingScene* MainCityLoadingScene::create() { return engine::createInitialised(new MainCityLoadingScene()); }

bool MainCityLoadingScene::init() {
    if (!Scene::init()) return false;
    if (LayerLoading* loading = LayerLoading::create()) addChild(loading);
    scheduleUpdate();
    return true;
}

void MainCityLoadingScene::onEnter() {
    Scene::onEnter();
    ResourceLoader* loader = ResourceLoader::getInstance();
    loader->addAsyncUIRes("UImainui2");
    loader->addAsyncUIRes("UInewmain");
    loader->addAsyncUIRes("Ani_zhuchengjiemian_DI");
    // The same choice of floor picture as in MainBuildingLayer::init, so the one loaded ahead is
    // the one used.
    loader->addAsyncImageRes(SoundUtils::getInstance()->isSubmissionBuild() ? "Image/UInewmain/check_floor.png"
                                                                            : "Image/UInewmain/floor.png");
    loader->addAsyncImageRes("Image/UInewmain/JingTouGuang.png");
    // The callback writes to this scene, which is why onExit clears the loader if it has not run
    // yet.
    loader->startAsyncLoading([this] { mLoaded = true; });
    requestMissing(true);
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

// A scene left before its pictures are in (the logout) must not hear of them afterwards.
void MainCityLoadingScene::onExit() {
    // Uses existingInstance so that leaving does not create a loader just to clear it.
    if (ResourceLoader* loader = ResourceLoader::existingInstance(); loader && !mLoaded) loader->clearAsync();
    Scene::onExit();
}

// Each request would cover the loading screen with the waiting mask.
void MainCityLoadingScene::requestMissing(bool withTasks) {
    // Stores already held are skipped, so a retry asks just for what is still missing.
    if (!HeroModel::getInstance()->isInit()) {
        LoginController::getInstance()->sendGetHeroDataMsg();
        LayerWaiting::hideWaiting();
    }
    if (!ToolModel::getInstance()->isInit()) {
        LoginController::getInstance()->sendGetToolsMsg();
        LayerWaiting::hideWaiting();
    }
    if (!ChapterModel::getInstance()->isInit()) {
        ChapterController::getInstance()->handlePveData();
        LayerWaiting::hideWaiting();
    }
    if (!withTasks) return;
    MainTaskController::sendGetTaskListMsg();
    LayerWaiting::hideWaiting();
}

bool MainCityLoadingScene::storesFilled() const {
    return HeroModel::getInstance()->isInit() && ToolModel::getInstance()->isInit() &&
           ChapterModel::getInstance()->isInit();
}

void MainCityLoadingScene::update(float dt) {
    // Updates stop before the scene is replaced, so the city is not created a second time on a
    // later frame.
    if (mLoaded && storesFilled()) {
        unscheduleUpdate();
        if (MainCityScene* city = MainCityScene::create()) engine::Director::getInstance()->replaceScene(city);
        return;
    }
    // The clock counts waiting for stores alone; slow pictures do not bring up the prompt.
    if (mAsking || storesFilled()) return;
    // A refused or lost reply would otherwise keep the player here for good.
    mWaited += dt;
    if (mWaited >= kGiveUpSeconds) askToRetry();
}

void MainCityLoadingScene::askToRetry() {
    mAsking = true;
    // The pop-up lies on this scene, so it answers only while the scene lives.
    CustomPop::showUtf8(
        DataManager::getInstance()->searchCommonTexdtById(kTextStillLoading),
        [this](engine::Ref*, CustomRetType button) {
            // A scene no longer running ignores the answer. Otherwise the wait starts again from
            // zero, so a retry gets the full time.
            if (isRunning()) {
                mAsking = false;
                mWaited = 0.0f;
                if (button == CustomRetType::Ok) {
                    requestMissing(false);
                } else {
                    routes::logoutScene.replace();
                }
            }
        },
        CustomPopType::OkCancel);
}
