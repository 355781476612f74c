#pragma once

#include "engine/Layer.h"

class LayerBarrier;

// The sweep pop-up of a barrier, opened by the barrier panel with the clears it granted.
class LayerSweep : public engine::Layer {
public:
    // payFlag 1: the missing sweep tickets are paid with gold.
    static LayerSweep* create(int powerCost, int sweepCount, int times, int payFlag);
    using Layer::init;
    bool init(int powerCost, int sweepCount, int times, int payFlag);
    void setLogicParent(LayerBarrier* parent) { m_pLogicParent = parent; }

    int getSweepCount() const { return m_nSweepCount; }
    int getTimes() const { return m_nTimes; }
    int getPayFlag() const { return m_nPayFlag; }
    int getPowerCost() const { return m_nPowerCost; }
    LayerBarrier* getLogicParent() const { return m_pLogicParent; }

protected:
    LayerSweep() = default;

private:
    int m_nSweepCount = 1;
    int m_nTimes = 0;
    int m_nPayFlag = 0;
    int m_nPowerCost = 0;
    LayerBarrier* m_pLogicParent = nullptr;
};
