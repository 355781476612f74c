/*
 * Builds the scene that holds the logo layer; create returns it autoreleased, or deletes it and
 * returns null when init fails.
 */
#include "LoginModule/SceneLogo.h"

#include "LoginModule/LayerLogo.h"

SceneLogo* SceneLogo::create() {
    SceneLogo* scene = new SceneLogo();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool SceneLogo::init() {
    if (!Scene::init()) return false;
    addChild(LayerLogo::create());
    return true;
}
