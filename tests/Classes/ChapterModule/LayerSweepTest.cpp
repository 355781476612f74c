/*
 * Exercises the sweep screen and its per-clear result entries by driving the real classes against
 * a loopback game server and simulated frames. In the first fixture a test opens a barrier panel,
 * queues a reply, adds the screen and waits until the answer has been heard, then steps frames
 * until the entries are revealed. The recorded requests, recorder and notices are shared state
 * that outlives a single sweep, so a test running several sweeps clears them or counts on from a
 * baseline. The second fixture needs no server: it builds single entries from hand-made results
 * and checks their layout and timing.
 */
#include "CampaignWorld.h"

#include "ChapterModule/Screens/LayerBarrier.h"
#include "ChapterModule/Screens/LayerSweep.h"
#include "ChapterModule/Screens/SweepSettlementNode.h"
#include "LevelUp/Screens/LayerLevelUp.h"
#include "LevelUp/LevelUpController.h"
#include "MysteryShop/Screens/MysteryInterLayer.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/UIToolHeader.h"
#include "Widget/CustomScrollBar.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/CommandCounts.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/fixtures/BarrierLayouts.h"
#include "support/fixtures/CityWindowLayouts.h"
#include "support/fixtures/CommonWidgetLayouts.h"

#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
constexpr float kListWidth = support::SweepGeometry::kListWidth;

// Items 3001 to 3011, enough for three rows of icons.
std::string toolRows() {
    std::string rows =
        "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transItem,amount\n"
        "2001,Blade,801,4,1,1,4,-1,-1\n10010,Ticket,901,5,5,999,2,-1,-1\n"
        "11001,Gold,1,5,5,999,1,-1,-1\n11002,Coin,2,5,5,999,1,-1,-1\n";
    // sweepReply and show number their items from 3001 upwards, so an item count above 11 would
    // name ids that have no row here.
    for (int id = 3001; id <= 3011; ++id) rows += std::to_string(id) + ",Ore,901,5,5,999,2,-1,-1\n";
    return rows;
}

