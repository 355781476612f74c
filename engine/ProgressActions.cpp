/*
 * Moves a progress timer's percentage from the value it has when the action starts to a given end
 * value. Because the start is read then and not at creation, an action run after another carries
 * on from where that one ended. On a node that is not a ProgressTimer it changes nothing.
 */
#include "engine/Actions.h"
#include "engine/Interpolation.h"
#include "engine/ProgressTimer.h"

namespace engine {

ProgressTo::ProgressTo(float duration, float percentage) : ActionInterval(duration), end_(percentage) {}

ProgressTo* ProgressTo::create(float duration, float percentage) {
    return static_cast<ProgressTo*>((new ProgressTo(duration, percentage))->autorelease());
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (const auto* timer = dynamic_cast<const ProgressTimer*>(target)) start_ = timer->getPercentage();
}

void ProgressTo::update(float progress) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget())) {
        timer->setPercentage(lerp(start_, end_, progress));
    }
}

ProgressTo* ProgressTo::clone() const { return ProgressTo::create(getDuration(), end_); }

// The start value is unknown until the action runs, so no reverse can be built beforehand; callers
// must expect null.
Action* ProgressTo::reverse() const { return nullptr; }

}  // namespace engine
