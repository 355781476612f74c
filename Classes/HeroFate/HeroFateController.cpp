/*
 * Sends the fate requests, with a JSON body where one is needed, and turns their replies into
 * model changes. A reply enters through onRecvMessage, which picks the parser by command number,
 * and the parser stops if acceptReply turns the reply down. Otherwise it writes to FateModel, in
 * some cases also to HeroModel and ToolModel, and then sends a notice with the command number
 * through HeroModel. That order matters: the screen reads the new values back from FateModel when
 * the notice arrives.
 */
#include "HeroFate/HeroFateController.h"

#include "Communication/SocketCommunicator.h"
#include "HeroFate/FateModel.h"
#include "HeroModule/HeroModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace {

// Bonuses are fractions: a value far out of range (or not finite) is held in a range that
// every later sum and percentage can carry.
float bonus(const Json::Value& data, const char* key) {
    constexpr double kLimit = 1000.0;
    const double value = reply::toDouble(data, key);
    // Must come before the clamp: NaN compares false with both limits and would pass through
    // std::clamp unchanged. Infinity also becomes 0 here, while a finite 5000 ends as 1000.
    if (!std::isfinite(value)) return 0.0f;
    return static_cast<float>(std::clamp(value, -kLimit, kLimit));
}

void sendPetId(int command, int petId) {
    Json::Value body;
    body["petId"] = petId;
    SocketCommunicator::getInstance()->sendMessage(command, reply::compact(body).c_str());
}

// The notice and the int behind petId live on the stack, so a receiver has to copy the id during
// the call. Null means that the notice concerns no single hero, as after the full list.
void notifyHeroes(int command, int* petId) {
    ObserverParam notice;
    notice.id = command;
    notice.data = petId;
    HeroModel::getInstance()->notifyObservers(&notice);
}

void applyItems(const Json::Value& data) {
    std::vector<tagTOOL_New_INFO> gains;
    ToolModel::getInstance()->updateToolJsonData(reply::array(data, "itemList"), nullptr, &gains);
}

}  // namespace

HeroFateController::HeroFateController() { SocketCommunicator::getInstance()->addListener(this); }

HeroFateController::~HeroFateController() { SocketCommunicator::getInstance()->removeListener(this); }

void HeroFateController::sendGetFateMsg() { SocketCommunicator::getInstance()->sendMessage(kGetFates, ""); }

void HeroFateController::sendBindFateMsg(int petId, int pos) {
    Json::Value body;
    body["petId"] = petId;
    body["pos"] = pos;
    SocketCommunicator::getInstance()->sendMessage(kBindFate, reply::compact(body).c_str());
}

void HeroFateController::sendCancelFateMsg(int petId) { sendPetId(kCancelFate, petId); }

void HeroFateController::sendrRefreshFateMsg(int petId) { sendPetId(kRefreshFate, petId); }

void HeroFateController::sendReplaceFateMsg(int petId) { sendPetId(kReplaceFate, petId); }

void HeroFateController::onRecvMessage(int command, const char* json) {
    switch (command) {
        case kGetFates: parseGetFateMsg(json); break;
        case kBindFate: parseBindFateMsg(json); break;
        case kCancelFate: parseCancelFateMsg(json); break;
        case kRefreshFate: parseRefreshFateMsg(json); break;
        case kReplaceFate: parseReplaceFateMsg(json); break;
        default: break;
    }
}

void HeroFateController::parseGetFateMsg(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    FateModel* model = FateModel::getInstance();
    // A second answer (the screen entered again before the first came) would add every
    // record twice.
    if (model->isInited()) {
        engine::log("HeroFateController: fate list already loaded, reply ignored");
        return;
    }
    // Set before the entries are read, so an accepted reply with no entries also counts as loaded
    // and the list is not asked for again.
    model->setInited();
    for (const Json::Value& entry : reply::array(reply::object(root, "data"), "fateInfos")) {
        FateItemInfo item;
        item.petId = reply::toInt(entry, "petId");
        item.propTyp = reply::toString(entry, "propTyp");
        item.propVal = bonus(entry, "propVal");
        item.qua = reply::toInt(entry, "qua");
        item.pos = reply::toInt(entry, "pos");
        item.newVal = 0.0f;
        // No tied flag is read from the list: an entry in it is taken as tied. Heroes merely
        // placed on the screen get their records there, with isTied false.
        item.isTied = true;
        model->addFateItem(item);
    }
    notifyHeroes(kGetFates, nullptr);
}

void HeroFateController::parseBindFateMsg(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    int petId = reply::toInt(data, "petId");
    FateModel::getInstance()->updateFateInfo(petId, reply::toString(data, "propTyp"), bonus(data, "propVal"),
                                             reply::toInt(data, "qua"));
    HeroModel::getInstance()->updateData(reply::array(data, "petList"));
    applyItems(data);
    notifyHeroes(kBindFate, &petId);
    FateModel::getInstance()->notifyObservers(nullptr);
}

void HeroFateController::parseCancelFateMsg(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    int petId = reply::toInt(data, "petId");
    // The record stays with its position, just no longer tied, so the hero keeps its slot and can
    // be tied again. A hero without a record is passed over.
    if (FateItemInfo* item = FateModel::getInstance()->getFateInfo(petId)) item->isTied = false;
    HeroModel::getInstance()->updateData(reply::array(data, "petList"));
    notifyHeroes(kCancelFate, &petId);
}

void HeroFateController::parseRefreshFateMsg(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    int petId = reply::toInt(data, "petId");
    if (FateItemInfo* item = FateModel::getInstance()->getFateInfo(petId)) {
        // A refresh does not take the new bonus over yet. The current value goes to propVal and
        // the rolled one waits in newVal and newQua for a replace reply, for example 0.10 kept
        // beside a rolled 0.15.
        item->propVal = bonus(data, "oldVal");
        item->newVal = bonus(data, "newVal");
        item->newQua = reply::toInt(data, "qua");
    }
    applyItems(data);
    notifyHeroes(kRefreshFate, &petId);
    FateModel::getInstance()->notifyObservers(nullptr);
}

void HeroFateController::parseReplaceFateMsg(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    int petId = reply::toInt(data, "petId");
    if (FateItemInfo* item = FateModel::getInstance()->getFateInfo(petId)) {
        // After this propVal equals newVal, which is how checkNeedReplaceFate on the screen sees
        // that no better roll is waiting. The values come from the earlier refresh reply.
        item->propVal = item->newVal;
        item->qua = item->newQua;
    }
    HeroModel::getInstance()->updateData(reply::array(data, "petList"));
    notifyHeroes(kReplaceFate, &petId);
}
