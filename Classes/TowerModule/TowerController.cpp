/*
 * Links the tower and trial windows with the server. The handle methods check what the model or
 * the player's gold allows and send a command; onRecvMessage finds the handler for a reply, accept
 * unpacks it, and a proc method writes the result to TowerModel, which notifies its observers. The
 * controller itself keeps just the sweep's remaining seconds, its settlement and the id of a buff
 * purchase still waiting for an answer. Several proc methods must read a price or a stock before
 * they update the model, because the update changes it.
 */
#include "TowerModule/TowerController.h"

#include "ChapterModule/BarrierModel.h"
#include "Communication/SocketCommunicator.h"
#include "HeroModule/HeroModel.h"
#include "LevelUp/LevelUpController.h"
#include "MainModule/MainModel.h"
#include "SDK/TalkingData.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/ToolModel.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/StringFormat.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kTowerBarrierType = 1;
constexpr size_t kLineUpPlaces = 9;
constexpr float kTickInterval = 1.0f;
// The first tick comes on the next frame.
constexpr float kTickDelay = 0.000001f;

TowerModel* model() { return TowerModel::getInstance(); }
int gold() { return MainModel::getInstance()->getMainParam()->gold; }
std::string text(int id) { return DataManager::getInstance()->searchCommonTexdtById(id); }

// Nine places whatever the reply holds: missing ones are empty, extra ones dropped.
std::vector<matrixData> lineUp(const Json::Value& owner, const char* what) {
    std::vector<matrixData> places;
    for (const Json::Value& entry : reply::array(owner, "matrixIds")) {
        matrixData place;
        // The fallback -1 is the id that TowerModel::updateTrailOp skips when it looks units up in
        // the tables.
        place.id = reply::toInt(entry, "id", -1);
        place.stars = reply::toInt(entry, "stars");
        places.push_back(place);
    }
    if (places.size() != kLineUpPlaces) {
        engine::log("TowerController: %s has a line-up of %zu places, not %zu", what, places.size(), kLineUpPlaces);
        places.resize(kLineUpPlaces);
    }
    return places;
}

// Item template id -> count gained: the new stack less what was held before the reply.
std::map<int, int> gains(const Json::Value& items) {
    std::map<int, int> gained;
    ToolModel* tools = ToolModel::getInstance();
    for (const Json::Value& item : items) {
        const int templateId = reply::toInt(item, "templateId");
        // With 12 held and a reply stack of 15 the gain is 3. This works only before applyItems
        // has put the new stacks into the bag.
        gained.emplace(templateId, reply::toInt(item, "stack") - tools->searchNumByTemplateId(templateId));
    }
    return gained;
}

// Stores the coin and gold totals and, despite the name, no items. Those are left to applyItems,
// so that procTrailReward can work out the gains between the two calls.
void applyGoldAndItems(const Json::Value& data) {
    MainModel::getInstance()->setSilver(reply::toInt(data, "coin"));
    MainModel::getInstance()->setGold(reply::toInt(data, "gold"), false);
}

void applyItems(const Json::Value& data) {
    ToolModel* tools = ToolModel::getInstance();
    tools->updateToolJsonData(reply::array(data, "itemList"), nullptr, nullptr);
    tools->updateBackpackUsedCount(reply::toInt(data, "pkgUsesize"), reply::toInt(data, "pkgsize"));
}

// A list of prices written as decimal texts.
std::vector<int> prices(const Json::Value& data, const char* key) {
    std::vector<int> out;
    for (const Json::Value& price : reply::array(data, key)) {
        // A price may also arrive as a plain number; only texts go through leading::toInt.
        out.push_back(price.isString() ? leading::toInt(reply::asString(price).c_str()) : reply::asInt(price));
    }
    return out;
}

}  // namespace

TowerController::TowerController() { SocketCommunicator::getInstance()->addListener(this); }

// Undoes both registrations, the socket listener and the scheduled tick, because each of them
// refers to this object.
TowerController::~TowerController() {
    SocketCommunicator::getInstance()->removeListener(this);
    stopCountDown();
}

void TowerController::send(int command, const char* body) {
    SocketCommunicator::getInstance()->sendMessage(command, body);
}

