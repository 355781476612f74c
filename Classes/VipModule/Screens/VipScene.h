#pragma once

#include "VipModule/VipTypes.h"
#include "engine/Scene.h"

// The VIP and recharge scene. Callers push it on the scene stack, so that closing it
// returns to their screen.
class VipScene : public engine::Scene {
public:
    // vipLevel 0 to 15 preselects that level's page; any other value keeps the default.
    static VipScene* createScene(Panel_Type panel, int vipLevel);

    Panel_Type getPanel() const { return mPanel; }
    int getVipLevel() const { return mVipLevel; }

private:
    VipScene(Panel_Type panel, int vipLevel) : mPanel(panel), mVipLevel(vipLevel) {}

    Panel_Type mPanel;
    int mVipLevel;
};
