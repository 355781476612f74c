#pragma once

#include "Utils/Screen/ModalLayer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

class CustomScrollBar;
namespace engine::ui {
class ImageView;
class Layout;
class Text;
}  // namespace engine::ui

// One section of a rules page: its title and its paragraphs.
struct labelAndPlayDes {
    std::string label;
    std::vector<std::string> des;
};

// The rules pop-up of a feature: the titled sections of one rule id, from the rules-label
// and rules-text tables, on a scrolling page with the common scroll bar.
class LayerGameRules : public ModalLayer {
public:
    static constexpr const char* kLayoutFile = "Image/UIHelp/UIHelp.ExportJson";
    static constexpr int kFontSize = 24;
    static constexpr int kLineHeight = 32;
    static constexpr int kSectionSpace = 104;

    static LayerGameRules* create(int ruleId);
    virtual bool initWithId(int ruleId);

    void parseDesByRuleId(int ruleId);
    engine::Size getContentTextSize() const;

    const std::vector<labelAndPlayDes>& getSections() const { return mSections; }
    engine::ui::ScrollView* getScrollView() const { return mScroll; }
    CustomScrollBar* getScrollBar() const { return mScrollBar; }
    engine::ui::Widget* getCloseButton() const { return mClose; }

protected:
    LayerGameRules() = default;

private:
    void initUI();
    void initScrollPanel();
    void setContent();
    // The lines a section takes at the paragraph template's width, and its text.
    int countLines(const labelAndPlayDes& section, std::string* text) const;
    void onBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type);

    engine::ui::Layout* mRoot = nullptr;
    engine::ui::ScrollView* mScroll = nullptr;
    engine::ui::Text* mTitleTemplate = nullptr;
    engine::ui::Text* mRuleTemplate = nullptr;
    engine::ui::Widget* mClose = nullptr;
    CustomScrollBar* mScrollBar = nullptr;
    std::vector<labelAndPlayDes> mSections;
};