void TowerController::handleTowerMainInfo() {
    // The floors must be loaded before the reply comes: procTowerMainInfo checks the reply's ids
    // against them, and updateTowerMainInfo takes the floor count from their number. A filled map
    // is not read again.
    if (model()->getTowerFloorInfo().empty()) parseTowerLocalInfo();
    send(kTowerMainInfo);
}

void TowerController::handleTowerSweep() { send(kTowerSweep); }

void TowerController::handleTowerSweepSettlement() { send(kTowerSweepSettlement); }

// Anything other than the tower type asks for the trial ranking.
void TowerController::handleRanking(TOWER_TYPE type) { send(type == TOWER_TYPE_TOWER ? kTowerRanking : kTrailRanking); }

void TowerController::handleResetTower() { send(kResetTower); }

void TowerController::handleTailMainInfo() { send(kTrailMainInfo); }

void TowerController::handleBuyBuff(int buffId, int heroId) {
    if (buffId == -1) return;
    // With 5 stars and a price of 6 the tip appears and nothing is sent; stars equal to the price
    // are enough.
    if (model()->getTrailMainInfo().nStarNum < model()->getBuffPrice(buffId)) {
        CustomTips::showUtf8(text(kTextBuffStars), "Image/Icon/global/img_tishi_di.png", 35,
                             engine::Color3B(249, 238, 130));
        return;
    }
    Json::Value body;
    body["buffId"] = buffId;
    body["petId"] = heroId;
    send(kBuyBuff, reply::compact(body).c_str());
    // The mark is set without waiting for the reply, so the observers see the buff as bought at
    // once. The id is kept so that accept knows which mark to take back.
    m_nPendingBuffId = buffId;
    model()->updateBuffState(buffId, true);
}

bool TowerController::handleTrailReward() {
    send(kTrailReward);
    return true;
}

void TowerController::handleGetTrailOp() { send(kTrailOp); }

bool TowerController::handleOpenTreasure() {
    const int cost = model()->getNextTreasureCost();
    // The model answers -1 when no chest is left to open. Without the test for a negative cost, -1
    // would count as affordable with a gold balance of 0.
    if (cost < 0 || gold() < cost) return false;
    send(kOpenTreasure);
    return true;
}

int TowerController::handleRefreshTreasure() {
    const int cost = model()->getRefreshTreasureCost();
    // The missing price is tested before the gold, since a balance of 0 or more would pass the
    // comparison with -1.
    if (cost == -1) return -1;
    if (gold() < cost) return -2;
    send(kRefreshTreasure);
    return 0;
}

// True while resets are left that cost no purchase; TowerModel::resetTower uses these up first.
bool TowerController::handlePreResetTower() const { return model()->getTowerMainInfo().nResetCount > 0; }

// Tells whether the gold covers the price of the next reset; an exact match is enough.
bool TowerController::handlePreResetTower2() const { return gold() >= model()->getTowerResetCost(); }

void TowerController::handleTowerReward() { model()->updateTowerRewardPreview(); }

// updateBuff ignores the floor it is given and publishes the offers already held by the model.
void TowerController::handleBuffContent() { model()->updateBuff(model()->getTrailCurFloor()); }

// Succeeds only when no unbought offer is still affordable. Then the offers are dropped and the
// trial moves one floor on; otherwise nothing changes and the caller gets false.
bool TowerController::handleCloseBuff() {
    const bool allApplied = model()->isBuffAllApplied();
    if (allApplied) {
        model()->setBuffTriggered(false);
        model()->updateTrailCurFloorNum(+1);
    }
    return allApplied;
}

// The floor advances in either case. The result only tells the caller whether a chest set comes
// next.
bool TowerController::handleRewardClose() {
    model()->updateTrailCurFloorNum(+1);
    return model()->isTreasureTriggered();
}

void TowerController::handleTreasureClose() { model()->resetTreasureData(); }

void TowerController::checkCurFloor(TOWER_TYPE type) {
    if (type == TOWER_TYPE_TOWER) {
        model()->updateTowerFloor();
    } else if (type == TOWER_TYPE_TRAIL) {
        // While a buff offer is open, the floor before it is published. With rows for both floors,
        // 6 becomes 5 here, and the +1 in handleCloseBuff leads back to 6.
        if (model()->isBuffTriggered()) model()->updateTrailCurFloorNum(-1);
        model()->updateTrailFloor();
    }
}

