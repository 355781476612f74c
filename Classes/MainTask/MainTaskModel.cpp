/*
 * Keeps the tasks of the login: the table supplies the fixed part of each task, the server's
 * replies set state and progress by task id, and screens ask for what is open and claimable. State
 * 0 is in progress, 1 is ready to claim and 2 is done. The table has to be loaded before a reply
 * is applied, because replies only change tasks already in the store and never add one. Changes
 * are announced through notify, and the hour clock moves the tasks bound to a time of day.
 */
#include "MainTask/MainTaskModel.h"

#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroParam.h"
#include "MainModule/MainModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/StringFormat.h"
#include "Utils/Time/LocalTimer.h"
#include "engine/Log.h"

#include <algorithm>
#include <limits>

namespace {

// Tasks of these two types enter the store only if the month card is open when initFromLocal runs.
constexpr int kRefMonthCard = 28;
constexpr int kRefMonthCardToo = 45;

// No main hero yet: no task counts or shows.
constexpr int kNoHero = -1;

// The array under `key`; anything else there reads as empty, with a log line.
const Json::Value& listOf(const Json::Value& data, const char* key) {
    const Json::Value& list = reply::array(data, key);
    if (reply::has(data, key) && !data[key].isArray())
        engine::log("MainTaskModel: \"%s\" is no array, read as empty", key);
    return list;
}

// A task id of a list; one that is no number names no task.
int idOf(const Json::Value& id) {
    constexpr int kNoNumber = std::numeric_limits<int>::min();
    // The lowest int stands for "no number", so 0 and negative numbers still pass as ids and are
    // simply looked up.
    const int value = reply::asInt(id, kNoNumber);
    if (value != kNoNumber) return value;
    engine::log("MainTaskModel: a task id that is no number is left out");
    return -1;
}

int mainHeroLevel() {
    const HeroParam* hero = HeroModel::getInstance()->getMainHero();
    return hero != nullptr ? hero->level : kNoHero;
}

}  // namespace

MainTaskModel::MainTaskModel() {
    initFromLocal();
    LocalTimer::getInstance()->addHourListener(this);
}

MainTaskModel::~MainTaskModel() {
    // The clock may have gone first at logout.
    if (LocalTimer* clock = LocalTimer::existingInstance()) clock->removeHourListener(this);
}

// Appends to mAllTasks without clearing it, so a second call would double the tasks. The month
// card is asked once, before the loop.
void MainTaskModel::initFromLocal() {
    const bool monthCard = MainModel::getInstance()->getMonthCardIsOpen();
    for (auto& [id, row] : DataManager::getInstance()->getDTTask()->getTableData()) {
        const int refType = row.getIntData("refTyp");
        if (!monthCard && (refType == kRefMonthCard || refType == kRefMonthCardToo)) continue;
        MainTaskParam* task = MainTaskParam::create();
        task->taskId = row.getIntData("id");
        task->preTaskId = row.getIntData("exId");
        task->needLevel = row.getIntData("avLevel");
        task->taskType = row.getIntData("missTyp");
        task->refType = refType;
        task->displayOrder = row.getIntData("disPlay");
        task->targetAmount = row.getIntData("amount1");
        task->secondAmount = row.getIntData("amount2");
        task->showHour = row.getIntData("avTime");
        task->taskName = row.getStringData("missName");
        task->taskInfo = row.getStringData("missInfo");
        task->iconId = row.getIntData("resId");
        task->rewardCoin = row.getIntData("coin");
        task->rewardGold = row.getIntData("gold");
        task->rewardExp = row.getIntData("exp");
        task->rewardPower = row.getIntData("strength");
        task->showProgress = row.getIntData("finish") != 0;
        task->gotoTarget = row.getIntData("interface");
        initTaskRewardData(task, row.getStringData("item"));
        mAllTasks.pushBack(task);
    }
}

// Reads "id,count" pairs parted by '|'. A piece without a comma, or with an id or count not above
// 0, is dropped: "101,5|102|103,0" leaves only {101, 5}. The old list is cleared first, so an
// empty cell means no reward and the method can be called again on the same task.
void MainTaskModel::initTaskRewardData(MainTaskParam* task, const std::string& cell) {
    task->rewardList.clear();
    if (cell.empty()) return;
    std::vector<std::string> pieces;
    StringFormat::parseCsvStringVec(cell, pieces, '|');
    for (const std::string& piece : pieces) {
        const size_t comma = piece.find(',');
        if (comma == std::string::npos) continue;
        const int itemId = leading::toInt(piece.substr(0, comma).c_str());
        const int count = leading::toInt(piece.substr(comma + 1).c_str());
        if (itemId > 0 && count > 0) task->rewardList.push_back({itemId, count});
    }
}

// Applies the three lists in turn, so an id found in more than one ends with the state of the
// last. Tasks in none of them keep their state. Finished and claimable tasks arrive without an
// amount, so their progress is set to the target.
void MainTaskModel::initFromSvr(const Json::Value& data) {
    for (const Json::Value& id : listOf(data, "finishList")) {
        if (MainTaskParam* task = searchTaskParam(idOf(id))) {
            task->state = 2;
            task->progress = task->targetAmount;
        }
    }
    for (const Json::Value& id : listOf(data, "activeList")) {
        if (MainTaskParam* task = searchTaskParam(idOf(id))) {
            task->state = 1;
            task->progress = task->targetAmount;
        }
    }
    for (const Json::Value& entry : listOf(data, "doinList")) {
        // An entry without "id" passes a null value, which idOf logs and turns into -1.
        MainTaskParam* task = searchTaskParam(idOf(reply::has(entry, "id") ? entry["id"] : Json::Value()));
        if (task == nullptr) continue;
        task->state = 0;
        // A count sent as anything but a number is not trusted.
        const bool counted = reply::has(entry, "amount") && entry["amount"].isNumeric();
        if (!counted) engine::log("MainTaskModel: task %d has no amount that is a number, read as 0", task->taskId);
        task->progress = counted ? reply::toInt(entry, "amount") : 0;
    }
    // Done before the notification, so that observers read the rewards of the current VIP level.
    applyVipRewards();
    notify(TASK_EVENT_LIST_INIT, nullptr);
}

