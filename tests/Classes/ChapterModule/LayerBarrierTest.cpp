/*
 * Exercises the panel that lists a chapter's barriers, and the nodes in that list, against the
 * test server. The fixture writes layouts and tables, and a helper reports progress and opens the
 * panel once its enter animation is over. Most tests then call the button handler with a widget
 * tag and look at the outcome: labels, tips, pop-ups, the running scene or the requests sent.
 * Tables, VIP level, heroes and the enter-next flag live in shared stores, so they have to be set
 * before the step that reads them. A second fixture builds single nodes by hand.
 */
#include "CampaignWorld.h"

#include "ChapterModule/Screens/BarrierNode.h"
#include "ChapterModule/Screens/LayerBarrier.h"
#include "ChapterModule/Screens/LayerFrame.h"
#include "ChapterModule/Screens/LayerSweep.h"
#include "FightModule/Screens/SceneFightLoading.h"
#include "FormationModule/FormationModel.h"
#include "FormationModule/Screens/SceneFormation.h"
#include "MysteryShop/Screens/MysteryInterLayer.h"
#include "MysteryShop/Screens/MysteryShopScene.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Device/SoundUtils.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/EventListenerTouch.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "support/Popups.h"
#include "support/fixtures/BarrierLayouts.h"
#include "support/fixtures/ChapterMapLayouts.h"
#include "support/fixtures/CommonWidgetLayouts.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// The barrier panel of chapter Dawn in a scene of its own, against the loopback game
// server. Unless a test says otherwise the player has passed Gate (3 stars) and Wall (2
// stars, 5 fights today) and opened Keep.
class LayerBarrierTest : public CampaignWorld {
protected:
    // The tables have to be on disk before DataManager is dropped, so that its next instance
    // starts from them, and connecting comes after that. The spaces at the ends of the texts
    // matter, as messages are joined from pieces: "Pay ", 15, " gold for ", 1 and " tickets?" make
    // one sentence.
    LayerBarrierTest() {
        EXPECT_TRUE(support::writeCommonWidgetLayouts(folder.packageRoot()));
        EXPECT_TRUE(support::writeBarrierPanelFiles(folder.packageRoot()));
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10049, a day\n10050,No more resets\n10051,Pay \n10052, gold for \n"
                                 "10053, tickets?\n10056,No power\n10058,No fights left\n10064,Level \n"
                                 "10065, or VIP \n10066, sweeps ten\n10067,Three stars first\n10068,Taken\n"
                                 "10069,Level closed\n10074,Resets: \n20264,Shop closed\n");
        folder.writePackageTable(DATA_FUNCTION_LEVEL, "id,avlLv\n10019,1\n10040,20\n");
        DataManager::destroyInstance();
        connect();
        server.clearRecords();
    }

    // The progress goes in before the panel is built, because the panel chooses its barrier from
    // it. Null is passed on to the caller, whose fatal check ends the test before the panel is
    // used.
    LayerBarrier* open(const std::vector<tagFightRecordBarrier>& records) {
        progress(records);
        LayerBarrier* panel = openBarrierPanel(kDawn);
        if (panel == nullptr) return nullptr;
        frame();
        advance(0.3f);  // past the enter animation, which grows the boxes from nothing
        return panel;
    }
    // The third argument of record() is the number of fights made today, and a fourth, used
    // further down, is the number of resets bought.
    LayerBarrier* openDawn() { return open({record(kGate, 3), record(kWall, 2, 5), record(kKeep, 0)}); }

    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    // A missing label reads as "-", so the comparison fails with a readable message instead of
    // crashing the run.
    static std::string textOf(const engine::ui::Text* label) { return label != nullptr ? label->getString() : "-"; }
    static std::string textOf(const engine::ui::TextAtlas* label) {
        return label != nullptr ? label->getString() : "-";
    }
    // Calls the handler directly, without hit testing, so it also reaches a button that is hidden,
    // covered or disabled. Only the fight button's test goes through real touches.
    static void tap(LayerBarrier* panel, int tag) {
        panel->onBtnClicked(nullptr, TouchType::BEGAN, tag);
        panel->onBtnClicked(nullptr, TouchType::ENDED, tag);
    }
    // Looks at direct children only, in child order. Objects of a class derived from T are found
    // as well.
    template <class T>
    static std::vector<T*> childrenOf(engine::Node* parent) {
        std::vector<T*> out;
        for (engine::Node* child : parent->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) out.push_back(found);
        }
        return out;
    }
    // Counts the requests for one command since the records were last cleared.
    size_t sent(int command) const { return bodies(command).size(); }
};

