#pragma once

#include <map>
#include <string>

#include "engine/Action.h"
#include "engine/Geometry.h"

namespace engine {
class Node;
}

// Leaves a fading copy of an image behind the moving target every frame. The copies are
// children of the target placed back where the target stood when each was made, so they
// stay put while it moves on; they outlive the action by the fade time. The action stays
// alive while any copy does, however the copy goes (its fade, or the target's clean-up).
class ShadowAction : public engine::ActionInterval {
public:
    static constexpr int kCopyZOrder = -999;

    static ShadowAction* create(float duration, float fadeTime, float scale, bool mirrored, engine::Vec2 anchor,
                                engine::Color3B color, std::string imagePath);
    ~ShadowAction() override;

    ShadowAction* clone() const override;
    // The same trail again: it has no undoing.
    ShadowAction* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;

    // Each live copy with the target's position at the moment it was made.
    const std::map<engine::Node*, engine::Vec2>& getCopies() const { return mCopies; }

protected:
    ShadowAction() = default;
    bool initWithDuration(float duration, float fadeTime, float scale, bool mirrored, engine::Vec2 anchor,
                          engine::Color3B color, std::string imagePath);

private:
    class Copy;

    void makeCopy();
    void forgetCopy(engine::Node* copy);
    void detachCopies();

    float mFadeTime = 0.0f;
    std::string mImagePath;
    engine::Color3B mColor;
    engine::Vec2 mAnchor;
    std::map<engine::Node*, engine::Vec2> mCopies;
    float mScale = 1.0f;
    bool mMirrored = false;
    // The reference the action holds on itself while any copy lives.
    bool mHeldByCopies = false;
    // The image could not be read in this run: no more tries, no more log lines.
    bool mImageMissing = false;
};
