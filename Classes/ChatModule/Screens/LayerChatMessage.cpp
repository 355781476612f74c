/*
 * Rolls system notices across a strip, with the background's visibility as the busy flag: hidden
 * means idle, visible means a roll or the pause after it. Entering the scene or a message from the
 * controller calls showNotice(), which takes a notice from the friend model and starts the timer.
 * Each tick moves the text, and at the end of a roll the tick itself fetches the next notice, so
 * the timer runs on until none is left.
 */
#include "ChatModule/Screens/LayerChatMessage.h"

#include "FriendModule/FriendModel.h"
#include "Widget/HeadInfo/ScreenFrame.h"
#include "Widget/SuperRichText.h"
#include "Widget/WidgetBinder.h"
#include "engine/Actions.h"
#include "engine/CreateHelper.h"
#include "engine/Log.h"

namespace {

constexpr const char* kTextName = "pTextNotice";
constexpr float kCountedShare = 1.2f;

}  // namespace

LayerChatMessage* LayerChatMessage::create() { return engine::createInitialised(new LayerChatMessage()); }

LayerChatMessage::LayerChatMessage() { ChatController::getInstance()->onSetNoticeView(this); }

LayerChatMessage::~LayerChatMessage() {
    // Asks for an existing controller and tests it, so that tearing the banner down does not
    // depend on one still being there.
    if (ChatController* controller = ChatController::existingInstance()) controller->onRemoveNoticeView(this);
    engine::log("LayerChatMessage destroy");
}

bool LayerChatMessage::init() { return Layer::init() && initUI(); }

bool LayerChatMessage::initUI() {
    mRoot = ScreenFrame("LayerChatMessage", kLayoutFile).addTo(this);
    if (!mRoot) return false;
    // The banner runs from the screen's left edge, over the whole city, and has nothing to touch.
    mRoot->setPositionX(0);
    mRoot->setTouchEnabled(false);
    // Bound in two steps because the strip is looked up under the background. If either is
    // missing, init() still succeeds and showNotice() does nothing.
    bindWidgets(mRoot, {{"img", &mBackground}});
    if (mBackground) {
        bindChildWidgets(mBackground, {{"Pnl_Notice", &mStrip}});
        mBackground->setVisible(false);
    }
    return true;
}

void LayerChatMessage::onEnter() {
    Layer::onEnter();
    showNotice();
}

void LayerChatMessage::onExit() {
    // Without this the next onEnter() would find the frame visible, take it for a running roll and
    // start no timer.
    if (mBackground) mBackground->setVisible(false);
    unschedule(kRollKey);
    Layer::onExit();
}

void LayerChatMessage::onRecvNoticeMessage() { showNotice(); }

void LayerChatMessage::showNotice() {
    // A notice that arrives during a roll stays with the friend model; the tick that ends the roll
    // asks for it.
    if (!mBackground || !mStrip || mBackground->isVisible()) return;
    mNotice = FriendModel::getInstance()->getNextSysNotice();
    if (!mNotice) {
        mBackground->setVisible(false);
        unschedule(kRollKey);
        return;
    }
    mBackground->setVisible(true);
    placeNotice();
    unschedule(kRollKey);
    schedule([this](float dt) { callBackRollNotice(dt); }, kRollSeconds, kRollKey);
}

void LayerChatMessage::placeNotice() {
    mContent = mNotice->content;
    // Removing by name keeps a single text in the strip, and mText is replaced at once so it does
    // not point to the removed one.
    if (engine::Node* old = mStrip->getChildByName(kTextName)) old->removeFromParent();
    mText = SuperRichText::create();
    mText->setString(mContent, kFontSize, engine::Color3B(255, 255, 255));
    mStrip->addChild(mText, 0, kTextName);
    const float height = mStrip->getContentSize().height / 2;
    mX = static_cast<int>(mStrip->getContentSize().width);
    mCounted = false;
    mText->setPosition(engine::Vec2(mX + mText->getContentSize().width, height));
}

// One pixel a tick; a roll counts once most of the text has come in.
void LayerChatMessage::callBackRollNotice(float) {
    if (!mText || !mStrip) return;
    const float width = mText->getWidth();
    const float height = mStrip->getContentSize().height / 2;
    if (mX > -width) {
        --mX;
        mText->setPosition(engine::Vec2(static_cast<float>(mX), height));
        // With a strip 600 wide and a text 200 wide the limit is 600 - 240 = 360, so the roll
        // counts at mX = 359. mCounted keeps later ticks of the same roll from counting again.
        if (!mCounted && mX < mStrip->getContentSize().width - kCountedShare * width) {
            if (mNotice) --mNotice->repMinute;
            mCounted = true;
        }
        return;
    }
    mNotice = FriendModel::getInstance()->getNextSysNotice();
    if (!mNotice) {
        unschedule(kRollKey);
        // The frame stays visible through the pause, so showNotice() calls made meanwhile return
        // early. It must be hidden before the final showNotice(), which would otherwise return
        // too; that call picks up whatever was queued during the pause.
        mStrip->runAction(
            engine::Sequence::create({engine::DelayTime::create(kPauseSeconds), engine::CallFunc::create([this] {
                                          if (mBackground) mBackground->setVisible(false);
                                          showNotice();
                                      })}));
        return;
    }
    placeNotice();
}
