#pragma once

#include "engine/Scene.h"

// The loading scene of the campaign: shows the common loading screen while the campaign's
// pictures load, then replaces itself with the chapter scene. Chapter and barrier -1 mean
// no destination.
class SceneChapterLoading : public engine::Scene {
public:
    static SceneChapterLoading* create(int chapterId, int barrierId, bool chapterBack, bool barrierBack);
    using engine::Scene::init;
    virtual bool init(int chapterId, int barrierId, bool chapterBack, bool barrierBack);
    void onEnter() override;
    void onExit() override;

    void startAsyncLoading();
    void onAsyncLoadedCallBack();

    int getChapter() const { return mChapter; }
    int getBarrier() const { return mBarrier; }
    // The chapter-back flag: the campaign was pushed over another scene.
    bool isPushed() const { return mPushed; }
    // The barrier-back flag: the barrier panel is the destination of a pushed campaign.
    bool isFromFight() const { return mFromFight; }

private:
    SceneChapterLoading() = default;

    int mChapter = -1;
    int mBarrier = -1;
    bool mPushed = false;
    bool mFromFight = false;
    bool mLoading = false;
};
