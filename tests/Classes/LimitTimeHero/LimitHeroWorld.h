/*
 * Gives tests a game in which a limited-time event can be loaded and drawn from against a loopback
 * server. The free functions build the JSON replies; the fixture's constructor writes the data
 * tables, starts the clock, registers its listeners and connects. Requests go through exchange(),
 * which stages a reply, sends, and waits until the recorder has heard the answer. Meanwhile the
 * model's announcements collect in notices and the reported payments in purchases. The destructor
 * takes down the model and the Java handlers, which refer back to members of the fixture.
 */
#pragma once

#include "Classes/Communication/LinkFixture.h"
#include "LimitTimeHero/LimitTimeHeroController.h"
#include "LimitTimeHero/LimitTimeHeroModel.h"
#include "MainModule/MainModel.h"
#include "SDK/TalkingData.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "platform/JavaSide.h"
#include "support/ServerClock.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace limithero {

// event() repeats this value as a literal serverTime, and some tests write 1767222000 (an hour
// earlier) and 1767312000 (a day later) by hand, so a change here has to reach those places too.
constexpr int kNow = 1767225600;
constexpr int kHeroId = 30012;

// Does not unregister itself, so the model must be destroyed before this object is;
// ~LimitHeroWorld() does that in its body, while the members are still alive.
struct Notices : Observer {
    void updateSelf(void* param) override { ids.push_back(static_cast<ObserverParam*>(param)->id); }
    std::vector<int> ids;
};

inline std::string ok(const std::string& data) { return R"({"result":1,"data":)" + data + "}"; }

// One event of `type` drawing from an hour ago for a day, shown a day more; boxes at
// 100, 200 and 300; two rank bands.
inline std::string event(int type, long long openTime = kNow - 3600, long long overTime = kNow + 86400, int id = 7) {
    // The two reward strings use their separators the opposite way round. In pointReward "|" parts
    // the boxes, ";" the items and "," the id from the amount, so box 0 holds 50 of 11001 and 2 of
    // 4001, box 1 one item and box 2 four. In rankReward "|" parts the items and ";" the id from
    // the amount.
    return R"({"id":)" + std::to_string(id) + R"(,"name":"Heroes","type":)" + std::to_string(type) +
           R"(,"heroId":30012,"openTime":)" + std::to_string(openTime) + R"(,"overTime":)" + std::to_string(overTime) +
           R"(,"showTime":86400,"serverTime":1767225600,"timeTyp":3,"point":"100|200|300",)"
           R"("pointReward":"11001,50;4001,2|4002,1|4003,1;4001,1;4002,2;4003,3",)"
           R"("mailInfoList":[{"id":1,"activity":7,"rank":"1","rankReward":"11001;500|4001;5","tips":"t"},)"
           R"({"id":2,"activity":7,"rank":"4|10","rankReward":"11002;900"}]})";
}

inline std::string eventList(const std::string& events) { return ok(R"({"ActiveInfoList":[)" + events + "]}"); }

// The ranking is deliberately out of order (3, 1, 2), and the entry "Me" repeats myTopId 2 and the
// given score. `claimed` is pasted between the brackets of rewardList, so it takes box indexes
// separated by commas.
inline std::string mainInfo(int score, bool free = false, const std::string& claimed = "") {
    return ok(R"({"isFree":)" + std::string(free ? "1" : "0") + R"(,"myTopId":2,"myScore":)" + std::to_string(score) +
              R"(,"rewardList":[)" + claimed +
              R"(],"topInfo":[{"topId":3,"nickName":"Cy","score":90},{"topId":1,"nickName":"Ann","score":900},)"
              R"({"topId":2,"nickName":"Me","score":)" +
              std::to_string(score) + "}]}");
}

// `count` results, the first the featured hero (unless not `hero`); gold left at 880, three of item 4001 gained
// (four of 4002 at the top level, where a box opening reads them).
inline std::string drawResult(int count, bool free = false, bool hero = true) {
    std::string items;
    for (int i = 0; i < count; ++i) {
        // Ids cycle through 4001, 4002 and 4003 by position and amounts count up from 1. With the
        // hero first, a draw of three gives 30012 x1, 4002 x2 and 4003 x3; without him the first
        // is 4001.
        items += std::string(i ? "," : "") + R"({"id":)" + std::to_string(i == 0 && hero ? kHeroId : 4001 + i % 3) +
                 R"(,"amount":)" + std::to_string(i + 1) + R"(,"count2":)" + std::to_string(i == 0 ? 20 : 0) + "}";
    }
    return ok(
        R"({"isFree":)" + std::string(free ? "1" : "0") + R"(,"newItemList":[)" + items +
        R"(],"changeInfo":{"gold":880,"itemList":[{"id":501,"templateId":4001,"stat":"I","amount":3,"stack":3}]},)"
        R"("itemList":[{"id":502,"templateId":4002,"stat":"I","amount":4,"stack":4}]})");
}

