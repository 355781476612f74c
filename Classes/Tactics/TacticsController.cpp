/*
 * Sends the tactics requests over the socket as compact JSON and passes the replies on to the
 * models they touch. The static senders first make sure the single instance exists, because its
 * constructor is what registers the listener; onRecvMessage() then picks a parser by command
 * number. The parsers share one gate, accept(), and write to no model until it passes. In the two
 * upgrade replies the changes to currencies, heroes and items sit under retData, while the
 * tactics' own state sits directly under data.
 */
#include "Tactics/TacticsController.h"

#include "Communication/SocketCommunicator.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "Tactics/ModelTactics.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Text/JsonReader.h"

TacticsController::TacticsController() { SocketCommunicator::getInstance()->addListener(this); }

// The communicator was handed a plain this, which must not stay registered once the object is
// gone.
TacticsController::~TacticsController() { SocketCommunicator::getInstance()->removeListener(this); }

void TacticsController::send(int command, const Json::Value& body) {
    getInstance();  // listening before the reply can come
    SocketCommunicator::getInstance()->sendMessage(command, reply::compact(body).c_str());
}

// This request has no body to build, so it skips send() and repeats the getInstance() call itself.
void TacticsController::sendGetTacticsListMsg() {
    getInstance();
    SocketCommunicator::getInstance()->sendMessage(kTacticsList, "");
}

void TacticsController::sendUseTacticsMsg(int matrixId) {
    Json::Value body;
    body["matrixId"] = matrixId;
    send(kUseTactics, body);
}

void TacticsController::sendUpgradeRowMsg(std::vector<rowUpMaterial> materials, int row) {
    Json::Value body;
    // With no materials the loop never runs and itemList is left out of the body altogether.
    for (const rowUpMaterial& material : materials) {
        Json::Value entry;
        entry["amount"] = material.amount;
        entry["id"] = material.id;
        body["itemList"].append(entry);
    }
    // ROW_TYPE_BACK, which is 2, goes out as 3.
    body["rowId"] = row + 1;
    send(kUpgradeRow, body);
}

void TacticsController::sendUpgradeTacticsMsg(int matrixId) {
    Json::Value body;
    body["matrixId"] = matrixId;
    send(kUpgradeTactics, body);
}

void TacticsController::onRecvMessage(int command, const char* json) {
    switch (command) {
        case kTacticsList: parseTacticsMsg(json); break;
        case kUseTactics: parseUseTacticsMsg(json); break;
        case kUpgradeRow: parseUpgradeRowMsg(json); break;
        case kUpgradeTactics: parseUpgradeTacticsMsg(json); break;
        default: break;
    }
}

// The parsers return `refused` when this fails, so unreadable text gives the same false as an
// applied reply.
bool TacticsController::accept(const char* json, Json::Value& root, bool& refused) {
    const bool accepted = acceptReply(json, root);
    // A text that is no JSON leaves the root null; a refusal has parsed.
    refused = !accepted && !root.isNull();
    return accepted;
}

bool TacticsController::parseTacticsMsg(const char* json) {
    Json::Value root;
    bool refused = false;
    if (!accept(json, root, refused)) return refused;
    const Json::Value& data = reply::object(root, "data");
    ModelTactics::getInstance()->initFromSvr(data);
    return false;
}

bool TacticsController::parseUseTacticsMsg(const char* json) {
    Json::Value root;
    bool refused = false;
    if (!accept(json, root, refused)) return refused;
    const Json::Value& data = reply::object(root, "data");
    HeroModel::getInstance()->updateData(reply::array(data, "petList"));
    ModelTactics::getInstance()->updateUsedTactics(data);
    return false;
}

bool TacticsController::parseUpgradeRowMsg(const char* json) {
    Json::Value root;
    bool refused = false;
    if (!accept(json, root, refused)) return refused;
    const Json::Value& data = reply::object(root, "data");
    const Json::Value& changed = reply::object(data, "retData");
    MainModel::getInstance()->updateData(changed, nullptr);
    // Heroes are updated on any accepted row upgrade, without the in-use test that
    // parseUpgradeTacticsMsg() makes.
    HeroModel::getInstance()->updateData(reply::array(changed, "petList"));
    ToolModel::getInstance()->updateToolJsonData(reply::array(changed, "itemList"), nullptr, nullptr);
    ModelTactics::getInstance()->updateRowData(data);
    return false;
}

bool TacticsController::parseUpgradeTacticsMsg(const char* json) {
    Json::Value root;
    bool refused = false;
    if (!accept(json, root, refused)) return refused;
    const Json::Value& data = reply::object(root, "data");
    ModelTactics* store = ModelTactics::getInstance();
    const Json::Value& changed = reply::object(data, "retData");
    MainModel::getInstance()->updateData(changed, nullptr);
    // Only the tactics in use changes the heroes' values; read it before the list moves on.
    if (store->isUsedTactics() && reply::toInt(data, "matrixId") / 100 == store->getCurUsingTacticsData().id / 100) {
        // The ids match once their last two digits are dropped: 10203 and 10201 both give 102.
        HeroModel::getInstance()->updateData(reply::array(changed, "petList"));
    }
    ToolModel::getInstance()->updateToolJsonData(reply::array(changed, "itemList"), nullptr, nullptr);
    store->updateTacticsList(reply::array(data, "matrixList"));
    // Asked for last, after the currencies, items and tactics list have taken in the reply.
    store->reflushUIAfterUpTactics();
    return false;
}
