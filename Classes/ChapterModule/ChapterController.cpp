/*
 * Turns the chapter and barrier tables and the server's JSON replies into model state, and sends
 * the player's choices on the chapter map back as requests. handlePveData opens the map: it
 * redraws from the models when a fight record is stored, and otherwise reads the tables and asks
 * the server for the record. Replies come in through onRecvMessage, which hands each command to
 * its own proc method. The open chapter, the selected barrier, the pending jump target and the
 * sweep state live in members between a request and its reply. A sweep runs in stages:
 * handleStartSweep fills the state, settleSweep books the results in the models, and revealSweep
 * then shows the rounds one at a time.
 */
#include "ChapterModule/ChapterController.h"

#include "ChapterModule/ActivityModel.h"
#include "ChapterModule/BarrierModel.h"
#include "ChapterModule/ChapterModel.h"
#include "ChapterModule/IChapterFrameView.h"
#include "ChapterModule/IChapterMapView.h"
#include "Communication/SocketCommunicator.h"
#include "GiftMall/GiftPopModel.h"
#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "MysteryShop/MysteryShopModel.h"
#include "SDK/TalkingData.h"
#include "ToolModule/CustomPop.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Tables/TableColumn.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Time/LocalTimer.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

#include <algorithm>
#include <bitset>
#include <climits>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr float kChapterPageWidth = 2938.0f;
// The two values of the type column that procBarrierData loads; rows of other types are skipped.
constexpr int kStoryBarrier = 0;
constexpr int kActivityBarrier = 2;
constexpr int kTextNoPower = 10056;
constexpr int kTextNoFightsLeft = 10058;
constexpr int kTextSweepPurchase = 10054;
constexpr int kTextResetPurchase = 10055;

// The pieces between separators, empty ones left out.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    // Dropping empty pieces moves later ones forward: "5,,10" gives "5" and "10", so callers that
    // rely on positions have to check the number of pieces.
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(separator, start);
        if (end == std::string::npos) end = text.size();
        if (end > start) parts.emplace_back(text, start, end - start);
        start = end + 1;
    }
    return parts;
}

// "a|b|c"; "-1" is empty.
std::vector<int> listCell(const std::string& cell) {
    std::vector<int> values;
    if (cell == "-1") return values;
    for (const std::string& part : split(cell, '|')) values.push_back(leading::toInt(part.c_str()));
    return values;
}

// "key,value|key,value"; "-1" is empty.
std::map<int, int> mapCell(const std::string& cell) {
    // A pair without exactly two sides is skipped, and a repeated key keeps its last value:
    // "1,5|2|1,7" gives just 1 -> 7.
    std::map<int, int> values;
    if (cell == "-1") return values;
    for (const std::string& pair : split(cell, '|')) {
        const std::vector<std::string> sides = split(pair, ',');
        if (sides.size() == 2) values[leading::toInt(sides[0].c_str())] = leading::toInt(sides[1].c_str());
    }
    return values;
}

// Up to seven '0'/'1' characters read as a binary number, the last one bit 0.
std::bitset<7> dayBits(const std::string& cell) {
    // Reading from the end lines a short cell up with bit 0: "110" sets bits 1 and 2. In a cell
    // longer than seven characters the leading ones are ignored.
    std::bitset<7> days;
    const size_t count = std::min(cell.size(), days.size());
    for (size_t i = 0; i < count; ++i) {
        if (cell[cell.size() - 1 - i] == '1') days.set(i);
    }
    return days;
}

