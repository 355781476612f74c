/*
 * Checks the tactics screen against a scripted server: what the list reply draws, which taps are
 * refused and in what order, and what a gained level plays. The tests press buttons by calling the
 * screen's handlers directly, except for the back button, which gets injected touches. They then
 * look at labels, tips, selected ids or the requests the server recorded. Items, coins and the
 * tactics model are shared singletons that a test changes between taps, to bring about one refusal
 * at a time. Requests travel over a link, so a test waits for them with `runUntil` instead of
 * checking right after the tap.
 */
#include "Classes/TacticsScreen/TacticsScreenWorld.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "MainModule/Screens/MainCityScene.h"
#include "SmithyModule/Screens/LayerEquipSource.h"
#include "Tactics/Screens/LayerAddMat.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "Widget/LayerWaiting.h"
#include "engine/EventDispatcher.h"
#include "engine/armature/Armature.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "support/Aim.h"
#include "support/fixtures/AnimationFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

class LayerTacticsTest : public TacticsScreenWorld {};

TEST_F(LayerTacticsTest, TheListRequestGoesOutOnceAfterEnteringAndItsReplyFillsTheCells) {
    // Scripted before the screen opens, because entering is what sends the request.
    server.answer(TacticsController::kTacticsList, kList);
    LayerTactics* layer = open(false);
    ASSERT_NE(layer, nullptr);
    // Copied while the reply is still on its way, to show that the cells stay blank until it
    // comes.
    const std::string before = textOf(layer->ui().m_vecTacticsList.at(0).pLabZhenLv);
    ASSERT_TRUE(runUntil([] { return ModelTactics::getInstance()->isInittedFromSvr(); }));
    frame();
    EXPECT_EQ(sent(TacticsController::kTacticsList), 1u);
    EXPECT_EQ(before, "");
    const tagUI_Tactics& ui = layer->ui();
    ASSERT_EQ(ui.m_vecTacticsList.size(), 7u);
    EXPECT_EQ(textOf(ui.m_vecTacticsList[0].pLabZhenLv), "Opens 1 front");
    EXPECT_EQ(textOf(ui.m_vecTacticsList[3].pLabZhenLv), StringFormat::intNumChangeToCh(2) + " star");
    // A tactic that is not activated has its icon dimmed to 200 of 255; an activated one shows it
    // in full.
    EXPECT_EQ(ui.m_vecTacticsList[0].pPanel->getChildByTag(LayerTactics::kIconTag)->getOpacity(), 200);
    EXPECT_EQ(ui.m_vecTacticsList[3].pPanel->getChildByTag(LayerTactics::kIconTag)->getOpacity(), 255);
    EXPECT_TRUE(ui.m_vecTacticsList[3].pImgFlag->isVisible());
    EXPECT_FALSE(ui.m_vecTacticsList[0].pImgFlag->isVisible());
    // Nothing has been chosen yet, so the tactic in use is the selected one.
    EXPECT_EQ(layer->curTacticsIndex(), 3);
    EXPECT_EQ(textOf(ui.m_pLabCount),
              StringFormat::floatToStr(data.tactics(3).attrValue * 100) + "% " + data.tactics(3).attri.name);
    // Cells step by 125 from the template; the inner width holds the seven.
    const float w = ui.m_vecTacticsList[0].pPanel->getContentSize().width;
    // With cells of width w this comes to w + 770: six steps of 125, the last cell itself, and 20
    // over.
    EXPECT_FLOAT_EQ(ui.m_pScrollList->getInnerContainerSize().width, 7 * w + 6 * (125 - w) + 20);
    EXPECT_FLOAT_EQ(ui.m_vecTacticsList[6].pPanel->getPosition().x - ui.m_vecTacticsList[0].pPanel->getPosition().x,
                    750.0f);
    // A second fill has to replace the icon of each cell; if it added another, the count by tag
    // would be 2.
    layer->updateTacticsDataList();
    for (const tactics_List& cell : ui.m_vecTacticsList) {
        int icons = 0;
        for (engine::Node* child : cell.pPanel->getChildren()) icons += child->getTag() == LayerTactics::kIconTag;
        EXPECT_EQ(icons, 1);
    }
}

