#pragma once

#include "engine/Ref.h"

#include <string>
#include <vector>

// One item reward of a task.
struct TaskRewardInfo {
    int itemId = 0;
    int count = 0;
};

// One task of the task table, with the state the server last gave it.
class MainTaskParam : public engine::Ref {
public:
    static MainTaskParam* create();

    bool isUndoneTask() const { return state != 2; }
    bool isActivedTask() const { return state == 1; }
    bool isGetPowerTask() const { return refType == kRefStaminaGift; }
    bool hasProgress() const { return showProgress; }
    bool hasGoto() const { return gotoTarget > 0; }
    // A stamina gift is listed from its showing hour up to its closing hour (server time,
    // device time zone); every other task always.
    bool isReachShowTime() const;

    static constexpr int kRefStaminaGift = 22;
    static constexpr int kRefVipReward = 24;

    int taskId = -1;
    int preTaskId = -1;  // must be claimed first; an id that names no task means none
    int needLevel = -1;  // of the main hero
    int taskType = -1;
    int refType = -1;
    int displayOrder = -1;
    int targetAmount = -1;  // a stamina gift: the hour it becomes claimable
    int secondAmount = 0;   // a stamina gift: the hour claiming and listing end
    int showHour = 0;       // a stamina gift: the hour it is listed from
    int progress = 0;
    int state = 0;  // 0 in progress, 1 claimable, 2 claimed
    std::string taskName;
    std::string taskInfo;
    int iconId = -1;
    int rewardCoin = 0;
    int rewardGold = 0;
    int rewardExp = 0;
    int rewardPower = 0;
    bool showProgress = false;
    int gotoTarget = -1;
    std::vector<TaskRewardInfo> rewardList;

private:
    MainTaskParam() = default;
};
