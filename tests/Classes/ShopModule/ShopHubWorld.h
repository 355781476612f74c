/*
 * Gives the shop tests a hub that runs against a loopback server, with tables and layouts written
 * to a temporary package folder. The constructor writes the files, connects and remembers the
 * scene beneath; open() then registers the answers, pushes the hub and steps frames until its data
 * has arrived. The small helpers tap nodes, count popups and sounds, and read back what was sent.
 * Singletons hold much of the state, so the destructor takes them down again in a fixed order.
 */
#pragma once

#include "Classes/Communication/LinkFixture.h"
#include "Classes/HeroModule/HeroWorld.h"
#include "Classes/ShopModule/ShopWorld.h"
#include "GuideModule/GuideCenter.h"
#include "GuideModule/GuideManager.h"
#include "GuideModule/GuideNode.h"
#include "ShopModule/Screens/ShopLayer.h"
#include "ShopModule/Screens/ShopScene.h"
#include "ShopModule/ShopController.h"
#include "ShopModule/ShopRequestLedger.h"
#include "Utils/Tables/DataFileNames.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/SentBodies.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/ShopHubLayouts.h"
#include "support/fixtures/ShopLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The interfaces of the tutorial steps that started.
struct GuideStarts : Observer {
    // Other notices may carry other data, so the node is looked into only once the id says that a
    // step started and the pointer is not null.
    void updateSelf(void* param) override {
        const auto* notice = static_cast<const ObserverParam*>(param);
        const auto* node = static_cast<const GuideNode*>(notice->data);
        if (notice->id == GUIDE_NOTIFY_START && node != nullptr) interfaces.push_back(node->interfaceId);
    }
    std::vector<int> interfaces;
};

