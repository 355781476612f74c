#pragma once

#include "DoubleBonus/DoubleBonusData.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"
#include "engine/Ref.h"
#include "engine/Vector.h"

#include <json/value.h>

#include <map>

// The double-bonus periods of the server's supplement reply, by kind in server order.
// Observers hear DOUBLE_BONUS_OPENED or DOUBLE_BONUS_ENDED with the data pointing at
// the period's kind.
class DoubleBonusModel : public engine::Ref, public Observable, public SingleInstance<DoubleBonusModel> {
public:
    static void destoryInstance() { destroyInstance(); }

    // The "Double" object; only the first fill of a model's life counts.
    void parseDoubleBonusData(const Json::Value& json);
    // A period of the kind runs now on the client clock.
    bool isDoubleBonusValid(DOUBLE_BONUS_TYPE type) const;
    // Null when the kind has no period; owned by the model.
    const engine::Vector<DoubleBonusData*>* getDataByType(DOUBLE_BONUS_TYPE type) const;
    static DOUBLE_BONUS_TYPE getTypeByInt(int code);
    // Arms the periods' alarms in the next frame.
    void checkAndRun();
    // Tells the observers that a period of `*kind` opened or ended.
    static void onTimeOut(DOUBLE_BONUS_LISTENER_TIME_OUT_TYPE what, DOUBLE_BONUS_TYPE* kind);

private:
    friend class SingleInstance<DoubleBonusModel>;
    DoubleBonusModel() = default;
    ~DoubleBonusModel() override = default;

    void startListeners();

    std::map<DOUBLE_BONUS_TYPE, engine::Vector<DoubleBonusData*>> mBonusMap;
};
