/*
 * Flashes two stretched line pictures one after the other and then removes its own layer. Entering
 * the scene starts a single sequence on the layer, which calls showStage and endStage in turn.
 * Both take the sprite member by reference, so a null member means that its picture is not on
 * screen.
 */
#include "FightModule/Screens/BlinkEffect.h"

#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Sprite.h"

namespace {

const char* const kBlackLines = "Image/Fight/line_black.png";
const char* const kWhiteLines = "Image/Fight/line_white.png";

}  // namespace

BlinkEffect* BlinkEffect::create() { return engine::createInitialised(new BlinkEffect()); }

void BlinkEffect::onEnter() {
    Layer::onEnter();
    // onEnter runs again if the layer re-enters a scene, and a second sequence would overlap the
    // first.
    if (mStarted) return;
    mStarted = true;
    showStage(mBlack, kBlackLines);
    // The stages are timed on the layer, so a missing picture still ends the flash.
    runAction(engine::Sequence::create({
        engine::DelayTime::create(kStageSeconds),
        engine::CallFunc::create([this] {
            endStage(mBlack);
            showStage(mWhite, kWhiteLines);
        }),
        engine::DelayTime::create(kStageSeconds),
        engine::CallFunc::create([this] { endStage(mWhite); }),
        engine::RemoveSelf::create(),
    }));
}

std::vector<engine::Node*> BlinkEffect::getAllTargets() const {
    std::vector<engine::Node*> shown;
    if (mBlack != nullptr) shown.push_back(mBlack);
    if (mWhite != nullptr) shown.push_back(mWhite);
    return shown;
}

void BlinkEffect::showStage(engine::Sprite*& image, const char* picture) {
    image = engine::Sprite::create(picture);
    if (image == nullptr) return;
    const engine::Size area = getContentSize();
    const engine::Size size = image->getContentSize();
    image->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (size.width > 0.0f && size.height > 0.0f) {
        // An area of 960 by 640 and a picture of 480 by 320 give a scale of 2 on both axes; an
        // empty picture would divide by zero.
        image->setScaleX(area.width / size.width);
        image->setScaleY(area.height / size.height);
    }
    image->setPosition(engine::Vec2(area.width / 2, area.height / 2));
    addChild(image);
    image->runAction(engine::Blink::create(kStageSeconds, 1));
}

void BlinkEffect::endStage(engine::Sprite*& image) {
    if (image == nullptr) return;
    image->removeFromParent();
    // The member holds no reference of its own, so it must not outlive the removal.
    image = nullptr;
}
