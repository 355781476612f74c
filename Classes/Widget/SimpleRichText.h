#pragma once

#include "engine/ui/RichText.h"

#include <string>
#include <vector>

// A wrapping multi-line rich text from the game's markup (see RichMarkup); it wraps at
// its width once the caller turns size adaptation off and gives it a size.
class SimpleRichText : public engine::ui::RichText {
public:
    static SimpleRichText* create();

    // Replaces the content by the markup's runs; an empty text keeps what is shown.
    void setString(const std::string& text, int fontSize, const engine::Color3B& defaultColor);

protected:
    SimpleRichText() = default;

private:
    void append(engine::ui::RichElement* element);

    std::vector<engine::ui::RichElement*> mOwnElements;  // held by the base
};
