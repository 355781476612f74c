#include "VipModule/Screens/VipScene.h"

#include "engine/CreateHelper.h"

VipScene* VipScene::createScene(Panel_Type panel, int vipLevel) {
    return engine::createInitialised(new VipScene(panel, vipLevel));
}