// With true, the kept settlement is forgotten and the observers are told that it was shown. With
// false, a settlement that is still kept is published again, so a window that missed the reply can
// get it.
void TowerController::checkUISweepSettlement(bool shown) {
    if (shown) {
        m_SweepSettlement.clear();
        model()->checkUISweepSettlement();
    } else if (!m_SweepSettlement.empty()) {
        model()->updateSweepSettlement(&m_SweepSettlement);
    }
}

// Only the tick stops; m_nSweepSeconds keeps its last value. A later main info or sweep reply
// starts the count again from the seconds it brings.
void TowerController::onTowerViewExit() { stopCountDown(); }

void TowerController::clearSession() {
    stopCountDown();
    m_nSweepSeconds = 0;
    m_SweepSettlement.clear();
    // An id left here would let a refusal in the next session take back a mark that belongs to
    // this one.
    m_nPendingBuffId = -1;
}

void TowerController::parseTowerLocalInfo() {
    std::map<int, tagBarrierInfo> floors;
    for (const auto& [id, row] : DataManager::getInstance()->getDTBarrier()->getTableData()) {
        // The barrier table also holds rows of other types, which must not be counted as tower
        // floors.
        if (row.getIntData("type") != kTowerBarrierType) continue;
        tagBarrierInfo info;
        info.id = row.getIntData("id");
        info.name = row.getStringData("name");
        info.type = kTowerBarrierType;
        info.enterLv = row.getIntData("enterLv");
        info.des = row.getStringData("des");
        const std::string rewards = row.getStringData("rewardShow");
        // The text "-1" stands for no rewards. The map then stays empty, and
        // updateTowerRewardPreview leaves the floor out.
        if (rewards != "-1") StringFormat::parseCsvStringMap(rewards, info.mapRewardShow);
        info.bossShow = row.getIntData("bossShow");
        info.coin = row.getIntData("coin");
        info.exp = row.getIntData("exp");
        floors.emplace(info.id, std::move(info));
    }
    // The whole map is handed over at once, so the model gets no half-filled floor list.
    model()->updateTowerFloorInfo(std::move(floors));
}

void TowerController::startCountDown(int seconds) {
    m_nSweepSeconds = seconds;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // A second start, such as main info arriving during a sweep, drops the old tick first, so that
    // one schedule with a new first delay remains.
    scheduler->unschedule(&TowerController::refreshCountDown, this);
    scheduler->schedule(&TowerController::refreshCountDown, this, kTickInterval, engine::kRepeatForever, kTickDelay,
                        false);
}

void TowerController::stopCountDown() {
    engine::Director::getInstance()->getScheduler()->unschedule(&TowerController::refreshCountDown, this);
}

// Publishes the value before lowering it, so observers see both the start value and zero. Started
// with 2, the ticks publish 2, 1 and 0, and the third one asks for the settlement, about two
// seconds after the first.
void TowerController::refreshCountDown(float) {
    model()->onCountDown(m_nSweepSeconds);
    if (m_nSweepSeconds > 0) {
        --m_nSweepSeconds;
        return;
    }
    // The tick repeats forever, so without this stop it would publish 0 and request the settlement
    // again every second.
    stopCountDown();
    handleTowerSweepSettlement();
}

bool TowerController::accept(int command, const char* json, Json::Value& data) {
    Json::Value root;
    if (acceptReply(json, root)) {
        data = reply::object(root, "data");
        return true;
    }
    if (command == kBuyBuff && m_nPendingBuffId != -1) {
        // The id is copied and cleared before the model notifies its observers, so the field is
        // already free if one of them reads or sets it through this controller.
        const int buffId = m_nPendingBuffId;
        m_nPendingBuffId = -1;
        model()->updateBuffState(buffId, false);
    }
    // Observers receive the address of this local, so they must read the command during the call.
    // The cause of the refusal is not passed on.
    int refused = command;
    model()->updateUI(OBS_PARAM_TYPE_TOWER_REFUSED, &refused);
    return false;
}

