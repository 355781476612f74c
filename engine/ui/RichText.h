#pragma once

#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

class RichElement;

// Text runs, pictures and line breaks laid out left to right (TextMetrics for text,
// PictureSize for pictures). With a custom width (ignoreContentAdaptWithSize(false) and a
// size) lines wrap at that width: inside a text run at its last space that fits, else
// before the code point that does not fit; a picture that does not fit starts a new line
// (unless it is the first on its line). A line is as high as its highest run; an empty
// line as high as the one before it; lines are verticalSpace apart. The layout is redone
// at once after every change; its size is getVirtualRendererSize(), which is also the
// content size while adapting.
class RichText : public Widget {
public:
    // One laid-out piece: the element it comes from and its place on its line.
    struct Run {
        const RichElement* element = nullptr;
        std::string text;  // the part of a text element on this line; empty for a picture
        float x = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
    };
    struct Line {
        std::vector<Run> runs;
        float width = 0.0f;
        float height = 0.0f;
    };

    static RichText* create();
    ~RichText() override;
    bool init() override;

    void pushBackElement(RichElement* element);
    // An index past the end appends.
    void insertElement(RichElement* element, size_t index);
    // Out-of-range indexes and unknown elements are ignored.
    void removeElement(size_t index);
    void removeElement(RichElement* element);
    const std::vector<RichElement*>& getElements() const { return elements_; }
    void setVerticalSpace(float space);
    float getVerticalSpace() const { return verticalSpace_; }
    void formatText();

    const std::vector<Line>& getLines() const { return lines_; }
    // Each line's text (pictures add nothing), for reading a rich text as a person would.
    std::vector<std::string> getLineTexts() const;

    Size getVirtualRendererSize() const override { return laidOutSize_; }
    std::string getDescription() const override { return "RichText"; }
    void describe(Json::Value& out) const override;

protected:
    RichText() = default;

    void onSizeChanged() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    void layOut();
    void addText(const RichElement* element, const std::string& text, float fontSize, float maxWidth);
    void addPicture(const RichElement* element, const Size& size, float maxWidth);
    void newLine();

    std::vector<RichElement*> elements_;  // retained
    float verticalSpace_ = 0.0f;
    std::vector<Line> lines_;
    Size laidOutSize_;
    bool layingOut_ = false;
};

}  // namespace ui
}  // namespace engine
