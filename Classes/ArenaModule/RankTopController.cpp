/*
 * Listens on the socket link from construction to destruction, sends a request carrying the wanted
 * list kind, and passes the "data" of a 12030 reply that acceptReply lets through to RankTopModel,
 * which stores it for the leaderboard screen to read.
 */
#include "ArenaModule/RankTopController.h"

#include "ArenaModule/RankTopModel.h"
#include "Communication/SocketCommunicator.h"
#include "Utils/Text/JsonReader.h"

RankTopController::RankTopController() { SocketCommunicator::getInstance()->addListener(this); }

RankTopController::~RankTopController() { SocketCommunicator::getInstance()->removeListener(this); }

void RankTopController::sendGetRankTopListMsg(int type) {
    Json::Value body;
    body["type"] = type;
    SocketCommunicator::getInstance()->sendMessage(kRankTopList, reply::compact(body).c_str());
}

void RankTopController::onRecvMessage(int command, const char* json) {
    if (command == kRankTopList) parseRankTopListMsg(json);
}

void RankTopController::parseRankTopListMsg(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    RankTopModel::getInstance()->initFromSvr(reply::object(root, "data"));
}
