#include "AppStoreHooks.h"

#include "FirstRecharge/FirstRechargeModel.h"
#include "HeroModule/HeroHooks.h"
#include "LevelUp/LevelUpController.h"
#include "MainModule/MainHooks.h"
#include "SmithyModule/SmithyModel.h"
#include "TakeCardModule/TakeCardModel.h"
#include "Talent/TalentModel.h"
#include "ToolModule/ToolHooks.h"

void AppStoreHooks::install() {
    MainHooks::setFirstRechargeState([](int state) { FirstRechargeModel::getInstance()->setRewardState(state); });
    HeroHooks::setMainHeroLevelUp([](int level) { LevelUpController::getInstance()->confirmLevelUp(level); });
    HeroHooks::setMainHeroLevelSeen([](int level) { TalentModel::getInstance()->setRecordMainHeroLv(level); });
    HeroHooks::setWornItemImprovable([](int itemId) { return SmithyModel::getInstance()->checkEquState(itemId); });
    ToolHooks::setDrawTicketHeld([](int held) { TakeCardModel::getInstance()->sethaveTakeCardOrder(held); });
}
