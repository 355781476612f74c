/*
 * Checks the leaderboard screen: which lists it asks for, how player and guild rows and the footer
 * are drawn, and what tabs, rows and the back button do. A test opens the scene, pushes canned
 * lists through the loopback server with deliverLists, then reads the layer's widgets or calls its
 * handlers directly. The kind of list to show first comes from the RankTopModel singleton, so
 * tests that care set it before opening, and the destructor drops the model so that no choice
 * reaches the next test.
 */
#include "ArenaModule/RankTopController.h"
#include "ArenaModule/RankTopModel.h"
#include "ArenaModule/Screens/RankTopLayer.h"
#include "ArenaModule/Screens/RankTopScene.h"
#include "Classes/ArenaModule/ArenaWorld.h"
#include "MainModule/Screens/MainCityScene.h"
#include "Widget/HeroShow/LayerCommFormation.h"
#include "engine/Log.h"
#include "engine/ext/TableView.h"
#include "engine/ext/TableViewCell.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "support/Found.h"
#include "support/SentBodies.h"
#include "support/fixtures/ArenaLayouts.h"
#include "support/fixtures/CommonWidgetLayouts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The leaderboards against the loopback server: five players in the level list (Ann has
// no guild), two guilds, the Blade's icon as the portrait.
class RankTopLayerTest : public ArenaWorld {
protected:
    RankTopLayerTest() {
        EXPECT_TRUE(support::writeCommonWidgetLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writeArenaLayouts(folder.packageRoot()));
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10064,Lord\n10031,Unranked\n20217,No guild\n");
        // Only emblem 3 has a row. The second guild pushed below uses emblem 9, which makes the
        // missing-row log message appear.
        folder.writePackageTable(DATA_EMBLEM, "id,resId\n3,oak\n");
        DataManager::getInstance()->resetAll();
        connect();
    }
    // The screen is replaced and a frame run before the model goes, as the layer reads its lists
    // from that model.
    ~RankTopLayerTest() override {
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame();
        RankTopModel::destroyInstance();
    }

