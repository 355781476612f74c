/*
 * Builds one buff card and keeps its look in step with touches and purchases. The record passes
 * from create to init, which stores the id and the owner before initUI lays out the widgets. A
 * finished touch restores the button picture and reports the stored id to the owner, but the card
 * does not mark itself as taken. That is left to updateState, which adds or removes a named stamp
 * and switches touch off or on.
 */
#include "TowerModule/Screens/BuffNode.h"

#include "TowerModule/Screens/LayerOp.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "engine/CreateHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

engine::ui::Text* label(const std::string& text, float size, const engine::Vec2& anchor) {
    engine::ui::Text* made = engine::ui::Text::create(text, SystemUtils::getFontFileName(), size);
    made->setAnchorPoint(anchor);
    return made;
}

}  // namespace

BuffNode* BuffNode::create(tagUI_BUFF_PARAM record, LayerOp* owner) {
    return engine::createInitialised(new BuffNode(), record, owner);
}

bool BuffNode::init(tagUI_BUFF_PARAM record, LayerOp* owner) {
    if (!Node::init()) return false;
    mBuffId = record.buffId;
    mOwner = owner;
    initUI(record);
    return true;
}

std::string BuffNode::buttonPicture(bool pressed) const {
    // Positions count from 0 and the pictures from 1: position 0 gives btn_buff1_1.png at rest and
    // btn_buff1_2.png while pressed.
    return "Image/UINewtower/Icon/btn_buff" + std::to_string(mPosition + 1) + (pressed ? "_2.png" : "_1.png");
}

void BuffNode::initUI(tagUI_BUFF_PARAM record) {
    // Must be set before buttonPicture runs, since the picture's number comes from mPosition;
    // otherwise a card at any place would load the first picture.
    mPosition = record.position;
    engine::ui::ImageView* button = engine::ui::ImageView::create(buttonPicture(false));
    mUi.button = button;
    addChild(button, 2);
    button->setTouchEnabled(true);
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onBtnClicked(sender, type); });
    const engine::Size size = button->getContentSize();

    mUi.buff = engine::ui::ImageView::create("Image/Icon/Buff/" + std::to_string(record.buffId) + ".png");
    mUi.buff->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The buff picture is a sibling of the button, so it is placed from the button's own position.
    // Its layer 1 lies under the button's 2. The texts below are children of the button and use
    // coordinates inside it.
    mUi.buff->setPosition(button->getPosition() + engine::Vec2(-2, 75));
    addChild(mUi.buff, 1);

    mUi.name = label(record.name, 48, engine::Vec2(0.5f, 0.5f));
    setTextAddStroke(mUi.name, engine::Color3B(0, 0, 0), 4.0f);
    mUi.name->setPosition(engine::Vec2(size.width / 2, 170));
    button->addChild(mUi.name);

    // A fixed area: the description wraps inside it whatever its length.
    mUi.description = label(record.description, 25, engine::Vec2(0.5f, 0.5f));
    mUi.description->ignoreContentAdaptWithSize(false);
    mUi.description->setContentSize(engine::Size(210, 170));
    mUi.description->setTextHorizontalAlignment(engine::ui::TextHAlignment::CENTER);
    mUi.description->setTextColor(engine::Color4B(213, 175, 134, 255));
    setTextAddStroke(mUi.description, engine::Color3B(86, 33, 1), 2.0f);
    mUi.description->setPosition(engine::Vec2(size.width / 2, 40));
    button->addChild(mUi.description);

    mUi.priceIcon = engine::ui::ImageView::create("Image/Icon/global/img_zhanzhang.png");
    // The description's centre is at height 40, so the icon lands at 43. Price and caption are
    // placed from the icon and follow it if this changes.
    mUi.priceIcon->setPosition(engine::Vec2(size.width / 2, mUi.description->getPositionY() + 3));
    mUi.priceIcon->setScale(0.8f);
    button->addChild(mUi.priceIcon);
    const engine::Vec2 icon = mUi.priceIcon->getPosition();

    mUi.price = label(std::to_string(record.price), 30, engine::Vec2(0, 0.5f));
    mUi.price->setPosition(icon + engine::Vec2(30, -2));
    button->addChild(mUi.price);

    mUi.priceCaption = label(DataManager::getInstance()->searchCommonTexdtById(20048) + ":", 30, engine::Vec2(0, 0.5f));
    mUi.priceCaption->setPosition(icon + engine::Vec2(-100, -2));
    button->addChild(mUi.priceCaption);
}

void BuffNode::onBtnClicked(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    switch (type) {
        case engine::ui::Widget::TouchEventType::BEGAN:
            mUi.button->loadTexture(buttonPicture(true));
            SoundUtils::playSoundEffect("dianji");
            break;
        // A cancelled touch only restores the picture; the owner hears nothing.
        case engine::ui::Widget::TouchEventType::CANCELED: mUi.button->loadTexture(buttonPicture(false)); break;
        case engine::ui::Widget::TouchEventType::ENDED:
            mUi.button->loadTexture(buttonPicture(false));
            if (mOwner != nullptr) mOwner->onBuffClicked(mBuffId);
            break;
        default: break;
    }
}

// The stamp itself records that the buff is taken and is found by its name, so repeated calls with
// the same value change nothing more.
void BuffNode::updateState(bool available) {
    engine::Node* taken = mUi.button->getChildByName(kStampName);
    if (available) {
        // A refused purchase gives the buff back.
        if (taken != nullptr) taken->removeFromParent();
        mUi.button->setTouchEnabled(true);
        return;
    }
    if (taken != nullptr) return;
    const engine::Size size = mUi.button->getContentSize();
    engine::ui::ImageView* stamp = engine::ui::ImageView::create("Image/UINewtower/Icon/img_yiduihuan.png");
    stamp->setName(kStampName);
    // Near the upper right corner: a button of 400 by 300 puts the stamp's centre at (290, 260).
    stamp->setPosition(engine::Vec2(size.width * 3 / 4 - 10, size.height - 40));
    mUi.button->addChild(stamp);
    mUi.button->setTouchEnabled(false);
}