// The sweep screen over chapter Dawn's barrier panel with Gate (3 stars) selected, against
// the loopback game server. The player holds `tickets` sweep tickets.
class LayerSweepTest : public CampaignWorld {
protected:
    // The layouts and tables have to be on disk before anything reads them. Destroying the
    // DataManager instance makes the next use build a new one from these tables, and that happens
    // before connecting. Clearing the server's records last keeps the traffic of the connection
    // out of the request counts.
    LayerSweepTest() {
        EXPECT_TRUE(support::writeCommonWidgetLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writeBarrierPanelFiles(folder.packageRoot()));
        EXPECT_TRUE(support::writeCityWindowLayouts(folder.packageRoot()));
        // The gold question is joined from three of these rows with the numbers between them: "Pay
        // " + 45 + " gold for " + 3 + " tickets?". The spaces at the row ends are therefore part
        // of the expected text.
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10051,Pay \n10052, gold for \n10053, tickets?\n10056,No power\n"
                                 "10058,No fights left\n20264,Shop closed\n");
        folder.writePackageTable(DATA_TOOL, toolRows());
        DataManager::destroyInstance();
        connect();
        server.clearRecords();
    }

    // Gives null when the panel can't be opened, so callers assert on the result first. The tests
    // work with a limit of five fights a day: a gateFoughtToday of 5 leaves none, and 0 leaves 2
    // after a sweep of three.
    LayerBarrier* openPanel(int gateFoughtToday = 0) {
        progress({record(kGate, 3, gateFoughtToday), record(kWall, 2), record(kKeep, 0)});
        LayerBarrier* panel = openBarrierPanel(kDawn);
        if (panel == nullptr) return nullptr;
        panel->onBarrierSelected(kGate);
        advance(0.3f);
        return panel;
    }
    // Feeds one item record through the same JSON path as item data from the server. The record id
    // is fixed at 5, so a later call describes the same stack with another count.
    static void holdTickets(int count) {
        Json::Value items(Json::arrayValue);
        Json::Value ticket;
        ticket["id"] = 5;
        ticket["templateId"] = ChapterController::kSweepTicket;
        ticket["stack"] = count;
        ticket["stat"] = "I";
        items.append(ticket);
        ToolModel::getInstance()->processToolJsonData(items);
    }
    // The screen as the panel opens it: ten asked, `times` granted.
    LayerSweep* openSweep(LayerBarrier* panel, int times, int payFlag = 0) {
        LayerSweep* sweep = support::present(LayerSweep::create(6, 10, times, payFlag), "LayerSweep");
        // The logic parent is set before addChild because entering the stage is what starts the
        // sweep, and the screen works with the panel from then on.
        sweep->setLogicParent(panel);
        panel->addChild(sweep, 1);
        return sweep;
    }

    // One clear per item count; the mystery shop opens when storeTime lies ahead.
    static std::string sweepReply(const std::vector<int>& itemCounts, int storeTime = 0, int power = 12) {
        std::string list;
        for (size_t i = 0; i < itemCounts.size(); ++i) {
            if (i > 0) list += ",";
            std::string items;
            for (int n = 0; n < itemCounts[i]; ++n) {
                if (n > 0) items += ",";
                items += "\"" + std::to_string(3001 + n) + "\":" + std::to_string(n + 1);
            }
            list +=
                R"({"coin":)" + std::to_string(100 + static_cast<int>(i)) + R"(,"exp":7,"itemlist":{)" + items + "}}";
        }
        return R"({"result":1,"data":{"times":)" + std::to_string(itemCounts.size()) + R"(,"cleanUpItemList":[)" +
               list + R"(],"guankaStoreTime":)" + std::to_string(storeTime) + R"(,"power":)" + std::to_string(power) +
               R"(,"pkgUsesize":3,"pkgsize":50,"petList":[],"itemList":[]}})";
    }
    // Frames of 20 ms until the sweep state says it is over.
    void revealAll() {
        // Gives up after 600 frames, which is 12 s of simulated time, without reporting it; the
        // expectations after the call have to catch that. An empty notice list counts as still
        // sweeping, so the call also works right after the notices were cleared.
        for (int i = 0; i < 600 && (notices.sweeping.empty() || notices.sweeping.back()); ++i) frame(0.02f);
    }
    // Frames until the reveal has shown `count` results.
    void revealUntil(size_t count) {
        // Looks only at the newest notice. One left from an earlier sweep with enough results
        // would end the wait at once, so the notices must be cleared before a second sweep is
        // followed this way.
        for (int i = 0; i < 600 && (notices.settlements.empty() || notices.settlements.back().size() < count); ++i)
            frame(0.02f);
    }
    // Picks the entries out of whatever else the scroll view holds and keeps the child order,
    // which the tests rely on being the order of the clears.
    static std::vector<SweepSettlementNode*> entries(const LayerSweep* sweep) {
        std::vector<SweepSettlementNode*> out;
        for (engine::Node* child : sweep->getUI().pScrollView->getChildren()) {
            if (auto* entry = dynamic_cast<SweepSettlementNode*>(child)) out.push_back(entry);
        }
        return out;
    }
    static void tap(LayerSweep* sweep, LayerSweep::UI_SWEEP_WIDGET widget) {
        // The handler is called directly with a null sender, so the widget id alone selects the
        // button. Both touch phases are sent because the action belongs to the end of the touch.
        sweep->onBtnClicked(nullptr, TouchType::BEGAN, widget);
        sweep->onBtnClicked(nullptr, TouchType::ENDED, widget);
    }
    static bool buttonsShown(const LayerSweep* sweep) {
        return sweep->getUI().pBtnClose->isVisible() && sweep->getUI().pBtnContinue->isVisible();
    }
    // Not the opposite of buttonsShown: with just one of the two buttons visible both functions
    // return false, so a half-finished switch fails either check.
    static bool buttonsHidden(const LayerSweep* sweep) {
        return !sweep->getUI().pBtnClose->isVisible() && !sweep->getUI().pBtnContinue->isVisible();
    }
    template <class T>
    static size_t countOn(engine::Node* parent) {
        // Looks at direct children only and counts derived types as well.
        size_t n = 0;
        for (engine::Node* child : parent->getChildren()) n += dynamic_cast<T*>(child) != nullptr ? 1 : 0;
        return n;
    }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    // Sends the answer to the next 14005 and waits for the screen's request to be handled.
    bool enter(LayerBarrier* panel, LayerSweep*& sweep, int times, const std::string& reply, int payFlag = 0) {
        // The answer is queued before the screen exists because the request leaves as soon as the
        // screen enters. The wait looks for any recorded 14005, so a second call in the same test
        // needs the recorder cleared first, or it returns before the new answer has come.
        server.answer(ChapterController::kStartSweep, reply);
        sweep = openSweep(panel, times, payFlag);
        return runUntil([&] { return recorder.has(ChapterController::kStartSweep); });
    }
};

