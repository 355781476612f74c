#pragma once

#include "engine/Scene.h"

// The loading scene of the campaign's chapter map; chapter and barrier -1 open it on the
// current chapter and barrier.
class SceneChapterLoading : public engine::Scene {
public:
    static SceneChapterLoading* create(int chapter, int barrier, bool pushed, bool fromFight);

    int getChapter() const { return mChapter; }
    int getBarrier() const { return mBarrier; }
    bool isPushed() const { return mPushed; }
    bool isFromFight() const { return mFromFight; }

private:
    SceneChapterLoading(int chapter, int barrier, bool pushed, bool fromFight)
        : mChapter(chapter), mBarrier(barrier), mPushed(pushed), mFromFight(fromFight) {}

    int mChapter;
    int mBarrier;
    bool mPushed;
    bool mFromFight;
};
