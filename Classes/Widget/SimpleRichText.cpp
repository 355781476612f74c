/*
 * Feeds parsed markup to the base rich text, one element per run and a line break between lines.
 * The elements added are remembered in mOwnElements, so that the next text can take out exactly
 * those before it adds its own.
 */
#include "Widget/SimpleRichText.h"

#include "Utils/Device/SystemUtils.h"
#include "Widget/RichMarkup.h"
#include "engine/CreateHelper.h"
#include "engine/ui/RichElement.h"

SimpleRichText* SimpleRichText::create() { return engine::createInitialised(new SimpleRichText()); }

void SimpleRichText::setString(const std::string& text, int fontSize, const engine::Color3B& defaultColor) {
    if (text.empty()) return;
    // Removed before the list is cleared, as the list is this class's record of what to take out.
    for (engine::ui::RichElement* element : mOwnElements) removeElement(element);
    mOwnElements.clear();

    const std::string font = SystemUtils::getFontFileName();
    const std::vector<RichLine> lines = RichMarkup::parse(text, defaultColor, false);
    for (size_t i = 0; i < lines.size(); ++i) {
        for (const RichSegment& segment : lines[i]) {
            append(engine::ui::RichElementText::create(segment.index, segment.colour, 255, segment.text, font,
                                                       static_cast<float>(fontSize)));
        }
        // Also after a line with no run, so that "/n/n" leaves an empty line.
        if (i + 1 < lines.size()) append(engine::ui::RichElementNewLine::create(0, defaultColor, 255));
    }
    // Called once all elements are in, so the layout is worked out for the whole text.
    formatText();
}

void SimpleRichText::append(engine::ui::RichElement* element) {
    pushBackElement(element);
    mOwnElements.push_back(element);
}