TEST_F(LayerBarrierTest, OpeningListsTheLevelSelectsTheLatestBarrierAndShowsItsDetails) {
    LayerBarrier* panel = openDawn();
    ASSERT_NE(panel, nullptr);
    const tagUI_Barrier& ui = panel->getUI();
    ASSERT_EQ(panel->getBarrierNodes().size(), 3u);
    EXPECT_EQ(panel->getShownLv(), BARRIER_LEVEL_NORMAL);
    // Three barriers at 292 points each plus a margin of 20 give a width of 896. The nodes then
    // stand at x = 151, 443 and 735.
    EXPECT_EQ(ui.pScrollBarrierList->getInnerContainerSize(), engine::Size(3 * 292 + 20, 620));
    float x = 151;
    for (const auto& [id, node] : panel->getBarrierNodes()) {
        SCOPED_TRACE(id);
        EXPECT_EQ(node->getPosition().x, x);
        x += 292;
    }
    // Keep is opened but not won, which makes it the latest barrier and the one selected on
    // opening.
    EXPECT_EQ(panel->getSelectedBarrierId(), kKeep);
    EXPECT_TRUE(panel->getBarrierNodes().at(kKeep)->isSelected());
    EXPECT_EQ(textOf(ui.pLabBarrierName), "1-3 Keep");
    // The power the player has comes first, then what the barrier costs.
    EXPECT_EQ(textOf(ui.pLabPower), "30/6");
    EXPECT_EQ(textOf(ui.pLabLeftTimes), "5");
    EXPECT_EQ(textOf(ui.pLabTotalTimes), "/5");
    EXPECT_TRUE(ui.pBtnHard->isVisible()) << "the chapter has a hard barrier";
    EXPECT_TRUE(panel->getFightButton()->isVisible());
    EXPECT_TRUE(ui.pBtnSweep1->isVisible());
    EXPECT_EQ(ui.pScrollBarrierList->getChildrenCount(), 3u);
    // Gate's 3 and Wall's 2 stars, out of the chapter's 12.
    EXPECT_EQ(textOf(ui.pAtlasNum1), "5");
    EXPECT_EQ(textOf(ui.pAtlasNum2), "12");

    // Gate's drops: one icon per shown item (9999 is none).
    panel->onBarrierSelected(kGate);
    const std::vector<UIToolHeader*> drops = childrenOf<UIToolHeader>(ui.pImgDropLine);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]->getPosition(), engine::Vec2(80, -50));
    // Selecting a barrier has to release the one selected before it, so that one node at a time is
    // marked.
    EXPECT_FALSE(panel->getBarrierNodes().at(kKeep)->isSelected());

    tap(panel, UI_BARRIER_WIDGET_NORMAL);
    // The count of lists is still the one from opening: tapping the level already shown builds no
    // new list.
    EXPECT_EQ(notices.lists.size(), 1u) << "the shown level's button does nothing";
    tap(panel, UI_BARRIER_WIDGET_HARD);
    EXPECT_EQ(support::takeTip(), "Level closed") << "no hard barrier fought yet";
    EXPECT_EQ(panel->getShownLv(), BARRIER_LEVEL_NORMAL);

    // A sweep's power update keeps the details' order.
    panel->updatePower(24);
    // Only the first number changes. The cost of 6 belongs to the selected barrier and stays.
    EXPECT_EQ(textOf(ui.pLabPower), "24/6");
}

TEST_F(LayerBarrierTest, ADoubleBonusPeriodOfTheNormalLevelMarksTheDetails) {
    LayerBarrier* panel = openDawn();
    ASSERT_NE(panel, nullptr);
    // The mark is added to the details' background, so its position of (220, 405) is relative to
    // that picture.
    engine::Node* info = panel->getUI().pImgBarrierInfoBg;
    // The notice carries the kind by address, so it needs a variable that lives through the call.
    DOUBLE_BONUS_TYPE easy = DOUBLE_BONUS_BARRIER_EASY;
    DoubleBonusModel::getInstance()->notifyChange(DOUBLE_BONUS_OPENED, &easy);
    engine::Node* mark = info->getChildByName(LayerBarrier::kDoubleBonusName);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->getPosition(), engine::Vec2(220, 405));
    DoubleBonusModel::getInstance()->notifyChange(DOUBLE_BONUS_OPENED, &easy);
    int marks = 0;
    // The mark is found by name, so a second opening notice has to check for that name before
    // adding another.
    for (engine::Node* child : info->getChildren()) marks += child->getName() == LayerBarrier::kDoubleBonusName;
    EXPECT_EQ(marks, 1) << "added once";
    DoubleBonusModel::getInstance()->notifyChange(DOUBLE_BONUS_ENDED, nullptr);
    EXPECT_NE(info->getChildByName(LayerBarrier::kDoubleBonusName), nullptr)
        << "a notice without its kind changes nothing";
    DoubleBonusModel::getInstance()->notifyChange(DOUBLE_BONUS_ENDED, &easy);
    EXPECT_EQ(info->getChildByName(LayerBarrier::kDoubleBonusName), nullptr);
}

