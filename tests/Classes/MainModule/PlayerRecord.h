#pragma once

#include "FirstRecharge/FirstRechargeModel.h"
#include "MainModule/MainModel.h"
#include "PlayerInfo/PlayerInfoModel.h"
#include "SDK/TalkingData.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Time/LocalTimer.h"
#include "engine/DeviceClock.h"
#include "platform/JavaSide.h"
#include "support/FreshEngine.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

// The ids an observer heard, in order.
struct HeardIds : Observer {
    void updateSelf(void* param) override { ids.push_back(static_cast<ObserverParam*>(param)->id); }
    size_t count(int id) const {
        size_t n = 0;
        for (int heard : ids) n += heard == id;
        return n;
    }
    std::vector<int> ids;
};

// A fresh player record with the tool-system intervals written (300 s per stamina point,
// 360 s per energy point unless a test writes others), a device clock the test moves, the
// analytics bridge recording, and listeners on the record and on the information hub.
class PlayerRecord : public ::testing::Test {
protected:
    static constexpr int kLoginTime = 1'700'000'000;

    PlayerRecord() {
        support::freshEngine();
        intervals("10077,300\n10078,360\n");
        engine::DeviceClock::setSource([this] { return engine::TimeValue{now, 0}; });
        platform::JavaSide* java = platform::JavaSide::getInstance();
        java->reset();
        const auto nothing = [](const std::vector<platform::JavaValue>&) { return platform::JavaValue(); };
        java->setStaticMethod(TalkingData::kJavaClass, "onReward", "(DLjava/lang/String;)V", nothing);
        java->setStaticMethod(TalkingData::kJavaClass, "setLevel", "(I)V", nothing);
        model()->addObserver(&record);
        PlayerInfoModel::getInstance()->addObserver(&hub);
    }
    ~PlayerRecord() override {
        MainModel::destroyInstance();
        PlayerInfoModel::destroyInstance();
        FirstRechargeModel::destroyInstance();
        LocalTimer::destroyInstance();
        engine::DeviceClock::setSource({});
        platform::JavaSide::getInstance()->reset();
    }

    void intervals(const std::string& rows) const {
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n" + rows);
        DataManager::destroyInstance();
    }
    static MainModel* model() { return MainModel::getInstance(); }
    static MainParam& player() { return *MainModel::getInstance()->getMainParam(); }

    // The role-login data of a player with these resources (milliseconds to the next point).
    static Json::Value login(int power, int maxPower, int powerTime, int energy, int maxEnergy, int energyTime) {
        Json::Value data;
        data["power"] = power;
        data["maxPower"] = maxPower;
        data["powerTime"] = powerTime;
        data["energy"] = energy;
        data["maxEnergy"] = maxEnergy;
        data["energyTime"] = energyTime;
        data["timestamp"] = kLoginTime;
        return data;
    }
    // Logs in as the login flow does: the record, then the clock.
    void logIn(const Json::Value& data) {
        model()->initData(data);
        LocalTimer::getInstance()->startTimer(kLoginTime);
        record.ids.clear();
        hub.ids.clear();
    }
    // The clock's once-a-second call after `seconds` of device time.
    void pass(int seconds) {
        now += seconds;
        LocalTimer::getInstance()->updateTime(static_cast<float>(seconds));
    }
    bool listed() { return LocalTimer::getInstance()->isLocalTimerListenerExist(model()); }

    // The analytics reports of one method, first argument as text.
    static std::vector<std::string> reports(const std::string& method) {
        std::vector<std::string> out;
        for (const platform::JavaCall& call : platform::JavaSide::getInstance()->calls()) {
            if (call.method != method) continue;
            const platform::JavaValue& first = call.args.at(0);
            out.push_back(method == "onReward" ? std::to_string(first.asDouble()) + "|" + call.args.at(1).asString()
                                               : std::to_string(first.asInt()));
        }
        return out;
    }

    int64_t now = kLoginTime;
    TableFolder folder;
    HeardIds record;
    HeardIds hub;
};