// The event's store, heard through the HUD's controller, against the loopback game server and the real tables: the draw
// prices 10129-10132, the purchase names and the featured hero's rows.
class LimitHeroWorld : public linktest::LinkTest {
protected:
    LimitHeroWorld() {
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10129,100\n10130,900\n10131,50\n10132,450\n");
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10023,Not now\n10031,None\n10110,Rank \n10150,d\n10151,h\n10152,m\n"
                                 "10153,s\n10245,Hero prize\n10246,Box prize\n10247, place\n10248,HeroOne\n"
                                 "10249,HeroTen\n10250,BoxOne\n10251,BoxTen\n20196,Score\n20327,Any score\n");
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemName,itemTyp,resId,transNeed\n30012,Ayla,4,41001,4101\n"
                                 "4001,Ore,1,4001,0\n4002,Gem,1,4002,0\n4003,Key,1,4003,0\n"
                                 "11001,Gold,1,11001,0\n11002,Coin,1,11002,0\n4101,Ayla shard,1,4101,0\n");
        folder.writePackageTable(DATA_CHARACTER, "id,tagTyp,atkTyp,jobType,name,apt,qua\n30012,1,2,3,Ayla,14,4\n");
        // The next lookup builds a new manager, which reads the tables written above instead of
        // rows loaded earlier.
        DataManager::destroyInstance();
        clock.start(kNow);
        // Enough for a ten-draw at 900 or a single one at 100; tests of a short purse set it to 0.
        MainModel::getInstance()->getMainParam()->gold = 1000;
        platform::JavaSide::getInstance()->setStaticMethod(
            TalkingData::kJavaClass, "onPurchase", "(Ljava/lang/String;ID)V",
            [this](const std::vector<platform::JavaValue>& args) {
                // The arguments follow the signature: a string, an int and a double. The name and
                // the price are kept, the price cut to a whole number, which gives entries such as
                // "HeroTen 900".
                purchases.push_back(args[0].asString() + " " + std::to_string(static_cast<int>(args[2].asDouble())));
                return platform::JavaValue();
            });
        // A fixed seed keeps shuffled results the same from run to run.
        model()->setShuffleSeed(5);
        model()->addObserver(&notices);
        connect();
    }
    ~LimitHeroWorld() override {
        // Has to happen here and not later: the model still holds &notices, and the Java handler
        // below captured `this`.
        LimitTimeHeroModel::destroyInstance();
        platform::JavaSide::getInstance()->reset();
    }

    static LimitTimeHeroModel* model() { return LimitTimeHeroModel::getInstance(); }

    // Sends through `send` and waits for the reply to `command`.
    void exchange(int command, const std::string& reply, const std::function<void()>& send) {
        // Both lists are emptied before sending, so an earlier reply to the same command cannot
        // end the wait below, and notices holds just what this exchange caused.
        notices.ids.clear();
        recorder.heard.clear();
        server.answer(command, reply);
        send();
        // A failed ASSERT leaves only this function, and the calling test runs on.
        ASSERT_TRUE(runUntil([&] { return recorder.has(command); }));
    }
    void loadEvents(const std::string& reply) {
        exchange(LimitTimeHeroController::kTableData, reply, [] { LimitTimeHeroController::sendGetTableDataMsg(); });
    }
    void loadMain(const std::string& reply) {
        exchange(LimitTimeHeroController::kMainInfo, reply, [] { LimitTimeHeroController::sendGetMainInfoMsg(); });
    }
    void draw(ChouKaType kind, const std::string& reply, ActType type = ACT_TYPE_HERO) {
        exchange(LimitTimeHeroController::kTakeCard, reply,
                 [&] { LimitTimeHeroController::sendTakeCardMsg(type, kind); });
    }

    TableFolder folder;
    support::ServerClock clock;
    // Built before the constructor's body runs, so the controller already exists when connect() is
    // called.
    std::optional<LimitTimeHeroController> hud{std::in_place};  // the HUD's holder
    Notices notices;
    std::vector<std::string> purchases;
};

}  // namespace limithero