TEST_F(LayerSweepTest, EachRevealAddsOneEntryFromTheTopAndScrollsToTheBottom) {
    holdTickets(5);
    LayerBarrier* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    LayerSweep* sweep = nullptr;
    ASSERT_TRUE(enter(panel, sweep, 3, sweepReply({0, 6, 11})));
    // The request carries the 3 clears granted, not the 10 asked for, and flag 0 because the sweep
    // is paid with tickets.
    EXPECT_EQ(bodies(ChapterController::kStartSweep),
              (std::vector<std::string>{R"({"flag":0,"guankaId":101001,"times":3})"}));
    EXPECT_TRUE(buttonsHidden(sweep));
    const tagUI_Sweep& ui = sweep->getUI();
    EXPECT_EQ(ui.pScrollBar->getParent(), ui.pImgScrollBg);
    EXPECT_EQ(ui.pScrollBar->getPosition(), engine::Vec2(15, 15));
    EXPECT_EQ(ui.pScrollBar->getContentSize().height, 440.0f);

    // The state expected after each reveal: the inner height of the list, then the top and the
    // height of each entry shown so far.
    struct Step {
        float inner;
        std::vector<float> tops;
        std::vector<float> heights;
    };
    // An entry is 120 high plus 100 for each row of five icons, with at least one row: 0, 6 and 11
    // items give 220, 320 and 420. The inner height is their sum, but not less than the 440 of the
    // view. Entries hang from the top, so the third step has 960, 960 - 220 = 740 and 740 - 320 =
    // 420, and the earlier entries move up whenever the list grows.
    const Step steps[] = {
        {440, {440}, {220}},
        {540, {540, 320}, {220, 320}},
        {960, {960, 740, 420}, {220, 320, 420}},
    };
    for (size_t n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        revealUntil(n + 1);
        const std::vector<SweepSettlementNode*> shown = entries(sweep);
        ASSERT_EQ(shown.size(), n + 1);
        EXPECT_EQ(ui.pScrollView->getInnerContainerSize(), engine::Size(kListWidth, steps[n].inner));
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i]->getTag(), static_cast<int>(i));
            EXPECT_EQ(shown[i]->getPosition(), engine::Vec2(kListWidth / 2, steps[n].tops[i]));
            EXPECT_EQ(shown[i]->getSingleHeight(), steps[n].heights[i]);
            EXPECT_EQ(shown[i]->getIndex(), static_cast<int>(i) + 1);
        }
        // The thumb takes the share of the bar that the view takes of the list. It fills all 440
        // at first and is about 202 long once the list is 960 high.
        EXPECT_FLOAT_EQ(ui.pScrollBar->getThumbLength(), 440.0f * 440.0f / steps[n].inner);
        // Time for the scroll to finish; an inner container at y = 0 shows the bottom of the list.
        advance(0.2f);
        EXPECT_FLOAT_EQ(ui.pScrollView->getInnerContainerPosition().y, 0.0f) << "scrolled to the bottom";
        // The reply's power and the day count reach the screen and the panel.
        EXPECT_EQ(ui.pLabPower->getString(), "12");
        EXPECT_EQ(ui.pLabEnergy->getString(), "5");
        EXPECT_EQ(panel->getUI().pLabPower->getString(), "12/6");
        EXPECT_EQ(panel->getUI().pLabLeftTimes->getString(), "2");
    }
    EXPECT_EQ(entries(sweep)[2]->getItemHeads().size(), 11u);
    revealAll();
    EXPECT_TRUE(buttonsShown(sweep));
    // The running height is back at 0 after the last reveal, so that the next sweep doesn't place
    // its entries below the old ones.
    EXPECT_EQ(sweep->getTotalHeight(), 0.0f);
}

