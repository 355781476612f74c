#pragma once

#include "TowerModule/TowerTypes.h"
#include "engine/Scene.h"

class LayerTowerMain;

// The tower and trial scene, opened on a tab (0 the hub alone, 1 the tower, 2 the trial);
// it hosts the hub, whose back button leaves the way the scene was entered.
class SceneTower : public engine::Scene {
public:
    static constexpr int kHub = TOWER_TYPE_HUB;
    static constexpr int kTower = TOWER_TYPE_TOWER;
    static constexpr int kTrial = TOWER_TYPE_TRAIL;

    static SceneTower* create(int tab, bool pushed);
    using engine::Scene::init;
    virtual bool init(TOWER_TYPE type);
    void onEnter() override;
    // The pushed flag of the latest scene made, with which the battle rebuilds it.
    static bool getPushScene() { return mIsPushScene(); }

    int getTab() const { return mTab; }
    bool isPushed() const { return mPushed; }
    LayerTowerMain* getLayerMain() const { return m_pLayerMain; }

private:
    SceneTower(int tab, bool pushed) : mTab(tab), mPushed(pushed) {}
    void initUI(TOWER_TYPE type);

    static bool& mIsPushScene() {
        static bool pushed = false;
        return pushed;
    }

    LayerTowerMain* m_pLayerMain = nullptr;
    int mTab;
    bool mPushed;
};
