#include "ChapterModule/ChapterModel.h"

#include "Utils/Tables/DataManager.h"

namespace {

constexpr int kTextChapterNotOpen = 10060;
constexpr int kTextBarrierNotOpen = 10059;

}  // namespace

void ChapterModel::updateFightRecord(const tagFightRecordChapterStory& record) {
    mFightRecord = record;
    mInit = true;
    notifyObservers(nullptr);
}

bool ChapterModel::isBarrierAllowed(int chapterId, int barrierId, int, std::string& msg, bool openOnly) const {
    const auto chapter = mFightRecord.chapters.find(chapterId);
    if (chapter == mFightRecord.chapters.end()) {
        msg = DataManager::getInstance()->searchCommonTexdtById(kTextChapterNotOpen);
        return false;
    }
    if (chapter->second.mapPrevBarrier.count(barrierId) == 0) {
        msg = DataManager::getInstance()->searchCommonTexdtById(kTextBarrierNotOpen);
        return false;
    }
    return openOnly;
}