TEST_F(LayerBarrierTest, OnlyABarrierPastTheSecondScrollsTheList) {
    LayerBarrier* panel = openDawn();
    ASSERT_NE(panel, nullptr);
    engine::ui::ScrollView* list = panel->getUI().pScrollBarrierList;
    // Gate and Wall are the first two of the list, which need no scrolling to be seen; Keep is the
    // third.
    for (const auto& [barrier, scrolls] : {std::pair<int, bool>{kGate, false}, {kWall, false}, {kKeep, true}}) {
        SCOPED_TRACE(barrier);
        // The list is put back to its left end and given half a second, so that a scroll left over
        // from opening or from the case before is not taken for a new one.
        list->jumpToLeft();
        advance(0.5f);
        panel->fixBarrierPosition(barrier);
        EXPECT_EQ(list->isAutoScrolling(), scrolls);
    }
}

TEST_F(LayerBarrierTest, StarBoxesGlowWhenReachedAndTheBarFollowsTheThresholds) {
    LayerBarrier* panel = openDawn();
    ASSERT_NE(panel, nullptr);
    const tagUI_Barrier& ui = panel->getUI();
    // 5 stars with boxes at 3, 6 and 12: the first box reached, a third of the way to the second.
    EXPECT_EQ(textOf(ui.pAtlasBoxStar[0]), "3");
    EXPECT_EQ(textOf(ui.pAtlasBoxStar[2]), "12");
    // Each box owns a third of the bar, whatever its threshold. 5 stars are (5 - 3) / (6 - 3) =
    // 2/3 of the way through the second third, so the bar stands at 33.3 + 22.2 = 55.6 percent.
    EXPECT_NEAR(ui.pProgressStar->getPercent(), 100.0f * (1.0f / 3 + (2.0f / 3) / 3), 0.01f);
    engine::Node* boxes = ui.pBtnBox[0]->getParent();
    auto glows = [&] {
        std::vector<engine::Armature*> out = childrenOf<engine::Armature>(boxes);
        // The mark for a new level is an armature as well and can sit on the same parent, so it is
        // taken out before the glows are counted. The lambda counts afresh on each call, which
        // lets the same check run after the claim.
        out.erase(std::remove(out.begin(), out.end(), panel->getNewLvMark()), out.end());
        return out.size();
    };
    EXPECT_EQ(glows(), 2u) << "back and front glow of box 1";

    // A locked box shows its rewards, three to a row, and the stars it needs.
    tap(panel, UI_BARRIER_WIDGET_BOX2);
    EXPECT_TRUE(ui.pPnlStar->isVisible());
    EXPECT_EQ(childrenOf<UIToolHeader>(ui.pPnlStarContent).size(), 1u);
    EXPECT_EQ(textOf(ui.pAtlasNum3), "6");
    // Looking into a locked box must not claim it, so nothing has gone to the server.
    EXPECT_EQ(sent(ChapterController::kStarReward), 0u);
    panel->onLayerTouched(nullptr, TouchType::ENDED, UI_BARRIER_WIDGET_STAR_PANEL);
    EXPECT_FALSE(ui.pPnlStar->isVisible());

    // A reached box is claimed; its reply shows the reward and takes the glow.
    ASSERT_TRUE(exchange(ChapterController::kStarReward, R"({"result":1,"data":{"zhangjieId":10001}})",
                         [&] { tap(panel, UI_BARRIER_WIDGET_BOX1); }));
    // Boxes count from 1 in the request, so the first one sends starIndex 1 along with the
    // chapter's id.
    EXPECT_EQ(bodies(ChapterController::kStarReward).back(), R"({"starIndex":1,"zhangjieId":10001})");
    EXPECT_EQ(childrenOf<PopReward>(running()).size(), 1u);
    EXPECT_EQ(glows(), 0u);
    // The claim was remembered from the reply, so the same box now gives a tip instead of a second
    // reward.
    tap(panel, UI_BARRIER_WIDGET_BOX1);
    EXPECT_EQ(support::takeTip(), "Taken");
}