std::string text(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// The open chapter's records, or null.
const std::map<int, tagFightRecordBarrier>* recordsOf(const tagFightRecordChapterStory& story, int chapterId) {
    // Uses find so that asking about a chapter adds no entry. The result points into the story's
    // own map, so it must not be kept after that record is replaced.
    const auto found = story.mapPrevBarrier.find(chapterId);
    return found == story.mapPrevBarrier.end() ? nullptr : &found->second;
}

// Read from every row of the tables once a login: each column's place is found once per
// table, so no column serves two tables.
const TableColumn kChapterId("id");
const TableColumn kChapterName("name");
const TableColumn kBoxStars[3] = {TableColumn("starNum1"), TableColumn("starNum2"), TableColumn("starNum3")};
const TableColumn kBoxRewards[3] = {TableColumn("reward1"), TableColumn("reward2"), TableColumn("reward3")};
const TableColumn kHighRaid("high_raid");
const TableColumn kMaze("maze");
const TableColumn kChapterLevel("level");
const TableColumn kChapterRes("res");
const TableColumn kChapterDes("des");
const TableColumn kRollReward("roll_reward");
const TableColumn kRaids("raids");
const TableColumn kPageId("id");
const TableColumn kLocation("location");
const TableColumn kBarrierId("id");
const TableColumn kBarrierName("name");
const TableColumn kBarrierType("type");
const TableColumn kBarrierLevel("level");
const TableColumn kEnterLv("enterLv");
const TableColumn kCost("cost");
const TableColumn kMonsterId("monsterId");
const TableColumn kReward("reward");
const TableColumn kExp("exp");
const TableColumn kCoin("coin");
const TableColumn kTime("time");
const TableColumn kBarrierResId("resId");
const TableColumn kBarrierDes("des");
const TableColumn kRewardShow("rewardShow");
const TableColumn kRewardFirst("rewardFirst");
const TableColumn kBossShow("bossShow");
const TableColumn kMaxRound("maxRound");
const TableColumn kStartDate("startdate");
const TableColumn kEndDate("enddate");
const TableColumn kOpenDay("openday");
const TableColumn kOrderNum("orderNum");
const TableColumn kTitleId("titleId");
// Shares its column name with kBarrierResId but is read from tool rows, which procBarrierData
// looks up while it is still filling a barrier row.
const TableColumn kToolResId("resId");
const TableColumn kToolQuality("itemQua");

}  // namespace

ChapterController::ChapterController() { SocketCommunicator::getInstance()->addListener(this); }

// Pairs with the registration in the constructor; without it the communicator would keep a pointer
// to a destroyed controller.
ChapterController::~ChapterController() { SocketCommunicator::getInstance()->removeListener(this); }

void ChapterController::send(int command, const Json::Value& body) {
    SocketCommunicator::getInstance()->sendMessage(command, reply::compact(body).c_str());
}

void ChapterController::setBarrierView(engine::Node* view) {
    m_pBarrierView = view;
    // A null view means the panel is gone, and the selection goes with it; -1 stands for no
    // barrier selected.
    if (view == nullptr) m_nCurrSelectedBarrier = -1;
}

// With a record already stored, the map is refreshed straight from the models and no request goes
// out. Otherwise the jump has to wait for the reply and is made by procFightRecordData.
void ChapterController::handlePveData() {
    if (m_pChapterFrameView != nullptr) m_pChapterFrameView->switchLayerChapter(CHAPTER_TYPE_NORMAL, 1);
    ChapterModel* model = ChapterModel::getInstance();
    if (model->isInit()) {
        model->updateChapterStoryBase();
        model->updateChapterStoryState();
        jump2ChapterBarrier();
        return;
    }
    // The tables are read before the request is sent, so that chapter and barrier data are in the
    // models by the time the reply is applied to them.
    initLocalData();
    handleFightRecordData();
}

// The flag sits in BarrierModel but covers the chapter tables too. As it belongs to the shared
// model, a newly created controller does not read the tables again. Clearing it makes the next
// call reload everything.
void ChapterController::initLocalData() {
    BarrierModel* barriers = BarrierModel::getInstance();
    if (barriers->isLocalDataReady()) return;
    procChapterData();
    procBarrierData();
    barriers->setLocalDataReady();
}

// Moves the map to the pending target. With no target it falls back to the current chapter of the
// fight record and scrolls there. A chapter with a barrier is opened, while a chapter alone is
// just centred. The view must be set before the call.
void ChapterController::jump2ChapterBarrier() {
    ENGINE_FAIL_IF(m_pChapterView == nullptr, "m_pChapterView != nullptr");
    if (m_nDstChapter == -1 && m_nDstBarrier == -1)
        m_nDstChapter = ChapterModel::getInstance()->fightRecord().nCurChapterId;
    if (m_nDstChapter != -1 && m_nDstBarrier != -1) {
        // The chapter is copied and cleared before the view is called, so code reached from there
        // sees no pending chapter. m_nDstBarrier stays set, because handleChapterDetail and
        // onBarrierLevelSelected still need it.
        const int chapter = m_nDstChapter;
        m_nDstChapter = -1;
        m_pChapterView->onChapterSelected(chapter);
    } else if (m_nDstChapter != -1) {
        m_pChapterView->switch2Chapter(ChapterModel::getChapterOrderFromChapterId(m_nDstChapter),
                                       CHAPTER_NODE_POS_CENTRE);
    }
}

