#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
namespace ext {

class EditBoxDelegate;

// A text-entry box of a fixed size over an optional nine-slice background. The platform's
// keyboard is played by three calls that tests and the host make: openKeyboard (what a
// touch released on the box does; tells the delegate editing began), typeText (appends
// what fits the length limit, in code points, and tells the delegate the new text) and
// pressReturn (editing ends, then return is reported; the keyboard closes). setText from
// code tells the delegate nothing.
class EditBox : public ui::Widget {
public:
    enum class InputFlag { PASSWORD, SENSITIVE, INITIAL_CAPS_WORD, INITIAL_CAPS_SENTENCE, INITIAL_CAPS_ALL_CHARACTERS };
    enum class InputMode { ANY, EMAIL_ADDRESS, NUMERIC, PHONE_NUMBER, URL, DECIMAL, SINGLE_LINE };
    enum class KeyboardReturnType { DEFAULT, DONE, SEND, SEARCH, GO };

    // An empty background name makes a box without one.
    static EditBox* create(const Size& size, const std::string& backgroundFile = "",
                           TextureResType type = TextureResType::LOCAL);

    const std::string& getBackgroundFile() const { return background_; }
    // Cut to the length limit when there is one.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    // The text as the box shows it: masked in password mode.
    std::string getShownText() const;
    void setPlaceHolder(const std::string& placeholder) { placeholder_ = placeholder; }
    const std::string& getPlaceHolder() const { return placeholder_; }
    void setFontName(const std::string& name) { fontName_ = name; }
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(int size) { fontSize_ = size; }
    int getFontSize() const { return fontSize_; }
    void setFont(const std::string& name, int size);
    void setFontColor(const Color3B& color) { fontColor_ = Color4B(color, 255); }
    void setFontColor(const Color4B& color) { fontColor_ = color; }
    const Color4B& getFontColor() const { return fontColor_; }
    void setPlaceholderFontColor(const Color4B& color) { placeholderColor_ = color; }
    const Color4B& getPlaceholderFontColor() const { return placeholderColor_; }
    void setInputFlag(InputFlag flag) { inputFlag_ = flag; }
    InputFlag getInputFlag() const { return inputFlag_; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    // 0 or less: no limit.
    void setMaxLength(int length);
    int getMaxLength() const { return maxLength_; }
    void setReturnType(KeyboardReturnType type) { returnType_ = type; }
    KeyboardReturnType getReturnType() const { return returnType_; }
    // Not retained.
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }
    // The background's size, which is also the box's size.
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return getContentSize(); }

    void openKeyboard();
    bool isKeyboardOpen() const { return keyboardOpen_; }
    void typeText(const std::string& text);
    void pressReturn();

    std::string getDescription() const override { return "EditBox"; }
    void describe(Json::Value& out) const override;

protected:
    EditBox() = default;
    // What create does, for subclasses built with new: the widget, the size (also the
    // preferred size), the background (may be empty) and touch on.
    virtual bool initWithSizeAndBackgroundSprite(const Size& size, const std::string& backgroundFile,
                                                 TextureResType type = TextureResType::LOCAL);

    void releaseUpEvent() override;

private:
    std::string limited(const std::string& text) const;

    std::string background_;
    TextureResType backgroundType_ = TextureResType::LOCAL;
    std::string text_;
    std::string placeholder_;
    std::string fontName_;
    int fontSize_ = 20;
    Color4B fontColor_ = Color4B::WHITE;
    Color4B placeholderColor_ = Color4B(128, 128, 128, 255);
    InputFlag inputFlag_ = InputFlag::INITIAL_CAPS_ALL_CHARACTERS;
    InputMode inputMode_ = InputMode::SINGLE_LINE;
    int maxLength_ = 0;
    KeyboardReturnType returnType_ = KeyboardReturnType::DEFAULT;
    EditBoxDelegate* delegate_ = nullptr;
    bool keyboardOpen_ = false;
};

}  // namespace ext
}  // namespace engine
