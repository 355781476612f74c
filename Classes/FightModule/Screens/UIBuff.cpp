/*
 * Shows a buff as an armature animation, either played once and then removed, or played as the
 * circle movement until someone else removes the node. init loads the export named after the
 * resource id and picks one of the two modes. One-shot removal goes through the scheduler, so the
 * node isn't destroyed inside its armature's callback.
 */
#include "FightModule/Screens/UIBuff.h"

#include <string>

#include "engine/CreateHelper.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"

namespace {

const char* const kOnceMovement = "once";
const char* const kCircleMovement = "circle";
const char* const kRemoveKey = "UIBuff::remove";

}  // namespace

UIBuff* UIBuff::create(int buffId, int buffType, int resId, bool once, bool flip) {
    return engine::createInitialised(new UIBuff(), buffId, buffType, resId, once, flip);
}

bool UIBuff::init(int buffId, int buffType, int resId, bool once, bool flip) {
    // Negative ids fail, but a resource id of 0 is valid and gives a node that carries its buff id
    // and type without any animation.
    if (!Node::init() || buffId < 0 || buffType < 0 || resId < 0) return false;
    mBuffId = buffId;
    mBuffType = buffType;
    if (resId == 0) return true;
    const std::string name = std::to_string(resId);
    // Resource 12 loads "Image/AniBuff/12/120.png", "120.plist" and "12.ExportJson" from that
    // folder; the 0 is a suffix on the name.
    const std::string folder = "Image/AniBuff/" + name + "/";
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(folder + name + "0.png", folder + name + "0.plist",
                                                                    folder + name + ".ExportJson");
    // Looks the armature up by name, so its export must be registered first.
    mAnimation = engine::Armature::create(name);
    if (mAnimation == nullptr) return false;
    addChild(mAnimation);
    // Mirrors the whole node, so any child added later is flipped too.
    if (flip) setScaleX(-1.0f);
    if (once) {
        playOnceEffect();
    } else {
        playCircleEffect();
    }
    return true;
}

void UIBuff::playOnceEffect() {
    if (mAnimation == nullptr) return;
    engine::ArmatureAnimation* animation = mAnimation->getAnimation();
    animation->setMovementEventCallFunc(
        [this](engine::Armature*, engine::MovementEventType, const std::string&) { removeNextFrame(); });
    animation->play(kOnceMovement);
    // Without the movement nothing would ever signal, and the node would stay for good.
    if (animation->getCurrentMovementID() != kOnceMovement) removeNextFrame();
}

void UIBuff::playCircleEffect() {
    if (mAnimation != nullptr) mAnimation->getAnimation()->play(kCircleMovement);
}

void UIBuff::removeNextFrame() {
    scheduleOnce([this](float) { removeFromParent(); }, 0.0f, kRemoveKey);
}
