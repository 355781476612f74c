/*
 * Shared fixture for the star screen tests: it writes the tables and layouts, connects to the
 * loopback server and offers helpers that drive the layer. A test normally feeds a progress record
 * into the star store, opens the scene, then taps buttons and feeds further records as operations.
 * Requests still go out through the connection, while most replies are put straight into the
 * store, so timing depends only on the frames and seconds the test advances.
 */
#pragma once

#include "Classes/Communication/LinkFixture.h"
#include "Classes/StarsSuModule/StarWorld.h"
#include "StarsSuModule/Screens/StarsSUScene.h"
#include "StarsSuModule/Screens/StarsSuLayer.h"
#include "StarsSuModule/StarsSuController.h"
#include "engine/Director.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/SentBodies.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/StarLightingLayouts.h"

#include <json/json.h>

#include <string>
#include <vector>

// The star-lighting screen against the loopback game server: the test track, the main
// hero at level 30 with the campaign and star lighting open, 1000 coin, and the screen's
// layouts and armatures.
class StarScreenWorld : public linktest::LinkTest, protected OwnTables, protected HeroData {
protected:
    using TouchType = engine::ui::Widget::TouchEventType;

    // Files come first, then the DataManager is destroyed, because tables are read once and an
    // earlier instance would keep its old rows. The hero and the coin are set before connecting.
    StarScreenWorld() : HeroData(tables), data(tables) {
        EXPECT_TRUE(support::writeCommonWidgetLayouts(tables.packageRoot()));
        EXPECT_TRUE(support::writeStarLightingFiles(tables.packageRoot()));
        tables.writePackageTable(DATA_FUNCTION_LEVEL, "id,avlLv\n10003,1\n10027,1\n");
        DataManager::destroyInstance();
        store()->initData(list({mainHero(1, 30)}));
        MainModel::getInstance()->getMainParam()->coin = 1000;
        connect();
    }

    // With `pushed`, a plain scene is made current and kept in `below`, so a test can tell whether
    // going back returns to it.
    StarsSuLayer* open(bool pushed) {
        engine::Director* director = engine::Director::getInstance();
        if (pushed) {
            director->replaceScene(engine::Scene::create());
            frame();
            below = director->getRunningScene();
        }
        StarsSUScene* scene = support::present(StarsSUScene::create(pushed), "StarsSUScene");
        if (pushed) {
            director->pushScene(scene);
        } else {
            director->replaceScene(scene);
        }
        frame();
        return support::present(scene->layer(), "the layer of the scene");
    }
    // The progress record as a reply's "data".
    static Json::Value progress(int sId, int curPoint, int freeCount = 0, int coinCost = 5, int criPrb = 0) {
        // Coin 1000 and starNum 12 are in each record, so storing one overwrites those player
        // values; a test that needs others sets them afterwards.
        Json::Value data;
        data["sId"] = sId;
        data["curPoint"] = curPoint;
        data["freeCount"] = freeCount;
        data["coinCost"] = coinCost;
        data["criPrb"] = criPrb;
        data["coin"] = 1000;
        data["starNum"] = 12;
        return data;
    }
    // Opened on a stored info reply, the first fill done.
    StarsSuLayer* openAt(const Json::Value& info, bool pushed = false) {
        // The store is filled before the layer exists. A full bar takes 0.5 s, so 0.6 s finishes
        // the fill from any starting record.
        StarData::store()->parseGetStarInfoData(info);
        StarsSuLayer* layer = open(pushed);
        frame();
        advance(0.6f);
        return layer;
    }
    static void operation(const Json::Value& data) { StarData::store()->parseAstrologyAndBreakOut(data); }

    // Calls the button handler directly with a null sender, so neither hit testing nor button
    // visibility plays a part.
    static void tap(StarsSuLayer* layer, ASTROLOGY_TYPE_BUTTON button) {
        layer->sendButtonMsg(nullptr, TouchType::BEGAN, button);
        layer->sendButtonMsg(nullptr, TouchType::ENDED, button);
    }
    static float percent(StarsSuLayer* layer) { return layer->ui().progress->getPercentage(); }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    // A null label reads as "-", which fails a comparison instead of crashing the test.
    static std::string textOf(const engine::ui::Text* label) { return label != nullptr ? label->getString() : "-"; }
    // Every text under `node`, depth first.
    static void textsUnder(const engine::Node* node, std::vector<std::string>& out) {
        for (const engine::Node* child : node->getChildren()) {
            if (const auto* text = dynamic_cast<const engine::ui::Text*>(child)) out.push_back(text->getString());
            textsUnder(child, out);
        }
    }
    std::vector<std::string> sentBodies(int command) const { return support::textsOf(server, command); }

    // A member, so it is destroyed before the base classes: the star store goes first, then the
    // tables.
    StarData data;
    engine::Scene* below = nullptr;
};
