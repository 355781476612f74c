#include "LoginModule/Screens/SceneLogin.h"

#include "LoginModule/Screens/LayerLogin.h"
#include "MainModule/CityScroll.h"
#include "engine/CreateHelper.h"

SceneLogin* SceneLogin::create() { return engine::createInitialised(new SceneLogin()); }

bool SceneLogin::init() {
    if (!Scene::init()) return false;
    mLayer = LayerLogin::create();
    if (mLayer) addChild(mLayer);
    // Every login starts the main city's panorama at its first position.
    CityScroll::restart();
    return true;
}
