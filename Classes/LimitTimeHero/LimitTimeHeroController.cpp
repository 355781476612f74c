/*
 * Turns the event's requests into link messages and routes the server's replies into the model.
 * Live controllers stand in a shared list in order of creation, and the front one is the
 * registered listener. Sending is static and needs no controller, but replies come in through the
 * registered one. A draw is noted in the model before it is sent and taken back when its reply
 * arrives, which pairs replies with draws by order alone.
 */
#include "LimitTimeHero/LimitTimeHeroController.h"

#include "Communication/SocketCommunicator.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Log.h"

#include <algorithm>
#include <vector>

namespace {

// The live controllers; the first of them is the one registered on the link.
std::vector<LimitTimeHeroController*>& holders() {
    static std::vector<LimitTimeHeroController*> live;
    return live;
}

void sendBody(int command, const Json::Value& body) {
    const std::string text = reply::compact(body);
    engine::log("%s", text.c_str());
    SocketCommunicator::getInstance()->sendMessage(command, text.c_str());
}

}  // namespace

LimitTimeHeroController::LimitTimeHeroController() {
    holders().push_back(this);
    if (holders().size() == 1) SocketCommunicator::getInstance()->addListener(this);
}

LimitTimeHeroController::~LimitTimeHeroController() {
    std::vector<LimitTimeHeroController*>& live = holders();
    // Must be read before the erase, which can change the front. With A registered and B waiting,
    // destroying A hands the listening to B, while destroying B leaves the link untouched.
    const bool registered = !live.empty() && live.front() == this;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (!registered) return;
    SocketCommunicator::getInstance()->removeListener(this);
    if (!live.empty()) SocketCommunicator::getInstance()->addListener(live.front());
}

void LimitTimeHeroController::sendGetTableDataMsg() { SocketCommunicator::getInstance()->sendMessage(kTableData, ""); }

void LimitTimeHeroController::sendGetMainInfoMsg() { SocketCommunicator::getInstance()->sendMessage(kMainInfo, ""); }

void LimitTimeHeroController::sendTakeCardMsg(ActType, ChouKaType kind) {
    Json::Value body;
    body["times"] = kind == CHOU_KA_TEN ? 10 : 1;
    // Noted before sending, because the model records whether the draw is free from its current
    // flag, which a reply overwrites.
    LimitTimeHeroModel::getInstance()->noteDrawSent(kind);
    sendBody(kTakeCard, body);
}

void LimitTimeHeroController::sendGetScoreRewardMsg(int index) {
    Json::Value body;
    body["index"] = index;
    sendBody(kScoreReward, body);
}

void LimitTimeHeroController::onRecvMessage(int command, const char* json) {
    if (command != kTableData && command != kMainInfo && command != kTakeCard && command != kScoreReward) return;
    LimitTimeHeroModel* model = LimitTimeHeroModel::getInstance();
    // A draw's reply answers the oldest draw sent, refused or not.
    const auto sent = command == kTakeCard ? model->takeSentDraw() : std::nullopt;
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    switch (command) {
        case kTableData: model->initActInfoFromSvr(data); break;
        case kMainInfo: model->initMainInfoFromSvr(data); break;
        case kScoreReward: model->getGetScoreBox(data); break;
        // The check at the top leaves only kTakeCard for this branch. The current event's type
        // picks the handler; without an event the result is dropped.
        default: {
            const ActData* act = model->getActData();
            if (act && act->type == ACT_TYPE_HERO) model->setTakeCardData(data, sent);
            if (act && act->type == ACT_TYPE_BOX) model->setOpenBoxData(data, sent);
        }
    }
}
