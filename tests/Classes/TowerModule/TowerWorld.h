/*
 * Provides the shared world for the tower and trial tests: tables on disk, a hero store, a
 * loopback server and an observer that records what the model announces. A test usually registers
 * a reply, triggers a request through the controller and then reads the model, the sent bodies or
 * the recorded notices. The notices hold copies, so they can be examined after the model has moved
 * on. The singletons are destroyed after each test, which gives the next one a fresh model.
 */
#pragma once

#include "Classes/Communication/LinkFixture.h"
#include "Classes/HeroModule/HeroWorld.h"
#include "TowerModule/TowerController.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "VipModule/VipModel.h"
#include "platform/JavaSide.h"
#include "support/PurchaseReports.h"
#include "support/SentBodies.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// What TowerModel's observers heard: every id with the frame, and a copy of the data of
// the events the tests read.
struct TowerNotices : Observer {
    // The id decides what `data` points to, so each case must cast to the type the model sends
    // with that id; a wrong pairing would read foreign memory. The id is noted before the switch,
    // so events without a case still appear in `ids` in the order heard.
    void updateSelf(void* param) override {
        const auto* notice = static_cast<ObserverParam*>(param);
        ids.push_back(notice->id);
        switch (notice->id) {
            case OBS_PARAM_TYPE_TRAIL_MAIN_INFO: trails.push_back(*static_cast<tagTrailMainInfo*>(notice->data)); break;
            case OBS_PARAM_TYPE_TOWER_MAIN_INFO: towers.push_back(*static_cast<tagTowerMainInfo*>(notice->data)); break;
            case OBS_PARAM_TYPE_TRAIL_FLOOR:
            case OBS_PARAM_TYPE_TOWER_FLOOR:
            case OBS_PARAM_TYPE_TRAIL_OP_STATE:
            case OBS_PARAM_TYPE_TOWER_REFUSED: values[notice->id].push_back(*static_cast<int*>(notice->data)); break;
            // Adds to both lists together, so entry i of tickFrames is the frame in which value i
            // of the countdown was heard. Without a counter the frame is noted as 0.
            case OBS_PARAM_TYPE_TOWER_COUNT_DOWN:
                values[notice->id].push_back(*static_cast<int*>(notice->data));
                tickFrames.push_back(frame != nullptr ? *frame : 0);
                break;
            // Lists of buffs, chests, operations, rewards, ranking and preview are overwritten and
            // show the latest notice, whereas main infos, buff states and settlements are appended
            // as a history.
            case OBS_PARAM_TYPE_TRAIL_BUFF: buffs = *static_cast<std::vector<tagUI_BUFF_PARAM>*>(notice->data); break;
            case OBS_PARAM_TYPE_TRAIL_BUFF_STATE:
                buffStates.push_back(*static_cast<std::map<int, bool>*>(notice->data));
                break;
            case OBS_PARAM_TYPE_TRAIL_TREASURE: chests = *static_cast<std::multimap<int, int>*>(notice->data); break;
            case OBS_PARAM_TYPE_TRAIL_OP: ops = *static_cast<std::vector<tagUI_TOWER_OP_PARAM>*>(notice->data); break;
            case OBS_PARAM_TYPE_TRAIL_REWARD: reward = *static_cast<std::map<int, int>*>(notice->data); break;
            case OBS_PARAM_TYPE_TRAIL_RANKING:
            case OBS_PARAM_TYPE_TOWER_RANKING: ranking = *static_cast<tagUI_TRAIL_RANKING_PARAM*>(notice->data); break;
            case OBS_PARAM_TYPE_TOWER_REWARD_PREVIEW:
                preview = *static_cast<std::vector<tagRewardPreviewParam>*>(notice->data);
                break;
            case OBS_PARAM_TYPE_TOWER_SWEEP_SETTLEMENT:
                settlements.push_back(*static_cast<tagTowerSweepSettlement*>(notice->data));
                break;
            default: break;
        }
    }
    // Starts over with empty records but hands the frame counter on, so that later ticks are still
    // stamped.
    void clear() { *this = TowerNotices{frame}; }
    explicit TowerNotices(const long* counter = nullptr) : frame(counter) {}

    // Not owned; it points to the fixture's running frame count, which has to outlive this
    // observer.
    const long* frame;
    std::vector<int> ids;
    std::map<int, std::vector<int>> values;
    std::vector<long> tickFrames;
    std::vector<tagTrailMainInfo> trails;
    std::vector<tagTowerMainInfo> towers;
    std::vector<tagUI_BUFF_PARAM> buffs;
    std::vector<std::map<int, bool>> buffStates;
    std::multimap<int, int> chests;
    std::vector<tagUI_TOWER_OP_PARAM> ops;
    std::map<int, int> reward;
    tagUI_TRAIL_RANKING_PARAM ranking;
    std::vector<tagRewardPreviewParam> preview;
    std::vector<tagTowerSweepSettlement> settlements;
};