TEST_F(LayerBarrierTest, TheFightButtonOpensTheLineUpOnlyForATouchEndingOnIt) {
    LayerBarrier* panel = openDawn();
    ASSERT_NE(panel, nullptr);
    // Gate is chosen because opening selected Keep, which needs a higher level than this player
    // has and so could not be fought.
    panel->onBarrierSelected(kGate);
    frame();
    engine::Armature* fight = panel->getFightButton();
    ASSERT_NE(fight, nullptr);
    const engine::Vec2 at = fight->convertToWorldSpace(engine::Vec2(0, 0));
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // Asked where it takes a touch, as the host's taps ask, the button answers as a touch finds.
    const auto claims = [&](const engine::Vec2& point) {
        // Asks the dispatcher which listeners would take a touch at the point and looks for the
        // one tied to the fight button. No touch is sent, so the button's state does not change.
        const std::vector<engine::EventListenerTouchOneByOne*> claimers = events->touchClaimersAt(point);
        return std::any_of(claimers.begin(), claimers.end(), [&](const engine::EventListenerTouchOneByOne* claimer) {
            return claimer->getAssociatedNode() == fight;
        });
    };
    EXPECT_TRUE(claims(at));
    EXPECT_FALSE(claims(at + engine::Vec2(300, 0)));
    events->injectTouchBegan(0, at);
    frame();
    // The press began on the button but ends 300 points beside it, where the button claims
    // nothing, so it must not count as a tap.
    events->injectTouchEnded(0, at + engine::Vec2(300, 0));
    frame();
    EXPECT_EQ(dynamic_cast<SceneFormation*>(running()), nullptr);

    touchAt(at);
    auto* lineUp = dynamic_cast<SceneFormation*>(running());
    ASSERT_NE(lineUp, nullptr);
    EXPECT_EQ(lineUp->getMode(), FORMATION_MODE_BARRIER);
    // The button is off once the line-up has been opened, which keeps a further tap from opening
    // it twice; coming back turns it on again, as the next test shows.
    EXPECT_FALSE(panel->isFightEnabled());
}

TEST_F(LayerBarrierTest, OverTheFrameTheMapHidesAndTheBackButtonLeavesWithTheCitysMusic) {
    EXPECT_TRUE(support::writeChapterMapLayouts(folder.packageRoot()));
    progress({record(kGate, 3), record(kWall, 2, 5), record(kKeep, 0)});
    // The panel is created by hand in this test, so the controller has to be told of the chapter
    // before the panel asks for it.
    controller()->onChapterSelected(kDawn);
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->replaceScene(scene);
    LayerFrame* frame = LayerFrame::create();
    ASSERT_NE(frame, nullptr);
    scene->addChild(frame);
    // The local variable named frame hides the fixture's method, hence this-> throughout this
    // test.
    this->frame();
    ASSERT_NE(frame->getUi().pPnlFrame, nullptr);
    LayerBarrier* panel = LayerBarrier::create();
    ASSERT_NE(panel, nullptr);
    // Being a child of the frame is what lets the panel hide the frame's own widgets and show them
    // again when it goes.
    frame->addChild(panel);
    this->frame();
    EXPECT_FALSE(frame->getUi().pPnlFrame->isVisible());

    // Leaving for the line-up keeps the music.
    SoundUtils::playSoundMusic("other");
    // Cleared after "other" has started, so that the lists below hold only music started by the
    // panel.
    engine::AudioEngine::getInstance()->clearCalls();
    auto music = [] {
        std::vector<std::string> played;
        for (const auto& call : engine::AudioEngine::getInstance()->calls()) {
            if (call.op == "playBackgroundMusic") played.push_back(call.path);
        }
        return played;
    };
    panel->onBarrierSelected(kGate);
    this->frame();
    tap(panel, UI_BARRIER_WIDGET_FIGHT);
    this->frame();
    ASSERT_NE(dynamic_cast<SceneFormation*>(running()), nullptr);
    // Opening the line-up covers the panel without closing it, and that must not count as leaving.
    EXPECT_TRUE(music().empty());
    engine::Director::getInstance()->popScene();
    this->frame();
    EXPECT_TRUE(panel->isFightEnabled()) << "set again on the return";

    // The panel stays a child until the next frame, so that it is not destroyed inside its own
    // button handler. A caller may therefore still use it right after the tap.
    tap(panel, UI_BARRIER_WIDGET_BACK);
    EXPECT_EQ(panel->getParent(), frame) << "removed on the next frame";
    this->frame();
    EXPECT_TRUE(childrenOf<LayerBarrier>(frame).empty());
    EXPECT_EQ(controller()->getCurrSelectedBarrier(), -1) << "the controller forgets the panel that went";
    EXPECT_TRUE(frame->getUi().pPnlFrame->isVisible());
    // Exactly one start of the city's music, replacing the "other" that was playing, and none from
    // the trip to the line-up.
    EXPECT_EQ(music(), (std::vector<std::string>{"Sound/music/main_1.mp3"}));
}

