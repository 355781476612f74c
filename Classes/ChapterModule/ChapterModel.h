#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <map>

// One barrier the player has fought: its daily count, the resets bought and its stars.
struct tagFightRecordBarrier {
    int id = -1;
    int daycount = 0;
    int buycount = 0;
    int star = 0;
};

// One chapter of the records: the three star rewards taken and the barriers fought.
struct tagFightRecordChapter {
    bool rewards[3] = {false, false, false};
    std::map<int, tagFightRecordBarrier> mapPrevBarrier;
};

// The player's campaign progress, from the reply to 14001.
struct tagFightRecordChapterStory {
    int latestChapter = -1;
    int latestBarrier = -1;
    std::map<int, tagFightRecordChapter> chapters;
};

// The chapter store: filled once a login by the campaign progress.
class ChapterModel : public Observable, public SingleInstance<ChapterModel> {
public:
    bool isInit() const { return mInit; }
    void updateFightRecord(const tagFightRecordChapterStory& record);
    const tagFightRecordChapterStory& getFightRecordData() const { return mFightRecord; }

private:
    friend class SingleInstance<ChapterModel>;
    ChapterModel() = default;

    bool mInit = false;
    tagFightRecordChapterStory mFightRecord;
};
