#include "LevelUp/LevelUpController.h"

#include "Communication/SocketCommunicator.h"
#include "MainModule/MainModel.h"

LevelUpController::LevelUpController() { SocketCommunicator::getInstance()->addListener(this); }

LevelUpController::~LevelUpController() { SocketCommunicator::getInstance()->removeListener(this); }

void LevelUpController::confirmLevelUp(int level) {
    const MainParam* player = MainModel::getInstance()->getMainParam();
    mParam.level = level;
    mParam.energyBefore = player->energy;
    mParam.powerBefore = player->power;
    mParam.energyAfter = player->energy;
    mParam.powerAfter = player->power;
}

// No command of its own.
void LevelUpController::onRecvMessage(int, const char*) {}
