/*
 * Sends the two requests of a hero reset, preview and confirmation, and handles their replies. The
 * instance listens on the socket from construction to destruction, and onRecvMessage passes each
 * reply to the parser for its command. A preview only fills HeroResetModel; a confirmation updates
 * the main, hero and item data and then announces that the reset is done.
 */
#include "HeroReset/HeroResetController.h"

#include "Communication/SocketCommunicator.h"
#include "HeroModule/HeroModel.h"
#include "HeroReset/HeroResetModel.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Log.h"

#include <json/value.h>

HeroResetController::HeroResetController() { SocketCommunicator::getInstance()->addListener(this); }

// Must undo the constructor's registration, or the communicator would be left with a pointer to a
// destroyed listener.
HeroResetController::~HeroResetController() { SocketCommunicator::getInstance()->removeListener(this); }

void HeroResetController::sendHeroReset(int heroId) {
    Json::Value body;
    body["HeroId"] = heroId;
    SocketCommunicator::getInstance()->sendMessage(kResetPreview, reply::compact(body).c_str());
}

void HeroResetController::sendHeroResetMsg(int heroId, int gold) {
    getInstance();  // listening before the reply can come
    Json::Value body;
    body["HeroId"] = heroId;
    body["gold"] = gold;
    SocketCommunicator::getInstance()->sendMessage(kResetConfirm, reply::compact(body).c_str());
}

void HeroResetController::onRecvMessage(int command, const char* json) {
    if (command == kResetPreview) parseHeroReset(json);
    if (command == kResetConfirm) parseHeroResetYes(json);
}

void HeroResetController::parseHeroReset(const char* json) {
    if (json == nullptr || *json == '\0') return;
    Json::Value root;
    // An unreadable preview is no preview: the open dialog keeps what it shows.
    if (!reply::parse(json, root)) {
        engine::log("HeroResetController: preview reply is not JSON, ignored");
        return;
    }
    if (throwException(root)) return;
    HeroResetModel::getInstance()->parseHeroData(reply::object(root, "data"));
}

void HeroResetController::parseHeroResetYes(const char* json) {
    Json::Value root;
    // An unreadable confirmation is no reset done: the dialog stays for a retry or cancel.
    if (json == nullptr || !reply::parse(json, root)) {
        engine::log("HeroResetController: confirmation reply is not JSON, ignored");
        return;
    }
    // A reply for which throwException returns true ends here, before any of the stores is
    // changed.
    if (throwException(root)) return;
    const Json::Value& data = reply::object(root, "data");
    MainModel::getInstance()->updateData(data, nullptr);
    HeroModel::getInstance()->updateData(reply::array(data, "petList"));
    ToolModel::getInstance()->updateToolJsonData(reply::array(data, "itemList"), nullptr, nullptr);
    // Notified last, so that listeners reading the stores find heroes and items as they are after
    // the reset.
    HeroResetModel::getInstance()->notify(HERO_RESET_DONE, nullptr);
}
