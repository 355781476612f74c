#pragma once

#include "TowerModule/TowerTypes.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

// The tower and trial hub, the one layer of the tower scene: on entry it opens the tower
// or the trial window when asked to, and its back button leaves the scene the way the
// scene came (popped when pushed, otherwise replaced by the main city).
class LayerTowerMain : public engine::Layer {
public:
    enum UI_TOWER_MAIN_WIDGET {
        UI_TOWER_MAIN_WIDGET_BACK = 1,
        UI_TOWER_MAIN_WIDGET_TOWER = 2,
        UI_TOWER_MAIN_WIDGET_TRAIL = 3,
    };
    static constexpr int kHeadInfoType = 11;
    static constexpr int kModeZOrder = 4;
    static constexpr const char* kEnterKey = "LayerTowerMain::onEnter";

    static LayerTowerMain* create(TOWER_TYPE type, bool pushed);
    using engine::Layer::init;
    virtual bool init(TOWER_TYPE type, bool pushed);
    void onEnter() override;
    void onExit() override;
    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType event, int widget);

    bool isPushed() const { return m_bPushed; }

private:
    void initUI();

    TOWER_TYPE m_openType = TOWER_TYPE_HUB;
    bool m_bFirstEnter = true;
    bool m_bPushed = false;
};
