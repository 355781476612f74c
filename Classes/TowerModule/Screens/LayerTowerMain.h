#pragma once

#include "TowerModule/TowerTypes.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Layer.h"
#include "engine/ui/Widget.h"

class TowerModel;

namespace engine::ui {
class Button;
class ImageView;
class Layout;
}  // namespace engine::ui

struct tagUI_Tower_Main {
    engine::ui::Layout* pRoot = nullptr;
    engine::ui::Layout* pPnlMain = nullptr;
    engine::ui::ImageView* pImgBg = nullptr;
    engine::ui::ImageView* pImgTowerTitle = nullptr;
    engine::ui::ImageView* pImgTrailTitle = nullptr;
    engine::ui::Button* pBtnEnterTower = nullptr;
    engine::ui::Button* pBtnEnterTrail = nullptr;
    engine::ui::Button* pBtnHelp = nullptr;
    engine::ui::ImageView* pImgLevel = nullptr;
};

// The tower and trial hub, the one layer of the tower scene: the two mode entries under
// their titles, the rules and a badge while a tower sweep runs or waits to be shown. On
// entry it opens the tower or the trial at once when asked to; their back buttons bring
// the hub back, and its own leaves the scene the way the scene came (popped when pushed,
// otherwise replaced by the main city).
class LayerTowerMain : public engine::Layer, public Observer {
public:
    enum UI_TOWER_MAIN_WIDGET {
        UI_TOWER_MAIN_WIDGET_BACK = 1,
        UI_TOWER_MAIN_WIDGET_TOWER = 2,
        UI_TOWER_MAIN_WIDGET_TRAIL = 3,
        UI_TOWER_MAIN_WIDGET_HELP = 4,
    };
    static constexpr const char* kLayoutFile = "Image/UINewtower/UINewtower_main.ExportJson";
    static constexpr const char* kBackground = "Image/Bg/img_bg_tower_main.jpg";
    static constexpr const char* kWideBackground = "Image/Bg/img_bg_tower_main_ipx.jpg";
    static constexpr const char* kSweepingBadge = "Image/UINewtower/Icon/img_saodangzhong.png";
    static constexpr const char* kSweptBadge = "Image/UINewtower/Icon/img_saodangwancheng.png";
    static constexpr float kWideFrameWidth = 2436.0f;
    static constexpr int kHeadInfoType = 11;
    static constexpr int kModeZOrder = 4;
    static constexpr int kRulesZOrder = 5;
    static constexpr int kRules = 1002;
    static constexpr float kTitleFadeSeconds = 0.4f;
    static constexpr const char* kEnterKey = "LayerTowerMain::onEnter";

    static LayerTowerMain* create(TOWER_TYPE type, bool pushed);
    using engine::Layer::init;
    virtual bool init(TOWER_TYPE type, bool pushed);
    void onEnter() override;
    void onExit() override;
    void updateSelf(void* param) override;
    void onBtnClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType event, int widget);

    bool isPushed() const { return m_bPushed; }
    const tagUI_Tower_Main& getUi() const { return m_ui; }
    engine::ui::ImageView* getSweepBadge() const { return m_pSweepBadge; }

protected:
    LayerTowerMain();
    ~LayerTowerMain() override;

private:
    void initUI();
    void playEnterAnimation();
    // Shows the badge with the picture; a shown badge keeps its own unless replace is set.
    void showBadge(const char* picture, bool replace);
    void removeBadge();

    tagUI_Tower_Main m_ui;
    engine::ui::ImageView* m_pSweepBadge = nullptr;
    TOWER_TYPE m_openType = TOWER_TYPE_HUB;
    bool m_bFirstEnter = true;
    bool m_bPushed = false;

    ScopedObservation<TowerModel> mObservation;
};
