#include "MainModule/MainModel.h"

#include "FirstRecharge/FirstRechargeModel.h"
#include "SDK/TalkingData.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/JsonReader.h"

namespace {

constexpr int kPowerIntervalRow = 10077;
constexpr int kEnergyIntervalRow = 10078;

int toolSystemValue(int row) {
    RowData* data = DataManager::getInstance()->searchToolSystemById(row);
    return data ? data->getIntData("value") : 0;
}

}  // namespace

void MainModel::initData(const Json::Value& data) {
    MainParam& p = mMainParam;
    p.name = reply::toString(data, "name");
    p.bangpaiName = reply::toString(data, "bangpaiName");
    const std::pair<const char*, int*> ints[] = {
        {"gold", &p.gold}, {"quenching", &p.quenching}, {"energy", &p.energy}, {"maxEnergy", &p.maxEnergy},
        {"maxVipexp", &p.maxVipexp}, {"id", &p.id}, {"power", &p.power}, {"vipexp", &p.vipexp},
        {"vipLevel", &p.vipLevel}, {"coin", &p.coin}, {"maxPower", &p.maxPower}, {"hunTiandan", &p.hunTiandan},
        {"jiuZhuandan", &p.jiuZhuandan}, {"totalPay", &p.totalPay}, {"bangpaiId", &p.bangpaiId},
        {"credit", &p.credit}, {"score", &p.score}, {"trials", &p.trials}, {"sex", &p.sex},
        {"powerTime", &p.powerTime}, {"energyTime", &p.energyTime},
    };
    for (const auto& field : ints) *field.second = reply::toInt(data, field.first);
    mPowerInterval = toolSystemValue(kPowerIntervalRow);
    mEnergyInterval = toolSystemValue(kEnergyIntervalRow);
    TradingStatus& t = mTradingStatus;
    const std::pair<const char*, int*> counts[] = {
        {"powerNum", &t.powerNum}, {"energyNum", &t.energyNum}, {"actionNum", &t.actionNum},
        {"coinNum", &t.coinNum}, {"activityNum", &t.activityNum}, {"towerNum", &t.towerNum},
        {"arenashopNum", &t.arenashopNum}, {"trailshopNum", &t.trailshopNum},
        {"factionshopNum", &t.factionshopNum}, {"hunTiandanNum", &t.hunTiandanNum},
        {"jiuZhuandanNum", &t.jiuZhuandanNum}, {"goldshopNum", &t.goldshopNum}, {"mysticalshop", &t.mysticalshop},
    };
    for (const auto& field : counts) *field.second = reply::toInt(data, field.first);
    FirstRechargeModel::getInstance()->setRewardState(reply::toInt(data, "payReward"));
    mBossOpenFlag = reply::toInt(data, "bossOpenFlag");
    mShowMonthCard = reply::toInt(data, "showMonthCard") != 0;
    mShowActiveCode = reply::toInt(data, "showActiveCode") != 0;
    notifyObservers(nullptr);
    mLoginTimestamp = static_cast<int>(reply::toInt64(data, "timestamp"));
}

void MainModel::setGold(int gold, bool quiet) {
    const long long rise = static_cast<long long>(gold) - mMainParam.gold;
    mMainParam.gold = gold;
    if (rise > 0 && !quiet) TalkingData::onReward(static_cast<double>(rise), "");
}
