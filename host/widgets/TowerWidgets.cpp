#include "widgets/TowerWidgets.h"

#include "TowerModule/Screens/LayerTower.h"
#include "TowerModule/Screens/LayerTowerMain.h"
#include "TowerModule/Screens/LayerTrail.h"
#include "TowerModule/Screens/LayerTrailRanking.h"
#include "TowerModule/Screens/LayerTrailRewardPreview.h"
#include "TowerModule/Screens/RankNode.h"
#include "TowerModule/Screens/TowerFloor.h"
#include "TowerModule/TowerController.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Screen/WindowScroller.h"
#include "engine/CreateHelper.h"
#include "engine/Layer.h"

namespace towerwidgets {

// The floors' stage moves them through the window as the climb does: a ladder of slices, each
// reaching past the window's edges into the next.
class FloorStage : public engine::Layer, public WindowScroller {
public:
    static FloorStage* create() { return engine::createInitialised(new FloorStage()); }
    bool scrollsThroughWindow(const engine::Node* child) const override {
        return dynamic_cast<const TowerFloor*>(child) != nullptr;
    }
};

engine::Node* towerFloor() {
    TowerController::parseTowerLocalInfo();
    TowerModel::getInstance()->getTowerMainInfo().nCurFloor = 1;
    // The floors alone: the climb around them would ask for the dev world's floors and show
    // those as well.
    FloorStage* stage = FloorStage::create();
    if (TowerFloor* floors = TowerFloor::create(TOWER_TYPE_TOWER, 1)) {
        floors->setParent(stage);
        stage->addChild(floors);
        floors->updateFloorState();
    }
    return stage;
}

engine::Node* rankNode() {
    engine::Node* rows = engine::Node::create();
    for (int index : {0, 3}) {
        tagRankingData data;
        data.nIndex = index;
        data.bTopThree = index < 3;
        data.nPetResId = 41002;
        data.strNickname = index == 0 ? "Bo" : "Cy";
        data.nTopFloor = 12 - index;
        if (RankNode* row = RankNode::create(nullptr, &data)) {
            row->setPosition(engine::Vec2(400.0f, 500.0f - 90.0f * static_cast<float>(index)));
            rows->addChild(row);
        }
    }
    return rows;
}

engine::Node* trial() { return LayerTrail::create(); }

engine::Node* tower() {
    TowerController::parseTowerLocalInfo();
    return LayerTower::create();
}

engine::Node* towerSweep() {
    engine::Node* climb = tower();
    tagTowerSweepSettlement settlement;
    settlement.nCoin = 3000;
    settlement.nExp = 120;
    settlement.mapItem = {{1001, 4}, {1002, 2}};
    // The settlement the climb shows as if the server had sent it; it clears the floors,
    // which the floor event after the next main information builds again.
    TowerModel* model = TowerModel::getInstance();
    model->updateSweepSettlement(&settlement);
    model->updateTowerFloor();
    return climb;
}

engine::Node* towerHub() { return LayerTowerMain::create(TOWER_TYPE_HUB, false); }

engine::Node* towerRanking() {
    return LayerTrailRanking::create(TOWER_TYPE_TOWER, LayerTrailRanking::R_WND_TYPE_RANKING);
}

engine::Node* towerRewardPreview() {
    TowerController::parseTowerLocalInfo();
    return LayerTrailRewardPreview::create();
}

}  // namespace towerwidgets
