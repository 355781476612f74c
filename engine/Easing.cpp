/*
 * Bends the progress of a wrapped action along a curve. ActionEase forwards start, update and stop
 * to the wrapped action, replacing the progress with the result of the virtual ease(), which each
 * subclass supplies. The create functions refuse a null action and return an autoreleased wrapper
 * that retains the action. Cloning wraps a clone of the inner action; reversing wraps its reverse
 * in the opposite curve, so In and Out swap while the InOut classes keep their own.
 */
#include "engine/Easing.h"

#include <cmath>

#include "engine/Log.h"

namespace engine {

namespace {

constexpr float kHalfPi = 1.57079632679489661923f;
constexpr float kPi = 3.14159265358979323846f;
// The overshoot of the back easings: about 10 % past the end.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

// Has to be asked before the constructor runs, because ActionEase reads the duration through the
// pointer at once.
bool easeable(const ActionInterval* action) {
    ENGINE_ASSERT(action != nullptr, "an easing needs an action to ease");
    return action != nullptr;
}

template <typename Ease>
Ease* autoreleased(Ease* ease) {
    return static_cast<Ease*>(ease->autorelease());
}

// Null when the inner action has no reverse or its reverse is not an interval action; each
// reverse() here then returns null too.
ActionInterval* reversedInner(const ActionEase& ease) {
    return dynamic_cast<ActionInterval*>(ease.getInnerAction()->reverse());
}

}  // namespace

// The wrapper lasts as long as the wrapped action: only the progress within that time is changed.
ActionEase::ActionEase(ActionInterval* inner) : ActionInterval(inner->getDuration()), inner_(inner) {
    inner_->retain();
}

ActionEase::~ActionEase() { inner_->release(); }

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::update(float progress) {
    // The ends are passed through untouched so the wrapped action ends exactly.
    if (progress <= 0.0f || progress >= 1.0f) {
        // Progress outside the range is clamped as well: -0.2 arrives as 0 and 1.3 as 1.
        inner_->update(progress <= 0.0f ? 0.0f : 1.0f);
    } else {
        inner_->update(ease(progress));
    }
}

void ActionEase::stop() {
    // Stops in the opposite order to the start: the inner action first, then the wrapper.
    inner_->stop();
    ActionInterval::stop();
}

EaseSineIn* EaseSineIn::create(ActionInterval* action) {
    return easeable(action) ? autoreleased(new EaseSineIn(action)) : nullptr;
}

// The inner action is cloned too, so the copy and the original do not drive the same one.
EaseSineIn* EaseSineIn::clone() const { return create(static_cast<ActionInterval*>(getInnerAction()->clone())); }

// Played backwards, this curve is 1 - ease(1 - t), which works out to sin(t * pi / 2), the curve
// of EaseSineOut.
Action* EaseSineIn::reverse() const {
    ActionInterval* back = reversedInner(*this);
    return back == nullptr ? nullptr : EaseSineOut::create(back);
}

// A quarter cosine wave, slow at first: halfway through the time, progress is 1 - cos(45 degrees),
// about 0.29.
float EaseSineIn::ease(float t) const { return 1.0f - std::cos(t * kHalfPi); }

EaseSineOut* EaseSineOut::create(ActionInterval* action) {
    return easeable(action) ? autoreleased(new EaseSineOut(action)) : nullptr;
}

EaseSineOut* EaseSineOut::clone() const { return create(static_cast<ActionInterval*>(getInnerAction()->clone())); }

Action* EaseSineOut::reverse() const {
    ActionInterval* back = reversedInner(*this);
    return back == nullptr ? nullptr : EaseSineIn::create(back);
}

// A quarter sine wave, fast at first: about 0.71 at half time.
float EaseSineOut::ease(float t) const { return std::sin(t * kHalfPi); }

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
    return easeable(action) ? autoreleased(new EaseSineInOut(action)) : nullptr;
}

EaseSineInOut* EaseSineInOut::clone() const { return create(static_cast<ActionInterval*>(getInnerAction()->clone())); }

// The curve is symmetric about its middle, so its reverse is the same class.
Action* EaseSineInOut::reverse() const {
    ActionInterval* back = reversedInner(*this);
    return back == nullptr ? nullptr : EaseSineInOut::create(back);
}

