#pragma once

#include "engine/Scene.h"

class MainBuildingLayer;
class MainInfoLayer;

// The main city: the panorama under the head-up display. Every way back to the hub
// replaces the running scene with a new one.
class MainCityScene : public engine::Scene {
public:
    static constexpr int kGuideInterface = 10001;

    static MainCityScene* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    MainBuildingLayer* getBuildingLayer() const { return mBuildingLayer; }
    MainInfoLayer* getInfoLayer() const { return mInfoLayer; }

private:
    MainCityScene() = default;

    void startDueGuide();

    MainBuildingLayer* mBuildingLayer = nullptr;
    MainInfoLayer* mInfoLayer = nullptr;
};
