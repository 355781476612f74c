#include "Train/TrainScene.h"

#include "engine/CreateHelper.h"

TrainScene* TrainScene::create(bool pushed, int templateId) {
    TrainScene* scene = engine::createInitialised(new TrainScene());
    if (scene == nullptr) return nullptr;
    scene->mPushed = pushed;
    scene->mTemplateId = templateId;
    return scene;
}