// Half a cosine wave: 0.25 gives about 0.15, 0.5 gives 0.5 and 0.75 gives about 0.85.
float EaseSineInOut::ease(float t) const { return -0.5f * (std::cos(kPi * t) - 1.0f); }

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    return easeable(action) ? autoreleased(new EaseBackIn(action)) : nullptr;
}

EaseBackIn* EaseBackIn::clone() const { return create(static_cast<ActionInterval*>(getInnerAction()->clone())); }

Action* EaseBackIn::reverse() const {
    ActionInterval* back = reversedInner(*this);
    return back == nullptr ? nullptr : EaseBackOut::create(back);
}

// Negative until t reaches about 0.63, which is the pull back: 0.5 gives about -0.09. The wrapped
// action must cope with progress below 0.
float EaseBackIn::ease(float t) const { return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot); }

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return easeable(action) ? autoreleased(new EaseBackOut(action)) : nullptr;
}

EaseBackOut* EaseBackOut::clone() const { return create(static_cast<ActionInterval*>(getInnerAction()->clone())); }

Action* EaseBackOut::reverse() const {
    ActionInterval* back = reversedInner(*this);
    return back == nullptr ? nullptr : EaseBackIn::create(back);
}

// The back-in curve turned around, with u running from -1 to 0. At 0.5 it gives about 1.09, so the
// wrapped action also sees progress above 1.
float EaseBackOut::ease(float t) const {
    const float u = t - 1.0f;
    return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
}

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
    return easeable(action) ? autoreleased(new EaseBackInOut(action)) : nullptr;
}

EaseBackInOut* EaseBackInOut::clone() const { return create(static_cast<ActionInterval*>(getInnerAction()->clone())); }

Action* EaseBackInOut::reverse() const {
    ActionInterval* back = reversedInner(*this);
    return back == nullptr ? nullptr : EaseBackInOut::create(back);
}

// Each half is a back curve at half size, and the two meet at 0.5. A t of 0.25 gives about -0.1,
// and 0.75 gives u = -0.5 after the shift and about 1.1.
float EaseBackInOut::ease(float t) const {
    const float s = kBackInOutOvershoot;
    float u = t * 2.0f;
    if (u < 1.0f) return 0.5f * u * u * ((s + 1.0f) * u - s);
    u -= 2.0f;
    return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

EaseIn::EaseIn(ActionInterval* action, float rate) : ActionEase(action), rate_(rate) {}
EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    return easeable(action) ? autoreleased(new EaseIn(action, rate)) : nullptr;
}

EaseIn* EaseIn::clone() const { return create(static_cast<ActionInterval*>(getInnerAction()->clone()), rate_); }

// The rate is handed on unchanged because EaseOut inverts it itself.
Action* EaseIn::reverse() const {
    ActionInterval* back = reversedInner(*this);
    return back == nullptr ? nullptr : EaseOut::create(back, rate_);
}

// With a rate of 2, half time gives 0.25; a rate of 1 is linear.
float EaseIn::ease(float t) const { return std::pow(t, rate_); }

EaseOut::EaseOut(ActionInterval* action, float rate) : ActionEase(action), rate_(rate) {}
EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    return easeable(action) ? autoreleased(new EaseOut(action, rate)) : nullptr;
}

EaseOut* EaseOut::clone() const { return create(static_cast<ActionInterval*>(getInnerAction()->clone()), rate_); }

Action* EaseOut::reverse() const {
    ActionInterval* back = reversedInner(*this);
    return back == nullptr ? nullptr : EaseIn::create(back, rate_);
}
// A rate of 0 or below would divide by zero or run backwards: it stays linear.
float EaseOut::ease(float t) const { return rate_ > 0.0f ? std::pow(t, 1.0f / rate_) : t; }

EaseInOut::EaseInOut(ActionInterval* action, float rate) : ActionEase(action), rate_(rate) {}
EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    return easeable(action) ? autoreleased(new EaseInOut(action, rate)) : nullptr;
}

EaseInOut* EaseInOut::clone() const { return create(static_cast<ActionInterval*>(getInnerAction()->clone()), rate_); }

Action* EaseInOut::reverse() const {
    ActionInterval* back = reversedInner(*this);
    return back == nullptr ? nullptr : EaseInOut::create(back, rate_);
}

float EaseInOut::ease(float t) const {
    const float u = t * 2.0f;
    if (u < 1.0f) return 0.5f * std::pow(u, rate_);
    return 1.0f - 0.5f * std::pow(2.0f - u, rate_);
}

}  // namespace engine
