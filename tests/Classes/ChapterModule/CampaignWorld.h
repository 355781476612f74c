/*
 * Gives campaign tests a small world: tables written to a temporary package folder, a level 10
 * player, a loopback server and an observer that keeps what the stores announce. The constructor
 * writes the tables, drops the loaded DataManager, fills the stores and attaches the observer
 * last. Tests then set progress directly through progress or by a server reply through exchange,
 * drive the controller or a real panel, and compare the stores, the notices and the requests the
 * server received. The stores are singletons, so the destructor destroys them for the next test.
 */
#pragma once

#include "ChapterModule/ActivityModel.h"
#include "ChapterModule/BarrierModel.h"
#include "ChapterModule/ChapterController.h"
#include "ChapterModule/ChapterModel.h"
#include "ChapterModule/Screens/LayerBarrier.h"
#include "Classes/Communication/LinkFixture.h"
#include "Classes/HeroModule/HeroWorld.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "DoubleBonus/DoubleBonusModel.h"
#include "MysteryShop/MysteryShopModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "VipModule/VipModel.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "support/Found.h"
#include "support/PurchaseReports.h"
#include "support/SentBodies.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What the campaign stores' observers heard: the change types, with the source.
struct CampaignNotices : Observer {
    // One recorder listens to two stores. The ids and fromBarriers lists grow together, so the
    // same index in both describes the same notice; the typed lists grow only for their own id and
    // have their own indexes.
    void updateSelf(void* param) override {
        const auto* notice = static_cast<ObserverParam*>(param);
        ids.push_back(notice->id);
        fromBarriers.push_back(notice->source == BarrierModel::getInstance());
        // The source is checked as well as the id, because the payload is read as a panel only
        // when BarrierModel sent it. The same id from another source leaves just its entry in ids
        // and fromBarriers.
        if (notice->id == OBS_PARAM_TYPE_BARRIER_INFO && notice->source == BarrierModel::getInstance()) {
            panels.push_back(*static_cast<tagUI_BARRIER_INFO_PARAM*>(notice->data));
        }
        if (notice->id == OBS_PARAM_TYPE_SWEEP_SETTLEMENT) {
            settlements.push_back(*static_cast<std::vector<tagSweepSettlement>*>(notice->data));
            // Pairs with the settlement just stored at the same index, which lets a test measure
            // how many frames lie between two of them. Without a counter the entry is 0.
            settledAt.push_back(frame != nullptr ? *frame : 0);
        }
        if (notice->id == OBS_PARAM_TYPE_SWEEP_STATE)
            sweeping.push_back(static_cast<tagSweepState*>(notice->data)->bSweeping);
        if (notice->id == OBS_PARAM_TYPE_BARRIER_LIST)
            lists.push_back(*static_cast<tagUI_BARRIER_LIST_PARAM*>(notice->data));
        if (notice->id == OBS_PARAM_TYPE_BARRIER_LEVEL) levels.push_back(*static_cast<BARRIER_LEVEL*>(notice->data));
        if (notice->id == OBS_PARAM_TYPE_CHAPTER_STORY)
            stories.push_back(*static_cast<tagUI_CHAPTER_STORY_PARAM*>(notice->data));
    }
    // Assigning a fresh object empties the lists in one go, but the frame pointer must be handed
    // over or later settlements would be stamped 0. The object keeps its address, so its
    // registration with the stores stays valid.
    void clear() { *this = CampaignNotices{frame}; }
    explicit CampaignNotices(const long* counter = nullptr) : frame(counter) {}

    // Borrowed, not owned: the counter has to outlive this recorder. It may be null.
    const long* frame;
    std::vector<int> ids;
    std::vector<bool> fromBarriers;
    std::vector<tagUI_BARRIER_INFO_PARAM> panels;
    std::vector<std::vector<tagSweepSettlement>> settlements;
    std::vector<long> settledAt;
    std::vector<bool> sweeping;
    std::vector<tagUI_BARRIER_LIST_PARAM> lists;
    std::vector<BARRIER_LEVEL> levels;
    std::vector<tagUI_CHAPTER_STORY_PARAM> stories;
};

