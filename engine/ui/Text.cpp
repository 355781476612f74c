#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/CreateHelper.h"
#include "engine/ui/TextMetrics.h"

namespace engine {
namespace ui {

Text* Text::create() { return createInitialised(new Text()); }

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    Text* label = create();
    if (label == nullptr) return nullptr;
    label->setFontName(fontName);
    label->setFontSize(fontSize);
    label->setString(text);
    return label;
}

bool Text::init() {
    if (!Widget::init()) return false;
    ignoreContentAdaptWithSize(true);
    return true;
}

void Text::setString(const std::string& text) {
    text_ = text;
    forgetMeasure();
    updateContentSizeWithRendererSize();
}

size_t Text::getStringLength() const { return TextMetrics::length(text_); }

void Text::setFontSize(float size) {
    fontSize_ = size;
    forgetMeasure();
    updateContentSizeWithRendererSize();
}

void Text::setTextAreaSize(const Size& size) {
    if (size.width <= 0 && size.height <= 0) {
        ignoreContentAdaptWithSize(true);
        return;
    }
    ignoreContentAdaptWithSize(false);
    setContentSize(size);
}

Size Text::getTextAreaSize() const { return isIgnoreContentAdaptWithSize() ? Size::ZERO : getCustomSize(); }

void Text::enableOutline(const Color4B& color, int size) {
    outlineColor_ = color;
    outlineSize_ = std::max(size, 0);
}

void Text::enableShadow(const Color4B& color, const Size& offset, int) {
    shadowEnabled_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
}

void Text::disableEffect() {
    outlineSize_ = 0;
    shadowEnabled_ = false;
}

float Text::wrapWidth() const { return isIgnoreContentAdaptWithSize() ? 0.0f : getCustomSize().width; }

std::vector<std::string> Text::getLines() const { return TextMetrics::wrap(text_, fontSize_, wrapWidth()); }

Size Text::getVirtualRendererSize() const {
    const float wrap = wrapWidth();
    if (measureKept_ && measuredWidth_ == wrap) return measured_;
    const std::vector<std::string> lines = TextMetrics::wrap(text_, fontSize_, wrap);
    float width = 0;
    for (const std::string& line : lines) width = std::max(width, TextMetrics::lineWidth(line, fontSize_));
    measured_ = Size(width, static_cast<float>(lines.size()) * fontSize_);
    measuredWidth_ = wrap;
    measureKept_ = true;
    return measured_;
}

Widget* Text::createCloneInstance() const { return Text::create(); }

void Text::copySpecialProperties(const Widget* model) {
    const Text* text = dynamic_cast<const Text*>(model);
    if (text == nullptr) return;
    fontName_ = text->fontName_;
    fontSize_ = text->fontSize_;
    text_ = text->text_;
    textColor_ = text->textColor_;
    hAlignment_ = text->hAlignment_;
    vAlignment_ = text->vAlignment_;
    outlineColor_ = text->outlineColor_;
    outlineSize_ = text->outlineSize_;
    shadowEnabled_ = text->shadowEnabled_;
    shadowColor_ = text->shadowColor_;
    shadowOffset_ = text->shadowOffset_;
    forgetMeasure();
}

void Text::describe(Json::Value& out) const {
    Widget::describe(out);
    out["text"] = text_;
}

}  // namespace ui
}  // namespace engine
