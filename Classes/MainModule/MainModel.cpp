/*
 * Turns the login and later replies into one player record and counts two resources up to their
 * caps between replies. initData has to come first, since it loads the intervals and clock
 * readings that later recounts use. Replies then pass through applyCurrencies to the setters, of
 * which setPower and setEnergy recompute the countdowns. From there timeTick moves the same
 * countdowns on by the elapsed seconds. Power and energy share all of this code through Recovery,
 * whose references lead back to the model's own fields.
 */
#include "MainModule/MainModel.h"

#include "MainModule/MainHooks.h"
#include "MainModule/RecoveryTicks.h"
#include "SDK/TalkingData.h"
#include "Utils/Numbers/SaturatedInt.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Time/LocalTimer.h"
#include "engine/DeviceClock.h"
#include "engine/Log.h"

#include <algorithm>

namespace {

constexpr int kPowerIntervalRow = 10077;
constexpr int kEnergyIntervalRow = 10078;
// Marks rows of the key table whose rise is not listed as a gain.
constexpr int kNoGain = 0;

// Compared only with an earlier reading of the same clock, to measure the time passed since login.
int deviceSeconds() { return static_cast<int>(engine::DeviceClock::nowSeconds()); }

// Seconds per point; 0 (no recovery) for a missing row or one that is not positive.
int intervalOf(int row, const char* resource) {
    // A missing row and a row without a positive value both end in 0 but are logged differently.
    // Callers test for an interval above 0 before they divide by it.
    const RowData* found = DataManager::getInstance()->searchToolSystemById(row);
    const int seconds = found != nullptr ? found->getIntData("value") : 0;
    if (seconds > 0) return seconds;
    if (found == nullptr) {
        logMissingRow("MainModel", DATA_TOOL_SYSTEM, row, std::string("no ") + resource + " recovery");
        return 0;
    }
    engine::log("MainModel: no %s recovery, tool-system row %d holds no positive interval", resource, row);
    return 0;
}

// The first missing point costs what is left of the running interval, each further one a full
// interval. With 97 of 100, 120 s to the next point and 300 s per point: 120 + 2 * 300 = 720 s.
// The sum is made in 64 bits and then limited to int.
int timeToFull(int nextTime, int value, int cap, int interval) {
    return saturatedInt(static_cast<long long>(nextTime) + (static_cast<long long>(cap) - value - 1) * interval);
}

// The keys a reply's currencies and resources arrive under, in the order they are applied.
struct CurrencyKey {
    const char* key;
    int gainId;
    int MainParam::*field;
    void (MainModel::*set)(int);
};

// Order matters where setters have side effects: energy and power each recount the timers. A row
// with a null setter goes to setGold, which takes a second argument and so does not fit the
// pointer type.
const CurrencyKey kCurrencyKeys[] = {
    {"gold", 11001, &MainParam::gold, nullptr},  // setGold, reported to analytics
    {"coin", 11002, &MainParam::coin, &MainModel::setSilver},
    {"energy", kNoGain, &MainParam::energy, &MainModel::setEnergy},
    {"power", kNoGain, &MainParam::power, &MainModel::setPower},
    {"credit", 11005, &MainParam::credit, &MainModel::setGroupMoney},
    {"hunTiandan", 11006, &MainParam::hunTiandan, &MainModel::setHunTiandan},
    {"jiuZhuandan", 11007, &MainParam::jiuZhuandan, &MainModel::setJiuZhuandan},
    {"quenching", 11009, &MainParam::quenching, &MainModel::setCuiLianMoney},
    {"vipexp", 11008, &MainParam::vipexp, &MainModel::setVipExp},
    // Replies spell the VIP level in lower case, unlike the role login.
    {"viplevel", kNoGain, &MainParam::vipLevel, &MainModel::setVipLv},
    {"score", 11003, &MainParam::score, &MainModel::setPvpScore},
    {"trials", 11004, &MainParam::trials, &MainModel::setTrialScore},
};

// Applies the keys present; a value of the wrong kind leaves its field as it is.
void applyCurrencies(MainModel* model, const Json::Value& data, std::vector<CHABGE_PRIZE_ITEM>* gains) {
    MainParam* record = model->getMainParam();
    for (const CurrencyKey& currency : kCurrencyKeys) {
        if (!reply::has(data, currency.key) || data[currency.key].isNull()) continue;
        // Read before the setter overwrites it, as it serves both as the fallback and as the base
        // of the gain. Coin going from 500 to 800 lists {11002, 300}; a fall or an equal value
        // lists nothing.
        const int current = record->*currency.field;
        const int value = reply::toInt(data, currency.key, current);
        if (gains != nullptr && currency.gainId != kNoGain && value > current) {
            gains->push_back({currency.gainId, saturatedInt(static_cast<long long>(value) - current)});
        }
        if (currency.set != nullptr) {
            (model->*currency.set)(value);
        } else {
            model->setGold(value, false);
        }
    }
}

}  // namespace

