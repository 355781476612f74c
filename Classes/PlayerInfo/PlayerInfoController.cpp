/*
 * Sends the player's name and exchange-code commands and applies their replies to the shared
 * models. A static send method creates the single instance, whose constructor registers it as a
 * socket listener, and onRecvMessage hands each reply to its parser. A parser stores its results
 * first and only then tells PlayerInfoModel the command number, because the screen reads those
 * results while it is being told.
 */
#include "PlayerInfo/PlayerInfoController.h"

#include "Communication/SocketCommunicator.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "PlayerInfo/PlayerInfoModel.h"
#include "SDK/TalkingData.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Log.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kRenameTextId = 20223;
constexpr int kRenamePriceRow = 10090;
constexpr int kGoldId = 11001;
constexpr int kCoinId = 11002;

// What a currency rose by, saturated; 0 for a fall.
int riseOf(int before, int after) {
    // Widened before subtracting, as a difference of two ints can overflow an int. From 100 to 250
    // gives 150, from 250 to 100 gives 0.
    const long long rise = static_cast<long long>(after) - before;
    return static_cast<int>(std::clamp<long long>(rise, 0, std::numeric_limits<int>::max()));
}

}  // namespace

PlayerInfoController::PlayerInfoController() { SocketCommunicator::getInstance()->addListener(this); }

PlayerInfoController::~PlayerInfoController() { SocketCommunicator::getInstance()->removeListener(this); }

// Wraps the value in a one-field object, so a name request for sex 1 goes out as {"sex":1}.
void PlayerInfoController::send(int command, const char* key, const Json::Value& value) {
    getInstance();  // listening before the reply can come
    Json::Value body;
    body[key] = value;
    SocketCommunicator::getInstance()->sendMessage(command, reply::compact(body).c_str());
}

void PlayerInfoController::sendGetRandomNameMsg(int sex) { send(kRandomName, "sex", sex); }

void PlayerInfoController::sendModifyNickNameMsg(std::string nickname) { send(kModifyName, "nickname", nickname); }

void PlayerInfoController::sendExchangeMsg(std::string code) { send(kExchange, "id", code); }

void PlayerInfoController::onRecvMessage(int command, const char* json) {
    switch (command) {
        case kExchange: parseExchangeMsg(json); break;
        case kRandomName: parseGetRandomNameMsg(json); break;
        case kModifyName: parseModifyNickNameMsg(json); break;
        // Commands of other modules are passed over.
        default: break;
    }
}

void PlayerInfoController::parseGetRandomNameMsg(const char* json) {
    Json::Value root;
    // A refused reply stops here: the earlier names stay and the screen is not told.
    if (!acceptReply(json, root)) return;
    mNameList.clear();
    for (const Json::Value& name : reply::array(reply::object(root, "data"), "nameList")) {
        mNameList.push_back(reply::asString(name));
    }
    PlayerInfoModel::getInstance()->tell(kRandomName);
}

void PlayerInfoController::parseModifyNickNameMsg(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    // A balance that did not come keeps the gold shown rather than zeroing it.
    if (reply::has(data, "getGold") && data["getGold"].isNumeric()) {
        MainModel::getInstance()->setGold(reply::toInt(data, "getGold"), false);
    } else {
        engine::log("PlayerInfoController: the rename reply has no gold balance, the gold is kept");
    }
    DataManager* tables = DataManager::getInstance();
    // The price row serves only the purchase report, so the rename still goes through without it.
    if (const RowData* price = tables->searchToolSystemById(kRenamePriceRow)) {
        TalkingData::onPurchase(tables->searchCommonTexdtById(kRenameTextId), 1, price->getIntData("value"));
    } else {
        logMissingRow("PlayerInfoController", DATA_TOOL_SYSTEM, kRenamePriceRow, "the rename is not reported");
    }
    PlayerInfoModel::getInstance()->tell(kModifyName);
}

void PlayerInfoController::parseExchangeMsg(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& info = reply::object(reply::object(root, "data"), "changeInfo");
    std::vector<tagTOOL_New_INFO>* gains = PlayerInfoModel::getInstance()->getNewTools();
    // Emptied first, or the gains of an earlier code would be shown again.
    gains->clear();
    MainModel* player = MainModel::getInstance();
    // Both balances are copied before updateData changes the record they are read from; the gains
    // are the differences afterwards.
    const int gold = player->getMainParam()->gold;
    const int coin = player->getMainParam()->coin;
    player->updateData(info, nullptr);
    // Gold going from 500 to 800 adds an entry of 300; an unchanged or lower balance adds none.
    if (const int rise = riseOf(gold, player->getMainParam()->gold)) gains->push_back({-1, kGoldId, rise});
    if (const int rise = riseOf(coin, player->getMainParam()->coin)) gains->push_back({-1, kCoinId, rise});
    HeroModel::getInstance()->updateData(reply::array(info, "petList"));
    // Receives the same list, so item gains land beside the currency gains.
    ToolModel::getInstance()->updateToolJsonData(reply::array(info, "itemList"), nullptr, gains);
    PlayerInfoModel::getInstance()->tell(kExchange);
}
