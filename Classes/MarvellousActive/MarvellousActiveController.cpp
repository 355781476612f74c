/*
 * Sends the request for the activity list and hands an accepted reply to MarvellousActiveModel,
 * which stores it and notifies the observers.
 */
#include "MarvellousActive/MarvellousActiveController.h"

#include "Communication/SocketCommunicator.h"
#include "MarvellousActive/MarvellousActiveModel.h"
#include "Utils/Text/JsonReader.h"

MarvellousActiveController::MarvellousActiveController() { SocketCommunicator::getInstance()->addListener(this); }

MarvellousActiveController::~MarvellousActiveController() { SocketCommunicator::getInstance()->removeListener(this); }

void MarvellousActiveController::getMaInfo() {
    // Set before sending, so that no reply can come ahead of it.
    m_waiting = true;
    SocketCommunicator::getInstance()->sendMessage(kActList, "");
}

void MarvellousActiveController::onRecvMessage(int command, const char* json) {
    if (command != kActList) return;
    // Cleared before the reply is read: a refused one also ends the wait.
    m_waiting = false;
    processMaInfoData(json);
}

void MarvellousActiveController::processMaInfoData(const char* json) {
    // An unreadable or refused reply keeps the last list.
    Json::Value root;
    if (!acceptReply(json, root)) return;
    MarvellousActiveModel::getInstance()->parseMaInfoData(reply::object(root, "data"));
}
