/*
 * Sends the activity requests and turns their replies into changes of the shared stores. A request
 * returns at once; its answer arrives later in onRecvMessage, which picks the handler by command
 * number. The handlers drop a reply that acceptReply refuses, before touching any store. Buying
 * and sweeping adjust the stored daily counts locally, by one entry, and only then announce the
 * result, so observers of the result read the new counts.
 */
#include "ChapterModule/ActivityController.h"

#include "ChapterModule/ActivityModel.h"
#include "Communication/SocketCommunicator.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "SDK/TalkingData.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"

#include <algorithm>
#include <map>

namespace {

// The same key carries an activity id for a purchase and a stage id for a sweep.
void send(int command, int activityOrStage) {
    Json::Value body;
    body["guankaId"] = activityOrStage;
    SocketCommunicator::getInstance()->sendMessage(command, reply::compact(body).c_str());
}

}  // namespace

ActivityController::ActivityController() { SocketCommunicator::getInstance()->addListener(this); }

// The communicator was given this object's address, so it must be withdrawn before the object
// goes.
ActivityController::~ActivityController() { SocketCommunicator::getInstance()->removeListener(this); }

void ActivityController::handleActivityState() { SocketCommunicator::getInstance()->sendMessage(kActivityState, ""); }

void ActivityController::handleBuyActivityTimes(int activityId, int) { send(kBuyTimes, activityId); }

void ActivityController::handleActivityBarrierSweep(int, int barrierId) { send(kSweep, barrierId); }

int ActivityController::handleActivityChallenge(int activityId, int barrierId) {
    return ActivityModel::getInstance()->isActivityBarrierValid(activityId, barrierId);
}

void ActivityController::onRecvMessage(int command, const char* json) {
    switch (command) {
        case kActivityState: procActivityData(json); break;
        case kBuyTimes: procBuyActivityTimesResult(json); break;
        case kSweep: procActivitySweepResult(json); break;
        default: break;
    }
}

void ActivityController::procActivityData(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    std::map<int, tagActivityState> states;
    for (const Json::Value& entry : reply::array(reply::object(root, "data"), "guankaList")) {
        tagActivityState state;
        // An entry without an id is filed under -1. For a repeated id emplace keeps the first
        // entry.
        state.id = reply::toInt(entry, "id", -1);
        state.saleTimes = reply::toInt(entry, "saleTimes");
        state.useableTimes = reply::toInt(entry, "useableTimes");
        state.totalTimes = reply::toInt(entry, "totalTimes");
        for (const Json::Value& stage : reply::array(entry, "gkList"))
            state.mapBarrierStar.emplace(reply::toInt(stage, "id", -1), reply::toInt(stage, "star"));
        states.emplace(state.id, std::move(state));
    }
    ActivityModel::getInstance()->updateActivityList(states);
}

void ActivityController::procBuyActivityTimesResult(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    ActivityModel* model = ActivityModel::getInstance();
    const int activity = reply::toInt(data, "guankaId", -1);
    MainModel* player = MainModel::getInstance();
    // The new gold is set with the flag false and observers are told by the separate call after
    // it.
    player->setGold(reply::toInt(data, "gold"), false);
    player->notifyObservers(nullptr);
    // Read before saleTimes goes up: the model prices the next purchase from that count, so
    // afterwards it would give the price of the one to follow. The -1 for a missing price list is
    // reported as 0.
    const int price = std::max(0, model->getBuyActivityCost(activity));
    TalkingData::onPurchase(DataManager::getInstance()->searchCommonTexdtById(kPurchaseText), 1, price);
    tagActivityState state;
    if (model->getActivityState(activity, state)) {
        // Widened to long long so that adding one at the int limit cannot overflow before
        // saturatedInt narrows it.
        state.useableTimes = saturatedInt(state.useableTimes + 1LL);
        state.saleTimes = saturatedInt(state.saleTimes + 1LL);
        model->updateActivityState(state);
    }
    model->onBuySuccess();
}

void ActivityController::procActivitySweepResult(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    ActivityModel* model = ActivityModel::getInstance();
    // The request names the stage; a server that echoes it would name no activity, so the
    // entry goes to the activity of the sweep just sent.
    int activity = reply::toInt(data, "guankaId", -1);
    if (!model->hasActivity(activity)) activity = model->getCurActivityId();
    tagActivityState state;
    // An activity the store does not know has no count to lower, but the items, heroes and player
    // data below are still taken over.
    if (model->getActivityState(activity, state)) {
        state.useableTimes = saturatedInt(state.useableTimes - 1LL);
        model->updateActivityState(state);
    }
    ToolModel::getInstance()->updateToolJsonData(reply::array(data, "itemList"), nullptr, nullptr);
    HeroModel::getInstance()->updateData(reply::array(data, "petList"));
    MainModel::getInstance()->updateData(data, nullptr);
    std::map<int, int> rewards;
    for (const Json::Value& item : reply::array(data, "getItemList"))
        rewards.emplace(reply::toInt(item, "id", -1), reply::toInt(item, "amount"));
    // Observers get a pointer to a local map, so they must copy what they want to keep beyond this
    // call.
    model->updateSweepResult(&rewards);
}
