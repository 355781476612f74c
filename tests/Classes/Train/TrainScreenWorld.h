#pragma once

#include "Classes/Communication/LinkFixture.h"
#include "Classes/Train/TrainWorld.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/UIToolHeader.h"
#include "Train/Screens/TrainLayer.h"
#include "Train/Screens/TrainScene.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Time/LocalTimer.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/PurchaseReports.h"
#include "support/SentBodies.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/PictureFile.h"

#include <string>
#include <vector>

// The training screen against the loopback game server. The player has 500 coins and 100
// gold and owns the main hero 1001 (server id 77, level 20, 2 stars), 2001 (78, level 12,
// 3 stars), 2002 (79) and 41017 (80), listed in that order; 8 ore (6001) in the bag.
// Base drills:
//   11 stars 1, max 50, coins 2.0/10.0, itemB 5 ore, hp 45 and hpPrb 0.012
//   12 stars 1, itemA 1 ore and itemB 1 sword (7001), atk 3
//   13 stars 1, max 4, no items, pdd 2
//   14 stars 1, itemA 50 of 11002 (coins), mdd 4
//   15 stars 3, no items, atk 2, pdd 3 and speed 1
// Child rows of 1001 under base 11: slot 1 levels 1 and 2 (lockLv 10, drillLv 12) from hp 100
// and hpPrb 0.01 to hp 120 and hpPrb 0.015; slot 2 levels 1 to 3 (lockLv 2, drillLv 2, coins
// 10, the last at its maximum of 3). Under base 12 both slots at level 1 (lockLv 2).
class TrainScreenWorld : public linktest::LinkTest {
protected:
    static constexpr int kMain = 1001, kBlade = 2001, kArcher = 2002;

    TrainScreenWorld() : heroes(folder) {
        const auto row = [](const std::string& cells, const std::vector<std::pair<int, std::string>>& set) {
            return cells + TrainData::attributes(set) + "\n";
        };
        std::string base = std::string("id,name,tips,lockStar,type,lvMax,coeA,coeB,coin,res,resTyp,itemA,itemB,") +
                           TrainData::kAttriHeader + "\n";
        base += row("11,Iron,Iron tips,1,Tough,50,2.0,10.0,0,1,b1,,6001;5", {{0, "45"}, {1, "0.012"}});
        base += row("12,Blade,t,1,Fierce,50,1,1,0,2,b2,6001;1,7001;1", {{2, "3"}});
        base += row("13,Wind,t,1,Calm,4,1,1,0,3,b3,,", {{4, "2"}});
        base += row("14,Fire,t,1,Hot,50,1,1,0,4,b4,11002;50,", {{6, "4"}});
        base += row("15,Ward,t,3,Firm,50,1,1,0,5,b5,,", {{2, "2"}, {4, "3"}, {17, "1"}});
        folder.writePackageTable(DATA_BASE_DRILL, base);
        std::string child = std::string(
                                "id,name,level,heroId,tips,pos,basisId,lockLv,drillLv,lvMax,coin,res,type,"
                                "itemA,itemB,") +
                            TrainData::kAttriHeader + "\n";
        child += row("100111101,Gust,1,1001,t,1,11,10,12,10,10,21,c,,", {{0, "100"}, {1, "0.01"}});
        child += row("100111102,Gust,2,1001,t,1,11,10,12,10,10,21,c,,", {{0, "120"}, {1, "0.015"}});
        for (int level = 1; level <= 3; ++level) {
            child += row(
                "10012110" + std::to_string(level) + ",Storm," + std::to_string(level) + ",1001,t,2,11,2,2,3,10,22,c,,",
                {{0, std::to_string(10 * level)}});
        }
        child += row("100111201,Edge,1,1001,t,1,12,2,2,10,10,23,c,,", {{2, "1"}});
        child += row("100121201,Point,1,1001,t,2,12,2,2,10,10,24,c,,", {{2, "1"}});
        folder.writePackageTable(DATA_CHILD_DRILL, child);
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transItem,amount\n"
                                 "6001,Ore,601,5,5,999,3,-1,-1\n7001,Sword,701,2,2,1,3,-1,-1\n"
                                 "11002,Coin,1102,1,1,1,1,-1,-1\n");
        DataManager::destroyInstance();
        EXPECT_TRUE(support::writeLayout(folder.packageRoot() + TrainLayer::kLayoutFile, support::trainLayout()));
        EXPECT_TRUE(support::writeTrainArmatures(folder.packageRoot()));

