/*
 * Shows a hit count as digits carried by a bone of an animation. init builds both parts and leaves
 * the item hidden; from then on setComboCount decides visibility, text and replay, and
 * addComboCount goes through it.
 */
#include "FightModule/Screens/UIComboItem.h"

#include "engine/CreateHelper.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/TextAtlas.h"

#include <string>

namespace {

constexpr const char* kComboImage = "Image/AniCombo/AniCombo0.png";
constexpr const char* kComboSheet = "Image/AniCombo/AniCombo0.plist";
constexpr const char* kComboDigits = "Image/AniCombo/normal.png";
constexpr int kComboDigitWidth = 75;
constexpr int kComboDigitHeight = 121;
constexpr float kComboOffset = 15.0f;

// Puts a node in the bone's first display slot; without the bone or the node it does nothing.
void showOnBone(engine::Armature* armature, const char* bone, engine::Node* display) {
    engine::Bone* target = armature->getBone(bone);
    if (target && display) target->addDisplay(display, 0);
}

}  // namespace

UIComboItem* UIComboItem::create(bool isLeft) { return engine::createInitialised(new UIComboItem(), isLeft); }

bool UIComboItem::init(bool isLeft) {
    if (!Node::init()) return false;
    mIsLeft = isLeft;
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kComboImage, kComboSheet, kArmatureFile);
    mNumber = engine::ui::TextAtlas::create("0", kComboDigits, kComboDigitWidth, kComboDigitHeight, "0");
    mNumber->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Relative to the bone: 15 below it on the left side, 15 above it on the right.
    mNumber->setPosition(engine::Vec2(0, isLeft ? -kComboOffset : kComboOffset));
    mAnimation = engine::Armature::create(kArmature);
    showOnBone(mAnimation, "num", mNumber);
    addChild(mAnimation);
    setVisible(false);
    return true;
}

void UIComboItem::setComboCount(int count) {
    mCount = count;
    if (count < 1) {
        setVisible(false);
        return;
    }
    setVisible(true);
    mNumber->setString(std::to_string(count));
    mAnimation->getAnimation()->play(getAnimationName());
}

// After setComboCount(0) has hidden the item, the next hit shows it again with 1.
void UIComboItem::addComboCount() { setComboCount(mCount + 1); }

const char* UIComboItem::getAnimationName() const { return mIsLeft ? "comboL" : "comboR"; }
