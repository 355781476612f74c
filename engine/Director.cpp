/*
 * Runs the game frame by frame and switches scenes at one fixed point of the frame. Scene calls
 * only edit the stack, move the scenes that left it to dropped_ and set changePending_;
 * applySceneChange later compares the top of the stack with running_ and has switchTo exit, clean
 * up and enter scenes. References are counted by hand: a scene holds one for its place on the
 * stack or in dropped_ and another while it is running_, so moving a pointer between the two lists
 * needs no retain.
 */
#include "engine/Director.h"

#include "engine/NotificationCenter.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/armature/ArmatureDataManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/ActionManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/EventDispatcher.h"
#include "engine/GameThread.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TransitionFade.h"
#include "engine/View.h"

namespace engine {

namespace {

constexpr float kDefaultAnimationInterval = 1.0f / 60.0f;
// The action pass runs after every other per-frame update.
constexpr int kActionPassPriority = INT_MAX;

void exitProcess(int status) { std::exit(status); }

// Gives null for a null scene as well as for an ordinary one, so switchTo can pass either without
// a check.
TransitionFade* asTransition(Scene* scene) { return dynamic_cast<TransitionFade*>(scene); }

}  // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes released during static destruction still reach it.
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()),
      animationInterval_(kDefaultAnimationInterval),
      exitHook_(exitProcess) {
    installActionPass();
}

Director::~Director() = default;

void Director::installActionPass() {
    // The lambda reads actionManager_ on each call instead of keeping the pointer, so it follows a
    // manager that reset() has replaced.
    scheduler_->scheduleUpdate(this, kActionPassPriority, false, [this](float dt) { actionManager_->update(dt); });
}

void Director::setView(View* view) {
    if (view == view_) return;
    // The new view is retained before the old one is released, in case the old one held the last
    // other reference to it.
    if (view != nullptr) view->retain();
    if (view_ != nullptr) view_->release();
    view_ = view;
}

Size Director::getWinSize() const { return view_ != nullptr ? view_->getDesignResolutionSize() : Size::ZERO; }

Size Director::getVisibleSize() const { return view_ != nullptr ? view_->getVisibleSize() : Size::ZERO; }

Vec2 Director::getVisibleOrigin() const { return view_ != nullptr ? view_->getVisibleOrigin() : Vec2::ZERO; }

void Director::setAnimationInterval(float seconds) {
    ENGINE_ASSERT(std::isfinite(seconds) && seconds > 0.0f, "the frame interval must be positive");
    if (std::isfinite(seconds) && seconds > 0.0f) animationInterval_ = seconds;
}

// ---- scene stack ----

void Director::runWithScene(Scene* scene) {
    ENGINE_ASSERT(scene != nullptr, "runWithScene with a null scene");
    ENGINE_ASSERT(stack_.empty(), "runWithScene while a scene runs; use replaceScene");
    if (scene == nullptr || !stack_.empty()) return;
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    ENGINE_ASSERT(scene != nullptr, "replaceScene with a null scene");
    if (scene == nullptr) return;
    if (stack_.empty()) {
        pushScene(scene);
        return;
    }
    scene->retain();
    // The old top takes its stack reference along. With A running, replacing by B and then by C in
    // one frame leaves the stack at C and dropped_ at A, B: B is cleaned up without ever being
    // entered.
    dropped_.push_back(stack_.back());
    stack_.back() = scene;
    changePending_ = true;
}

void Director::pushScene(Scene* scene) {
    ENGINE_ASSERT(scene != nullptr, "pushScene with a null scene");
    if (scene == nullptr) return;
    scene->retain();
    stack_.push_back(scene);
    changePending_ = true;
}

void Director::popScene() {
    if (stack_.empty()) return;
    // The last scene stays on the stack and keeps running until the next frame handles the end
    // request.
    if (stack_.size() == 1) {
        end();
        return;
    }
    dropped_.push_back(stack_.back());
    stack_.pop_back();
    changePending_ = true;
}

void Director::popToRootScene() {
    while (stack_.size() > 1) {
        dropped_.push_back(stack_.back());
        stack_.pop_back();
        changePending_ = true;
    }
}

bool Director::isInStack(const Scene* scene) const {
    return std::find(stack_.begin(), stack_.end(), scene) != stack_.end();
}

void Director::transitionFinished(TransitionFade* transition) {
    const auto found = std::find(stack_.begin(), stack_.end(), transition);
    // The game may have moved on from the transition already.
    if (found == stack_.end()) return;
    // The incoming scene takes over the fade's slot, wherever in the stack that is, and needs a
    // reference of its own for it. The fade's stack reference moves to dropped_.
    Scene* incoming = transition->getInScene();
    incoming->retain();
    dropped_.push_back(transition);
    *found = incoming;
    changePending_ = true;
}

void Director::applySceneChange() {
    if (!changePending_) return;
    // The flag and the list are emptied before any scene hook runs, so a scene change asked for
    // inside a hook is recorded afresh and waits for the next frame.
    changePending_ = false;
    std::vector<Scene*> dropped;
    dropped.swap(dropped_);
    Scene* next = stack_.empty() ? nullptr : stack_.back();
    if (next != running_) {
        switchTo(next, dropped);
    } else {
        // The top can be the running scene again, as after a push and a pop in the same frame.
        // Nothing exits or enters then; the popped scene only gets its cleanup.
        cleanUpGone(dropped);
    }
    for (Scene* scene : dropped) scene->release();
}

void Director::exitScene(Scene* scene) {
    // The check keeps onExit from running twice on a scene that has already left the screen.
    if (scene != nullptr && scene->isRunning()) scene->onExit();
}

