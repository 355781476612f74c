#include "RobModule/RobModel.h"

#include "Utils/Tables/DataManager.h"

namespace {

const int kRobEnergyRow = 10038;

}  // namespace

void RobModel::onCountDown(int seconds) { updateUI(ROB_COUNT_DOWN, &seconds); }

void RobModel::updateUI(OBS_PARAM_TYPE_ROB type, void* data) { notifyChange(type, data); }

int RobModel::getRobCostEnergy() const {
    const RowData* row = DataManager::getInstance()->searchToolSystemById(kRobEnergyRow);
    return row != nullptr ? row->getIntData("value") : 0;
}
