/*
 * Keeps the server's double-bonus periods grouped by kind and answers whether a kind runs now. A
 * reply is parsed into periods, whose alarms are armed a frame later. When a period passes its
 * boundary it calls the static onTimeOut, which hands the news to the observers.
 */
#include "DoubleBonus/DoubleBonusModel.h"

#include "Utils/Text/JsonReader.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

#include <string>

namespace {

const char* const kArmKey = "DoubleBonusModel::checkAndRun";

// The first number of the period's entry; a missing or malformed one reads as 0.
int bonusValueOf(const Json::Value& values, int periodId) {
    const std::string key = std::to_string(periodId);
    if (!reply::has(values, key.c_str())) return 0;
    const Json::Value& entry = values[key];
    if (!entry.isArray()) {
        engine::log("DoubleBonusModel: the value of period %d is no array, read as 0", periodId);
        return 0;
    }
    // An entry [2, 5] gives 2, and an empty array gives 0.
    return entry.empty() ? 0 : reply::asInt(entry[0]);
}

}  // namespace

void DoubleBonusModel::parseDoubleBonusData(const Json::Value& json) {
    // A reply without periods leaves the map empty, so a later one can still fill it.
    if (!mBonusMap.empty()) return;
    if (reply::has(json, "DoubleTimeList") && !json["DoubleTimeList"].isArray()) {
        engine::log("DoubleBonusModel: \"DoubleTimeList\" is no array, no period");
    }
    const Json::Value& values = reply::object(json, "DoubleInfoList");
    for (const Json::Value& entry : reply::array(json, "DoubleTimeList")) {
        DoubleBonusData* period = new DoubleBonusData();
        period->periodId = reply::toInt(entry, "id", -1);
        period->bonusType = getTypeByInt(reply::toInt(entry, "dataTyp"));
        period->openTime = reply::toInt(entry, "openTime");
        period->endTime = reply::toInt(entry, "endTime");
        period->bonusValue = bonusValueOf(values, period->periodId);
        // Periods with an unknown code are kept too, under DOUBLE_BONUS_NONE.
        mBonusMap[period->bonusType].pushBack(period);
        period->release();  // the map holds it
    }
    checkAndRun();
}

bool DoubleBonusModel::isDoubleBonusValid(DOUBLE_BONUS_TYPE type) const {
    const engine::Vector<DoubleBonusData*>* periods = getDataByType(type);
    if (periods == nullptr) return false;
    for (const DoubleBonusData* period : *periods) {
        // Asks the clock at each call, so the answer does not depend on an alarm having rung.
        if (period->isValid()) return true;
    }
    return false;
}

const engine::Vector<DoubleBonusData*>* DoubleBonusModel::getDataByType(DOUBLE_BONUS_TYPE type) const {
    const auto found = mBonusMap.find(type);
    return found == mBonusMap.end() ? nullptr : &found->second;
}

DOUBLE_BONUS_TYPE DoubleBonusModel::getTypeByInt(int code) {
    switch (code) {
        case 30: return DOUBLE_BONUS_BARRIER_EASY;
        case 31: return DOUBLE_BONUS_BARRIER_HARD;
        // The codes do not follow the enum's order, so no fixed offset converts them: 30 becomes
        // 1, but 32 becomes 5 and 34 becomes 3.
        case 32: return DOUBLE_BONUS_ACTIVITY_3;
        case 33: return DOUBLE_BONUS_ACTIVITY_2;
        case 34: return DOUBLE_BONUS_ACTIVITY_1;
        case 35: return DOUBLE_BONUS_BUY_POWER;
        case 36: return DOUBLE_BONUS_BUY_COIN;
        default: return DOUBLE_BONUS_NONE;
    }
}

void DoubleBonusModel::checkAndRun() {
    engine::Director::getInstance()->getScheduler()->schedule([this](float) { startListeners(); }, this, 0.0f, 0, 0.0f,
                                                              false, kArmKey);
}

void DoubleBonusModel::startListeners() {
    for (auto& [kind, periods] : mBonusMap) {
        // A period that already has an alarm keeps it, so repeated runs add no second one. A
        // period opening in three days gets none in this pass.
        for (DoubleBonusData* period : periods) period->startListener();
    }
}

void DoubleBonusModel::onTimeOut(DOUBLE_BONUS_LISTENER_TIME_OUT_TYPE what, DOUBLE_BONUS_TYPE* kind) {
    getInstance()->notifyChange(what, kind);
}
