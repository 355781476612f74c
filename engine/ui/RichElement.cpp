/*
 * Creates the three kinds of rich-text element. They are handed out autoreleased, so an owner must
 * retain what it keeps, as RichText::insertElement() does.
 */
#include "engine/ui/RichElement.h"

namespace engine {
namespace ui {

RichElementText* RichElementText::create(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                         const std::string& fontName, float fontSize) {
    // The constructor is private, which leaves create() as the way in and keeps elements on the
    // heap, where reference counting needs them.
    RichElementText* element = new RichElementText(tag, color, opacity, text, fontName, fontSize);
    element->autorelease();
    return element;
}

RichElementImage* RichElementImage::create(int tag, const Color3B& color, uint8_t opacity,
                                           const std::string& filePath) {
    RichElementImage* element = new RichElementImage(tag, color, opacity, filePath);
    element->autorelease();
    return element;
}

RichElementNewLine* RichElementNewLine::create(int tag, const Color3B& color, uint8_t opacity) {
    RichElementNewLine* element = new RichElementNewLine(tag, color, opacity);
    element->autorelease();
    return element;
}

}  // namespace ui
}  // namespace engine
