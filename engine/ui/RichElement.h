/*
 * Holds the pieces of a rich text as a small class family without setters, so an element keeps the
 * values it was created with. The type passed up by a subclass constructor tells
 * RichText::layOut() which class to cast to. Layout reads the elements and stores its results in
 * RichText, which is why a clone can share the elements of its model.
 */
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {
namespace ui {

// One piece of a rich text: a run of text, a picture or a line break, with a tag, a
// colour and an opacity.
class RichElement : public Ref {
public:
    enum class Type { TEXT, IMAGE, NEWLINE };

    Type getType() const { return type_; }
    int getTag() const { return tag_; }
    const Color3B& getColor() const { return color_; }
    uint8_t getOpacity() const { return opacity_; }

protected:
    // The type must match the subclass, because RichText downcasts with static_cast and has no
    // runtime check.
    RichElement(Type type, int tag, const Color3B& color, uint8_t opacity)
        : type_(type), tag_(tag), color_(color), opacity_(opacity) {}

private:
    Type type_;
    int tag_;
    Color3B color_;
    uint8_t opacity_;
};

class RichElementText : public RichElement {
public:
    static RichElementText* create(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                                   const std::string& fontName, float fontSize);

    const std::string& getText() const { return text_; }
    const std::string& getFontName() const { return fontName_; }
    float getFontSize() const { return fontSize_; }

private:
    RichElementText(int tag, const Color3B& color, uint8_t opacity, const std::string& text,
                    const std::string& fontName, float fontSize)
        : RichElement(Type::TEXT, tag, color, opacity), text_(text), fontName_(fontName), fontSize_(fontSize) {}

    // May contain newlines; layout breaks the line at them.
    std::string text_;
    std::string fontName_;
    float fontSize_;
};

// A picture from a local file; its size is the picture's (see PictureSize).
class RichElementImage : public RichElement {
public:
    static RichElementImage* create(int tag, const Color3B& color, uint8_t opacity, const std::string& filePath);

    const std::string& getFilePath() const { return filePath_; }

private:
    RichElementImage(int tag, const Color3B& color, uint8_t opacity, const std::string& filePath)
        : RichElement(Type::IMAGE, tag, color, opacity), filePath_(filePath) {}

    std::string filePath_;
};

// Has no data of its own: layout starts a new line when it meets this type, so two in a row
// between texts leave one empty line.
class RichElementNewLine : public RichElement {
public:
    static RichElementNewLine* create(int tag, const Color3B& color, uint8_t opacity);

private:
    RichElementNewLine(int tag, const Color3B& color, uint8_t opacity)
        : RichElement(Type::NEWLINE, tag, color, opacity) {}
};

}  // namespace ui
}  // namespace engine
