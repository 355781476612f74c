#include "engine/ext/EditBox.h"

#include "engine/CreateHelper.h"
#include "engine/ext/EditBoxDelegate.h"
#include "engine/ui/TextMetrics.h"

namespace engine {
namespace ext {

EditBox* EditBox::create(const Size& size, const std::string& backgroundFile, TextureResType type) {
    return createInitialisedWith(
        new EditBox(), [&](EditBox& box) { return box.initWithSizeAndBackgroundSprite(size, backgroundFile, type); });
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, const std::string& backgroundFile,
                                              TextureResType type) {
    if (!Widget::init()) return false;
    background_ = backgroundFile;
    backgroundType_ = type;
    setContentSize(size);
    setTouchEnabled(true);
    return true;
}

void EditBox::setText(const std::string& text) { text_ = limited(text); }

std::string EditBox::getShownText() const {
    if (inputFlag_ != InputFlag::PASSWORD) return text_;
    return std::string(ui::TextMetrics::length(text_), '*');
}

void EditBox::setFont(const std::string& name, int size) {
    fontName_ = name;
    fontSize_ = size;
}

void EditBox::setMaxLength(int length) {
    maxLength_ = length;
    text_ = limited(text_);
}

void EditBox::setPreferredSize(const Size& size) { setContentSize(size); }

std::string EditBox::limited(const std::string& text) const {
    if (maxLength_ <= 0) return text;
    return ui::TextMetrics::prefix(text, static_cast<size_t>(maxLength_));
}

void EditBox::openKeyboard() {
    if (keyboardOpen_) return;
    keyboardOpen_ = true;
    if (delegate_ != nullptr) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::typeText(const std::string& text) {
    const std::string joined = limited(text_ + text);
    if (joined == text_) return;
    text_ = joined;
    if (delegate_ != nullptr) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::pressReturn() {
    keyboardOpen_ = false;
    // The delegate may remove the box.
    retain();
    if (delegate_ != nullptr) delegate_->editBoxEditingDidEnd(this);
    if (delegate_ != nullptr) delegate_->editBoxReturn(this);
    release();
}

void EditBox::releaseUpEvent() {
    Widget::releaseUpEvent();
    openKeyboard();
}

void EditBox::describe(Json::Value& out) const {
    Widget::describe(out);
    out["text"] = text_.empty() ? placeholder_ : getShownText();
}

}  // namespace ext
}  // namespace engine