// Fills two maps, the chapters and their points on the map, and hands each to ChapterModel whole
// once its table has been read to the end.
void ChapterController::procChapterData() {
    DataManager* data = DataManager::getInstance();
    std::map<int, tagChapterInfo> chapters;
    for (auto& [id, row] : data->getDTChapter()->getTableData()) {
        tagChapterInfo info;
        info.nChapterId = row.getIntData(kChapterId);
        info.strName = row.getStringData(kChapterName);
        for (int box = 1; box <= 3; ++box) {
            // Boxes are numbered from 1 but stored from 0, so box 2 is vcStarRewards[1], built
            // from starNum2 and reward2.
            info.vcStarRewards.emplace_back(row.getIntData(kBoxStars[box - 1]),
                                            mapCell(row.getStringData(kBoxRewards[box - 1])));
        }
        info.nHighRaid = row.getIntData(kHighRaid);
        info.nMaze = row.getIntData(kMaze);
        info.nLevel = row.getIntData(kChapterLevel);
        info.strRes = row.getStringData(kChapterRes);
        info.strDes = row.getStringData(kChapterDes);
        info.nRollReward = row.getIntData(kRollReward);
        info.vcBarriers = listCell(row.getStringData(kRaids));
        chapters[info.nChapterId] = info;
    }
    ChapterModel::getInstance()->updateChapterInfo(std::move(chapters));

    std::map<int, tagChapterPos> points;
    for (auto& [id, row] : data->getDTChapterPos()->getTableData()) {
        const int page = row.getIntData(kPageId);
        for (const std::string& group : split(row.getStringData(kLocation), '|')) {
            const std::vector<std::string> numbers = split(group, ',');
            // A group reads "chapter,param,x,y". Numbers after the fourth are ignored, and a
            // shorter group is logged and skipped without losing the rest of the page.
            if (numbers.size() < 4) {
                engine::log("ChapterController: map page %d has a location \"%s\" of fewer than four numbers", page,
                            group.c_str());
                continue;
            }
            tagChapterPos point;
            point.nPageId = page;
            point.nChapterId = leading::toInt(numbers[0].c_str());
            point.nParam = leading::toInt(numbers[1].c_str());
            // The table gives x within its page, and pages lie side by side starting with page 1.
            // An x of 100 stays 100 on page 1 and becomes 100 + 2938 = 3038 on page 2.
            point.fPosX = static_cast<float>(leading::toInt(numbers[2].c_str())) +
                          (static_cast<float>(page) - 1.0f) * kChapterPageWidth;
            point.fPosY = static_cast<float>(leading::toInt(numbers[3].c_str()));
            // A chapter has one point: if it is listed twice, the group read last wins.
            points[point.nChapterId] = point;
        }
    }
    ChapterModel::getInstance()->updateChapterPosInfo(std::move(points));
}

// Sorts the barrier rows into the story model and the activity model. The clearing comes first
// because updateBarrierStoryInfo keeps an entry already filed, so rows of an earlier read would
// win over the new ones.
void ChapterController::procBarrierData() {
    DataManager* data = DataManager::getInstance();
    BarrierModel* barriers = BarrierModel::getInstance();
    ActivityModel* activities = ActivityModel::getInstance();
    barriers->clearBarrierStoryInfo();
    activities->clearActivityBarrierInfo();
    for (auto& [id, row] : data->getDTBarrier()->getTableData()) {
        tagBarrierInfo info;
        info.id = row.getIntData(kBarrierId);
        info.name = row.getStringData(kBarrierName);
        info.type = row.getIntData(kBarrierType);
        // The type is tested before the list cells are parsed, so rows that no model takes cost
        // little.
        if (info.type != kStoryBarrier && info.type != kActivityBarrier) continue;
        // The table counts levels from 1 and the model from 0, so 1 becomes 0. Subtracting in long
        // long keeps the smallest int from overflowing before the result is brought back into
        // range.
        info.level = saturatedInt(static_cast<long long>(row.getIntData(kBarrierLevel)) - 1);
        info.enterLv = row.getIntData(kEnterLv);
        info.cost = row.getIntData(kCost);
        info.vcMonsterId = listCell(row.getStringData(kMonsterId));
        info.vcReward = listCell(row.getStringData(kReward));
        info.exp = row.getIntData(kExp);
        info.coin = row.getIntData(kCoin);
        info.time = row.getIntData(kTime);
        info.resId = row.getIntData(kBarrierResId);
        info.des = row.getStringData(kBarrierDes);
        info.vcRewardShow = listCell(row.getStringData(kRewardShow));
        // Icon and quality are pushed together, so those two lists match each other by index. An
        // item missing from the tool table is left out of both but stays in vcRewardShow.
        for (int item : info.vcRewardShow) {
            if (RowData* tool = rowOrLog(data->searchToolById(item), "ChapterController", DATA_TOOL, item)) {
                info.vcRewardShowResId.push_back(tool->getIntData(kToolResId));
                info.vcRewardShowQua.push_back(tool->getIntData(kToolQuality));
            }
        }
        info.mapRewardFirst = mapCell(row.getStringData(kRewardFirst));
        info.bossShow = row.getIntData(kBossShow);
        info.maxRound = row.getIntData(kMaxRound);
        info.timeCopy = info.time;
        // A story row is finished here; its dates, open days, order and title keep the defaults of
        // tagBarrierInfo, as those columns are read for activity barriers alone.
        if (info.type == kStoryBarrier) {
            barriers->updateBarrierStoryInfo(info);
            continue;
        }
        info.startdate = row.getIntData(kStartDate);
        info.enddate = row.getIntData(kEndDate);
        info.openday = dayBits(row.getStringData(kOpenDay));
        info.orderNum = row.getIntData(kOrderNum);
        info.titleId = row.getIntData(kTitleId);
        activities->updateActivityBarrierInfo(info);
    }
}