TEST_F(LayerBarrierTest, AnOlderPanelGoingLeavesTheNewerOneRegistered) {
    LayerBarrier* older = openDawn();
    ASSERT_NE(older, nullptr);
    // Opening the second panel may take the first one's scene away, so an extra reference keeps
    // the older panel alive until the test lets it go.
    older->retain();
    LayerBarrier* newer = openDawn();
    ASSERT_NE(newer, nullptr);
    ASSERT_EQ(controller()->getBarrierView(), newer);
    // A panel that leaves may clear the controller's pointer only if it is still the registered
    // one. Otherwise the newer panel would stay on screen with the controller no longer knowing
    // it.
    older->removeFromParent();
    older->release();
    EXPECT_EQ(controller()->getBarrierView(), newer);
    newer->removeFromParent();
    frame();
    EXPECT_EQ(controller()->getBarrierView(), nullptr);
}

TEST_F(LayerBarrierTest, SweepNeedsThreeStarsAnOpenFunctionAndPaysMissingTicketsWithGold) {
    LayerBarrier* panel = openDawn();
    ASSERT_NE(panel, nullptr);
    // Wall was won with 2 stars, one short of what a sweep asks for.
    panel->onBarrierSelected(kWall);
    frame();
    tap(panel, UI_BARRIER_WIDGET_SWEEP1);
    EXPECT_EQ(support::takeTip(), "Three stars first");

    panel->onBarrierSelected(kGate);
    frame();
    // Ten sweeps: the main hero (level 10) is below 20 and VIP 0 below 2.
    tap(panel, UI_BARRIER_WIDGET_SWEEP10);
    // Both numbers in the tip are limits and not the player's values: 20 comes from the function
    // level table and 2 is the VIP level that opens ten sweeps.
    EXPECT_EQ(support::takeTip(), "Level 20 or VIP 2 sweeps ten");

    // No tickets: the clears are offered for gold; cancelling does nothing.
    tap(panel, UI_BARRIER_WIDGET_SWEEP1);
    ASSERT_EQ(support::popups().size(), 1u);
    CustomPop* pop = support::popups().front();
    EXPECT_EQ(pop->getText(), "Pay 15 gold for 1 tickets?");
    pop->onBtnClicked(pop, TouchType::ENDED, CustomRetType::Cancel);
    EXPECT_TRUE(childrenOf<LayerSweep>(panel).empty());
    // Lets the cancelled pop-up go, so that front() finds the new one after the next tap.
    frame();

    tap(panel, UI_BARRIER_WIDGET_SWEEP1);
    pop = support::popups().front();
    pop->onBtnClicked(pop, TouchType::ENDED, CustomRetType::Ok);
    const std::vector<LayerSweep*> sweeps = childrenOf<LayerSweep>(panel);
    ASSERT_EQ(sweeps.size(), 1u);
    // The flag tells the sweep that its missing tickets are paid for with gold, which the player
    // has just agreed to. The cost of 6 is the same power cost as in the details.
    EXPECT_EQ(sweeps[0]->getPayFlag(), 1);
    EXPECT_EQ(sweeps[0]->getSweepCount(), 1);
    EXPECT_EQ(sweeps[0]->getTimes(), 1);
    EXPECT_EQ(sweeps[0]->getPowerCost(), 6);
    EXPECT_EQ(sweeps[0]->getLogicParent(), panel);
    EXPECT_EQ(sweeps[0]->getLocalZOrder(), panel->getUI().pPnlBarrier->getLocalZOrder() + 1);
}

TEST_F(LayerBarrierTest, TenSweepsOpenByTheHerosLevelOrByTheVipLevelAlone) {
    // Either condition is enough. Level 10 with VIP 0 is refused, level 20 with VIP 0 and level 10
    // with VIP 2 pass. Once the level row is missing, level 20 is no longer enough.
    struct Case {
        int heroLevel;
        int vip;
        bool levelRow;
        bool open;
    };
    // Without the function's level row only the VIP level opens them.
    const Case cases[] = {
        {10, 0, true, false}, {20, 0, true, true}, {10, 2, true, true}, {20, 0, false, false}, {10, 2, false, true}};
    for (const Case& c : cases) {
        // Builds one number per case for the failure message: level 10 with VIP 2 reads 1002, or
        // 11002 when the level row is missing.
        SCOPED_TRACE(c.heroLevel * 100 + c.vip + (c.levelRow ? 0 : 10000));
        folder.writePackageTable(DATA_FUNCTION_LEVEL,
                                 c.levelRow ? "id,avlLv\n10019,1\n10040,20\n" : "id,avlLv\n10019,1\n");
        // The table file has just been rewritten, so the loaded data is reset before a panel reads
        // it. Hero level and VIP level follow, all before the panel opens.
        DataManager::getInstance()->resetAll();
        HeroData::store()->initData(HeroData::list({HeroData::mainHero(77, c.heroLevel)}));
        MainModel::getInstance()->getMainParam()->vipLevel = c.vip;
        VipModel::destroyInstance();
        LayerBarrier* panel = openDawn();
        ASSERT_NE(panel, nullptr);
        panel->onBarrierSelected(kGate);
        frame();
        tap(panel, UI_BARRIER_WIDGET_SWEEP10);
        EXPECT_EQ(support::takeTip().empty(), c.open);
        // There are no tickets either, so a sweep that is allowed goes on to the question about
        // gold, and one that is refused stops at its tip.
        EXPECT_EQ(support::popups().size(), c.open ? 1u : 0u) << "the ticket question follows";
        // Pop-ups left open would be counted in the next case.
        for (CustomPop* pop : support::popups()) pop->removeFromParent();
    }
}

