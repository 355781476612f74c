#include "ChapterModule/ChapterModel.h"

void ChapterModel::updateFightRecord(const tagFightRecordChapterStory& record) {
    mFightRecord = record;
    mInit = true;
    notifyObservers(nullptr);
}
