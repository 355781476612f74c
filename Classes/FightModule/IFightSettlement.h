#pragma once

#include "FightModule/tagSettlementInfo.h"

// What the fight controller needs of the battle scene that waits for a settlement: the
// record of a settled fight, and the way out when the settlement fails. One that goes
// away stops waiting.
class IFightSettlement {
public:
    virtual void onSettlementConfirmed(tagSettlementInfo info) = 0;
    // Leaves the battle for the scene the fight type returns to.
    virtual void jumpScene() = 0;

protected:
    IFightSettlement() = default;
    virtual ~IFightSettlement();
    IFightSettlement(const IFightSettlement&) = delete;
    IFightSettlement& operator=(const IFightSettlement&) = delete;
};
