#include "DoubleBonus/DoubleBonusModel.h"

#include "Utils/Model/ObserverParam.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Time/LocalTimer.h"

#include <algorithm>
#include <string>

void DoubleBonusModel::parseDoubleBonusData(const Json::Value& json) {
    if (!mBonusMap.empty()) return;
    const Json::Value& values = reply::object(json, "DoubleInfoList");
    for (const Json::Value& entry : reply::array(json, "DoubleTimeList")) {
        DoubleBonusData period;
        period.periodId = reply::toInt(entry, "id", -1);
        period.bonusType = getTypeByInt(reply::toInt(entry, "dataTyp"));
        period.openTime = reply::toInt(entry, "openTime");
        period.endTime = reply::toInt(entry, "endTime");
        const Json::Value& value = reply::array(values, std::to_string(period.periodId).c_str());
        period.bonusValue = value.empty() ? 0 : reply::asInt(value[0]);
        mBonusMap[period.bonusType].push_back(period);
    }
}

bool DoubleBonusModel::isDoubleBonusValid(DOUBLE_BONUS_TYPE type) const {
    const std::vector<DoubleBonusData>* periods = getDataByType(type);
    if (periods == nullptr) return false;
    const int now = LocalTimer::getInstance()->getCurServerTime();
    return std::any_of(periods->begin(), periods->end(), [now](const DoubleBonusData& p) { return p.isValid(now); });
}

const std::vector<DoubleBonusData>* DoubleBonusModel::getDataByType(DOUBLE_BONUS_TYPE type) const {
    const auto found = mBonusMap.find(type);
    return found == mBonusMap.end() ? nullptr : &found->second;
}

DOUBLE_BONUS_TYPE DoubleBonusModel::getTypeByInt(int code) {
    switch (code) {
        case 30: return DOUBLE_BONUS_BARRIER_EASY;
        case 31: return DOUBLE_BONUS_BARRIER_HARD;
        case 32: return DOUBLE_BONUS_ACTIVITY_3;
        case 33: return DOUBLE_BONUS_ACTIVITY_2;
        case 34: return DOUBLE_BONUS_ACTIVITY_1;
        case 35: return DOUBLE_BONUS_BUY_POWER;
        case 36: return DOUBLE_BONUS_BUY_COIN;
        default: return DOUBLE_BONUS_NONE;
    }
}

void DoubleBonusModel::onTimeOut(DOUBLE_BONUS_LISTENER_TIME_OUT_TYPE what, DOUBLE_BONUS_TYPE* kind) {
    ObserverParam param;
    param.id = what;
    param.data = kind;
    getInstance()->notifyObservers(&param);
}
