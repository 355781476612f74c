/*
 * Lays an invisible button over a layout's button and plays a looping armature on it as the
 * visible picture. The new button is a child of the old one and the armature a child of the new
 * one, so the three move and go together. Touches reach one listener, which plays the click sound,
 * scales the armature and passes the end of a tap on to the callback.
 */
#include "Widget/AniButton.h"

#include "Utils/Device/SoundUtils.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"

AniButton* AniButton::create(engine::ui::Button* button, std::string name, Callback callback) {
    auto* animated = new AniButton();
    if (button == nullptr || !animated->init()) {
        // Nothing else holds the object yet, so it is deleted outright instead of going through
        // autorelease.
        delete static_cast<engine::Ref*>(animated);
        return nullptr;
    }
    // Both buttons are invisible with cascading off, so the armature they hold stays seen.
    button->setOpacity(0);
    button->setCascadeOpacityEnabled(false);
    button->addChild(animated);
    animated->setOpacity(0);
    animated->setCascadeOpacityEnabled(false);
    animated->loadTextureNormal(button->getNormalTextureName(), engine::ui::Widget::TextureResType::PLIST);
    const engine::Size size = button->getContentSize();
    animated->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    // The texture has to be loaded by now, because the armature is centred by this button's own
    // content size.
    animated->initWithButton(std::move(name), std::move(callback));
    animated->autorelease();
    return animated;
}

void AniButton::initWithButton(std::string name, Callback callback) {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("Image/" + name + "/" + name + ".ExportJson");
    engine::Armature* armature = engine::Armature::create(name);
    // Without an armature the method stops before the touch listener is added, so the callback is
    // never called.
    if (armature == nullptr) return;
    armature->getAnimation()->playWithIndex(0, -1, 1);
    const engine::Size size = getContentSize();
    armature->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    addChild(armature, 0);
    addTouchEventListener([armature, callback](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        switch (type) {
            case engine::ui::Widget::TouchEventType::BEGAN:
                SoundUtils::playSoundEffect("dianji");
                armature->setScale(kPressedScale);
                break;
            case engine::ui::Widget::TouchEventType::ENDED:
                if (callback) callback(sender, type);
                armature->setScale(1.0f);
                break;
            default: armature->setScale(1.0f); break;
        }
    });
}
