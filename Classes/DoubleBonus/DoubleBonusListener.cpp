/*
 * Hangs a callback on the client clock for one time stamp and unhooks it on destruction.
 */
#include "DoubleBonus/DoubleBonusListener.h"

#include "Utils/Time/LocalTimer.h"

DoubleBonusListener::~DoubleBonusListener() {
    callback = nullptr;
    // At logout the clock goes first.
    if (LocalTimer* clock = LocalTimer::existingInstance()) clock->removeTimeStampListener(this);
}

void DoubleBonusListener::start(int timeStamp) {
    // Set first, so the alarm joins the clock with its time.
    setTimeStamp(timeStamp);
    LocalTimer::getInstance()->addTimeStampListener(this);
}

void DoubleBonusListener::timeOut() {
    if (callback) callback();
}
