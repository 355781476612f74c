#pragma once

#include "engine/Scene.h"

// Which page the VIP scene opens on.
enum Panel_Type { Panel_Type_Vip = 0, Panel_Type_Recharge = 1 };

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
