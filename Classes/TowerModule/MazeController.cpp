/*
 * Sends the maze requests over the shared socket and turns their replies into store changes and
 * board calls. onRecvMessage picks out the maze commands, checks the reply and hands its "data" to
 * one process method. Those methods write to MazeModel and MainModel first and call the board
 * last, so the board can read the new state from the stores. The event a roll met stays in
 * MazeModel and is needed again when that event's result arrives.
 */
#include "TowerModule/MazeController.h"

#include <vector>

#include "Communication/SocketCommunicator.h"
#include "MainModule/MainModel.h"
#include "TowerModule/IMazeView.h"
#include "TowerModule/MazeModel.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/StringFormat.h"
#include "engine/Log.h"

namespace {

// The "type" of an event row whose "goldItem" holds an offer to buy.
constexpr int kOfferEvent = 4;

void send(int command, const std::string& body) {
    SocketCommunicator::getInstance()->sendMessage(command, body.c_str());
}

}  // namespace

MazeController::MazeController() { SocketCommunicator::getInstance()->addListener(this); }

// The communicator holds a plain pointer to this object, so it must be taken back before the
// object goes.
MazeController::~MazeController() { SocketCommunicator::getInstance()->removeListener(this); }

void MazeController::onGetAllMazes() { send(kGetAllMazes, ""); }

void MazeController::onRandomRoad() { send(kRandomRoad, ""); }

void MazeController::onGetEventThingInfo(const int& eventId) {
    Json::Value body;
    body["eventId"] = eventId;
    send(kEventThingInfo, reply::compact(body));
}

void MazeController::onOpenBox(const int& mapId) {
    Json::Value body;
    body["mapId"] = mapId;
    const std::string text = reply::compact(body);
    engine::log("%s", text.c_str());
    send(kOpenBox, text);
}

void MazeController::onOpenMapBox(const int& boxId, const int& pos) {
    Json::Value body;
    body["boxId"] = boxId;
    body["pos"] = pos;
    send(kOpenMapBox, reply::compact(body));
}

void MazeController::onOpenBoxEnd() { send(kOpenBoxEnd, ""); }

void MazeController::onRecvMessage(int command, const char* json) {
    // Relies on the six command numbers being consecutive, 14024 to 14029; 14041, the offer
    // purchase, falls outside and is left to its own controller. A command added within the range
    // needs its own case below, or it would be handled as the end of the box opening.
    if (command < kGetAllMazes || command > kOpenBoxEnd) return;
    Json::Value root;
    // A refused or unreadable reply changes nothing; the board must not wait for it.
    if (!acceptReply(json, root)) {
        if (mView != nullptr) mView->onRequestFailed(command);
        return;
    }
    const Json::Value& data = reply::object(root, "data");
    switch (command) {
        case kGetAllMazes: processGetAllMazesData(data); break;
        case kRandomRoad: processRandomRoadData(data); break;
        case kEventThingInfo: processEventThingInfo(data); break;
        case kOpenBox: processOpenBoxData(data); break;
        case kOpenMapBox: processOpenMapBoxData(data); break;
        default: processOpenBoxEndData(); break;
    }
}

void MazeController::processGetAllMazesData(const Json::Value& data) {
    MazeInfoParam& maze = MazeModel::getInstance()->getMazeInfos();
    mNowDate = reply::toInt(data, "nowdate");
    maze.id = reply::toInt(data, "id");
    // Id and move power are written straight into the player record. MazeModel::setMovePower would
    // notify the observers at once, before the gold below is set.
    MainModel::getInstance()->getMainParam()->mazeId = maze.id;
    maze.movePower = reply::toInt(data, "movePower");
    MainModel::getInstance()->getMainParam()->movePower = maze.movePower;
    maze.needTime = reply::toInt(data, "needTime");
    maze.buyTime = reply::toInt(data, "buyTime");
    maze.drawItemId = reply::toInt(data, "drawItemId");
    maze.drawCount = reply::toInt(data, "drawCount");
    maze.goldPrice = reply::toInt(data, "goldPrice");
    // The local clock at arrival, kept apart from the server's "nowdate" in mNowDate.
    maze.receivedAt = static_cast<int>(secondNow());
    MainModel::getInstance()->setGold(reply::toInt(data, "gold"), false);
    MainModel::getInstance()->notifyObservers(nullptr);
    MazeModel::getInstance()->readMapList(reply::array(data, "maplist"));
    maze.openBoxId = reply::toInt(data, "openBoxId");
    // The reply carries the whole list, so entries of an earlier maze must not remain.
    maze.boxItemList.clear();
    for (const Json::Value& entry : reply::array(data, "boxItemList")) {
        maze.boxItemList.push_back(
            {reply::toInt(entry, "id"), reply::toInt(entry, "count"), reply::toInt(entry, "pos")});
    }
    if (mView != nullptr) mView->onGetAllMazesResult(1);
}

