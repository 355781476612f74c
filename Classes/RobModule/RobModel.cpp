#include "RobModule/RobModel.h"

void RobModel::onCountDown(int seconds) { updateUI(ROB_COUNT_DOWN, &seconds); }

void RobModel::updateUI(OBS_PARAM_TYPE_ROB type, void* data) { notifyChange(type, data); }
