#pragma once

#include "TowerModule/Screens/LayerHeroToolObserver.h"
#include "engine/Layer.h"

class LayerTrail;

// The trial's pop-up window: the opponent choice or, after a floor, the buff choice; the
// buff choice shows one BuffNode per offered buff.
class LayerOp : public engine::Layer, public LayerHeroToolObserver {
public:
    enum POP_WND_TYPE { POP_WND_TYPE_OP = 0, POP_WND_TYPE_BUFF = 1 };

    static LayerOp* create(POP_WND_TYPE type);
    void setParent(LayerTrail* owner) { m_pParent = owner; }
    POP_WND_TYPE getType() const { return m_type; }
    LayerTrail* getOwner() const { return m_pParent; }

    // A buff card was touched: the buff becomes the chosen one.
    void onBuffClicked(int buffId);
    int getChosenBuff() const { return mChosenBuff; }
    // The hero picked for the chosen single-hero buff: the buff is bought for that hero.
    void onSelectHeroConfirm(const int& heroId) override;

private:
    POP_WND_TYPE m_type = POP_WND_TYPE_OP;
    LayerTrail* m_pParent = nullptr;
    int mChosenBuff = -1;
};
