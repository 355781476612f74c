/*
 * Sets up a player, tables and image files so that the real bag scene can be opened, and offers
 * helpers for touching it and reading it back. The constructor prepares the data and pictures,
 * open() then puts the scene on the director, and tests act through tapOn() and choose(). Tests
 * replace the held items before calling open(), which builds the grid from them.
 */
#pragma once

#include "BagTables.h"
#include "Classes/Communication/LinkFixture.h"
#include "ToolModule/Bag/LayerTool.h"
#include "ToolModule/Bag/SceneTool.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Text/JsonReader.h"
#include "Widget/QuantitySlideBar.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/ext/ControlSlider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/SentBodies.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/PictureFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The bag screen on the running scene, against the loopback game server: the bag's
// layout, the pictures its icons, tabs and sliders are sized by, and the bag's tables.
class BagScreen : public linktest::LinkTest {
protected:
    BagScreen() : tables(folder) {
        // Level 29 is one below what the elixir needs, so a test can cross the limit by raising
        // the hero to 30.
        BagTables::mainHero(29);
        EXPECT_TRUE(support::writeCommonWidgetLayouts(folder.packageRoot()));
        for (const char* frame : {"bg_tongyong", "bg_green", "bg_blue", "bg_purple", "bg_yellow",
                                  "btn_kuang_zhuangbei_1", "btn_kuang_zhuangbei_2"}) {
            picture(std::string("Image/Icon/global/") + frame + ".png", 100, 100);
        }
        picture("Image/Icon/global/img_shuliang_di.png", 30, 24);
        picture("Image/UIbeibao/img_tiao_shuliang_2.png", 300, 20);
        picture("Image/UIbeibao/img_tiao_shuliang_1.png", 300, 20);
        picture("Image/UIbeibao/btn_shuliang_1.png", 30, 30);
        picture("Image/UIbeibao/btn_shuliang_2.png", 30, 30);
        for (const char* button : {"MAX_1", "MAX_2", "MIN_1", "MIN_2"}) {
            picture(std::string("Image/UIbeibao/btn_") + button + ".png", 60, 40);
        }
        picture("Image/UIbeibao/img_shuliang_di2.png", 50, 36);
        for (const char* stem : {"btn_fenye_quanbu", "btn_fenye_suipian", "btn_cailiao", "btn_fenye_xiaohaopin"}) {
            picture(std::string("Image/UIbeibao/") + stem + "_1.png", 120, 60);
            picture(std::string("Image/UIbeibao/") + stem + "_2.png", 120, 60);
        }
    }

    // ASSERT_TRUE returns only from this helper, which is why it returns void; a failed write
    // marks the test as failed but the caller goes on.
    void picture(const std::string& name, int width, int height) const {
        ASSERT_TRUE(support::writePng(folder.packageRoot() + name, width, height));
    }

    // Opens the bag as the main city does and connects the link.
    LayerTool* open() {
        SceneTool* bag = SceneTool::create();
        engine::Director::getInstance()->replaceScene(bag);
        // The director swaps scenes on the next frame, so the layer is fetched after one has run.
        frame();
        return support::present(bag->getLayer(), "the layer of the bag");
    }
    // Sends a real touch at the node's place on screen, unlike calling its handler, so the node
    // has to be visible and uncovered.
    void tapOn(const engine::Node* node) {
        engine::tap(support::aimAt(node));
        frame();
    }
    // The grid keeps spare icons hidden for reuse, so the visible ones alone tell what it shows.
    static std::vector<UIToolHeader*> shownIcons(const LayerTool* bag) {
        std::vector<UIToolHeader*> shown;
        for (UIToolHeader* icon : bag->getGridIcons()) {
            if (icon->isVisible()) shown.push_back(icon);
        }
        return shown;
    }
    // Sets a slider to `quantity` of its maximum, as a drag of its thumb does.
    static void choose(QuantitySlideBar* slider, int quantity, int maximum) {
        // Aims at the middle of the section belonging to the quantity, away from rounding edges: 3
        // of 10 gives 2.5 / 10, a quarter of the allowed range. The quantity runs from 1 to
        // maximum, and maximum must not be 0.
        slider->getSlider()->setValue(QuantitySlideBar::kMinAllowed +
                                      (quantity - 0.5f) / maximum *
                                          (QuantitySlideBar::kMaxAllowed - QuantitySlideBar::kMinAllowed));
    }
    static Json::Value parsed(const std::string& text) { return support::parsed(text); }
    std::vector<Json::Value> bodiesOf(int command) const { return support::bodiesOf(server, command); }

    // Declared before tables, whose constructor writes its files into this folder.
    TableFolder folder;
    BagTables tables;
};
