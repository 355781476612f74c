#pragma once

#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

class HeroParam;
namespace engine {
class Layer;
}
namespace engine::ui {
class LoadingBar;
}

// One hero of the trial hero picker: its icon with level and stars, name, attribute mark,
// battle power and remaining hit points; a touch hands the hero to the picker.
class TrailHeroNode : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile = "Image/UINewtower/UINewtower_choose.ExportJson";

    static TrailHeroNode* create(HeroParam* hero);
    using engine::ui::Layout::init;
    virtual bool init(HeroParam* hero);
    void setLogicParent(engine::Layer* parent) { m_pLogicParent = parent; }
    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    int getHeroId() const { return m_nHeroId; }
    engine::ui::LoadingBar* getHpBar() const { return m_pHpBar; }

protected:
    TrailHeroNode() = default;

private:
    void initUI(const HeroParam& hero);

    int m_nHeroId = -1;
    engine::Layer* m_pLogicParent = nullptr;
    engine::ui::LoadingBar* m_pHpBar = nullptr;
};
