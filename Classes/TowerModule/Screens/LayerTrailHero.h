#pragma once

#include "engine/Layer.h"
#include "engine/ui/Widget.h"

#include <vector>

class CustomScrollBar;
class TrailHeroNode;
namespace engine::ui {
class Button;
class ImageView;
class ScrollView;
class Widget;
}  // namespace engine::ui

struct tagUI_Trail_Hero_List {
    engine::ui::Widget* pRoot = nullptr;
    engine::ui::Button* pBtnClose = nullptr;
    engine::ui::ImageView* pImgBg = nullptr;
    engine::ui::ScrollView* pScrollView = nullptr;
    CustomScrollBar* pScrollBar = nullptr;
};

// The trial hero picker for a single-hero buff: the heroes below full hit points in a
// scrolling grid of three a row; a touched hero goes back to the buff window.
class LayerTrailHero : public engine::Layer {
public:
    enum UI_TRAIL_HERO_WIDGET { UI_TRAIL_HERO_WIDGET_CLOSE = 0 };
    static constexpr const char* kLayoutFile = "Image/UINewtower/UINewtower_hero.ExportJson";
    static constexpr const char* kCloseKey = "LayerTrailHero::update";
    static constexpr float kRowHeight = 190.0f;

    static LayerTrailHero* create();
    bool init() override;
    void onEnter() override;
    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int widget);
    void onScrollViewEvent(engine::Ref* sender, int event);
    void onSelectHero(int heroId);

    const tagUI_Trail_Hero_List& getUi() const { return m_ui; }
    const std::vector<TrailHeroNode*>& getEntries() const { return m_vcEntries; }

private:
    void initUI();
    void close();

    tagUI_Trail_Hero_List m_ui;
    std::vector<TrailHeroNode*> m_vcEntries;
};
