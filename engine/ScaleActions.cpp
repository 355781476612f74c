/*
 * Actions that change a node's scale over time, each axis on its own. ScaleTo ends at fixed
 * values, ScaleBy at the starting scale times a factor. Both take the starting scale in
 * startWithTarget(), so it has to run before update().
 */
#include "engine/Actions.h"
#include "engine/Interpolation.h"
#include "engine/Node.h"

namespace engine {

ScaleTo::ScaleTo(float duration, float scaleX, float scaleY) : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return static_cast<ScaleTo*>((new ScaleTo(duration, scaleX, scaleY))->autorelease());
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Taken at the start, not at creation, so changes made to the node in between are respected.
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float progress) {
    Node* target = getTarget();
    target->setScaleX(lerp(startX_, endX_, progress));
    target->setScaleY(lerp(startY_, endY_, progress));
}

ScaleTo* ScaleTo::clone() const { return ScaleTo::create(getDuration(), endX_, endY_); }

// Null, because the scale to go back to is not known to the action beforehand.
Action* ScaleTo::reverse() const { return nullptr; }

ScaleBy::ScaleBy(float duration, float factorX, float factorY)
    : ActionInterval(duration), factorX_(factorX), factorY_(factorY) {}

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return static_cast<ScaleBy*>((new ScaleBy(duration, factorX, factorY))->autorelease());
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleBy::update(float progress) {
    Node* target = getTarget();
    // A start of 2 with a factor of 3 runs from 2 to 6, passing 4 halfway.
    target->setScaleX(lerp(startX_, startX_ * factorX_, progress));
    target->setScaleY(lerp(startY_, startY_ * factorY_, progress));
}

ScaleBy* ScaleBy::clone() const { return ScaleBy::create(getDuration(), factorX_, factorY_); }

// A factor of 0 cannot be undone; it stays 0 rather than becoming infinite.
ScaleBy* ScaleBy::reverse() const {
    // A factor of 4 turns into 0.25: a node taken from 2 to 8 goes back from 8 to 2.
    const auto inverse = [](float factor) { return factor == 0.0f ? 0.0f : 1.0f / factor; };
    return ScaleBy::create(getDuration(), inverse(factorX_), inverse(factorY_));
}

}  // namespace engine
