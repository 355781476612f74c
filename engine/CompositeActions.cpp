/*
 * Builds actions out of other actions: waiting, running children one after another or together,
 * and repeating one child. A container retains its children, starts them with its own target and
 * turns its progress into theirs by way of whole microseconds; RepeatForever is driven by step
 * instead. One update may cover a large jump, so children that fell due are finished with
 * update(1) and stop. A child may run a callback that stops or restarts the container, so runToken
 * is read on entry and compared after such calls; a changed token ends the method at once.
 */
#include <algorithm>
#include <cmath>

#include "engine/ActionClock.h"
#include "engine/Actions.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Stops at the first null, so {a, nullptr, b} gives just a, while withoutNulls would keep a and b.
std::vector<FiniteTimeAction*> untilNull(std::initializer_list<FiniteTimeAction*> actions) {
    std::vector<FiniteTimeAction*> list;
    for (FiniteTimeAction* action : actions) {
        if (action == nullptr) break;
        list.push_back(action);
    }
    return list;
}

std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> list;
    list.reserve(actions.size());
    for (FiniteTimeAction* action : actions) {
        ENGINE_ASSERT(action != nullptr, "a null action in a sequence or spawn is left out");
        if (action != nullptr) list.push_back(action);
    }
    return list;
}

// Children reversed one by one; null when one of them has no reverse.
bool reverseAll(const std::vector<FiniteTimeAction*>& actions, std::vector<FiniteTimeAction*>& reversed) {
    for (const FiniteTimeAction* action : actions) {
        auto* back = dynamic_cast<FiniteTimeAction*>(action->reverse());
        // Also covers a reverse that is not a finite action. The output list may be partly filled
        // by then, so callers must drop it on false.
        if (back == nullptr) return false;
        reversed.push_back(back);
    }
    return true;
}

std::vector<FiniteTimeAction*> cloneAll(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> copies;
    for (const FiniteTimeAction* action : actions) {
        // Children are cloned rather than shared because an action holds running state such as its
        // target; two containers driving one child would disturb each other.
        copies.push_back(static_cast<FiniteTimeAction*>(action->clone()));
    }
    return copies;
}

}  // namespace

// ---- DelayTime ---------------------------------------------------------------------

DelayTime::DelayTime(float duration) : ActionInterval(duration) {}

DelayTime* DelayTime::create(float duration) {
    return static_cast<DelayTime*>((new DelayTime(duration))->autorelease());
}

// Nothing to change: the wait comes from the duration, which pushes back the end times of later
// children in a Sequence.
void DelayTime::update(float) {}

DelayTime* DelayTime::clone() const { return DelayTime::create(getDuration()); }

DelayTime* DelayTime::reverse() const { return clone(); }

// ---- Sequence ----------------------------------------------------------------------

Sequence::Sequence(const std::vector<FiniteTimeAction*>& actions) {
    actions_.reserve(actions.size());
    endTimes_.reserve(actions.size());
    // Summed as integers so that float rounding does not build up: children of 0.5, 0 and 1.25
    // seconds get end times 500000, 500000 and 1750000, and the sequence lasts 1.75 seconds.
    int64_t total = 0;
    for (FiniteTimeAction* action : actions) {
        action->retain();
        actions_.push_back(action);
        total += actionMicros(action->getDuration());
        endTimes_.push_back(total);
    }
    initWithDuration(static_cast<float>(static_cast<double>(total) / 1e6));
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : actions_) action->release();
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    // The creator's reference is left to the pool, so a caller that keeps the sequence past the
    // next drain must retain it.
    return static_cast<Sequence*>((new Sequence(withoutNulls(actions)))->autorelease());
}

Sequence* Sequence::createUntilNull(std::initializer_list<FiniteTimeAction*> actions) {
    return static_cast<Sequence*>((new Sequence(untilNull(actions)))->autorelease());
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    started_ = false;
}

