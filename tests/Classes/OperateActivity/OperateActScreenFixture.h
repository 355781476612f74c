/*
 * Shares the steps for opening the operations screen and working its tabs by real touches. A
 * derived test must connect and set the answers to both requests before open(), which returns once
 * a tab has been selected and the panels have settled; tabs are then found by activity id and
 * tapped.
 */
#pragma once

#include "Classes/Communication/LinkFixture.h"
#include "OperateActivity/Screens/OperateActLayer.h"
#include "OperateActivity/Screens/OperateActScene.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ListView.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/ServerClock.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace operatetest {

// The operations screen over a live link: opening it, finding and tapping its tabs.
class OperateActScreenFixture : public linktest::LinkTest {
protected:
    // The screen pushed over the running scene, its two requests answered.
    OperateActLayer* open() {
        OperateActScene* scene = support::present(OperateActScene::create(), "OperateActScene");
        engine::Director::getInstance()->pushScene(scene);
        OperateActLayer* layer = scene->getLayer();
        // The kind is 0 until a tab is selected, which needs the replies. The first tab listed
        // must therefore not be of kind 0.
        EXPECT_TRUE(runUntil([&] { return layer->getSelectedKind() != 0; }));
        advance(0.2f);  // the panels slide in
        return layer;
    }
    static engine::ui::Widget* tabOf(const OperateActLayer* layer, int actId) {
        for (engine::ui::Widget* tab : layer->getUi().opListView->getItems()) {
            // Tab names read kind, id and a last number between bars, such as "9|90|0". Matching
            // the bars on both sides keeps id 10 from finding 100, and an id from matching a kind.
            if (tab->getName().find("|" + std::to_string(actId) + "|") != std::string::npos) return tab;
        }
        return nullptr;
    }
    void select(OperateActLayer* layer, int actId) {
        engine::ui::Widget* tab = tabOf(layer, actId);
        ASSERT_NE(tab, nullptr) << actId;
        // The touch goes to the check box inside the tab. A tab already selected takes no touch,
        // so selecting it again changes nothing.
        tapOn(support::widget<engine::ui::CheckBox>(tab, "proItme"));
    }
    void tapOn(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        // Goes through the engine's touch handling, so a node that is covered or takes no touch
        // does not react as it would to a direct call.
        engine::tap(support::aimAt(node));
        frame();
    }

    support::ServerClock clock;
    TableFolder folder;
};

}  // namespace operatetest
