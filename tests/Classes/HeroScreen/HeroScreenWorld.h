/*
 * Builds a package on disk that the hero screen can open from, and gives the tests the means to
 * open it, press its buttons and read what the server received. The constructor writes the layout,
 * tables, pictures, armature and skeletons, so a test only has to fill the stores with own() or
 * its own data before calling open(). Requests are read back from the server's records through
 * bodiesOf() and count().
 */
#pragma once

#include "Classes/Communication/LinkFixture.h"
#include "Classes/HeroModule/HeroWorld.h"
#include "GuideModule/GuideManager.h"
#include "HeroModule/Screens/LayerHero.h"
#include "HeroReset/HeroResetModel.h"
#include "StarsSuModule/StarsSuModel.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/fixtures/AnimationFiles.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/PictureFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The hero screen in a scene, against the loopback game server: the hero tables, the
// screen's layout, the pictures its strip icons are made of, the particle armature and the
// figures of the heroes 2001 (resource 801) and 2002 (802). The main hero (id 1) is level
// 30; the functions open at 20 (talent 10020, training 10043, star-up 10014, star lighting
// 10027).
class HeroScreenWorld : public linktest::LinkTest, protected OwnTables, protected HeroData {
protected:
    static constexpr int kMain = 1;
    // These become the movement names of the armature file written by the constructor, one
    // movement for each name.
    static constexpr const char* kParticles[] = {"white_back",  "green_back",   "blue_back",   "blue_front",
                                                 "purple_back", "purple_front", "orange_back", "orange_front",
                                                 "red_back",    "red_front"};

    // HeroData is handed the tables, so the base holding them must stand before HeroData in the
    // class's list: bases are built in that order, whatever the initialiser says.
    HeroScreenWorld() : HeroData(tables) {
        writeLayout();
        EXPECT_TRUE(support::writeCommonWidgetLayouts(tables.packageRoot()));
        tables.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10113,40\n10114,45\n");
        tables.writePackageTable(DATA_FUNCTION_LEVEL, "id,avlLv\n10020,20\n10043,20\n10014,20\n10027,20\n");
        tables.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10064,Opens at \n10230, level\n10221,Physical\n"
                                 "10222,Magic\n10231,No almighty chip\n20345,Level one\n"
                                 "20342,Why\n10218,Opens at level \n10001,!\n10232,Highest\n"
                                 "10233,Short of material\n10234,Level too low\n");
        tables.writePackageTable(DATA_STAR, "id,needStar\n7,12\n");
        for (const char* frame : {"btn_kuang_juese_1", "btn_kuang_juese_2", "img_tishi_di", "btn_chongsheng_1",
                                  "img_icon_question", "btn_close1_1", "btn_close1_2"}) {
            // The size is the same for all of these; the tests need the files to exist and load,
            // not to look like anything.
            picture(std::string("Image/Icon/global/") + frame + ".png", 100, 100);
        }
        picture("Image/Bg/img_question.png", 400, 300);
        std::vector<support::ArmatureMovement> movements;
        for (const char* name : kParticles) movements.push_back({name, 30, true, 0, {}});
        support::writeArmatureExport(tables.packageRoot() + "Image/AniCharaparticle/AniCharaparticle.ExportJson",
                                     {{"AniCharaparticle", {{"light", {}}}, movements}});
        for (int resId : {801, 802}) {
            // The resource id is both folder and file name, so 801 gives Image/HeroAction/801/801.
            // The path has no extension, and the figure's picture goes into the same folder.
            const std::string base =
                tables.packageRoot() + "Image/HeroAction/" + std::to_string(resId) + "/" + std::to_string(resId);
            EXPECT_TRUE(support::writeSkeleton(base, {{"skin1"}, {{"wait", 1.0, {}}}}));
            picture("Image/HeroAction/" + std::to_string(resId) + "/hero.png", 64, 64);
        }
    }
    // Runs before the base destructors, so these three are dropped while the tables and the link
    // are still there, and the next test starts with fresh ones.
    ~HeroScreenWorld() override {
        GuideManager::destroyInstance();
        StarsSuModel::destroyInstance();
        HeroResetModel::destroyInstance();
    }

    // May be called again by a test that wants another list height, but only before open(), which
    // builds the screen from the file.
    void writeLayout(float attributeListHeight = 600) const {
        EXPECT_TRUE(support::writeLayout(tables.packageRoot() + LayerHero::kLayout,
                                         support::heroScreenLayout(attributeListHeight)));
    }
    void picture(const std::string& name, int width, int height) const {
        // ASSERT ends only this function, so a picture that cannot be written is reported and the
        // setup goes on.
        ASSERT_TRUE(support::writePng(tables.packageRoot() + name, width, height));
    }

    // The main hero at level 30 and `others` heroes 2.. of template 2001, weaker each.
    static void own(int others, int mainLevel = 30) {
        Json::Value heroes(Json::arrayValue);
        heroes.append(mainHero(kMain, mainLevel));
        // Ids run on from the main hero's and power falls by one each time: own(2) adds hero 2
        // with 400 and hero 3 with 399. With own(0) the main hero is alone.
        for (int i = 0; i < others; ++i) heroes.append(hero(2 + i, kBlade, 10, 3, 1, 0, 400 - i));
        store()->initData(heroes);
    }

    // The screen in a scene as the hero scene makes it, on the stage after one frame.
    LayerHero* open(int heroId) {
        engine::Scene* scene = engine::Scene::create();
        LayerHero* layer = support::present(LayerHero::create(), "LayerHero");
        scene->addChild(layer);
        // The hero is chosen before the scene goes on stage, so the first frame already shows the
        // right one.
        layer->showHeroList(heroId);
        engine::Director::getInstance()->replaceScene(scene);
        frame();
        return layer;
    }
    // Calls the handler directly with both halves of a click. No touch is aimed, so where the
    // button lies on the screen plays no part, and the sender is null.
    static void press(LayerHero* layer, HERO_BTN_ID id) {
        layer->onBtnClicked(nullptr, engine::ui::Widget::TouchEventType::BEGAN, id);
        layer->onBtnClicked(nullptr, engine::ui::Widget::TouchEventType::ENDED, id);
    }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    static std::string takeTip() { return support::takeTip(); }
    std::vector<Json::Value> bodiesOf(int command) const {
        std::vector<Json::Value> bodies;
        for (const auto& record : server.records()) {
            if (record.command != command) continue;
            Json::Value value;
            // A request without a body is kept as a null value, so that count() includes it. A
            // body that is not empty but cannot be parsed is left out. Bodies of "", {"HeroId":2}
            // and {not json give two entries.
            if (record.json.empty() || reply::parse(record.json, value)) bodies.push_back(value);
        }
        return bodies;
    }
    static Json::Value parsedJson(const std::string& text) {
        Json::Value value;
        // A parse failure is reported with the text, but the value is still returned and the test
        // goes on.
        EXPECT_TRUE(reply::parse(text, value)) << text;
        return value;
    }
    // An icon that has no red mark and one whose mark is hidden both give false.
    static bool redIconShown(const UIToolHeader* icon) {
        return icon->getRedIcon() != nullptr && icon->getRedIcon()->isVisible();
    }
    int count(int command) const { return static_cast<int>(bodiesOf(command).size()); }
};