// Finishes the children whose end has been reached, then gives the current one its share. With
// ends at 1000000 and 3000000 and the clock at 1500000, the first child gets update(1) and stop,
// and the second is started and gets 500000 / 2000000 = 0.25. A zero-length child has the same end
// as the one before it, so both finish in the same pass.
void Sequence::update(float progress) {
    const unsigned token = runToken();
    const CompositeClock clock(progress, actionMicros(getDuration()));
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        if (!started_) {
            // Set before the start call, so that a stop made from inside it also stops this child.
            started_ = true;
            action->startWithTarget(getTarget());
            if (token != runToken()) return;
        }
        const int64_t end = endTimes_[current_];
        if (clock.reached(end)) {
            action->update(1.0f);
            // A callback may have stopped or restarted this sequence.
            if (token != runToken()) return;
            action->stop();
            ++current_;
            started_ = false;
            continue;
        }
        const int64_t start = current_ == 0 ? 0 : endTimes_[current_ - 1];
        // The lower bound keeps the child from seeing negative progress when clock.now lies just
        // before its start.
        action->update(std::max(0.0f, fraction(clock.now - start, end - start)));
        return;
    }
}

void Sequence::stop() {
    if (started_ && current_ < actions_.size()) {
        // Cleared first, so that a nested stop does not stop the child twice.
        started_ = false;
        actions_[current_]->stop();
    }
    ActionInterval::stop();
}

Sequence* Sequence::clone() const {
    const std::vector<FiniteTimeAction*> copies = cloneAll(actions_);
    return static_cast<Sequence*>((new Sequence(copies))->autorelease());
}

Action* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    if (!reverseAll(actions_, reversed)) return nullptr;
    // The order turns round as well: a, b becomes the reverse of b, then the reverse of a.
    std::reverse(reversed.begin(), reversed.end());
    return static_cast<Sequence*>((new Sequence(reversed))->autorelease());
}

// ---- Spawn -------------------------------------------------------------------------

Spawn::Spawn(const std::vector<FiniteTimeAction*>& actions) : finished_(actions.size(), false) {
    actions_.reserve(actions.size());
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        action->retain();
        actions_.push_back(action);
        // The longest child sets the duration: 0.5 and 2 seconds give 2, and no children give 0.
        longest = std::max(longest, action->getDuration());
    }
    initWithDuration(longest);
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : actions_) action->release();
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return static_cast<Spawn*>((new Spawn(withoutNulls(actions)))->autorelease());
}

Spawn* Spawn::createUntilNull(std::initializer_list<FiniteTimeAction*> actions) {
    return static_cast<Spawn*>((new Spawn(untilNull(actions)))->autorelease());
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const unsigned token = runToken();
    std::fill(finished_.begin(), finished_.end(), false);
    for (FiniteTimeAction* action : actions_) {
        action->startWithTarget(target);
        if (token != runToken()) return;
    }
}

// Each child runs on its own duration, not the spawn's. With children of 0.5 and 2 seconds and the
// clock at 1000000, the first gets update(1) and stop, the second gets 0.5. finished_ then keeps
// the first from being updated again.
void Spawn::update(float progress) {
    const unsigned token = runToken();
    const CompositeClock clock(progress, actionMicros(getDuration()));
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* action = actions_[i];
        const int64_t duration = actionMicros(action->getDuration());
        const bool ends = clock.reached(duration);
        action->update(ends ? 1.0f : fraction(clock.now, duration));
        // A stop has already marked the children finished, or a restart has cleared the marks, so
        // finished_ must not be written any more.
        if (token != runToken()) return;
        if (ends) {
            finished_[i] = true;
            action->stop();
        }
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) {
            // Marked before the call, so that a nested stop skips this child.
            finished_[i] = true;
            actions_[i]->stop();
        }
    }
    ActionInterval::stop();
}

Spawn* Spawn::clone() const {
    const std::vector<FiniteTimeAction*> copies = cloneAll(actions_);
    return static_cast<Spawn*>((new Spawn(copies))->autorelease());
}

Action* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    if (!reverseAll(actions_, reversed)) return nullptr;
    // Children start together, so unlike in Sequence their order needs no change.
    return static_cast<Spawn*>((new Spawn(reversed))->autorelease());
}

// ---- Repeat ------------------------------------------------------------------------

Repeat::Repeat(FiniteTimeAction* action, unsigned times) : action_(action), times_(times) {
    action_->retain();
    initWithDuration(static_cast<float>(static_cast<double>(action_->getDuration()) * times));
}

