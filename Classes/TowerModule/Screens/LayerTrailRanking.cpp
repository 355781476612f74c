#include "TowerModule/Screens/LayerTrailRanking.h"

#include "ArenaModule/PvpPlayerData.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Model/ObserverParam.h"
#include "Widget/HeroShow/LayerCommFormation.h"
#include "engine/CreateHelper.h"
#include "engine/Log.h"

LayerTrailRanking::LayerTrailRanking() { TowerModel::getInstance()->addObserver(this); }

LayerTrailRanking::~LayerTrailRanking() {
    if (TowerModel* model = TowerModel::existingInstance()) model->removeObserver(this);
}

LayerTrailRanking* LayerTrailRanking::create(TOWER_TYPE type, R_WND_TYPE wndType) {
    return engine::createInitialised(new LayerTrailRanking(), type, wndType);
}

bool LayerTrailRanking::init(TOWER_TYPE type, R_WND_TYPE wndType) {
    if (!Layer::init()) return false;
    m_type = type;
    m_wndType = wndType;
    return true;
}

void LayerTrailRanking::updateSelf(void* param) {
    const auto* notice = static_cast<ObserverParam*>(param);
    if (notice == nullptr || notice->data == nullptr) return;
    if (notice->id != OBS_PARAM_TYPE_TRAIL_RANKING && notice->id != OBS_PARAM_TYPE_TOWER_RANKING) return;
    m_ranking = *static_cast<tagUI_TRAIL_RANKING_PARAM*>(notice->data);
}

void LayerTrailRanking::onRankingNodeClicked(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_ranking.vcRanking.size()) {
        engine::log("LayerTrailRanking: no ranking row %d", index);
        return;
    }
    const tagRankingData& row = m_ranking.vcRanking[static_cast<size_t>(index)];
    PVP_PLAYER_DATA player;
    player.resID = row.nPetResId;
    player.name = row.strNickname;
    player.group = row.strGroup;
    player.level = row.nLevel;
    player.atk = row.nTotalAtk;
    player.pvporder = row.nIndex;
    player.vipLevel = row.nVipLevel;
    player.matrixIds = row.vcFormation;
    player.id = row.nPlayerId;
    if (LayerCommFormation* card = LayerCommFormation::create(player)) addChild(card);
}
