/*
 * Builds the sweep pop-up by storing the four values it is created with, as given and without
 * range checks, after the base layer has initialised.
 */
#include "ChapterModule/LayerSweep.h"

#include "engine/CreateHelper.h"

LayerSweep* LayerSweep::create(int powerCost, int sweepCount, int times, int payFlag) {
    return engine::createInitialised(new LayerSweep(), powerCost, sweepCount, times, payFlag);
}

bool LayerSweep::init(int powerCost, int sweepCount, int times, int payFlag) {
    if (!Layer::init()) return false;
    m_nPowerCost = powerCost;
    m_nSweepCount = sweepCount;
    m_nTimes = times;
    m_nPayFlag = payFlag;
    return true;
}