void ChapterController::handleFightRecordData() { SocketCommunicator::getInstance()->sendMessage(kFightRecord, ""); }

// Commands not listed here are ignored, so a new reply type needs its own case as well as its proc
// method.
void ChapterController::onRecvMessage(int command, const char* json) {
    switch (command) {
        case kFightRecord: procFightRecordData(json); break;
        case kStarReward: procStarReward(json); break;
        case kStartSweep: procStartSweep(json); break;
        case kSweepSettlement: procSweepSettlement(json); break;
        case kResetBarrier: procResetBarrier(json); break;
        default: break;
    }
}

// Stores the whole fight record and, if the map is open, moves it to its target. A reply that
// cannot be parsed is dropped silently, while a refusal shows the server's message.
void ChapterController::procFightRecordData(const char* json) {
    Json::Value root;
    if (json == nullptr || !reply::parse(json, root)) return;
    if (!reply::toBool(root, "result")) {
        CustomPop::show(reply::toString(root, "msg"), nullptr, CustomPopType::Ok);
        return;
    }
    // Starts empty for each reply, so the current chapter and barrier are worked out again from
    // what the server sent and nothing is carried over from the old record.
    tagFightRecordChapterStory story;
    procChapterListData(reply::object(reply::object(root, "data"), "fightRecord"), story);
    ChapterModel* model = ChapterModel::getInstance();
    // Has to be asked before updateFightRecord stores the record; afterwards a first record could
    // no longer be told from a later one.
    const bool firstRecord = !model->isInit();
    model->updateFightRecord(story);
    // With no map open the record is just stored. handlePveData finds it there the next time and
    // does the refresh and the jump itself.
    if (m_pChapterView == nullptr) return;
    // The store tells its observers of later records only: the open map gets the first one here.
    if (firstRecord) {
        model->updateChapterStoryBase();
        model->updateChapterStoryState();
    }
    jump2ChapterBarrier();
}

// Reads an object whose member names are chapter ids. Besides filing the records it finds the
// player's furthest point: the highest chapter id that has records, and in it the barrier of
// highest order.
void ChapterController::procChapterListData(const Json::Value& fightRecord, tagFightRecordChapterStory& story) {
    for (const std::string& name : fightRecord.getMemberNames()) {
        const int chapterId = leading::toInt(name.c_str());
        if (chapterId < 1) continue;
        const Json::Value& member = reply::object(fightRecord, name.c_str());
        // The boxes are entered before the records are looked at, so a chapter without any fight
        // appears in mapStarReward but not in mapPrevBarrier.
        std::map<int, bool>& boxes = story.mapStarReward[chapterId];
        boxes = {{1, false}, {2, false}, {3, false}};
        // The server lists the boxes already taken: [1, 3] leaves box 2 as the one still open.
        // Indexes outside 1 to 3 are ignored.
        for (const Json::Value& taken : reply::array(member, "rewards")) {
            const int index = reply::asInt(taken, -1);
            if (index >= 1 && index <= 3) boxes[index] = true;
        }
        const Json::Value& records = reply::array(member, "gkrecord");
        if (records.empty()) continue;
        if (chapterId > story.nCurChapterId) {
            // The barrier goes back to -1 with each higher chapter, so that a barrier of the
            // chapter that led before is not compared with those of the new one.
            story.nCurChapterId = chapterId;
            story.nCurBarrierId = -1;
        }
        std::map<int, tagFightRecordBarrier>& chapter = story.mapPrevBarrier[chapterId];
        for (const Json::Value& entry : records) {
            tagFightRecordBarrier barrier;
            procBarrierListData(entry, barrier);
            chapter[barrier.nBarrierId] = barrier;
            // Comparing orders makes the result independent of the sequence in which the server
            // lists the records.
            if (chapterId == story.nCurChapterId &&
                ChapterModel::getBarrierOrder(barrier.nBarrierId) > ChapterModel::getBarrierOrder(story.nCurBarrierId))
                story.nCurBarrierId = barrier.nBarrierId;
        }
    }
}