    // Opens the leaderboard over a plain scene or in place of it. The difference matters to the
    // back button, which returns to the scene beneath when pushed and goes to the main city
    // otherwise.
    RankTopLayer* open(bool pushed) {
        engine::Director* director = engine::Director::getInstance();
        director->replaceScene(engine::Scene::create());
        frame();
        RankTopScene* scene = support::present(RankTopScene::createScene(pushed), "RankTopScene");
        if (pushed) {
            director->pushScene(scene);
        } else {
            director->replaceScene(scene);
        }
        // Pushing or replacing takes effect with a frame, so the layer is handed out only after
        // the scene has been entered.
        frame();
        return support::present(scene->layer(), "the layer of the scene");
    }
    // Pushes the lists of kinds 2, 4 and then 1, and waits for the level list.
    void deliverLists(int levelRows = 5) {
        // Row i is player P(i+1) at level 50 - i with characterId 100 + i, so i = 2 is P3, level
        // 48, id 102. The second row alone carries the "No guild" text, which the colour check
        // relies on.
        std::string players;
        for (int i = 0; i < levelRows; ++i) {
            if (i > 0) players += ",";
            players += R"({"nickname":"P)" + std::to_string(i + 1) + R"(","group":")" +
                       (i == 1 ? "No guild" : "Oaks") + R"(","level":)" + std::to_string(50 - i) +
                       R"(,"totalAtk":900,"petResId":2001,"vipLevel":2,"characterId":)" + std::to_string(100 + i) + "}";
        }
        // Kind 2 comes with a rank of 4 and a power of 800, the footer values expected once the
        // power tab is picked.
        server.push(RankTopController::kRankTopList,
                    R"({"result":1,"data":{"type":2,"myTopId":4,"myTotalAtk":800,"topInfo":[{"nickname":"Q"}]}})");
        // The guild list names the player's own place orderNum, not myTopId as the player lists
        // do, and 0 there shows as "Unranked".
        server.push(RankTopController::kRankTopList,
                    R"({"result":1,"data":{"type":4,"orderNum":0,"totalAtk":5000,"topInfo":[
                        {"resId":3,"leader":"Ann","name":"Oaks","level":5,"totalAtk":8000,"id":71},
                        {"resId":9,"leader":"Bo","name":"Elms","level":4,"totalAtk":7000,"id":72}]}})");
        // The wait is for three messages more than were heard so far, one for each push. A fixed
        // total would let a second call in the same test return on the lists of the first.
        const size_t before = recorder.heard.size();
        server.push(RankTopController::kRankTopList, R"({"result":1,"data":{"type":1,"myTopId":0,"myTotalAtk":31,"topInfo":[)" +
                                                         players + "]}}");
        // A failed ASSERT leaves only this helper; the calling test goes on, so its own checks on
        // the layer must still hold up.
        ASSERT_TRUE(runUntil([&] { return recorder.heard.size() >= before + 3; }));
    }
    // Finds the row widget inside the table cell by its tag. Gives null when the table has no cell
    // at that index or the tagged child is not a widget, so callers check it before reading texts.
    static engine::ui::Widget* rowOf(RankTopLayer* layer, ssize_t index) {
        engine::ext::TableViewCell* cell = layer->tableView()->cellAtIndex(index);
        return cell != nullptr ? dynamic_cast<engine::ui::Widget*>(cell->getChildByTag(RankTopLayer::kRowTag)) : nullptr;
    }
    template <class W>
    static W* in(engine::Node* row, const char* name) {
        return support::widget<W>(row, name);
    }
    // Looks through the direct children of the running scene for the line-up pop-up and returns
    // the first, or null when none is open. It must be called while the leaderboard is the running
    // scene.
    static LayerCommFormation* formationShown() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (auto* pop = dynamic_cast<LayerCommFormation*>(child)) return pop;
        }
        return nullptr;
    }
};

// Kind 0 means no list is shown yet. The requests are compared as exact texts and in order, so a
// change in key layout or in the order of sending fails here too.
TEST_F(RankTopLayerTest, EnteringAsksForTheFourListsOnTheNextFrame) {
    RankTopLayer* layer = open(false);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->shownKind(), 0);
    ASSERT_TRUE(runUntil([&] { return support::textsOf(server, RankTopController::kRankTopList).size() == 4; }));
    EXPECT_EQ(support::textsOf(server, RankTopController::kRankTopList),
              (std::vector<std::string>{R"({"type":1})", R"({"type":2})", R"({"type":3})", R"({"type":4})"}));
    EXPECT_EQ(layer->tableView()->getVisibleCells().size(), 0u) << "nothing until a list comes";
    EXPECT_FALSE(layer->ui().imgTop->isVisible());
    EXPECT_FALSE(layer->ui().rowTemplate->isVisible());
}

