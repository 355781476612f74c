/*
 * Listens on the socket for as long as the object lives and copies the pushed open flag into the
 * player model, then tells that model's observers.
 */
#include "BossModule/BossActStateListener.h"

#include "Communication/SocketCommunicator.h"
#include "MainModule/MainModel.h"
#include "Utils/Text/JsonReader.h"

BossActStateListener::BossActStateListener() { SocketCommunicator::getInstance()->addListener(this); }

BossActStateListener::~BossActStateListener() { SocketCommunicator::getInstance()->removeListener(this); }

void BossActStateListener::onRecvMessage(int command, const char* json) {
    if (command != kStatePush) return;
    Json::Value root;
    if (!acceptReply(json, root)) return;
    MainModel* player = MainModel::getInstance();
    // The push spells it "openFlag", unlike the main information's "openflag".
    player->setBossOpenFlag(reply::toInt(reply::object(root, "data"), "openFlag"));
    // Comes after the flag is stored, so observers already read the new value.
    player->notifyChange(kStatePush);
}