TEST_F(LayerTacticsTest, TheBackButtonLeavesOnTheNextFramePoppingOrOpeningTheCity) {
    server.answer(TacticsController::kTacticsList, kList);
    // Opened by replacing, the screen leaves to the city. Pushed, it pops back to the empty scene
    // that `open` laid under it.
    for (bool pushed : {false, true}) {
        SCOPED_TRACE(pushed);
        LayerTactics* layer = open(pushed);
        ASSERT_NE(layer, nullptr);
        engine::Scene* own = running();
        advance(0.6f);
        // Under load the list's reply can come later; its waiting mask would swallow the tap.
        ASSERT_TRUE(runUntil([] { return LayerWaiting::shown() == nullptr; }));
        LayerCommHeadInfo* head = nullptr;
        for (engine::Node* child : layer->ui().m_pRoot->getChildren()) {
            if (auto* bar = dynamic_cast<LayerCommHeadInfo*>(child)) head = bar;
        }
        ASSERT_NE(head, nullptr);
        engine::ui::Button* back = head->getBackButton();
        const engine::Vec2 at = support::aimAt(back);
        engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
        events->injectTouchBegan(0, at);
        frame();
        EXPECT_EQ(running(), own) << "a touch that has not ended leaves nothing";
        events->injectTouchEnded(0, at);
        frame();
        EXPECT_EQ(running(), own) << "leaving waits for the next frame";
        // Both ways out change the running scene, so one wait serves both; which scene came is
        // checked afterwards.
        ASSERT_TRUE(runUntil([&] { return running() != own; }, 3));
        if (pushed) {
            EXPECT_EQ(dynamic_cast<MainCityScene*>(running()), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<MainCityScene*>(running()), nullptr);
        }
    }
}

TEST_F(LayerTacticsTest, TheRowPanelShowsExperienceOrTheTopLook) {
    LayerTactics* layer = openLoaded();
    const tagUI_Tactics& ui = layer->ui();
    // The front row, 102, is level 2 and has 50 of the 100 it needs, hence half a bar.
    EXPECT_EQ(textOf(ui.m_pLabExp), "50/100");
    EXPECT_FLOAT_EQ(ui.m_pProgressBar->getPercent(), 50.0f);
    EXPECT_EQ(textOf(ui.m_pLabFrontLevel), "2 lv");
    EXPECT_EQ(textOf(ui.m_vecRowAttributes[0].pLabValue), "120");
    // Level 3 has no next level ("expNeed" -1): the top look, not "0/-1".
    const std::string top = R"({"result":1,"data":{"matrix":{"matrixList":[],"matrixId":0,)"
                            R"("exp1":0,"exp2":0,"exp3":0,"row1Id":103,"row2Id":201,"row3Id":301}}})";
    // Put straight into the model without a request, after which the row panel is redrawn by hand.
    ModelTactics::getInstance()->initFromSvr(support::parsed(top)["data"]);
    layer->updateRowView();
    EXPECT_EQ(textOf(ui.m_pLabExp), "Top");
    EXPECT_FLOAT_EQ(ui.m_pProgressBar->getPercent(), 100.0f);
    EXPECT_EQ(textOf(ui.m_vecRowAttributes[0].pLabValueUp), "Top");
}

