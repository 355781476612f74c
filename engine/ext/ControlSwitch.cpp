#include "engine/ext/ControlSwitch.h"

#include "engine/CreateHelper.h"
#include "engine/Sprite.h"

namespace engine {
namespace ext {

namespace {

void keep(Node* node) {
    if (node != nullptr) node->retain();
}

void drop(Node* node) {
    if (node != nullptr) node->release();
}

}  // namespace

ControlSwitch* ControlSwitch::create(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Node* onLabel,
                                     Node* offLabel) {
    return createInitialisedWith(new ControlSwitch(), [&](ControlSwitch& control) {
        return control.initWithMaskSprite(mask, on, off, thumb, onLabel, offLabel);
    });
}

ControlSwitch::~ControlSwitch() {
    drop(mask_);
    drop(onSprite_);
    drop(offSprite_);
    drop(thumb_);
    drop(onLabel_);
    drop(offLabel_);
}

bool ControlSwitch::initWithMaskSprite(Sprite* mask, Sprite* on, Sprite* off, Sprite* thumb, Node* onLabel,
                                       Node* offLabel) {
    if (mask == nullptr || on == nullptr || off == nullptr || thumb == nullptr || !Control::init()) return false;
    mask_ = mask;
    onSprite_ = on;
    offSprite_ = off;
    thumb_ = thumb;
    onLabel_ = onLabel;
    offLabel_ = offLabel;
    for (Node* part : {static_cast<Node*>(mask_), static_cast<Node*>(onSprite_), static_cast<Node*>(offSprite_),
                       static_cast<Node*>(thumb_), onLabel_, offLabel_}) {
        keep(part);
    }
    setContentSize(mask->getContentSize());
    return true;
}

void ControlSwitch::setOn(bool on, bool) {
    on_ = on;
    sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

void ControlSwitch::onTouchEnded(Touch* touch, Event*) {
    if (isTouchInside(touch)) setOn(!on_);
}

}  // namespace ext
}  // namespace engine
