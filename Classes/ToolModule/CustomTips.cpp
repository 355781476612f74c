/*
 * Shows a line of text in a frame on the running scene and takes it away by timer. Creation does
 * everything: initUI builds and sizes the frame, adds the layer to the scene and starts the timer
 * through dispose. Entering the scene plays the opening animation on the frame, so the frame has
 * to exist before the layer is added.
 */
#include "ToolModule/CustomTips.h"

#include "Utils/Device/SystemUtils.h"
#include "Widget/ActionCreator.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

void CustomTips::showUtf8(const std::string& text, const std::string& background, const int& fontSize,
                          const engine::Color3B& colour) {
    create(text, background, fontSize, colour);
}

void CustomTips::show(const std::string& text, const std::string& background, const int& fontSize,
                      const engine::Color3B& colour) {
    create(std::string(text.c_str()), background, fontSize, colour);
}

CustomTips* CustomTips::create(const std::string& text, const std::string& background, const int& fontSize,
                               const engine::Color3B& colour) {
    return engine::createInitialised(new CustomTips(), text, background, fontSize, colour);
}

bool CustomTips::init(const std::string& text, const std::string& background, const int& fontSize,
                      const engine::Color3B& colour) {
    if (!Layer::init()) return false;
    setColor(engine::Color3B(0, 0, 0));
    setOpacity(200);
    return initUI(text, background, fontSize, colour);
}

bool CustomTips::initUI(const std::string& text, const std::string& background, const int& fontSize,
                        const engine::Color3B& colour) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Without a running scene, or without frame or label below, initialisation fails before
    // anything is added to the scene or scheduled.
    if (!scene) return false;
    mFrame = engine::ui::ImageView::create(background);
    mLabel = engine::ui::Text::create(text, SystemUtils::getFontFileName(), static_cast<float>(fontSize));
    if (!mFrame || !mLabel) return false;

    // The picture's own size is read before nine-slice scaling is switched on and set again
    // afterwards, so the frame starts at its natural size.
    const engine::Size pictureSize = mFrame->getContentSize();
    mFrame->setScale9Enabled(true);
    mFrame->setContentSize(pictureSize);
    mFrame->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(mFrame);

    mLabel->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
    // Only a label wider than the picture stretches the frame: a 320 wide label on a 300 by 60
    // picture gives 370 by 70, while one of exactly 300 leaves it alone.
    if (mLabel->getContentSize().width > pictureSize.width) {
        mFrame->setContentSize(
            engine::Size(mLabel->getContentSize().width + kGrowWidth, pictureSize.height + kGrowHeight));
    }
    // Centred only now, because the frame may just have grown.
    mLabel->setPosition(mFrame->getContentSize().width / 2, mFrame->getContentSize().height / 2);
    mFrame->addChild(mLabel);

    scene->addChild(this, kZOrder);
    setPosition(scene->getPosition());
    dispose();
    return true;
}

// Does not remove the layer at once; it only starts the countdown to callBackDispose.
void CustomTips::dispose() { scheduleOnce(&CustomTips::callBackDispose, kDisplaySeconds); }

void CustomTips::callBackDispose(float) {
    unschedule(&CustomTips::callBackDispose);
    removeFromParent();
}

void CustomTips::onEnter() {
    Layer::onEnter();
    ActionCreator::runCommDlgAction(mFrame, nullptr);
}
