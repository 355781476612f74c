/*
 * Runs a ribbon trail beside a moving node. The streak is made and retained once, at
 * initialisation; startWithTarget hangs it in the target's parent, update moves it along, and stop
 * leaves it to fade and remove itself. The action's own reference keeps the streak alive outside
 * the scene, ready for another run.
 */
#include "FightModule/StreakAction.h"

#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/MotionStreak.h"
#include "engine/Node.h"

StreakAction* StreakAction::create(float duration, float fade, float stroke, engine::Vec2 offset,
                                   const engine::Color3B& color, const std::string& imagePath) {
    return engine::createInitialisedWith(new StreakAction(), [&](StreakAction& action) {
        return action.initWithDuration(duration, fade, stroke, offset, color, imagePath);
    });
}

bool StreakAction::initWithDuration(float duration, float fade, float stroke, engine::Vec2 offset,
                                    const engine::Color3B& color, const std::string& imagePath) {
    ActionInterval::initWithDuration(duration);
    mFade = fade;
    mStroke = stroke;
    mColor = color;
    mImagePath = imagePath;
    mOffset = offset;
    mStreak = engine::MotionStreak::create(fade, kMinSegment, stroke, color, imagePath);
    if (mStreak == nullptr) return false;
    mStreak->retain();
    return true;
}

StreakAction::~StreakAction() {
    if (mStreak != nullptr) mStreak->release();
}

StreakAction* StreakAction::clone() const {
    // The clone gets a streak of its own, so both actions can run at once.
    return StreakAction::create(getDuration(), mFade, mStroke, mOffset, mColor, mImagePath);
}

StreakAction* StreakAction::reverse() const { return clone(); }

void StreakAction::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    engine::Node* parent = target->getParent();
    // A streak that has no parent either is then passed over by update and stop.
    if (parent == nullptr) return;
    // A trail run again starts afresh under the new target.
    mStreak->stopAllActions();
    if (mStreak->getParent() != nullptr) mStreak->removeFromParent();
    // Old points go before the streak is moved, or the ribbon could stretch from the last run's
    // place to the new one.
    mStreak->reset();
    mStreak->setPosition(target->getPosition() + mOffset);
    mStreak->setBlendFunc(engine::BlendFunc::ADDITIVE);
    parent->addChild(mStreak, target->getLocalZOrder() - 1);
}

void StreakAction::update(float) {
    engine::Node* target = getTarget();
    if (target == nullptr || mStreak->getParent() == nullptr) return;
    mStreak->setPosition(target->getPosition() + mOffset);
}

void StreakAction::stop() {
    // A spent trail goes once its last pieces have faded. A trail that left the scene
    // (the scene's clean-up stopping the action) goes with its parent instead.
    if (mStreak->getParent() != nullptr && mStreak->isRunning() && mStreak->getNumberOfRunningActions() == 0) {
        // With a fade of 0.4 the streak stays 0.4 seconds more. The test for running actions keeps
        // a second stop from queuing another removal.
        mStreak->runAction(engine::Sequence::create({engine::DelayTime::create(mFade), engine::RemoveSelf::create()}));
    }
    ActionInterval::stop();
}