void TowerController::onRecvMessage(int command, const char* json) {
    using Handler = void (*)(TowerController*, const Json::Value&);
    // The table is built on the first message and then shared. Handlers that need the controller
    // get it as self, because a lambda without captures is what converts to a plain function
    // pointer.
    static const std::map<int, Handler> handlers = {
        {kTowerMainInfo, [](TowerController* self, const Json::Value& data) { self->procTowerMainInfo(data); }},
        {kTowerSweep, [](TowerController* self, const Json::Value& data) { self->procTowerSweep(data); }},
        {kTowerSweepSettlement,
         [](TowerController* self, const Json::Value& data) { self->procTowerSweepSettlement(data); }},
        {kTowerRanking, [](TowerController*, const Json::Value& data) { procRanking(kTowerRanking, data); }},
        {kResetTower, [](TowerController*, const Json::Value& data) { procResetTower(data); }},
        {kTrailMainInfo, [](TowerController* self, const Json::Value& data) { self->procTrailMainInfo(data); }},
        {kBuyBuff,
         [](TowerController* self, const Json::Value& data) {
             // An accepted purchase has nothing to take back, so the id is cleared before the new
             // totals are stored.
             self->m_nPendingBuffId = -1;
             procBuyBuff(data);
         }},
        {kTrailRanking, [](TowerController*, const Json::Value& data) { procRanking(kTrailRanking, data); }},
        {kTrailReward, [](TowerController*, const Json::Value& data) { procTrailReward(data); }},
        {kTrailOp, [](TowerController*, const Json::Value& data) { procGetTrailOp(data); }},
        {kOpenTreasure, [](TowerController*, const Json::Value& data) { procOpenTreasure(data); }},
        {kRefreshTreasure, [](TowerController*, const Json::Value& data) { procRefreshTreasure(data); }},
    };
    const auto handler = handlers.find(command);
    // Unknown commands and empty bodies stop here, before accept, so they cause no refusal notice.
    if (handler == handlers.end() || json == nullptr || *json == '\0') return;
    Json::Value data;
    if (accept(command, json, data)) handler->second(this, data);
}

void TowerController::procTowerMainInfo(const Json::Value& data) {
    TowerModel* tower = model();
    const int curId = reply::toInt(data, "curId");
    const int topId = reply::toInt(data, "topId");
    const auto& floors = tower->getTowerFloorInfo();
    // A top id of 0 is let through as no floor reached yet. Other unknown ids are only logged, and
    // the reply is still used.
    if (floors.count(curId) == 0 || (topId != 0 && floors.count(topId) == 0)) {
        engine::log("TowerController: tower ids %d and %d are not both loaded floors", curId, topId);
    }
    tagTowerMainInfo info;
    // The reply names floors by table id while the model counts them by number; floorInfo converts
    // back when it needs the row.
    info.nCurFloor = TowerModel::towerId2Floor(curId);
    info.nTopFloor = TowerModel::towerId2Floor(topId);
    info.nResetCount = reply::toInt(data, "resetcount");
    info.bTopFlag = reply::toInt(data, "topFlag") == 1;
    info.nNeedSeconds = reply::toInt(data, "needSeconds");
    info.bSweeping = info.nNeedSeconds >= 1;
    info.bCleanUp = reply::toInt(data, "cleanUpFlag") != 0;
    // The record is stored before checkCurFloor, which publishes the current floor from it. The
    // floor count is not set here because updateTowerMainInfo fills it in.
    tower->updateTowerMainInfo(info);
    checkCurFloor(TOWER_TYPE_TOWER);
    // A count started with 0 would ask for a settlement on its first tick although no sweep is
    // running.
    if (info.nNeedSeconds >= 1) startCountDown(info.nNeedSeconds);
}

void TowerController::procTowerSweep(const Json::Value& data) {
    model()->setTowerSweepState(true);
    // Here 0 seconds is allowed: the first tick then publishes 0 and requests the settlement
    // straight away.
    startCountDown(reply::toInt(data, "needSeconds"));
}

