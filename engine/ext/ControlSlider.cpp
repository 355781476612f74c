#include "engine/ext/ControlSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/CreateHelper.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

namespace engine {
namespace ext {

ControlSlider* ControlSlider::create(const std::string& backgroundFile, const std::string& progressFile,
                                     const std::string& thumbFile, const std::string& selectedThumbFile) {
    Sprite* selected = selectedThumbFile.empty() ? nullptr : Sprite::create(selectedThumbFile);
    if (!selectedThumbFile.empty() && selected == nullptr) return nullptr;
    return create(Sprite::create(backgroundFile), Sprite::create(progressFile), Sprite::create(thumbFile), selected);
}

ControlSlider* ControlSlider::create(Sprite* background, Sprite* progress, Sprite* thumb, Sprite* selectedThumb) {
    return createInitialisedWith(new ControlSlider(), [&](ControlSlider& slider) {
        return slider.initWithSprites(background, progress, thumb, selectedThumb);
    });
}

ControlSlider::~ControlSlider() = default;

bool ControlSlider::initWithSprites(Sprite* background, Sprite* progress, Sprite* thumb, Sprite* selectedThumb) {
    if (background == nullptr || progress == nullptr || thumb == nullptr || !Control::init()) return false;
    background_ = background;
    progress_ = progress;
    thumb_ = thumb;
    selectedThumb_ = selectedThumb;
    setContentSize(background->getContentSize());
    background_->setAnchorPoint(Vec2(0.5f, 0.5f));
    progress_->setAnchorPoint(Vec2(0.0f, 0.5f));
    thumb_->setAnchorPoint(Vec2(0.5f, 0.5f));
    addChild(background_);
    addChild(progress_);
    addChild(thumb_);
    if (selectedThumb_ != nullptr) {
        selectedThumb_->setAnchorPoint(Vec2(0.5f, 0.5f));
        selectedThumb_->setVisible(false);
        addChild(selectedThumb_);
    }
    placeParts();
    return true;
}

void ControlSlider::setValue(float value) {
    if (std::isnan(value)) value = minimumAllowed_;
    value_ = std::clamp(std::clamp(value, minimum_, maximum_), minimumAllowed_, maximumAllowed_);
    placeParts();
    sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

void ControlSlider::setMinimumValue(float value) {
    minimum_ = value;
    minimumAllowed_ = value;
    if (minimum_ >= maximum_) maximum_ = minimum_ + 1.0f;
    maximumAllowed_ = std::max(maximumAllowed_, minimumAllowed_);
    setValue(value_);
}

void ControlSlider::setMaximumValue(float value) {
    maximum_ = value;
    maximumAllowed_ = value;
    if (maximum_ <= minimum_) minimum_ = maximum_ - 1.0f;
    minimumAllowed_ = std::min(minimumAllowed_, maximumAllowed_);
    setValue(value_);
}

void ControlSlider::setMinimumAllowedValue(float value) { minimumAllowed_ = std::min(value, maximumAllowed_); }

void ControlSlider::setMaximumAllowedValue(float value) { maximumAllowed_ = std::max(value, minimumAllowed_); }

void ControlSlider::placeParts() {
    if (background_ == nullptr) return;
    const Size& size = getContentSize();
    const float fraction = (value_ - minimum_) / (maximum_ - minimum_);
    background_->setPosition(size.width / 2, size.height / 2);
    progress_->setPosition(0, size.height / 2);
    progress_->setContentSize(Size(size.width * fraction, progress_->getContentSize().height));
    thumb_->setPosition(size.width * fraction, size.height / 2);
    if (selectedThumb_ != nullptr) selectedThumb_->setPosition(thumb_->getPosition());
}

float ControlSlider::valueForLocation(const Vec2& nodePoint) const {
    const float width = getContentSize().width;
    const float fraction = width > 0 ? std::clamp(nodePoint.x / width, 0.0f, 1.0f) : 0.0f;
    return minimum_ + fraction * (maximum_ - minimum_);
}

void ControlSlider::showHeld(bool held) {
    setSelected(held);
    if (selectedThumb_ == nullptr) return;
    selectedThumb_->setVisible(held);
    thumb_->setVisible(!held);
}

bool ControlSlider::onTouchBegan(Touch* touch, Event* event) {
    if (!Control::onTouchBegan(touch, event)) return false;
    showHeld(true);
    setValue(valueForLocation(convertTouchToNodeSpace(touch)));
    return true;
}

void ControlSlider::onTouchMoved(Touch* touch, Event*) { setValue(valueForLocation(convertTouchToNodeSpace(touch))); }

void ControlSlider::onTouchEnded(Touch*, Event*) { showHeld(false); }

void ControlSlider::onTouchCancelled(Touch*, Event*) { showHeld(false); }

}  // namespace ext
}  // namespace engine
