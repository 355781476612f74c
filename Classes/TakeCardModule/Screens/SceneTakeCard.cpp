/*
 * Builds the scene around a single draw layer and starts its sound effect and music on entry. Init
 * fails when the layer cannot be made, so after a successful init `layer` is set and isPushed can
 * ask it.
 */
#include "TakeCardModule/Screens/SceneTakeCard.h"

#include "TakeCardModule/Screens/LayerTakeCard.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"

SceneTakeCard* SceneTakeCard::create(bool isPushed) { return engine::createInitialised(new SceneTakeCard(), isPushed); }

bool SceneTakeCard::init(bool isPushed) {
    if (!engine::Scene::init()) return false;
    layer = LayerTakeCard::create(isPushed);
    if (layer == nullptr) return false;
    addChild(layer);
    return true;
}

void SceneTakeCard::onEnter() {
    engine::Scene::onEnter();
    SoundUtils::playSoundEffect("quanping");
    SoundUtils::playSoundMusic("store_1");
}

bool SceneTakeCard::isPushed() const { return layer->isPushed(); }