// The tower and trial over tables written by the test and the loopback game server. Tower
// floors 1 to 3 (barriers 200001 to 200003; floor 2 without rewards) beside a story
// barrier; trial floors 1 to 4, floor 2 a chest floor; chest set 501 holds six chests,
// 502 two; buffs 9055 and 7; monster 41001 of quality 5; reset prices 10|20|50; VIP rows
// 0 to 3 allow 1, 1, 3 and 3 resets. The heroes are those of HeroData, the main hero at
// 300 of 1200 hit points.
class TowerWorld : public linktest::LinkTest {
protected:
    TowerWorld() : heroes(folder), notices(&frames) {
        // The rows are deliberately varied: floor 3 stands before floor 1, and a row of type 0 is
        // mixed in, so file order and row count do not match the tower's floors.
        folder.writePackageTable(DATA_BARRIER,
                                 "id,name,type,enterLv,des,rewardShow,bossShow,coin,exp\n"
                                 "101001,Gate,0,1,Story,-1,7,1,1\n"
                                 "200003,Third,1,12,Beat three,\"2001,1|11002,30\",503,30,3\n"
                                 "200001,First,1,10,Beat one,\"2001,2\",501,10,1\n"
                                 "200002,Second,1,11,Beat two,-1,502,20,2\n");
        folder.writePackageTable(
            DATA_TRAIL, "id,type,star,score\n1,1,1|2|3,10|20|30\n2,2,-1,-1\n3,1,2|4|6,15|25|35\n4,1,1|2,5|6\n");
        // Set 501 repeats an item with different amounts (2001 with 1 and 2) and repeats an
        // identical pair (6001,3 twice). A map by item would merge them, which is why chests are
        // recorded in a multimap.
        folder.writePackageTable(DATA_TRAIL_TREASURE,
                                 "id,itemBox\n501,\"2001,1|11002,100|2001,2|6001,3|6001,3|"
                                 "7001,1\"\n502,\"6001,9|7002,1\"\n");
        folder.writePackageTable(DATA_BUFF, "id,name,capTxt\n7,Fury,Attack up\n9055,Cure,Heals one\n");
        folder.writePackageTable(DATA_MONSTER, "id,qua\n41001,5\n");
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10075,10|20|50\n");
        folder.writePackageTable(DATA_VIP, "id,tower\n0,1\n1,1\n2,3\n3,3\n");
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10064,Lord\n20069,Too few stars\n20070,Chest\n"
                                 "20071,Chest refresh\n20072,Tower reset\n");
        DataManager::destroyInstance();
        Json::Value lord = HeroData::mainHero(77, 10);
        lord["hp"] = 1200;
        HeroData::store()->initData(HeroData::list({lord}));
        // The current hit points are lowered after the hero list is loaded, because setHp() needs
        // hero 77 to be in the store.
        HeroData::store()->setHp(77, 300);
        MainModel::getInstance()->getMainParam()->gold = 1000;
        ToolModel::getInstance()->processToolJsonData(Json::Value(Json::arrayValue));
        support::answerPurchaseReports();
        // The observer is added last, so nothing that the setup above does is recorded.
        model()->addObserver(&notices);
    }
    // This body runs before the members are destroyed, so the model that holds a pointer to
    // `notices` goes first, while the observer still exists.
    ~TowerWorld() override {
        TowerController::destroyInstance();
        TowerModel::destroyInstance();
        VipModel::destroyInstance();
    }

    static TowerModel* model() { return TowerModel::getInstance(); }
    static TowerController* controller() { return TowerController::getInstance(); }

    // Answers the command, sends and waits for the reply to be handled.
    bool exchange(int command, const std::string& reply, const std::function<void()>& send) {
        // The answer is registered before sending, so the reply is ready when the request arrives.
        // `before` marks what was already heard: with three earlier replies the search starts at
        // index 3, and an old reply to the same command cannot pass for the new one.
        server.answer(command, reply);
        const size_t before = recorder.heard.size();
        send();
        return runUntil([&] {
            for (size_t i = before; i < recorder.heard.size(); ++i) {
                if (recorder.heard[i].command == command) return true;
            }
            return false;
        });
    }
    // The data is pasted in as it is and must be valid JSON text: ok("{}") gives
    // {"result":1,"data":{}}.
    static std::string ok(const std::string& data) { return R"({"result":1,"data":)" + data + "}"; }
    std::vector<std::string> bodies(int command) const { return support::textsOf(server, command); }
    // The analytics purchases as (item, price).
    static std::vector<std::pair<std::string, double>> purchases() {
        std::vector<std::pair<std::string, double>> out;
        for (const platform::JavaCall& call : platform::JavaSide::getInstance()->calls()) {
            // Argument 0 is the item and argument 2 the price; at() throws if a recorded call has
            // fewer arguments.
            if (call.method == "onPurchase") out.emplace_back(call.args.at(0).asString(), call.args.at(2).asDouble());
        }
        return out;
    }
    // A chest set waiting with these prices, as a treasure floor's reward leaves it.
    static void waitingChests(int boxId, const std::vector<int>& open, const std::vector<int>& refresh) {
        // The reset comes first because prices are added one by one; without it, those of an
        // earlier set would stay in front.
        model()->resetTreasureData();
        model()->setTreasureTriggered(boxId);
        for (int price : refresh) model()->addRefreshTreasureCost(price);
        for (int price : open) model()->addOpenTreasureCost(price);
    }
    static void trialStars(int stars) {
        // Changes a copy and hands it back through the model's update, so the other fields keep
        // their values.
        tagTrailMainInfo info = model()->getTrailMainInfo();
        info.nStarNum = stars;
        model()->updateTrailMainInfo(info);
    }

    // Members are built in this order and `heroes` is given `folder`, so the folder has to stay
    // declared first.
    TableFolder folder;
    HeroData heroes;
    TowerNotices notices;
};
