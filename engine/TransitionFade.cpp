/*
 * Runs the switch between two scenes as a timed scene of its own: entering it enters the incoming
 * scene and schedules the call that tells the director it is over. Both scenes are retained
 * meanwhile.
 */
#include "engine/TransitionFade.h"

#include <algorithm>

#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene) {
    if (scene == nullptr) {
        logTag("TransitionFade", "no scene to fade to");
        return nullptr;
    }
    return createInitialised(new TransitionFade(duration, scene));
}

TransitionFade::TransitionFade(float duration, Scene* scene) : duration_(std::max(duration, 0.0f)), inScene_(scene) {
    inScene_->retain();
}

TransitionFade::~TransitionFade() {
    if (outScene_ != nullptr) outScene_->release();
    inScene_->release();
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    inScene_->onEnter();
    scheduleOnce([this](float) { Director::getInstance()->transitionFinished(this); }, duration_,
                 "TransitionFade::finish");
}

void TransitionFade::setOutScene(Scene* scene) {
    // Retained before the old one is released, so setting the same scene twice can't free it.
    if (scene != nullptr) scene->retain();
    if (outScene_ != nullptr) outScene_->release();
    outScene_ = scene;
}

// Hands the reference over without releasing it: the caller must release the scene.
Scene* TransitionFade::takeOutScene() {
    Scene* scene = outScene_;
    outScene_ = nullptr;
    return scene;
}

}  // namespace engine
