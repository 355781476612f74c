#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/CreateHelper.h"
#include "engine/ui/TextMetrics.h"

namespace engine {
namespace ui {

TextField* TextField::create() { return createInitialised(new TextField()); }

TextField* TextField::create(const std::string& placeholder, const std::string& fontName, float fontSize) {
    TextField* field = create();
    if (field == nullptr) return nullptr;
    field->setFontName(fontName);
    field->setFontSize(fontSize);
    field->setPlaceHolder(placeholder);
    return field;
}

bool TextField::init() {
    if (!Widget::init()) return false;
    ignoreContentAdaptWithSize(true);
    setTouchEnabled(true);
    return true;
}

void TextField::setPlaceHolder(const std::string& placeholder) {
    placeholder_ = placeholder;
    updateContentSizeWithRendererSize();
}

void TextField::setString(const std::string& text) {
    text_ = limited(text);
    updateContentSizeWithRendererSize();
}

size_t TextField::getStringLength() const { return TextMetrics::length(text_); }

void TextField::setFontSize(float size) {
    fontSize_ = size;
    updateContentSizeWithRendererSize();
}

void TextField::setMaxLengthEnabled(bool enabled) {
    maxLengthEnabled_ = enabled;
    setString(text_);
}

void TextField::setMaxLength(int length) {
    maxLength_ = std::max(length, 0);
    setString(text_);
}

void TextField::setPasswordEnabled(bool enabled) {
    passwordEnabled_ = enabled;
    updateContentSizeWithRendererSize();
}

void TextField::setPasswordStyleText(const std::string& styleText) {
    // One code point stands for each hidden one.
    if (TextMetrics::length(styleText) != 1) return;
    passwordStyle_ = styleText;
    updateContentSizeWithRendererSize();
}

std::string TextField::getShownText() const {
    if (text_.empty()) return placeholder_;
    if (!passwordEnabled_) return text_;
    std::string masked;
    for (size_t i = 0, n = getStringLength(); i < n; ++i) masked += passwordStyle_;
    return masked;
}

std::string TextField::limited(const std::string& text) const {
    if (!maxLengthEnabled_) return text;
    return TextMetrics::prefix(text, static_cast<size_t>(maxLength_));
}

void TextField::attachWithIME() {
    attached_ = true;
    report(EventType::ATTACH_WITH_IME);
}

void TextField::detachWithIME() {
    if (!attached_) return;
    attached_ = false;
    report(EventType::DETACH_WITH_IME);
}

void TextField::insertText(const std::string& text) {
    const std::string joined = limited(text_ + text);
    if (joined == text_) return;
    text_ = joined;
    updateContentSizeWithRendererSize();
    report(EventType::INSERT_TEXT);
}

void TextField::deleteBackward() {
    const size_t length = getStringLength();
    if (length == 0) return;
    text_ = TextMetrics::prefix(text_, length - 1);
    updateContentSizeWithRendererSize();
    report(EventType::DELETE_BACKWARD);
}

void TextField::report(EventType type) {
    if (!eventCallback_) return;
    const EventCallback callback = eventCallback_;
    callback(this, type);
}

void TextField::releaseUpEvent() {
    Widget::releaseUpEvent();
    attachWithIME();
}

Size TextField::getVirtualRendererSize() const { return TextMetrics::measure(getShownText(), fontSize_); }

Widget* TextField::createCloneInstance() const { return TextField::create(); }

void TextField::copySpecialProperties(const Widget* model) {
    const TextField* field = dynamic_cast<const TextField*>(model);
    if (field == nullptr) return;
    placeholder_ = field->placeholder_;
    fontName_ = field->fontName_;
    fontSize_ = field->fontSize_;
    textColor_ = field->textColor_;
    maxLengthEnabled_ = field->maxLengthEnabled_;
    maxLength_ = field->maxLength_;
    passwordEnabled_ = field->passwordEnabled_;
    passwordStyle_ = field->passwordStyle_;
    text_ = field->text_;
}

void TextField::describe(Json::Value& out) const {
    Widget::describe(out);
    out["text"] = getShownText();
}

}  // namespace ui
}  // namespace engine
