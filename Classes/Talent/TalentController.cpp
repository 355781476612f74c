/*
 * Sends the replace-skill request and writes the server's answer into the main hero, then notifies
 * HeroModel's observers. Each controller listens to the socket from construction to destruction,
 * and onRecvMessage passes on only its own command.
 */
#include "Talent/TalentController.h"

#include "Communication/SocketCommunicator.h"
#include "HeroModule/HeroModel.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Log.h"

TalentController::TalentController() { SocketCommunicator::getInstance()->addListener(this); }

TalentController::~TalentController() { SocketCommunicator::getInstance()->removeListener(this); }

// Changes nothing locally: the hero's skills stay as they are until the reply arrives.
void TalentController::sendReplaceSkillMsg(int sklTyp, int skillId) {
    Json::Value body;
    body["sklTyp"] = sklTyp;
    body["skillId"] = skillId;
    SocketCommunicator::getInstance()->sendMessage(kReplaceSkill, reply::compact(body).c_str());
}

void TalentController::onRecvMessage(int command, const char* json) {
    if (command == kReplaceSkill) parseReplaceSkillMsg(json);
}

void TalentController::parseReplaceSkillMsg(const char* json) {
    Json::Value root;
    if (json == nullptr || !reply::parse(json, root)) return;
    HeroModel* heroes = HeroModel::getInstance();
    if (!throwException(root)) {
        if (HeroParam* main = heroes->getMainHero()) {
            const Json::Value& data = reply::object(root, "data");
            main->atkID = reply::toInt(data, "atkID");
            main->a_sklID = reply::toInt(data, "a_sklID");
            main->p1_sklID = reply::toInt(data, "p1_sklID");
            main->p2_sklID = reply::toInt(data, "p2_sklID");
            main->p3_sklID = reply::toInt(data, "p3_sklID");
        } else {
            engine::log("TalentController: skills replaced without a main hero");
        }
    }
    // Sent after a refused request or a missing main hero too, so observers learn that a reply
    // came, not that it succeeded. Only null or unparsable text ends without a notice.
    ObserverParam notice;
    notice.id = kReplaceSkill;
    heroes->notifyObservers(&notice);
}
