#include "TowerModule/MazeController.h"

#include <json/value.h>

#include "Communication/SocketCommunicator.h"
#include "Utils/Text/JsonReader.h"

void MazeController::onGetEventThingInfo(const int& eventId) {
    Json::Value body;
    body["eventId"] = eventId;
    SocketCommunicator::getInstance()->sendMessage(kEventThingInfo, reply::compact(body).c_str());
}
