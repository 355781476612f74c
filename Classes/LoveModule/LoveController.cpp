/*
 * Sends the affection requests and hands their replies to LoveModel. The requests, most of them a
 * small JSON body, go through send, which first makes sure that the single instance exists and
 * listens to the socket. Replies come back in onRecvMessage, which picks a parser by command
 * number, checks the reply, reports a purchase and then lets the parser fill the store. Nothing is
 * remembered between request and reply, so a parser has only the reply and what LoveModel already
 * holds.
 */
#include "LoveModule/LoveController.h"

#include "Communication/SocketCommunicator.h"
#include "LoveModule/LoveModel.h"
#include "SDK/TalkingData.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"

namespace {

constexpr int kTextBuyGuess = 20281;
constexpr int kTextChangeGuess = 20282;
constexpr int kGiftShop = 2;

using Parse = void (LoveModel::*)(const Json::Value&);

// Returns null for a command without a case, which onRecvMessage takes as not its own. A new
// command needs a case here as well as its constant, or its reply is dropped without an event.
Parse parserOf(int command) {
    switch (command) {
        case LoveController::kHeroList: return &LoveModel::parseHeroListInfoData;
        case LoveController::kSendGift: return &LoveModel::parseHeroSendGiftData;
        case LoveController::kPlayMap: return &LoveModel::parseHeroPlayMapData;
        case LoveController::kChooseMap: return &LoveModel::parseHeroChooseMapData;
        case LoveController::kMapEvent: return &LoveModel::parseHeroChooseMapEvent;
        case LoveController::kFingerGuess: return &LoveModel::parseHeroFingerGuessData;
        case LoveController::kBuyGift: return &LoveModel::parseHeroBuyGiftData;
        case LoveController::kGuessCountInfo: return &LoveModel::parseGuessCountInfo;
        case LoveController::kBuyGuessCount: return &LoveModel::parseGuessCount;
        case LoveController::kChangeGuess: return &LoveModel::parseChangeGuess;
        case LoveController::kGuessPrize: return &LoveModel::parseGetGuessPrize;
        case LoveController::kAddAttribute: return &LoveModel::parseAddAttribute;
        case LoveController::kResetAttribute: return &LoveModel::parseResetAttribute;
        default: return nullptr;
    }
}

// The purchases the analytics hear of, at the price the store held before the reply.
void reportPurchase(int command) {
    LoveModel* model = LoveModel::getInstance();
    // The store takes these prices from earlier replies: the buying price from kGuessCountInfo,
    // the changing price from kFingerGuess.
    if (command == LoveController::kBuyGuessCount) {
        TalkingData::onPurchase(DataManager::getInstance()->searchCommonTexdtById(kTextBuyGuess), 1,
                                model->getBuyGuessPrice());
    } else if (command == LoveController::kChangeGuess) {
        TalkingData::onPurchase(DataManager::getInstance()->searchCommonTexdtById(kTextChangeGuess), 1,
                                model->getChangeGuessPrice());
    }
}

}  // namespace

// The socket is given a bare pointer to this object, so the destructor has to take it back.
LoveController::LoveController() { SocketCommunicator::getInstance()->addListener(this); }

LoveController::~LoveController() { SocketCommunicator::getInstance()->removeListener(this); }

void LoveController::send(int command, const char* text) {
    getInstance();  // listening before the reply can come
    SocketCommunicator::getInstance()->sendMessage(command, text);
}

// The temporary string lives until the end of the full expression, so its c_str() is valid for the
// whole inner call but must not be kept after it.
void LoveController::send(int command, const Json::Value& body) { send(command, reply::compact(body).c_str()); }

void LoveController::sendPetId(int command, int petId) {
    Json::Value body;
    body["petId"] = petId;
    send(command, body);
}

// For example, chooseMap(7, 3) comes here with the key "mapId" and sends petId 7 and mapId 3.
void LoveController::sendPetId(int command, int petId, const char* key, int value) {
    Json::Value body;
    body["petId"] = petId;
    body[key] = value;
    send(command, body);
}

void LoveController::getHeroListInfo() { send(kHeroList, ""); }

void LoveController::sendGift(int petId, int itemId, int count) {
    Json::Value body;
    body["petId"] = petId;
    body["itemId"] = itemId;
    body["count"] = count;
    send(kSendGift, body);
}

void LoveController::playMap(int petId) { sendPetId(kPlayMap, petId); }

void LoveController::chooseMap(int petId, int mapId) { sendPetId(kChooseMap, petId, "mapId", mapId); }

void LoveController::mapEvent(int petId, int mapId, int curCoords, int tarCoords, int event) {
    Json::Value body;
    body["petId"] = petId;
    body["mapId"] = mapId;
    body["curCoords"] = curCoords;
    body["tarCoords"] = tarCoords;
    body["event"] = event;
    send(kMapEvent, body);
}

// The hand travels under the key "outcome", the same key under which the reply brings the value
// for mFingerOutcome.
void LoveController::fingerGuess(int petId, int hand) { sendPetId(kFingerGuess, petId, "outcome", hand); }

// The one request with a body that names no pet; the shop is told by the module field instead.
void LoveController::buyGift(int itemId, int amount) {
    Json::Value body;
    body["itemId"] = itemId;
    body["amount"] = amount;
    body["module"] = kGiftShop;
    send(kBuyGift, body);
}

void LoveController::buyGuessCountInfo(int petId) { sendPetId(kGuessCountInfo, petId); }

void LoveController::buyGuessCount(int petId) { sendPetId(kBuyGuessCount, petId); }

void LoveController::changeGuess(int petId, int type) { sendPetId(kChangeGuess, petId, "type", type); }

void LoveController::getGuseePrize(int petId, int index) { sendPetId(kGuessPrize, petId, "index", index); }

void LoveController::addAttribute(int petId, int type) { sendPetId(kAddAttribute, petId, "type", type); }

void LoveController::resetAttribute(int petId) { sendPetId(kResetAttribute, petId); }

void LoveController::onRecvMessage(int command, const char* json) {
    const Parse parse = parserOf(command);
    // Other commands leave here before their text is read, so they cause neither a refusal event
    // nor a parse.
    if (parse == nullptr) return;
    Json::Value root;
    // An unreadable reply is refused like a refused one: parsing it as empty data would
    // empty the lists and put a second marker on the board.
    if (!acceptReply(json, root)) {
        // The event data points at this call's own parameter, so an observer has to copy the int
        // during the notice and must not keep the pointer.
        LoveModel::getInstance()->notifyChange(kCommandRefused, &command);
        return;
    }
    // Stands after the refusal check, so a refused purchase is not reported.
    reportPurchase(command);
    (LoveModel::getInstance()->*parse)(reply::object(root, "data"));
}
