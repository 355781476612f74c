/*
 * Moves a node's colour in a straight line from the colour it has at the start to a fixed end
 * colour. startWithTarget must run before update, as it records the start.
 */
#include "engine/Actions.h"
#include "engine/Interpolation.h"
#include "engine/Node.h"

namespace engine {

TintTo::TintTo(float duration, const Color3B& color) : ActionInterval(duration), end_(color), start_(color) {}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B{red, green, blue});
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    return static_cast<TintTo*>((new TintTo(duration, color))->autorelease());
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at every start, so the colour given by the constructor never shows.
    start_ = target->getColor();
}

void TintTo::update(float progress) {
    getTarget()->setColor(Color3B{lerpByte(start_.r, end_.r, progress), lerpByte(start_.g, end_.g, progress),
                                  lerpByte(start_.b, end_.b, progress)});
}

TintTo* TintTo::clone() const { return TintTo::create(getDuration(), end_); }

// The action knows only its end colour, so callers get null.
Action* TintTo::reverse() const { return nullptr; }

}  // namespace engine