TEST_F(LayerBarrierTest, NoFightsLeftOffersTheResetThenTheVipUpThenOnlyATip) {
    struct Case {
        std::string vipRows;
        int resetsBought;
        const char* shown;  // "reset", "vip" or the tip
    };
    // The player is at VIP 0, which allows one reset a day. With none bought the reset is offered.
    // With it used up, level 1 would give no more, so level 2 with its 5 resets is recommended. In
    // the last case no level gives more, and only the tip remains.
    const Case cases[] = {
        {"0,1,0\n1,1,0\n2,2,1\n", 0, "reset"},
        {"0,1,0\n1,1,0\n2,5,1\n", 1, "vip"},
        {"0,1,0\n1,1,0\n", 1, "No more resets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        vip(c.vipRows);
        LayerBarrier* panel = open({record(kGate, 3), record(kWall, 3, 5, c.resetsBought), record(kKeep, 0)});
        ASSERT_NE(panel, nullptr);
        panel->onBarrierSelected(kWall);
        frame();
        // Wall has 5 fights behind it out of 5 for the day, so none are left.
        EXPECT_EQ(textOf(panel->getUI().pLabLeftTimes), "0");
        // False means that the fight cannot go ahead; the same call also brings up whichever offer
        // fits.
        EXPECT_FALSE(panel->checkLeftTimesWithVip());
        const tagUI_Barrier& ui = panel->getUI();
        EXPECT_EQ(ui.pVip1Root->isVisible(), std::string(c.shown) == "reset");
        EXPECT_EQ(ui.pVip2Root->isVisible(), std::string(c.shown) == "vip");
        if (std::string(c.shown) == "reset") {
            EXPECT_EQ(textOf(ui.pLabCost), "10");
            // One reset left of one allowed, as none has been bought in this case.
            EXPECT_EQ(textOf(ui.pLabLeftResets), "1/1");
        } else if (std::string(c.shown) == "vip") {
            EXPECT_EQ(textOf(ui.pLabCount), "Resets: 5 a day");
            EXPECT_EQ(ui.pImgVip2->getTextureName(), "Image/UIVip/VipLv/img_vip_2.png");
        } else {
            EXPECT_EQ(support::takeTip(), c.shown);
        }
        // Tapping fight in this state must not get past the check to the line-up.
        tap(panel, UI_BARRIER_WIDGET_FIGHT);
        EXPECT_EQ(dynamic_cast<SceneFormation*>(running()), nullptr);
    }
}

TEST_F(LayerBarrierTest, BuyingAResetSendsItAndTheReplyRefreshesTheCount) {
    LayerBarrier* panel = open({record(kGate, 3), record(kWall, 3, 5), record(kKeep, 0)});
    ASSERT_NE(panel, nullptr);
    panel->onBarrierSelected(kWall);
    frame();
    // Called for its effect: it opens the reset offer, which the confirm button below then
    // accepts.
    EXPECT_FALSE(panel->checkLeftTimesWithVip());
    ASSERT_TRUE(exchange(ChapterController::kResetBarrier, R"({"result":1,"data":{"gold":990,"guankaId":101002}})",
                         [&] { tap(panel, UI_BARRIER_WIDGET_BUY_OK); }));
    EXPECT_EQ(bodies(ChapterController::kResetBarrier).back(), R"({"guankaId":101002})");
    // The reply names Wall, the barrier shown, so the offer closes and the count goes from 0 back
    // to 5.
    EXPECT_FALSE(panel->getUI().pVip1Root->isVisible());
    EXPECT_EQ(textOf(panel->getUI().pLabLeftTimes), "5");

    // Too little gold for the next one: the gold pop-up, nothing sent.
    MainModel::getInstance()->getMainParam()->gold = 5;
    // A reset costs 10 gold and the player has 5. The price is checked before sending, so the
    // count of requests stays at the one from before.
    tap(panel, UI_BARRIER_WIDGET_BUY_OK);
    EXPECT_EQ(childrenOf<CustomGoldTips>(running()).size(), 1u);
    EXPECT_EQ(sent(ChapterController::kResetBarrier), 1u);
}

TEST_F(LayerBarrierTest, TheNextBarrierChoiceFightsAtOnceOrEndsTheOverlay) {
    LayerBarrier* panel = open({record(kGate, 3), record(kWall, 3, 5), record(kKeep, 0)});
    ASSERT_NE(panel, nullptr);
    struct Case {
        int barrier;
        const char* why;
    };
    // Keep opens at level 12; Wall has no fights left today.
    for (const Case& c : {Case{kKeep, "refused"}, Case{kWall, "no fights"}}) {
        SCOPED_TRACE(c.why);
        // The flag is set anew for each case, because a choice uses it up whether or not the fight
        // can start. If a refusal left it set, the next barrier picked by hand would start a fight
        // at once.
        controller()->setEnterNextBarrier(true);
        panel->onBarrierSelected(c.barrier);
        frame();
        EXPECT_FALSE(controller()->getEnterNextBarrier());
        EXPECT_EQ(dynamic_cast<SceneFightLoading*>(running()), nullptr);
    }
    // Of the two refusals only Keep's is a pop-up; Wall's is the reset offer on the panel itself.
    EXPECT_EQ(support::popups().size(), 1u) << "the refusal";
    EXPECT_TRUE(panel->getUI().pVip1Root->isVisible()) << "the reset offer";

    // This route skips the line-up screen, so a formation has to be in place already: the main
    // hero, id 77, in the first of nine places.
    FormationModel::getInstance()->setFormation({77, 0, 0, 0, 0, 0, 0, 0, 0});
    controller()->setEnterNextBarrier(true);
    panel->onBarrierSelected(kGate);
    frame();
    ASSERT_NE(dynamic_cast<SceneFightLoading*>(running()), nullptr);
    EXPECT_FALSE(controller()->getEnterNextBarrier()) << "one-shot also when the fight starts";
    // The request goes out while the loading scene runs, so the test waits for it. Asking for
    // exactly one also catches a double start.
    EXPECT_TRUE(runUntil([&] { return sent(14002) == 1; }));
}

TEST_F(LayerBarrierTest, TheMysteryShopsEntranceFollowsTheListOnceAndShowsItsButtonsAfterTheReveal) {
    // Both flags have to be set before the panel opens, as the entrance is decided when the list
    // is shown.
    MysteryShopModel::getInstance()->setIsMainShow(true);
    MysteryShopModel::getInstance()->setIsInterShow(true);
    LayerBarrier* panel = openDawn();
    ASSERT_NE(panel, nullptr);
    // The entrance is added to the scene and not to the panel, one above the panel's z-order.
    const std::vector<MysteryInterLayer*> shown = childrenOf<MysteryInterLayer>(running());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getLocalZOrder(), panel->getLocalZOrder() + 1);
    // Only the flag for the entrance is used up, which is what keeps it from showing a second
    // time; the flag for the shop itself stays set.
    EXPECT_FALSE(MysteryShopModel::getInstance()->getIsInterShow());
    EXPECT_TRUE(MysteryShopModel::getInstance()->getIsMainShow());
    MysteryInterLayer* entrance = shown[0];
    EXPECT_FALSE(entrance->getRunButton()->isVisible());
    // Forty frames of 0.02 s make 0.8 s, enough for the reveal that turns the two buttons visible.
    for (int i = 0; i < 40; ++i) frame(0.02f);
    EXPECT_TRUE(entrance->getRunButton()->isVisible());
    EXPECT_TRUE(entrance->getWaitButton()->isVisible());

    // The shop closed meanwhile: only the tip.
    entrance->onBtnClick(nullptr, TouchType::ENDED, MYSTERY_INTER_TYPE_RUN);
    frame();
    EXPECT_EQ(support::takeTip(), "Shop closed");
    entrance->onBtnClick(nullptr, TouchType::ENDED, MYSTERY_INTER_TYPE_WAIT);
    frame();
    // Choosing to wait closes the entrance, and it is gone after the next frame.
    EXPECT_TRUE(childrenOf<MysteryInterLayer>(running()).empty());
}