TEST_F(LayerTacticsTest, AutoFillTakesRowMaterialsInListOrderFourAtMost) {
    const struct {
        int first, second;
        std::vector<int> slots;
        // A 3001 costs 10 and a 3002 costs 20: the first case takes 2 * 10 + 2 * 20 = 60 and
        // leaves three of its 3002 unused.
        int cost;
        std::string tip;
    } cases[] = {
        {2, 5, {3001, 3001, 3002, 3002}, 60, ""},
        {7, 0, {3001, 3001, 3001, 3001}, 40, ""},
        {0, 0, {0, 0, 0, 0}, 0, "No material"},
    };
    // One screen serves all the cases, so each auto fill has to start the selection afresh. The
    // second case finds four filled slots and must end with four units of 3001, and the third must
    // empty them again.
    LayerTactics* layer = openLoaded();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first * 10 + c.second);
        // The items of the case before go first, or the third case would still find some to take.
        ToolModel::destroyInstance();
        holdItems({item(1, 3001, c.first), item(2, 3002, c.second)});
        tap(layer, BTN_AUTO);
        EXPECT_EQ(slotIds(layer), c.slots);
        EXPECT_EQ(layer->selMaterialCost(), c.cost);
        EXPECT_EQ(textOf(layer->ui().m_pLabCoin), std::to_string(c.cost));
        EXPECT_EQ(takeTip(), c.tip);
    }
}

TEST_F(LayerTacticsTest, ClosingASlotRemovesOneEntryAndOnePrice) {
    LayerTactics* layer = openLoaded();
    holdItems({item(1, 3001, 2), item(2, 3002, 2)});
    tap(layer, BTN_AUTO);
    // Closes the second slot. The id list moves up to three entries while the slots keep the gap,
    // so an index into one is not an index into the other. The cost falls by one 3001, 60 - 10 =
    // 50.
    tap(layer, BTN_CLOSE1 + 1);
    EXPECT_EQ(layer->selMaterialIds(), (std::vector<int>{3001, 3002, 3002}));
    EXPECT_EQ(layer->selMaterialCost(), 50);
    EXPECT_EQ(slotIds(layer), (std::vector<int>{3001, 0, 3002, 3002}));
    EXPECT_FALSE(layer->ui().m_vecBtnClose[1]->isVisible());
    // The emptied slot must take taps again, so that a material can be chosen for it.
    EXPECT_TRUE(layer->ui().m_vecBtnItem[1]->isEnabled());
}

TEST_F(LayerTacticsTest, AnItemSlotWithNoMaterialOwnedShowsWhereTheFirstComesFrom) {
    LayerTactics* layer = openLoaded();
    // With no items held the tap leads to the source layer instead of the picker. It must appear
    // once only, though `tap` sends both a begin and an end.
    tap(layer, BTN_ITEM1 + 2);
    int sources = 0;
    for (engine::Node* child : layer->getChildren()) sources += dynamic_cast<LayerEquipSource*>(child) != nullptr;
    EXPECT_EQ(sources, 1);
}

TEST_F(LayerTacticsTest, TheRowUpgradeRefusesInOrderThenSendsTheGroupedList) {
    LayerTactics* layer = openLoaded();
    // Each step clears one refusal and meets the next: no material, then too few coins, then the
    // request itself. The units held cost 10 + 2 * 20 = 50, so 49 is one short and 50 is just
    // enough.
    tap(layer, BTN_STR);
    EXPECT_EQ(takeTip(), "Empty");
    holdItems({item(1, 3001, 1), item(2, 3002, 2)});
    tap(layer, BTN_AUTO);
    MainModel::getInstance()->getMainParam()->coin = 49;
    tap(layer, BTN_STR);
    int buys = 0;
    // The buy layer hangs on the running scene, not on the screen. The test leaves it there; `tap`
    // calls the handler directly, so a layer on top does not block the next tap.
    for (engine::Node* child : running()->getChildren()) buys += dynamic_cast<LayerCommonBuy*>(child) != nullptr;
    EXPECT_EQ(buys, 1);
    EXPECT_EQ(sent(TacticsController::kUpgradeRow), 0u);
    MainModel::getInstance()->getMainParam()->coin = 50;
    tap(layer, BTN_STR);
    ASSERT_TRUE(runUntil([&] { return sent(TacticsController::kUpgradeRow) == 1; }));
    const Json::Value body = support::bodiesOf(server, TacticsController::kUpgradeRow).front();
    EXPECT_NE(body.toStyledString().find("3002"), std::string::npos) << body.toStyledString();
}

