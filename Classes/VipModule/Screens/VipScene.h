#pragma once

#include "VipModule/VipTypes.h"
#include "engine/Scene.h"

class VipLayer;

// The VIP and recharge scene. Callers push it on the scene stack, so that closing it
// returns to their screen.
class VipScene : public engine::Scene {
public:
    // vipLevel 0 to 15 preselects that level's page; any other value keeps the player's.
    // Null when the screen cannot be made.
    static VipScene* createScene(Panel_Type panel, int vipLevel);
    using engine::Scene::init;
    virtual bool init(Panel_Type panel, int vipLevel);
    void onEnter() override;

    Panel_Type getPanel() const { return mPanel; }
    int getVipLevel() const { return mVipLevel; }
    VipLayer* getLayer() const { return mLayer; }

private:
    VipScene() = default;

    Panel_Type mPanel = Panel_Type_Vip;
    int mVipLevel = -1;
    VipLayer* mLayer = nullptr;
};