void MazeController::processRandomRoadData(const Json::Value& data) {
    MazeModel* model = MazeModel::getInstance();
    MazeInfoParam& maze = model->getMazeInfos();
    // Also clears the id of an earlier fight, which setting the new event id alone would leave
    // pending.
    model->clearMazEvent();
    model->setEventId(reply::toInt(data, "eventId"));
    model->setMovePower(reply::toInt(data, "movePower"));
    maze.needTime = reply::toInt(data, "needTime");
    mNowDate = reply::toInt(data, "nowdate");
    const RowData* event = rowOrLog(DataManager::getInstance()->searchMazeThingById(model->getEventId()),
                                    "MazeController", DATA_MAZ_THING, model->getEventId());
    // Without a row, or with another type, the offer fields keep their values and the board is
    // still told of the roll.
    if (event != nullptr && event->getIntData("type") == kOfferEvent) {
        std::vector<int> offer;
        StringFormat::parseCsvStringVecByDu(event->getStringData("goldItem"), offer);
        // Needs item, count and price in this order: values 5001, 3 and 60 give drawItemId 5001,
        // drawCount 3 and goldPrice 60. A shorter list changes none of the offer fields, so item,
        // price and time stay from one offer; further values are ignored.
        if (offer.size() >= 3) {
            maze.drawItemId = offer[0];
            maze.drawCount = offer[1];
            maze.goldPrice = offer[2];
            maze.buyTime = reply::toInt(data, "buyTime");
            maze.receivedAt = static_cast<int>(secondNow());
        }
    }
    if (mView != nullptr) mView->onRandomRoadResult(1);
}

void MazeController::processEventThingInfo(const Json::Value& data) {
    MazeModel* model = MazeModel::getInstance();
    // The event comes from the last roll's id in the model, not from this reply. If it has no row,
    // the board returns to its first state and processMazesData does not run.
    if (rowOrLog(DataManager::getInstance()->searchMazeThingById(model->getEventId()), "MazeController", DATA_MAZ_THING,
                 model->getEventId()) == nullptr) {
        if (mView != nullptr) mView->gotoFirst();
        return;
    }
    // Done before the view is tested, because this call also stores the gains and they must arrive
    // without a board too.
    const _Maze_ReWard_Show reward = model->processMazesData(data);
    if (mView != nullptr) mView->onRewardResult(reward);
}

void MazeController::processOpenBoxData(const Json::Value& data) {
    const int boxId = reply::toInt(data, "boxId");
    // Replaces all held pieces: one missing from this list is gone afterwards, whereas
    // processMazesData keeps such a piece.
    MazeModel::getInstance()->readMapList(reply::array(data, "maplist"));
    if (mView != nullptr) mView->onOpenBoxResult(boxId);
}

void MazeController::processOpenMapBoxData(const Json::Value& data) {
    // The card's changes are stored by this call, so it too must not depend on a registered board.
    const ChoosedItemReward reward = MazeModel::getInstance()->processMazesOpenCardData(data);
    if (mView != nullptr) mView->onRewardOpenCardResult(reward);
}

void MazeController::processOpenBoxEndData() {
    if (mView != nullptr) mView->onOpenBoxEndResult();
}
