/*
 * Holds the state of a progress bar: picture, percent, fill direction and scale-9 settings.
 * Loading a picture measures it, and that measured size is what the widget base receives as the
 * renderer size when the bar adapts to its content. Turning scale-9 on switches that adaptation
 * off.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/CreateHelper.h"
#include "engine/ui/PictureSize.h"

namespace engine {
namespace ui {

LoadingBar* LoadingBar::create() { return createInitialised(new LoadingBar()); }

LoadingBar* LoadingBar::create(const std::string& textureName, TextureResType type, float percent) {
    LoadingBar* bar = create();
    if (bar == nullptr) return nullptr;
    bar->loadTexture(textureName, type);
    // The default here is 0, whereas a bar from the plain create() keeps its initial 100.
    bar->setPercent(percent);
    return bar;
}

bool LoadingBar::init() {
    if (!Widget::init()) return false;
    ignoreContentAdaptWithSize(true);
    return true;
}

void LoadingBar::loadTexture(const std::string& textureName, TextureResType type) {
    texture_ = textureName;
    textureType_ = type;
    // Measured before the content size update, which reads this value through
    // getVirtualRendererSize.
    textureSize_ = PictureSize::of(textureName, type == TextureResType::PLIST);
    updateContentSizeWithRendererSize();
}

void LoadingBar::setPercent(float percent) {
    // NaN is no percent at all.
    if (!(percent >= 0.0f)) percent = 0.0f;
    // Caps the upper end, so 130 is stored as 100.
    percent_ = std::min(percent, 100.0f);
}

void LoadingBar::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    ignoreContentAdaptWithSize(!enabled);
}

Widget* LoadingBar::createCloneInstance() const { return LoadingBar::create(); }

void LoadingBar::copySpecialProperties(const Widget* model) {
    const LoadingBar* bar = dynamic_cast<const LoadingBar*>(model);
    if (bar == nullptr) return;
    loadTexture(bar->texture_, bar->textureType_);
    // Copied straight into the fields, as the source's values have already passed its setters.
    percent_ = bar->percent_;
    direction_ = bar->direction_;
    scale9_ = bar->scale9_;
    capInsets_ = bar->capInsets_;
}

void LoadingBar::describe(Json::Value& out) const {
    Widget::describe(out);
    if (!texture_.empty()) out["texture"] = texture_;
    out["percent"] = percent_;
}

}  // namespace ui
}  // namespace engine
