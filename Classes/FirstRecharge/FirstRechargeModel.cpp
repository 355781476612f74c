#include "FirstRecharge/FirstRechargeModel.h"

void FirstRechargeModel::setRewardState(int state) { mRewardState = state; }
