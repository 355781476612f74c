/*
 * Actions that turn a node over time. RotateTo heads for an absolute angle, RotateBy adds an angle
 * to the one found at the start, and both read the node's rotation in startWithTarget(), which
 * must therefore run before update(). RotateBy3D just records its progress and leaves the node's
 * rotation alone.
 */
#include <cmath>

#include "engine/Actions.h"
#include "engine/Interpolation.h"
#include "engine/Node.h"

namespace engine {

RotateTo::RotateTo(float duration, float angle) : ActionInterval(duration), end_(angle) {}

RotateTo* RotateTo::create(float duration, float angle) {
    return static_cast<RotateTo*>((new RotateTo(duration, angle))->autorelease());
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // The shorter way round: the turn lies in [-180, 180).
    turn_ = std::fmod(end_ - start_, 360.0f);
    // From 350 to 10 the remainder is -340, which becomes a turn of +20. A half turn of exactly
    // 180 becomes -180.
    if (turn_ >= 180.0f) turn_ -= 360.0f;
    if (turn_ < -180.0f) turn_ += 360.0f;
}

// The end is set exactly: in the example above start plus turn would leave the node at 370, not
// 10.
void RotateTo::update(float progress) { getTarget()->setRotation(progress == 1.0f ? end_ : start_ + turn_ * progress); }

RotateTo* RotateTo::clone() const { return RotateTo::create(getDuration(), end_); }

// The angle to return to is unknown before a start, so there is no reverse.
Action* RotateTo::reverse() const { return nullptr; }

RotateBy::RotateBy(float duration, float angle) : ActionInterval(duration), angle_(angle) {}

RotateBy* RotateBy::create(float duration, float angle) {
    return static_cast<RotateBy*>((new RotateBy(duration, angle))->autorelease());
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, so running the action again turns the node further.
    start_ = target->getRotation();
}

void RotateBy::update(float progress) { getTarget()->setRotation(lerp(start_, start_ + angle_, progress)); }

RotateBy* RotateBy::clone() const { return RotateBy::create(getDuration(), angle_); }

RotateBy* RotateBy::reverse() const { return RotateBy::create(getDuration(), -angle_); }

RotateBy3D::RotateBy3D(float duration, float angleX, float angleY, float angleZ)
    : ActionInterval(duration), angleX_(angleX), angleY_(angleY), angleZ_(angleZ) {}

RotateBy3D* RotateBy3D::create(float duration, float angleX, float angleY, float angleZ) {
    return static_cast<RotateBy3D*>((new RotateBy3D(duration, angleX, angleY, angleZ))->autorelease());
}

void RotateBy3D::update(float progress) { progress_ = progress; }

RotateBy3D* RotateBy3D::clone() const { return RotateBy3D::create(getDuration(), angleX_, angleY_, angleZ_); }

RotateBy3D* RotateBy3D::reverse() const { return RotateBy3D::create(getDuration(), -angleX_, -angleY_, -angleZ_); }

}  // namespace engine
