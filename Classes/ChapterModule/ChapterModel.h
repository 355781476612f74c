#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// One row of the chapter table.
struct tagChapterInfo {
    int nChapterId = -1;
    std::string strName;
    // For boxes 1 to 3: the stars needed and the reward, item id to count.
    std::vector<std::pair<int, std::map<int, int>>> vcStarRewards;
    int nHighRaid = 0;
    int nMaze = 0;
    int nLevel = 0;
    std::string strRes;
    std::string strDes;
    int nRollReward = 0;
    std::vector<int> vcBarriers;
};

// One chapter's point on the chapter map, whose pages are 2938 units wide.
struct tagChapterPos {
    int nPageId = 1;
    int nChapterId = -1;
    int nParam = -1;
    float fPosX = 0.0f;
    float fPosY = 0.0f;
};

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

// How the chapter screen was entered last: back from a barrier fight, or from the
// where-to-get pop-up on one barrier.
enum CHAPTER_JUMP_TYPE { CHAPTER_JUMP_TYPE_FIGHT = 0, CHAPTER_JUMP_TYPE_ITEM_SOURCE = 1 };

// The chapter store: filled once a login by the campaign progress.
class ChapterModel : public Observable, public SingleInstance<ChapterModel> {
public:
    bool isInit() const { return mInit; }
    void updateFightRecord(const tagFightRecordChapterStory& record);
    const tagFightRecordChapterStory& getFightRecordData() const { return mFightRecord; }
    void updateChapterInfo(std::map<int, tagChapterInfo> chapters) { m_mapChapterInfoList = std::move(chapters); }
    void updateChapterPosInfo(std::map<int, tagChapterPos> points) { m_mapChapterPos = std::move(points); }
    const std::map<int, tagChapterInfo>& getChapterInfoList() const { return m_mapChapterInfoList; }
    const std::map<int, tagChapterPos>& getChapterPos() const { return m_mapChapterPos; }
    void setJumpType(CHAPTER_JUMP_TYPE type) { m_eJumpType = type; }
    CHAPTER_JUMP_TYPE getJumpType() const { return m_eJumpType; }
    // Whether the player's records hold the chapter and the barrier (`openOnly`); a refusal
    // puts its text in `msg`. The fight's own tests (level, power, counts) need the barrier
    // records, which this store does not hold yet: without `openOnly` it refuses.
    bool isBarrierAllowed(int chapterId, int barrierId, int times, std::string& msg, bool openOnly) const;

private:
    friend class SingleInstance<ChapterModel>;
    ChapterModel() = default;

    bool mInit = false;
    tagFightRecordChapterStory mFightRecord;
    std::map<int, tagChapterInfo> m_mapChapterInfoList;
    std::map<int, tagChapterPos> m_mapChapterPos;
    CHAPTER_JUMP_TYPE m_eJumpType = CHAPTER_JUMP_TYPE_FIGHT;
};
