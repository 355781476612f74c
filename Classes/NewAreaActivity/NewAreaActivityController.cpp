/*
 * Sends the activity's two requests and turns the replies, and a push from the server, into model
 * updates. Constructing the controller registers it with the socket, and onRecvMessage then sorts
 * messages by command, a reply carrying the same number as its request. Both reply handlers change
 * the stored data first and notify observers last.
 */
#include "NewAreaActivity/NewAreaActivityController.h"

#include "Communication/SocketCommunicator.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "NewAreaActivity/NewAreaActivityModel.h"
#include "SDK/TalkingData.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"

#include <string>
#include <vector>

NewAreaActivityController::NewAreaActivityController() { SocketCommunicator::getInstance()->addListener(this); }

NewAreaActivityController::~NewAreaActivityController() { SocketCommunicator::getInstance()->removeListener(this); }

void NewAreaActivityController::sendGetMainInfoMsg() {
    getInstance();  // listening before the reply can come
    SocketCommunicator::getInstance()->sendMessage(kMainInfo, "");
}

void NewAreaActivityController::sendGetRewardMsg(int taskId) {
    // This may be the first use of the controller, so the listener is created here as well.
    getInstance();
    Json::Value body;
    body["taskId"] = taskId;
    SocketCommunicator::getInstance()->sendMessage(kGetReward, reply::compact(body).c_str());
}

void NewAreaActivityController::onRecvMessage(int command, const char* json) {
    switch (command) {
        case kMainInfo: parseGetMainInfoMsg(json); break;
        case kGetReward: parseGetRewardMsg(json); break;
        case kClaimablePush: parseNewAreaActPushMsg(json); break;
        // Commands that are not listed here are ignored.
        default: break;
    }
}

void NewAreaActivityController::parseGetMainInfoMsg(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    NewAreaActivityModel* model = NewAreaActivityModel::getInstance();
    model->initFromSvr(reply::object(root, "data"));
    model->notifyChange(kMainInfo);
}

// A refused claim forgets the pending offer, or the next accepted claim would be reported
// as its purchase.
void NewAreaActivityController::parseGetRewardMsg(const char* json) {
    Json::Value root;
    // Parsed here and not through acceptReply, because a refusal has work to do before returning.
    if (json == nullptr || !reply::parse(json, root)) return;
    NewAreaActivityModel* model = NewAreaActivityModel::getInstance();
    if (throwException(root)) {
        model->clearCurBuyBox();
        return;
    }
    // Taken as a copy, so the values do not depend on what clearCurBuyBox does to the model.
    const TeJiaBox box = model->getCurBuyBox();
    if (box.pending) {
        DataManager* texts = DataManager::getInstance();
        // For day 3 at price 60 this reports the name text, "3" and the end text as one string,
        // with count 1 and price 60.
        TalkingData::onPurchase(texts->searchCommonTexdtById(kOfferNameText) + std::to_string(box.day) +
                                    texts->searchCommonTexdtById(kOfferNameEndText),
                                1, static_cast<double>(box.price));
        model->clearCurBuyBox();
    }
    const Json::Value& data = reply::object(root, "data");
    const Json::Value& change = reply::object(data, "changeInfo");
    // The changed player data, heroes and items are stored before notifyChange, so observers
    // redraw from the new state.
    MainModel::getInstance()->updateData(change, nullptr);
    HeroModel::getInstance()->updateData(reply::array(change, "petList"));
    std::vector<tagTOOL_New_INFO> gained;
    ToolModel::getInstance()->updateToolJsonData(reply::array(change, "itemList"), nullptr, &gained);
    int taskId = reply::toInt(data, "taskId");
    model->markClaimed(taskId, reply::toInt(data, "buycount"));
    // Observers get the address of a local, valid only during this call; one that needs the id
    // later must copy it.
    model->notifyChange(kGetReward, &taskId);
}

void NewAreaActivityController::parseNewAreaActPushMsg(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    // Only the task list is passed on, whereas the main info reply hands over its whole data
    // object.
    NewAreaActivityModel::getInstance()->updateFromSvr(reply::array(reply::object(root, "data"), "taskList"));
}