void ChapterController::procBarrierListData(const Json::Value& entry, tagFightRecordBarrier& barrier) {
    barrier.nBarrierId = reply::toInt(entry, "id", -1);
    barrier.nDayCount = reply::toInt(entry, "daycount", 0);
    barrier.nBuyCount = reply::toInt(entry, "buycount", 0);
    barrier.nStar = reply::toInt(entry, "star", 0);
}

// Chooses the level on which the open chapter is first shown. A pending jump barrier decides by
// its own level; without one, the current chapter starts on normal and another chapter goes by its
// records. The jump barrier is read but not cleared, as onBarrierLevelSelected uses it afterwards.
// Returns false when no chapter is open.
bool ChapterController::handleChapterDetail() {
    if (m_nCurChapter == -1) return false;
    ChapterModel* model = ChapterModel::getInstance();
    model->updateChapterDetail(m_nCurChapter);
    BARRIER_LEVEL level = BARRIER_LEVEL_NORMAL;
    if (m_nDstBarrier != -1) {
        level = ChapterModel::getBarrierLv(m_nDstBarrier);
    } else {
        const tagFightRecordChapterStory& story = model->fightRecord();
        if (m_nCurChapter != story.nCurChapterId) {
            const auto* records = recordsOf(story, m_nCurChapter);
            if (records == nullptr || records->empty()) {
                engine::log("ChapterController: chapter %d is open without records, its normal level is shown",
                            m_nCurChapter);
            } else {
                // The map is ordered by barrier id, so its last entry is the record with the
                // highest id and is taken as the furthest fight.
                const tagFightRecordBarrier& last = records->rbegin()->second;
                // A full set of records is not enough, because the last barrier may be recorded
                // without a win. With 10 barriers, 10 records and 0 stars on the last, the chapter
                // is unfinished and the last barrier's level is shown. With 1 star there, the
                // first barrier's level is shown.
                const bool finished =
                    static_cast<int>(records->size()) >= model->getBarrierCount(m_nCurChapter) && last.nStar >= 1;
                level = ChapterModel::getBarrierLv(finished ? ChapterModel::getFirstBarrierInChapter(m_nCurChapter)
                                                            : last.nBarrierId);
            }
        }
    }
    model->selectBarrierLevel(level);
    return true;
}

// Builds the barrier list for one level and decides which barrier is selected, scrolled to and
// marked as new. Returns false, leaving the list as it was, if the chapter has no records or the
// level lies above the highest one opened.
bool ChapterController::onBarrierLevelSelected(BARRIER_LEVEL level) {
    ChapterModel* model = ChapterModel::getInstance();
    const tagFightRecordChapterStory& story = model->fightRecord();
    const auto* records = recordsOf(story, m_nCurChapter);
    if (records == nullptr || records->empty()) {
        engine::log("ChapterController: chapter %d is open without records, no barrier list", m_nCurChapter);
        return false;
    }
    const tagFightRecordBarrier& last = records->rbegin()->second;
    const BARRIER_LEVEL opened = ChapterModel::getBarrierLv(last.nBarrierId);
    if (level > opened) return false;

    tagUI_BARRIER_LIST_PARAM param;
    param.nChapterId = m_nCurChapter;
    param.eOpenedLv = opened;
    param.eSelectedLv = level;
    // Reached just for the highest opened level; looking at a lower one leaves the chapter's
    // new-level state alone.
    if (level == opened) model->resetChapterNewLv(m_nCurChapter);
    // Without a jump target the selection follows progress: the furthest barrier in the current
    // chapter, the first barrier in another chapter that is finished, and otherwise the last one
    // recorded.
    if (m_nDstBarrier == -1) {
        int barrier = last.nBarrierId;
        if (m_nCurChapter == story.nCurChapterId) {
            barrier = story.nCurBarrierId;
        } else if (static_cast<int>(records->size()) >= model->getBarrierCount(m_nCurChapter) && last.nStar >= 1) {
            barrier = ChapterModel::getFirstBarrierInChapter(m_nCurChapter);
        }
        param.nSelectedBarrier = barrier;
        param.nScrollBarrier = barrier;
    } else {
        param.nSelectedBarrier = m_nDstBarrier;
        param.nScrollBarrier = m_nDstBarrier;
        // After a won fight the list moves on. An unpassed next barrier in the same chapter is
        // selected, scrolled to and marked new. If it is already passed or lies in another
        // chapter, m_bEnterNextBarrier decides between going to it and staying on the barrier just
        // fought.
        if (model->getJumpType() == CHAPTER_JUMP_TYPE_FIGHT && model->isBarrierPassed(m_nDstBarrier)) {
            // Starts as the fought barrier, so if getNextBarrier leaves it unchanged, the passed
            // barrier is not marked new and stays selected.
            int next = m_nDstBarrier;
            model->getNextBarrier(m_nDstBarrier, next);
            param.nSelectedBarrier = next;
            if (!model->isBarrierPassed(next) &&
                ChapterModel::constructChapterId(next) == ChapterModel::constructChapterId(m_nDstBarrier)) {
                param.nScrollBarrier = next;
                param.nNewBarrier = next;
            } else if (m_bEnterNextBarrier) {
                param.nScrollBarrier = next;
            } else {
                param.nSelectedBarrier = m_nDstBarrier;
            }
        }
        // The jump target is used up here, so the next level choice goes by progress again.
        m_nDstBarrier = -1;
    }
    model->updateBarrierList(param);
    return true;
}

