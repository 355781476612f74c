#include "LevelUp/LevelUpController.h"

#include "Communication/SocketCommunicator.h"
#include "LevelUp/LevelUpModel.h"
#include "MainModule/MainModel.h"
#include "Navigation/Routes.h"
#include "StarsCamp/StarsCampController.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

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

bool LevelUpController::checkLevelUp(std::function<void()> onClosed) {
    if (mParam.empty()) return false;
    noticeMainInfoLayer();
    // Only for its effect: it records a star camp that opens at this level.
    StarsCampController::getInstance()->isShowNewCampRedFlag();
    const MainParam* player = MainModel::getInstance()->getMainParam();
    mParam.energyAfter = player->energy;
    mParam.powerAfter = player->power;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* popup = scene != nullptr ? routes::levelUpPopup.make(std::move(onClosed)) : nullptr;
    mParam.clear();
    // The caller waits for the close callback only when it has a pop-up to close.
    if (popup == nullptr) {
        engine::log("LevelUpController: the level-up pop-up could not be shown");
        return false;
    }
    scene->addChild(popup, kPopupZOrder);
    return true;
}

void LevelUpController::noticeMainInfoLayer() { LevelUpModel::getInstance()->noticeMainInfoLayer(); }

// No command of its own.
void LevelUpController::onRecvMessage(int, const char*) {}