TEST_F(RankTopLayerTest, OpenedOnTheGuildsTheGuildTabLeadsAndRowsDoNothing) {
    // Set before opening, because the model's kind decides which tab leads when the lists arrive.
    RankTopModel::getInstance()->setCurRankTopType(RANK_TOP_GUILD);
    RankTopLayer* layer = open(true);
    // The capture has to exist before the lists come, as the missing emblem is logged while the
    // rows are being built.
    engine::LogCapture logs;
    deliverLists();
    // The level list is the last to arrive, yet the guild list stays on show: arrival order does
    // not choose the tab.
    ASSERT_EQ(layer->shownKind(), RANK_TOP_GUILD);
    // Tabs are indexed by kind less one, so kind 4 is tab[3]. The chosen tab is highlighted and
    // disabled, which keeps it from being pressed again.
    EXPECT_TRUE(layer->ui().tab[3]->isHighlighted());
    EXPECT_FALSE(layer->ui().tab[3]->isEnabled());
    EXPECT_TRUE(layer->ui().tab[0]->isEnabled());
    engine::ui::Widget* row = rowOf(layer, 0);
    ASSERT_NE(row, nullptr);
    auto* flag = dynamic_cast<engine::ui::ImageView*>(in<engine::ui::Layout>(row, "Pnl_Head")->getChildren().at(0));
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->getTextureName(), "Image/Icon/Flag/oak.png");
    EXPECT_FLOAT_EQ(flag->getScale(), 0.46f);
    EXPECT_EQ(in<engine::ui::Text>(row, "Lab_Level")->getString(), "Lv.5");
    EXPECT_EQ(in<engine::ui::Text>(row, "Lab_Name")->getString(), "Oaks");
    // In a guild row the label that holds a player's guild holds the leader's name instead, and
    // the VIP picture is hidden.
    EXPECT_EQ(in<engine::ui::Text>(row, "Lab_Gang")->getString(), "Ann");
    EXPECT_EQ(in<engine::ui::Text>(row, "Lab_Count")->getString(), "8000");
    EXPECT_FALSE(in<engine::ui::ImageView>(row, "Img_VIP")->isVisible());
    EXPECT_EQ(layer->ui().labMyRank->getString(), "Unranked");
    // The footer value stands at 536 for the guild and power lists but at 526 for the level list.
    EXPECT_FLOAT_EQ(layer->ui().labMyValue->getPositionX(), 536.0f);
    // A guild has no line-up to show, so the touch must open no pop-up.
    layer->tableCellTouched(layer->tableView(), layer->tableView()->cellAtIndex(0));
    EXPECT_EQ(formationShown(), nullptr);
    EXPECT_TRUE(logs.contains("RankTopLayer: missing table row 9 in Emblem")) << "the second guild's flag";
}

