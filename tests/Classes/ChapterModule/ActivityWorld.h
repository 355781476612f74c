/*
 * Extends the campaign fixture with the tables, card pictures and widget layouts for activities,
 * and records what ActivityModel tells its observers. The constructor writes its own versions of
 * several campaign tables, drops the loaded DataManager and then has the barrier data processed
 * again, in that order. A test builds a reply from activity and stateReply, sends the request
 * through states and reads the outcome from the model or from heard. The recorder is registered
 * with the model by address, so setup and teardown have to stay paired.
 */
#pragma once

#include "CampaignWorld.h"

#include "ChapterModule/ActivityController.h"
#include "ChapterModule/ActivityModel.h"
#include "Utils/Model/ObserverParam.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/PictureFile.h"
#include "support/fixtures/VipLayouts.h"

#include <map>
#include <string>
#include <vector>

// What the activity store's observers heard.
struct ActivityNotices : Observer {
    // The payload is an untyped pointer, so the id decides which cast is valid; a new branch must
    // pair an id with the type its sender really passes. Payloads are copied, which lets a test
    // inspect them after the notification has returned.
    void updateSelf(void* param) override {
        const auto* notice = static_cast<ObserverParam*>(param);
        ids.push_back(notice->id);
        if (notice->id == OBS_PARAM_TYPE_ACTIVITY_LIST)
            lists.push_back(*static_cast<std::vector<tagUI_ACTIVITY_NODE_PARAM>*>(notice->data));
        if (notice->id == OBS_PARAM_TYPE_ACTIVITY_STATE)
            states.push_back(*static_cast<tagActivityState*>(notice->data));
        if (notice->id == OBS_PARAM_TYPE_ACTIVITY_SWEEP)
            rewards.push_back(*static_cast<std::map<int, int>*>(notice->data));
    }
    // Takes an entry for every notice, including ids that have no list of their own below, so it
    // shows the order across kinds.
    std::vector<int> ids;
    std::vector<std::vector<tagUI_ACTIVITY_NODE_PARAM>> lists;
    std::vector<tagActivityState> states;
    std::vector<std::map<int, int>> rewards;
};

// The campaign world with three activities: Vault (1, kind 1: stages 201001 to 201004, the
// third opening at level 12 above the main hero's 10), Library (2, kind 2: 202001 costing
// 40 power, more than the player's 30, and 202002) and Garden (3, kind 3: 203001). Stages
// cost 6 power otherwise; row 10070 prices entries 10|20|50; VIP rows 0 to 6 allow 1, 1, 2,
// 2, 2, 2, 4 purchases a day. Cards are 300 x 640, stage nodes 300 x 400.
class ActivityWorld : public CampaignWorld {
protected:
    static constexpr int kVault = 1, kLibrary = 2, kGarden = 3;
    static constexpr int kCoin1 = 201001, kCoin2 = 201002, kCoin3 = 201003, kCoin4 = 201004;
    static constexpr int kTome1 = 202001, kTome2 = 202002, kSeed = 203001;

