#pragma once

#include "TowerModule/TowerRecords.h"
#include "TowerModule/TowerTypes.h"
#include "Utils/Model/Observer.h"
#include "engine/Layer.h"

// The tower and trial ranking pop-up: it keeps a copy of the last ranking its mode
// received, and a touched row opens that player's line-up on it.
class LayerTrailRanking : public engine::Layer, public Observer {
public:
    enum R_WND_TYPE { R_WND_TYPE_RANKING = 0, R_WND_TYPE_REWARD = 1 };

    static LayerTrailRanking* create(TOWER_TYPE type, R_WND_TYPE wndType);
    using engine::Layer::init;
    virtual bool init(TOWER_TYPE type, R_WND_TYPE wndType);
    void updateSelf(void* param) override;
    void onRankingNodeClicked(int index);

    const tagUI_TRAIL_RANKING_PARAM& getRanking() const { return m_ranking; }

protected:
    LayerTrailRanking();
    ~LayerTrailRanking() override;

private:
    TOWER_TYPE m_type = TOWER_TYPE_TOWER;
    R_WND_TYPE m_wndType = R_WND_TYPE_RANKING;
    tagUI_TRAIL_RANKING_PARAM m_ranking;
};
