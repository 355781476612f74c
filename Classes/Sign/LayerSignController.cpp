/*
 * Sends the sign-in board's list and claim requests and hands the data of accepted replies to the
 * sign store. The static senders obtain the instance first, because its constructor registers the
 * listener that receives the reply.
 */
#include "Sign/LayerSignController.h"

#include "Communication/SocketCommunicator.h"
#include "Sign/LayerSignModel.h"
#include "Utils/Text/JsonReader.h"

LayerSignController::LayerSignController() { SocketCommunicator::getInstance()->addListener(this); }

LayerSignController::~LayerSignController() { SocketCommunicator::getInstance()->removeListener(this); }

void LayerSignController::sendGetSignList() {
    getInstance();  // listening before the reply can come
    SocketCommunicator::getInstance()->sendMessage(kSignList, "");
}

void LayerSignController::requestSignListOnce() {
    LayerSignController* controller = getInstance();
    if (controller->mListInFlight) return;
    // Set only here, so a list requested through sendGetSignList() does not hold this one back.
    controller->mListInFlight = true;
    SocketCommunicator::getInstance()->sendMessage(kSignList, "");
}

void LayerSignController::sendSignRecvice(int num) {
    getInstance();
    Json::Value body;
    body["num"] = num;
    SocketCommunicator::getInstance()->sendMessage(kSignReceive, reply::compact(body).c_str());
}

void LayerSignController::onRecvMessage(int command, const char* json) {
    if (command == kSignList) parseSignList(json);
    if (command == kSignReceive) parseSignRecvice(json);
}

void LayerSignController::parseSignList(const char* json) {
    // Cleared before the reply is checked; otherwise one refused reply would block
    // requestSignListOnce() from then on.
    mListInFlight = false;
    Json::Value root;
    // A refused list leaves the store's previous board in place.
    if (!acceptReply(json, root)) return;
    LayerSignModel::getInstance()->parseSignData(reply::object(root, "data"));
}

// A claim text that does not parse changes nothing: read as empty it would report a
// claim and show rewards.
void LayerSignController::parseSignRecvice(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    LayerSignModel::getInstance()->parseSignGetData(reply::object(root, "data"));
}
