/*
 * Rolls a column of digits past a clipped window and brings it to rest on a chosen one. Two copies
 * of the same strip sit one above the other and leapfrog, so the column looks endless. setNumber
 * fixes the target, setRun starts the per-frame updateNumber, and setStop begins the slowing; the
 * target must be set before the stop, because setArrive measures the way to it. The final approach
 * waits for mCanNotify, and a notification then passes the turn on.
 */
#include "Widget/RollNum.h"

#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/ImageView.h"

#include <cmath>

namespace {

constexpr float kTopSpeed = 50.0f;
constexpr float kStopSpeed = 7.5f;
constexpr float kSlowSpeed = 15.0f;
constexpr float kAcceleration = 0.25f;

}  // namespace

RollNum* RollNum::create() { return engine::createInitialised(new RollNum()); }

bool RollNum::init() {
    if (!Layout::init()) return false;
    setContentSize(engine::Size(kWidth, kPitch));
    setClippingEnabled(true);
    mStrip1 = engine::ui::ImageView::create(kStripImage);
    mStrip2 = engine::ui::ImageView::create(kStripImage);
    addChild(mStrip1);
    addChild(mStrip2);
    mStrip1->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    mStrip2->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    mStrip1Y = 0.0f;
    mStrip2Y = stripHeight();
    placeStrips();
    return true;
}

float RollNum::stripHeight() const { return mStrip1->getContentSize().height; }

void RollNum::placeStrips() {
    mStrip1->setPosition(engine::Vec2(0.0f, mStrip1Y));
    mStrip2->setPosition(engine::Vec2(0.0f, mStrip2Y));
}

void RollNum::setNumber(int digit, bool immediately) {
    mNumber = digit;
    // The strip's offset for a digit is one pitch per step, so digit 3 rests with a strip at y =
    // -3 * kPitch.
    mTarget = digit * kPitch;
    if (!immediately) return;
    mStrip1Y = -mTarget;
    mStrip2Y = -mTarget + stripHeight();
    placeStrips();
}

void RollNum::setRun(float delay) {
    mSpeed = 0.0f;
    mPhase = kSpeedingUp;
    // Removing the old schedule first lets a repeated call start afresh with its own delay. The
    // interval 0 means one update per frame.
    unschedule(&RollNum::updateNumber);
    schedule(&RollNum::updateNumber, 0.0f, engine::kRepeatForever, delay);
}

void RollNum::setStop() {
    // A column stopped before it gained speed is raised to 7.5, so that it still moves towards its
    // target.
    mSpeed = std::max(mSpeed, kStopSpeed);
    mPhase = kSlowingDown;
}

// Measured downward: stopping is defined for the downward roll only.
bool RollNum::setArrive() {
    mRemaining = 0.0f;
    const float h = stripHeight();
    for (const float y : {mStrip1Y, mStrip2Y}) {
        // The strip at or below 0 is the one crossing the window; the other waits above it.
        if (y > 0.0f) continue;
        const float covered = std::fabs(y);
        if (covered < mTarget) {
            // With a target of 90, a strip height of 300 and 60 covered, 30 remain. With 120
            // covered the digit has gone by, and 90 + 300 - 120 = 270 remain.
            mRemaining = mTarget - covered;
        } else if (covered > mTarget) {
            mRemaining = mTarget + h - covered;  // once more around the column
        }
        break;
    }
    return true;
}

void RollNum::updateNumber(float) {
    if (mPhase == kSpeedingUp && mSpeed < kTopSpeed) mSpeed += kAcceleration;
    if (mPhase == kSlowingDown) {
        if (mSpeed > kSlowSpeed) mSpeed -= kAcceleration;
        setArrive();
        // Until its turn comes the column keeps rolling and measures the distance anew each frame.
        // Once stopping, the distance is only counted down, starting in this same call.
        if (mCanNotify) mPhase = kStopping;
    }
    if (mPhase == kStopping) {
        if (mRemaining <= 0.0f) {
            // Already on its target when its turn came: the turn must still pass on, or
            // the group never finishes.
            if (mCanNotify) passTurn();
            return;
        }
        // The turn passes when less than one digit is left, before the column rests. passTurn
        // clears mCanNotify, so this happens once per turn.
        if (mRemaining < kPitch && mCanNotify) passTurn();
        // Moving at most half the remaining way makes the column ease in: with 30 left at speed 15
        // the steps are 15, 7.5, 3.75 and so on.
        if (mSpeed >= mRemaining / 2) mSpeed = mRemaining / 2;
        if (mRemaining >= mSpeed) {
            mRemaining -= mSpeed;
        } else {
            mSpeed = mRemaining;
            mRemaining = 0.0f;
        }
    }
    move();
}

void RollNum::passTurn() {
    mCanNotify = false;
    mStrip1->runAction(engine::Sequence::create({
        engine::DelayTime::create(kTurnDelay),
        engine::CallFunc::create([] { engine::NotificationCenter::getInstance()->postNotification(kTurnPassed); }),
    }));
}

void RollNum::move() {
    const float h = stripHeight();
    if (mMoveUp) {
        mStrip1Y += mSpeed;
        mStrip2Y += mSpeed;
        if (mStrip1Y >= h) mStrip1Y = mStrip2Y - h;
        if (mStrip2Y >= h) mStrip2Y = mStrip1Y - h;
    } else {
        mStrip1Y -= mSpeed;
        mStrip2Y -= mSpeed;
        // The wrapped strip is placed from its neighbour, not at a fixed height, so the overshoot
        // is kept and no gap opens: at height 300, strips at -302 and -2 become 298 and -2.
        if (mStrip1Y <= -h) mStrip1Y = mStrip2Y + h;
        if (mStrip2Y <= -h) mStrip2Y = mStrip1Y + h;
    }
    placeStrips();
}

int RollNum::shownDigit() const {
    const float y = mStrip1Y <= 0.0f ? mStrip1Y : mStrip2Y;
    // Rounds to the nearest digit while rolling; an offset of 9.6 pitches rounds to 10, which the
    // modulo turns into 0.
    return static_cast<int>(std::lround(-y / kPitch)) % 10;
}