Repeat::~Repeat() { action_->release(); }

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    ENGINE_ASSERT(action != nullptr, "Repeat needs an action");
    // The constructor uses the action at once, so null has to be turned away here.
    if (action == nullptr) return nullptr;
    return static_cast<Repeat*>((new Repeat(action, times))->autorelease());
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finishedRounds_ = 0;
    roundStarted_ = false;
}

void Repeat::update(float progress) {
    const unsigned token = runToken();
    const int64_t round = actionMicros(action_->getDuration());
    const CompositeClock clock(progress, actionMicros(getDuration()));
    // The number of rounds that should be complete by now. At progress 1, or when a round takes no
    // time, that is all of them, which also avoids a division by zero. With 3 rounds of 1000000,
    // the clock at 2500000 and a small slack, due is 2: two rounds are finished and the third gets
    // 0.5.
    unsigned due = times_;
    if (progress < 1.0f && round > 0) {
        due = static_cast<unsigned>(std::min<int64_t>(times_, (clock.now + clock.slack) / round));
    }
    while (finishedRounds_ < times_) {
        if (!roundStarted_) {
            roundStarted_ = true;
            action_->startWithTarget(getTarget());
            if (token != runToken()) return;
        }
        if (finishedRounds_ >= due) {
            // The slack can count a round as complete slightly early, which makes this difference
            // negative for the next round; the clamp turns that into 0.
            action_->update(std::clamp(fraction(clock.now - finishedRounds_ * round, round), 0.0f, 1.0f));
            return;
        }
        action_->update(1.0f);
        if (token != runToken()) return;
        action_->stop();
        roundStarted_ = false;
        ++finishedRounds_;
    }
}

void Repeat::stop() {
    if (roundStarted_) {
        roundStarted_ = false;
        action_->stop();
    }
    ActionInterval::stop();
}

Repeat* Repeat::clone() const { return Repeat::create(static_cast<FiniteTimeAction*>(action_->clone()), times_); }

Action* Repeat::reverse() const {
    auto* back = dynamic_cast<FiniteTimeAction*>(action_->reverse());
    // Tested first so that an action without a reverse gives null without reaching the assert in
    // create.
    return back == nullptr ? nullptr : Repeat::create(back, times_);
}

// ---- RepeatForever -----------------------------------------------------------------

RepeatForever::RepeatForever(FiniteTimeAction* action) : action_(action) { action_->retain(); }

RepeatForever::~RepeatForever() { action_->release(); }

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    ENGINE_ASSERT(action != nullptr, "RepeatForever needs an action");
    if (action == nullptr) return nullptr;
    return static_cast<RepeatForever*>((new RepeatForever(action))->autorelease());
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    roundElapsed_ = 0;
    action_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    const unsigned token = runToken();
    const int64_t round = actionMicros(action_->getDuration());
    int64_t remaining = actionMicros(dt);
    for (;;) {
        roundElapsed_ += remaining;
        action_->step(static_cast<float>(static_cast<double>(remaining) / 1e6));
        if (token != runToken() || !action_->isDone()) return;
        // Time past the end of a round goes to the next one: with a round of 1000000, 900000
        // elapsed and a step of 250000, 150000 is left over. A long step can run several rounds in
        // this loop.
        remaining = std::max<int64_t>(roundElapsed_ - round, 0);
        roundElapsed_ = 0;
        action_->stop();
        action_->startWithTarget(getTarget());
        if (token != runToken()) return;
        // A round that takes no time runs once per frame, not endlessly.
        if (round == 0 || remaining == 0) return;
    }
}

bool RepeatForever::isDone() const { return false; }

void RepeatForever::stop() {
    // No started flag is needed as in Repeat, because step starts the next round right after
    // stopping the last.
    action_->stop();
    Action::stop();
}

RepeatForever* RepeatForever::clone() const {
    return RepeatForever::create(static_cast<FiniteTimeAction*>(action_->clone()));
}

Action* RepeatForever::reverse() const {
    auto* back = dynamic_cast<FiniteTimeAction*>(action_->reverse());
    return back == nullptr ? nullptr : RepeatForever::create(back);
}

}  // namespace engine
