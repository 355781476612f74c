/*
 * Shows the loading layer, then ends the session from a scheduled callback and replaces the scene
 * stack with a fresh login.
 */
#include "LoginModule/Screens/SceneLogout.h"

#include "LoginModule/LoginController.h"
#include "LoginModule/Screens/SceneLogin.h"
#include "Widget/LayerLoading.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"

SceneLogout* SceneLogout::create() { return engine::createInitialised(new SceneLogout()); }

bool SceneLogout::init() {
    if (!Scene::init()) return false;
    if (LayerLoading* loading = LayerLoading::create()) addChild(loading);
    return true;
}

void SceneLogout::onEnter() {
    Scene::onEnter();
    // Next frame, so that the loading picture is on screen while the session ends.
    scheduleOnce(
        [this](float) {
            unschedule(kLogoutKey);
            LoginController::getInstance()->logoutAccount();
            engine::Director* director = engine::Director::getInstance();
            // Going back to the root first leaves one scene on the stack, so replaceScene swaps
            // that one and no older scene stays beneath the login.
            director->popToRootScene();
            if (SceneLogin* login = SceneLogin::create()) director->replaceScene(login);
        },
        0.0f, kLogoutKey);
}
