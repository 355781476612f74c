#pragma once

#include "engine/Scene.h"

// The way into the main city: the loading screen while the main city's pictures load and
// the hero, item and campaign stores not held yet are asked for. Gives the player a way
// out when they are still not all filled after a while.
class MainCityLoadingScene : public engine::Scene {
public:
    static constexpr float kGiveUpSeconds = 30.0f;
    static constexpr int kTextStillLoading = 10086;

    static MainCityLoadingScene* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    bool isLoaded() const { return mLoaded; }

private:
    MainCityLoadingScene() = default;

    // The task list is asked for on entry only: it is not waited for.
    void requestMissing(bool withTasks);
    bool storesFilled() const;
    void askToRetry();

    bool mLoaded = false;
    float mWaited = 0.0f;
    bool mAsking = false;
};
