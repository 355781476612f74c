#pragma once

#include "ChapterModule/ChapterTypes.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"
#include "engine/Geometry.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

class TableColumn;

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
    std::vector<int> vcBarriers;  // in play order, the normal level first
};

// One chapter's point on the chapter map, whose pages are 2938 units wide.
struct tagChapterPos {
    int nPageId = 1;
    int nChapterId = -1;
    int nParam = -1;
    float fPosX = 0.0f;
    float fPosY = 0.0f;
};

// One barrier the player has opened: its daily count, the resets bought and its best
// stars (0: opened, not passed).
struct tagFightRecordBarrier {
    int nBarrierId = -1;
    int nDayCount = 0;
    int nBuyCount = 0;
    int nStar = 0;
};

// The player's campaign progress.
struct tagFightRecordChapterStory {
    bool bLastChapterReached = false;
    int nCurChapterId = -1;
    int nCurBarrierId = -1;
    std::map<int, std::map<int, bool>> mapStarReward;  // chapter to box 1..3 taken
    std::map<int, std::map<int, tagFightRecordBarrier>> mapPrevBarrier;
};

// One round of a sweep.
struct tagSweepSettlement {
    int nBarrierId = -1;
    int nRound = 1;
    int nCoin = 0;
    int nExp = 0;
    int nPower = 0;
    std::vector<std::pair<int, int>> vcItems;
};

struct tagUI_STAR_REWARD_PARAM {
    int nChapterId = -1;
    int nCurStar = 0;
    int nMaxStar = 0;
    std::map<int, bool> mapBoxState = {{1, false}, {2, false}, {3, false}};
};

struct tagUI_CHAPTER_STORY_PARAM {
    int nCurChapterId = -1;
    std::map<int, std::vector<int>> mapChapterStar;  // [stars, most stars]
    std::map<int, bool> mapCanGetReward;
};

struct tagUI_CHAPTER_DETAIL_PARAM {
    int nChapterId = -1;
    std::string strChapterName;
    int nCoin = 0;
    int nPower = 0;
    BARRIER_LEVEL eMaxLv = BARRIER_LEVEL_NORMAL;
    bool bNewLv = false;
    BARRIER_LEVEL eCurLv = BARRIER_LEVEL_NORMAL;
};

struct tagUI_BARRIER_PARAM {
    int nChapterId = 0;
    int nBarrierId = 0;
    BARRIER_LEVEL eLevel = BARRIER_LEVEL_NORMAL;
    std::string strName;
    bool bBoss = false;
    int nBossShowId = 0;
    int nResId = 0;
    int nStar = 0;
    std::map<int, int> mapFirstReward;
    bool bOpened = false;
};

struct tagUI_BARRIER_LIST_PARAM {
    int nChapterId = -1;
    BARRIER_LEVEL eOpenedLv = BARRIER_LEVEL_NORMAL;
    BARRIER_LEVEL eSelectedLv = BARRIER_LEVEL_NORMAL;
    int nSelectedBarrier = -1;
    int nScrollBarrier = -1;
    int nNewBarrier = -1;
    std::vector<tagUI_BARRIER_PARAM> vcBarrierParam;
};

// The campaign's store: the chapter tables, the player's fight records, the sweep shown
// and the rules that need no server. Observers hear an OBS_PARAM_TYPE_CM.
class ChapterModel : public Observable, public SingleInstance<ChapterModel> {
public:
    static constexpr int kFirstBarrier = 101001;

    static int constructChapterId(int barrierId) { return (barrierId / 1000) % 100 + 10000; }
    static int getChapterOrderFromBarrierId(int barrierId) { return (barrierId / 1000) % 100; }
    static int getBarrierOrder(int barrierId) { return barrierId % 1000; }
    static int getChapterOrderFromChapterId(int chapterId) { return chapterId % 1000; }
    static int getChapterIdFromChapterOrder(int order) { return order + 10000; }
    static int getFirstBarrierInChapter(int chapterId) { return (chapterId % 1000) * 1000 + 100001; }

    bool isInit() const { return m_bInit; }
    void updateUI(OBS_PARAM_TYPE_CM type, void* data);

