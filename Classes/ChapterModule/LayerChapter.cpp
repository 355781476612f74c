/*
 * Hands the map to the campaign controller on init and forwards a chosen chapter to it, while a
 * move of the map is only logged and stored for the getters.
 */
#include "ChapterModule/LayerChapter.h"

#include "ChapterModule/ChapterController.h"
#include "engine/CreateHelper.h"
#include "engine/Log.h"

LayerChapter* LayerChapter::create() { return engine::createInitialised(new LayerChapter()); }

bool LayerChapter::init() {
    if (!Layer::init()) return false;
    ChapterController::getInstance()->setChapterView(this);
    return true;
}

LayerChapter::~LayerChapter() {
    ChapterController* controller = ChapterController::existingInstance();
    // The slot is emptied only while it still holds this map, so a newer map's registration
    // outlasts it.
    if (controller != nullptr && controller->getChapterView() == this) controller->setChapterView(nullptr);
}

void LayerChapter::onChapterSelected(int chapterId) { ChapterController::getInstance()->onChapterSelected(chapterId); }

void LayerChapter::switch2Chapter(int chapterOrder, CHAPTER_NODE_POS pos) {
    engine::log("LayerChapter: the map moves to chapter order %d", chapterOrder);
    mFocusedOrder = chapterOrder;
    mFocusedPos = pos;
}