// Builds single nodes from hand-made parameters instead of from a chapter's list. It keeps the
// panel fixture because the node pictures come from the same files and one test needs a real panel
// to receive the taps.
class BarrierNodeTest : public LayerBarrierTest {
protected:
    // Describes Gate with the given stars. The map of first rewards goes from item id to amount
    // and is empty unless a test passes one.
    static tagUI_BARRIER_PARAM param(int stars, bool opened, std::map<int, int> firstReward = {}) {
        tagUI_BARRIER_PARAM out;
        out.nBarrierId = kGate;
        out.strName = "Gate";
        out.nStar = stars;
        out.bOpened = opened;
        out.mapFirstReward = std::move(firstReward);
        return out;
    }
    static std::vector<std::string> pictures(engine::Node* node) {
        // Only pictures placed directly on the node are listed; pictures nested deeper are not.
        std::vector<std::string> out;
        for (engine::Node* child : node->getChildren()) {
            if (auto* image = dynamic_cast<engine::ui::ImageView*>(child)) out.push_back(image->getTextureName());
        }
        return out;
    }
    static int count(const std::vector<std::string>& all, const std::string& name) {
        int n = 0;
        // The folder is put in front of the name and the whole path compared, so img_star3.png
        // cannot match a similar name elsewhere.
        for (const std::string& p : all) n += p == std::string(BarrierNode::kFolder) + name;
        return n;
    }
};