    void updateChapterInfo(std::map<int, tagChapterInfo> chapters);
    void updateChapterPosInfo(std::map<int, tagChapterPos> points) { m_mapChapterPos = std::move(points); }
    void updateFightRecord(const tagFightRecordChapterStory& record);
    void updateFightRecordFromBarrier(int barrierId, int stars, int times);
    void updateBarrierResetCount(int barrierId);
    void updateSweepState(const tagSweepState& state);
    const tagSweepState& getSweepState() const { return m_sSweepState; }
    void updateSweepSettlement(const std::vector<tagSweepSettlement>& settlements);
    void updateGetStarRewardResult(int chapterId, int boxIndex);
    void setJumpType(CHAPTER_JUMP_TYPE type) { m_eJumpType = type; }
    CHAPTER_JUMP_TYPE getJumpType() const { return m_eJumpType; }

    void updateChapterStoryBase();
    void updateChapterStoryState();
    void updateChapterDetail(int chapterId);
    void updateStarReward(int chapterId);
    void updateBarrierList(tagUI_BARRIER_LIST_PARAM& param);
    void selectBarrierLevel(BARRIER_LEVEL level);

    void getFightRecordData(tagFightRecordChapterStory& record) const;
    // The record read in place, for lookups that copying it would make cost a copy of every
    // chapter's records; good until the next change of the record.
    const tagFightRecordChapterStory& fightRecord() const { return m_sFightRecord; }
    // Null when the chapter or the barrier has no record.
    const tagFightRecordBarrier* recordOf(int barrierId) const;
    bool openBarrier(int barrierId);
    bool getNextBarrier(int barrierId, int& next) const;
    void checkCurChapterAndBarrier(int barrierId);
    bool isChapterLastBarrier(int barrierId) const;
    bool isBarrierPassed(int barrierId) const;
    static BARRIER_LEVEL getBarrierLv(int barrierId);

    bool isBarrierAllowed(int chapterId, int barrierId, int times, std::string& msg, bool openOnly);
    int getBarrierLeftTimes(int barrierId) const;
    static int getBarrierTotalTimes(int barrierId);
    static int getCurMaxTimes();
    static int getNextValidVip(int& times);
    // The same for any daily allowance column of the VIP table: the current level's times
    // (0 without its row), and the lowest higher level allowing more, its times in `times`
    // (the current level when none does).
    static int getCurMaxTimes(const TableColumn& column);
    static int getNextValidVip(const TableColumn& column, int& times);
    static int getVipLvBySweepFunc();

    int getStarRewardsByLv(int chapterId, int boxIndex, std::map<int, int>& rewards) const;
    bool isGetStarReward(int chapterId, int boxIndex) const;
    bool getChapterNewLv(int chapterId) const;
    void resetChapterNewLv(int chapterId);
    int getBarrierCount(int chapterId) const;
    int getBarrierCountWithLv(int chapterId, BARRIER_LEVEL level) const;
    int getBarrierLogicOrder(int barrierId) const;
    engine::Vec2 getChapterPos(int chapterId) const;
    static int getMusicNameIndex(int chapterId);

    const std::map<int, tagChapterInfo>& getChapterInfoList() const { return m_mapChapterInfoList; }
    const std::map<int, tagChapterPos>& getChapterPosList() const { return m_mapChapterPos; }

private:
    friend class SingleInstance<ChapterModel>;
    ChapterModel() = default;

    const tagChapterInfo* chapterOf(int chapterId) const;

    std::map<int, tagChapterInfo> m_mapChapterInfoList;
    std::map<int, tagChapterPos> m_mapChapterPos;
    tagFightRecordChapterStory m_sFightRecord;
    tagSweepState m_sSweepState;
    std::vector<tagSweepSettlement> m_vcSweepSettlement;
    std::map<int, tagUI_STAR_REWARD_PARAM> m_mapStarReward;
    std::map<int, bool> m_mapChapterNewLv;
    bool m_bInit = false;
    CHAPTER_JUMP_TYPE m_eJumpType = CHAPTER_JUMP_TYPE_FIGHT;
};
