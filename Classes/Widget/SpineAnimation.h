#pragma once

#include "engine/spine/SkeletonAnimation.h"

#include <string>

// The game's skeletal animation node: fighters and skill effects found by resource id
// ("<folder><id>/<id>.skel" with its ".atlas"), and a freeze that takes effect on the
// next frame, so that a pose chosen in this frame stays on screen.
class SpineAnimation : public engine::spine::SkeletonAnimation {
public:
    static constexpr const char* kFighterSkin = "skin1";
    static constexpr const char* kStopKey = "SpineAnimation::stopAnimation";

    // With the skin "skin1".
    static SpineAnimation* createFighterWithResId(int resId);
    // With the skeleton's default skin.
    static SpineAnimation* createSkillWithResId(int resId);

    // Pauses the node (its actions and the animation update) on the next scheduler tick;
    // a second call in the same frame only replaces the pending freeze.
    void stopAnimation();
    // Runs again at once; a freeze still pending comes after it.
    void resumeAnimation();

    ~SpineAnimation() override = default;

protected:
    SpineAnimation() = default;

private:
    static SpineAnimation* createFromFolder(const std::string& folder, int resId);
};
