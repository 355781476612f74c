#include "HeroReset/HeroResetController.h"

#include "Communication/SocketCommunicator.h"
#include "Utils/Text/JsonReader.h"

#include <json/value.h>

void HeroResetController::sendHeroReset(int heroId) {
    Json::Value body;
    body["HeroId"] = heroId;
    SocketCommunicator::getInstance()->sendMessage(kResetPreview, reply::compact(body).c_str());
}
