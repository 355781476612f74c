#pragma once

#include "ChapterModule/ChapterModel.h"
#include "engine/ui/Layout.h"

#include <vector>

namespace engine {
class Node;
namespace ui {
class ImageView;
class Text;
class Widget;
}  // namespace ui
}  // namespace engine

// The widgets of one sweep result entry.
struct tagUI_SweepSettlementNode {
    engine::ui::ImageView* pSeparator = nullptr;
    engine::ui::ImageView* pTitle = nullptr;
    engine::ui::ImageView* pCoinIcon = nullptr;
    engine::ui::Text* pCoinText = nullptr;
    engine::ui::ImageView* pExpIcon = nullptr;
    engine::ui::Text* pExpText = nullptr;
    engine::ui::ImageView* pPowerIcon = nullptr;
    engine::ui::Text* pPowerText = nullptr;
};

// One clear of a sweep in the sweep screen's list: its title, the items gained in rows of
// five and a row of coin, experience and power. Everything hangs below the entry's origin;
// the first clear slides in from the right, and on every entry the item icons pop in turn.
class SweepSettlementNode : public engine::ui::Layout {
public:
    static constexpr const char* kTitleFolder = "Image/UIBarrier/SweepTitle/";
    static constexpr const char* kSeparator = "Image/UIBarrier/SweepTitle/img_saodang_fengexian.png";
    static constexpr const char* kCoinIcon = "Image/Icon/global/img_yinbi.png";
    static constexpr const char* kExpIcon = "Image/Icon/global/img_exp.png";
    static constexpr const char* kPowerIcon = "Image/Icon/global/img_tili.png";
    static constexpr int kRowLength = 5;
    static constexpr float kItemStep = 135.0f;
    static constexpr float kRowStep = 100.0f;
    static constexpr float kSlide = 700.0f;
    static constexpr float kSlideTime = 0.4f;
    static constexpr float kPopTime = 0.2f;

    static SweepSettlementNode* create(tagSweepSettlement result);
    ~SweepSettlementNode() override = default;
    void onEnter() override;
    using Layout::init;
    virtual bool init(tagSweepSettlement result);

    void setSingleHeight(float height) { m_fSingleHeight = height; }
    float getSingleHeight() const { return m_fSingleHeight; }

    void playEnterAnimation();
    // Moves the widget 700 to the side opposite `direction`, then back in 0.4 s.
    void shiftWidgetX(engine::ui::Widget* widget, int direction, bool withCallback);
    // Pops item icon `index`, and after it the next one.
    void onAnimationDone(engine::Node* node, int index);

    int getIndex() const { return m_nIndex; }
    const tagUI_SweepSettlementNode& getUI() const { return m_ui; }
    const std::vector<engine::ui::Widget*>& getItemHeads() const { return m_vecItemHeads; }

protected:
    SweepSettlementNode() = default;

private:
    void initUI(const tagSweepSettlement& result);

    tagUI_SweepSettlementNode m_ui;
    float m_fSingleHeight = 0.0f;
    int m_nIndex = 0;
    std::vector<engine::ui::Widget*> m_vecItemHeads;
};
