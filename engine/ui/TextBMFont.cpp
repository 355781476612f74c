#include "engine/ui/TextBMFont.h"

#include "engine/CreateHelper.h"

namespace engine {
namespace ui {

TextBMFont* TextBMFont::create() { return createInitialised(new TextBMFont()); }

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fontFile) {
    TextBMFont* label = create();
    if (label != nullptr) {
        label->setFntFile(fontFile);
        label->setString(text);
    }
    return label;
}

Widget* TextBMFont::createCloneInstance() const { return TextBMFont::create(); }

void TextBMFont::copySpecialProperties(const Widget* model) {
    const TextBMFont* text = dynamic_cast<const TextBMFont*>(model);
    if (text == nullptr) return;
    fontFile_ = text->fontFile_;
    text_ = text->text_;
}

void TextBMFont::describe(Json::Value& out) const {
    Widget::describe(out);
    out["text"] = text_;
}

}  // namespace ui
}  // namespace engine
