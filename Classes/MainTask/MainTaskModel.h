#pragma once

#include "MainTask/MainTaskParam.h"
#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"
#include "Utils/Time/HourListener.h"
#include "engine/Vector.h"

#include <json/value.h>

#include <string>
#include <vector>

enum TASK_TYPE {
    TASK_TYPE_ALL = 0,  // only as an argument
    TASK_TYPE_ACHIEVEMENT = 1,
    TASK_TYPE_DAILY = 2,
};

// The ids the model notifies with.
enum TASK_EVENT_TYPE {
    TASK_EVENT_LIST_INIT = 5236,    // the server's task list arrived
    TASK_EVENT_LIST_UPDATE = 5237,  // states changed by a push or by the hour
    TASK_EVENT_TASK_DONE = 5238,    // a reward was claimed; the data is the task
};

// Every task of the task table for one login, in table order, with the states the server
// gives them; stamina gifts follow the hour of the server time.
class MainTaskModel : public HourListener, public Observable, public SingleInstance<MainTaskModel> {
public:
    void hourTick(int hour) override;

    // The "data" of the task-list reply.
    void initFromSvr(const Json::Value& data);
    // The ids of a push: those tasks became claimable.
    void updateFromSvr(const Json::Value& taskIds);
    // Pieces "id,count" joined by "|"; a piece whose id or count is not above 0 is left out.
    static void initTaskRewardData(MainTaskParam* task, const std::string& cell);

    MainTaskParam* searchTaskParam(int taskId) const;
    void notify(TASK_EVENT_TYPE event, void* data);
    void doneTask(int taskId);

    // Some task of the category may be claimed now (the stamina gift's hours left aside).
    bool hasActivedTask(TASK_TYPE type) const;
    const engine::Vector<MainTaskParam*>& getTaskList() const { return mAllTasks; }
    // The tasks shown for the category: claimable first, then by display order; equal
    // ones keep the table's order. Borrowed from the model.
    std::vector<MainTaskParam*> getTaskList(TASK_TYPE type) const;

private:
    friend class SingleInstance<MainTaskModel>;
    MainTaskModel();
    virtual ~MainTaskModel();

    void initFromLocal();
    // Its prerequisite claimed and the main hero at its level.
    bool isOpen(const MainTaskParam* task, int heroLevel) const;
    void applyVipRewards();

    engine::Vector<MainTaskParam*> mAllTasks;
};
