/*
 * Sends the first-recharge claim and spreads its reply over the models. The singleton registers as
 * a socket listener when constructed and picks out its own command; currency, heroes and items are
 * updated before the offer's state, and observers are notified last.
 */
#include "FirstRecharge/FirstRechargeController.h"

#include "Communication/SocketCommunicator.h"
#include "FirstRecharge/FirstRechargeModel.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Text/JsonReader.h"

FirstRechargeController::FirstRechargeController() { SocketCommunicator::getInstance()->addListener(this); }

FirstRechargeController::~FirstRechargeController() { SocketCommunicator::getInstance()->removeListener(this); }

void FirstRechargeController::sendGetRewardMsg() {
    // Creating the instance registers the listener; without it the first reply would find nobody.
    getInstance();  // listening before the reply can come
    SocketCommunicator::getInstance()->sendMessage(kGetReward, "");
}

void FirstRechargeController::onRecvMessage(int command, const char* json) {
    if (command == kGetReward) parseGetRewardMsg(json);
}

void FirstRechargeController::parseGetRewardMsg(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    const Json::Value& changes = reply::object(data, "changeInfo");
    MainModel::getInstance()->updateData(changes, nullptr);
    HeroModel::getInstance()->updateData(reply::array(changes, "petList"));
    ToolModel::getInstance()->updateToolJsonData(reply::array(changes, "itemList"), nullptr, nullptr);
    FirstRechargeModel* model = FirstRechargeModel::getInstance();
    // A reply without payReward keeps the state already known. It must be set before the
    // notification, since observers read it from the model.
    model->setRewardState(reply::toInt(data, "payReward", model->getRewardState()));
    model->notifyChange(kGetReward);
}
