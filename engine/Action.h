#pragma once

#include <cstdint>

#include "engine/Ref.h"

namespace engine {

class Node;

// Something that changes a node over time. The ActionManager drives it: startWithTarget
// when it is added, step(dt) once per frame, stop() when it is done or removed. An action
// object may be retained by its creator and run again after it finished; every run
// starts from startWithTarget.
class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual void startWithTarget(Node* target);
    virtual void step(float dt);
    // progress runs from 0 to 1 (easings may leave that range for a while).
    virtual void update(float progress);
    virtual bool isDone() const;
    virtual void stop();
    virtual Action* clone() const = 0;
    // The action that undoes this one, or null when it has none (the "To" actions).
    virtual Action* reverse() const = 0;

    Node* getTarget() const { return target_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    // Changes on every start and stop. A composite action that calls back into game code
    // compares it afterwards: a different value means the callback stopped or restarted
    // this action, and the rest of the old run must not go on.
    unsigned runToken() const { return runToken_; }

private:
    friend class ActionManager;

    Node* target_ = nullptr;
    int tag_ = kInvalidTag;
    unsigned runToken_ = 0;
    // The node the manager runs it on, null while it runs nowhere: the manager finds an
    // action's entry through it rather than through a table of every running action.
    Node* runningOn_ = nullptr;
};

// An action with a known length in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }

protected:
    FiniteTimeAction() = default;
    void setDuration(float duration) { duration_ = duration; }

private:
    float duration_ = 0.0f;
};

// An action spread over its duration. Game actions derive from it: call initWithDuration,
// override startWithTarget (calling this one first), update(progress), clone and reverse.
// Time is counted in whole microseconds, rounded as the scheduler rounds, so N frames of
// dt end an action of N * dt seconds in frame N, in the same frame as a timer of that
// length started with it. Inside a sequence, spawn, repeat or easing an action is driven
// through update(progress) alone.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

    float getElapsed() const { return static_cast<float>(static_cast<double>(elapsedMicros_) / 1e6); }

protected:
    ActionInterval() = default;
    explicit ActionInterval(float duration) { initWithDuration(duration); }
    // A negative duration counts as zero: the action completes on its first step.
    void initWithDuration(float duration);

private:
    int64_t elapsedMicros_ = 0;
    bool done_ = false;
};

// An action that happens at one moment: its first step performs it (update(1)) and it is
// done.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;

protected:
    ActionInstant() = default;

private:
    bool done_ = false;
};

}  // namespace engine
