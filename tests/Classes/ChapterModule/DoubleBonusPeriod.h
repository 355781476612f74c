#pragma once

#include "DoubleBonus/DoubleBonusModel.h"

#include <json/json.h>

// One double-bonus period of `dataType` with a factor of 2, running from a minute before
// `now` to an hour after it.
inline void runDoubleBonusPeriod(int dataType, int now) {
    Json::Value bonus;
    Json::Value period;
    period["id"] = 1;
    period["dataTyp"] = dataType;
    period["openTime"] = now - 60;
    period["endTime"] = now + 3600;
    bonus["DoubleTimeList"].append(period);
    bonus["DoubleInfoList"]["1"].append(2);
    DoubleBonusModel::getInstance()->parseDoubleBonusData(bonus);
}