MainModel::~MainModel() {
    // Asks for an existing timer only, which may be null, so that destroying the model does not
    // bring a timer into being.
    if (LocalTimer* timer = LocalTimer::existingInstance()) timer->removeLocalTimerListener(this);
}

// Writes the fields directly instead of through the setters, so loading the record neither reports
// gold as a reward nor recounts timers before the intervals are known.
void MainModel::initData(const Json::Value& data) {
    MainParam& p = mMainParam;
    p.name = reply::toString(data, "name");
    p.bangpaiName = reply::toString(data, "bangpaiName");
    const std::pair<const char*, int*> numbers[] = {
        {"gold", &p.gold},
        {"quenching", &p.quenching},
        {"energy", &p.energy},
        {"maxEnergy", &p.maxEnergy},
        {"maxVipexp", &p.maxVipexp},
        {"id", &p.id},
        {"power", &p.power},
        {"vipexp", &p.vipexp},
        {"vipLevel", &p.vipLevel},
        {"coin", &p.coin},
        {"maxPower", &p.maxPower},
        {"hunTiandan", &p.hunTiandan},
        {"jiuZhuandan", &p.jiuZhuandan},
        {"totalPay", &p.totalPay},
        {"bangpaiId", &p.bangpaiId},
        {"credit", &p.credit},
        {"score", &p.score},
        {"trials", &p.trials},
        {"sex", &p.sex},
        {"powerTime", &p.powerTime},
        {"energyTime", &p.energyTime},
    };
    for (const auto& [key, field] : numbers) *field = reply::toInt(data, key);

    // Must precede openTimer, which treats an interval of 0 as no recovery.
    mPowerInterval = intervalOf(kPowerIntervalRow, "stamina");
    mEnergyInterval = intervalOf(kEnergyIntervalRow, "energy");

    TradingStatus& t = mTradingStatus;
    const std::pair<const char*, int*> counts[] = {
        {"powerNum", &t.powerNum},
        {"energyNum", &t.energyNum},
        {"actionNum", &t.actionNum},
        {"coinNum", &t.coinNum},
        {"activityNum", &t.activityNum},
        {"towerNum", &t.towerNum},
        {"arenashopNum", &t.arenashopNum},
        {"trailshopNum", &t.trailshopNum},
        {"factionshopNum", &t.factionshopNum},
        {"hunTiandanNum", &t.hunTiandanNum},
        {"jiuZhuandanNum", &t.jiuZhuandanNum},
        {"goldshopNum", &t.goldshopNum},
        {"mysticalshop", &t.mysticalshop},
    };
    for (const auto& [key, field] : counts) *field = reply::toInt(data, key);

    MainHooks::firstRechargeState(reply::toInt(data, "payReward"));
    mBossOpenFlag = reply::toInt(data, "bossOpenFlag");
    mShowMonthCard = reply::toInt(data, "showMonthCard") != 0;
    mShowActiveCode = reply::toInt(data, "showActiveCode") != 0;
    notifyObservers(nullptr);

    mLoginTimestamp = saturatedInt(reply::toInt64(data, "timestamp"));
    // The record keeps these times in milliseconds; the countdowns run in seconds.
    mPowerNextTime = p.powerTime / 1000;
    mEnergyNextTime = p.energyTime / 1000;
    // Taken together with the login timestamp, so that setTimerState can later work out the
    // present time on the timestamp's scale.
    mLoginLocalTime = deviceSeconds();
    openTimer();
}

void MainModel::updateData(const Json::Value& data, std::vector<CHABGE_PRIZE_ITEM>* gains) {
    applyCurrencies(this, data, gains);
    notifyObservers(nullptr);
}

void MainModel::updateDataTwo(const Json::Value& data, std::vector<CHABGE_PRIZE_ITEM>* gains) {
    // Passes no list, because the gains come from showItem below; passing it would list a rise
    // twice.
    applyCurrencies(this, data, nullptr);
    if (gains != nullptr) {
        for (const Json::Value& item : reply::array(data, "showItem")) {
            gains->push_back({reply::toInt(item, "id"), reply::toInt(item, "amount")});
        }
    } else {
        engine::log("MainModel::updateDataTwo: no list for the shown items");
    }
    notifyObservers(nullptr);
}

void MainModel::setGold(int gold, bool quiet) {
    // Widened first, since the difference of two ints may not fit an int.
    const long long rise = static_cast<long long>(gold) - mMainParam.gold;
    mMainParam.gold = gold;
    if (rise > 0 && !quiet) TalkingData::onReward(static_cast<double>(rise), "");
}

// Goes through setTimerState because a new value may start, shorten or end the recovery; assigning
// the field alone would leave the countdown stale.
void MainModel::setPower(int power) {
    mMainParam.power = power;
    setTimerState();
}

void MainModel::setEnergy(int energy) {
    mMainParam.energy = energy;
    setTimerState();
}

