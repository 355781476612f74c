#pragma once

#include "Utils/Model/SingleInstance.h"
#include "engine/Ref.h"

// The plunder feature's controller: it counts the peace shield down once a second on the
// engine's scheduler, whether or not the plunder screen is open.
class RobController : public engine::Ref, public SingleInstance<RobController> {
public:
    // Starts (or restarts) the countdown from `seconds`; a negative value is ignored. The
    // first notice comes 0.1 s later with the starting value, the last one with 0.
    void startRestTimer(int seconds);
    void refreshCountDown(float dt);

    int getRestSeconds() const { return mRestSeconds; }

private:
    friend class SingleInstance<RobController>;
    RobController() = default;
    ~RobController() override;

    int mRestSeconds = 0;
};
