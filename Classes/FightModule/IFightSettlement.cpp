/*
 * Tells the fight controller to forget a settlement scene when that scene is destroyed.
 */
#include "FightModule/IFightSettlement.h"

#include "FightModule/FightController.h"

IFightSettlement::~IFightSettlement() {
    if (FightController* controller = FightController::existingInstance()) controller->forgetScene(this);
}
