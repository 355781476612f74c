#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {
namespace ui {

// A text drawn from a picture of equally sized glyphs (digits mostly): its size is
// item width x characters by item height.
class TextAtlas : public Widget {
public:
    static TextAtlas* create();
    static TextAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                             const std::string& startCharMap);
    bool init() override;

    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                     const std::string& startCharMap);
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    size_t getStringLength() const { return text_.size(); }
    const std::string& getCharMapFile() const { return charMapFile_; }
    int getItemWidth() const { return itemWidth_; }
    int getItemHeight() const { return itemHeight_; }
    const std::string& getStartCharMap() const { return startCharMap_; }

    Size getVirtualRendererSize() const override;
    std::string getDescription() const override { return "LabelAtlas"; }
    void describe(Json::Value& out) const override;

protected:
    TextAtlas() = default;

    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    std::string text_;
    std::string charMapFile_;
    int itemWidth_ = 0;
    int itemHeight_ = 0;
    std::string startCharMap_;
};

}  // namespace ui
}  // namespace engine
