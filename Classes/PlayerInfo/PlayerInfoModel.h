#pragma once

#include "MainModule/RecoveryTicks.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <vector>

// The hub through which the player information screens hear of their commands and of the
// stamina and energy countdowns of the player record.
class PlayerInfoModel : public Observable, public SingleInstance<PlayerInfoModel> {
public:
    // Ids told by the player record's countdowns (data null).
    static constexpr int kNotifyPowerLeftTime = RecoveryTicks::kPowerLeftTime;
    static constexpr int kNotifyEnergyLeftTime = RecoveryTicks::kEnergyLeftTime;
    static constexpr int kNotifyPower = RecoveryTicks::kPower;
    static constexpr int kNotifyEnergy = RecoveryTicks::kEnergy;

    // What the last exchange code brought.
    std::vector<tagTOOL_New_INFO>* getNewTools() { return &mNewTools; }

    // Tells every observer `id` with no data.
    void tell(int id) { notifyChange(id); }

private:
    friend class SingleInstance<PlayerInfoModel>;
    // The record's countdowns reach the hub only while it lives.
    PlayerInfoModel() { RecoveryTicks::setHub(this); }
    virtual ~PlayerInfoModel() { RecoveryTicks::setHub(nullptr); }

    std::vector<tagTOOL_New_INFO> mNewTools;
};
