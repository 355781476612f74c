/*
 * Common ground for tests that drive the card-drawing screens through a loopback server. A
 * CardScreens object writes the table and layout files, resets the data manager, starts a
 * simulated clock and connects; a test then opens a screen with a prepared reply and steps frames
 * until what it waits for has happened. Requests are counted on the server side and replies
 * through the recorder, so a draw can be followed from the press to its answer. GuideStarts
 * listens beside this to the tutorial's notices.
 */
#pragma once

#include "Classes/Communication/LinkFixture.h"
#include "Classes/TakeCardModule/CardTables.h"
#include "GuideModule/GuideCenter.h"
#include "GuideModule/GuideManager.h"
#include "TakeCardModule/Screens/LayerTakeCard.h"
#include "TakeCardModule/Screens/SceneTakeCard.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "platform/JavaSide.h"
#include "support/PurchaseReports.h"
#include "support/ServerClock.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/TakeCardLayouts.h"

#include <json/value.h>

#include <string>
#include <vector>

// The interface ids the tutorial is asked to start at.
struct GuideStarts : Observer {
    // Registers with the guide center on construction, so starts announced earlier are not in ids.
    GuideStarts() { GuideManager::getInstance()->getGuideCenter()->addObserver(this); }
    ~GuideStarts() {
        // existingInstance() is asked rather than getInstance(), so that a guide manager already
        // destroyed is not built again just to leave it.
        if (GuideManager* guide = GuideManager::existingInstance()) guide->getGuideCenter()->removeObserver(this);
    }
    void updateSelf(void* param) override {
        // Other notices of the guide center are dropped. The interface id is not in the notice
        // itself, so it is read from the center while the notice is being delivered.
        if (static_cast<ObserverParam*>(param)->id != GUIDE_NOTIFY_START) return;
        ids.push_back(GuideManager::getInstance()->getGuideCenter()->getTriggerInterfaceId());
    }
    std::vector<int> ids;
};

