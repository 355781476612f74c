/*
 * Builds the loading scene with its four values already set by the constructor.
 */
#include "ChapterModule/SceneChapterLoading.h"

#include "engine/CreateHelper.h"

SceneChapterLoading* SceneChapterLoading::create(int chapter, int barrier, bool pushed, bool fromFight) {
    return engine::createInitialised(new SceneChapterLoading(chapter, barrier, pushed, fromFight));
}
