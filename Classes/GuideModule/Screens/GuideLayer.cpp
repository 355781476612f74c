/*
 * Guides the player to one control by darkening the rest of the screen and filtering touches. init
 * picks a layout, binds its widgets, builds the mask around the ring, installs the listener and
 * starts the animations, in that order, since the later steps read what the earlier ones set. The
 * pass area decides which touches go through and the ring decides where the hole is drawn. When a
 * release ends the step, the layer removes itself and GuideManager moves on.
 */
#include "GuideModule/Screens/GuideLayer.h"

#include "GuideModule/GuideManager.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/UiFont.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/Easing.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/View.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

constexpr uint8_t kShadeOpacity = 160;
constexpr float kPulseSeconds = 0.7f;
constexpr float kCloseSeconds = 0.4f;
constexpr float kCloseFromScale = 15.0f;

bool hasWideVariant(const std::string& name) {
    for (const char* prefix : {"click_shengji_", "click_kapai2_luda", "click_juexing1", "click_kapai3_shijin"}) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: "click_shengji_3" passes, "my_click_shengji_3" does not.
        if (name.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

}  // namespace

GuideLayer* GuideLayer::create(const std::string& layoutName, bool forced) {
    GuideLayer* layer = new GuideLayer();
    if (!layer->init(layoutName, forced)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GuideLayer::isWideFrame() {
    const engine::View* view = engine::Director::getInstance()->getView();
    if (view == nullptr) return false;
    const engine::Size& frame = view->getFrameSize();
    // A 2340x1080 frame has ratio 2.17 and counts as wide; 1920x1080 has 1.78 and does not. A
    // width of exactly 2436 is excluded whatever its ratio.
    return frame.width / frame.height >= 2.0f && frame.width != 2436.0f;
}

bool GuideLayer::init(const std::string& layoutName, bool forced) {
    if (!Layer::init()) return false;
    mForced = forced;
    mLayoutPath = "Image/UIguideChain1/" + layoutName + ".ExportJson";
    if (isWideFrame() && hasWideVariant(layoutName)) {
        const std::string wide = "Image/UIguideChain1/Android/" + layoutName + "_android.ExportJson";
        // The wide layout is optional: when its file is absent the ordinary path stays.
        if (engine::FileUtils::getInstance()->isFileExist(wide)) mLayoutPath = wide;
    }
    engine::ui::Widget* root = ScreenFrame::load("GuideLayer", mLayoutPath.c_str());
    if (root == nullptr) return false;
    engine::Director* director = engine::Director::getInstance();
    // Size and position must be set before buildMask, which reads the ring's world position
    // through this root.
    root->setContentSize(director->getVisibleSize());
    root->setPosition(director->getVisibleOrigin());
    root->setTouchEnabled(false);
    bindWidgets(root, {
                          {"Panel_yindaoqu", &mPassArea},
                          {"img_quan", &mRing},
                          {"img_jiantou", &mArrow},
                          {"lab_tishi", &mTip,
                           [](engine::ui::Text* tip) {
                               useUiFont(tip);
                               tip->setTouchEnabled(false);
                           }},
                      });
    // The mask is added before the root so that the ring, arrow and tip draw above the dark layer.
    // A missing or hidden ring means no darkening, but touches are still filtered.
    if (mRing != nullptr && mRing->isVisible()) buildMask(root);
    addChild(root);

    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    // It claims every touch and swallows those outside the hole; one inside goes on to the
    // screen below.
    listener->claimsAt = [](const engine::Vec2&) { return true; };
    listener->swallowsAt = [this](const engine::Vec2& at) { return !isInside(at, false); };
    listener->onTouchBegan = [this, listener](engine::Touch* touch, engine::Event*) {
        // Decided again on each move as well, because a finger can slide across the edge of the
        // area.
        listener->setSwallowTouches(!isInside(touch->getLocation(), false));
        return true;
    };
    listener->onTouchMoved = [this, listener](engine::Touch* touch, engine::Event*) {
        listener->setSwallowTouches(!isInside(touch->getLocation(), false));
    };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        // An unforced step ends on any release. A forced one needs a release inside, and with no
        // pass area every release counts as inside, so the player cannot get stuck.
        if (isInside(touch->getLocation(), true) || !mForced) finish();
    };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    playAnimation();
    return true;
}

void GuideLayer::buildMask(engine::Node* root) {
    engine::Sprite* stencil = engine::Sprite::create(kStencilPicture);
    engine::Sprite* shade = engine::Sprite::create(kStencilPicture);
    // Both pictures or neither: mStencil and mRingShade are set together at the end, so a check of
    // one covers the other.
    if (stencil == nullptr || shade == nullptr) return;
    engine::ClippingNode* clip = engine::ClippingNode::create();
    // Inverted clipping draws the dark layer everywhere except over the stencil. The shade then
    // puts the same picture in that gap at the same opacity, so the two must share position and
    // scale.
    clip->setInverted(true);
    clip->setAlphaThreshold(1.0f);
    engine::LayerColor* dark = engine::LayerColor::create();
    dark->setColor(engine::Color3B(0, 0, 0));
    dark->setOpacity(kShadeOpacity);
    clip->addChild(dark);
    addChild(clip);

    engine::Vec2 hole = mRing->convertToWorldSpace(mRing->getAnchorPointInPoints());
    // On wide frames a layout with "Panel_shipei" moves the hole 80 to the right. Otherwise only a
    // hole in the right third moves, by 160: with a visible width of 1500, one at 1100 goes to
    // 1260 and one at 900 stays.
    if (isWideFrame()) {
        if (root->getChildByName("Panel_shipei") != nullptr) {
            hole.x += 80.0f;
        } else if (hole.x > engine::Director::getInstance()->getVisibleSize().width * 2.0f / 3.0f) {
            hole.x += 160.0f;
        }
    }
    stencil->setScale(mRing->getScale());
    stencil->setPosition(hole);
    clip->setStencil(stencil);
    shade->setPosition(hole);
    shade->setOpacity(kShadeOpacity);
    shade->setScale(mRing->getScale());
    addChild(shade);
    mStencil = stencil;
    mRingShade = shade;
}

void GuideLayer::playAnimation() {
    if (mRing != nullptr) {
        const float scale = mRing->getScale();
        // The targets are absolute, 0.88 and 1.12 times the layout's scale, so repeating does not
        // make the ring grow or shrink over time.
        mRing->runAction(engine::RepeatForever::create(
            engine::Sequence::create({engine::ScaleTo::create(kPulseSeconds, scale * 0.88f),
                                      engine::ScaleTo::create(kPulseSeconds, scale * 1.12f)})));
        if (mArrow != nullptr) {
            const engine::Vec2 from = mArrow->getPosition();
            // A fifth of the way to the ring: from (100, 100) with the ring at (200, 150), the
            // arrow swings to (120, 110) and back.
            const engine::Vec2 toward = from + (mRing->getPosition() - from) * 0.2f;
            mArrow->runAction(engine::RepeatForever::create(engine::Sequence::create(
                {engine::MoveTo::create(kPulseSeconds, toward), engine::MoveTo::create(kPulseSeconds, from)})));
        }
    }
    if (mStencil != nullptr) {
        // The pulse started above has not run a frame yet, so this is still the layout's scale.
        // The hole and its shade close in on it together from 15.
        const float scale = mRing->getScale();
        for (engine::Sprite* picture : {mStencil, mRingShade}) {
            picture->setScale(kCloseFromScale);
            picture->runAction(engine::EaseSineOut::create(engine::ScaleTo::create(kCloseSeconds, scale)));
        }
    }
}

bool GuideLayer::isInside(const engine::Vec2& point, bool withoutArea) const {
    // With no area the caller chooses the answer: false for swallowing, so everything is blocked,
    // and true for ending the step.
    if (mPassArea == nullptr) return withoutArea;
    // In the area's own space its rectangle starts at (0, 0), wherever the area is placed or
    // however it is scaled.
    const engine::Vec2 local = mPassArea->convertToNodeSpace(point);
    const engine::Size size = mPassArea->getContentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(local);
}

void GuideLayer::finish() {
    // The removal may delete this layer: nothing of it is read afterwards.
    removeFromParent();
    GuideManager::getInstance()->next();
}