void TowerController::procTowerSweepSettlement(const Json::Value& data) {
    m_SweepSettlement.nCoin = reply::toInt(data, "getCoin");
    m_SweepSettlement.nExp = reply::toInt(data, "getExp");
    const Json::Value& items = reply::object(data, "getItemList");
    if (items.isObject()) {
        for (const std::string& name : items.getMemberNames()) {
            // The item ids are the member names, so "1203": 5 is stored as 1203 -> 5.
            m_SweepSettlement.mapItem.emplace(leading::toInt(name.c_str()), reply::toInt(items, name.c_str()));
        }
    }
    // The bag, the heroes and the player record are brought up to date first, so windows that
    // react to the settlement find the new values there. The settlement stays in the member
    // afterwards for checkUISweepSettlement.
    procChangeInfo(reply::object(data, "changeInfo"));
    model()->updateSweepSettlement(&m_SweepSettlement);
    // Runs after procChangeInfo has passed the new player data to MainModel.
    LevelUpController::getInstance()->checkLevelUp(nullptr);
}

void TowerController::procRanking(int command, const Json::Value& data) {
    tagUI_TRAIL_RANKING_PARAM ranking;
    // Negative values, such as -1, are shown as 0; the same holds for the floors below.
    ranking.nOrderNum = std::max(reply::toInt(data, "orderNum"), 0);
    ranking.nTopFloor = std::max(reply::toInt(data, "topId"), 0);
    const Json::Value& list = reply::array(data, "orderList");
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const Json::Value& entry = list[i];
        tagRankingData row;
        row.nPetResId = reply::toInt(entry, "petResId");
        row.nTotalAtk = reply::toInt(entry, "totalAtk");
        row.strNickname = reply::toString(entry, "nickname");
        row.nTopFloor = std::max(reply::toInt(entry, "topId"), 0);
        row.nVipLevel = reply::toInt(entry, "vipLevel");
        row.strGroup = reply::toString(entry, "group");
        // The reply's order is the ranking. Indexes start at 0, so rows 0, 1 and 2 get the
        // top-three mark and row 3 does not.
        row.nIndex = static_cast<int>(i);
        row.bTopThree = i < 3;
        row.vcFormation = lineUp(entry, "a ranking row");
        ranking.vcRanking.push_back(std::move(row));
    }
    model()->updateRanking(command == kTowerRanking ? TOWER_TYPE_TOWER : TOWER_TYPE_TRAIL, ranking);
}

void TowerController::procResetTower(const Json::Value& data) {
    // Read before resetTower, which may raise the purchase count and with it the price. With
    // prices 50|100 and no purchase yet, this gives 50, while after a counted purchase it would
    // give 100.
    const int cost = model()->getTowerResetCost();
    MainModel* main = MainModel::getInstance();
    main->setGold(reply::toInt(data, "gold"), false);
    main->notifyObservers(nullptr);
    TalkingData::onPurchase(text(kTextResetTower), 1, cost);
    model()->resetTower();
}

void TowerController::procTrailMainInfo(const Json::Value& data) {
    tagTrailMainInfo info;
    info.nCurFloor = reply::toInt(data, "curId");
    info.nTopFloor = reply::toInt(data, "topId");
    info.nScore = reply::toInt(data, "score");
    info.nStarNum = reply::toInt(data, "starNum");
    info.nGold = reply::toInt(data, "gold");
    info.bTopFlag = reply::toInt(data, "topFlag") == 1;
    const Json::Value& buffs = reply::object(data, "buffList");
    for (const std::string& name : buffs.getMemberNames()) {
        info.mapBuff[name] = static_cast<float>(reply::toDouble(buffs, name.c_str()));
    }
    // This replaces the whole record, so it must come before checkCurFloor, which may step the
    // stored floor back and then publishes it.
    model()->updateTrailMainInfo(info);
    checkCurFloor(TOWER_TYPE_TRAIL);
}

void TowerController::procBuyBuff(const Json::Value& data) {
    std::map<std::string, float> buffs;
    const Json::Value& list = reply::object(data, "buffList");
    for (const std::string& name : list.getMemberNames()) {
        buffs[name] = static_cast<float>(reply::toDouble(list, name.c_str()));
    }
    // Only the stars and the buff totals come from the reply. The bought mark was already set by
    // handleBuyBuff.
    model()->updateStarCount(reply::toInt(data, "starNum"), std::move(buffs));
}

