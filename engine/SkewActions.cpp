/*
 * Moves a node's skew over time, either to fixed end angles or by an amount added to the angles
 * found at the start. startWithTarget() must run before update(), which works from the start
 * angles stored there.
 */
#include "engine/Actions.h"
#include "engine/Interpolation.h"
#include "engine/Node.h"

namespace engine {

SkewTo::SkewTo(float duration, float skewX, float skewY) : ActionInterval(duration), endX_(skewX), endY_(skewY) {}

SkewTo* SkewTo::create(float duration, float skewX, float skewY) {
    return static_cast<SkewTo*>((new SkewTo(duration, skewX, skewY))->autorelease());
}

void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getSkewX();
    startY_ = target->getSkewY();
}

void SkewTo::update(float progress) {
    Node* target = getTarget();
    target->setSkewX(lerp(startX_, endX_, progress));
    target->setSkewY(lerp(startY_, endY_, progress));
}

SkewTo* SkewTo::clone() const { return SkewTo::create(getDuration(), endX_, endY_); }

// Null, because the action knows its end angles but not the ones a target started from; callers
// have to check.
Action* SkewTo::reverse() const { return nullptr; }

SkewBy::SkewBy(float duration, float deltaX, float deltaY)
    : ActionInterval(duration), deltaX_(deltaX), deltaY_(deltaY) {}

SkewBy* SkewBy::create(float duration, float deltaX, float deltaY) {
    return static_cast<SkewBy*>((new SkewBy(duration, deltaX, deltaY))->autorelease());
}

void SkewBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getSkewX();
    startY_ = target->getSkewY();
}

// The end is worked out from the stored start: a start of 10 with a delta of 30 heads for 40.
void SkewBy::update(float progress) {
    Node* target = getTarget();
    target->setSkewX(lerp(startX_, startX_ + deltaX_, progress));
    target->setSkewY(lerp(startY_, startY_ + deltaY_, progress));
}

SkewBy* SkewBy::clone() const { return SkewBy::create(getDuration(), deltaX_, deltaY_); }

// Run after the original, this leads back: 10 to 40, then 40 to 10.
SkewBy* SkewBy::reverse() const { return SkewBy::create(getDuration(), -deltaX_, -deltaY_); }

}  // namespace engine
