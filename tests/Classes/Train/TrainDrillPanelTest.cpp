/*
 * Opens the training screen for a hero and checks what it shows for the selected drill and what a
 * press to train does: lock texts, costs, attribute rows, refusals, floating gains and effects.
 * openMain or open loads a state from the loopback server, select stands in for a click in the
 * tree, and onEventTrain or drill makes the press. The helpers read results back from the live
 * node tree by name and shape, so they depend on how the layer names and nests what it draws.
 * Timed checks step the engine in frames of 0.02 seconds.
 */
#include "Classes/Train/TrainScreenWorld.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "SmithyModule/Screens/LayerEquipSource.h"
#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "support/Found.h"
#include "support/fixtures/LayerEquipSourceLayout.h"

#include <gtest/gtest.h>

namespace {

using Touch = engine::ui::Widget::TouchEventType;

class TrainDrillPanelTest : public TrainScreenWorld {
protected:
    // Hero 1001, slot 1 or 2, base 11, level 01, written as one number.
    static constexpr int64_t kGust = 100111101, kStorm = 100121101;

    // The main hero: base 11 at `lv11`, 14 at 20, 13 at `lv13`, the others at 1.
    TrainLayer* openMain(int lv11, int lv13 = 1, int points = 5) {
        return open(kMain, state(points, 300, 100,
                                 {entry(kMain, 1,
                                        {TrainData::drill(11, lv11, 1, 1), TrainData::drill(12, 1, 1, 1),
                                         TrainData::drill(13, lv13, 1, 1), TrainData::drill(14, 20, 1, 1)}),
                                  entry(kBlade, 1, {TrainData::drill(11, 3, 1, 1)})}));
    }
    // Base drills have two-digit ids and the child ids here have nine digits, so the size of the
    // id tells which kind was clicked.
    static void select(TrainLayer* layer, int64_t id) { layer->onClickDrill(nullptr, Touch::ENDED, id, id < 100); }
    static std::string lockText(TrainLayer* layer) { return childText(layer->getUI().pPnlLock, "Lab_Tips"); }
    static engine::Node* itemPanel(TrainLayer* layer, const char* name) {
        return support::widget<engine::ui::Layout>(layer->getUI().pPnlHaveItem, name);
    }
    static UIToolHeader* itemHead(TrainLayer* layer, const char* name) {
        engine::Node* panel = itemPanel(layer, name);
        // Null for an empty panel and for one whose first child is not an item head; front() needs
        // the first check.
        return panel->getChildren().empty() ? nullptr : dynamic_cast<UIToolHeader*>(panel->getChildren().front());
    }
    static std::vector<engine::ui::Widget*> attributeRows(TrainLayer* layer) {
        std::vector<engine::ui::Widget*> rows;
        // The rows are siblings of pPnlAttri, the hidden pattern they are placed by, and are found
        // by their shared name. The cast below is unchecked, so that name has to stay on widgets
        // alone.
        for (engine::Node* child : layer->getUI().pPnlAttri->getParent()->getChildren()) {
            if (child->getName() == TrainLayer::kAttriPanelName)
                rows.push_back(static_cast<engine::ui::Widget*>(child));
        }
        return rows;
    }
    // The floating gains on show: their values and heights.
    static std::vector<std::pair<std::string, float>> gains(TrainLayer* layer) {
        std::vector<std::pair<std::string, float>> out;
        engine::Node* panel =
            support::widget<engine::ui::ImageView>(layer->getUI().pRoot, "Img_di3");
        for (engine::Node* child : panel->getChildren()) {
            // A floating gain has no name and has two children, the value text last. Giving it a
            // name or a third child in the layer would make this helper return nothing.
            if (!child->getName().empty() || child->getChildrenCount() != 2) continue;
            const auto* value = dynamic_cast<engine::ui::Text*>(child->getChildren().back());
            if (value != nullptr) out.emplace_back(value->getString(), child->getPosition().y);
        }
        return out;
    }
    static size_t effectsOn(engine::Node* node, const char* armature) {
        size_t count = 0;
        for (engine::Node* child : node->getChildren()) count += child->getName() == armature ? 1 : 0;
        return count;
    }
};

TEST_F(TrainDrillPanelTest, LockedAndWaitingDrillsSayWhyAndDimTheButton) {
    connect();
    TrainLayer* layer = openMain(9);
    ASSERT_NE(layer, nullptr);
    const tag_UITrain& ui = layer->getUI();
    select(layer, 15);  // the hero has 2 stars of 3
    EXPECT_EQ(text(ui.pLabCount), "未解锁");
    EXPECT_TRUE(ui.pPnlLock->isVisible());
    EXPECT_FALSE(ui.pPnlHaveItem->isVisible());
    EXPECT_EQ(lockText(layer), "英雄达到3星后解锁");
    EXPECT_FALSE(ui.pBtnDrill->isBright());
    select(layer, kGust);  // base at 9 of 10
    EXPECT_EQ(text(ui.pLabCount), "未解锁");
    EXPECT_EQ(lockText(layer), "Iron达到10级后解锁");
    select(layer, 13);
    EXPECT_TRUE(ui.pBtnDrill->isBright());
    EXPECT_FALSE(ui.pImgMax->isVisible());

    // `ui` refers to the popped layer's widgets, so everything after this goes through the new
    // layer's getUI().
    engine::Director::getInstance()->popScene();
    frame();
    layer = openMain(10, 4);
    ASSERT_NE(layer, nullptr);
    // Base 11 at 10 meets the unlock level but not the 12 needed to train, so the drill's level is
    // shown while the button stays in place, dimmed.
    select(layer, kGust);  // unlocked at 10, drilled from 12
    EXPECT_EQ(text(layer->getUI().pLabCount), "1");
    EXPECT_EQ(lockText(layer), "Iron达到12级后可训练");
    EXPECT_TRUE(layer->getUI().pBtnDrill->isVisible());
    EXPECT_FALSE(layer->getUI().pBtnDrill->isBright());
    // 4 is the highest level of base 13. The button is hidden here rather than dimmed, and neither
    // the lock nor the no-item panel shows.
    select(layer, 13);  // at its maximum
    EXPECT_TRUE(layer->getUI().pImgMax->isVisible());
    EXPECT_FALSE(layer->getUI().pBtnDrill->isVisible());
    EXPECT_FALSE(layer->getUI().pPnlLock->isVisible());
    EXPECT_FALSE(layer->getUI().pPnlNoItem->isVisible());
}

TEST_F(TrainDrillPanelTest, CostsShowTheirItemsAndWhatIsOwned) {
    connect();
    TrainLayer* layer = openMain(10);
    ASSERT_NE(layer, nullptr);
    const tag_UITrain& ui = layer->getUI();
    select(layer, 11);  // only itemB: the first panel, centred
    EXPECT_TRUE(ui.pPnlHaveItem->isVisible());
    EXPECT_EQ(childText(ui.pPnlHaveItem, "Lab_Cost"), "200");
    EXPECT_EQ(itemPanel(layer, "Pnl_Item1")->getPosition(), engine::Vec2(150, 20));
    EXPECT_FALSE(itemPanel(layer, "Pnl_Item2")->isVisible());
    UIToolHeader* ore = itemHead(layer, "Pnl_Item1");
    ASSERT_NE(ore, nullptr);
    EXPECT_EQ(ore->getToolId(), HeroData::kOre);
    // Owned over needed. Green marks enough and red, further down, too few.
    EXPECT_EQ(text(ore->getBottomLabel()), "8/5");
    EXPECT_EQ(ore->getBottomLabel()->getColor(), engine::Color3B(84, 221, 81));

    select(layer, 12);  // both, where the layout put them; no sword owned
    // The lone item of drill 11 had moved panel 1 to (150, 20); with two items it has to return to
    // its layout place.
    EXPECT_EQ(itemPanel(layer, "Pnl_Item1")->getPosition(), engine::Vec2(80, 10));
    EXPECT_EQ(itemPanel(layer, "Pnl_Item2")->getPosition(), engine::Vec2(220, 10));
    UIToolHeader* sword = itemHead(layer, "Pnl_Item2");
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(text(sword->getBottomLabel()), "0/1");
    EXPECT_EQ(sword->getBottomLabel()->getColor(), engine::Color3B(217, 46, 46));
    EXPECT_TRUE(sword->isTouchEnabled());
    // Touching the missing one tells where it comes from.
    ASSERT_TRUE(
        support::writeLayout(folder.packageRoot() + LayerEquipSource::kLayoutFile, support::equipSourceLayout()));
    // The source screen is built from the layout file just written, so the file has to exist
    // before this tap.
    tapOn(sword);
    LayerEquipSource* sources = nullptr;
    for (engine::Node* child : layer->getChildren()) {
        if (auto* found = dynamic_cast<LayerEquipSource*>(child)) sources = found;
    }
    EXPECT_NE(sources, nullptr);
    // Taken away so that the search after the next tap can find nothing but a new one. There is
    // enough ore, 8 for 5, so touching it opens nothing.
    if (sources != nullptr) sources->removeFromParent();
    tapOn(itemHead(layer, "Pnl_Item1"));
    for (engine::Node* child : layer->getChildren()) EXPECT_EQ(dynamic_cast<LayerEquipSource*>(child), nullptr);

    select(layer, 14);  // coins show what the player has
    EXPECT_EQ(text(itemHead(layer, "Pnl_Item1")->getBottomLabel()), "500/50");

    select(layer, 13);  // no items
    EXPECT_FALSE(ui.pPnlHaveItem->isVisible());
    EXPECT_TRUE(ui.pPnlNoItem->isVisible());
    EXPECT_EQ(childText(ui.pPnlNoItem, "Lab_Cost"), "2");
}

TEST_F(TrainDrillPanelTest, AttributesAreTheRowsGainsTimesTheLevel) {
    connect();
    TrainLayer* layer = open(kBlade, state(5, 300, 100, {entry(kBlade, 1, {TrainData::drill(11, 3, 1, 1)})}));
    ASSERT_NE(layer, nullptr);
    select(layer, 11);
    std::vector<engine::ui::Widget*> rows = attributeRows(layer);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(childText(rows[0], "Lab_Attribute"), "血量上限");
    // 45 per level at level 3 is 135; below, 0.012 * 3 = 0.036 is shown as 3.60%.
    EXPECT_EQ(childText(rows[0], "Lab_Addition"), "+135");
    EXPECT_EQ(childText(rows[1], "Lab_Addition"), "+3.60%");
    select(layer, 15);
    rows = attributeRows(layer);
    ASSERT_EQ(rows.size(), 3u) << "the previous drill's rows go";
    const float y = layer->getUI().pPnlAttri->getPosition().y;
    for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(rows[i]->getPosition().y, y - 34.0f * static_cast<float>(i));
    EXPECT_FALSE(layer->getUI().pPnlAttri->isVisible());
}

TEST_F(TrainDrillPanelTest, TheDrillChecksRefuseInOrder) {
    connect();
    TrainLayer* layer = openMain(10);
    ASSERT_NE(layer, nullptr);
    struct Case {
        const char* name;
        int64_t drill;
        int coin;
        int points;
        const char* tip;
        bool buy;
        bool refill;
    };
    // One row for each reason to refuse. The first four keep 500 coins and 5 points so that
    // neither can be the cause. Drill 14 is at 20 for a hero of level 10, base 11 at 10 is short
    // of the 12 kGust needs, and 12 lacks its sword. kStorm passes those checks, leaving the coins
    // and the points, which open a screen or a question instead of showing a tip.
    const Case cases[] = {
        {"locked", 15, 500, 5, "功法未解锁", false, false},
        {"hero level", 14, 500, 5, "请先提升英雄等级", false, false},
        {"base level", kGust, 500, 5, "请先提升基础功法等级", false, false},
        {"items", 12, 500, 5, "训练材料不足", false, false},
        {"coin", kStorm, 5, 5, "", true, false},
        {"points", kStorm, 500, 0, "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        select(layer, c.drill);
        MainModel::getInstance()->getMainParam()->coin = c.coin;
        TrainModel::getInstance()->getDrillPoint() = c.points;
        layer->onEventTrain();
        EXPECT_EQ(takeTip(), c.tip);
        LayerCommonBuy* buy = nullptr;
        for (engine::Node* child : running()->getChildren()) {
            if (auto* found = dynamic_cast<LayerCommonBuy*>(child)) buy = found;
        }
        EXPECT_EQ(buy != nullptr, c.buy);
        // Left in place, it would still be found in the next case.
        if (buy != nullptr) buy->removeFromParent();
        EXPECT_EQ(support::popups().size(), c.refill ? 1u : 0u);
        for (CustomPop* pop : support::popups()) pop->removeFromParent();
        EXPECT_EQ(sent(TrainController::kDrill), 0u);
    }
    select(layer, kStorm);
    MainModel::getInstance()->getMainParam()->coin = 500;
    TrainModel::getInstance()->getDrillPoint() = 5;
    server.answer(TrainController::kDrill, drilled(4));
    layer->onEventTrain();
    layer->onEventTrain();  // while the first is under way
    ASSERT_TRUE(runUntil([&] { return !layer->getController().isDrillInFlight(); }));
    frame();
    EXPECT_EQ(sent(TrainController::kDrill), 1u) << "a press in flight pays nothing";
    ASSERT_FALSE(support::bodiesOf(server, TrainController::kDrill).empty());
    EXPECT_EQ(support::bodiesOf(server, TrainController::kDrill).front(),
              support::parsed(R"({"drillId":"100121101","petId":77})"));
}

TEST_F(TrainDrillPanelTest, AChildDrillFloatsItsGainsAndMovesToTheNextLevel) {
    connect();
    TrainLayer* layer = openMain(12);
    ASSERT_NE(layer, nullptr);
    select(layer, kGust);
    ASSERT_TRUE(drill(layer, drilled(4)));
    EXPECT_EQ(layer->getSelDrillId(), kGust + 1);
    EXPECT_EQ(text(layer->getUI().pLabPoint), "4");
    // Buttons run three to a row, base first and then slots 1 and 2, so index 1 is the slot-1
    // child of base 11.
    EXPECT_EQ(childText(layer->getUI().drillBtns[1], "Lab_Level"), "Lv.2");
    EXPECT_EQ(effectsOn(layer->getUI().pImgIcon, TrainLayer::kLevelUpArmature), 1u);
    frame(0.02f);
    using Shown = std::vector<std::pair<std::string, float>>;
    EXPECT_EQ(gains(layer), (Shown{{"+20", 440.0f}}));
    // Eleven frames make 0.22 s, still short of the gap between two texts; the twelfth reaches
    // 0.24 s. The second text starts 15 lower, at 425.
    for (int i = 0; i < 11; ++i) frame(0.02f);
    EXPECT_EQ(gains(layer).size(), 1u);
    frame(0.02f);
    ASSERT_EQ(gains(layer).size(), 2u) << "0.24 s later";
    EXPECT_EQ(gains(layer)[1], (std::pair<std::string, float>{"+0.50%", 425.0f}));

    // The second press must send the id of level 2, which the first one moved the selection to.
    ASSERT_TRUE(drill(layer, drilled(3)));
    ASSERT_FALSE(support::bodiesOf(server, TrainController::kDrill).empty());
    EXPECT_EQ(support::bodiesOf(server, TrainController::kDrill).back()["drillId"].asString(),
              std::to_string(kGust + 1));
}

TEST_F(TrainDrillPanelTest, OverlappingRunsOfGainsCountTheirOwnTexts) {
    connect();
    TrainLayer* layer = openMain(1);
    ASSERT_NE(layer, nullptr);
    train_attriValue hp;
    hp.name = "hp";
    hp.key = "hp";
    hp.value = 5;
    train_attriValue atk = hp;
    atk.value = 7;
    layer->playDrillAni({hp, atk});
    frame(0.02f);
    // Started while the first run still has "+7" waiting. Each run needs its own position in its
    // own list: one shared between them would already be past this run's single text.
    layer->playDrillAni({atk});
    frame(0.02f);
    const auto values = [&] {
        std::vector<std::string> out;
        for (const auto& shown : gains(layer)) out.push_back(shown.first);
        return out;
    };
    EXPECT_EQ(values(), (std::vector<std::string>{"+5", "+7"})) << "the second run starts from its first text";
    for (int i = 0; i < 12; ++i) frame(0.02f);
    EXPECT_EQ(values(), (std::vector<std::string>{"+5", "+7", "+7"}));
}

TEST_F(TrainDrillPanelTest, ABaseRaiseReachingBothChildrenUnlocksThem) {
    connect();
    TrainLayer* layer = openMain(1);
    ASSERT_NE(layer, nullptr);
    select(layer, 12);
    // Drill 12 costs ore and a sword, and the bag had no sword until now; without one the press
    // would be refused.
    HeroData::holdItems({HeroData::item(900, HeroData::kOre, 8), HeroData::item(901, 7001, 1)});
    // 4 and 5 are the slot children of base 12, whose own button is 3.
    EXPECT_TRUE(layer->getUI().drillBtns[4]->getChildByName("Img_Lock")->isVisible());
    ASSERT_TRUE(drill(layer, drilled(4)));
    EXPECT_EQ(childText(layer->getUI().drillBtns[3], "Lab_Level"), "Lv.2");
    for (int i = 0; i < 25; ++i) frame(0.02f);  // the level-up effect's 30 frames
    EXPECT_EQ(effectsOn(layer->getUI().pImgIcon, TrainLayer::kLevelUpArmature), 0u);
    EXPECT_EQ(effectsOn(layer->getUI().drillBtns[4], TrainLayer::kUnlockArmature), 1u);
    EXPECT_EQ(effectsOn(layer->getUI().drillBtns[5], TrainLayer::kUnlockArmature), 1u);
    EXPECT_FALSE(layer->getUI().drillBtns[4]->getChildByName("Img_Lock")->isVisible()) << "the tree is redrawn";
    EXPECT_EQ(layer->getSelDrillId(), 12) << "the selection is kept";
    // A further 0.52 s lets the unlock effect end and leave the button.
    for (int i = 0; i < 26; ++i) frame(0.02f);
    EXPECT_EQ(effectsOn(layer->getUI().drillBtns[4], TrainLayer::kUnlockArmature), 0u);
}

}  // namespace
