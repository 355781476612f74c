#pragma once

#include "engine/Scene.h"

// The campaign's scene: holds the chapter frame and hands the destination to the chapter
// controller. The two back flags are class-wide so that a fight's return finds them.
class SceneChapter : public engine::Scene {
public:
    static constexpr int kGuideInterface = 10011;

    // The flags are stored only when the scene could be made.
    static SceneChapter* create(int chapterId, int barrierId, bool chapterBack, bool barrierBack);
    using engine::Scene::init;
    virtual bool init(int chapterId, int barrierId);
    void initUI();
    void onEnter() override;
    void onExit() override;

    static bool getChapterBackFlag() { return mChapterBackFlag; }
    static bool getBarrierBackFlag() { return mBarrierBackFlag; }

    int getChapterId() const { return mChapterId; }
    int getBarrierId() const { return mBarrierId; }

private:
    SceneChapter() = default;

    static bool mChapterBackFlag;
    static bool mBarrierBackFlag;

    int mChapterId = -1;
    int mBarrierId = -1;
};
