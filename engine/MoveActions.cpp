/*
 * Moves a node over time along a straight line, with or without arcs on top. startWithTarget notes
 * where the node stands and must come before update, which works out the position for a given
 * progress. The By forms travel an offset and carry along moves made by others; the To forms aim
 * at a fixed point and overwrite such moves.
 */
#include <cmath>

#include "engine/Actions.h"
#include "engine/Interpolation.h"
#include "engine/Node.h"

namespace engine {

namespace {

// Height above the straight line at progress t of `jumps` equal arcs.
float arcHeight(float height, int jumps, float progress) {
    // No jumps means no arc, and the end of the action lies exactly on the line.
    if (jumps <= 0 || progress == 1.0f) return 0.0f;
    const float fraction = std::fmod(progress * static_cast<float>(jumps), 1.0f);
    // A parabola that is 0 at both ends of a jump and reaches the height in its middle. With
    // height 100 and 2 jumps, progress 0.25 gives fraction 0.5 and 100; progress 0.5 gives
    // fraction 0, back on the line.
    return height * 4.0f * fraction * (1.0f - fraction);
}

}  // namespace

MoveBy::MoveBy(float duration, const Vec2& delta) : ActionInterval(duration), delta_(delta) {}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return static_cast<MoveBy*>((new MoveBy(duration, delta))->autorelease());
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    previous_ = start_;
}

void MoveBy::update(float progress) {
    Node* target = getTarget();
    // Whatever else moved the node since the last frame is carried along.
    const Vec2 current = target->getPosition();
    // Shifts the start by the outside move. With a delta of 100 from 0, progress 0.5 leaves x at
    // 50; if something then puts it at 60, the start becomes 10 and progress 0.6 gives 70. Two
    // such actions on one node therefore add up.
    start_.x += current.x - previous_.x;
    start_.y += current.y - previous_.y;
    const Vec2 next(lerp(start_.x, start_.x + delta_.x, progress), lerp(start_.y, start_.y + delta_.y, progress));
    target->setPosition(next);
    previous_ = next;
}

MoveBy* MoveBy::clone() const { return MoveBy::create(getDuration(), delta_); }

MoveBy* MoveBy::reverse() const { return MoveBy::create(getDuration(), Vec2(-delta_.x, -delta_.y)); }

MoveTo::MoveTo(float duration, const Vec2& position) : ActionInterval(duration), end_(position) {}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return static_cast<MoveTo*>((new MoveTo(duration, position))->autorelease());
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float progress) {
    getTarget()->setPosition(Vec2(lerp(start_.x, end_.x, progress), lerp(start_.y, end_.y, progress)));
}

MoveTo* MoveTo::clone() const { return MoveTo::create(getDuration(), end_); }

// The destination alone does not tell where the way back leads, so there is no reverse and callers
// must expect null.
Action* MoveTo::reverse() const { return nullptr; }

JumpBy::JumpBy(float duration, const Vec2& delta, float height, int jumps)
    : ActionInterval(duration), delta_(delta), height_(height), jumps_(jumps) {}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return static_cast<JumpBy*>((new JumpBy(duration, delta, height, jumps))->autorelease());
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    previous_ = start_;
}

void JumpBy::update(float progress) {
    Node* target = getTarget();
    const Vec2 current = target->getPosition();
    // The previous position includes the arc height, so the difference holds only outside moves
    // and the arc does not leak into the start.
    start_.x += current.x - previous_.x;
    start_.y += current.y - previous_.y;
    const Vec2 next(lerp(start_.x, start_.x + delta_.x, progress),
                    lerp(start_.y, start_.y + delta_.y, progress) + arcHeight(height_, jumps_, progress));
    target->setPosition(next);
    previous_ = next;
}

JumpBy* JumpBy::clone() const { return JumpBy::create(getDuration(), delta_, height_, jumps_); }

// Only the offset is negated; with the height kept, the way back arcs to the same side.
JumpBy* JumpBy::reverse() const { return JumpBy::create(getDuration(), Vec2(-delta_.x, -delta_.y), height_, jumps_); }

JumpTo::JumpTo(float duration, const Vec2& position, float height, int jumps)
    : ActionInterval(duration), end_(position), height_(height), jumps_(jumps) {}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return static_cast<JumpTo*>((new JumpTo(duration, position, height, jumps))->autorelease());
}

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpTo::update(float progress) {
    getTarget()->setPosition(Vec2(lerp(start_.x, end_.x, progress),
                                  lerp(start_.y, end_.y, progress) + arcHeight(height_, jumps_, progress)));
}

JumpTo* JumpTo::clone() const { return JumpTo::create(getDuration(), end_, height_, jumps_); }

Action* JumpTo::reverse() const { return nullptr; }

}  // namespace engine
