/*
 * Creates autoreleased tasks and decides whether a task is listed at the current hour.
 */
#include "MainTask/MainTaskParam.h"

#include "Utils/Time/LocalTimer.h"

MainTaskParam* MainTaskParam::create() {
    MainTaskParam* task = new MainTaskParam();
    task->autorelease();
    return task;
}

bool MainTaskParam::isReachShowTime() const {
    if (!isGetPowerTask()) return true;
    const LocalTimer* clock = LocalTimer::getInstance();
    // With showHour 11 and secondAmount 14, a gift is listed from 11:00 until 14:00.
    return clock->isTimeOut(showHour) && !clock->isTimeOut(secondAmount);
}
