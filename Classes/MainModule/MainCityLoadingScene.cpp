/*
 * Shows a loading layer and, on entering, requests the hero and item lists that their models do
 * not hold yet. The two checks are independent, so none, one or both requests may go out.
 */
#include "MainModule/MainCityLoadingScene.h"

#include "HeroModule/HeroModel.h"
#include "LoginModule/LoginController.h"
#include "ToolModule/ToolModel.h"
#include "Widget/LayerLoading.h"
#include "Widget/LayerWaiting.h"
#include "engine/CreateHelper.h"

MainCityLoadingScene* MainCityLoadingScene::create() { return engine::createInitialised(new MainCityLoadingScene()); }

bool MainCityLoadingScene::init() {
    if (!Scene::init()) return false;
    // The scene still counts as made without its loading layer, so the requests in onEnter do not
    // depend on it.
    if (LayerLoading* loading = LayerLoading::create()) addChild(loading);
    return true;
}

void MainCityLoadingScene::onEnter() {
    Scene::onEnter();
    // Each request would cover the loading screen with the waiting mask.
    if (!HeroModel::getInstance()->isInit()) {
        // Sent before hideWaiting, which takes away the mask this request puts up.
        LoginController::getInstance()->sendGetHeroDataMsg();
        LayerWaiting::hideWaiting();
    }
    if (!ToolModel::getInstance()->isInit()) {
        LoginController::getInstance()->sendGetToolsMsg();
        LayerWaiting::hideWaiting();
    }
}
