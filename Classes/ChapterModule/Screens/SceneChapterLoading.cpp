/*
 * Loads the campaign's pictures behind a loading layer and then swaps itself for the chapter
 * scene. init keeps the destination and the two back flags, onEnter starts the load, and the
 * loader's callback passes the kept values on to SceneChapter. mLoading is true from the start of
 * the load to its callback and tells onExit whether there is a load to cancel.
 */
#include "ChapterModule/Screens/SceneChapterLoading.h"

#include "ChapterModule/Screens/SceneChapter.h"
#include "Utils/Screen/ResourceLoader.h"
#include "Widget/LayerLoading.h"
#include "engine/CreateHelper.h"
#include "engine/Director.h"
#include "engine/TextureCache.h"

SceneChapterLoading* SceneChapterLoading::create(int chapterId, int barrierId, bool chapterBack, bool barrierBack) {
    return engine::createInitialised(new SceneChapterLoading(), chapterId, barrierId, chapterBack, barrierBack);
}

bool SceneChapterLoading::init(int chapterId, int barrierId, bool chapterBack, bool barrierBack) {
    if (!Scene::init()) return false;
    mChapter = chapterId;
    mBarrier = barrierId;
    mPushed = chapterBack;
    mFromFight = barrierBack;
    if (LayerLoading* loading = LayerLoading::create()) addChild(loading);
    return true;
}

void SceneChapterLoading::onEnter() {
    Scene::onEnter();
    // Runs before the load: afterwards it could also sweep out new pictures that nothing uses yet.
    engine::TextureCache::getInstance()->removeUnusedTextures();
    startAsyncLoading();
}

// A scene left before its pictures are in (the logout) must not hear of them afterwards.
void SceneChapterLoading::onExit() {
    if (ResourceLoader* loader = ResourceLoader::existingInstance(); loader && mLoading) loader->clearAsync();
    mLoading = false;
    Scene::onExit();
}

void SceneChapterLoading::startAsyncLoading() {
    // Set before the loader starts, so that a callback run at once is not overwritten.
    mLoading = true;
    ResourceLoader* loader = ResourceLoader::getInstance();
    loader->addAsyncUIRes("UIChapter");
    loader->addAsyncUIRes("UIChapter/Bg");
    loader->addAsyncUIRes("UIBarrier");
    loader->startAsyncLoading([this] { onAsyncLoadedCallBack(); });
}

// Popped or replaced meanwhile, the scene must not replace the one that took its place.
void SceneChapterLoading::onAsyncLoadedCallBack() {
    mLoading = false;
    engine::Director* director = engine::Director::getInstance();
    const auto& stack = director->getSceneStack();
    if (stack.empty() || stack.back() != this) return;
    // A chapter scene that cannot be made leaves the loading scene up.
    if (SceneChapter* chapter = SceneChapter::create(mChapter, mBarrier, mPushed, mFromFight)) {
        director->replaceScene(chapter);
    }
}