TEST_F(LayerTacticsTest, TheTopLevelRefusesBeforeTheCoins) {
    const std::string top = R"({"result":1,"data":{"matrix":{"matrixList":[],"matrixId":0,)"
                            R"("exp1":0,"exp2":0,"exp3":0,"row1Id":103,"row2Id":201,"row3Id":301}}})";
    LayerTactics* layer = openLoaded(top);
    holdItems({item(1, 3001, 1)});
    tap(layer, BTN_AUTO);
    // One 3001 costs 10, so the coins would refuse as well; the tip shows that the level is looked
    // at first.
    MainModel::getInstance()->getMainParam()->coin = 0;
    tap(layer, BTN_STR);
    EXPECT_EQ(takeTip(), "At top");
}

TEST_F(LayerTacticsTest, ThePreviewCountsLevelsOrFillsTheBarPart) {
    LayerTactics* layer = openLoaded();
    // The middle row has no experience yet, so the percentages come from the materials alone: one
    // 3001 gives 40 of 100. In the front row the same unit would come on top of 50.
    tap(layer, BTN_MIDDLE);
    const tagUI_Tactics& ui = layer->ui();
    layer->selMaterialIds() = {3001, 3002};  // 100 of 100: one level
    // Writing to the id list redraws nothing, hence this call after each change.
    layer->showRowNextLevelAttributes();
    EXPECT_FLOAT_EQ(ui.m_pProgressBarPreview->getPercent(), 100.0f);
    for (const row_Attributes_Data& line : ui.m_vecRowAttributes) {
        EXPECT_EQ(textOf(line.pLabValueUp), "+10");
        EXPECT_TRUE(line.pImgUp->isVisible());
    }
    layer->selMaterialIds() = {3001};
    layer->showRowNextLevelAttributes();
    EXPECT_FLOAT_EQ(ui.m_pProgressBarPreview->getPercent(), 40.0f);
    EXPECT_FALSE(ui.m_vecRowAttributes[0].pLabValueUp->isVisible());
    layer->selMaterialIds().clear();
    layer->showRowNextLevelAttributes();
    EXPECT_FLOAT_EQ(ui.m_pProgressBarPreview->getPercent(), 0.0f);
    // An empty selection must also end the bar's animation, so no action may be left running on
    // it.
    EXPECT_EQ(ui.m_pProgressBarPreview->getNumberOfRunningActions(), 0u);
}

TEST_F(LayerTacticsTest, UseAndRefineRefuseWithTheirTips) {
    LayerTactics* layer = openLoaded();
    const struct {
        int index;
        int flag;
        // Index 0 is not activated, 3 is in use and 6 cannot be refined further. Texts come from
        // the fixture's table, and `takeTip` removes each one, so a case never reads the tip of
        // the case before.
        std::string tip;
    } cases[] = {
        {0, BTN_USE, "Locked"},        {3, BTN_USE, "In use"}, {0, BTN_REFINE, "Locked"},
        {6, BTN_REFINE, "Refine top"}, {3, BTN_REFINE, "Few"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index * 100 + c.flag);
        // The selection comes first, because use and refine act on the selected tactic.
        layer->onBtnSelTacticsClicked(layer->ui().m_vecTacticsList[static_cast<size_t>(c.index)].pBtnZhen,
                                      TouchType::ENDED, c.index);
        tap(layer, c.flag);
        EXPECT_EQ(takeTip(), c.tip);
    }
    // Index 6 is activated and not in use, so no rule refuses it and the request goes out.
    layer->onBtnSelTacticsClicked(layer->ui().m_vecTacticsList[6].pBtnZhen, TouchType::ENDED, 6);
    tap(layer, BTN_USE);
    EXPECT_TRUE(runUntil([&] { return sent(TacticsController::kUseTactics) == 1; }));
}

