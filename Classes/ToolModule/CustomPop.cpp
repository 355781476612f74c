/*
 * Shows a message box on the running scene and reports one answer through a callback. Creation
 * does all the work: init stores the callback and type, and initUI binds the layout, arranges the
 * buttons for the type and adds the box to the scene. A button release goes through onBtnClicked
 * to onAnimationDone, which hides the box, calls back and schedules an update; that update removes
 * the box. mClosed makes sure that the callback runs at most once.
 */
#include "ToolModule/CustomPop.h"

#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"

void CustomPop::showUtf8(const std::string& text, Callback callback, CustomPopType type) {
    create(text, std::move(callback), type);
}

void CustomPop::show(const std::string& text, Callback callback, CustomPopType type) {
    create(std::string(text.c_str()), std::move(callback), type);
}

CustomPop* CustomPop::create(const std::string& text, Callback callback, CustomPopType type) {
    return engine::createInitialised(new CustomPop(), text, std::move(callback), type);
}

bool CustomPop::init(const std::string& text, Callback callback, CustomPopType type) {
    if (!LayerColor::init()) return false;
    // Callback and type are stored before initUI, since arrangeButtons reads the type there.
    mCallback = std::move(callback);
    mPopType = type;
    setColor(engine::Color3B(0, 0, 0));
    setOpacity(200);
    return initUI(text);
}

bool CustomPop::initUI(const std::string& text) {
    mText = text;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // With no running scene there is nothing to attach to, so initialisation fails and the
    // callback is never called.
    if (!scene) return false;
    engine::Director* director = engine::Director::getInstance();

    mRoot = engine::ui::LayoutReader::getInstance()->widgetFromJsonFile(kLayoutFile);
    if (mRoot) {
        mRoot->setContentSize(director->getWinSize());
        bindWidgets(mRoot,
                    {
                        {"Pnl_Custom_Pop", &mPanel,
                         [director](engine::ui::Layout* panel) { panel->setContentSize(director->getVisibleSize()); }},
                        {"Lab_Text", &mLabText,
                         [&text](engine::ui::Text* label) {
                             label->setFontName(SystemUtils::getFontFileName());
                             label->setString(text);
                         }},
                        {"Btn_OK", &mBtnOk, nullptr, closesWith(CustomRetType::Ok)},
                        {"Btn_Cancel", &mBtnCancel, nullptr, closesWith(CustomRetType::Cancel)},
                        {"Btn_Close", &mBtnClose, [](engine::ui::Button* button) { button->setVisible(false); },
                         closesWith(CustomRetType::Close)},
                    });
        // Has to follow the binding: it moves and hides the buttons found there, and undoes the
        // hidden state that the binding gives the close button.
        arrangeButtons();
        addChild(mRoot);
    }
    scene->addChild(this, kZOrder);
    setPosition(scene->getPosition());
    return true;
}

// Ties a button to its answer, so that one handler serves all the buttons. The pop-up is captured
// as a plain pointer, so the callback must not outlive it.
engine::ui::Widget::TouchCallback CustomPop::closesWith(CustomRetType ret) {
    return [this, ret](engine::Ref* sender, engine::ui::Widget::TouchEventType phase) {
        onBtnClicked(sender, phase, ret);
    };
}

void CustomPop::arrangeButtons() {
    switch (mPopType) {
        case CustomPopType::Ok:
            if (mBtnCancel) mBtnCancel->setVisible(false);
            if (mBtnOk && mBtnCancel) {
                // Alone, OK moves to the midpoint between the two buttons: with OK at 100 and
                // Cancel at 300 it lands on 200.
                const float okX = mBtnOk->getPositionX();
                mBtnOk->setPositionX(okX + (mBtnCancel->getPositionX() - okX) * 0.5f);
            }
            break;
        case CustomPopType::OkCancel: break;
        case CustomPopType::OkCancelClose:
            if (mBtnClose) mBtnClose->setVisible(true);
            break;
        case CustomPopType::RechargeCancel:
            if (!mBtnOk) break;
            mBtnOk->setVisible(false);
            mBtnRecharge = engine::ui::Button::create(kRechargeImage, kRechargeImage);
            if (!mBtnRecharge || !mBtnOk->getParent()) break;
            // Recharge takes over the spot of the hidden OK button, under the same parent, so that
            // the position means the same place.
            mBtnRecharge->setPosition(mBtnOk->getPosition());
            mBtnOk->getParent()->addChild(mBtnRecharge);
            mBtnRecharge->addTouchEventListener(closesWith(CustomRetType::Recharge));
            break;
    }
}

// Gives null for a button that the layout lacks, and for Recharge unless the type is
// RechargeCancel.
engine::ui::Button* CustomPop::getButton(CustomRetType ret) const {
    switch (ret) {
        case CustomRetType::Ok: return mBtnOk;
        case CustomRetType::Cancel: return mBtnCancel;
        case CustomRetType::Close: return mBtnClose;
        case CustomRetType::Recharge: return mBtnRecharge;
    }
    return nullptr;
}

void CustomPop::onBtnClicked(engine::Ref*, engine::ui::Widget::TouchEventType phase, CustomRetType ret) {
    if (phase == engine::ui::Widget::TouchEventType::BEGAN) {
        SoundUtils::playSoundEffect("dianji");
    } else if (phase == engine::ui::Widget::TouchEventType::ENDED) {
        onAnimationDone(this, ret);
    }
}

void CustomPop::onAnimationDone(engine::Node*, CustomRetType ret) {
    // Two buttons can be released before the update removes the box; only the first answer counts.
    if (mClosed) return;
    mClosed = true;
    setVisible(false);
    // The callback may open another pop-up or tear the scene down; this one stays alive
    // until the next frame removes it.
    retain();
    // The sender handed on is the pop-up itself, not the button that was pressed.
    if (mCallback) mCallback(this, ret);
    // Removal waits for update because this code still runs inside the touch callback of a button
    // that belongs to the box.
    scheduleUpdate();
    release();
}

void CustomPop::update(float) {
    // One update is enough, so the schedule ends before the node leaves its parent.
    unscheduleUpdate();
    removeFromParentAndCleanup(true);
}

void CustomPop::onEnter() {
    LayerColor::onEnter();
    // The box swells to 1.15 and settles at 1.1 within a tenth of a second, so it stays slightly
    // larger than its layout.
    runAction(engine::Sequence::create({engine::ScaleTo::create(0.05f, 1.15f), engine::ScaleTo::create(0.05f, 1.1f)}));
}

void CustomPop::onExit() {
    engine::ui::LayoutReader::destroyInstance();
    // Asks for an existing loader only, so that closing a box does not create one just to release
    // resources.
    if (ResourceLoader* loader = ResourceLoader::existingInstance()) loader->removeUIResource("UICustomPop");
    LayerColor::onExit();
}
