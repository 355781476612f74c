#pragma once

#include "Classes/Communication/LinkFixture.h"
#include "Classes/FormationModule/FormationWorld.h"
#include "Classes/Tactics/TacticsWorld.h"
#include "FormationModule/Screens/FormationHero.h"
#include "FormationModule/Screens/HeroListNode.h"
#include "FormationModule/Screens/LayerFormation.h"
#include "FormationModule/Screens/SceneFormation.h"
#include "GuideModule/GuideManager.h"
#include "Tactics/ModelTactics.h"
#include "Tactics/TacticsController.h"
#include "ToolModule/CustomTips.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/SentBodies.h"
#include "support/fixtures/AnimationFiles.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/PictureFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The line-up screen in a scene against the loopback game server: the line-up tables, the
// screen's layout with its slot pictures and the fight armature. The player owns the main
// hero 1 on slot 0, hero 2 on slot 2 and heroes 3 and 4 off the field.
class FormationScreenWorld : public linktest::LinkTest, protected OwnTables, protected FormationData {
protected:
    FormationScreenWorld() : FormationData(tables), tactics(tables) {
        EXPECT_TRUE(support::writeCommonWidgetLayouts(tables.packageRoot()));
        tables.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10098,Not saved\n10099,Locked\n10100,Main stays\n10101,Full\n"
                                 "10102,Nothing\n10103,Waiting\n10104,No HP\n10105,Nobody\n10106,Broken\n"
                                 "20101, lv\n20148,No tactics\n20343,Help\n10064,Lord\n10009,Attack\n");
        tables.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10056,20\n10105,\"3001,10|3002,20\"\n10094,3100\n");
        DataManager::destroyInstance();
        tables.writePackageTable(DATA_FUNCTION_LEVEL, "id,avlLv\n10020,1\n10034,1\n");
        support::writeArmatureExport(tables.packageRoot() + LayerFormation::kFightAnimationFile,
                                     {{"fight", {{"body", {}}}, {{"Animation1", 30, true, 0, {}}}}});
        own({mainHero(), skilled(2, 2, {}, 3, 200), skilled(3, 3, {}, 0, 300), skilled(4, 4, {}, 0, 150)});
        connect();
    }
    ~FormationScreenWorld() override { GuideManager::destroyInstance(); }

    static Json::Value mainHero() {
        Json::Value hero = skilled(1, 1, {}, 1, 500);
        hero["type"] = 1;
        hero["templateId"] = HeroData::kMainTemplate;
        return hero;
    }

    // The screen as its caller opens it: mode 0 replaces the running scene, the others
    // push over a scene of their own.
    LayerFormation* open(Formation_Mode mode) {
        engine::Director* director = engine::Director::getInstance();
        if (mode != FORMATION_MODE_NORMAL) {
            below = engine::Scene::create();
            director->replaceScene(below);
            frame();
        }
        scene = SceneFormation::create(mode);
        EXPECT_NE(scene, nullptr);
        if (scene == nullptr) return nullptr;
        if (mode == FORMATION_MODE_NORMAL) {
            director->replaceScene(scene);
        } else {
            director->pushScene(scene);
        }
        frame();
        return support::present(scene->getLayer(), "the layer of the scene");
    }
    // Past the enter animation.
    LayerFormation* openReady(Formation_Mode mode) {
        LayerFormation* layer = open(mode);
        advance(0.4f);
        return layer;
    }

    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    static std::string takeTip() { return support::takeTip(); }
    std::vector<Json::Value> bodiesOf(int command) const { return support::bodiesOf(server, command); }
    size_t sent(int command) const {
        size_t count = 0;
        for (const auto& record : server.records()) count += record.command == command;
        return count;
    }
    std::vector<int> lineUp() const {
        std::vector<int> out;
        model()->getFormation(out, false);
        return out;
    }
    static std::string textOf(const engine::ui::Text* label) { return label != nullptr ? label->getString() : "-"; }

    // A touch on the screen at a design point: down, optional moves, up, each in its own frame.
    void press(const engine::Vec2& at) {
        engine::Director::getInstance()->getEventDispatcher()->injectTouchBegan(0, at);
        frame();
    }
    void move(const engine::Vec2& to) {
        engine::Director::getInstance()->getEventDispatcher()->injectTouchMoved(0, to);
        frame();
    }
    void release(const engine::Vec2& at) {
        engine::Director::getInstance()->getEventDispatcher()->injectTouchEnded(0, at);
        frame();
    }
    void tapAt(const engine::Vec2& at) {
        press(at);
        release(at);
    }
    // The world point of a node's own point.
    static engine::Vec2 world(const engine::Node* node, const engine::Vec2& local) {
        return node->convertToWorldSpace(local);
    }
    static engine::Vec2 centreOf(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return world(node, engine::Vec2(size.width / 2, size.height / 2));
    }
    // A point on a figure's body, above its feet.
    static engine::Vec2 bodyOf(const engine::Node* figure) { return world(figure, engine::Vec2(40, 100)); }

    TacticsData tactics;
    SceneFormation* scene = nullptr;
    engine::Scene* below = nullptr;
};
