/*
 * Changes a node's visibility or takes it out of the tree. Showing, hiding and removing ignore the
 * progress value and act in whichever update call reaches them, while blinking works out
 * visibility from progress alone, so a skipped frame cannot put it out of step. A blink remembers
 * the visibility it found at the start and returns to it when it finishes or is stopped. The
 * factories hand out autoreleased objects, so a caller that keeps one must retain it.
 */
#include <cmath>

#include "engine/Actions.h"
#include "engine/Node.h"

namespace engine {

Show* Show::create() { return static_cast<Show*>((new Show())->autorelease()); }

void Show::update(float) { getTarget()->setVisible(true); }

Show* Show::clone() const { return Show::create(); }

// No earlier visibility is recorded: the reverse hides the node even if it was already visible
// before the show ran.
Action* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return static_cast<Hide*>((new Hide())->autorelease()); }

void Hide::update(float) { getTarget()->setVisible(false); }

Hide* Hide::clone() const { return Hide::create(); }

Action* Hide::reverse() const { return Show::create(); }

RemoveSelf::RemoveSelf(bool cleanup) : cleanup_(cleanup) {}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return static_cast<RemoveSelf*>((new RemoveSelf(cleanup))->autorelease());
}

// The action manager holds the node while this runs, so the node outlives the removal
// until this frame's step is over.
void RemoveSelf::update(float) { getTarget()->removeFromParentAndCleanup(cleanup_); }

RemoveSelf* RemoveSelf::clone() const { return RemoveSelf::create(cleanup_); }

// The removed node's old parent is not kept, so the reverse is simply another removal with the
// same cleanup choice.
RemoveSelf* RemoveSelf::reverse() const { return RemoveSelf::create(cleanup_); }

}  // namespace engine

namespace engine {

Blink::Blink(float duration, int blinks) : ActionInterval(duration), blinks_(blinks) {}

Blink* Blink::create(float duration, int blinks) {
    return static_cast<Blink*>((new Blink(duration, blinks))->autorelease());
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Must be read before the first update, which may already invert it.
    startVisible_ = target->isVisible();
}

void Blink::update(float progress) {
    // Zero or negative blinks leave the node as it was, and full progress ends on the starting
    // state whatever the rounding below would give.
    if (blinks_ <= 0 || progress >= 1.0f) {
        getTarget()->setVisible(startVisible_);
        return;
    }
    // Where in its cycle the moment falls, in (0, 1]: a cycle's end belongs to it.
    const float cycles = progress * static_cast<float>(blinks_);
    // With 2 blinks, progress 0.6 gives cycles 1.2 and 1.2 - 2 + 1 = 0.2, the inverted half;
    // progress 0.5 gives 1 - 1 + 1 = 1, the end of the first cycle, in the starting state.
    // Progress 0 also gives 1, so nothing flips yet.
    const float inCycle = cycles - std::ceil(cycles) + 1.0f;
    const bool firstHalf = inCycle <= 0.5f;
    getTarget()->setVisible(firstHalf ? !startVisible_ : startVisible_);
}

void Blink::stop() {
    // A blink cut short in its inverted half would otherwise leave the node that way.
    if (getTarget() != nullptr) getTarget()->setVisible(startVisible_);
    ActionInterval::stop();
}

Blink* Blink::clone() const { return Blink::create(getDuration(), blinks_); }

Blink* Blink::reverse() const { return Blink::create(getDuration(), blinks_); }

}  // namespace engine
