/*
 * Prepares everything an arena screen test needs: layouts, tables, a level 10 hero, a named player
 * and a live connection. The constructor has all of it in place before connecting. A test then
 * calls openWith, which registers the server's answer, opens the scene and runs frames until the
 * reply is heard. The destructor takes the screen down before the controller and model singletons
 * it works with.
 */
#pragma once

#include "ArenaModule/PvpController.h"
#include "ArenaModule/PvpModel.h"
#include "ArenaModule/Screens/PvpLayer.h"
#include "ArenaModule/Screens/PvpScene.h"
#include "Classes/ArenaModule/ArenaWorld.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/Found.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/PvpLayouts.h"

#include <string>

// The arena screen against the loopback server: 5 challenges a day, prices 10|20|50, one
// rank-reward row for orders 1-3 and one for 4-10.
class PvpWorld : public ArenaWorld {
protected:
    PvpWorld() {
        EXPECT_TRUE(support::writeCommonWidgetLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writePvpLayouts(folder.packageRoot()));
        // The tables are written before resetAll, so that rows loaded for an earlier test do not
        // stand in for these.
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10127,10|20|50\n10128,5\n");
        writeRewards("1,1,1,3,\"5001,20|11002,300\"\n2,1,4,10,\"11002,100\"\n");
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10064,Lord\n20218,At least one\n");
        DataManager::getInstance()->resetAll();
        HeroData::store()->initData(HeroData::list({HeroData::mainHero(77, 10)}));
        MainModel::getInstance()->getMainParam()->name = "Me";
        connect();
    }
    ~PvpWorld() override {
        // The swap gets a frame to take effect while the controller and model still exist;
        // destroying them first would leave a live screen without them.
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame();
        PvpController::destroyInstance();
        PvpModel::destroyInstance();
    }

    // Rows go straight under the header, so each needs its own line end, and itemList needs quotes
    // because it holds commas, as in "5001,20|11002,300".
    void writeRewards(const std::string& rows) {
        folder.writePackageTable(DATA_ARENA_REWARD, "id,rewardType,top,bot,itemList\n" + rows);
    }
    // Opens a new arena scene, pushed over a plain one or replacing it.
    PvpScene* open(bool pushed) {
        engine::Director* director = engine::Director::getInstance();
        director->replaceScene(engine::Scene::create());
        // This frame makes the plain scene the running one, so a pushed arena has a scene beneath
        // it to go back to.
        frame();
        PvpScene* scene = support::present(PvpScene::create(pushed), "PvpScene");
        if (pushed) {
            director->pushScene(scene);
        } else {
            director->replaceScene(scene);
        }
        frame();
        return scene;
    }
    // Opens the arena and answers its information with the rank, the challenges left and
    // the "pvpList" array.
    PvpLayer* openWith(int rank, int left, bool pushed = true, const std::string& players = "[]") {
        // Registered before the scene opens, so a request sent on entering already has its answer.
        // openWith(12, 3) gives pvporder 12, lessCount 3, buyCount 0 and an empty pvpList.
        server.answer(PvpController::kPvpInfo, R"({"result":1,"data":{"pvporder":)" + std::to_string(rank) +
                                                   R"(,"lessCount":)" + std::to_string(left) +
                                                   R"(,"buyCount":0,"pvpList":)" + players + "}}");
        PvpLayer* layer = support::present(open(pushed)->layer(), "the arena layer");
        // Checked with EXPECT, since a fatal ASSERT cannot be used in a function that returns a
        // value.
        const bool answered = runUntil([&] { return recorder.has(PvpController::kPvpInfo); });
        EXPECT_TRUE(answered);
        return layer;
    }
    // Delivers only the end of a touch, straight to the layer's handler, without a position or a
    // hit test.
    static void release(PvpLayer* layer, engine::ui::Widget* button) {
        layer->onBtnNotify(button, engine::ui::Widget::TouchEventType::ENDED);
    }
};
