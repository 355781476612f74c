/*
 * Stages a main city over a package folder that the constructor fills with layouts, one picture
 * and small tables. openCity then fills the stores, creates the city scene, makes it the running
 * one and steps a frame. The tap helpers act on that scene through the engine's input, and the
 * sound helper reads the calls recorded by the shared audio engine. That record and the chapter
 * model outlive a test, so the destructor clears both.
 */
#pragma once

#include "ChapterModule/ChapterModel.h"
#include "Classes/GuideModule/GuideWorld.h"
#include "MainModule/CityScroll.h"
#include "MainModule/Screens/MainBuildingLayer.h"
#include "MainModule/Screens/MainCityScene.h"
#include "MainModule/Screens/MainInfoLayer.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/ToolModel.h"
#include "engine/AudioEngine.h"
#include "engine/Touch.h"
#include "engine/ui/ImageView.h"
#include "support/fixtures/MainCityLayouts.h"
#include "support/fixtures/VipLayouts.h"

#include <algorithm>

// The main city over the sample layouts and pictures, with a main hero of level 10: the
// campaign (5) and card drawing (10) are open, the other features open at 50.
class MainCityWorld : public GuideWorld {
protected:
    static constexpr int kClosedAt = 50;

    MainCityWorld() {
        EXPECT_TRUE(support::writeMainCityLayouts(folder.packageRoot()));
        // The VIP entries push the VIP screen.
        EXPECT_TRUE(support::writeVipLayouts(folder.packageRoot()));
        picture("Image/Icon/global/img_tishi_di.png", 200, 60);
        std::string levels = "id,avlLv\n10003,5\n10004,10\n";
        for (int type : {10005, 10006, 10007, 10008, 10010, 10016, 10017, 10024, 10026, 10027, 10032, 10033, 10034,
                         10038, 10042}) {
            levels += std::to_string(type) + "," + std::to_string(kClosedAt) + "\n";
        }
        folder.writePackageTable(DATA_FUNCTION_LEVEL, levels);
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10218,Opens at level \n10001, \n10064,Lord\n"
                                 "10086,Still loading. Try again?\n");
        folder.writePackageTable(DATA_HERO_EXP, "id,expRequired\n10,200\n11,0\n");
        CityScroll::restart();
    }
    ~MainCityWorld() override {
        ChapterModel::destroyInstance();
        engine::AudioEngine::getInstance()->clearCalls();
    }

    // The three stores the loading scene waits for, filled.
    static void fillStores() {
        ToolModel::getInstance()->processToolJsonData(Json::Value(Json::arrayValue));
        ToolModel::getInstance()->setIsInit(true);
        ChapterModel::getInstance()->updateFightRecord(tagFightRecordChapterStory());
    }

    // The stores are filled before the scene is made, because the loading wait looks at them. The
    // frame lets the director swap the scenes. A later call replaces this city, so pointers taken
    // from it must not be used after that.
    MainCityScene* openCity() {
        fillStores();
        MainCityScene* city = MainCityScene::create();
        engine::Director::getInstance()->replaceScene(city);
        frame();
        return city;
    }

    // Counts recorded playEffect calls whose path contains the name, so a fragment is enough.
    // Clear the calls first to count from a known point.
    static int effects(const std::string& name) {
        const auto calls = engine::AudioEngine::getInstance()->calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const engine::AudioEngine::Call& call) {
            return call.op == "playEffect" && call.path.find(name) != std::string::npos;
        }));
    }
    static bool tipShown() { return layerAt<CustomTips>(CustomTips::kZOrder) != nullptr; }

    // A touch on the world point, through the engine's dispatch.
    void tapAt(const engine::Vec2& point) {
        engine::tap(point);
        frame();
    }
    // Ids start at 1 and the array at 0, so id 3 reads buildings[2], and an id of 0 would read
    // before the array. x and y are in the picture's own space.
    static engine::Vec2 onBuilding(const MainBuildingLayer* layer, int id, float x, float y) {
        const tagUIBuilding& building = layer->getPerspect().buildings[id - 1];
        return building.image->convertToWorldSpace(engine::Vec2(x, y));
    }
};
