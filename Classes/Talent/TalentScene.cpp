/*
 * Allocates the talent scene and passes it to the engine's createInitialised helper.
 */
#include "Talent/TalentScene.h"

#include "engine/CreateHelper.h"

TalentScene* TalentScene::create() { return engine::createInitialised(new TalentScene()); }