TEST_F(LayerSweepTest, TheSweepStartsOnceEvenWhenTheScreenEntersTheStageAgain) {
    LayerBarrier* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    LayerSweep* sweep = nullptr;
    ASSERT_TRUE(enter(panel, sweep, 2, sweepReply({1, 1}), 1));
    EXPECT_EQ(bodies(ChapterController::kStartSweep),
              (std::vector<std::string>{R"({"flag":1,"guankaId":101001,"times":2})"}));
    // A recharge screen pushed from the gold path, then back.
    engine::Director::getInstance()->pushScene(engine::Scene::create());
    // The frames let the pushed scene take the stage and the sweep screen leave it, so that the
    // pop really makes the screen enter a second time.
    frame();
    frame();
    engine::Director::getInstance()->popScene();
    frame();
    frame();
    // The panel's own scene has to be back, otherwise the reveal below would not be tested on the
    // screen that was left.
    ASSERT_EQ(running(), panel->getParent());
    revealAll();
    EXPECT_EQ(bodies(ChapterController::kStartSweep).size(), 1u) << "neither sent nor paid again";
    EXPECT_EQ(entries(sweep).size(), 2u);
}

TEST_F(LayerSweepTest, TheEndOpensTheLevelUpOrTheMysteryShopEntrance) {
    for (const bool levelUp : {false, true}) {
        SCOPED_TRACE(levelUp);
        LayerBarrier* panel = openPanel();
        ASSERT_NE(panel, nullptr);
        if (levelUp) LevelUpController::getInstance()->confirmLevelUp(11);
        LayerSweep* sweep = nullptr;
        ASSERT_TRUE(enter(panel, sweep, 1, sweepReply({1}, 2'000'000'000)));
        revealAll();
        EXPECT_TRUE(buttonsShown(sweep));
        MysteryShopModel* shop = MysteryShopModel::getInstance();
        EXPECT_EQ(countOn<LayerLevelUp>(running()), levelUp ? 1u : 0u);
        size_t entrances = 0;
        for (engine::Node* child : running()->getChildren()) {
            if (dynamic_cast<MysteryInterLayer*>(child) == nullptr) continue;
            ++entrances;
            // The screen was added with order 1, so the entrance is expected at 2, although it
            // hangs on the scene and not on the panel.
            EXPECT_EQ(child->getLocalZOrder(), sweep->getLocalZOrder() + 1);
        }
        EXPECT_EQ(entrances, levelUp ? 0u : 1u);
        if (levelUp) {
            EXPECT_FALSE(shop->getIsInterShow()) << "not offered after a level-up";
        }
        // The second round waits for its own 14005 through the recorder; without this the first
        // round's answer would satisfy it at once.
        server.clearRecords();
        recorder.heard.clear();
    }
}

TEST_F(LayerSweepTest, ContinueSweepsAgainOrAsksForWhatIsMissing) {
    holdTickets(1);
    LayerBarrier* panel = openPanel(1);  // 3 clears left after the first
    ASSERT_NE(panel, nullptr);
    LayerSweep* sweep = nullptr;
    ASSERT_TRUE(enter(panel, sweep, 1, sweepReply({1}), 0));
    revealAll();
    ASSERT_EQ(entries(sweep).size(), 1u);
    // Later steps compare with this baseline, so they state how many further requests each tap
    // causes.
    const size_t sent = bodies(ChapterController::kStartSweep).size();

    // Three clears possible, one ticket held: the gold question; declining does nothing.
    MainModel::getInstance()->getMainParam()->power = 30;
    tap(sweep, LayerSweep::UI_SWEEP_WIDGET_CONTINUE);
    ASSERT_EQ(support::popups().size(), 1u);
    CustomPop* pop = support::popups().front();
    EXPECT_EQ(pop->getText(), "Pay 45 gold for 3 tickets?");
    pop->onBtnClicked(pop, TouchType::ENDED, CustomRetType::Cancel);
    frame();
    EXPECT_EQ(bodies(ChapterController::kStartSweep).size(), sent);

    // Too little gold: the gold pop-up and nothing sent.
    MainModel::getInstance()->getMainParam()->gold = 44;
    tap(sweep, LayerSweep::UI_SWEEP_WIDGET_CONTINUE);
    pop = support::popups().front();
    pop->onBtnClicked(pop, TouchType::ENDED, CustomRetType::Ok);
    frame();
    EXPECT_EQ(countOn<CustomGoldTips>(running()), 1u);
    EXPECT_EQ(bodies(ChapterController::kStartSweep).size(), sent);
    EXPECT_EQ(entries(sweep).size(), 1u);

    // Enough gold: sent with gold, the list starts again empty and the buttons hide.
    MainModel::getInstance()->getMainParam()->gold = 45;
    server.answer(ChapterController::kStartSweep, sweepReply({2, 2, 2}));
    tap(sweep, LayerSweep::UI_SWEEP_WIDGET_CONTINUE);
    pop = support::popups().front();
    pop->onBtnClicked(pop, TouchType::ENDED, CustomRetType::Ok);
    ASSERT_TRUE(runUntil([&] { return bodies(ChapterController::kStartSweep).size() == sent + 1; }));
    EXPECT_EQ(bodies(ChapterController::kStartSweep).back(), R"({"flag":1,"guankaId":101001,"times":3})");
    // The reveal runs on simulated time from the answer, so the answer comes first.
    ASSERT_TRUE(runUntil([&] { return support::timesOf(recorder.commands(), ChapterController::kStartSweep) == 2; }));
    EXPECT_TRUE(entries(sweep).empty());
    EXPECT_TRUE(buttonsHidden(sweep));
    // The first sweep's notices already show one result, so without this revealUntil(1) would
    // return before the new entry exists.
    notices.clear();
    revealUntil(1);
    ASSERT_EQ(entries(sweep).size(), 1u);
    EXPECT_EQ(entries(sweep)[0]->getPosition(), engine::Vec2(kListWidth / 2, 440)) << "the heights start from 0 again";
    revealAll();

    // Tickets for every clear: sent with tickets at once.
    holdTickets(10);
    MainModel::getInstance()->getMainParam()->power = 30;
    progress({record(kGate, 3, 4), record(kWall, 2), record(kKeep, 0)});
    tap(sweep, LayerSweep::UI_SWEEP_WIDGET_CONTINUE);
    ASSERT_TRUE(runUntil([&] { return bodies(ChapterController::kStartSweep).size() == sent + 2; }));
    EXPECT_EQ(bodies(ChapterController::kStartSweep).back(), R"({"flag":0,"guankaId":101001,"times":1})");
}

TEST_F(LayerSweepTest, ContinueWithoutPowerOrFightsOffersTheirPurchase) {
    LayerBarrier* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    LayerSweep* sweep = nullptr;
    ASSERT_TRUE(enter(panel, sweep, 1, sweepReply({1})));
    revealAll();
    const size_t sent = bodies(ChapterController::kStartSweep).size();

    // Just one thing is missing at a time: first power, while fights are left, then fights, with
    // the power restored. That shows which shortage leads to which offer.
    MainModel::getInstance()->getMainParam()->power = 0;
    tap(sweep, LayerSweep::UI_SWEEP_WIDGET_CONTINUE);
    EXPECT_EQ(countOn<LayerCommonBuy>(running()), 1u);

    MainModel::getInstance()->getMainParam()->power = 30;
    progress({record(kGate, 3, 5), record(kWall, 2), record(kKeep, 0)});
    tap(sweep, LayerSweep::UI_SWEEP_WIDGET_CONTINUE);
    EXPECT_TRUE(panel->getUI().pVip1Root->isVisible()) << "the panel's reset offer";
    EXPECT_EQ(bodies(ChapterController::kStartSweep).size(), sent);
}

TEST_F(LayerSweepTest, ARefusedSweepLeavesTheWayOut) {
    // The level-up stays pending through both refusals, so an end step that ran by mistake would
    // show itself as a level-up screen.
    LevelUpController::getInstance()->confirmLevelUp(11);
    LayerBarrier* panel = openPanel(5);
    ASSERT_NE(panel, nullptr);

    // Refused before sending: the message, and both buttons at once.
    LayerSweep* sweep = openSweep(panel, 1);
    frame();
    ASSERT_EQ(support::popups().size(), 1u);
    EXPECT_EQ(support::popups().front()->getText(), "No fights left");
    EXPECT_TRUE(buttonsShown(sweep));
    EXPECT_TRUE(bodies(ChapterController::kStartSweep).empty());
    support::popups().front()->removeFromParent();
    sweep->removeFromParent();

    // Refused by the server: no results, the buttons, and no level-up or shop step.
    panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // Both shop flags are raised beforehand so that the checks below mean something: an untouched
    // flag is still true, while the end of a granted sweep would have acted on it.
    MysteryShopModel::getInstance()->setIsMainShow(true);
    MysteryShopModel::getInstance()->setIsInterShow(true);
    ASSERT_TRUE(enter(panel, sweep, 1, R"({"result":0,"msg":"Busy"})"));
    frame();
    EXPECT_TRUE(buttonsShown(sweep));
    EXPECT_TRUE(entries(sweep).empty());
    EXPECT_EQ(countOn<LayerLevelUp>(running()), 0u);
    EXPECT_EQ(countOn<MysteryInterLayer>(running()), 0u);
    EXPECT_TRUE(MysteryShopModel::getInstance()->getIsInterShow());
    // Asked last, after the screens have been counted, so that the query itself can't influence
    // those counts.
    EXPECT_TRUE(LevelUpController::getInstance()->checkLevelUp(nullptr)) << "the level-up is still pending";
}

TEST_F(LayerSweepTest, CloseRemovesTheScreenOneFrameAfterTheTouchEnds) {
    LayerBarrier* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    LayerSweep* sweep = nullptr;
    ASSERT_TRUE(enter(panel, sweep, 1, sweepReply({1})));
    revealAll();
    sweep->onBtnClicked(nullptr, TouchType::BEGAN, LayerSweep::UI_SWEEP_WIDGET_CLOSE);
    // The counts go through the panel because the screen may be destroyed once it is removed; the
    // sweep pointer must not be used after the frame below.
    EXPECT_EQ(countOn<LayerSweep>(panel), 1u);
    sweep->onBtnClicked(nullptr, TouchType::ENDED, LayerSweep::UI_SWEEP_WIDGET_CLOSE);
    EXPECT_EQ(countOn<LayerSweep>(panel), 1u);
    frame();
    EXPECT_EQ(countOn<LayerSweep>(panel), 0u);
}

TEST_F(LayerSweepTest, ScrollingMovesTheThumbUnlessTheListIsNoTallerThanItsView) {
    LayerBarrier* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    LayerSweep* sweep = nullptr;
    ASSERT_TRUE(enter(panel, sweep, 1, sweepReply({1})));
    revealAll();
    const tagUI_Sweep& ui = sweep->getUI();
    ASSERT_EQ(ui.pScrollView->getInnerContainerSize().height, 440.0f);
    const float thumb = ui.pScrollBar->getUi().thumbMiddle->getPositionY();
    // With the list exactly as high as the view there is no scroll range to take a share of, so
    // the event has to leave the thumb where it is.
    sweep->onScrollViewEvent(ui.pScrollView, engine::ui::ScrollView::EventType::SCROLLING);
    EXPECT_FLOAT_EQ(ui.pScrollBar->getUi().thumbMiddle->getPositionY(), thumb);

    // A taller list: half way down puts the thumb half way; other senders and kinds do nothing.
    ui.pScrollView->setInnerContainerSize(engine::Size(kListWidth, 880));
    // A length of 0.5 makes the thumb 220 long on the 440 bar, so its centre can travel from 110
    // at the bottom to 330 at the top.
    ui.pScrollBar->setScrollBarLengthPercent(0.5f);
    // Moving the container is enough, since the scroll view reports the move itself. The container
    // runs from y = 0 at the bottom to 440 - 880 = -440 at the top, so -220 is half way and puts
    // the thumb at 220.
    ui.pScrollView->setInnerContainerPosition(engine::Vec2(0, -220));
    EXPECT_FLOAT_EQ(ui.pScrollBar->getUi().thumbMiddle->getPositionY(), 220.0f);
    ui.pScrollView->setInnerContainerPosition(engine::Vec2(0, -440));
    EXPECT_FLOAT_EQ(ui.pScrollBar->getUi().thumbMiddle->getPositionY(), 330.0f) << "at the top now";
    // Puts the thumb at the bottom while the list still stands at its top. If either event below
    // were handled, the thumb would jump from 110 back to 330, so the final check tells ignored
    // from handled.
    ui.pScrollBar->setScrollBarPercentY(100.0f);
    sweep->onScrollViewEvent(panel, engine::ui::ScrollView::EventType::SCROLLING);
    sweep->onScrollViewEvent(ui.pScrollView, engine::ui::ScrollView::EventType::BOUNCE_TOP);
    EXPECT_FLOAT_EQ(ui.pScrollBar->getUi().thumbMiddle->getPositionY(), 110.0f);
}

// One entry alone on a running scene, its pictures written by the sample world's writer:
// titles 300 x 40, separator 12 high.
class SweepSettlementNodeTest : public CampaignWorld {
protected:
    // The pictures and the table are written before any entry is built, and the frame makes the
    // new scene the running one, which show needs as the parent.
    SweepSettlementNodeTest() {
        EXPECT_TRUE(support::writeSweepPictures(folder.packageRoot()));
        folder.writePackageTable(DATA_TOOL, toolRows());
        DataManager::destroyInstance();
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame();
    }
    // Adds the entry without placing it, so the positions in the tests are relative to the entry's
    // own origin. The index is the round of the clear and decides between the first-clear look and
    // the later one.
    SweepSettlementNode* show(int index, int items) {
        tagSweepSettlement result;
        result.nBarrierId = kGate;
        result.nRound = index;
        result.nCoin = 120;
        result.nExp = 9;
        result.nPower = -6;
        for (int n = 0; n < items; ++n) result.vcItems.emplace_back(3001 + n, n + 1);
        SweepSettlementNode* entry = support::present(SweepSettlementNode::create(result), "SweepSettlementNode");
        engine::Director::getInstance()->getRunningScene()->addChild(entry);
        return entry;
    }
    // The upper edge of a widget anchored at its centre; a title 40 high at y = -25 gives -5.
    static float top(const engine::ui::Widget* widget) {
        return widget->getPositionY() + widget->getContentSize().height / 2;
    }
};

TEST_F(SweepSettlementNodeTest, TheFirstClearHasNoSeparatorAndLaterOnesHangBelowIt) {
    SweepSettlementNode* first = show(1, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getUI().pSeparator, nullptr);
    EXPECT_EQ(first->getUI().pTitle->getTextureName(), "Image/UIBarrier/SweepTitle/img_1ci.png");
    advance(0.5f);
    EXPECT_FLOAT_EQ(top(first->getUI().pTitle), -5.0f);

    SweepSettlementNode* later = show(10, 0);
    ASSERT_NE(later, nullptr);
    ASSERT_NE(later->getUI().pSeparator, nullptr);
    EXPECT_EQ(later->getUI().pSeparator->getPosition(), engine::Vec2(0, -5));
    EXPECT_EQ(later->getUI().pTitle->getTextureName(), "Image/UIBarrier/SweepTitle/img_10ci.png");
    // The separator pushes the title down by its own height, 12, where the first clear has a
    // margin of 5.
    EXPECT_FLOAT_EQ(top(later->getUI().pTitle), -12.0f);
}

TEST_F(SweepSettlementNodeTest, ItemsStandInRowsOfFiveAboveTheRowOfAmounts) {
    // The number of items and the height their icon rows take up: 100 for each started row of
    // five, and never less than 100.
    struct Case {
        int items;
        float block;
    };
    // The title's bottom edge is at -52; no items keep one row of room.
    const Case cases[] = {{0, 100}, {5, 100}, {6, 200}, {11, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        // Round 2 is used because a later clear doesn't slide in, so its positions are final at
        // once, even for icons that are still hidden.
        SweepSettlementNode* entry = show(2, c.items);
        ASSERT_NE(entry, nullptr);
        const float titleBottom = -12.0f - 40.0f;
        const std::vector<engine::ui::Widget*>& icons = entry->getItemHeads();
        ASSERT_EQ(icons.size(), static_cast<size_t>(c.items));
        for (int i = 0; i < c.items; ++i) {
            // Five columns 135 apart are centred on x = 0, from -270 to 270. The integer division
            // i / 5 gives the row: icon 6 is in column 1 of row 1, at x = -135 and y = -52 - 55 -
            // 100 = -207.
            EXPECT_EQ(icons[static_cast<size_t>(i)]->getPosition(),
                      engine::Vec2(static_cast<float>(i % 5) * 135 - 270, titleBottom - 55 - 100.0f * (i / 5)));
        }
        const tagUI_SweepSettlementNode& ui = entry->getUI();
        // The text height is read from the widget because it depends on the font; the whole row of
        // amounts hangs from it, with the icons 14 higher.
        const float rowY = titleBottom - c.block - ui.pCoinText->getContentSize().height - 20;
        EXPECT_EQ(ui.pCoinText->getPosition(), engine::Vec2(-290, rowY));
        EXPECT_EQ(ui.pCoinText->getString(), "120");
        EXPECT_EQ(ui.pCoinIcon->getPosition(), engine::Vec2(-310, rowY + 14));
        EXPECT_EQ(ui.pExpText->getPosition(), engine::Vec2(-120, rowY));
        EXPECT_EQ(ui.pExpIcon->getPosition(), engine::Vec2(-160, rowY + 14));
        EXPECT_FLOAT_EQ(ui.pExpIcon->getScale(), 0.75f);
        EXPECT_EQ(ui.pPowerText->getPosition(), engine::Vec2(250, rowY));
        EXPECT_EQ(ui.pPowerText->getString(), "-6");
        EXPECT_EQ(ui.pPowerText->getTextColor(), engine::Color4B(226, 32, 32, 255));
        EXPECT_EQ(ui.pPowerIcon->getPosition(), engine::Vec2(210, rowY + 14));
        entry->removeFromParent();
    }
}

TEST_F(SweepSettlementNodeTest, TheFirstClearSlidesInThenItsIconsPopOneAfterAnother) {
    SweepSettlementNode* first = show(1, 2);
    ASSERT_NE(first, nullptr);
    const tagUI_SweepSettlementNode& ui = first->getUI();
    EXPECT_FLOAT_EQ(ui.pTitle->getPositionX(), 700.0f) << "starts 700 to the right";
    EXPECT_FLOAT_EQ(ui.pPowerText->getPositionX(), 250.0f + 700.0f);
    // The checks at 0.38 s and 0.44 s enclose the moment the power text arrives. The first icon
    // must still be hidden before it and be visible after it.
    advance(0.38f);
    EXPECT_FALSE(first->getItemHeads()[0]->isVisible()) << "icons wait for the power text";
    advance(0.06f);
    EXPECT_FLOAT_EQ(ui.pTitle->getPositionX(), 0.0f);
    EXPECT_FLOAT_EQ(ui.pPowerText->getPositionX(), 250.0f);
    EXPECT_TRUE(first->getItemHeads()[0]->isVisible());
    EXPECT_FALSE(first->getItemHeads()[1]->isVisible());
    // One icon interval later the first icon has shrunk to its normal size and the second has
    // appeared.
    advance(0.2f);
    EXPECT_FLOAT_EQ(first->getItemHeads()[0]->getScale(), 1.0f);
    EXPECT_TRUE(first->getItemHeads()[1]->isVisible());

    // A later clear pops at once, one icon every 0.2 s, without sliding.
    SweepSettlementNode* later = show(2, 2);
    ASSERT_NE(later, nullptr);
    EXPECT_FLOAT_EQ(later->getUI().pTitle->getPositionX(), 0.0f);
    EXPECT_TRUE(later->getItemHeads()[0]->isVisible());
    EXPECT_FLOAT_EQ(later->getItemHeads()[0]->getScale(), 1.5f);
    EXPECT_FALSE(later->getItemHeads()[1]->isVisible());
    // A little more than the 0.2 s interval, so the check doesn't depend on the exact frame in
    // which the second icon appears.
    advance(0.26f);
    EXPECT_TRUE(later->getItemHeads()[1]->isVisible());
}

}  // namespace