void MainTaskModel::applyVipRewards() {
    const int vipLevel = MainModel::getInstance()->getMainParam()->vipLevel;
    // VIP level 0 uses the row of level 1. Without a row the cell stays empty, which clears the
    // reward of these tasks.
    const RowData* row = DataManager::getInstance()->searchVipDescriptionById(std::max(1, vipLevel));
    if (row == nullptr)
        logMissingRow("MainTaskModel", DATA_VIP, std::max(1, vipLevel), "the daily VIP reward is empty");
    const std::string cell = row != nullptr ? row->getStringData("taskitem") : std::string();
    for (MainTaskParam* task : mAllTasks) {
        if (task->refType == MainTaskParam::kRefVipReward) initTaskRewardData(task, cell);
    }
}

void MainTaskModel::updateFromSvr(const Json::Value& taskIds) {
    if (taskIds.isArray()) {
        for (const Json::Value& id : taskIds) {
            if (MainTaskParam* task = searchTaskParam(idOf(id))) {
                task->state = 1;
                task->progress = task->targetAmount;
            }
        }
    } else {
        engine::log("MainTaskModel: the pushed task list is no array, no task changes");
    }
    notify(TASK_EVENT_LIST_UPDATE, nullptr);
}

// Returns null for an unknown id. Callers rely on that to skip ids the store left out, such as
// month card tasks.
MainTaskParam* MainTaskModel::searchTaskParam(int taskId) const {
    for (MainTaskParam* task : mAllTasks) {
        if (task->taskId == taskId) return task;
    }
    return nullptr;
}

void MainTaskModel::notify(TASK_EVENT_TYPE event, void* data) { notifyChange(event, data); }

// Only the state changes here. The event carries the task itself, while the list events carry
// null.
void MainTaskModel::doneTask(int taskId) {
    MainTaskParam* task = searchTaskParam(taskId);
    if (task == nullptr) return;
    task->state = 2;
    notify(TASK_EVENT_TASK_DONE, task);
}

// A task opens at its level once its predecessor is done: with needLevel 10, a hero of level 10
// still waits while the predecessor is at state 1. A predecessor missing from the store counts as
// met, which lets the first task of a chain open.
bool MainTaskModel::isOpen(const MainTaskParam* task, int heroLevel) const {
    if (heroLevel == kNoHero || heroLevel < task->needLevel) return false;
    const MainTaskParam* before = searchTaskParam(task->preTaskId);
    return before == nullptr || before->state == 2;
}

// Answers whether a reward waits among open tasks. Unlike getTaskList, it does not ask for the
// show time.
bool MainTaskModel::hasActivedTask(TASK_TYPE type) const {
    if (type != TASK_TYPE_ALL && type != TASK_TYPE_ACHIEVEMENT && type != TASK_TYPE_DAILY) return false;
    const int level = mainHeroLevel();
    for (const MainTaskParam* task : mAllTasks) {
        if (type != TASK_TYPE_ALL && task->taskType != type) continue;
        if (task->isActivedTask() && isOpen(task, level)) return true;
    }
    return false;
}

// The type must match exactly, so TASK_TYPE_ALL does not gather the other types as it does in
// hasActivedTask. The pointers are the store's own tasks, not copies.
std::vector<MainTaskParam*> MainTaskModel::getTaskList(TASK_TYPE type) const {
    std::vector<MainTaskParam*> list;
    const int level = mainHeroLevel();
    for (MainTaskParam* task : mAllTasks) {
        if (task->taskType == type && task->isUndoneTask() && isOpen(task, level) && task->isReachShowTime()) {
            list.push_back(task);
        }
    }
    // Stable, so that equal keys keep the table's order and the list does not reshuffle.
    std::stable_sort(list.begin(), list.end(), [](const MainTaskParam* a, const MainTaskParam* b) {
        // Claimable tasks come first, then the lower displayOrder: (state 0, order 1), (1, 9), (1,
        // 4) become (1, 4), (1, 9), (0, 1).
        if (a->state != b->state) return a->state > b->state;
        return a->displayOrder < b->displayOrder;
    });
    return list;
}

// For these tasks targetAmount and secondAmount are hours, not amounts. With showHour 10,
// targetAmount 12 and secondAmount 14, ticks from 10 only refresh the list, the one at 12 makes
// the task claimable, and the one at 14 takes an unclaimed reward back.
void MainTaskModel::hourTick(int) {
    const LocalTimer* clock = LocalTimer::getInstance();
    for (MainTaskParam* task : mAllTasks) {
        if (!task->isGetPowerTask()) continue;
        if (clock->isTimeOut(task->showHour) && !clock->isTimeOut(task->targetAmount)) {
            notify(TASK_EVENT_LIST_UPDATE, nullptr);
        } else if (clock->isTimeOut(task->targetAmount) && !clock->isTimeOut(task->secondAmount)) {
            // Only state 0 moves on, so a task already claimed (2) is not offered again within the
            // same hours.
            if (task->state == 0) {
                task->state = 1;
                notify(TASK_EVENT_LIST_UPDATE, nullptr);
            }
        } else if (task->state == 1) {
            task->state = 0;
            notify(TASK_EVENT_LIST_UPDATE, nullptr);
        }
    }
}
