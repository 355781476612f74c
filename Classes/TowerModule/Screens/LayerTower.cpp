#include "TowerModule/Screens/LayerTower.h"

#include "Navigation/Routes.h"
#include "ToolModule/CustomTips.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Tables/DataManager.h"
#include "engine/CreateHelper.h"

LayerTower* LayerTower::create() { return engine::createInitialised(new LayerTower()); }

void LayerTower::onFloorTargetClicked(TOWER_FIGHT_TYPE type) {
    TowerModel* model = TowerModel::getInstance();
    // No fight while the sweep holds the tower.
    if (model->getTowerSweepState()) {
        CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(kTextSweeping),
                             "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
        return;
    }
    if (model->getTowerMainInfo().bTopFlag || type != TOWER_FIGHT_TYPE_FIGHT) return;
    routes::formationScene.push(kFormationModeTower);
}
