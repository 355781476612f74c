/*
 * Works out where one bonus period stands on the server clock and keeps an alarm on its next
 * boundary. A ring passes through onTimeOut to onBoundary, which drops the spent alarm, arms one
 * for the end if the period has just opened, and then tells the model.
 */
#include "DoubleBonus/DoubleBonusData.h"

#include "DoubleBonus/DoubleBonusListener.h"
#include "DoubleBonus/DoubleBonusModel.h"
#include "Utils/Time/LocalTimer.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"

namespace {

constexpr long long kSoonSeconds = 48 * 3600;
const char* const kBoundaryKey = "DoubleBonusData::onTimeOut";

}  // namespace

DoubleBonusData::~DoubleBonusData() { resetListener(); }

DoubleBonusData::State DoubleBonusData::getState() const {
    const long long now = LocalTimer::getInstance()->getCurServerTime();
    // Both bounds are exclusive: with openTime 200000 this holds from 27201 to 199999, and at
    // 200000 the period already counts as running.
    if (openTime - kSoonSeconds < now && now < openTime) return kOpensSoon;
    if (openTime <= now && now < endTime) return kRunning;
    return kIdle;
}

bool DoubleBonusData::startListener() {
    if (mListener != nullptr) return true;
    const State state = getState();
    if (state == kIdle) return false;
    mListenState = state;
    mListener = new DoubleBonusListener();
    mListener->callback = [this] { onTimeOut(); };
    mListener->start(state == kOpensSoon ? openTime : endTime);
    return true;
}

void DoubleBonusData::resetListener() {
    delete mListener;
    mListener = nullptr;
}

void DoubleBonusData::onTimeOut() {
    // The clock is walking its alarms: the listener may not go before the next frame.
    engine::Director::getInstance()->getScheduler()->schedule([this](float) { onBoundary(); }, this, 0.0f, 0, 0.0f,
                                                              false, kBoundaryKey);
}

void DoubleBonusData::onBoundary() {
    resetListener();
    DOUBLE_BONUS_LISTENER_TIME_OUT_TYPE kind = DOUBLE_BONUS_ENDED;
    // The kind comes from the state stored when the alarm was armed; startListener then overwrites
    // that state for the next boundary.
    if (mListenState == kOpensSoon) {
        kind = DOUBLE_BONUS_OPENED;
        startListener();
    }
    DoubleBonusModel::onTimeOut(kind, &bonusType);
}