// The first row shows its place as a picture alone, while the fourth shows a picture and the
// number 4 as well. The count column follows the kind: here it is the level, 50, and not the
// totalAtk of 900 sent in the same row.
TEST_F(RankTopLayerTest, PlayerRowsMedalsGuildColourAndTheFooter) {
    RankTopLayer* layer = open(false);
    deliverLists();
    ASSERT_EQ(layer->shownKind(), RANK_TOP_LEVEL);
    engine::ui::Widget* first = rowOf(layer, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(in<engine::ui::ImageView>(first, "Img_num")->getTextureName(), "Image/Icon/global/img_1ming.png");
    EXPECT_FALSE(in<engine::ui::Text>(first, "Lab_Num")->isVisible());
    EXPECT_EQ(in<engine::ui::ImageView>(first, "Img_VIP")->getTextureName(), "Image/Icon/vip/btn_VIP2.png");
    EXPECT_EQ(in<engine::ui::Text>(first, "Lab_Count")->getString(), "50") << "the level list shows levels";
    EXPECT_EQ(in<engine::ui::Layout>(first, "Pnl_Head")->getChildren().size(), 1u);
    engine::ui::Widget* fourth = rowOf(layer, 3);
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(in<engine::ui::ImageView>(fourth, "Img_num")->getTextureName(), "Image/Icon/global/img_4ming.png");
    EXPECT_TRUE(in<engine::ui::Text>(fourth, "Lab_Num")->isVisible());
    EXPECT_EQ(in<engine::ui::Text>(fourth, "Lab_Num")->getString(), "4");
    // Row 1 is the player whose guild text equals table text 20217; his label is grey, while a
    // real guild name is drawn in yellow.
    const engine::Color3B grey = in<engine::ui::Text>(rowOf(layer, 1), "Lab_Gang")->getColor();
    EXPECT_EQ(grey, engine::Color3B(143, 139, 141));
    EXPECT_EQ(in<engine::ui::Text>(first, "Lab_Gang")->getColor(), engine::Color3B(255, 233, 52));
    EXPECT_EQ(layer->ui().labMyRank->getString(), "Unranked");
    EXPECT_EQ(layer->ui().labMyValue->getString(), "31");
    EXPECT_FLOAT_EQ(layer->ui().labMyValue->getPositionX(), 526.0f);

    // The handler goes by the kind passed to it, so no sender is needed. The footer then changes
    // from the level list's values to those sent with kind 2.
    layer->onBtnClick(nullptr, engine::ui::Widget::TouchEventType::ENDED, RANK_TOP_POWER);
    EXPECT_EQ(layer->ui().labMyRank->getString(), "4");
    EXPECT_EQ(layer->ui().labMyValue->getString(), "800");
    EXPECT_FLOAT_EQ(layer->ui().labMyValue->getPositionX(), 536.0f);
    EXPECT_EQ(RankTopModel::getInstance()->getCurRankTopType(), RANK_TOP_LEVEL) << "a tab leaves the model's kind";
}

TEST_F(RankTopLayerTest, APickedTabStaysWhenALaterListArrives) {
    RankTopLayer* layer = open(false);
    deliverLists();
    layer->onBtnClick(nullptr, engine::ui::Widget::TouchEventType::ENDED, RANK_TOP_GUILD);
    // The second delivery ends with a level list again, this time of two rows. It must refresh the
    // data without pulling the player off the tab he picked.
    deliverLists(2);
    EXPECT_EQ(layer->shownKind(), RANK_TOP_GUILD);
    EXPECT_TRUE(layer->ui().tab[3]->isHighlighted());
}

TEST_F(RankTopLayerTest, TouchingAPlayerOpensHisLineUpAndAStaleRowNothing) {
    RankTopLayer* layer = open(false);
    deliverLists();
    // Taken while five rows exist, so that the cell can be touched later, when its index 3 lies
    // past the end of the list.
    engine::ext::TableViewCell* fourth = layer->tableView()->cellAtIndex(3);
    ASSERT_NE(fourth, nullptr);
    layer->tableCellTouched(layer->tableView(), layer->tableView()->cellAtIndex(2));
    LayerCommFormation* pop = formationShown();
    ASSERT_NE(pop, nullptr);
    auto* name = support::widget<engine::ui::Text>(pop, "Label_name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "P3");
    // Removed so that the last check can only find a pop-up opened by the second touch.
    pop->removeFromParent();

    // The list changed under rows not redrawn yet.
    RankTopModel::getInstance()->getRankTopData(RANK_TOP_LEVEL).resize(1);
    layer->tableCellTouched(layer->tableView(), fourth);
    EXPECT_EQ(formationShown(), nullptr) << "row 4 is no longer in the list";
}

TEST_F(RankTopLayerTest, BackSetsTheLevelKindAndLeavesOnTheNextFrame) {
    struct Case {
        bool pushed;
        bool mainCity;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.pushed);
        // Set on each pass so that finding the level kind afterwards proves the back button
        // changed it.
        RankTopModel::getInstance()->setCurRankTopType(RANK_TOP_GUILD);
        RankTopLayer* layer = open(c.pushed);
        engine::Director* director = engine::Director::getInstance();
        engine::Scene* screen = director->getRunningScene();
        layer->onBtnBack(nullptr, engine::ui::Widget::TouchEventType::ENDED);
        EXPECT_EQ(RankTopModel::getInstance()->getCurRankTopType(), RANK_TOP_LEVEL);
        // The kind changes at once, but the scene must still be the same: it may not be left from
        // within its own touch handler.
        EXPECT_EQ(director->getRunningScene(), screen);
        frame();
        frame();
        EXPECT_NE(director->getRunningScene(), screen);
        // A pushed screen uncovers the plain scene, which is not a MainCityScene, while a replaced
        // one has nothing beneath and builds the main city.
        EXPECT_EQ(dynamic_cast<MainCityScene*>(director->getRunningScene()) != nullptr, c.mainCity);
    }
}

}  // namespace
