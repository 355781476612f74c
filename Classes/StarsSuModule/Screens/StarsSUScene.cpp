#include "StarsSuModule/Screens/StarsSUScene.h"

#include "engine/CreateHelper.h"

StarsSUScene* StarsSUScene::create(bool pushed) {
    StarsSUScene* scene = engine::createInitialised(new StarsSUScene());
    if (scene != nullptr) scene->mPushed = pushed;
    return scene;
}
