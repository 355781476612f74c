/*
 * Hosts the campaign frame and hands the controller the chapter and barrier to go to. Creation
 * records the two back flags class-wide, where LayerFrame reads the chapter one for its back
 * button. Leaving the stage drops shared caches, not just this scene's own resources.
 */
#include "ChapterModule/Screens/SceneChapter.h"

#include "ChapterModule/ChapterController.h"
#include "ChapterModule/Screens/LayerFrame.h"
#include "GuideModule/GuideManager.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/CreateHelper.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/ui/LayoutReader.h"

bool SceneChapter::mChapterBackFlag = false;
bool SceneChapter::mBarrierBackFlag = false;

SceneChapter* SceneChapter::create(int chapterId, int barrierId, bool chapterBack, bool barrierBack) {
    SceneChapter* scene = engine::createInitialised(new SceneChapter(), chapterId, barrierId);
    if (scene == nullptr) return nullptr;
    mChapterBackFlag = chapterBack;
    mBarrierBackFlag = barrierBack;
    return scene;
}

bool SceneChapter::init(int chapterId, int barrierId) {
    if (!Scene::init()) return false;
    mChapterId = chapterId;
    mBarrierId = barrierId;
    initUI();
    return true;
}

void SceneChapter::initUI() {
    ChapterController* controller = ChapterController::getInstance();
    // -1 means no target and leaves the controller's present one alone.
    if (mChapterId != -1) controller->setDstChapter(mChapterId);
    if (mBarrierId != -1) controller->setDstBarrier(mBarrierId);
    LayerFrame* frame = LayerFrame::create();
    if (frame == nullptr) return;
    addChild(frame);
    // Comes last: the targets are set and the frame has registered itself as the controller's view
    // by now.
    controller->handlePveData();
}

void SceneChapter::onEnter() {
    Scene::onEnter();
    if (mChapterId != -1 || mBarrierId != -1) SoundUtils::playSoundMusic("main_1");
    GuideManager::getInstance()->startGuide(kGuideInterface);
}

// The stand-in keeps no layout dictionary cache: the other caches are all there is to drop.
void SceneChapter::onExit() {
    Scene::onExit();
    engine::ui::LayoutReader::destroyInstance();
    engine::ArmatureDataManager::destroyInstance();
    // Dropped before the unused textures are removed, so that textures held only by cached frames
    // can go as well.
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}
