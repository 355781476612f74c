/*
 * Lays parsed text runs and pictures side by side in one row. Each widget goes through place,
 * which puts it at the end of the row, widens the row and records the widget with its kind. Those
 * records let the next setString remove the row and let setStroke find the texts, so an outline
 * has to be set again after a new text.
 */
#include "Widget/SuperRichText.h"

#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Widget/RichMarkup.h"
#include "engine/CreateHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

SuperRichText* SuperRichText::create() { return engine::createInitialised(new SuperRichText()); }

void SuperRichText::setString(const std::string& text, int fontSize, const engine::Color3B& defaultColor) {
    if (text.empty()) return;
    for (const MyRichStruct& run : mRuns) removeChild(run.widget);
    mRuns.clear();
    mRowWidth = 0.0f;

    // Read once per build: the height must be set before setString, as a later change does not
    // move the runs.
    const float middle = getContentSize().height / 2;
    const std::string font = SystemUtils::getFontFileName();
    for (const RichLine& line : RichMarkup::parse(text, defaultColor, true)) {
        for (const RichSegment& segment : line) {
            if (segment.kind == RichSegment::Kind::PICTURE) {
                for (int copy = 0; copy < segment.copies; ++copy) {
                    auto* picture = engine::ui::ImageView::create(segment.picture);
                    picture->setScale(kPictureScale);
                    // Scaling leaves the content size unchanged, so the width is scaled by hand: a
                    // picture 40 wide takes up 20.
                    place(picture, kPicture, middle + 2, picture->getContentSize().width * kPictureScale);
                }
                continue;
            }
            auto* run = engine::ui::Text::create(segment.text, font, static_cast<float>(fontSize));
            run->setTextColor(engine::Color4B(segment.colour, 255));
            run->setTextHorizontalAlignment(engine::ui::TextHAlignment::LEFT);
            place(run, kText, middle, run->getContentSize().width);
        }
    }
}

void SuperRichText::place(engine::ui::Widget* widget, int kind, float y, float width) {
    // With the anchor at the left edge, x is where the widget begins: widths of 30 and 20 start at
    // 0 and 30 and leave a row width of 50.
    widget->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    widget->setPosition(engine::Vec2(mRowWidth, y));
    mRowWidth += width;
    addChild(widget);
    mRuns.push_back({kind, widget});
}

void SuperRichText::setStroke(const engine::Color3B& color, int width) {
    for (const MyRichStruct& run : mRuns) {
        // The kind is what makes the cast below valid, since pictures are stored in the same list.
        if (run.kind == kText)
            setTextAddStroke(static_cast<engine::ui::Text*>(run.widget), color, static_cast<float>(width));
    }
}
