/*
 * Takes the star-lighting replies off the socket and hands the "data" object of each accepted one
 * to StarsSuModel, which does the parsing.
 */
#include "StarsSuModule/StarsSuReplies.h"

#include "Communication/SocketCommunicator.h"
#include "StarsSuModule/StarsSuController.h"
#include "StarsSuModule/StarsSuModel.h"
#include "Utils/Text/JsonReader.h"

// Listening starts with construction, so getInstance has to have run before the first reply
// arrives.
StarsSuReplies::StarsSuReplies() { SocketCommunicator::getInstance()->addListener(this); }

StarsSuReplies::~StarsSuReplies() { SocketCommunicator::getInstance()->removeListener(this); }

void StarsSuReplies::onRecvMessage(int command, const char* json) {
    if (command == StarsSuController::kGetStarsInfo) processGetStarInfoData(json);
    if (command == StarsSuController::kAstrology) processonAstrologyAndBreakOut(json);
}

bool StarsSuReplies::processGetStarInfoData(const char* json) {
    Json::Value root;
    // A refused reply leaves before the model is touched, so the progress stored earlier stays.
    if (!acceptReply(json, root)) return true;
    StarsSuModel::getInstance()->parseGetStarInfoData(reply::object(root, "data"));
    return false;
}

bool StarsSuReplies::processonAstrologyAndBreakOut(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return true;
    StarsSuModel::getInstance()->parseAstrologyAndBreakOut(reply::object(root, "data"));
    return false;
}
