/*
 * Turns hero actions into JSON commands and carries the replies into the currency, item and hero
 * stores. Each public send method fills a body and hands it to send; the reply later comes to
 * onRecvMessage, which picks a parser by command number. A parser checks the reply, applies its
 * data and only then gives the notice, so that observers read the new state. A reply that is not
 * accepted changes no store here and leads to kCommandRefused instead.
 */
#include "HeroModule/HeroController.h"

#include "Communication/SocketCommunicator.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroNotice.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Text/JsonReader.h"

namespace {

void applyItems(const Json::Value& data) {
    ToolModel::getInstance()->updateToolJsonData(reply::array(data, "itemList"), nullptr, nullptr);
}

void applyHeroes(const Json::Value& data) { HeroModel::getInstance()->updateData(reply::array(data, "petList")); }

// Currencies, items, heroes: what an advance, a star-up or a put-on changes.
void applyAll(const Json::Value& data) {
    MainModel::getInstance()->updateData(data, nullptr);
    applyItems(data);
    applyHeroes(data);
}

}  // namespace

HeroController::HeroController() { SocketCommunicator::getInstance()->addListener(this); }

HeroController::~HeroController() { SocketCommunicator::getInstance()->removeListener(this); }

void HeroController::send(int command, const Json::Value& body) {
    getInstance();  // listening before the reply can come
    SocketCommunicator::getInstance()->sendMessage(command, reply::compact(body).c_str());
}

void HeroController::sendHeroAdvanceMsg(int petId) {
    Json::Value body;
    body["petId"] = petId;
    send(kAdvance, body);
}

void HeroController::sendHeroStarUpMsg(int petId) {
    Json::Value body;
    body["petId"] = petId;
    send(kStarUp, body);
}

void HeroController::sendExchangeChipsMsg(int petId, int count) {
    Json::Value body;
    body["petId"] = petId;
    body["count"] = count;
    send(kExchangeChips, body);
}

// Here itemList is a single object, while in replies it is read as an array. Hero 5 with 2 of item
// 3 sends petId 5 and an itemList holding id 3 and amount 2.
void HeroController::sendUseExpItemMsg(int petId, int id, int amount) {
    Json::Value body;
    body["petId"] = petId;
    body["itemList"]["id"] = id;
    body["itemList"]["amount"] = amount;
    send(kUseExpItem, body);
}

void HeroController::sendEquipPutOnMsg(int petId, int itemId) {
    Json::Value body;
    body["petId"] = petId;
    body["itemId"] = itemId;
    send(kEquipPutOn, body);
}

void HeroController::onRecvMessage(int command, const char* json) {
    switch (command) {
        case kAdvance:
        case kStarUp: parseHeroChangeMsg(command, json); break;
        case kExchangeChips: parseExchangeChipsMsg(json); break;
        case kUseExpItem: parseUseExpItemMsg(json); break;
        case kEquipPutOn: parseEquipPutOnMsg(json); break;
        // Commands that belong to other listeners end here without effect.
        default: break;
    }
}

bool HeroController::acceptOrTell(int command, const char* json, Json::Value& root) {
    if (acceptReply(json, root)) return true;
    // The notice carries the address of a local, so an observer must copy the number during the
    // call and not keep the pointer.
    noticeHeroCommand(kCommandRefused, &command);
    return false;
}

void HeroController::parseHeroChangeMsg(int command, const char* json) {
    Json::Value root;
    if (!acceptOrTell(command, json, root)) return;
    applyAll(reply::object(root, "data"));
    noticeHeroCommand(command);
}

void HeroController::parseExchangeChipsMsg(const char* json) {
    Json::Value root;
    if (!acceptOrTell(kExchangeChips, json, root)) return;
    // Only items are taken from this reply; currencies and heroes in it would be ignored.
    applyItems(reply::object(root, "data"));
    noticeHeroCommand(kExchangeChips);
}

void HeroController::parseUseExpItemMsg(const char* json) {
    Json::Value root;
    if (!acceptOrTell(kUseExpItem, json, root)) return;
    // The currencies a reply may carry are left alone here.
    const Json::Value& data = reply::object(root, "data");
    applyHeroes(data);
    applyItems(data);
    noticeHeroCommand(kUseExpItem);
}

void HeroController::parseEquipPutOnMsg(const char* json) {
    Json::Value root;
    if (!acceptOrTell(kEquipPutOn, json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    applyAll(data);
    const Json::Value& items = reply::array(data, "itemList");
    // The first item's id goes out with the notice: ids 42 and 7 give 42. An empty list, or a
    // first item without an id, gives -1, so observers must expect that value.
    int equipId = items.empty() ? -1 : reply::toInt(items[0], "id", -1);
    noticeHeroCommand(kEquipPutOn, &equipId);
}
