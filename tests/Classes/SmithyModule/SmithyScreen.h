/*
 * Sets up the smithy's scene on top of the SmithyTables world and drives it as a player would, by
 * taps and frames. The constructor writes layouts, pictures and fuller tables, then dresses hero 7
 * and fills the bag. A test calls open() to push the scene, looks widgets up with find() and acts
 * through tapOn() and frames(). The constructor does not call connect().
 */
#pragma once

#include "Classes/Communication/LinkFixture.h"
#include "Classes/SmithyModule/SmithyWorld.h"
#include "SmithyModule/Screens/LayerSmithy.h"
#include "SmithyModule/Screens/SceneSmithy.h"
#include "ToolModule/UIToolHeader.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/Helper.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/fixtures/PictureFile.h"
#include "support/fixtures/SmithyLayouts.h"

#include <string>

// The smithy over the loopback server on hero 7, who wears the sword 100 (level 10 of 20),
// the helmet 102 (due for advance) and the war-horse 103 (level 3, 100 to the next); the
// horse feeds on oats 6101 (quality 2, 60 each) and hay 6102 (quality 1, 30 each).
class SmithyScreenTest : public linktest::LinkTest {
protected:
    // The world has already written its own tables when this body runs. Three are written again
    // with more in them: tools gain a value column, experience gains a row for level 3, and the
    // texts gain the screen's messages.
    SmithyScreenTest() : world(tables) {
        EXPECT_TRUE(support::writeSmithyFiles(tables.packageRoot()));
        for (int quality = 1; quality <= 6; ++quality) {
            EXPECT_TRUE(support::writePng(tables.packageRoot() + UIToolHeader::getFilenameByQua(quality), 100, 100));
        }
        tables.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua,value\n"
                                 "7001,Sword,701,2,2,1,3,0\n7002,Helmet,702,2,2,1,3,0\n"
                                 "7003,Great helm,703,2,2,1,4,0\n7101,Horse,711,2,2,1,3,0\n7201,Book,721,2,2,1,3,0\n"
                                 "6001,Ore,601,5,5,999,3,0\n6101,Oats,611,5,5,999,2,60\n"
                                 "6102,Hay,612,5,5,999,1,30\n");
        tables.writePackageTable(DATA_EQUIPMENT_EXP, "id,exp\n3,100\n10,400\n");
        tables.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10008,HP\n10014,Crit\n20170,Four at most\n20174,Top \n"
                                 "20179,No such piece\n20180,At the top\n20185,Put materials in\n");
        // Must follow the last table written, and come before the heroes and pieces are loaded, so
        // that they meet the new rows.
        DataManager::getInstance()->resetAll();
        Json::Value heroes(Json::arrayValue);
        heroes.append(SmithyTables::hero(1, 1001, 30, 1));
        Json::Value wearer = SmithyTables::hero(7, 2001, 20, 2);
        // The slots name the pieces by their ids, and the pieces name hero 7 in warePetId; the two
        // sides have to agree.
        wearer["weapon"] = 100;
        wearer["head"] = 102;
        wearer["warhorse"] = 103;
        heroes.append(wearer);
        HeroModel::getInstance()->initData(heroes);
        SmithyTables::hold({SmithyTables::item(100, 7001, 1, 7, 10), SmithyTables::item(102, 7002, 1, 7, 10),
                            SmithyTables::item(103, 7101, 1, 7, 3), SmithyTables::item(200, 6001, 4)});
    }
    // The body of a destructor runs before the members are destroyed, so the scene is left, and
    // one more frame run, while the models and tables still exist.
    ~SmithyScreenTest() override {
        engine::Director::getInstance()->popToRootScene();
        frame();
    }

    LayerSmithy* open(int toolId, EQUIP_ITEM_TYPE slot, SMITHY_OP_TYPE page = SMITHY_OP_TYPE_NONE) {
        // The scene is pushed and not swapped in, which keeps the root scene below it for the
        // destructor to return to. The frame lets the new scene run once before its layer is
        // handed out.
        SceneSmithy* scene = support::present(SceneSmithy::create(7, toolId, slot, page), "SceneSmithy");
        engine::Director::getInstance()->pushScene(scene);
        frame();
        return support::present(scene->getLayer(), "the layer of the scene");
    }
    template <class W = engine::ui::Widget>
    static W* find(engine::Node* root, const std::string& name) {
        return support::widget<W>(root, name);
    }
    static engine::Vec2 centre(const engine::Node* node) {
        return support::aimAt(node);
    }
    void tapOn(const engine::Node* node) {
        // A fatal assertion leaves just this helper, so the test that called it goes on after the
        // failure.
        ASSERT_NE(node, nullptr);
        engine::tap(centre(node));
        frame();
    }
    void frames(int count) {
        // Each frame advances 0.02 seconds, so frames(50) plays one second.
        for (int i = 0; i < count; ++i) frame(0.02f);
    }

    TableFolder tables;
    SmithyTables world;
};