// A barrier outside the open chapter is ignored, and the earlier selection stays.
void ChapterController::onBarrierSelected(int barrierId) {
    if (ChapterModel::constructChapterId(barrierId) != m_nCurChapter) return;
    m_nCurrSelectedBarrier = barrierId;
    // The panel call takes a non-const pointer while recordOf gives a const one, so a local copy
    // is passed. That pointer is good for the length of the call.
    tagFightRecordBarrier record;
    const tagFightRecordBarrier* found = ChapterModel::getInstance()->recordOf(barrierId);
    if (found != nullptr) record = *found;
    BarrierModel::getInstance()->updateBarrierStoryShow(barrierId, found != nullptr ? &record : nullptr);
}

// Returns the selected barrier's id when one fight is allowed, or -1 with the reason in msg.
int ChapterController::handleFight(std::string& msg) {
    if (!ChapterModel::getInstance()->isBarrierAllowed(m_nCurChapter, m_nCurrSelectedBarrier, 1, msg, false)) return -1;
    return m_nCurrSelectedBarrier;
}

// Cuts the wanted count down to what power and remaining fights allow. With count 10, power 50,
// cost 6 and 5 fights left, power gives 50 / 6 = 8 and the result is 5. Too little power gives -3
// and no fights left -4, both with a text in msg; a count below 1 comes back unchanged.
int ChapterController::getMaxSweepCount(int count, std::string& msg) {
    const tagBarrierInfo* barrier = BarrierModel::getInstance()->getBarrierStoryById(m_nCurrSelectedBarrier);
    const int cost = barrier != nullptr ? barrier->cost : 0;
    // A barrier that costs nothing sets no limit by power.
    const int byPower = cost > 0 ? MainModel::getInstance()->getMainParam()->power / cost : INT_MAX;
    if (byPower < 1) {
        msg = text(kTextNoPower);
        return -3;
    }
    const int left = ChapterModel::getInstance()->getBarrierLeftTimes(m_nCurrSelectedBarrier);
    if (left < 1) {
        msg = text(kTextNoFightsLeft);
        return -4;
    }
    return std::min({count, byPower, left});
}

// Returns the number of rounds that can start, or a code: -2 for too few sweep tickets, -3 for too
// little power, -4 for no fights left. A round takes one ticket.
int ChapterController::handlePreStartSweep(int count, std::string& msg, int& outCount) {
    const int most = getMaxSweepCount(count, msg);
    if (most <= 0) return most;
    // Written before the tickets are checked, so the caller learns the count even on refusal: 5
    // possible rounds with 3 tickets return -2 with outCount 5.
    outCount = most;
    if (ToolModel::getInstance()->searchNumByTemplateId(kSweepTicket) < most) return -2;
    const tagBarrierInfo* barrier = BarrierModel::getInstance()->getBarrierStoryById(m_nCurrSelectedBarrier);
    // Held as long long so that cost times rounds is computed without int overflow.
    const long long cost = barrier != nullptr ? barrier->cost : 0;
    if (MainModel::getInstance()->getMainParam()->power < cost * most) return -3;
    return most;
}

