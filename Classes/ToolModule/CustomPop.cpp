#include "ToolModule/CustomPop.h"

#include "Utils/SoundUtils.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Scene.h"

void CustomPop::showUtf8(const std::string& text, Callback callback, CustomPopType type) {
    create(text, std::move(callback), type);
}

void CustomPop::show(const std::string& text, Callback callback, CustomPopType type) {
    create(std::string(text.c_str()), std::move(callback), type);
}

CustomPop* CustomPop::create(const std::string& text, Callback callback, CustomPopType type) {
    CustomPop* pop = new CustomPop();
    if (!pop->init(text, std::move(callback), type)) {
        delete pop;
        return nullptr;
    }
    pop->autorelease();
    return pop;
}

bool CustomPop::init(const std::string& text, Callback callback, CustomPopType type) {
    if (!LayerColor::init()) return false;
    mCallback = std::move(callback);
    mPopType = type;
    setColor(engine::Color3B(0, 0, 0));
    setOpacity(200);
    return initUI(text);
}

bool CustomPop::initUI(const std::string& text) {
    mText = text;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return false;
    scene->addChild(this, kZOrder);
    setPosition(scene->getPosition());
    return true;
}

void CustomPop::onBtnClicked(engine::Ref*, engine::ui::Widget::TouchEventType phase, CustomRetType ret) {
    if (phase == engine::ui::Widget::TouchEventType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
    } else if (phase == engine::ui::Widget::TouchEventType::ENDED) {
        onAnimationDone(this, ret);
    }
}

void CustomPop::onAnimationDone(engine::Node*, CustomRetType ret) {
    if (mClosed) return;
    mClosed = true;
    setVisible(false);
    // The callback may open another pop-up or tear the scene down; this one stays alive
    // until the next frame removes it.
    retain();
    if (mCallback) mCallback(this, ret);
    scheduleUpdate();
    release();
}

void CustomPop::update(float) {
    unscheduleUpdate();
    removeFromParentAndCleanup(true);
}

void CustomPop::onEnter() {
    LayerColor::onEnter();
    runAction(engine::Sequence::create({engine::ScaleTo::create(0.05f, 1.15f), engine::ScaleTo::create(0.05f, 1.1f)}));
}