TEST_F(BarrierNodeTest, StarsLitByTheCountAndFirstRewardsBeforeTheFirstWin) {
    struct Case {
        int stars;
        int lit;
        int dark;
        size_t rewards;
    };
    // With 2 stars there are 2 lit and 1 dark and no rewards, as the barrier is won. With 0 all
    // three are dark and both rewards show. Values outside 0 to 3 draw no stars at all: -1 still
    // shows the rewards, while 4 counts as won and hides them.
    const Case cases[] = {{2, 2, 1, 0}, {0, 0, 3, 2}, {-1, 0, 0, 2}, {4, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        tagUI_BARRIER_PARAM p = param(c.stars, true, {{2001, 1}, {11001, 5}});
        BarrierNode* node = BarrierNode::create(&p);
        ASSERT_NE(node, nullptr);
        const std::vector<std::string> all = pictures(node);
        EXPECT_EQ(count(all, "img_star3.png"), c.lit);
        EXPECT_EQ(count(all, "img_star4.png"), c.dark);
        EXPECT_EQ(childrenOf<UIToolHeader>(node).size(), c.rewards);
    }
    tagUI_BARRIER_PARAM two = param(0, true, {{2001, 1}, {11001, 5}});
    BarrierNode* node = BarrierNode::create(&two);
    const std::vector<UIToolHeader*> icons = childrenOf<UIToolHeader>(node);
    ASSERT_EQ(icons.size(), 2u);
    // The icons are 85 points apart and their x values add up to 0, so they stand at -42.5 and
    // 42.5 around the node's middle.
    EXPECT_FLOAT_EQ(icons[1]->getPosition().x - icons[0]->getPosition().x, 85.0f);
    EXPECT_FLOAT_EQ(icons[0]->getPosition().x + icons[1]->getPosition().x, 0.0f) << "centred";
}

TEST_F(BarrierNodeTest, AClosedNodeIsLockedStaysDownAndOpeningRestoresItsFrame) {
    LayerBarrier* panel = openDawn();
    ASSERT_NE(panel, nullptr);
    tagUI_BARRIER_PARAM p = param(0, false);
    BarrierNode* node = BarrierNode::create(&p);
    ASSERT_NE(node, nullptr);
    // Movement only advances for a node on the running scene; off it, the position checks below
    // would see no change.
    running()->addChild(node);
    // The resting place is set apart from the position, because selecting lifts the node from it
    // and deselecting brings it back there.
    node->setOriPosition(engine::Vec2(100, 100));
    node->setPosition(engine::Vec2(100, 100));
    node->setLogicParentLayer(panel);
    EXPECT_EQ(count(pictures(node), "img_suo.png"), 1);
    EXPECT_EQ(count(pictures(node), "img_guanqia_weikaiqi.png"), 1);
    EXPECT_EQ(node->getUI().pImgFrame->getTextureName(), std::string(BarrierNode::kFolder) + "img_frame_1_3.png");
    // The node records the selection without rising. The 0.2 s are longer than the rise of an open
    // node takes, so a movement would have shown.
    node->updateSelected(true);
    advance(0.2f);
    EXPECT_EQ(node->getPosition(), engine::Vec2(100, 100));
    node->onBarrierClicked(nullptr, TouchType::ENDED);
    EXPECT_EQ(panel->getSelectedBarrierId(), kGate) << "a closed node still reports its taps";

    node->updateNewFlag(true);
    // Opening takes the lock off and, as the node is still selected, makes up for the rise it held
    // back: 10 points above its resting place after 0.12 s.
    node->setBarrierEnable(true);
    EXPECT_EQ(count(pictures(node), "img_suo.png"), 0);
    EXPECT_EQ(node->getUI().pImgFrame->getTextureName(), std::string(BarrierNode::kFolder) + "img_frame_1_2.png");
    advance(0.12f);
    EXPECT_EQ(node->getPosition(), engine::Vec2(100, 110));
    node->updateSelected(false);
    EXPECT_EQ(node->getUI().pImgNew, nullptr) << "a change of selection clears the new mark";
    // The way down is shorter than the way up: 0.06 s later the node is at its resting place
    // again.
    advance(0.06f);
    EXPECT_EQ(node->getPosition(), engine::Vec2(100, 100));
}

}  // namespace