// The shop hub against the loopback server, over the shop tables (ShopData), every
// function open (a main hero of level 10), the tutorial's one step at each shop interface, and the hub's, the
// shops' and the common widgets' layouts.
class ShopHubWorld : public linktest::LinkTest {
protected:
    ShopHubWorld() : heroes(folder), data(folder) {
        heroes.store()->initData(HeroData::list({HeroData::mainHero(1, 10)}));
        folder.writePackageTable(DATA_FUNCTION_LEVEL, "id,avlLv\n10006,0\n10010,0\n10016,0\n");
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10250,One draw\n10251,Ten draws\n20173,No guild\n20191,No refresh left\n"
                                 "20192, is short\n20193,Sold\n20194,Bought\n20195,Honour\n20247,Rank too low\n"
                                 "20248,Refreshed\n20249,Refining points\n20252,Goods refresh\n");
        folder.writePackageTable(DATA_GUIDE,
                                 "id,actCond,chainGro,leadGro,keyPoint,actTpy,rearId,lvlId,lvlRound,interId,backInter,"
                                 "manTpy,chatGro,canvName,canvName1,scrollArea,clearInter,chainState\n"
                                 "101,4,1,101,1,4,-1,-1,-1,10041,-1,0,,,,-1,1,1\n"
                                 "201,4,2,201,1,4,-1,-1,-1,10059,-1,0,,,,-1,1,1\n"
                                 "301,4,3,301,1,4,-1,-1,-1,10060,-1,0,,,,-1,1,1\n");
        // Done after the tables are written, so that the next instance loads the new files.
        DataManager::destroyInstance();
        EXPECT_TRUE(support::writeShopLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writeShopHubFiles(folder.packageRoot()));
        EXPECT_TRUE(support::writeCommonWidgetLayouts(folder.packageRoot()));
        engine::AudioEngine::getInstance()->clearCalls();
        GuideManager::getInstance()->getGuideCenter()->addObserver(&guides);
        connect();
        // Taken after connect(), as the scene that a pushed hub covers and that its back button
        // should uncover.
        under = running();
    }
    ~ShopHubWorld() override {
        // The nodes go first, while the singletons they may use still exist. The observer is taken
        // off before its manager is destroyed, because the manager refers to a member of this
        // fixture.
        engine::Director::getInstance()->getRunningScene()->removeAllChildren();
        GuideManager::getInstance()->getGuideCenter()->removeObserver(&guides);
        GuideManager::destroyInstance();
        ShopController::destroyInstance();
    }

    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

    // The hub pushed on `kind`, its first page answered with the free draw `freeIn`
    // seconds away, and its goods (when it has a goods kind) answered with `goods` entries.
    // `items`: the entries as JSON objects, `goods` of them; by default entries(goods).
    ShopLayer* open(int kind, int goods = 2, int freeIn = 100, const std::string& items = "") {
        server.answer(ShopController::kFirstShopPage,
                      R"({"result":1,"data":{"freecount":)" + std::to_string(freeIn) + "}}");
        server.answer(ShopRequestLedger::kGoods, ShopData::goods(100, items.empty() ? entries(goods) : items));
        ShopScene* scene = support::present(ShopScene::createScene(kind, true), "ShopScene");
        support::present(scene->getLayer(), "the shop hub");
        // A test may open the hub more than once. Counting the replies heard so far makes the
        // waits below hold out for a new one, not be satisfied by an earlier one.
        const size_t before = heardOf(ShopController::kFirstShopPage);
        const size_t goodsBefore = heardOf(ShopRequestLedger::kGoods);
        engine::Director::getInstance()->pushScene(scene);
        frame();
        EXPECT_TRUE(runUntil([&] { return heardOf(ShopController::kFirstShopPage) > before; }));
        // The hub selects its tab on a frame after the first page, and the goods request follows
        // from that, so these frames must run before the wait for goods.
        frame();
        frame();
        // The box, kind 0, asks for no goods when it opens, so waiting for a reply there would
        // fail.
        if (kind >= 3) {
            EXPECT_TRUE(runUntil([&] { return heardOf(ShopRequestLedger::kGoods) > goodsBefore; }));
        }
        return support::present(scene->getLayer(), "the layer of the scene");
    }
    bool heardFirstPage() const { return heardOf(ShopController::kFirstShopPage) > 0; }
    size_t heardOf(int command) const {
        // Held in a local so that begin() and end() belong to the same list.
        const std::vector<int> heard = recorder.commands();
        return static_cast<size_t>(std::count(heard.begin(), heard.end(), command));
    }

    // Joins the objects with commas and adds no brackets, so a test can append further items to
    // the text. Numbering starts at 1: entries(2) gives items 1 and 2. A count of 0 gives an empty
    // string.
    static std::string entries(int count, int costTyp = 3, int price = 30) {
        std::string out;
        for (int i = 0; i < count; ++i) out += (i > 0 ? "," : "") + ShopData::item(i + 1, costTyp, price, 1, 0);
        return out;
    }
    static ShopModel* store() { return ShopModel::getInstance(); }
    // Sets the key stack in the tool list and the store's own count together, so that the two
    // agree. With 0 the stack stays in the list with nothing in it.
    static void holdKeys(int count) {
        Json::Value list(Json::arrayValue);
        list.append(support::parsed(R"({"id":90,"templateId":10052,"stack":)" + std::to_string(count) +
                                    R"(,"amount":1,"stat":"I"})"));
        ToolModel::getInstance()->updateToolJsonData(list, nullptr, nullptr);
        store()->setFreshCount(count);
    }
    static int played(const std::string& sound) {
        int count = 0;
        // Matches the whole path, so "dianji" counts only Sound/effect/dianji.ogg, since the last
        // clearCalls().
        for (const auto& call : engine::AudioEngine::getInstance()->calls())
            if (call.path == "Sound/effect/" + sound + ".ogg") ++count;
        return count;
    }
    template <class T>
    static int onRunning() {
        int count = 0;
        // Looks at direct children of the running scene only; a popup nested deeper is not
        // counted.
        for (engine::Node* child : running()->getChildren())
            if (dynamic_cast<T*>(child) != nullptr) ++count;
        return count;
    }
    // Includes one frame, so callers see the state after the tap has had a frame to take effect.
    void tapOn(const engine::Node* node) {
        engine::tap(support::aimAt(node));
        frame();
    }
    template <class Layer>
    void back(Layer* layer) {
        for (engine::Node* child : layer->getChildren()) {
            if (auto* bar = dynamic_cast<LayerCommHeadInfo*>(child)) tapOn(bar->getBackButton());
        }
        // One more frame after the one in tapOn, so that the change of scene is complete when the
        // caller looks.
        frame();
    }
    std::vector<Json::Value> sent(int command) const { return support::bodiesOf(server, command); }

    // Declared before heroes and data because both are built from it: members are made in this
    // order and destroyed in reverse, so the folder outlives them.
    TableFolder folder;
    HeroData heroes;
    ShopData data;
    engine::Scene* under = nullptr;
    GuideStarts guides;
};
