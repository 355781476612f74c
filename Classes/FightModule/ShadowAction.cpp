#include "FightModule/ShadowAction.h"

#include <utility>

#include "engine/Actions.h"
#include "engine/Sprite.h"

// A copy tells its action when it goes, whatever removed it: its own fade, or the target
// being cleaned up and let go with every child.
class ShadowAction::Copy : public engine::Sprite {
public:
    static Copy* create(ShadowAction* owner, const std::string& imagePath) {
        Copy* copy = new Copy(owner);
        if (!copy->initWithFile(imagePath)) {
            copy->detach();
            delete static_cast<engine::Ref*>(copy);
            return nullptr;
        }
        copy->autorelease();
        return copy;
    }
    ~Copy() override {
        if (mOwner != nullptr) mOwner->forgetCopy(this);
    }
    void detach() { mOwner = nullptr; }

private:
    explicit Copy(ShadowAction* owner) : mOwner(owner) {}
    ShadowAction* mOwner;
};

ShadowAction* ShadowAction::create(float duration, float fadeTime, float scale, bool mirrored, engine::Vec2 anchor,
                                   engine::Color3B color, std::string imagePath) {
    ShadowAction* action = new ShadowAction();
    action->initWithDuration(duration, fadeTime, scale, mirrored, anchor, color, std::move(imagePath));
    action->autorelease();
    return action;
}

bool ShadowAction::initWithDuration(float duration, float fadeTime, float scale, bool mirrored, engine::Vec2 anchor,
                                    engine::Color3B color, std::string imagePath) {
    ActionInterval::initWithDuration(duration);
    mFadeTime = fadeTime;
    mScale = scale;
    mMirrored = mirrored;
    mAnchor = anchor;
    mColor = color;
    mImagePath = std::move(imagePath);
    return true;
}

// Copies hold the action while they live, so only a plain delete leaves any behind.
ShadowAction::~ShadowAction() {
    for (const auto& entry : mCopies) static_cast<Copy*>(entry.first)->detach();
}

ShadowAction* ShadowAction::clone() const {
    return ShadowAction::create(getDuration(), mFadeTime, mScale, mMirrored, mAnchor, mColor, mImagePath);
}

ShadowAction* ShadowAction::reverse() const { return clone(); }

void ShadowAction::startWithTarget(engine::Node* target) {
    ActionInterval::startWithTarget(target);
    // Copies of an earlier run fade on their own; this run keeps only its own. Whoever
    // runs the action holds it, so letting go of the copies' hold is safe here.
    detachCopies();
    mImageMissing = false;
}

void ShadowAction::update(float) {
    engine::Node* target = getTarget();
    if (target == nullptr) return;
    const engine::Vec2 here = target->getPosition();
    for (const auto& [copy, madeAt] : mCopies) copy->setPosition(madeAt - here);
    makeCopy();
}

void ShadowAction::makeCopy() {
    if (mImageMissing) return;
    Copy* copy = Copy::create(this, mImagePath);
    if (copy == nullptr) {
        mImageMissing = true;
        return;
    }
    copy->setColor(mColor);
    copy->setBlendFunc(engine::BlendFunc::ADDITIVE);
    copy->setScale(mScale);
    if (mMirrored) copy->setScaleX(-mScale);
    copy->setAnchorPoint(mAnchor);
    copy->setPosition(engine::Vec2(0.0f, 0.0f));
    if (mCopies.empty() && !mHeldByCopies) {
        retain();
        mHeldByCopies = true;
    }
    mCopies[copy] = getTarget()->getPosition();
    getTarget()->addChild(copy, kCopyZOrder);
    copy->runAction(engine::Sequence::create({engine::FadeOut::create(mFadeTime), engine::RemoveSelf::create()}));
}

void ShadowAction::forgetCopy(engine::Node* copy) {
    mCopies.erase(copy);
    if (mCopies.empty() && mHeldByCopies) {
        mHeldByCopies = false;
        release();
    }
}

void ShadowAction::detachCopies() {
    for (const auto& entry : mCopies) static_cast<Copy*>(entry.first)->detach();
    mCopies.clear();
    if (mHeldByCopies) {
        mHeldByCopies = false;
        release();
    }
}
