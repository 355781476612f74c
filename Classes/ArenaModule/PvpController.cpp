/*
 * Sends the arena's requests and passes the accepted replies to PvpModel, which stores them and
 * tells the screens. Sending returns at once; the result arrives later in onRecvMessage.
 */
#include "ArenaModule/PvpController.h"

#include "ArenaModule/PvpModel.h"
#include "Communication/SocketCommunicator.h"
#include "Utils/Text/JsonReader.h"

// Registration lasts as long as the instance: the destructor takes the listener out, so the
// communicator is not left with a dangling pointer.
PvpController::PvpController() { SocketCommunicator::getInstance()->addListener(this); }

PvpController::~PvpController() { SocketCommunicator::getInstance()->removeListener(this); }

void PvpController::getPvpInfo() { SocketCommunicator::getInstance()->sendMessage(kPvpInfo, ""); }

void PvpController::getRank() { SocketCommunicator::getInstance()->sendMessage(kRank, ""); }

void PvpController::getPvpPrize(int rewardType) {
    Json::Value body;
    body["rewardType"] = rewardType;
    SocketCommunicator::getInstance()->sendMessage(kPrize, reply::compact(body).c_str());
}

void PvpController::buyPvpCount(int times) {
    Json::Value body;
    body["times"] = times;
    SocketCommunicator::getInstance()->sendMessage(kBuyCount, reply::compact(body).c_str());
}

void PvpController::onRecvMessage(int command, const char* json) {
    // Commands outside these four are dropped before their JSON is read.
    if (command != kPvpInfo && command != kRank && command != kPrize && command != kBuyCount) return;
    Json::Value root;
    if (!acceptReply(json, root)) return;
    // The rank reply carries a list in "data", the other three an object.
    const Json::Value& data = command == kRank ? reply::array(root, "data") : reply::object(root, "data");
    PvpModel* model = PvpModel::getInstance();
    switch (command) {
        case kPvpInfo: model->parsePvpInfoData(data); break;
        case kRank: model->parsepvpRankData(data); break;
        case kPrize: model->parsePvpPrizeData(data); break;
        // Only kBuyCount can get here, thanks to the check at the top. A new command needs both an
        // entry there and a case here.
        default: model->parsePvpCount(data); break;
    }
}
