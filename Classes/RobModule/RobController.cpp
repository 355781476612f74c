#include "RobModule/RobController.h"

#include "RobModule/RobModel.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

RobController::~RobController() { engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

void RobController::startRestTimer(int seconds) {
    if (seconds < 0) return;
    mRestSeconds = seconds;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->unschedule(&RobController::refreshCountDown, this);
    scheduler->schedule(&RobController::refreshCountDown, this, 1.0f, engine::kRepeatForever, 0.1f, false);
}

void RobController::refreshCountDown(float) {
    RobModel::getInstance()->onCountDown(mRestSeconds);
    if (mRestSeconds > 0) {
        --mRestSeconds;
    } else {
        engine::Director::getInstance()->getScheduler()->unschedule(&RobController::refreshCountDown, this);
    }
}
