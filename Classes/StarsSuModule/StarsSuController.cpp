/*
 * Sends the two star requests through the shared socket, after the constructor has made sure the
 * reply listener exists.
 */
#include "StarsSuModule/StarsSuController.h"

#include "Communication/SocketCommunicator.h"
#include "StarsSuModule/StarsSuReplies.h"
#include "Utils/Text/JsonReader.h"

// Listening before the first reply can come.
StarsSuController::StarsSuController() { StarsSuReplies::getInstance(); }

void StarsSuController::onGetStarsInfo() { SocketCommunicator::getInstance()->sendMessage(kGetStarsInfo, ""); }

void StarsSuController::onAstrologyAndBreakOut(ASTROLOGY_TYPE type) {
    Json::Value body;
    body["operType"] = static_cast<int>(type);
    // The compacted text is a temporary, so its pointer holds only until this call ends.
    SocketCommunicator::getInstance()->sendMessage(kAstrology, reply::compact(body).c_str());
}
