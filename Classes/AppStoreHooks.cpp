/*
 * Connects events in the lower stores to the stores and SDK above them, so the lower ones need not
 * include them. Each lambda looks up its target when it is called, so installing creates none of
 * these stores.
 */
#include "AppStoreHooks.h"

#include "FirstRecharge/FirstRechargeModel.h"
#include "HeroModule/HeroHooks.h"
#include "LevelUp/LevelUpController.h"
#include "MainModule/MainHooks.h"
#include "SDKComponent.h"
#include "SmithyModule/SmithyModel.h"
#include "TakeCardModule/TakeCardModel.h"
#include "Talent/TalentModel.h"
#include "ToolModule/ToolHooks.h"
#include "VipModule/VipHooks.h"

void AppStoreHooks::install() {
    MainHooks::setFirstRechargeState([](int state) { FirstRechargeModel::getInstance()->setRewardState(state); });
    HeroHooks::setMainHeroLevelUp([](int level) { LevelUpController::getInstance()->confirmLevelUp(level); });
    HeroHooks::setMainHeroLevelSeen([](int level) { TalentModel::getInstance()->setRecordMainHeroLv(level); });
    // The one hook here that returns an answer; the others only pass news or a payment upward.
    HeroHooks::setWornItemImprovable([](int itemId) { return SmithyModel::getInstance()->checkEquState(itemId); });
    ToolHooks::setDrawTicketHeld([](int held) { TakeCardModel::getInstance()->sethaveTakeCardOrder(held); });
    // Off the SDK's own channel the component is made here, on the first payment.
    VipHooks::setPay([](U8PayParams* params) { SDKComponent::getInstance()->pay(params); });
}