TEST_F(LayerTacticsTest, TheRefinePanelTipFollowsTheRefineRule) {
    LayerTactics* layer = openLoaded();
    const tagUI_Tactics& ui = layer->ui();
    const struct {
        int index;
        std::string tip;
        std::string count;
        bool countShown;
    } cases[] = {
        {0, "Not yet", "1/1", true},  // not activated: the lowest row level over the first need
        {3, "Not yet", "2", true},    // the middle and back rows are below level 2
        {6, "Done", "", false},       // level 16
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Selecting a tactic is enough to have the refine panel showing; no further button is
        // tapped.
        layer->onBtnSelTacticsClicked(ui.m_vecTacticsList[static_cast<size_t>(c.index)].pBtnZhen, TouchType::ENDED,
                                      c.index);
        EXPECT_TRUE(layer->isRefineView());
        EXPECT_TRUE(ui.m_pImgRefineLayer->isVisible());
        EXPECT_EQ(textOf(ui.m_pLabTips4), c.tip);
        EXPECT_EQ(ui.m_pLabCountMaterial->isVisible(), c.countShown);
        if (c.countShown) {
            EXPECT_EQ(textOf(ui.m_pLabCountMaterial), c.count);
        }
    }
    // Index 6 is still selected here: with nothing left to refine, the coin label is empty.
    EXPECT_EQ(textOf(ui.m_pLabCountCoin), "");
}

TEST_F(LayerTacticsTest, ARowLevelGainedPlaysTheEffectTheBadgeAndTheLinesThenFreesTheButton) {
    // Written before the screen is made, so that the effect finds its armature when the level is
    // gained.
    support::writeArmatureExport(tables.packageRoot() + "Image/Anizhenxingqianghua/Anizhenxingqianghua.ExportJson",
                                 {{"Anizhenxingqianghua", {{"glow", {}}}, {{"Animation1", 12, false, 0, {}}}}});
    LayerTactics* layer = openLoaded();
    holdItems({item(1, 3001, 1), item(2, 3002, 1)});
    tap(layer, BTN_AUTO);
    // The new state is taken from this reply: row 103, which is level 3, with no experience. It
    // has to be scripted before the upgrade is sent.
    server.answer(TacticsController::kUpgradeRow, R"({"result":1,"data":{"rowId":103,"exp":0,"retData":{}}})");
    tap(layer, BTN_STR);
    ASSERT_TRUE(runUntil([&] { return ModelTactics::getInstance()->getCurRowData(ROW_TYPE_FRONT).level == 3; }));
    int effects = 0;
    for (engine::Node* child : layer->ui().m_pProgressBar->getChildren()) {
        effects += dynamic_cast<engine::Armature*>(child) != nullptr;
    }
    EXPECT_EQ(effects, 1);
    // The reply has emptied the slots, so a working button would answer "Empty" here. No tip means
    // that the tap was ignored.
    tap(layer, BTN_STR);
    EXPECT_EQ(takeTip(), "") << "inert while the effect plays";
    advance(0.3f);
    EXPECT_NE(std::find(floating(layer).begin(), floating(layer).end(), "1"), floating(layer).end());
    // The lines need not be on view together, so the texts are gathered over 60 steps of 0.04, or
    // 2.4 in all. A line counts if it was seen in one step.
    std::vector<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        advance(0.04f);
        for (const std::string& text : floating(layer)) {
            if (std::find(seen.begin(), seen.end(), text) == seen.end()) seen.push_back(text);
        }
    }
    for (const char* line : {"HP +  10", "Atk +  10", "PDef +  10", "MDef +  10"}) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), line), seen.end()) << line;
    }
    // Gives the effect time to run out. The tap that was silent before now brings the tip.
    advance(1.0f);
    tap(layer, BTN_STR);
    EXPECT_EQ(takeTip(), "Empty") << "the button works again; the reply emptied the slots";
}

}  // namespace
