/*
 * Builds the scene on the heap through the shared creation helper.
 */
#include "MainModule/MainCityScene.h"

#include "engine/CreateHelper.h"

MainCityScene* MainCityScene::create() { return engine::createInitialised(new MainCityScene()); }