// The order matters: the gains are measured against the old bag, then the bag is updated, and only
// then are the gains published. Swapping the first two would turn the gains into 0.
void TowerController::procTrailReward(const Json::Value& data) {
    applyGoldAndItems(data);
    const Json::Value& items = reply::array(data, "itemList");
    std::map<int, int> gained = gains(items);
    applyItems(data);
    TowerModel* tower = model();
    tower->updateTrailReward(std::move(gained));
    // An event type of -1 means that no chest set comes with this reward, and the treasure data
    // stay as they are.
    if (reply::toInt(data, "eventTyp") == -1) return;
    // Must come first: the price calls below only append, and the reset sets the box id back to
    // -1.
    tower->resetTreasureData();
    tower->setTreasureTriggered(reply::toInt(data, "boxId"));
    for (int price : prices(data, "refreshCostList")) tower->addRefreshTreasureCost(price);
    for (int price : prices(data, "costList")) tower->addOpenTreasureCost(price);
}

void TowerController::procGetTrailOp(const Json::Value& data) {
    std::map<int, tagTrailOp> opponents;
    const Json::Value& enemies = reply::object(data, "enemyInfo");
    for (int level = 1; level <= 3; ++level) {
        // The opponents are stored under the text keys "1" to "3". The map uses the same numbers,
        // by which updateTrailOp later finds them.
        const Json::Value& enemy = reply::object(enemies, std::to_string(level).c_str());
        tagTrailOp op;
        op.nId = reply::toInt(enemy, "id");
        op.strName = reply::toString(enemy, "name");
        op.nLevel = reply::toInt(enemy, "level");
        op.nTotalAtk = reply::toInt(enemy, "totalAtk");
        op.vcFormation = lineUp(enemy, "a trial opponent");
        opponents.emplace(level, std::move(op));
    }
    TowerModel* tower = model();
    tower->updateTrailOp(std::move(opponents));
    const int hardLevel = reply::toInt(data, "hardLevel");
    // Sent after the opponents, so the windows already have the list the level refers to. A value
    // outside 1 to 3 is not published.
    if (hardLevel >= 1 && hardLevel <= 3) tower->updateTrailOpState(hardLevel);
}

void TowerController::procOpenTreasure(const Json::Value& data) {
    TowerModel* tower = model();
    // onTreasureOpend below removes this price from the queue, so it is read now for the purchase
    // report.
    const int cost = tower->getNextTreasureCost();
    applyGoldAndItems(data);
    TalkingData::onPurchase(text(kTextOpenTreasure), 1, cost);
    applyItems(data);
    std::map<int, int> shown;
    for (const Json::Value& item : reply::array(data, "showItem")) {
        shown.emplace(reply::toInt(item, "id"), reply::toInt(item, "amount"));
    }
    if (shown.empty()) {
        engine::log("TowerController: an opened chest without \"showItem\"");
        // The opening still counts and uses up its price, but the id -1 makes isTreasureOpend
        // report no item.
        tower->onTreasureOpend(-1, 0);
    } else {
        // The map is sorted, so if several items are listed, the one with the lowest id is
        // reported.
        tower->onTreasureOpend(shown.begin()->first, shown.begin()->second);
    }
    tower->updateGold(reply::toInt(data, "gold"));
}

void TowerController::procRefreshTreasure(const Json::Value& data) {
    TowerModel* tower = model();
    // Taken before refreshTreasure removes it from the queue; afterwards the front would be the
    // price of the following refresh.
    const int cost = tower->getRefreshTreasureCost();
    const int newGold = reply::toInt(data, "gold");
    MainModel::getInstance()->setGold(newGold, false);
    TalkingData::onPurchase(text(kTextRefreshTreasure), 1, cost);
    // False marks a paid refresh, which uses up one refresh price, unlike the first showing in
    // firstUpdateTreasure.
    tower->refreshTreasure(reply::toInt(data, "boxId"), false);
    tower->updateGold(newGold);
}

void TowerController::procChangeInfo(const Json::Value& block) {
    ToolModel* tools = ToolModel::getInstance();
    // A block without the bag's sizes must not empty the bag's capacity.
    if (reply::has(block, "pkgsize")) {
        tools->updateBackpackUsedCount(reply::toInt(block, "pkgUsesize"), reply::toInt(block, "pkgsize"));
    }
    HeroModel::getInstance()->updateData(reply::array(block, "petList"));
    tools->updateToolJsonData(reply::array(block, "itemList"), nullptr, nullptr);
    MainModel::getInstance()->updateData(block, nullptr);
}
