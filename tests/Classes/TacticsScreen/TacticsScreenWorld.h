/*
 * Puts up the tactics screen for tests, over freshly written tables and a scripted server, and
 * offers the means to press its buttons and read what it shows. A test opens the screen with
 * `open` or `openLoaded`, holds items, acts through `tap`, then reads labels, tips, slots or sent
 * requests. Tables are read through shared instances, so a test that rewrites one has to drop
 * those instances before it opens the screen.
 */
#pragma once

#include "Classes/Communication/LinkFixture.h"
#include "Classes/HeroModule/HeroWorld.h"
#include "Classes/Tactics/TacticsWorld.h"
#include "MainModule/MainModel.h"
#include "Tactics/Screens/LayerTactics.h"
#include "Tactics/Screens/SceneTactics.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Text/StringFormat.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/SentBodies.h"
#include "support/fixtures/CommonWidgetLayouts.h"

#include <string>
#include <vector>

// Front row at 102 (50 of 100), middle at 201, back at 301 (7); tactics 702 (index 3) and
// 1002 (index 6) activated, 701 in use.
inline constexpr const char* kList = R"({"result":1,"data":{"matrix":{"matrixList":[702,1002],"matrixId":701,)"
                                     R"("exp1":50,"exp2":0,"exp3":7,"row1Id":102,"row2Id":201,"row3Id":301}}})";

// The tactics screen against the loopback game server, with the tactics tables, materials
// 3001 (40 experience) and 3002 (60) and the player's coin.
class TacticsScreenWorld : public linktest::LinkTest, protected OwnTables, protected HeroData {
protected:
    // `tables` is used while the object is still being built, so the base that holds it must stay
    // ahead of HeroData in the base list. `data` is a member and comes after all bases.
    TacticsScreenWorld() : HeroData(tables), data(tables) {
        EXPECT_TRUE(support::writeCommonWidgetLayouts(tables.packageRoot()));
        std::string tools = "id,resId,itemQua,value,itemName\n3001,1,1,40,Plate\n3002,2,2,60,Rivet\n3100,3,3,0,\n";
        for (int family = 4; family <= 10; ++family) tools += std::to_string(9000 + family) + ",9,1,0,\n";
        tables.writePackageTable(DATA_TOOL, tools);
        // The tests compare with these texts, so their spaces count: level 2 and " lv" make "2
        // lv".
        tables.writePackageTable(
            DATA_COMMON_TEXT,
            "id,context\n20101, lv\n20137,Top\n20138,None\n20139, star\n20329,Opens\n"
            "20107,front\n20128,No material\n20129,Empty\n20130,At top\n20131,In use\n"
            "20132,Locked\n20133,Refine top\n20134,Few\n20135,Poor\n20136,Rows\n"
            "20143,Not yet\n20144,Ready\n20145,Done\n20140,Grade \n10099,Lock\n20142,front \n"
            "10008,HP\n10009,Atk\n10010,PDef\n10011,MDef\n20119,Exp\n20126,Full\n20127,Four at most\n");
        tables.writePackageTable(DATA_FUNCTION_LEVEL, "id,avlLv\n10034,1\n10007,1\n");
        // Comes after the last table is written, so that the next instance reads these files.
        DataManager::destroyInstance();
        // Four units cost at most 4 * 20 = 80, so the coins refuse nothing until a test lowers
        // them.
        MainModel::getInstance()->getMainParam()->coin = 1000;
        store()->initData(list({hero(1, kBlade, 10)}));
        connect();
    }

    LayerTactics* open(bool pushed) {
        engine::Director* director = engine::Director::getInstance();
        if (pushed) {
            // An empty scene to return to when the pushed one is popped.
            director->replaceScene(engine::Scene::create());
            frame();
        }
        SceneTactics* scene = support::present(SceneTactics::create(pushed), "SceneTactics");
        if (pushed) {
            director->pushScene(scene);
        } else {
            director->replaceScene(scene);
        }
        frame();
        return support::present(scene->layer(), "the layer of the scene");
    }
    // Opened, its list loaded from kList (or `reply`).
    LayerTactics* openLoaded(const std::string& reply = kList) {
        // Must precede `open`, which sends the list request.
        server.answer(TacticsController::kTacticsList, reply);
        LayerTactics* layer = open(false);
        EXPECT_TRUE(runUntil([] { return ModelTactics::getInstance()->isInittedFromSvr(); }));
        // The model has the list by now; one more frame lets the screen draw it.
        frame();
        return layer;
    }

    using TouchType = engine::ui::Widget::TouchEventType;

    static void tap(LayerTactics* layer, int flag) {
        // Calls the handler without a sender, so position, visibility and layers on top play no
        // part; `flag` alone names the button.
        layer->onBtnClicked(nullptr, TouchType::BEGAN, flag);
        layer->onBtnClicked(nullptr, TouchType::ENDED, flag);
    }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    static std::string takeTip() {
        if (running() == nullptr) return "";
        for (engine::Node* child : running()->getChildren()) {
            if (auto* tips = dynamic_cast<CustomTips*>(child)) {
                // The text is copied before the tip goes, and the loop is left at once, since
                // removing a child changes the list being walked.
                const std::string text = tips->getLabel()->getString();
                child->removeFromParent();
                return text;
            }
        }
        return "";
    }
    // "-" tells a missing label from an empty one.
    static std::string textOf(const engine::ui::Text* label) { return label != nullptr ? label->getString() : "-"; }
    static std::vector<int> slotIds(LayerTactics* layer) {
        std::vector<int> out;
        for (engine::ui::Button* slot : layer->ui().m_vecBtnItem) {
            // A slot without an icon gives 0, so gaps keep their place, as in 3001, 0, 3002, 3002.
            auto* icon = dynamic_cast<UIToolHeader*>(slot->getChildByTag(LayerTactics::kSlotIconTag));
            out.push_back(icon != nullptr ? icon->getToolId() : 0);
        }
        return out;
    }
    // Every text under `node`, depth first.
    static void textsUnder(const engine::Node* node, std::vector<std::string>& out) {
        for (const engine::Node* child : node->getChildren()) {
            // Hidden labels are included, and a label comes before its own children.
            if (const auto* text = dynamic_cast<const engine::ui::Text*>(child)) out.push_back(text->getString());
            textsUnder(child, out);
        }
    }
    static std::vector<std::string> floating(LayerTactics* layer) {
        std::vector<std::string> out;
        textsUnder(support::widget(layer->ui().m_pRoot, "Pnl_Up"), out);
        return out;
    }
    size_t sent(int command) const {
        size_t count = 0;
        // Counts over all the server's records, not just those since the last call.
        for (const auto& record : server.records()) count += record.command == command;
        return count;
    }

    TacticsData data;
};
