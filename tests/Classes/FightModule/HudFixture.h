#pragma once

#include "BattleFixture.h"

#include "HeroModule/HeroModel.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Time/LocalTimer.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "support/Aim.h"
#include "support/FreshEngine.h"
#include "support/ServerClock.h"
#include "support/fixtures/FightHudLayouts.h"

#include <string>

// The battle's head-up display and skill bar over a running 1280 x 720 scene: their layouts
// and armatures, the skill, system, function-level and text tables, and a main hero of
// level 10. Functions open at level 1 unless a test closes them; the skip waits 5 seconds.
class HudTest : public BattleTest {
protected:
    static constexpr int kMainHeroLevel = 10;

    void SetUp() override {
        BattleTest::SetUp();
        scene = support::freshEngine();
        ASSERT_TRUE(support::writeFightHudLayouts(folder.packageRoot()));
        ASSERT_TRUE(support::writeFightHudArmatures(folder.packageRoot()));
        tables.skill(1)
            .skill(
                2,
                {{"sklTyp", "2"}, {"sp", "40"}, {"skl_cd", "2"}, {"ini_cd", "0"}, {"name", "Blaze"}, {"resId", "21"}})
            .skill(3, {{"sklTyp", "3"}, {"name", "Chase"}})
            .skill(5, {{"sklTyp", "5"}, {"name", "Riposte"}, {"resId", "51"}})
            .skill(6, {{"sklTyp", "6"}, {"name", "Star"}});
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10144,5\n");
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10087,Leave the battle?\n10218,Opens at \n10001, lv\n");
        openFunctions(1);
        writeTables();
        Json::Value heroes(Json::arrayValue);
        Json::Value main;
        main["id"] = 1;
        main["templateId"] = 1001;
        main["level"] = kMainHeroLevel;
        main["type"] = 1;
        heroes.append(main);
        HeroModel::getInstance()->initData(heroes);
        CLocalData::getInstance()->setIntegerForKeyValue(6, 1);
        CLocalData::getInstance()->setBoolForKeyValue(5, false);
    }
    void TearDown() override {
        support::freshEngine();
        HeroModel::destroyInstance();
        LocalTimer::destroyInstance();
        BattleTest::TearDown();
    }

    // Functions 10001, 10002, 10029 and 10030 open at `level`; `closed` (if any) at 99.
    void openFunctions(int level, int closed = 0) {
        std::string rows = "id,avlLv\n";
        for (const int function : {10001, 10002, 10029, 10030}) {
            rows += std::to_string(function) + "," + std::to_string(function == closed ? 99 : level) + "\n";
        }
        folder.writePackageTable(DATA_FUNCTION_LEVEL, rows);
        DataManager::getInstance()->resetAll();
    }

    static void frame() { engine::Director::getInstance()->mainLoop(0.02f); }
    static void frames(float seconds) {
        for (float t = 0.0f; t < seconds - 0.001f; t += 0.02f) frame();
    }
    static engine::Vec2 centreOf(const engine::Node* node) {
        return support::aimAt(node);
    }
    // A tap on the node's centre, delivered in the next frame.
    static void tapOn(const engine::Node* node) {
        engine::tap(centreOf(node));
        frame();
    }
    static float timeScale() { return engine::Director::getInstance()->getScheduler()->getTimeScale(); }

    engine::Scene* scene = nullptr;
};
