#pragma once

#include "engine/ui/Layout.h"

#include <string>
#include <vector>

namespace engine::ui {
class Widget;
}

// One run of a SuperRichText: a text (kind 0) or one copy of a picture (kind 1).
struct MyRichStruct {
    int kind = 0;
    engine::ui::Widget* widget = nullptr;
};

// A single-row rich text that can hold repeated small pictures ("icon.png;;3") between
// its text runs; lines of the markup only separate runs. It places its runs itself,
// centred on its own height, and keeps its size: callers size it from getWidth().
class SuperRichText : public engine::ui::Layout {
public:
    static constexpr int kText = 0;
    static constexpr int kPicture = 1;
    static constexpr float kPictureScale = 0.5f;

    static SuperRichText* create();

    // Builds the row; a second call replaces the first row. An empty text changes nothing.
    void setString(const std::string& text, int fontSize, const engine::Color3B& defaultColor);
    // Outlines every text run; pictures stay as they are.
    void setStroke(const engine::Color3B& color, int width);
    // The sum of the widths of the runs and pictures placed.
    float getWidth() const { return mRowWidth; }
    const std::vector<MyRichStruct>& getRuns() const { return mRuns; }

protected:
    SuperRichText() = default;

private:
    void place(engine::ui::Widget* widget, int kind, float y, float width);

    std::vector<MyRichStruct> mRuns;
    float mRowWidth = 0.0f;
};