// Starts a sweep on the selected barrier if the model allows that many fights; otherwise msg says
// why and nothing is sent. The state is filled before sending because the reply handlers work from
// it, but bSweeping is switched on by procStartSweep once the server agrees.
bool ChapterController::handleStartSweep(int times, std::string& msg, int flag) {
    if (!ChapterModel::getInstance()->isBarrierAllowed(m_nCurChapter, m_nCurrSelectedBarrier, times, msg, false))
        return false;
    const tagBarrierInfo* barrier = BarrierModel::getInstance()->getBarrierStoryById(m_nCurrSelectedBarrier);
    m_sweepState = tagSweepState();
    m_sweepState.chapterId = m_nCurChapter;
    m_sweepState.barrierId = m_nCurrSelectedBarrier;
    m_sweepState.level = ChapterModel::getBarrierLv(m_nCurrSelectedBarrier);
    m_sweepState.times = times;
    m_sweepState.cost = barrier != nullptr ? barrier->cost : 0;
    m_sweepState.fSweepTime = BarrierModel::getInstance()->getSweepTime();
    // Time for all rounds together: 10 rounds at 0.5 seconds each would give 5 seconds.
    m_sweepState.fLeftTime = m_sweepState.fSweepTime * static_cast<float>(times);
    m_sweepState.settledTimes = 0;
    // Kept for the reply: procStartSweep reports a purchase when the flag is 1.
    m_nSweepFlag = flag;
    Json::Value body;
    body["guankaId"] = m_nCurrSelectedBarrier;
    body["times"] = times;
    body["flag"] = flag;
    send(kStartSweep, body);
    return true;
}

void ChapterController::procStartSweep(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) {
        // No results follow a refusal: the sweep is over, and its screen offers the way out.
        m_sweepState.bSweeping = false;
        ChapterModel::getInstance()->updateSweepState(m_sweepState);
        return;
    }
    // Announced before settling, because settling schedules the reveal that switches bSweeping off
    // again at its end.
    m_sweepState.bSweeping = true;
    ChapterModel::getInstance()->updateSweepState(m_sweepState);
    if (m_nSweepFlag == 1) {
        TalkingData::onPurchase(text(kTextSweepPurchase), m_sweepState.times,
                                BarrierModel::getInstance()->getSweepPrice());
    }
    settleSweep(root);
    // The gift popup data is left unread while the sweep guide is running.
    if (!GuideManager::getInstance()->isGuide(kGuideSweep)) {
        GiftPopModel::getInstance()->parseGiftPopData(reply::object(root, "data"));
    }
}

void ChapterController::procSweepSettlement(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    settleSweep(root);
}

// Books a settlement in the shop, hero, player, chapter and tool models, then starts the reveal.
// Both the start reply and later settlement replies come through here.
void ChapterController::settleSweep(const Json::Value& root) {
    const Json::Value& data = reply::object(root, "data");
    const Json::Value& rounds = reply::array(data, "cleanUpItemList");
    // The server's count must not outrun the entries it sent.
    const int times = std::clamp(reply::toInt(data, "times"), 0, static_cast<int>(rounds.size()));
    std::vector<tagSweepSettlement> results;
    for (int i = 0; i < times; ++i) {
        const Json::Value& round = rounds[static_cast<Json::ArrayIndex>(i)];
        tagSweepSettlement result;
        result.nBarrierId = m_nCurrSelectedBarrier;
        result.nRound = i + 1;
        result.nCoin = reply::toInt(round, "coin");
        result.nExp = reply::toInt(round, "exp");
        const Json::Value& items = reply::object(round, "itemlist");
        // The item list is an object keyed by item id, with the amount as its value.
        for (const std::string& id : items.getMemberNames()) {
            result.vcItems.emplace_back(leading::toInt(id.c_str()), reply::toInt(items, id.c_str()));
        }
        results.push_back(result);
    }

    const int storeTime = reply::toInt(data, "guankaStoreTime");
    MysteryShopModel* shop = MysteryShopModel::getInstance();
    shop->setStamp(storeTime);
    // The stamp is stored in either case, but the shop's two show flags are raised only for a time
    // still ahead of the server clock.
    if (storeTime > LocalTimer::getInstance()->getCurServerTime()) {
        shop->setIsMainShow(true);
        shop->setIsInterShow(true);
    }
    HeroModel::getInstance()->updateData(reply::array(data, "petList"));
    MainModel::getInstance()->updateData(data, nullptr);
    ChapterModel* model = ChapterModel::getInstance();
    model->updateChapterDetail(m_nCurChapter);
    // The reply's count is a running total, so just the rounds not yet booked are added. If 3
    // rounds arrive and then 10 before the reveal ends, the record grows by 3 and then by 7. A
    // smaller total adds 0.
    model->updateFightRecordFromBarrier(m_nCurrSelectedBarrier, 3, std::max(0, times - m_sweepState.settledTimes));
    m_sweepState.settledTimes = std::max(m_sweepState.settledTimes, times);
    ToolModel* tools = ToolModel::getInstance();
    tools->updateBackpackUsedCount(reply::toInt(data, "pkgUsesize"), reply::toInt(data, "pkgsize"));
    tools->updateToolJsonData(reply::array(data, "itemList"), nullptr, nullptr);
    // The models already hold the rewards by now; the reveal merely paces what the screen shows.
    revealSweep(results);
}

