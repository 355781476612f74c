#include "TowerModule/TowerModel.h"

void TowerModel::setBuffTriggered(bool triggered) {
    mBuffTriggered = triggered;
    if (triggered) return;
    mBuffs.clear();
}

int TowerModel::getBuffPrice(int buffId) const {
    for (const auto& offer : mBuffs) {
        if (offer.first == buffId) return offer.second;
    }
    return 0;
}