// The campaign over tables written by the test and the loopback game server. Chapter 10001
// lists 101001 to 101003 (normal) and 101004 (hard); chapter 10002 lists 102001 and 102002;
// there is no chapter 10003. Barriers cost 6 power (102002 nothing) and allow 5 fights a
// day (101004: 3); 101003 opens at level 12. The player's main hero is level 10, with 30
// power and 1000 gold; tool-system rows: sweep time 2, reset prices 10|20|50, sweep
// price 15; VIP rows 0 to 3 allow 1, 1, 2, 2 resets, sweeping from VIP 2.
class CampaignWorld : public linktest::LinkTest {
protected:
    static constexpr int kGate = 101001, kWall = 101002, kKeep = 101003, kCrown = 101004;
    static constexpr int kFord = 102001, kBank = 102002;
    static constexpr int kDawn = 10001, kRiver = 10002;

    // The recorder gets the address of the inherited frame counter, so it reads the current value
    // at each settlement and not the value at construction.
    CampaignWorld() : heroes(folder), notices(&frames) {
        // Fields that contain a comma, such as "11001,100", are quoted to remain one column; lists
        // inside a field use | instead. Dawn has rewards at 3 and 6 stars and -1 at 12, while
        // River has -1 for all three.
        folder.writePackageTable(DATA_CHAPTER,
                                 "id,name,starNum1,reward1,starNum2,reward2,starNum3,reward3,high_raid,maze,level,res,"
                                 "des,roll_reward,raids\n"
                                 "10001,Dawn,3,\"11001,100\",6,\"11002,5\",12,-1,0,0,1,map1,First,0,"
                                 "101001|101002|101003|101004\n"
                                 "10002,River,3,-1,6,-1,9,-1,0,0,1,map2,Second,0,102001|102002\n");
        folder.writePackageTable(DATA_CHAPTER_POS, "id,location\n1,\"10001,0,100,200\"\n2,\"10002,1,50,60\"\n");
        // Gate shows rewards 2001 and 9999, but the tool table below has a row only for 2001. Keep
        // needs level 12, which the level 10 hero doesn't reach, and Bank costs 0 power.
        barriers(barrierRow(kGate, "Gate", 0, 1, 1, 6, 5, "2001|9999", "\"2001,2\"", -1) +
                 barrierRow(kWall, "Wall", 0, 1, 1, 6, 5, "-1", "-1", -1) +
                 barrierRow(kKeep, "Keep", 0, 1, 12, 6, 5, "-1", "-1", 7) +
                 barrierRow(kCrown, "Crown", 0, 2, 1, 6, 3, "-1", "-1", 8) +
                 barrierRow(kFord, "Ford", 0, 1, 1, 6, 5, "-1", "-1", -1) +
                 barrierRow(kBank, "Bank", 0, 1, 1, 0, 5, "-1", "-1", -1));
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10010,2\n10071,10|20|50\n10106,15\n");
        vip("0,1,0\n1,1,0\n2,2,1\n3,2,1\n");
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10001,up\n10054,Sweep\n10055,Reset\n10056,No power\n"
                                 "10058,No fights left\n10059,Barrier closed\n10060,Chapter closed\n"
                                 "10062,Level\n10064,Lord\n");
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transItem,amount\n"
                                 "2001,Blade,801,4,1,1,4,-1,-1\n10010,Ticket,901,5,5,999,2,-1,-1\n"
                                 "11001,Gold,1,5,5,999,1,-1,-1\n11002,Coin,2,5,5,999,1,-1,-1\n");
        // Comes after the last table write and before the stores are filled, so that the code
        // below works from the tables written above.
        DataManager::destroyInstance();
        HeroData::store()->initData(HeroData::list({HeroData::mainHero(77, 10)}));
        MainModel::getInstance()->getMainParam()->power = 30;
        MainModel::getInstance()->getMainParam()->gold = 1000;
        // An empty list means the player starts without tools, sweep tickets included.
        ToolModel::getInstance()->processToolJsonData(Json::Value(Json::arrayValue));
        support::answerPurchaseReports();
        ChapterController::getInstance()->initLocalData();
        // Observers are attached at the end, so whatever the setup above announces doesn't appear
        // in notices and a test starts with empty lists.
        model()->addObserver(&notices);
        BarrierModel::getInstance()->addObserver(&notices);
    }
    // The observed stores are destroyed in this body while notices still exists, since members are
    // destroyed only after it. That is why the recorder isn't removed first.
    ~CampaignWorld() override {
        ChapterController::destroyInstance();
        ChapterModel::destroyInstance();
        BarrierModel::destroyInstance();
        ActivityModel::destroyInstance();
        DoubleBonusModel::destroyInstance();
        VipModel::destroyInstance();
        MysteryShopModel::destroyInstance();
    }

    // Fills the 17 columns of the barrier table, with fixed values for those that tests don't
    // vary. The Keep row becomes 101003,Keep,0,1,12,6,-1,-1,10,20,5,500,Des,-1,-1,7,20. Text goes
    // in unescaped, so a caller must quote a reward that contains a comma, as Gate does with
    // "2001,2". A new column has to be added here and in the header in barriers at the same
    // position.
    static std::string barrierRow(int id, const std::string& name, int type, int level, int enterLv, int cost, int time,
                                  const std::string& rewardShow, const std::string& rewardFirst, int bossShow) {
        auto n = [](int value) { return std::to_string(value) + ","; };
        return n(id) + name + "," + n(type) + n(level) + n(enterLv) + n(cost) + "-1,-1,10,20," + n(time) + "500,Des," +
               rewardShow + "," + rewardFirst + "," + n(bossShow) + "20\n";
    }
    // The rows given are the whole content after the header, so barriers to be kept must be passed
    // again. Unlike vip, this leaves DataManager loaded; the constructors that call it drop it
    // themselves afterwards.
    void barriers(const std::string& rows) const {
        folder.writePackageTable(DATA_BARRIER,
                                 "id,name,type,level,enterLv,cost,monsterId,reward,exp,coin,time,resId,des,rewardShow,"
                                 "rewardFirst,bossShow,maxRound\n" +
                                     rows);
    }
    // Drops DataManager after writing, so a test can change the VIP rules midway. References into
    // previously loaded tables must not be kept across this call.
    void vip(const std::string& rows) const {
        folder.writePackageTable(DATA_VIP, "id,barrier,sweep\n" + rows);
        DataManager::destroyInstance();
    }

    static ChapterModel* model() { return ChapterModel::getInstance(); }
    static ChapterController* controller() { return ChapterController::getInstance(); }

    // A server record of one barrier.
    static tagFightRecordBarrier record(int id, int star, int day = 0, int buy = 0) {
        tagFightRecordBarrier out;
        out.nBarrierId = id;
        out.nStar = star;
        out.nDayCount = day;
        out.nBuyCount = buy;
        return out;
    }
    // The progress of the given records: the chapter of the highest one is the latest.
    static void progress(const std::vector<tagFightRecordBarrier>& records) {
        // Builds a story in two passes and hands it to the model. With records for 101002 and
        // 102001, the chapter becomes 10002 and the barrier 102001, whatever their order. If a
        // barrier occurs twice, the later record replaces the earlier one.
        tagFightRecordChapterStory story;
        for (const tagFightRecordBarrier& r : records) {
            const int chapter = ChapterModel::constructChapterId(r.nBarrierId);
            story.mapPrevBarrier[chapter][r.nBarrierId] = r;
            // Marks the three star rewards of each chapter that has a record as unclaimed.
            story.mapStarReward[chapter] = {{1, false}, {2, false}, {3, false}};
            if (chapter > story.nCurChapterId) story.nCurChapterId = chapter;
        }
        // Needs a second loop because the latest chapter is known only after the first has seen
        // every record; barriers of earlier chapters are then left out.
        for (const tagFightRecordBarrier& r : records) {
            if (ChapterModel::constructChapterId(r.nBarrierId) == story.nCurChapterId &&
                r.nBarrierId > story.nCurBarrierId)
                story.nCurBarrierId = r.nBarrierId;
        }
        model()->updateFightRecord(story);
    }
    // Returns a copy, so it doesn't follow later changes in the model; call it again after an
    // exchange.
    static tagFightRecordChapterStory story() {
        tagFightRecordChapterStory out;
        model()->getFightRecordData(out);
        return out;
    }
    // The result points into the story passed in and is null if the chapter or the barrier has no
    // record. Keep the story in a variable: a pointer taken from a temporary story() dangles once
    // the full expression ends.
    static const tagFightRecordBarrier* recordOf(const tagFightRecordChapterStory& s, int barrier) {
        const auto chapter = s.mapPrevBarrier.find(ChapterModel::constructChapterId(barrier));
        if (chapter == s.mapPrevBarrier.end()) return nullptr;
        const auto found = chapter->second.find(barrier);
        return found == chapter->second.end() ? nullptr : &found->second;
    }
    // Opens the chapter and selects the barrier, as the barrier screen does.
    static void select(int barrier) {
        controller()->onChapterSelected(ChapterModel::constructChapterId(barrier));
        controller()->onBarrierSelected(barrier);
    }
    // The chapter's barrier panel in a new running scene, one frame after it was added.
    LayerBarrier* openBarrierPanel(int chapter) {
        // The chapter is selected before the panel is created, so the selection is already in
        // place when the panel is built. One frame runs on the empty scene before the panel joins
        // it.
        controller()->onChapterSelected(chapter);
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->replaceScene(scene);
        frame();
        LayerBarrier* panel = support::present(LayerBarrier::create(), "LayerBarrier");
        scene->addChild(panel);
        frame();
        return panel;
    }
    // A tap at a point of the screen: down, a frame, up, a frame.
    void touchAt(const engine::Vec2& at) {
        engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
        // Both events use touch id 0, which makes them one touch; a different id at the end would
        // not complete the tap.
        events->injectTouchBegan(0, at);
        frame();
        events->injectTouchEnded(0, at);
        frame();
    }
    // Answers the command, sends and waits for the reply to be handled.
    bool exchange(int command, const std::string& reply, const std::function<void()>& send) {
        // The answer must be in place before the request is sent, or the server could receive the
        // command without having this reply.
        server.answer(command, reply);
        // Replies recorded earlier are skipped, so an old reply to the same command can't end the
        // wait. A position is kept rather than an iterator because the list grows while the loop
        // runs.
        const size_t before = recorder.heard.size();
        send();
        return runUntil([&] {
            for (size_t i = before; i < recorder.heard.size(); ++i) {
                if (recorder.heard[i].command == command) return true;
            }
            return false;
        });
    }
    // Lists the JSON of every request with this command that the server has recorded so far, in
    // recorded order. To check a single step, compare the size before and after it.
    std::vector<std::string> bodies(int command) const {
        std::vector<std::string> out;
        for (const auto& r : server.records()) {
            if (r.command == command) out.push_back(r.json);
        }
        return out;
    }
    // Picks the calls by method name alone and copies them, so the result stays fixed when further
    // calls are made.
    std::vector<platform::JavaCall> purchases() const {
        std::vector<platform::JavaCall> out;
        for (const platform::JavaCall& call : platform::JavaSide::getInstance()->calls()) {
            if (call.method == "onPurchase") out.push_back(call);
        }
        return out;
    }

    // Has to stay declared before heroes, which is constructed from it: members are initialised in
    // declaration order, whatever the initialiser list says.
    TableFolder folder;
    HeroData heroes;
    CampaignNotices notices;
};
