/*
 * Plays one named armature movement in the middle of the visible screen, then removes itself and
 * tells GuideManager to go on. Creation fails with null when the base layer or the armature cannot
 * be set up.
 */
#include "GuideModule/Screens/AnimationLayer.h"

#include "GuideModule/GuideManager.h"
#include "engine/Director.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"

AnimationLayer* AnimationLayer::create(const std::string& name, const std::string& movement) {
    AnimationLayer* layer = new AnimationLayer();
    if (!layer->init(name, movement)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool AnimationLayer::init(const std::string& name, const std::string& movement) {
    if (!ModalLayer::init()) return false;
    setOpacity(0);
    // The armature is created by name, so its data must be registered first. The name serves as
    // both folder and file: "a" loads Image/AniStory/a/a.ExportJson.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("Image/AniStory/" + name + "/" + name +
                                                                    ".ExportJson");
    mArmature = engine::Armature::create(name);
    if (mArmature == nullptr) return false;
    const engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    mArmature->setPosition(director->getVisibleOrigin() + engine::Vec2(visible.width / 2, visible.height / 2));
    addChild(mArmature);
    // Set before play, so the completion cannot be missed. mDone lets a repeated event through
    // only once, as a second next() would advance the tutorial twice.
    mArmature->getAnimation()->setMovementEventCallFunc(
        [this](engine::Armature*, engine::MovementEventType type, const std::string&) {
            if (type != engine::MovementEventType::COMPLETE || mDone) return;
            mDone = true;
            dispose();
            GuideManager::getInstance()->next();
        });
    mArmature->getAnimation()->play(movement);
    return true;
}
