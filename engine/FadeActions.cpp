/*
 * Moves a node's opacity to a fixed end value over time, with fading in and out as the cases 255
 * and 0. The starting opacity is read from the target when the action starts, so startWithTarget
 * has to run before update.
 */
#include "engine/Actions.h"
#include "engine/Interpolation.h"
#include "engine/Node.h"

namespace engine {

FadeTo::FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return static_cast<FadeTo*>((new FadeTo(duration, opacity))->autorelease());
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float progress) { getTarget()->setOpacity(lerpByte(start_, end_, progress)); }

// The captured start isn't copied; the clone reads its own when it starts.
FadeTo* FadeTo::clone() const { return FadeTo::create(getDuration(), end_); }

// Callers must expect null here, while FadeIn and FadeOut give each other.
Action* FadeTo::reverse() const { return nullptr; }

FadeIn::FadeIn(float duration) : FadeTo(duration, 255) {}

FadeIn* FadeIn::create(float duration) { return static_cast<FadeIn*>((new FadeIn(duration))->autorelease()); }

FadeIn* FadeIn::clone() const { return FadeIn::create(getDuration()); }

Action* FadeIn::reverse() const { return FadeOut::create(getDuration()); }

FadeOut::FadeOut(float duration) : FadeTo(duration, 0) {}

FadeOut* FadeOut::create(float duration) { return static_cast<FadeOut*>((new FadeOut(duration))->autorelease()); }

FadeOut* FadeOut::clone() const { return FadeOut::create(getDuration()); }

Action* FadeOut::reverse() const { return FadeIn::create(getDuration()); }

}  // namespace engine
