#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/CreateHelper.h"
#include "engine/ui/PictureSize.h"

namespace engine {
namespace ui {

Slider* Slider::create() { return createInitialised(new Slider()); }

bool Slider::init() {
    if (!Widget::init()) return false;
    ignoreContentAdaptWithSize(true);
    setTouchEnabled(true);
    return true;
}

void Slider::loadBarTexture(const std::string& name, TextureResType type) {
    bar_ = name;
    textureType_ = type;
    barSize_ = PictureSize::of(name, type == TextureResType::PLIST);
    updateContentSizeWithRendererSize();
}

void Slider::loadProgressBarTexture(const std::string& name, TextureResType type) {
    progressBar_ = name;
    textureType_ = type;
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                  TextureResType type) {
    ballNormal_ = normal;
    ballPressed_ = pressed;
    ballDisabled_ = disabled;
    textureType_ = type;
}

void Slider::setPercent(int percent) { percent_ = std::clamp(percent, 0, 100); }

void Slider::pushDownEvent() {
    Widget::pushDownEvent();
    slideTo(getTouchBeganPosition());
}

void Slider::moveEvent() {
    Widget::moveEvent();
    slideTo(getTouchMovePosition());
}

void Slider::slideTo(const Vec2& worldPoint) {
    const float width = getContentSize().width;
    if (width <= 0) return;
    const float x = convertToNodeSpace(worldPoint).x;
    setPercent(static_cast<int>(std::lround(std::clamp(x / width * 100.0f, 0.0f, 100.0f))));
    if (!eventCallback_) return;
    const EventCallback callback = eventCallback_;
    callback(this, EventType::ON_PERCENTAGE_CHANGED);
}

Widget* Slider::createCloneInstance() const { return Slider::create(); }

void Slider::copySpecialProperties(const Widget* model) {
    const Slider* slider = dynamic_cast<const Slider*>(model);
    if (slider == nullptr) return;
    loadBarTexture(slider->bar_, slider->textureType_);
    loadProgressBarTexture(slider->progressBar_, slider->textureType_);
    loadSlidBallTextures(slider->ballNormal_, slider->ballPressed_, slider->ballDisabled_, slider->textureType_);
    percent_ = slider->percent_;
}

void Slider::describe(Json::Value& out) const {
    Widget::describe(out);
    out["percent"] = percent_;
}

}  // namespace ui
}  // namespace engine
