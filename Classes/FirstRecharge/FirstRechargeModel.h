#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <string>
#include <vector>

// One reward of a first-recharge stage; 11001 is gold and 11002 coin.
struct Reward {
    int toolId = 0;
    int count = 0;
};

// The first-recharge offer: the server's progress through its three stages ("payReward"),
// which the role login and every credited recharge report, and each stage's rewards from
// the tool-system table.
class FirstRechargeModel : public Observable, public SingleInstance<FirstRechargeModel> {
public:
    // The id of the notification after a credited recharge.
    static constexpr int kNotifyPayResult = 99003;
    // The tool-system rows of the three stages' rewards.
    static constexpr int kStageRows[3] = {10107, 10142, 10143};

    // -1 until the server told it.
    int getRewardState() const { return mRewardState; }
    void setRewardState(int state) { mRewardState = state; }

    std::vector<Reward>& getFirstRechargeReward() { return mRewards[0]; }
    std::vector<Reward>& getSecondRechargeReward() { return mRewards[1]; }
    std::vector<Reward>& getThirdRechargeReward() { return mRewards[2]; }
    // "id,count" entries joined by "|", numbers read from their leading digits.
    static std::vector<Reward> parseRewards(const std::string& text);

private:
    friend class SingleInstance<FirstRechargeModel>;
    FirstRechargeModel();
    virtual ~FirstRechargeModel() = default;

    void initDataFromLocal();

    int mRewardState = -1;
    std::vector<Reward> mRewards[3];
};
