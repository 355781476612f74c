#pragma once

#include <string>
#include <vector>

#include "engine/ui/TextAlignment.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// A line or block of text measured by TextMetrics. Adapting (the default), its size is
// the text's size and follows every change at once. With a custom size (a text area, or
// ignoreContentAdaptWithSize(false) and a size) the size stays fixed and the text wraps
// at the custom width.
class Text : public Widget {
public:
    static constexpr float kDefaultFontSize = 10.0f;

    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    size_t getStringLength() const;
    void setFontName(const std::string& name) { fontName_ = name; }
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setTextColor(const Color4B& color) { textColor_ = color; }
    const Color4B& getTextColor() const { return textColor_; }
    void setTextHorizontalAlignment(TextHAlignment alignment) { hAlignment_ = alignment; }
    TextHAlignment getTextHorizontalAlignment() const { return hAlignment_; }
    void setTextVerticalAlignment(TextVAlignment alignment) { vAlignment_ = alignment; }
    TextVAlignment getTextVerticalAlignment() const { return vAlignment_; }
    // A fixed size for the text (zero: adapt to the text again).
    void setTextAreaSize(const Size& size);
    Size getTextAreaSize() const;

    void enableOutline(const Color4B& color, int size = 1);
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 128), const Size& offset = Size(2, -2), int blur = 0);
    void disableEffect();
    bool isOutlineEnabled() const { return outlineSize_ > 0; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    int getOutlineSize() const { return outlineSize_; }
    bool isShadowEnabled() const { return shadowEnabled_; }
    const Color4B& getShadowColor() const { return shadowColor_; }
    const Size& getShadowOffset() const { return shadowOffset_; }

    // The lines as laid out: broken at "\n" and wrapped at the custom width.
    std::vector<std::string> getLines() const;
    // The laid-out text's size: widest line by lines x font size.
    Size getVirtualRendererSize() const override;
    std::string getDescription() const override { return "Label"; }
    void describe(Json::Value& out) const override;

protected:
    Text() = default;

    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    float wrapWidth() const;
    void forgetMeasure() { measureKept_ = false; }


    std::string text_;
    std::string fontName_;
    float fontSize_ = kDefaultFontSize;
    Color4B textColor_ = Color4B::WHITE;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    Color4B outlineColor_;
    int outlineSize_ = 0;
    bool shadowEnabled_ = false;
    Color4B shadowColor_;
    Size shadowOffset_;
    // The last measure and the wrap width it was taken at: a screen sets a label's string,
    // size and alignment one by one, and each step asks again.
    mutable bool measureKept_ = false;
    mutable Size measured_;
    mutable float measuredWidth_ = 0.0f;
};

}  // namespace ui
}  // namespace engine
