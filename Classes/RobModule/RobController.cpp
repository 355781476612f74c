/*
 * Sends the rob requests to the server and passes the replies on to the models. Each handle method
 * that sends returns without waiting; the reply comes back through onRecvMessage, which picks a
 * proc method by command and runs it only when acceptReply agrees. Two pieces of state outlive a
 * call: the flag of the last rest request, which the reply handler needs, and the seconds of the
 * countdown that ticks through the engine's scheduler.
 */
#include "RobModule/RobController.h"

#include <vector>

#include "Communication/SocketCommunicator.h"
#include "HeroModule/HeroModel.h"
#include "LevelUp/LevelUpController.h"
#include "MainModule/MainModel.h"
#include "RobModule/RobModel.h"
#include "SDK/TalkingData.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"

namespace {

constexpr int kRestPriceRow = 10099;
constexpr int kRestPurchaseText = 20211;
constexpr int kPayGold = 2;

// A null body goes out as an empty string. The compacted text is a temporary that lives until the
// end of the statement, so the pointer holds for the duration of the call only.
void send(int command, const Json::Value& body) {
    SocketCommunicator::getInstance()->sendMessage(command, body.isNull() ? "" : reply::compact(body).c_str());
}

void applyItems(const Json::Value& data) {
    ToolModel::getInstance()->updateToolJsonData(reply::array(data, "itemList"), nullptr, nullptr);
}

}  // namespace

RobController::RobController() { SocketCommunicator::getInstance()->addListener(this); }

RobController::~RobController() {
    SocketCommunicator::getInstance()->removeListener(this);
    // The scheduler calls back through a plain this pointer, so the countdown must not outlive the
    // controller.
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void RobController::handleRobMainInfo() { send(kMainInfo, Json::Value()); }

// For a payment in gold the price is checked here first: with a value of 50, 50 gold sends the
// request, while 49 shows the gold tip and sends nothing. Without a price row the check is skipped
// and the request goes out.
void RobController::handleRest(int flag) {
    if (flag == kPayGold) {
        const RowData* price = rowOrLog(DataManager::getInstance()->searchToolSystemById(kRestPriceRow),
                                        "RobController", DATA_TOOL_SYSTEM, kRestPriceRow);
        if (price != nullptr && MainModel::getInstance()->getMainParam()->gold < price->getIntData("value")) {
            if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
                scene->addChild(CustomGoldTips::create());
            }
            return;
        }
    }
    // procRest reads this when the reply comes, so it is set before sending and only for a request
    // that is really sent.
    mRestFlag = flag;
    Json::Value body;
    body["flag"] = flag;
    send(kRest, body);
}

void RobController::handleCompose(const int& toolId, const int& flag) {
    Json::Value body;
    body["id"] = toolId;
    body["flag"] = flag;
    send(kCompose, body);
}

void RobController::handleRefreshEnemy(int fragId) {
    Json::Value body;
    body["fragId"] = fragId;
    send(kRefreshEnemy, body);
}

void RobController::handleRobRecord() { send(kRobRecord, Json::Value()); }

void RobController::handleRobTen() { send(kRobTen, Json::Value()); }

void RobController::onRecvMessage(int command, const char* json) {
    void (RobController::*handler)(const Json::Value&) = nullptr;
    switch (command) {
        case kMainInfo: handler = &RobController::procRobMainInfo; break;
        case kRest: handler = &RobController::procRest; break;
        case kCompose: handler = &RobController::procCompose; break;
        case kRefreshEnemy: handler = &RobController::procRefreshEnemy; break;
        case kRobRecord: handler = &RobController::procRobRecord; break;
        case kRobTen:
        case kRobTenResult: handler = &RobController::procRobTenResult; break;
        case kRobPush: handler = &RobController::procRobPushUpdate; break;
        default: return;
    }
    Json::Value root;
    if (!acceptReply(json, root)) return;
    (this->*handler)(reply::object(root, "data"));
}

void RobController::procRobMainInfo(const Json::Value& data) {
    tagRob_Main_Info info;
    info.avoidtime = reply::toInt(data, "avoidtime");
    // A time of 0 starts no timer here, so no countdown is reported; procRest passes its time on
    // even at 0.
    if (info.avoidtime > 0) startRestTimer(info.avoidtime);
    info.avoidamount = reply::toInt(data, "avoidamount");
    RobModel::getInstance()->setAvoidamount(info.avoidamount);
    MainModel* player = MainModel::getInstance();
    player->setEnergy(reply::toInt(data, "energy"));
    player->notifyObservers(nullptr);
    RobModel::getInstance()->updateMainInfo(&info);
}

void RobController::procRest(const Json::Value& data) {
    MainModel::getInstance()->updateData(data, nullptr);
    // The reply is not asked how the rest was paid; the flag kept by handleRest decides whether a
    // purchase is recorded.
    if (mRestFlag == kPayGold) {
        TalkingData::onPurchase(DataManager::getInstance()->searchCommonTexdtById(kRestPurchaseText), 1,
                                static_cast<double>(RobModel::getInstance()->getRestCost()));
    }
    HeroModel::getInstance()->updateData(reply::array(data, "petList"));
    applyItems(data);
    RobModel::getInstance()->setAvoidamount(reply::toInt(data, "avoidamount"));
    startRestTimer(reply::toInt(data, "avoidtime"));
}

