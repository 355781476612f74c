#pragma once

#include "DoubleBonus/DoubleBonusData.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

#include <map>
#include <vector>

// The double-bonus periods of the server's supplement reply, by kind in server order.
// Observers hear DOUBLE_BONUS_OPENED or DOUBLE_BONUS_ENDED with the data pointing at
// the period's kind.
class DoubleBonusModel : public Observable, public SingleInstance<DoubleBonusModel> {
public:
    static void destoryInstance() { destroyInstance(); }

    // The "Double" object; only the first fill of a model's life counts.
    void parseDoubleBonusData(const Json::Value& json);
    // A period of the kind runs now on the client clock.
    bool isDoubleBonusValid(DOUBLE_BONUS_TYPE type) const;
    // Null when the kind has no period.
    const std::vector<DoubleBonusData>* getDataByType(DOUBLE_BONUS_TYPE type) const;
    static DOUBLE_BONUS_TYPE getTypeByInt(int code);
    // Tells the observers that a period of `*kind` opened or ended.
    static void onTimeOut(DOUBLE_BONUS_LISTENER_TIME_OUT_TYPE what, DOUBLE_BONUS_TYPE* kind);

private:
    friend class SingleInstance<DoubleBonusModel>;
    DoubleBonusModel() = default;

    std::map<DOUBLE_BONUS_TYPE, std::vector<DoubleBonusData>> mBonusMap;
};
