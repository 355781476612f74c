#pragma once

#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <vector>

// The hub through which the player information screens hear of their commands and of the
// stamina and energy countdowns of the player record.
class PlayerInfoModel : public Observable, public SingleInstance<PlayerInfoModel> {
public:
    // Ids told by the player record's countdowns (data null).
    static constexpr int kNotifyPowerLeftTime = 101;
    static constexpr int kNotifyEnergyLeftTime = 102;
    static constexpr int kNotifyPower = 103;
    static constexpr int kNotifyEnergy = 104;

    // What the last exchange code brought.
    std::vector<tagTOOL_New_INFO>* getNewTools() { return &mNewTools; }

    // Tells every observer `id` with no data.
    void tell(int id) { notifyChange(id); }

private:
    friend class SingleInstance<PlayerInfoModel>;
    PlayerInfoModel() = default;
    virtual ~PlayerInfoModel() = default;

    std::vector<tagTOOL_New_INFO> mNewTools;
};
