#pragma once

#include <set>
#include <vector>

#include "Utils/Model/SingleInstance.h"
#include "engine/Ref.h"

// Holds everything on the engine's scheduler still for a moment, optionally keeping a
// few objects running meanwhile (the battle's combo rush).
class SchedulerController : public engine::Ref, public SingleInstance<SchedulerController> {
public:
    void pauseAllTargets(float seconds);
    void pauseAllTargets(float seconds, const std::vector<engine::Ref*>& exceptions);
    void resumeAllTargets(float);

private:
    friend class SingleInstance<SchedulerController>;
    using SingleInstance<SchedulerController>::destroyInstance;  // lives for the whole process
    SchedulerController() = default;

    // Every target a pause stopped and no resume has woken yet: a second pause before
    // the first ends adds to it, and the last resume wakes them all.
    std::set<engine::Ref*> mPausedTargets;
};
