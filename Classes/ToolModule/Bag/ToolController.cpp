/*
 * Turns bag actions into JSON requests and their replies into store updates and a notice. A
 * request and its reply share one command number, by which onRecvMessage picks the parser. A
 * parser checks the reply, runs applyStores and only then raises the item store's notice, so
 * listeners read stores that are already up to date. The controller keeps no state between request
 * and reply.
 */
#include "ToolModule/Bag/ToolController.h"

#include "Communication/SocketCommunicator.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/ToolTypes.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Log.h"

namespace {

// Currencies, heroes, then items: the item store's notice comes after all three.
const Json::Value& applyStores(const Json::Value& root) {
    // The result refers to data tied to root, so a caller has to keep root alive while reading it.
    const Json::Value& data = reply::object(root, "data");
    MainModel::getInstance()->updateData(data, nullptr);
    HeroModel::getInstance()->updateData(reply::array(data, "petList"));
    ToolModel::getInstance()->updateToolJsonData(reply::array(data, "itemList"), nullptr, nullptr);
    return data;
}

void notifyBag(int command, void* data) { ToolModel::getInstance()->notifyChange(command, data); }

void send(int command, const Json::Value& body) {
    SocketCommunicator::getInstance()->sendMessage(command, reply::compact(body).c_str());
}

}  // namespace

// Replies reach this object only while it is registered; the destructor has to undo this, or the
// communicator would be left with a dangling pointer.
ToolController::ToolController() { SocketCommunicator::getInstance()->addListener(this); }

ToolController::~ToolController() { SocketCommunicator::getInstance()->removeListener(this); }

void ToolController::sendUseToolsMsg(int itemId, int amount, int getItemId) {
    Json::Value body;
    body["itemId"] = itemId;
    body["amount"] = amount;
    body["getItemId"] = getItemId;
    send(kUseTools, body);
}

void ToolController::sendSellToolsMsg(const int& itemId, const int& amount) {
    Json::Value body;
    body["itemId"] = itemId;
    body["amount"] = amount;
    engine::log("%s", reply::compact(body).c_str());
    send(kSellTools, body);
}

void ToolController::sendOpenChestMsg(int itemId) {
    Json::Value body;
    body["itemId"] = itemId;
    send(kOpenChest, body);
}

void ToolController::onRecvMessage(int command, const char* json) {
    switch (command) {
        case kUseTools: parseUseToolsMsg(json); break;
        case kSellTools: parseSellToolsMsg(json); break;
        case kOpenChest: parseOpenChestMsg(json); break;
        default: break;
    }
}

void ToolController::parseUseToolsMsg(const char* json) {
    Json::Value root;
    // A reply that is not accepted ends here: no store changes and no notice goes out.
    if (!acceptReply(json, root)) return;
    const Json::Value& data = applyStores(root);
    int amount = reply::toInt(data, "amount");
    ToolModel* tools = ToolModel::getInstance();
    const int kind = reply::toInt(data, "itemTyp");
    // The rewards go into the item store before the notice, because the notice itself carries only
    // the amount.
    if (kind == TOOL_ITEM_TYPE_BOX) {
        tools->setIsUsedBox(true);
        tools->setUsedBoxInfo(reply::array(data, "showItem"));
    } else if (kind == TOOL_ITEM_TYPE_CHOICE_BOX) {
        // The exchange flag stays as the bag screen set it.
        tools->setExchangeInfo(reply::array(data, "showItem"));
    }
    // Listeners receive the address of a local, which is valid only during this call; one that
    // needs the amount later has to copy it.
    notifyBag(kUseTools, &amount);
}

void ToolController::parseSellToolsMsg(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    int amount = reply::toInt(applyStores(root), "amount");
    notifyBag(kSellTools, &amount);
}

void ToolController::parseOpenChestMsg(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    applyStores(root);
    // This notice carries no data, so a listener has to check the command before it reads through
    // the pointer.
    notifyBag(kOpenChest, nullptr);
}
