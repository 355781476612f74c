/*
 * Stacks the background pictures of a battle and moves them as one. change loads the pictures of
 * an id into sprites that init created once, and changeWithFade does the same behind a black
 * curtain. The two 3D effect methods share tilt, which turns the sprites by relative angles, so a
 * start and a return have to alternate.
 */
#include "FightModule/Screens/LayerFightBack.h"

#include <string>

#include "Utils/Screen/ResourceUtils.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"

namespace {

const char* const kDarkeningImage = "Image/Fight/b.png";

engine::ActionInterval* eased(engine::ActionInterval* action) { return engine::EaseInOut::create(action, 2.0f); }

engine::ActionInterval* rotateBy(float angle) {
    return engine::RotateBy3D::create(LayerFightBack::kTiltSeconds, angle, 0.0f, 0.0f);
}

// Both actions run side by side over the same time, so the pair still lasts kTiltSeconds.
engine::ActionInterval* withScale(engine::ActionInterval* rotation, float scale) {
    return engine::Spawn::create({rotation, engine::ScaleTo::create(LayerFightBack::kTiltSeconds, scale)});
}

}  // namespace

LayerFightBack* LayerFightBack::create(int bgId, engine::Node* parent) {
    return engine::createInitialised(new LayerFightBack(), bgId, parent);
}

bool LayerFightBack::init(int bgId, engine::Node* parent) {
    if (!Layer::init()) return false;
    mParent = parent;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    mFarBack = engine::Sprite::create();
    mBack = engine::Sprite::create();
    mSecondFront = engine::Sprite::create();
    mFront = engine::Sprite::create();
    // Added from back to front: siblings of equal z-order are drawn in the order they were added.
    addChild(mFarBack);
    addChild(mBack);
    addChild(mSecondFront);
    addChild(mFront);
    // Without a parent mOverlay stays null, which change and tilt both check.
    if (parent != nullptr) {
        mOverlay = engine::Sprite::create();
        parent->addChild(mOverlay, kOverlayZOrder);
    }
    // Needs the sprites above to exist, because it sets their textures straight away.
    change(bgId);
    mDarkening = engine::Sprite::create(kDarkeningImage);
    // An empty sprite stands in for a picture that fails to load, since tilt runs actions on
    // mDarkening without a null check.
    if (mDarkening == nullptr) mDarkening = engine::Sprite::create();
    mDarkening->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    mDarkening->setPosition(engine::Vec2(win.width / 2, win.height / 2));
    mDarkening->setScale(2.2f);
    // Invisible at rest; the fades in tilt bring it in and out.
    mDarkening->setOpacity(0);
    addChild(mDarkening);
    return true;
}

void LayerFightBack::onEnter() { Layer::onEnter(); }

void LayerFightBack::onExit() {
    Layer::onExit();
    unscheduleAllCallbacks();
}

void LayerFightBack::change(int bgId) {
    mBgId = bgId;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const std::string folder = ResourceUtils::getFightBgPath(bgId);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    auto show = [&](engine::Sprite* sprite, const char* image) {
        // The existence check comes first, so no texture load is tried for a picture the
        // background does not have. Such a layer is hidden and keeps its last placing.
        const bool found = files->isFileExist(folder + image) && sprite->setTexture(folder + image);
        sprite->setVisible(found);
        return found;
    };
    if (show(mFarBack, "b2.png")) {
        mFarBack->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        mFarBack->setPosition(engine::Vec2(win.width / 2, win.height + 45));
        // The rest scale; tilt shrinks it to 1.0 and its return branch grows it back to 1.1, so
        // both places must agree.
        mFarBack->setScale(1.1f);
    }
    float h = 0.0f;
    if (show(mBack, "b1.png")) {
        mBack->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        h = mBack->getContentSize().height;
        // Anchored at its top edge, a picture 300 high spans 0 to 300. The front pictures then
        // start at 300, or at 0 when there is no b1.png.
        mBack->setPosition(engine::Vec2(win.width / 2, h));
    }
    for (engine::Sprite* front : {mSecondFront, mFront}) {
        if (!show(front, front == mFront ? "f1.png" : "f2.png")) continue;
        front->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        front->setPosition(engine::Vec2(win.width / 2, h));
    }
    if (mOverlay != nullptr && show(mOverlay, "f3.png")) {
        mOverlay->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
        mOverlay->setPosition(engine::Vec2(getContentSize().width / 2, mOverlay->getContentSize().height));
        // Each pixel becomes source times target plus target times (1 - source alpha). An opaque
        // source of 0.5 over 0.8 gives 0.4, while a fully transparent black one leaves the target
        // as it is.
        engine::BlendFunc blend;
        blend.src = engine::blend::DST_COLOR;
        blend.dst = engine::blend::ONE_MINUS_SRC_ALPHA;
        mOverlay->setBlendFunc(blend);
    }
}

// The pictures are swapped while the curtain is fully black, and `done` runs after both fades,
// about 1 second in all. `done` is copied into the action, so the caller's function object need
// not live that long.
void LayerFightBack::changeWithFade(int bgId, const std::function<void()>& done) {
    engine::LayerColor* curtain = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    addChild(curtain);
    curtain->runAction(engine::Sequence::create({
        engine::FadeIn::create(kFadeSeconds),
        engine::CallFunc::create([this, bgId] { change(bgId); }),
        engine::FadeOut::create(kFadeSeconds),
        engine::CallFunc::create([curtain, done] {
            // Keeps the curtain alive until the callback is over.
            curtain->retain();
            curtain->removeFromParent();
            // Runs after the curtain has left the layer, so the callback does not meet it among
            // the children.
            if (done) done();
            curtain->release();
        }),
    }));
}

void LayerFightBack::start3dEffect(const std::function<void()>& done) { tilt(1, done); }

void LayerFightBack::return3dEffect(const std::function<void()>& done) { tilt(-1, done); }

// Angles are relative: the back layer turns by -30 on the start and +30 on the return, ending at
// 0. Two starts in a row would leave it at -60.
void LayerFightBack::tilt(int direction, const std::function<void()>& done) {
    const float d = static_cast<float>(direction);
    if (direction > 0) {
        mDarkening->runAction(engine::FadeIn::create(kTiltSeconds));
        mFarBack->runAction(eased(withScale(rotateBy(15), 1.0f)));
        mSecondFront->runAction(eased(rotateBy(-10)));
    } else {
        mDarkening->runAction(engine::FadeOut::create(kTiltSeconds));
        mFarBack->runAction(eased(withScale(rotateBy(-15), 1.1f)));
        mSecondFront->runAction(eased(withScale(rotateBy(10), 1.0f)));
    }
    mFront->runAction(eased(rotateBy(-10 * d)));
    mBack->runAction(eased(rotateBy(-30 * d)));
    if (mOverlay != nullptr) mOverlay->runAction(eased(rotateBy(-30 * d)));
    // Timed on the layer and not on one of the sprites, so `done` runs once for the whole group,
    // as the tilts end.
    runAction(engine::Sequence::create({engine::DelayTime::create(kTiltSeconds), engine::CallFunc::create([done] {
                                            if (done) done();
                                        })}));
}
