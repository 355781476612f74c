#include "engine/ui/TextAtlas.h"

#include "engine/CreateHelper.h"

namespace engine {
namespace ui {

TextAtlas* TextAtlas::create() { return createInitialised(new TextAtlas()); }

TextAtlas* TextAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                             const std::string& startCharMap) {
    TextAtlas* atlas = create();
    if (atlas != nullptr) atlas->setProperty(text, charMapFile, itemWidth, itemHeight, startCharMap);
    return atlas;
}

bool TextAtlas::init() {
    if (!Widget::init()) return false;
    ignoreContentAdaptWithSize(true);
    return true;
}

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                            const std::string& startCharMap) {
    charMapFile_ = charMapFile;
    itemWidth_ = itemWidth > 0 ? itemWidth : 0;
    itemHeight_ = itemHeight > 0 ? itemHeight : 0;
    startCharMap_ = startCharMap;
    setString(text);
}

void TextAtlas::setString(const std::string& text) {
    text_ = text;
    updateContentSizeWithRendererSize();
}

Size TextAtlas::getVirtualRendererSize() const {
    if (text_.empty()) return Size::ZERO;
    return Size(static_cast<float>(itemWidth_) * static_cast<float>(text_.size()), static_cast<float>(itemHeight_));
}

Widget* TextAtlas::createCloneInstance() const { return TextAtlas::create(); }

void TextAtlas::copySpecialProperties(const Widget* model) {
    const TextAtlas* atlas = dynamic_cast<const TextAtlas*>(model);
    if (atlas != nullptr) {
        setProperty(atlas->text_, atlas->charMapFile_, atlas->itemWidth_, atlas->itemHeight_, atlas->startCharMap_);
    }
}

void TextAtlas::describe(Json::Value& out) const {
    Widget::describe(out);
    out["text"] = text_;
}

}  // namespace ui
}  // namespace engine
