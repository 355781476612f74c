#include "support/FreshEngine.h"

#include "Widget/LayerWaiting.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/View.h"
#include "support/ExitGuard.h"

namespace support {

engine::Scene* freshEngine() {
    LayerWaiting::hideWaiting();
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    guardEngineExit();
    director->setView(engine::View::create("test"));
    director->getView()->setFrameSize(1280.0f, 720.0f);
    director->getView()->setDesignResolutionSize(1280.0f, 720.0f, engine::ResolutionPolicy::FIXED_HEIGHT);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->mainLoop(0.0f);
    // What the test plays is all the sound record holds.
    engine::AudioEngine::getInstance()->clearCalls();
    return scene;
}

}  // namespace support
