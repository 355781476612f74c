/*
 * Sets up the engine with a running 1280 x 720 scene and one panel, and gives its tests short
 * builders for named, sized nodes in that panel. The constructor writes the two pictures before
 * the engine starts and the scene is built, and the destructor resets the engine. A derived test
 * adds nodes through the static builders and then looks at the scene, so nodes need no clean-up of
 * their own.
 */
#pragma once

#include "engine/Director.h"
#include "engine/Geometry.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/FreshEngine.h"
#include "support/fixtures/PictureFile.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <string>

// The screen the dump checks and the tap check look at.
const engine::Size kScreen(1280, 720);
// Built from kScreen, so it must stay below it: constants of one source file are set in the order
// they are written.
const engine::Rect kFrame(engine::Vec2::ZERO, kScreen);

// A running 1280 x 720 scene holding one panel; each case builds its nodes in the panel.
class CheckedScreen : public ::testing::Test {
protected:
    CheckedScreen() {
        support::writePng(folder.packageRoot() + "Image/Icon/hero.png", 30, 16);
        support::writePng(folder.packageRoot() + "Image/Icon/mark.png", 4, 4);
        scene = support::freshEngine();
        panel = engine::ui::Layout::create();
        panel->setName("Pnl_main");
        panel->setContentSize(kScreen);
        scene->addChild(panel);
    }
    // Runs before the members are destroyed, so the picture folder still exists while the engine
    // is reset.
    ~CheckedScreen() override { engine::Director::getInstance()->reset(); }

    // A 100 x 60 button that takes touches, its lower left corner at `corner`.
    static engine::ui::Button* button(const char* name, const engine::Vec2& corner, engine::Node* parent) {
        engine::ui::Button* made = engine::ui::Button::create("Image/Icon/hero.png");
        made->setName(name);
        // Without this the widget would take the picture's own 30 x 16 and ignore the size set
        // next.
        made->ignoreContentAdaptWithSize(false);
        made->setContentSize(engine::Size(100, 60));
        made->setAnchorPoint(engine::Vec2(0, 0));
        made->setPosition(corner);
        made->setTouchEnabled(true);
        parent->addChild(made);
        return made;
    }
    static engine::ui::Text* text(const char* name, const std::string& shown, engine::Node* parent, const engine::Vec2& at = engine::Vec2(300, 300)) {
        engine::ui::Text* made = engine::ui::Text::create(shown, "", 20);
        made->setName(name);
        // Widgets are centred on their position unless the anchor is moved, so `at` is the text's
        // middle, not its corner.
        made->setPosition(at);
        parent->addChild(made);
        return made;
    }
    static engine::ui::ImageView* picture(const engine::Size& size, engine::Node* parent) {
        engine::ui::ImageView* made = engine::ui::ImageView::create("Image/Icon/hero.png");
        made->setName("Img_bar");
        made->ignoreContentAdaptWithSize(false);
        made->setContentSize(size);
        made->setAnchorPoint(engine::Vec2(0, 0));
        parent->addChild(made);
        return made;
    }
    static engine::ui::ScrollView* list(engine::Node* parent) {
        engine::ui::ScrollView* made = engine::ui::ScrollView::create();
        made->setName("List");
        made->setContentSize(engine::Size(400, 300));
        parent->addChild(made);
        return made;
    }
    static engine::ui::Layout* holder(const char* name, engine::Node* parent) {
        engine::ui::Layout* made = engine::ui::Layout::create();
        made->setName(name);
        made->setContentSize(engine::Size(400, 300));
        parent->addChild(made);
        return made;
    }

    TableFolder folder;
    engine::Scene* scene = nullptr;
    engine::ui::Layout* panel = nullptr;
};

