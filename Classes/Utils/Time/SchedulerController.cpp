/*
 * Pauses the scheduler's targets and books a one-time resume under kResumeKey. Each new pause
 * replaces the pending resume, so the latest call's duration decides when everything wakes.
 */
#include "Utils/Time/SchedulerController.h"

#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace {

const char* const kResumeKey = "SchedulerController::resumeAllTargets";

}  // namespace

void SchedulerController::pauseAllTargets(float seconds) { pauseAllTargets(seconds, {}); }

void SchedulerController::pauseAllTargets(float seconds, const std::vector<engine::Ref*>& exceptions) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // This object's own pending resume must not be frozen with the rest.
    scheduler->unschedule(kResumeKey, this);
    const std::set<engine::Ref*> paused = scheduler->pauseAllTargets();
    mPausedTargets.insert(paused.begin(), paused.end());
    // Booked after the pause, so this timer is not among the targets just stopped; repeat count 0
    // makes it fire once, after the delay.
    scheduler->schedule([this](float dt) { resumeAllTargets(dt); }, this, 0.0f, 0, seconds, false, kResumeKey);
    // Exceptions are stopped with the rest and woken at once.
    for (engine::Ref* exception : exceptions) {
        if (exception != nullptr) scheduler->resumeTarget(exception);
    }
}

void SchedulerController::resumeAllTargets(float) {
    engine::Director::getInstance()->getScheduler()->resumeTargets(mPausedTargets);
    mPausedTargets.clear();
}