void RobController::procCompose(const Json::Value& data) {
    applyItems(data);
    RobModel::getInstance()->onComposeResult();
}

void RobController::procRefreshEnemy(const Json::Value& data) {
    std::vector<tagROB_PLAYER_INFO> enemies;
    for (const Json::Value& entry : reply::array(data, "playerList")) {
        tagROB_PLAYER_INFO enemy;
        enemy.name = reply::toString(entry, "name");
        enemy.enemyId = reply::toInt(entry, "enemyId", -1);
        // A missing id reads as -1, so ids below 1 give kind -1 and the rest kind 1: 0 gives -1,
        // 57 gives 1.
        enemy.enemyKind = enemy.enemyId < 1 ? -1 : 1;
        enemy.atk = reply::toInt(entry, "atk");
        enemy.pro = reply::toInt(entry, "pro");
        enemy.petResId = reply::toInt(entry, "petResId", -1);
        enemy.level = reply::toInt(entry, "level", 1);
        enemy.matrixIds = readMatrixIds(entry);
        enemies.push_back(std::move(enemy));
    }
    // Set before updateEnemy, so that whatever reacts to the new enemies already finds their fight
    // id.
    RobModel::getInstance()->setRobFightId(reply::toInt(data, "fightId"));
    RobModel::getInstance()->updateEnemy(enemies);
}

void RobController::procRobRecord(const Json::Value& data) {
    std::vector<tagROB_RECORDS_INFO> records;
    for (const Json::Value& entry : reply::array(data, "recordList")) {
        tagROB_RECORDS_INFO record;
        record.nickname = reply::toString(entry, "nickname");
        record.petResId = reply::toInt(entry, "petResId", -1);
        record.level = reply::toInt(entry, "level");
        record.id = reply::toInt(entry, "id", -1);
        record.itemId = reply::toInt(entry, "itemId", -1);
        record.amount = reply::toInt(entry, "amount");
        record.succflag = reply::toInt(entry, "succflag");
        record.datetime = reply::toString(entry, "datetime");
        record.flag = reply::toInt(entry, "flag");
        records.push_back(std::move(record));
    }
    RobModel::getInstance()->updateRobRecord(records);
}

// Brings heroes, player and items up to date first, then hands the result to RobModel and checks
// for a level-up last, when the player's new values are in place.
void RobController::procRobTenResult(const Json::Value& data) {
    HeroModel::getInstance()->updateData(reply::array(data, "petList"));
    MainModel::getInstance()->updateData(data, nullptr);
    applyItems(data);
    tagROB_TEN_RESULT result;
    result.flag = reply::toInt(data, "flag");
    result.avoidtime = reply::toInt(data, "avoidtime");
    result.times = reply::toInt(data, "times");
    result.getTimes = reply::toInt(data, "getTimes");
    result.robflag = reply::toInt(data, "robflag");
    result.tip = reply::toString(data, "tip");
    result.costEnergy = reply::toInt(data, "costEnergy");
    result.fragId = reply::toInt(data, "fragId");
    result.fragAmount = reply::toInt(data, "fragAmount");
    // Keys start at 0 and the attempt number at 1: the third entry is stored under 2 with attempt
    // 3. An entry that is not an array still takes its place, so later attempts keep their number.
    int index = 0;
    for (const Json::Value& entries : reply::array(data, "getItemList")) {
        tagROB_RESULT_INFO attempt;
        attempt.attempt = index + 1;
        if (entries.isArray()) {
            for (const Json::Value& entry : entries) {
                // The totals are the reply's; an attempt without entries shows none.
                attempt.getCoin = reply::toInt(data, "getCoin");
                attempt.getExp = reply::toInt(data, "getExp");
                attempt.costEnergy = reply::toInt(data, "costEnergy");
                attempt.items.emplace(reply::toInt(entry, "id"), reply::toInt(entry, "amount"));
            }
        }
        result.results.emplace(index++, std::move(attempt));
    }
    RobModel::getInstance()->updateRobTenResult(&result);
    LevelUpController::getInstance()->checkLevelUp(nullptr);
}

void RobController::procRobPushUpdate(const Json::Value& data) {
    // The items go in first, since the update that follows is to see the new amounts.
    applyItems(data);
    RobModel::getInstance()->updateRobToolsAndChips();
}

// Restarts the countdown; a negative time leaves a running one as it is. Dropping the old schedule
// first keeps a single timer. The first tick comes after 0.1 s, the next ones a second apart.
void RobController::startRestTimer(int seconds) {
    if (seconds < 0) return;
    mRestSeconds = seconds;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->unschedule(&RobController::refreshCountDown, this);
    scheduler->schedule(&RobController::refreshCountDown, this, 1.0f, engine::kRepeatForever, 0.1f, false);
}

// Reports before it counts down, so a start at 3 reports 3, 2, 1 and 0, and the tick that reports
// 0 ends the timer.
void RobController::refreshCountDown(float) {
    RobModel::getInstance()->onCountDown(mRestSeconds);
    if (mRestSeconds > 0) {
        --mRestSeconds;
    } else {
        engine::Director::getInstance()->getScheduler()->unschedule(&RobController::refreshCountDown, this);
    }
}