void Director::cleanUpGone(const std::vector<Scene*>& candidates) {
    std::vector<Scene*> cleaned;
    for (Scene* scene : candidates) {
        // A scene under a running fade is still on screen; it goes when the fade ends.
        if (scene == nullptr || scene->isRunning() || isInStack(scene)) continue;
        // One scene can be listed twice, once as dropped and once as the outgoing scene, but must
        // get cleanup only once.
        if (std::find(cleaned.begin(), cleaned.end(), scene) != cleaned.end()) continue;
        cleaned.push_back(scene);
        scene->cleanup();
    }
}

// Handles three cases: a fade is left, one plain scene follows another, or a fade starts over a
// plain scene, which then is not exited here. The references behind `dropped` stay with the
// caller, who releases them after this returns.
void Director::switchTo(Scene* next, const std::vector<Scene*>& dropped) {
    Scene* previous = running_;
    TransitionFade* leaving = asTransition(previous);
    TransitionFade* entering = asTransition(next);
    Scene* handedOver = leaving != nullptr ? leaving->getInScene() : nullptr;
    Scene* faded = nullptr;
    std::vector<Scene*> gone = dropped;

    if (leaving != nullptr) {
        // The fade is over: the scene it faded from goes now, the one it faded to stays
        // when it is the next one.
        faded = leaving->takeOutScene();
        exitScene(faded);
        if (handedOver != next) exitScene(handedOver);
        exitScene(leaving);
        gone.insert(gone.end(), {faded, handedOver, leaving});
    } else if (previous != nullptr && entering == nullptr) {
        exitScene(previous);
        gone.push_back(previous);
    }
    cleanUpGone(gone);

    // Set before the hooks below, so getRunningScene() already gives the new scene inside its
    // onEnter.
    running_ = next;
    if (next != nullptr) next->retain();
    // After another fade there is no outgoing scene to show, since that fade and the scene under
    // it have just been exited.
    if (entering != nullptr) {
        // The outgoing scene stays on screen under the fade and exits when it ends.
        entering->setOutScene(leaving != nullptr ? nullptr : previous);
        entering->onEnter();
        entering->onEnterTransitionDidFinish();
    } else if (next != nullptr) {
        // The scene a finished fade led to was left running above, so it gets only the second
        // call.
        if (next != handedOver) next->onEnter();
        next->onEnterTransitionDidFinish();
    }
    // This is the reference taken over from the fade by takeOutScene; the next one is what
    // running_ held. Both go last because the pointers are used up to here.
    if (faded != nullptr) faded->release();
    if (previous != nullptr) previous->release();
}

// ---- frames ----

void Director::mainLoop() { mainLoop(animationInterval_); }

void Director::mainLoop(float dt) {
    // Tested before the stopped state, so an end request is carried out even when the frame loop
    // is stopped.
    if (endRequested_) {
        finishEnd();
        return;
    }
    if (!animationRunning_) {
        eventDispatcher_->discardQueuedInput();
        return;
    }
    if (!std::isfinite(dt) || dt < 0.0f) {
        logTag("Director", "frame with dt %f runs as 0", dt);
        dt = 0.0f;
    }
    countFrameBegun();
    scheduler_->startFrame();
    actionManager_->startFrame();
    drainGameThreadQueue();
    eventDispatcher_->dispatchQueuedInput();
    if (!paused_) scheduler_->update(dt);
    // Changes requested by the queue, the input or the updates of this frame take effect here,
    // also while paused.
    applySceneChange();
    PoolManager::getInstance()->drain();
}

void Director::end() { endRequested_ = true; }

void Director::setExitHook(std::function<void(int)> hook) { exitHook_ = hook ? std::move(hook) : exitProcess; }

void Director::finishEnd() {
    // The state is settled before the hook, as the default one does not return. After a hook that
    // does return, further frames find the loop stopped.
    endRequested_ = false;
    animationRunning_ = false;
    logTag("Director", "ended with status %d", 0);
    exitHook_(0);
}

// Scenes go first, while the view, the scheduler and the action manager still exist for their
// hooks. The round limit ends the loop even if hooks keep asking for scenes.
void Director::reset() {
    // Scene hooks are game code and may ask for new scenes while they run; those go too.
    for (int round = 0; round < 3 && (running_ != nullptr || !stack_.empty() || !dropped_.empty()); ++round) {
        // `held` takes over the references of both lists. The lists are emptied before the switch
        // so that isInStack finds none of these scenes and does not hold back their cleanup.
        std::vector<Scene*> held = stack_;
        held.insert(held.end(), dropped_.begin(), dropped_.end());
        stack_.clear();
        dropped_.clear();
        switchTo(nullptr, held);
        for (Scene* scene : held) scene->release();
    }
    changePending_ = false;
    endRequested_ = false;

    eventDispatcher_->reset();
    setView(nullptr);
    PoolManager::getInstance()->drain();

    scheduler_->unscheduleAll();
    scheduler_->setTimeScale(1.0f);
    // Destroying the old manager releases nodes whose destructors call the new one.
    std::unique_ptr<ActionManager> old = std::move(actionManager_);
    actionManager_ = std::make_unique<ActionManager>();
    old.reset();
    // unscheduleAll removed the action pass together with the rest, so without this line no action
    // would move after a reset.
    installActionPass();

    // Shared registries of the running game; files, settings, sound and the clock stay,
    // since tests set those up around a reset.
    ArmatureDataManager::destroyInstance();
    NotificationCenter::destroyInstance();
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    discardGameThreadQueue();
    // A second drain, for objects autoreleased since the first one.
    PoolManager::getInstance()->drain();

    contentScaleFactor_ = 1.0f;
    displayStats_ = false;
    animationInterval_ = kDefaultAnimationInterval;
    animationRunning_ = true;
    paused_ = false;
    exitHook_ = exitProcess;
}

}  // namespace engine
