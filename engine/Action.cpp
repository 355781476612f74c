/*
 * Gives actions their default behaviour and two ways to finish: by elapsed time or on the first
 * step. Both starts call the base first, for the target and a new run token, then clear what an
 * earlier run left.
 */
#include "engine/Action.h"

#include <algorithm>

#include "engine/ActionClock.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    ++runToken_;
}

void Action::step(float) {}

void Action::update(float) {}

bool Action::isDone() const { return true; }

void Action::stop() {
    target_ = nullptr;
    ++runToken_;
}

void ActionInterval::initWithDuration(float duration) { setDuration(std::max(duration, 0.0f)); }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsedMicros_ = 0;
    done_ = false;
}

void ActionInterval::step(float dt) {
    elapsedMicros_ += actionMicros(dt);
    const int64_t duration = actionMicros(getDuration());
    done_ = elapsedMicros_ >= duration;
    // A zero duration is done at once, so the division never sees zero; 0.5 s into 2 s gives 0.25.
    update(done_ ? 1.0f : fraction(elapsedMicros_, duration));
}

bool ActionInterval::isDone() const { return done_; }

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1.0f);
}

bool ActionInstant::isDone() const { return done_; }

}  // namespace engine
