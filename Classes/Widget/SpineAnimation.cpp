/*
 * Builds skeleton nodes from a folder and a resource id, and freezes or resumes them. Both public
 * creators go through createFromFolder and differ only in the folder and the skin.
 */
#include "Widget/SpineAnimation.h"

#include "Utils/Screen/ResourceUtils.h"
#include "engine/CreateHelper.h"

SpineAnimation* SpineAnimation::createFromFolder(const std::string& folder, int resId) {
    const std::string base = folder + std::to_string(resId);
    return engine::createInitialisedWith(new SpineAnimation(), [&](SpineAnimation& node) {
        return node.initWithFile(base + ".skel", base + ".atlas", 1.0f);
    });
}

SpineAnimation* SpineAnimation::createFighterWithResId(int resId) {
    SpineAnimation* node = createFromFolder(ResourceUtils::getFighterSkeletonPath(resId), resId);
    if (node) node->setSkin(kFighterSkin);
    return node;
}

SpineAnimation* SpineAnimation::createSkillWithResId(int resId) {
    return createFromFolder(ResourceUtils::getSkillSkeletonPath(resId), resId);
}

void SpineAnimation::stopAnimation() {
    // Pausing at once would also hold back the update that applies a pose chosen in this frame.
    scheduleOnce([this](float) { pause(); }, 0.0f, kStopKey);
}

void SpineAnimation::resumeAnimation() { resume(); }
