#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

// The event a plunder notice carries in its ObserverParam id.
enum OBS_PARAM_TYPE_ROB {
    ROB_MAIN_INFO = 0,
    ROB_ENEMY = 1,
    ROB_RECORD = 2,
    ROB_COUNT_DOWN = 3,
    ROB_COMPOSE = 4,
    ROB_TEN_RESULT = 5,
    ROB_TOOLS_CHIPS = 6,
};

// The plunder store: the fight id of the opponents on offer and the peace shield's
// countdown as the screens see it.
class RobModel : public Observable, public SingleInstance<RobModel> {
public:
    // The fight id handed out with the last opponent list; a plunder fight settles with it.
    int getRobFightId() const { return mRobFightId; }
    void setRobFightId(int id) { mRobFightId = id; }
    // The energy of one plunder: ToolSystem row 10038, 0 without it.
    int getRobCostEnergy() const;

    // Seconds of peace shield left; the data points at the value during the notice.
    void onCountDown(int seconds);

private:
    friend class SingleInstance<RobModel>;
    RobModel() = default;
    ~RobModel() = default;

    void updateUI(OBS_PARAM_TYPE_ROB type, void* data);

    int mRobFightId = 0;
};
