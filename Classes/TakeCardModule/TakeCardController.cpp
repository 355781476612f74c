#include "TakeCardModule/TakeCardController.h"

#include "Communication/SocketCommunicator.h"
#include "TakeCardModule/TakeCardModel.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Log.h"

TakeCardController::TakeCardController() { SocketCommunicator::getInstance()->addListener(this); }

TakeCardController::~TakeCardController() { SocketCommunicator::getInstance()->removeListener(this); }

void TakeCardController::onGetCardInfo() {
    getInstance();  // listening before the reply can come
    SocketCommunicator::getInstance()->sendMessage(kCardInfo, "");
}

void TakeCardController::onTakeCard(const int& buyType, const int& times) {
    TakeCardController* controller = getInstance();
    Json::Value body;
    body["buyType"] = buyType;
    body["times"] = times;
    const std::string text = reply::compact(body);
    engine::log("%s", text.c_str());
    SocketCommunicator::getInstance()->sendMessage(kTakeCard, text.c_str());
    controller->mTakeCardParam = {buyType, times};
}

// A text that is not JSON is dropped: read as empty data it would zero every price and
// mark the pools loaded, or show a draw of no cards.
void TakeCardController::onRecvMessage(int command, const char* json) {
    if (command != kCardInfo && command != kTakeCard) return;
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    if (command == kCardInfo) {
        TakeCardModel::getInstance()->parseGetTakeCardInfoData(data);
    } else {
        TakeCardModel::getInstance()->parseTakeCardResultData(data);
    }
}
