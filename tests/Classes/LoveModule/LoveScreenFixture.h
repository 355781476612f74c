/*
 * Sets up the affection screen for tests: writes its tables and layouts, connects to the loopback
 * server, opens the screen with a given hero list and offers helpers for touching and reading it.
 * The screen takes its data from the server's reply, so a reply has to be queued before the scene
 * is pushed. Server, recorder and simulated time come from the base class, while the hero data
 * lives in a singleton that is cleared after each test.
 */
#pragma once

#include "Classes/Communication/LinkFixture.h"
#include "LoveWorld.h"

#include "DataCollection.h"
#include "LoveModule/Screens/LoveLayer.h"
#include "LoveModule/Screens/LoveScene.h"
#include "ToolModule/UIToolHeader.h"
#include "engine/Director.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/LoveLayouts.h"

#include <string>
#include <vector>

// The affection screen against the loopback game server, over the affection tables.
class LoveScreenTest : public linktest::LinkTest {
protected:
    using TouchType = engine::ui::Widget::TouchEventType;

    // The layout files have to be there before a screen is created. A failed write is reported
    // with EXPECT because gtest's ASSERT macros cannot be used in a constructor. Connecting leaves
    // requests on the server, and clearing them lets a test compare its own requests exactly.
    LoveScreenTest() : tables(folder) {
        EXPECT_TRUE(support::writeLoveFiles(folder.packageRoot()));
        EXPECT_TRUE(support::writeCommonWidgetLayouts(folder.packageRoot()));
        connect();
        server.clearRecords();
    }
    // The model outlives the fixture, so its data is dropped here and the next test does not start
    // with these heroes.
    ~LoveScreenTest() override { DataCollection::clearData(); }

    static LoveModel* model() { return LoveModel::getInstance(); }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }

    // The screen, entered and filled with the reply to its hero-list request.
    LoveLayer* open(const Json::Value& heroes, bool pushed = true) {
        // The screen asks on its first frame, so the answer must be waiting before the scene is
        // pushed.
        server.answer(LoveController::kHeroList, lovejson::accepted(heroes));
        LoveScene* scene = support::present(LoveScene::create(pushed), "LoveScene");
        engine::Director::getInstance()->pushScene(scene);
        // The count is taken before any frame runs, so the wait ends with the first reply that
        // arrives afterwards.
        const size_t before = recorder.heard.size();
        EXPECT_TRUE(runUntil([&] { return recorder.heard.size() > before; }));
        frame();
        LoveLayer* layer = support::present(scene->layer(), "the layer of the scene");
        support::bound({{"List_hero", layer->ui().heroList}});
        return layer;
    }
    // Three heroes: 3101 at level 1, 3102 at the top level 5, 3104 locked.
    static Json::Value threeHeroes() {
        // The arguments after the id are level, goodwill and friendship points; level 0 is what
        // makes a hero locked.
        return lovejson::heroList({lovejson::hero(LoveTables::kFirst, 1, 40, 12),
                                   lovejson::hero(LoveTables::kSecond, 5), lovejson::hero(LoveTables::kLocked, 0)});
    }
    // Children of other kinds are skipped, so indexes into the result count hero cells only.
    static std::vector<UIToolHeader*> cells(LoveLayer* layer) {
        std::vector<UIToolHeader*> out;
        for (engine::Node* child : layer->ui().heroList->getChildren()) {
            if (auto* cell = dynamic_cast<UIToolHeader*>(child)) out.push_back(cell);
        }
        return out;
    }
    UIToolHeader* cellOf(LoveLayer* layer, int petId) {
        for (UIToolHeader* cell : cells(layer)) {
            if (cell->getToolId() == petId) return cell;
        }
        // Throwing instead of returning null lets callers use the result without a check.
        throw support::MissingNode("no hero cell for " + std::to_string(petId));
    }
    // Chooses the hero and lets the views slide until the hero view stands.
    void choose(LoveLayer* layer, int petId) {
        layer->onBtnVisitFriend(TouchType::BEGAN, petId);
        layer->onBtnVisitFriend(TouchType::ENDED, petId);
        advance(1.2f);
    }
    // Goes straight to the handler, so a button is pressed even when it is dim or covered.
    static void press(LoveLayer* layer, engine::ui::Widget* button) {
        layer->onBtnNotify(button, TouchType::BEGAN);
        layer->onBtnNotify(button, TouchType::ENDED);
    }
    static void back(LoveLayer* layer) {
        layer->onBack(TouchType::BEGAN);
        layer->onBack(TouchType::ENDED);
    }
    // Simulated time until the bubble's sentence is typed out whole.
    void typeOut(LoveLayer* layer) {
        // At most 500 frames of 0.02 seconds, 10 seconds in all. Running out of them is not
        // reported, so a caller compares the label itself.
        for (int i = 0; i < 500 && layer->ui().talkLabel->getString() != layer->talkText(); ++i) frame(0.02f);
    }
    static std::string nameOf(UIToolHeader* cell) {
        for (engine::Node* child : cell->getChildren()) {
            if (auto* label = dynamic_cast<engine::ui::Text*>(child)) return label->getString();
        }
        // A cell without a label gives a text that fails the comparison instead of a crash.
        return "?";
    }
    template <class W>
    static W* in(engine::Node* root, const std::string& name) {
        return support::widget<W>(root, name);
    }

    // Answers the command, runs `send` and waits until the reply was handled.
    bool exchange(int command, const std::string& reply, const std::function<void()>& send) {
        server.answer(command, reply);
        // Only replies heard from here on count, so an earlier one to the same command cannot end
        // the wait. The result is false when none arrives in time.
        const size_t before = recorder.heard.size();
        send();
        return runUntil([&] {
            for (size_t i = before; i < recorder.heard.size(); ++i) {
                if (recorder.heard[i].command == command) return true;
            }
            return false;
        });
    }

    // Declared before the tables because they are built from it: members are constructed in this
    // order and destroyed in reverse.
    TableFolder folder;
    LoveTables tables;
};
