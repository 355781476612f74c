#include "ArenaModule/PvpModel.h"

#include "Utils/Text/JsonReader.h"

void PvpModel::parsepvpSetMentAccountsData(const Json::Value& data) {
    mPvpOrder = reply::toInt(data, "curOrderNum");
    mPvpBestOrder = reply::toInt(data, "histOrderNum");
    mPvpOrderInc = reply::toInt(data, "curOrderInc");
    mPvpBestOrderInc = reply::toInt(data, "bestOrderInc");
    mGoldCount = reply::toInt(data, "rewardGold");
    mPvpDayCount = reply::toInt(data, "pvpdaycount");
    mRewardFlag.clear();
    for (const Json::Value& flag : reply::array(data, "rewardflag")) mRewardFlag.push_back(reply::asInt(flag));
}
