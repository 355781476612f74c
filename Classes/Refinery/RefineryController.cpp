/*
 * Sends the refine request as compact JSON over the shared socket and routes the reply: accepted
 * data goes to RefineryModel, which applies it and notifies its observers, while a failed reply
 * becomes a different notice from that same model.
 */
#include "Refinery/RefineryController.h"

#include "Communication/SocketCommunicator.h"
#include "Refinery/RefineryModel.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Log.h"

RefineryController::RefineryController() { SocketCommunicator::getInstance()->addListener(this); }

RefineryController::~RefineryController() { SocketCommunicator::getInstance()->removeListener(this); }

void RefineryController::refiney(std::vector<REFINERY_NODE> nodes) {
    getInstance();  // listening before the reply can come
    Json::Value body;
    body["itemList"] = Json::Value(Json::arrayValue);
    for (const REFINERY_NODE& node : nodes) {
        Json::Value entry;
        entry["itemId"] = node.nItemId;
        entry["amount"] = node.nAmount;
        body["itemList"].append(entry);
    }
    SocketCommunicator::getInstance()->sendMessage(kRefine, reply::compact(body).c_str());
}

void RefineryController::onRecvMessage(int command, const char* json) {
    if (command == kRefine) processRefineryData(json);
}

void RefineryController::processRefineryData(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) {
        // Both failures end in the same notice; only a reply that did not parse to an object is
        // logged as well.
        if (!root.isObject()) engine::log("RefineryController: reply %d is not readable", kRefine);
        // The notice carries this local's address, so an observer must copy the int during the
        // call and not keep the pointer.
        int command = kRefine;
        RefineryModel::getInstance()->notifyChange(kCommandRefused, &command);
        return;
    }
    RefineryModel::getInstance()->parseRefineryData(reply::object(root, "data"));
}
