/*
 * Keeps the campaign's progress in step with the chapter and barrier tables and sends the screens
 * ready-made parameter structs. A full record replaces the stored one and a won fight or sweep
 * changes one barrier; both then open what the stars have earned through openBarrier, which also
 * moves the current position. The update methods build their data from the shared m_sFightRecord,
 * the chapter list and BarrierModel, and notify observers through updateUI. The chapter tables
 * must be loaded before a record arrives, because opening the next barrier looks up its chapter
 * there. Barrier ids carry their chapter, so most lookups take only the barrier id: 102003 is the
 * third barrier of chapter 10002.
 */
#include "ChapterModule/ChapterModel.h"

#include "ChapterModule/BarrierModel.h"
#include "CommonBuy/CommonBuyTypes.h"
#include "DoubleBonus/DoubleBonusModel.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "Navigation/Routes.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Tables/TableColumn.h"
#include "VipModule/VipModel.h"
#include "engine/Director.h"
#include "engine/Log.h"

#include <algorithm>
#include <limits>

namespace {

const TableColumn kVipBarrierTimes("barrier");
constexpr int kTextChapterClosed = 10060;
constexpr int kTextBarrierClosed = 10059;
constexpr int kTextLevelNeeded = 10062;
constexpr int kTextLevel = 10001;
constexpr int kTextNoFightsLeft = 10058;

// Boxes are numbered from 1, the numbering getStarRewardsByLv and isGetStarReward expect.
std::map<int, bool> freshBoxes() { return {{1, false}, {2, false}, {3, false}}; }

// Adds up in a wider type and narrows once at the end, so odd star values in a record cannot
// overflow the sum.
int starsOf(const std::map<int, tagFightRecordBarrier>& records) {
    long long stars = 0;
    for (const auto& [id, record] : records) stars += record.nStar;
    return saturatedInt(stars);
}

std::string text(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

}  // namespace

// The type tells observers what the untyped pointer points to, so each type must keep being sent
// with the same struct. Several callers pass the address of a local, which is gone once they
// return: an observer that needs the data later has to copy it.
void ChapterModel::updateUI(OBS_PARAM_TYPE_CM type, void* data) { notifyChange(type, data); }

// Replaces the chapter list and makes sure each chapter has a star box entry, without which
// updateChapterDetail shows nothing. emplace leaves an entry from an earlier load as it is, with
// the star figures it already holds.
void ChapterModel::updateChapterInfo(std::map<int, tagChapterInfo> chapters) {
    m_mapChapterInfoList = std::move(chapters);
    for (const auto& [id, chapter] : m_mapChapterInfoList) {
        tagUI_STAR_REWARD_PARAM box;
        box.nChapterId = id;
        m_mapStarReward.emplace(id, box);
    }
}

// Finds the chapter from the barrier id, then the barrier in it: 101003 is looked up under 10001.
// The pointer leads into the stored map, so it must not be kept across updateFightRecord, which
// replaces that map.
const tagFightRecordBarrier* ChapterModel::recordOf(int barrierId) const {
    const auto chapter = m_sFightRecord.mapPrevBarrier.find(constructChapterId(barrierId));
    if (chapter == m_sFightRecord.mapPrevBarrier.end()) return nullptr;
    const auto barrier = chapter->second.find(barrierId);
    return barrier == chapter->second.end() ? nullptr : &barrier->second;
}

const tagChapterInfo* ChapterModel::chapterOf(int chapterId) const {
    const auto found = m_mapChapterInfoList.find(chapterId);
    return found == m_mapChapterInfoList.end() ? nullptr : &found->second;
}

// Takes over the given record, then works out what it implies: for each chapter whose highest
// recorded barrier is passed, the next barrier is opened, and the next chapter too once the normal
// level is finished. bLastChapterReached is not copied, so it keeps its value from earlier calls.
void ChapterModel::updateFightRecord(const tagFightRecordChapterStory& record) {
    m_sFightRecord.nCurChapterId = record.nCurChapterId;
    m_sFightRecord.nCurBarrierId = record.nCurBarrierId;
    m_sFightRecord.mapPrevBarrier = record.mapPrevBarrier;
    m_sFightRecord.mapStarReward = record.mapStarReward;
    // A player without any record starts with the first barrier of the first chapter.
    if (m_sFightRecord.mapPrevBarrier.empty()) openBarrier(kFirstBarrier);
    // Walks the caller's record rather than the stored one, since openBarrier adds to the stored
    // map during the loop and chapters opened here are not to be examined in the same pass.
    for (const auto& [chapterId, records] : record.mapPrevBarrier) {
        if (records.empty()) continue;
        // The map is ordered by id, so its last entry is the furthest barrier opened in this
        // chapter. With no star it is not passed yet and opens nothing.
        const tagFightRecordBarrier& last = records.rbegin()->second;
        if (last.nStar < 1) continue;
        int next = -1;
        if (getNextBarrier(last.nBarrierId, next)) openBarrier(next);
        const BARRIER_LEVEL lastLv = getBarrierLv(last.nBarrierId);
        const BARRIER_LEVEL nextLv = next == -1 ? BARRIER_LEVEL_NORMAL : getBarrierLv(next);
        // Finishing the normal level opens two ways on: the chapter's first hard barrier, through
        // getNextBarrier above, and the following chapter. A last barrier already above normal
        // means the normal level was finished earlier, so the following chapter is due as well.
        if ((lastLv == BARRIER_LEVEL_NORMAL && nextLv == BARRIER_LEVEL_HARD) || lastLv > BARRIER_LEVEL_NORMAL) {
            const int following = constructChapterId(last.nBarrierId) + 1;
            // Only a chapter beyond the current one is opened here; one at or before it has been
            // reached already.
            if (following > m_sFightRecord.nCurChapterId) {
                if (chapterOf(following) != nullptr) {
                    openBarrier(getFirstBarrierInChapter(following));
                } else {
                    m_sFightRecord.bLastChapterReached = true;
                }
            }
        }
    }
    // The first record only marks the model as ready. Later ones also refresh the chapter map, the
    // base list first and then the player's state on top of it.
    if (m_bInit) {
        updateChapterStoryBase();
        updateChapterStoryState();
    }
    m_bInit = true;
}

// Adds an empty record for the barrier and returns whether something was opened. emplace never
// overwrites, so the stars and counts of a barrier already recorded survive a second call.
bool ChapterModel::openBarrier(int barrierId) {
    const int chapterId = constructChapterId(barrierId);
    auto& chapters = m_sFightRecord.mapPrevBarrier;
    tagFightRecordBarrier fresh;
    fresh.nBarrierId = barrierId;
    // An earlier chapter can still gain barriers, such as its hard level while the player is
    // already chapters ahead. The current position stays where it is.
    if (chapterId < m_sFightRecord.nCurChapterId) {
        const auto chapter = chapters.find(chapterId);
        return chapter != chapters.end() && chapter->second.emplace(barrierId, fresh).second;
    }
    if (chapterId == m_sFightRecord.nCurChapterId) {
        if (barrierId <= m_sFightRecord.nCurBarrierId) return false;
        const auto chapter = chapters.find(chapterId);
        const bool opened = chapter != chapters.end();
        if (opened) chapter->second.emplace(barrierId, fresh);
        checkCurChapterAndBarrier(barrierId);
        return opened;
    }
    // A chapter beyond the current one gets its record map and three untaken star boxes together,
    // then becomes the current chapter.
    chapters[chapterId].emplace(barrierId, fresh);
    m_sFightRecord.mapStarReward.emplace(chapterId, freshBoxes());
    checkCurChapterAndBarrier(barrierId);
    return true;
}

// Moves the current position forward only: a later chapter wins outright, and within the same
// chapter the higher order does. With 102003 current, 101009 changes nothing, while 102004 and
// 103001 both move it.
void ChapterModel::checkCurChapterAndBarrier(int barrierId) {
    const int chapterId = constructChapterId(barrierId);
    if (chapterId > m_sFightRecord.nCurChapterId) {
        m_sFightRecord.nCurChapterId = chapterId;
        m_sFightRecord.nCurBarrierId = barrierId;
    } else if (chapterId == m_sFightRecord.nCurChapterId &&
               getBarrierOrder(barrierId) > getBarrierOrder(m_sFightRecord.nCurBarrierId)) {
        m_sFightRecord.nCurBarrierId = barrierId;
    }
}

// Relies on the barriers of a chapter being numbered from 1 without gaps. In a chapter of 6,
// 101005 leads to 101006, and 101006 to 102001 if the table has chapter 10002.
bool ChapterModel::getNextBarrier(int barrierId, int& next) const {
    // -1 stands for no barrier, and the largest int could not be raised by one.
    if (barrierId == -1 || barrierId == std::numeric_limits<int>::max()) return false;
    const int chapterId = constructChapterId(barrierId);
    const tagChapterInfo* chapter = chapterOf(chapterId);
    if (chapter == nullptr) return false;
    // Set before the outcome is known: at the end of the last chapter the method returns false
    // with next equal to barrierId. Callers that start with next at -1 then compare a barrier's
    // level with itself and see no step up.
    next = barrierId;
    if (getBarrierOrder(barrierId) < static_cast<int>(chapter->vcBarriers.size())) {
        next = barrierId + 1;
        return true;
    }
    if (chapterOf(chapterId + 1) == nullptr) return false;
    next = getFirstBarrierInChapter(chapterId + 1);
    return true;
}

// True only when another chapter follows, so the last barrier of the table's final chapter gives
// false.
bool ChapterModel::isChapterLastBarrier(int barrierId) const {
    const int chapterId = constructChapterId(barrierId);
    const tagChapterInfo* chapter = chapterOf(chapterId);
    return chapter != nullptr && getBarrierOrder(barrierId) >= static_cast<int>(chapter->vcBarriers.size()) &&
           chapterOf(chapterId + 1) != nullptr;
}

bool ChapterModel::isBarrierPassed(int barrierId) const {
    const tagFightRecordBarrier* record = recordOf(barrierId);
    return record != nullptr && record->nStar >= 1;
}

BARRIER_LEVEL ChapterModel::getBarrierLv(int barrierId) {
    const tagBarrierInfo* barrier = BarrierModel::getInstance()->getBarrierStoryById(barrierId);
    // Server records can name barriers an older table lacks.
    ENGINE_FAIL_IF_RETURN(barrier == nullptr, BARRIER_LEVEL_NORMAL, "_barrier != nullptr");
    return static_cast<BARRIER_LEVEL>(barrier->level);
}

// Books fights on a barrier that already has a record; an unopened barrier is ignored. A result
// without stars returns before the daily count is raised, so a lost fight uses up no attempt. The
// best star count is kept: 2 stars after an earlier 3 leave 3.
void ChapterModel::updateFightRecordFromBarrier(int barrierId, int stars, int times) {
    const auto chapter = m_sFightRecord.mapPrevBarrier.find(constructChapterId(barrierId));
    if (chapter == m_sFightRecord.mapPrevBarrier.end()) return;
    const auto found = chapter->second.find(barrierId);
    if (found == chapter->second.end()) return;
    tagFightRecordBarrier& record = found->second;
    if (stars < 1) return;
    record.nDayCount = saturatedInt(static_cast<long long>(record.nDayCount) + times);
    record.nStar = std::max(record.nStar, stars);

    int next = -1;
    bool opened = false;
    if (getNextBarrier(barrierId, next)) opened = openBarrier(next);
    const BARRIER_LEVEL level = getBarrierLv(barrierId);
    const BARRIER_LEVEL nextLevel = next == -1 ? BARRIER_LEVEL_NORMAL : getBarrierLv(next);
    // The last normal barrier also opens the following chapter, by the same rule updateFightRecord
    // applies to a whole record.
    if (level == BARRIER_LEVEL_NORMAL && nextLevel == BARRIER_LEVEL_HARD) {
        const int following = constructChapterId(barrierId) + 1;
        if (following > m_sFightRecord.nCurChapterId) {
            if (chapterOf(following) != nullptr) {
                opened = openBarrier(getFirstBarrierInChapter(following));
            } else {
                m_sFightRecord.bLastChapterReached = true;
            }
        }
    }
    // Marks the chapter when this result has opened a harder level in it. The mark stays until
    // resetChapterNewLv clears it and reaches the screen as bNewLv.
    if (opened && nextLevel > level) m_mapChapterNewLv[constructChapterId(next)] = true;
}

// A bought reset clears the day's fights and counts the purchase. The purchase count matters
// beyond its price: getBarrierLeftTimes grants the bonus fights only while it is 0.
void ChapterModel::updateBarrierResetCount(int barrierId) {
    const auto chapter = m_sFightRecord.mapPrevBarrier.find(constructChapterId(barrierId));
    ENGINE_FAIL_IF(chapter == m_sFightRecord.mapPrevBarrier.end(),
                   "iterChapter != m_sFightRecord.mapPrevBarrier.end()");
    const auto found = chapter->second.find(barrierId);
    ENGINE_FAIL_IF(found == chapter->second.end(), "iterBarrier != iterChapter->second.end()");
    found->second.nBuyCount = saturatedInt(static_cast<long long>(found->second.nBuyCount) + 1);
    found->second.nDayCount = 0;
    BarrierModel::getInstance()->updateBarrierStoryShow(barrierId, &found->second);
}

void ChapterModel::updateSweepState(const tagSweepState& state) {
    m_sSweepState = state;
    updateUI(OBS_PARAM_TYPE_SWEEP_STATE, &m_sSweepState);
}

// Keeps its own copy, because the power each round used is filled in here from the barrier table
// as a negative change: a cost of 6 becomes -6. A round whose barrier has no row keeps the power
// it came with.
void ChapterModel::updateSweepSettlement(const std::vector<tagSweepSettlement>& settlements) {
    m_vcSweepSettlement = settlements;
    for (tagSweepSettlement& settlement : m_vcSweepSettlement) {
        if (const tagBarrierInfo* barrier = BarrierModel::getInstance()->getBarrierStoryById(settlement.nBarrierId)) {
            settlement.nPower = saturatedInt(-static_cast<long long>(barrier->cost));
        }
    }
    updateUI(OBS_PARAM_TYPE_SWEEP_SETTLEMENT, &m_vcSweepSettlement);
}

void ChapterModel::updateGetStarRewardResult(int chapterId, int boxIndex) {
    // emplace returns the chapter's existing boxes or adds fresh ones, so the box can be marked in
    // either case.
    m_sFightRecord.mapStarReward.emplace(chapterId, freshBoxes()).first->second[boxIndex] = true;
    updateUI(OBS_PARAM_TYPE_GET_STAR_REWARD, &boxIndex);
}

// Sends an entry without stars for each chapter of the table, while updateChapterStoryState covers
// only the chapters with records.
void ChapterModel::updateChapterStoryBase() {
    tagUI_CHAPTER_STORY_PARAM story;
    for (const auto& [id, chapter] : m_mapChapterInfoList) {
        story.mapChapterStar[id] = {0, static_cast<int>(chapter.vcBarriers.size())};
    }
    updateUI(OBS_PARAM_TYPE_CHAPTER_STORY, &story);
}

void ChapterModel::updateChapterStoryState() {
    tagUI_CHAPTER_STORY_PARAM story;
    story.nCurChapterId = m_sFightRecord.nCurChapterId;
    for (const auto& [id, records] : m_sFightRecord.mapPrevBarrier) {
        const int stars = starsOf(records);
        if (const tagChapterInfo* chapter = chapterOf(id)) {
            story.mapChapterStar[id] = {stars, 3 * static_cast<int>(chapter->vcBarriers.size())};
        }
        const auto boxes = m_sFightRecord.mapStarReward.find(id);
        bool canGet = false;
        if (boxes != m_sFightRecord.mapStarReward.end()) {
            const int taken = static_cast<int>(
                std::count_if(boxes->second.begin(), boxes->second.end(), [](const auto& box) { return box.second; }));
            std::map<int, int> rewards;
            // The number of boxes taken gives the next one to check, which holds as long as they
            // are taken in order. With box 1 taken, box 2 is checked: needing 20 stars, it can be
            // taken with 22. After all three, box 4 yields -1 and the chapter shows nothing to
            // collect.
            const int need = getStarRewardsByLv(id, taken + 1, rewards);
            canGet = need != -1 && stars >= need;
        }
        story.mapCanGetReward[id] = canGet;
    }
    updateUI(OBS_PARAM_TYPE_CHAPTER_STORY, &story);
}

// Sends the chapter's detail and then its star boxes. The star figures are refreshed in between,
// so updateStarReward sends current ones.
void ChapterModel::updateChapterDetail(int chapterId) {
    const tagChapterInfo* chapter = chapterOf(chapterId);
    const auto box = m_mapStarReward.find(chapterId);
    if (chapter == nullptr || box == m_mapStarReward.end()) return;
    ENGINE_FAIL_IF(chapter->vcBarriers.empty(), "rit != iter->second.vcBarriers.rend()");
    const auto records = m_sFightRecord.mapPrevBarrier.find(chapterId);
    const bool hasRecords = records != m_sFightRecord.mapPrevBarrier.end();
    ENGINE_FAIL_IF(hasRecords && records->second.empty(), "!iterChapter->second.empty()");

    const MainParam* player = MainModel::getInstance()->getMainParam();
    tagUI_CHAPTER_DETAIL_PARAM detail;
    detail.nChapterId = chapterId;
    detail.strChapterName = chapter->strName;
    detail.nCoin = player->coin;
    detail.nPower = player->power;
    // Barriers are listed in play order with the normal level first, so the last one has the
    // hardest level the chapter offers.
    detail.eMaxLv = getBarrierLv(chapter->vcBarriers.back());
    detail.bNewLv = getChapterNewLv(chapterId);
    if (hasRecords) {
        detail.eCurLv = getBarrierLv(records->second.rbegin()->first);
        box->second.nCurStar = starsOf(records->second);
        box->second.nMaxStar = 3 * static_cast<int>(chapter->vcBarriers.size());
    }
    updateUI(OBS_PARAM_TYPE_CHAPTER_DETAIL, &detail);
    updateStarReward(chapterId);
}

void ChapterModel::updateStarReward(int chapterId) {
    const auto box = m_mapStarReward.find(chapterId);
    if (box != m_mapStarReward.end()) updateUI(OBS_PARAM_TYPE_STAR_REWARD, &box->second);
}

// Fills the caller's struct with the barriers of the selected level and sends it on. nChapterId
// and eSelectedLv must be set beforehand; an unknown chapter returns without touching the list or
// notifying anyone.
void ChapterModel::updateBarrierList(tagUI_BARRIER_LIST_PARAM& param) {
    const tagChapterInfo* chapter = chapterOf(param.nChapterId);
    if (chapter == nullptr) return;
    const auto records = m_sFightRecord.mapPrevBarrier.find(param.nChapterId);
    ENGINE_FAIL_IF(records == m_sFightRecord.mapPrevBarrier.end(),
                   "iterChapter != m_sFightRecord.mapPrevBarrier.end()");
    std::vector<tagUI_BARRIER_PARAM> list;
    for (int id : chapter->vcBarriers) {
        const tagBarrierInfo* barrier = BarrierModel::getInstance()->getBarrierStoryById(id);
        if (barrier == nullptr) {
            logMissingRow("ChapterModel", DATA_BARRIER, id, "listed by chapter " + std::to_string(param.nChapterId));
            continue;
        }
        if (barrier->level != param.eSelectedLv) continue;
        tagUI_BARRIER_PARAM entry;
        entry.nChapterId = param.nChapterId;
        entry.nBarrierId = id;
        entry.eLevel = static_cast<BARRIER_LEVEL>(barrier->level);
        entry.strName = barrier->name;
        entry.bBoss = barrier->bossShow != -1;
        entry.nBossShowId = barrier->bossShow;
        entry.nResId = barrier->resId;
        entry.mapFirstReward = barrier->mapRewardFirst;
        // Barriers without a record stay in the list as not opened, with 0 stars, so the screen
        // can show them locked.
        const auto record = records->second.find(id);
        if (record != records->second.end()) {
            entry.nStar = record->second.nStar;
            entry.bOpened = true;
        }
        list.push_back(entry);
    }
    param.vcBarrierParam = std::move(list);
    updateUI(OBS_PARAM_TYPE_BARRIER_LIST, &param);
}

void ChapterModel::selectBarrierLevel(BARRIER_LEVEL level) { updateUI(OBS_PARAM_TYPE_BARRIER_LEVEL, &level); }

// Copies the position and the barrier records only; the star boxes and bLastChapterReached of the
// target stay as they were.
void ChapterModel::getFightRecordData(tagFightRecordChapterStory& record) const {
    record.nCurChapterId = m_sFightRecord.nCurChapterId;
    record.nCurBarrierId = m_sFightRecord.nCurBarrierId;
    record.mapPrevBarrier = m_sFightRecord.mapPrevBarrier;
}

// Checks in turn that the chapter and barrier are open, then the hero's level, the power and the
// fights left, and stops at the first refusal. With openOnly the first two are enough, and msg is
// left alone on success.
bool ChapterModel::isBarrierAllowed(int chapterId, int barrierId, int times, std::string& msg, bool openOnly) {
    const auto chapter = m_sFightRecord.mapPrevBarrier.find(chapterId);
    if (chapter == m_sFightRecord.mapPrevBarrier.end()) {
        msg = text(kTextChapterClosed);
        return false;
    }
    if (chapter->second.find(barrierId) == chapter->second.end()) {
        msg = text(kTextBarrierClosed);
        return false;
    }
    if (openOnly) return true;
    const tagBarrierInfo* barrier = BarrierModel::getInstance()->getBarrierStoryById(barrierId);
    ENGINE_FAIL_IF_RETURN(barrier == nullptr, false, "_barrier != nullptr");
    if (HeroModel::getInstance()->getMainHeroLevel() < barrier->enterLv) {
        msg = text(kTextLevelNeeded) + std::to_string(barrier->enterLv) + text(kTextLevel);
        return false;
    }
    // The product is computed in 64 bits, since a large times could overflow an int. At a cost of
    // 6, ten fights need 60 power, so 50 is refused. This refusal offers the power purchase
    // instead of writing msg, which keeps what the caller had in it.
    if (MainModel::getInstance()->getMainParam()->power < static_cast<long long>(barrier->cost) * times) {
        // No dialog is made without a scene to show it over.
        if (engine::Director::getInstance()->getRunningScene() != nullptr) routes::commonBuy.open(0, COMMON_BUY_POWER);
        return false;
    }
    if (getBarrierLeftTimes(barrierId) < times) {
        msg = text(kTextNoFightsLeft);
        return false;
    }
    msg.clear();
    return true;
}

// Table allowance plus bonus minus fights used today. With 3 a day, a bonus of 2 and 4 used, 1 is
// left; after a bought reset the count is 0 and the bonus gone, so 3 are left.
int ChapterModel::getBarrierLeftTimes(int barrierId) const {
    ENGINE_FAIL_IF_RETURN(m_sFightRecord.mapPrevBarrier.count(constructChapterId(barrierId)) == 0, 0,
                          "iterChapter != m_sFightRecord.mapPrevBarrier.end()");
    const tagFightRecordBarrier* record = recordOf(barrierId);
    const int used = record != nullptr ? record->nDayCount : 0;
    int extra = 0;
    if (record == nullptr || record->nBuyCount == 0) {
        const DOUBLE_BONUS_TYPE type =
            getBarrierLv(barrierId) == BARRIER_LEVEL_NORMAL ? DOUBLE_BONUS_BARRIER_EASY : DOUBLE_BONUS_BARRIER_HARD;
        // Bonuses do not add up: the first running period with a positive value decides.
        if (const auto* periods = DoubleBonusModel::getInstance()->getDataByType(type)) {
            for (const DoubleBonusData* period : *periods) {
                if (period == nullptr || !period->isValid()) continue;
                extra = std::max(0, period->bonusValue);
                if (extra > 0) break;
            }
        }
    }
    const long long left = static_cast<long long>(getBarrierTotalTimes(barrierId)) + extra - used;
    // A bonus that ends during the day can leave more fights used than allowed: 3 allowed and 5
    // used count as 0, not -2.
    return static_cast<int>(std::clamp<long long>(left, 0, std::numeric_limits<int>::max()));
}

int ChapterModel::getBarrierTotalTimes(int barrierId) {
    const tagBarrierInfo* barrier = BarrierModel::getInstance()->getBarrierStoryById(barrierId);
    return barrier != nullptr ? barrier->time : 0;
}

int ChapterModel::getCurMaxTimes() { return getCurMaxTimes(kVipBarrierTimes); }

int ChapterModel::getNextValidVip(int& times) { return getNextValidVip(kVipBarrierTimes, times); }

int ChapterModel::getCurMaxTimes(const TableColumn& column) {
    DataTable* vip = DataManager::getInstance()->getDTVip();
    ENGINE_FAIL_IF_RETURN(vip == nullptr, 0, "_dt != nullptr");
    const RowData* row = rowOrLog(vip->searchDataById(VipModel::getInstance()->getCurVipLv()), "ChapterModel", DATA_VIP,
                                  VipModel::getInstance()->getCurVipLv());
    return row != nullptr ? row->getIntData(column) : 0;
}

// Climbs one level at a time and stops at the first missing row, so the levels must be numbered
// without gaps. If level 0 and 1 allow 1 and level 2 allows 3, a player at 0 gets level 2 with
// times 3. A returned level equal to the player's own means that no better one was found.
int ChapterModel::getNextValidVip(const TableColumn& column, int& times) {
    const int current = VipModel::getInstance()->getCurVipLv();
    const int most = getCurMaxTimes(column);
    times = most;
    DataTable* vip = DataManager::getInstance()->getDTVip();
    if (vip == nullptr) return current;
    // The level comes from the server: the search stops short of overflowing it.
    for (int level = current; level < std::numeric_limits<int>::max();) {
        const RowData* row = vip->searchDataById(++level);
        if (row == nullptr) break;
        times = row->getIntData(column);
        if (times > most) return level;
    }
    return current;
}

// Returns the first level in table order whose row allows sweeping. 0 is also the answer when no
// row does, so it cannot be told apart from level 0 allowing it.
int ChapterModel::getVipLvBySweepFunc() {
    DataTable* vip = DataManager::getInstance()->getDTVip();
    ENGINE_FAIL_IF_RETURN(vip == nullptr, 0, "_dt != nullptr");
    for (const auto& [id, row] : vip->getTableData()) {
        if (row.getIntData("sweep") >= 1) return id;
    }
    return 0;
}

// Returns the stars the box needs and fills in its reward. On -1, for an unknown chapter or a box
// outside 1 to 3 or the table's list, rewards is left unchanged.
int ChapterModel::getStarRewardsByLv(int chapterId, int boxIndex, std::map<int, int>& rewards) const {
    const tagChapterInfo* chapter = chapterOf(chapterId);
    if (chapter == nullptr || boxIndex < 1 || boxIndex > 3 ||
        static_cast<size_t>(boxIndex) > chapter->vcStarRewards.size())
        return -1;
    const auto& box = chapter->vcStarRewards[static_cast<size_t>(boxIndex - 1)];
    rewards = box.second;
    return box.first;
}

bool ChapterModel::isGetStarReward(int chapterId, int boxIndex) const {
    const auto boxes = m_sFightRecord.mapStarReward.find(chapterId);
    if (boxes == m_sFightRecord.mapStarReward.end()) return false;
    const auto box = boxes->second.find(boxIndex);
    return box != boxes->second.end() && box->second;
}

// Looks the mark up with find rather than the index operator, which would add an entry for each
// chapter asked about and could not be used in a const method.
bool ChapterModel::getChapterNewLv(int chapterId) const {
    const auto mark = m_mapChapterNewLv.find(chapterId);
    return mark != m_mapChapterNewLv.end() && mark->second;
}

void ChapterModel::resetChapterNewLv(int chapterId) {
    const auto mark = m_mapChapterNewLv.find(chapterId);
    if (mark != m_mapChapterNewLv.end()) mark->second = false;
}

int ChapterModel::getBarrierCount(int chapterId) const {
    const tagChapterInfo* chapter = chapterOf(chapterId);
    return chapter != nullptr ? static_cast<int>(chapter->vcBarriers.size()) : 0;
}

int ChapterModel::getBarrierCountWithLv(int chapterId, BARRIER_LEVEL level) const {
    const tagChapterInfo* chapter = chapterOf(chapterId);
    if (chapter == nullptr) return 0;
    int count = 0;
    for (int id : chapter->vcBarriers) {
        const tagBarrierInfo* barrier = BarrierModel::getInstance()->getBarrierStoryById(id);
        // A barrier without a table row belongs to no level here, although getBarrierLv would
        // report it as normal.
        if (barrier != nullptr && barrier->level == level) ++count;
    }
    return count;
}

// Gives the barrier's position within its own level, counted from 1, by restarting the counter at
// each change of level. With 101001 to 101003 normal and 101004 to 101006 hard, 101005 gives 2.
// This needs the barriers of one level to stand together in the list. 0 means the chapter does not
// list the barrier.
int ChapterModel::getBarrierLogicOrder(int barrierId) const {
    const tagChapterInfo* chapter = chapterOf(constructChapterId(barrierId));
    ENGINE_FAIL_IF_RETURN(chapter == nullptr, 0, "iter != m_mapChapterInfoList.end()");
    int counter = 1;
    BARRIER_LEVEL current = BARRIER_LEVEL_NORMAL;
    for (int id : chapter->vcBarriers) {
        const BARRIER_LEVEL level = getBarrierLv(id);
        if (level != current) {
            current = level;
            counter = 1;
        }
        if (id == barrierId) return counter;
        ++counter;
    }
    return 0;
}

// A chapter without a point gets the origin, which callers cannot tell from a real point there.
engine::Vec2 ChapterModel::getChapterPos(int chapterId) const {
    const auto point = m_mapChapterPos.find(chapterId);
    if (point == m_mapChapterPos.end()) return engine::Vec2(0.0f, 0.0f);
    return engine::Vec2(point->second.fPosX, point->second.fPosY);
}

// Finds the list that holds the chapter's order: 10013 has order 13 and gives 1. The lists cover
// orders 1 to 40 once each, and any other order gives 0, so a new chapter has to be added to one
// of them.
int ChapterModel::getMusicNameIndex(int chapterId) {
    static const std::map<int, std::vector<int>> kOrders = {
        {1, {1, 7, 13, 14, 19, 23, 27, 31, 36}},
        {2, {2, 4, 10, 12, 16}},
        {3, {6, 17, 22, 26, 33, 38}},
        {4, {8, 15, 21, 28, 30, 35, 40}},
        {5, {3, 5, 9, 18, 25, 29, 34, 39}},
        {6, {11, 20, 24, 32, 37}},
    };
    const int order = getChapterOrderFromChapterId(chapterId);
    for (const auto& [index, orders] : kOrders) {
        if (std::find(orders.begin(), orders.end(), order) != orders.end()) return index;
    }
    return 0;
}
