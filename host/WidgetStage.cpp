#include "WidgetStage.h"

WidgetStage* WidgetStage::create(engine::Node* widget) {
    auto* stage = new WidgetStage();
    stage->init();
    stage->autorelease();
    if (widget != nullptr) widget->retain();
    stage->widget_ = widget;
    return stage;
}

WidgetStage::~WidgetStage() { letGo(); }

void WidgetStage::onEnter() {
    Scene::onEnter();
    if (widget_ != nullptr && widget_->getParent() == nullptr) addChild(widget_);
    letGo();
}

void WidgetStage::letGo() {
    if (widget_ != nullptr) widget_->release();
    widget_ = nullptr;
}
