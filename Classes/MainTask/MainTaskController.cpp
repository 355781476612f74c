/*
 * Sends the task requests and turns the replies into changes of the stores. Each parser hands over
 * the "data" part of a reply only after acceptReply has passed it, so a refused reply changes no
 * store here. The task store then tells its own observers, while a claimed reward also reaches the
 * hero, item and player stores.
 */
#include "MainTask/MainTaskController.h"

#include "Communication/SocketCommunicator.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "MainTask/MainTaskModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Text/JsonReader.h"

MainTaskController::MainTaskController() { SocketCommunicator::getInstance()->addListener(this); }

MainTaskController::~MainTaskController() { SocketCommunicator::getInstance()->removeListener(this); }

void MainTaskController::sendGetTaskListMsg() {
    getInstance();  // listening before the reply can come
    SocketCommunicator::getInstance()->sendMessage(kTaskList, "");
}

void MainTaskController::sendTaskReceiveMsg(int taskId) {
    getInstance();
    Json::Value body;
    body["taskId"] = taskId;
    SocketCommunicator::getInstance()->sendMessage(kTaskReceive, reply::compact(body).c_str());
}

void MainTaskController::onRecvMessage(int command, const char* json) {
    switch (command) {
        case kTaskPush: parseTaskPushMsg(json); break;
        case kTaskReceive: parseTaskReceiveMsg(json); break;
        case kTaskList: parseGetTaskListMsg(json); break;
        default: break;
    }
}

void MainTaskController::parseTaskPushMsg(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    // A push without "taskList" goes on as a null value, which the store logs and answers with a
    // notification but no change of state.
    MainTaskModel::getInstance()->updateFromSvr(reply::has(data, "taskList") ? data["taskList"] : Json::Value());
}

// The task is marked last, so whoever hears TASK_EVENT_TASK_DONE finds heroes, items and player
// already updated. A reply without "taskId" gives -1, and doneTask returns quietly when no task
// has that id.
void MainTaskController::parseTaskReceiveMsg(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    const Json::Value& changes = reply::object(data, "changeInfo");
    HeroModel::getInstance()->updateData(reply::array(changes, "petList"));
    ToolModel::getInstance()->updateToolJsonData(reply::array(changes, "itemList"), nullptr, nullptr);
    MainModel* player = MainModel::getInstance();
    player->updateData(changes, nullptr);
    player->notifyChange(kTaskReceive);
    MainTaskModel::getInstance()->doneTask(reply::toInt(data, "taskId", -1));
}

void MainTaskController::parseGetTaskListMsg(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    MainTaskModel::getInstance()->initFromSvr(reply::object(root, "data"));
}
