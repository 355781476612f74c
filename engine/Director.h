#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class Scene;
class Scheduler;
class TransitionFade;
class View;

// The one director: window, frame loop, scene stack and the engine's services.
//
// One frame (mainLoop): the game-thread queue runs, queued input is dispatched, the
// scheduler pass runs (timers, updates, then actions, all with dt times the time scale),
// a pending scene change is applied, and the autorelease pool drains.
//
// Scene calls change the logical stack at once, but the running scene switches only in
// the step after the scheduler pass: the outgoing scene gets onExit (and cleanup when it
// left the stack), then the incoming one onEnter and onEnterTransitionDidFinish. A
// covered scene (push) gets onExit and stays; popping back to it calls its onEnter again.
class Director : public Ref {
public:
    static Director* getInstance();

    // Retained; created by the application (titled) when there is none.
    View* getView() const { return view_; }
    void setView(View* view);
    // The design resolution in effect, or zero without a view.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    void setContentScaleFactor(float factor) { contentScaleFactor_ = factor; }
    float getContentScaleFactor() const { return contentScaleFactor_; }
    void setDisplayStats(bool display) { displayStats_ = display; }
    bool isDisplayStats() const { return displayStats_; }
    // Seconds per frame; mainLoop() without an argument uses it as dt.
    void setAnimationInterval(float seconds);
    float getAnimationInterval() const { return animationInterval_; }

    // A stopped frame loop runs nothing: no game-thread queue, no scheduler pass, no
    // action step; input arriving for a stopped frame is dropped.
    void stopAnimation() { animationRunning_ = false; }
    void startAnimation() { animationRunning_ = true; }
    bool isAnimationRunning() const { return animationRunning_; }

    // A paused director skips the scheduler pass: no timer, update, action, armature or
    // fade moves and no time counts, while the game-thread queue, input (a pop-up still
    // hears its touches), scene changes and the pool go on. Nothing is skipped on resume.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // The first scene; refused when the stack already has one.
    void runWithScene(Scene* scene);
    // On an empty stack the same as runWithScene.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Popping the only scene ends the engine.
    void popScene();
    void popToRootScene();
    // The scene switched to last (null before the first frame after runWithScene).
    Scene* getRunningScene() const { return running_; }
    // The logical stack, bottom first.
    const std::vector<Scene*>& getSceneStack() const { return stack_; }

    void mainLoop();
    void mainLoop(float dt);

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }

    // Ends the engine at the start of the next frame: the frame loop stops, "ended with
    // status 0" is logged and the exit hook gets 0. The default hook exits the process.
    void end();
    // An empty function restores the default hook.
    void setExitHook(std::function<void(int)> hook);

    // Tests: back to a fresh director. The running scene exits, every scene is cleaned up
    // and released; timers, updates, actions, listeners, queued input and touches, queued
    // game-thread functions and the view are dropped; the pool is drained; time scale,
    // frame interval (1/60 s), content scale (1), statistics (off), frame loop (running),
    // pause (off) and exit hook return to their defaults.
    void reset();

private:
    friend class TransitionFade;

    Director();
    ~Director() override;

    void installActionPass();
    void applySceneChange();
    // Exits what leaves the screen, cleans up every scene among `dropped` and the
    // outgoing ones that is neither running nor on the stack, then enters `next`.
    void switchTo(Scene* next, const std::vector<Scene*>& dropped);
    void exitScene(Scene* scene);
    void cleanUpGone(const std::vector<Scene*>& candidates);
    bool isInStack(const Scene* scene) const;
    void transitionFinished(TransitionFade* transition);
    void finishEnd();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    View* view_ = nullptr;
    std::vector<Scene*> stack_;    // retained
    std::vector<Scene*> dropped_;  // left the stack, retained until the next switch
    Scene* running_ = nullptr;     // retained
    bool changePending_ = false;
    float contentScaleFactor_ = 1.0f;
    bool displayStats_ = false;
    float animationInterval_;
    bool animationRunning_ = true;
    bool paused_ = false;
    bool endRequested_ = false;
    std::function<void(int)> exitHook_;
};

}  // namespace engine
