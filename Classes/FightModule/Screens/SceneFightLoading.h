#pragma once

#include <set>

#include "FightModule/FightType.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ScopedObservation.h"
#include "engine/Scene.h"

class FightModel;

// The entry of every fight: the loading screen while the fight-start reply is awaited, then
// while the pictures of that fight load.
class SceneFightLoading : public engine::Scene, public Observer {
public:
    // Past the link's time-out and its resend: the reply will not come.
    static constexpr float kReplyWaitSeconds = 45.0f;
    static constexpr int kTextNoAnswer = 10086;

    static SceneFightLoading* create(FIGHT_TYPE type, int id);
    ~SceneFightLoading() override;

    using Scene::init;
    virtual bool init(FIGHT_TYPE type, int id);
    void updateSelf(void* param) override;
    void onEnter() override;
    void onExit() override;

    FIGHT_TYPE getFightType() const { return mFightType; }
    int getFightId() const { return mFightId; }
    bool isLoading() const { return mLoading; }

private:
    SceneFightLoading();

    void initFightType(FIGHT_TYPE type, int id);
    void startAsyncLoading();
    void addFighterAndSkillRes(std::set<int>& fighters, std::set<int>& effects);
    void addFighterResPath(int resId);
    void addSkillResPath(int resId);
    void addBgResPath(int bgId);
    // Texture pages folder + id + ".png", folder + id + "2.png", ... until one is missing.
    void addPages(const std::string& folder, int resId);
    void onAsyncLoadedCallBack();
    void onReplyTimedOut();

    FIGHT_TYPE mFightType = FIGHT_TYPE_CHAPTER;
    int mFightId = 0;
    bool mLoading = false;
    bool mLoaded = false;

    ScopedObservation<FightModel> mObservation;
};
