/*
 * Registers the frame with the campaign controller and builds the chapter map as a child when it
 * is first asked for.
 */
#include "ChapterModule/LayerFrame.h"

#include "ChapterModule/ChapterController.h"
#include "ChapterModule/LayerChapter.h"
#include "engine/CreateHelper.h"

LayerFrame* LayerFrame::create() { return engine::createInitialised(new LayerFrame()); }

bool LayerFrame::init() {
    if (!Layer::init()) return false;
    ChapterController::getInstance()->setChapterFrameView(this);
    return true;
}

LayerFrame::~LayerFrame() {
    ChapterController* controller = ChapterController::existingInstance();
    if (controller != nullptr && controller->getChapterFrameView() == this) controller->setChapterFrameView(nullptr);
}

void LayerFrame::switchLayerChapter(CHAPTER_TYPE type, int zOrder) {
    // Once the map exists a further call changes nothing, its zOrder included; other types are
    // ignored.
    if (type != CHAPTER_TYPE_NORMAL || mChapter != nullptr) return;
    mChapter = LayerChapter::create();
    if (mChapter != nullptr) addChild(mChapter, zOrder);
}