        // Item heads take their size from the frame of their quality.
        for (int quality = 1; quality <= 3; ++quality) {
            EXPECT_TRUE(support::writePng(folder.packageRoot() + UIToolHeader::getFilenameByQua(quality), 100, 100));
        }
        MainParam* player = MainModel::getInstance()->getMainParam();
        player->coin = 500;
        player->gold = 100;
        HeroData::store()->initData(HeroData::list(
            {HeroData::mainHero(77, 20, 2), HeroData::hero(78, kBlade, 12, 3, 1, 0, 300),
             HeroData::hero(79, kArcher, 10, 3, 1, 0, 200), HeroData::hero(80, HeroData::kNamed, 10, 3, 1, 0, 100)}));
        HeroData::holdItems({HeroData::item(900, HeroData::kOre, 8)});
        support::answerPurchaseReports();
    }
    ~TrainScreenWorld() override {
        engine::Director::getInstance()->popToRootScene();
        frame();
        TrainModel::destroyInstance();
    }

    // A hero entry: base drills 11 to 15 at level `lv` with both children at level 1, but
    // for those given.
    static Json::Value entry(int templateId, int lv = 1, std::vector<Json::Value> given = {}) {
        while (given.size() < 5) {
            const int id = 11 + static_cast<int>(given.size());
            given.push_back(TrainData::drill(id, lv, 1, 1));
        }
        return TrainData::heroEntry(templateId, given);
    }
    static std::string state(int points, int every, int remaining, const std::vector<Json::Value>& info) {
        Json::Value data;
        data["trainingpoint"] = points;
        data["trainingnexttime"] = every;
        data["remainingtime"] = remaining;
        data["costGold"] = 30;
        data["info"] = Json::Value(Json::arrayValue);
        for (const Json::Value& one : info) data["info"].append(one);
        Json::Value root;
        root["result"] = 1;
        root["data"] = data;
        return reply::compact(root);
    }
    static std::string drilled(int points) {
        return R"({"result":1,"data":{"trainingpoint":)" + std::to_string(points) +
               R"(,"trainingnexttime":300,"remainingtime":100,"petList":[],"itemList":[]}})";
    }

    // The screen pushed over the running scene, once it has drawn the training state.
    TrainLayer* open(int templateId, const std::string& reply) {
        server.answer(TrainController::kGetMain, reply);
        TrainScene* scene = support::present(TrainScene::create(true, templateId), "TrainScene");
        engine::Director::getInstance()->pushScene(scene);
        TrainLayer* layer = scene->getLayer();
        EXPECT_TRUE(runUntil([&] { return layer->getHeroTemplateId() != 0 || !heroHeads(layer).empty(); }));
        return layer;
    }
    // Sends what the drill button sends and waits for the reply's notice to be drawn.
    bool drill(TrainLayer* layer, const std::string& reply) {
        server.answer(TrainController::kDrill, reply);
        const size_t before = sent(TrainController::kDrill);
        layer->onEventTrain();
        return runUntil(
            [&] { return sent(TrainController::kDrill) > before && !layer->getController().isDrillInFlight(); });
    }

    // Requests of that command the server received; the empty bodies count too.
    size_t sent(int command) const {
        size_t count = 0;
        for (const auto& record : server.records()) count += record.command == command ? 1 : 0;
        return count;
    }
    static std::vector<UIToolHeader*> heroHeads(const TrainLayer* layer) {
        std::vector<UIToolHeader*> heads;
        if (layer->getUI().pScrollHero == nullptr) return heads;
        for (engine::Node* child : layer->getUI().pScrollHero->getChildren()) {
            if (auto* head = dynamic_cast<UIToolHeader*>(child)) heads.push_back(head);
        }
        return heads;
    }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    static std::string takeTip() { return support::takeTip(); }
    // Taps the node's centre and runs the frame that delivers it.
    void tapOn(const engine::Node* node) {
        engine::tap(support::aimAt(node));
        frame();
    }
    static std::string text(const engine::ui::Text* label) { return label != nullptr ? label->getString() : "?"; }
    static std::string childText(engine::Node* parent, const char* name) {
        return text(support::widget<engine::ui::Text>(parent, name));
    }

    TableFolder folder;
    HeroData heroes;
};
