#include "RobModule/RobModel.h"

#include "Utils/Model/ObserverParam.h"

void RobModel::onCountDown(int seconds) { updateUI(ROB_COUNT_DOWN, &seconds); }

void RobModel::updateUI(OBS_PARAM_TYPE_ROB type, void* data) {
    ObserverParam param;
    param.data = data;
    param.id = type;
    notifyObservers(&param);
}
