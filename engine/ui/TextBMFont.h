#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// A text in a bitmap font. Glyph metrics live in the font file, which a display-less
// engine does not read: the size is what the layout or the caller gives.
class TextBMFont : public Widget {
public:
    static TextBMFont* create();
    static TextBMFont* create(const std::string& text, const std::string& fontFile);

    void setFntFile(const std::string& fontFile) { fontFile_ = fontFile; }
    const std::string& getFntFile() const { return fontFile_; }
    void setString(const std::string& text) { text_ = text; }
    const std::string& getString() const { return text_; }

    std::string getDescription() const override { return "TextBMFont"; }
    void describe(Json::Value& out) const override;

protected:
    TextBMFont() = default;

    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    std::string text_;
    std::string fontFile_;
};

}  // namespace ui
}  // namespace engine