    ActivityWorld() {
        // Library's stage list holds 209999 between its two stages, and no barrier row is written
        // for that id. Its -1 entries stand where Vault has lists of rewards and monsters.
        folder.writePackageTable(DATA_ACTIVITY_SHOW,
                                 "id,type,rewardShow,monsterShow,fightId,resId\n"
                                 "1,1,11001|2001,2001|11001|11002|10010|2001|11001,201001|201002|201003|201004,11\n"
                                 "2,2,-1,-1,202001|209999|202002,12\n"
                                 "3,3,-1,-1,203001,13\n");
        // Gate is the one campaign barrier repeated here; the activity stages carry type 2 where
        // it carries 0. The chapter table from the base fixture stays as it was and still lists
        // barriers such as 101002 that have no row now.
        barriers(barrierRow(kGate, "Gate", 0, 1, 1, 6, 5, "-1", "-1", -1) +
                 barrierRow(kCoin1, "Coin1", 2, 1, 1, 6, 5, "-1", "-1", -1) +
                 barrierRow(kCoin2, "Coin2", 2, 1, 1, 6, 5, "-1", "-1", -1) +
                 barrierRow(kCoin3, "Coin3", 2, 1, 12, 6, 5, "-1", "-1", -1) +
                 barrierRow(kCoin4, "Coin4", 2, 1, 1, 6, 5, "-1", "-1", -1) +
                 barrierRow(kTome1, "Tome1", 2, 1, 1, 40, 5, "-1", "-1", -1) +
                 barrierRow(kTome2, "Tome2", 2, 1, 1, 6, 5, "-1", "-1", -1) +
                 barrierRow(kSeed, "Seed", 2, 1, 1, 6, 5, "-1", "-1", -1));
        // Repeats the three campaign rows and adds 10070, so sweep and reset tests keep their
        // prices in this world.
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10010,2\n10071,10|20|50\n10106,15\n10070,10|20|50\n");
        folder.writePackageTable(DATA_VIP,
                                 "id,barrier,sweep,activity\n0,1,0,1\n1,1,0,1\n2,2,1,2\n3,2,1,2\n"
                                 "4,2,1,2\n5,2,1,2\n6,2,1,4\n");
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10001, lv\n10038,Entry\n10039,Tip3\n10040,Tip1\n10041,Tip2\n"
                                 "10042,Buy\n10043,more\n10044,Left\n10045,Higher VIP\n10046,None open\n"
                                 "10047,Not a stage\n10048,VIP allows \n10049, a day\n10050,No purchases\n");
        // Must follow the table writes and precede procBarrierData: the base constructor has
        // already run code that can load tables, and the barrier data has to come from the rows
        // above.
        DataManager::destroyInstance();
        ChapterController::procBarrierData();
        support::writeCommonWidgetLayouts(folder.packageRoot());
        // Its VIP offer pushes the recharge page.
        support::writeVipLayouts(folder.packageRoot());
        // The file names match the resId column of the activity table, 11 to 13.
        for (int res : {11, 12, 13}) {
            support::writePng(folder.packageRoot() + "Image/UIActivity/Img/" + std::to_string(res) + ".png", 300, 640);
        }
        ActivityModel::getInstance()->addObserver(&heard);
    }
    // Runs before the base destructor, which destroys ActivityModel. The recorder has to be
    // removed here, because heard is destroyed between the two and the model would otherwise hold
    // a dangling pointer.
    ~ActivityWorld() override {
        ActivityModel::getInstance()->removeObserver(&heard);
        ActivityController::destroyInstance();
    }

    static ActivityModel* activities() { return ActivityModel::getInstance(); }
    static ActivityController* activityCommands() { return ActivityController::getInstance(); }

    // The stages argument is the inside of a JSON array: objects joined by commas, without
    // brackets. Left empty, as in activity(3, 0, 1, 1), it ends the object with "gkList":[].
    static std::string activity(int id, int sale, int useable, int total, const std::string& stages = "") {
        return R"({"id":)" + std::to_string(id) + R"(,"saleTimes":)" + std::to_string(sale) + R"(,"useableTimes":)" +
               std::to_string(useable) + R"(,"totalTimes":)" + std::to_string(total) + R"(,"gkList":[)" + stages + "]}";
    }
    static std::string stateReply(const std::string& list) {
        return R"({"result":1,"data":{"unitPrice":10,"guankaList":[)" + list + "]}}";
    }
    // Vault 3 of 5 with Coin1 passed, Library without entries with Tome2 passed, Garden 1 of 1.
    static std::string usualStates() {
        return stateReply(activity(kVault, 0, 3, 5, R"({"id":201001,"star":3})") + "," +
                          activity(kLibrary, 0, 0, 2, R"({"id":202002,"star":1})") + "," + activity(kGarden, 0, 1, 1));
    }
    // True once a reply to the state command has been recorded after the request went out.
    bool states(const std::string& reply) {
        return exchange(ActivityController::kActivityState, reply, [] { activityCommands()->handleActivityState(); });
    }
    void setVip(int level) {
        Json::Value data;
        data["vipLevel"] = level;
        VipModel::getInstance()->initFromSvr(data);
    }

    ActivityNotices heard;
};