// Hands the results to the model as a growing list, one more round per sweep interval, and ends
// the sweep after the last.
void ChapterController::revealSweep(const std::vector<tagSweepSettlement>& results) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // A new settlement starts the reveal over with its own results.
    scheduler->unschedule(kRevealKey, this);
    m_nShownSettlement = 1;
    // Counts the calls after the first, so 3 results need 2 repeats. Empty results are handled
    // apart because size() - 1 would wrap round to a huge number; their single call shows nothing
    // and ends the sweep.
    const unsigned repeats = results.empty() ? 0 : static_cast<unsigned>(results.size() - 1);
    // The lambda holds its own copy of the results, since the caller's vector is gone by the time
    // the scheduler fires.
    scheduler->schedule(
        [this, results](float) {
            const size_t shown = std::min(static_cast<size_t>(m_nShownSettlement), results.size());
            const std::vector<tagSweepSettlement> handed(results.begin(),
                                                         results.begin() + static_cast<std::ptrdiff_t>(shown));
            ChapterModel::getInstance()->updateSweepSettlement(handed);
            ++m_nShownSettlement;
            engine::log("+++++++++++++++++ sweep %d, size = %d", m_nShownSettlement, static_cast<int>(handed.size()));
            // The counter has already moved on to the next round: with 3 results it reads 4 after
            // the third call, and that ends the sweep.
            if (m_nShownSettlement > static_cast<int>(results.size())) {
                m_sweepState.bSweeping = false;
                m_sweepState.settledTimes = 0;
                ChapterModel::getInstance()->updateSweepState(m_sweepState);
            }
        },
        this, BarrierModel::getInstance()->getSweepTime(), repeats, 0.001f, false, kRevealKey);
}

void ChapterController::handleStarReward(int starIndex) {
    // Remembered because procStarReward takes the box index from here and not from the reply.
    m_nStarIndex = starIndex;
    Json::Value body;
    body["zhangjieId"] = m_nCurChapter;
    body["starIndex"] = starIndex;
    send(kStarReward, body);
}

void ChapterController::procStarReward(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    const Json::Value& change = reply::object(data, "changeInfo");
    MainModel* player = MainModel::getInstance();
    // A currency the reply leaves out keeps its shown value.
    if (reply::has(change, "gold")) player->setGold(reply::toInt(change, "gold"), false);
    if (reply::has(change, "coin")) player->setSilver(reply::toInt(change, "coin"));
    // Comes after both currencies are set, so observers told here find the two new values
    // together.
    player->notifyObservers(nullptr);
    ToolModel::getInstance()->updateToolJsonData(reply::array(change, "itemList"), nullptr, nullptr);
    HeroModel::getInstance()->updateData(reply::array(change, "petList"));
    // The rewards above are credited whichever chapter is open. The box is marked as taken only if
    // the reply is for the open chapter and a request is still pending.
    if (reply::toInt(data, "zhangjieId", -1) != m_nCurChapter || m_nStarIndex == -1) return;
    ChapterModel* model = ChapterModel::getInstance();
    model->updateGetStarRewardResult(m_nCurChapter, m_nStarIndex);
    model->updateStarReward(m_nCurChapter);
    model->updateChapterStoryState();
    // Ends the pending request, so a repeated reply does not mark the box again.
    m_nStarIndex = -1;
}

// Returns the gold that would remain after a reset; below zero it is the shortfall: 30 gold at a
// price of 50 gives -20. The subtraction runs in long long and is then held within int.
int ChapterController::handlePreResetBarrier() {
    return saturatedInt(static_cast<long long>(MainModel::getInstance()->getMainParam()->gold) -
                        BarrierModel::getInstance()->getBarrierResetCost(m_nCurrSelectedBarrier));
}

void ChapterController::handleResetBarrier() {
    Json::Value body;
    body["guankaId"] = m_nCurrSelectedBarrier;
    send(kResetBarrier, body);
}

void ChapterController::procResetBarrier(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    MainModel* player = MainModel::getInstance();
    if (reply::has(data, "gold")) player->setGold(reply::toInt(data, "gold"), false);
    player->notifyObservers(nullptr);
    // Taken from the reply, so the reset is booked on the right barrier even if the player has
    // selected another one since.
    const int barrier = reply::toInt(data, "guankaId", -1);
    // The price is asked before updateBarrierResetCount, so this reset's own count cannot change
    // the amount reported.
    TalkingData::onPurchase(text(kTextResetPurchase), 1, BarrierModel::getInstance()->getBarrierResetCost(barrier));
    ChapterModel::getInstance()->updateBarrierResetCount(barrier);
}
