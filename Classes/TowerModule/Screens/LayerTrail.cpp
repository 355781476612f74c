#include "TowerModule/Screens/LayerTrail.h"

#include "TowerModule/Screens/LayerOp.h"
#include "TowerModule/TowerController.h"
#include "TowerModule/TowerModel.h"
#include "engine/CreateHelper.h"

LayerTrail* LayerTrail::create() { return engine::createInitialised(new LayerTrail()); }

void LayerTrail::onFloorTargetClicked(TOWER_FIGHT_TYPE type) {
    if (TowerModel::getInstance()->getTrailMainInfo().bTopFlag) return;
    if (type == TOWER_FIGHT_TYPE_FIGHT) {
        LayerOp* choice = LayerOp::create(LayerOp::POP_WND_TYPE_OP);
        if (choice == nullptr) return;
        choice->setParent(this);
        addChild(choice, kOpZOrder);
    } else if (type == TOWER_FIGHT_TYPE_CHEST) {
        TowerController::getInstance()->handleTrailReward();
    }
}
