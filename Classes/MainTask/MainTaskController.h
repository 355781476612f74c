#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// The task commands: the list, the claim of a reward and the server's push of tasks
// done. It listens for the whole login (made by the first send), so a push reaches the
// task store while no task screen is open.
class MainTaskController : public ICommListener, public SingleInstance<MainTaskController> {
public:
    static constexpr int kTaskPush = 11005;
    static constexpr int kTaskReceive = 11006;
    static constexpr int kTaskList = 11007;

    static void sendGetTaskListMsg();
    static void sendTaskReceiveMsg(int taskId);

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<MainTaskController>;
    MainTaskController();
    ~MainTaskController() override;

    void parseTaskPushMsg(const char* json);
    void parseTaskReceiveMsg(const char* json);
    void parseGetTaskListMsg(const char* json);
};
