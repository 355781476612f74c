#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// A text input of a layout. There is no keyboard: a touch released on the field attaches
// it (ATTACH_WITH_IME), and tests or the host type into it with insertText and
// deleteBackward, which report INSERT_TEXT and DELETE_BACKWARD. The length limit counts
// code points. Adapting, its size is that of the shown text (the placeholder while empty,
// one password character per code point in password mode) at its font size.
class TextField : public Widget {
public:
    enum class EventType { ATTACH_WITH_IME, DETACH_WITH_IME, INSERT_TEXT, DELETE_BACKWARD };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    static TextField* create();
    static TextField* create(const std::string& placeholder, const std::string& fontName, float fontSize);
    bool init() override;

    void setPlaceHolder(const std::string& placeholder);
    const std::string& getPlaceHolder() const { return placeholder_; }
    // Cut to the length limit when one is on.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    size_t getStringLength() const;
    void setFontName(const std::string& name) { fontName_ = name; }
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }
    void setMaxLengthEnabled(bool enabled);
    bool isMaxLengthEnabled() const { return maxLengthEnabled_; }
    void setMaxLength(int length);
    int getMaxLength() const { return maxLength_; }
    void setPasswordEnabled(bool enabled);
    bool isPasswordEnabled() const { return passwordEnabled_; }
    // The character shown for each code point in password mode ("*" by default).
    void setPasswordStyleText(const std::string& styleText);
    const std::string& getPasswordStyleText() const { return passwordStyle_; }
    // What the field shows: the placeholder while empty, the masked text in password mode.
    std::string getShownText() const;

    void attachWithIME();
    void detachWithIME();
    bool isAttachedWithIME() const { return attached_; }
    // As the keyboard would type: what passes the length limit is appended and reported.
    void insertText(const std::string& text);
    void deleteBackward();
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    Size getVirtualRendererSize() const override;
    std::string getDescription() const override { return "TextField"; }
    void describe(Json::Value& out) const override;

protected:
    TextField() = default;

    void releaseUpEvent() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    void report(EventType type);
    std::string limited(const std::string& text) const;

    std::string placeholder_;
    std::string text_;
    std::string fontName_;
    float fontSize_ = 10.0f;
    Color4B textColor_ = Color4B::WHITE;
    bool maxLengthEnabled_ = false;
    int maxLength_ = 0;
    bool passwordEnabled_ = false;
    std::string passwordStyle_ = "*";
    bool attached_ = false;
    EventCallback eventCallback_;
};

}  // namespace ui
}  // namespace engine