// The card-drawing screens against the loopback server: the tables of CardTables (the guard
// 3002 an item too), the coin
// ticket 7101 and the gold ticket 7102, the shown prices 10116-10119 (gold 60 / 540, coin
// 110 / 990) and the texts the screen shows.
class CardScreens : public linktest::LinkTest {
public:
    // The start of the simulated clock; countdown tests tick to kNow + n for the n-th second.
    static constexpr int kNow = 1767225600;

protected:
    // By the time this body runs, world has already written its own tables, so the item table
    // below takes the place of the one from CardTables. That is why the rows 3001, 5001 and 6001
    // are repeated here next to the added 3002, 7101 and 7102.
    CardScreens() : world(tables) {
        tables.writePackageTable(DATA_TOOL_SYSTEM,
                                 "id,value\n10062,7102\n10063,7101\n10116,60\n10117,540\n10118,110\n10119,990\n");
        // The space after "Needs" and the one before "or" matter: the VIP tip is joined from both
        // texts, giving "Needs VIP2 or the seal closed".
        tables.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n20124,Bag full\n20125,Free\n20336,Bag full\n20337,Needs \n"
                                 "20338, or the seal closed\n");
        tables.writePackageTable(
            DATA_TOOL,
            "id,itemName,resId,itemTyp,transNeed,itemInfo\n"
            "3001,Lancer,301,4,6001,A hero\n3002,Guard,302,4,0,A guard\n5001,Elixir,501,5,0,Heals\n"
            "6001,Lancer shard,601,6,0,Shards\n7101,Coin order,701,5,0,Draws\n"
            "7102,Gold order,702,5,0,Draws\n");
        tables.writePackageTable(DATA_SHOP_CARD_VIEW, shopCardView());
        // CardTables has reset the manager once already, but four tables were written since, so it
        // is reset again before a screen reads them.
        DataManager::getInstance()->resetAll();
        support::writeTakeCardFiles(tables.packageRoot());
        support::writeCommonWidgetLayouts(tables.packageRoot());
        support::answerPurchaseReports();
        // Starts the list of Java calls empty, so purchases() counts this test's reports alone.
        platform::JavaSide::getInstance()->clearCalls();
        clock.start(kNow);
        connect();
    }
    // This body runs before the members are destroyed, so the screens leave the director while the
    // clock, the tables and the models still exist.
    ~CardScreens() override {
        engine::Director::getInstance()->popToRootScene();
        frame();
    }

    // Coin rows: five items (page 1) and six pieces (page 2) of 5001; gold rows: the rush
    // hero 3001 (sort -1), the guard 3002 and 5001, no hero at all; one row of another type.
    static std::string shopCardView() {
        // The sort key of a coin row equals its id, so rows 1 to 5 are page 1 and rows 6 to 11 are
        // page 2. In the gold rows the order by id (3002, 3001, 5001) differs from the order by
        // sort key (3001, 3002, 5001), which lets a test tell the two apart.
        std::string rows = "id,type,page,itemID,sort\n";
        for (int i = 1; i <= 11; ++i)
            rows += std::to_string(i) + ",1," + (i <= 5 ? "1" : "2") + ",5001," + std::to_string(i) + "\n";
        return rows + "20,2,0,3002,0\n21,2,0,3001,-1\n22,2,0,5001,3\n30,3,1,5001,0\n";
    }

    // The screen pushed over the running scene, its 10010 answered with `reply`.
    LayerTakeCard* open(const std::string& reply, bool pushed = true) {
        // The answer is set before the push, because the screen sends its request on its first
        // frame.
        server.answer(TakeCardController::kCardInfo, reply);
        scene = SceneTakeCard::create(pushed);
        EXPECT_NE(scene, nullptr);
        if (scene == nullptr) return nullptr;
        engine::Director::getInstance()->pushScene(scene);
        layer = scene->getLayer();
        EXPECT_TRUE(runUntil([&] { return recorder.has(TakeCardController::kCardInfo); }));
        frame();
        return layer;
    }
    // A draw answered with `reply`, sent by `draw`; false when nothing was sent.
    bool draw(const std::string& reply, const std::function<void()>& send) {
        // Both waits compare with the count taken before the press, so an earlier draw in the same
        // test cannot satisfy them. With two draws already sent, for example, the third must raise
        // the count above 2.
        const size_t before = sentCount(TakeCardController::kTakeCard);
        server.answer(TakeCardController::kTakeCard, reply);
        send();
        if (!runUntil([&] { return sentCount(TakeCardController::kTakeCard) > before; })) return false;
        return runUntil([&] { return heardCount(TakeCardController::kTakeCard) > before; });
    }
    // Simulated time in frames of 20 ms until the condition holds, at most `seconds`.
    bool advanceUntil(const std::function<bool()>& condition, float seconds) {
        for (float spent = 0; spent < seconds; spent += 0.02f) {
            if (condition()) return true;
            frame(0.02f);
        }
        // Checked once more because the loop ends on a frame whose effect has not been looked at
        // yet.
        return condition();
    }
    size_t sentCount(int command) const {
        size_t n = 0;
        for (int c : requests()) n += c == command ? 1 : 0;
        return n;
    }
    size_t heardCount(int command) const {
        size_t n = 0;
        for (const auto& h : recorder.heard) n += h.command == command ? 1 : 0;
        return n;
    }
    static void ownItems(std::initializer_list<std::pair<int, int>> templatesAndCounts) {
        Json::Value list(Json::arrayValue);
        // Ids restart at 901 on each call, so a second call for the same ticket reuses the id and
        // carries a new stack size.
        int id = 900;
        for (const auto& [templateId, count] : templatesAndCounts) {
            Json::Value item;
            item["id"] = ++id;
            item["templateId"] = templateId;
            item["stack"] = count;
            list.append(item);
        }
        ToolModel::getInstance()->processToolJsonData(list);
    }
    static std::vector<platform::JavaCall> purchases() {
        std::vector<platform::JavaCall> out;
        for (const platform::JavaCall& call : platform::JavaSide::getInstance()->calls())
            if (call.method == "onPurchase") out.push_back(call);
        return out;
    }
    // Looks at direct children of the running scene, not deeper, and also finds classes derived
    // from T. The pointers stay owned by the scene.
    template <class T>
    static std::vector<T*> onScene() {
        std::vector<T*> out;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* node = dynamic_cast<T*>(child)) out.push_back(node);
        return out;
    }

    support::ServerClock clock;
    // Declared before world because world's constructor writes into this folder; destruction runs
    // the other way round, so the models go before the folder does.
    TableFolder tables;
    CardTables world;
    // Both are null until a test opens a screen, and each open() replaces them. The layer comes
    // from the scene and is not owned here.
    SceneTakeCard* scene = nullptr;
    LayerTakeCard* layer = nullptr;
};
