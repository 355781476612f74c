#include "TowerModule/Screens/LayerOp.h"

#include "TowerModule/TowerController.h"
#include "engine/CreateHelper.h"

LayerOp* LayerOp::create(POP_WND_TYPE type) {
    LayerOp* layer = engine::createInitialised(new LayerOp());
    if (layer != nullptr) layer->m_type = type;
    return layer;
}

void LayerOp::onBuffClicked(int buffId) { mChosenBuff = buffId; }

void LayerOp::onSelectHeroConfirm(const int& heroId) { TowerController::getInstance()->handleBuyBuff(mChosenBuff, heroId); }
