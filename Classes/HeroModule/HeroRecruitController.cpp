/*
 * Sends the recruit command and applies its reply to the player, hero and item stores before
 * telling the hero store's observers. The single instance registers itself as a socket listener
 * when first created and unregisters when destroyed.
 */
#include "HeroModule/HeroRecruitController.h"

#include "Communication/SocketCommunicator.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroNotice.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Log.h"

namespace {

// The template of the first hero the reply adds, or 0.
int recruitedTemplate(const Json::Value& heroes) {
    // Entries with another "stat" are passed over; if several were added, the first one wins.
    for (const Json::Value& hero : heroes) {
        if (reply::toString(hero, "stat") == "I") return reply::toInt(hero, "templateId");
    }
    return 0;
}

}  // namespace

HeroRecruitController::HeroRecruitController() { SocketCommunicator::getInstance()->addListener(this); }

HeroRecruitController::~HeroRecruitController() { SocketCommunicator::getInstance()->removeListener(this); }

void HeroRecruitController::sendRecruitMsg(int itemId) {
    getInstance();  // listening before the reply can come
    Json::Value body;
    body["itemId"] = itemId;
    const std::string text = reply::compact(body);
    engine::log("%s", text.c_str());
    SocketCommunicator::getInstance()->sendMessage(kRecruit, text.c_str());
}

void HeroRecruitController::onRecvMessage(int command, const char* json) {
    if (command == kRecruit) parseRecruitMsg(json);
}

void HeroRecruitController::parseRecruitMsg(const char* json) {
    Json::Value root;
    // A refused reply changes no store and notifies nobody.
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    // All three stores are updated before the notice, because observers redraw from them during
    // the call.
    MainModel::getInstance()->updateData(data, nullptr);
    const Json::Value& heroes = reply::array(data, "petList");
    HeroModel::getInstance()->updateData(heroes);
    ToolModel::getInstance()->updateToolJsonData(reply::array(data, "itemList"), nullptr, nullptr);
    int templateId = recruitedTemplate(heroes);
    // Points at a local variable, so an observer has to copy the number before returning.
    noticeHeroCommand(kRecruit, &templateId);
    engine::log("%s", json);
    engine::log("recruited hero %d", templateId);
}
