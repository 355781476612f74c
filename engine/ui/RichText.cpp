/*
 * Keeps a list of retained elements and turns it into lines of placed runs. Changes to the list,
 * the spacing or the widget's size lead to formatText(), which rebuilds all lines from scratch
 * through layOut() and then lets the widget take the new size. While laying out, addText() and
 * addPicture() append to the last line and call newLine() when something does not fit, so a line
 * must exist before either is called.
 */
#include "engine/ui/RichText.h"

#include <algorithm>

#include "engine/CreateHelper.h"
#include "engine/ui/PictureSize.h"
#include "engine/ui/RichElement.h"
#include "engine/ui/TextMetrics.h"

namespace engine {
namespace ui {

RichText* RichText::create() { return createInitialised(new RichText()); }

RichText::~RichText() {
    for (RichElement* element : elements_) element->release();
}

// A new rich text adapts to its content, which means it does not wrap until this is switched off.
bool RichText::init() {
    if (!Widget::init()) return false;
    ignoreContentAdaptWithSize(true);
    return true;
}

void RichText::pushBackElement(RichElement* element) { insertElement(element, elements_.size()); }

void RichText::insertElement(RichElement* element, size_t index) {
    if (element == nullptr) return;
    // One retain per place in the list, so an element inserted twice is held twice and
    // removeElement() gives back one hold at a time.
    element->retain();
    elements_.insert(elements_.begin() + static_cast<long>(std::min(index, elements_.size())), element);
    formatText();
}

void RichText::removeElement(size_t index) {
    if (index >= elements_.size()) return;
    RichElement* element = elements_[index];
    elements_.erase(elements_.begin() + static_cast<long>(index));
    // The runs in lines_ still point at the element without holding it; the layout that follows
    // drops them.
    element->release();
    formatText();
}

void RichText::removeElement(RichElement* element) {
    // Finds the first occurrence; a later duplicate stays in the list.
    const auto found = std::find(elements_.begin(), elements_.end(), element);
    if (found != elements_.end()) removeElement(static_cast<size_t>(found - elements_.begin()));
}

void RichText::setVerticalSpace(float space) {
    verticalSpace_ = space;
    formatText();
}

void RichText::formatText() {
    // Taking the new size asks for another layout, which this one already is.
    if (layingOut_) return;
    layingOut_ = true;
    layOut();
    updateContentSizeWithRendererSize();
    layingOut_ = false;
}

void RichText::onSizeChanged() { formatText(); }

// The new line starts with the height of the one before, which it keeps if it stays empty. The
// height is read before emplace_back(), since growing the vector may move the lines.
void RichText::newLine() {
    const float previousHeight = lines_.empty() ? 0.0f : lines_.back().height;
    lines_.emplace_back();
    lines_.back().height = previousHeight;
}

// Appends text to the last line and opens further lines for as long as code points remain. Empty
// text adds no run, so the line keeps the height it inherited.
void RichText::addText(const RichElement* element, const std::string& text, float fontSize, float maxWidth) {
    const std::vector<char32_t> codePoints = TextMetrics::decode(text);
    size_t start = 0;
    while (start < codePoints.size()) {
        // Fetched again on each pass, because newLine() may move the lines and leave an older
        // reference dangling.
        Line& line = lines_.back();
        const TextMetrics::LineBreak cut = TextMetrics::breakLine(codePoints, start, fontSize, line.width, maxWidth);
        // The cut is empty when nothing more fits on a line already partly filled; the text then
        // goes on in the next line without leaving an empty run here.
        if (cut.end > start) {
            Run run;
            run.element = element;
            for (size_t i = start; i < cut.end; ++i) run.text += TextMetrics::encode(codePoints[i]);
            run.x = line.width;
            run.width = TextMetrics::lineWidth(run.text, fontSize);
            run.height = fontSize;
            line.width += run.width;
            line.height = line.runs.empty() ? fontSize : std::max(line.height, fontSize);
            line.runs.push_back(run);
        }
        // Resumes at next rather than end, so whatever the break leaves between the two is in
        // neither line.
        start = cut.next;
        if (start < codePoints.size()) newLine();
    }
}

void RichText::addPicture(const RichElement* element, const Size& size, float maxWidth) {
    // With a limit of 100 and 80 already used, a picture 30 wide would reach 110 and moves down.
    // On an unused line it stays, even if it is wider than the limit.
    if (maxWidth > 0 && lines_.back().width > 0 && lines_.back().width + size.width > maxWidth) newLine();
    Line& line = lines_.back();
    Run run;
    run.element = element;
    run.x = line.width;
    run.width = size.width;
    run.height = size.height;
    line.width += size.width;
    line.height = line.runs.empty() ? size.height : std::max(line.height, size.height);
    line.runs.push_back(run);
}

void RichText::layOut() {
    lines_.clear();
    laidOutSize_ = Size::ZERO;
    if (elements_.empty()) return;
    // Zero stands for no limit.
    const float maxWidth = isIgnoreContentAdaptWithSize() ? 0.0f : getCustomSize().width;
    lines_.emplace_back();
    for (const RichElement* element : elements_) {
        switch (element->getType()) {
            case RichElement::Type::TEXT: {
                const auto* text = static_cast<const RichElementText*>(element);
                // A newline inside a text run breaks the line too.
                const std::string& all = text->getText();
                std::string::size_type from = 0;
                // Runs once more than there are newlines: "a\n\nb" gives three lines, the middle
                // one empty and as high as the first, and a trailing newline leaves an empty last
                // line.
                while (true) {
                    const std::string::size_type stop = all.find('\n', from);
                    addText(element, all.substr(from, stop == std::string::npos ? std::string::npos : stop - from),
                            text->getFontSize(), maxWidth);
                    if (stop == std::string::npos) break;
                    newLine();
                    from = stop + 1;
                }
                break;
            }
            case RichElement::Type::IMAGE:
                addPicture(element, PictureSize::ofFile(static_cast<const RichElementImage*>(element)->getFilePath()),
                           maxWidth);
                break;
            case RichElement::Type::NEWLINE: newLine(); break;
        }
    }
    float width = 0;
    float height = 0;
    for (const Line& line : lines_) {
        width = std::max(width, line.width);
        height += line.height;
    }
    height += verticalSpace_ * static_cast<float>(lines_.size() - 1);
    laidOutSize_ = Size(width, height);
}

std::vector<std::string> RichText::getLineTexts() const {
    std::vector<std::string> texts;
    for (const Line& line : lines_) {
        std::string text;
        for (const Run& run : line.runs) text += run.text;
        texts.push_back(text);
    }
    return texts;
}

Widget* RichText::createCloneInstance() const { return RichText::create(); }

// The elements are shared with the model, not copied, and get a retain of their own to match the
// release in the destructor. The spacing is set directly so that one layout at the end covers
// everything.
void RichText::copySpecialProperties(const Widget* model) {
    const RichText* text = dynamic_cast<const RichText*>(model);
    if (text == nullptr) return;
    verticalSpace_ = text->verticalSpace_;
    for (RichElement* element : text->elements_) {
        element->retain();
        elements_.push_back(element);
    }
    formatText();
}

void RichText::describe(Json::Value& out) const {
    Widget::describe(out);
    std::string joined;
    const std::vector<std::string> lines = getLineTexts();
    for (size_t i = 0; i < lines.size(); ++i) joined += (i > 0 ? "\n" : "") + lines[i];
    out["text"] = joined;
}

}  // namespace ui
}  // namespace engine