void MainModel::setGroupInfo(int id, std::string name) {
    mMainParam.bangpaiId = id;
    mMainParam.bangpaiName = std::move(name);
}

MainModel::Recovery MainModel::power() {
    return {mMainParam.power, mMainParam.maxPower,           mPowerNextTime,       mPowerLeftTime,
            mPowerInterval,   RecoveryTicks::kPowerLeftTime, RecoveryTicks::kPower};
}

MainModel::Recovery MainModel::energy() {
    return {mMainParam.energy, mMainParam.maxEnergy,           mEnergyNextTime,       mEnergyLeftTime,
            mEnergyInterval,   RecoveryTicks::kEnergyLeftTime, RecoveryTicks::kEnergy};
}

// Start of the countdowns at login. Both left times are refreshed even if nothing recovers, so
// none survive from an earlier login.
void MainModel::openTimer() {
    Recovery resources[] = {power(), energy()};
    bool recovering = false;
    for (Recovery& r : resources) {
        // Also for a resource at its cap: its time-to-full comes out 0 or less.
        r.leftTime = r.interval > 0 ? timeToFull(r.nextTime, r.value, r.cap, r.interval) : 0;
        recovering = recovering || (r.interval > 0 && r.value < r.cap);
    }
    if (!recovering) return;
    // The end is the later of the two resources, on the scale of the login timestamp: 720 s and
    // 300 s left give the timestamp plus 720.
    listUntil(saturatedInt(static_cast<long long>(std::max(mPowerLeftTime, mEnergyLeftTime)) + mLoginTimestamp));
}

void MainModel::setTimerState() {
    // The loop variable is a copy, yet nextTime and leftTime are references, so the assignments
    // reach the model.
    for (Recovery r : {power(), energy()}) {
        if (r.interval > 0 && r.value < r.cap) {
            // A running countdown goes on; a resource that was full starts a fresh interval.
            if (r.nextTime == 0) r.nextTime = r.interval;
            r.leftTime = timeToFull(r.nextTime, r.value, r.cap, r.interval);
        } else {
            r.leftTime = 0;
            r.nextTime = 0;
        }
    }
    if (mPowerLeftTime < 1 && mEnergyLeftTime < 1) {
        setEndTimeStamp(0);
        return;
    }
    // Login timestamp plus the device seconds passed since gives the present time: 50 s after
    // login with 720 s left, the end is the login timestamp + 770.
    const long long sinceLogin = static_cast<long long>(deviceSeconds()) - mLoginLocalTime;
    listUntil(saturatedInt(std::max(mPowerLeftTime, mEnergyLeftTime) + mLoginTimestamp + sinceLogin));
}

void MainModel::listUntil(int endTimeStamp) {
    setEndTimeStamp(endTimeStamp);
    LocalTimer::getInstance()->addLocalTimerListener(this);
}

void MainModel::timeTick(int elapsedSeconds) {
    // A resource with no time left is skipped, which is how a full one stops counting while the
    // other goes on.
    if (mPowerLeftTime > 0) tick(power(), elapsedSeconds);
    if (mEnergyLeftTime > 0) tick(energy(), elapsedSeconds);
}

// Takes a Recovery by value but writes through its references. A step of one second, or one that
// ends before the next point, is a plain countdown; a longer step that reaches the point is
// settled in one go below.
void MainModel::tick(Recovery r, int elapsed) {
    if (r.interval <= 0) return;
    if (elapsed <= 1 || elapsed < r.nextTime) {
        r.nextTime -= elapsed;
        r.leftTime -= elapsed;
        // At or past the point: a login countdown of 0 would otherwise never come back to 0.
        if (elapsed <= 1 && r.nextTime <= 0) {
            r.value = saturatedInt(static_cast<long long>(r.value) + 1);
            RecoveryTicks::tell(r.valueId);
            notifyObservers(nullptr);
            // Below the cap the next interval begins at once; at the cap both countdowns are
            // cleared, so timeTick leaves the resource alone.
            if (r.value < r.cap) {
                r.nextTime = r.interval;
            } else {
                r.nextTime = 0;
                r.leftTime = 0;
            }
        }
        RecoveryTicks::tell(r.leftTimeId);
        return;
    }
    // Back from the background: every point due at once.
    const long long overdue = static_cast<long long>(elapsed) - r.nextTime;
    r.value = saturatedInt(r.value + overdue / r.interval + 1);
    if (r.value < r.cap) {
        // The remainder has already been waited: 650 % 300 = 50, so the next point is 250 s away.
        r.nextTime = r.interval - static_cast<int>(overdue % r.interval);
        r.leftTime -= elapsed;
    } else {
        // A long absence can yield more points than there is room for; recovery stops at the cap.
        r.value = r.cap;
        r.nextTime = 0;
        r.leftTime = 0;
    }
    RecoveryTicks::tell(r.valueId);
    notifyObservers(nullptr);
}
