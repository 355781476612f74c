/*
 * Exercises the activity screen from the card list to the fight, with a loopback server answering
 * its requests. A test opens the screen with open(), goes into a card's stages with enter(), calls
 * the layer's handlers as taps would, and reads the widgets, the tips and the running scene. Scene
 * changes take effect with a frame, so frame() stands between an action and a check of running().
 * Answers set on the server stay data for the next request, which is why a test that wants another
 * list sets it before it opens or refreshes the screen.
 */
#include "ActivityWorld.h"

#include "ChapterModule/Screens/ActivityBarrierNode.h"
#include "ChapterModule/Screens/ActivityNode.h"
#include "ChapterModule/Screens/LayerActivity.h"
#include "ChapterModule/Screens/SceneActivity.h"
#include "DoubleBonus/DoubleBonusData.h"
#include "DoubleBonusPeriod.h"
#include "FightModule/Screens/SceneFightLoading.h"
#include "FormationModule/Screens/LayerFormation.h"
#include "FormationModule/Screens/SceneFormation.h"
#include "MainModule/Screens/MainCityScene.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Screen/CommonUtils.h"
#include "VipModule/Screens/VipScene.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "devkit/ScreenBox.h"
#include "engine/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/HeadBar.h"
#include "support/ServerClock.h"
#include "support/fixtures/MainCityLayouts.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// The activity screen over the loopback game server, which answers the list with
// usualStates() unless a test says otherwise.
class ActivityScreenTest : public ActivityWorld {
protected:
    // The list's answer is prepared here because the screen asks for it as it opens. Clearing the
    // records first keeps the connection's own traffic out of bodies().
    ActivityScreenTest() {
        connect();
        server.clearRecords();
        server.answer(ActivityController::kActivityState, usualStates());
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    // Looks the scene up on each call, so a call after frame() sees a change that was still
    // pending before.
    static engine::Scene* running() { return director()->getRunningScene(); }

    // The screen as the main city (replacing) or the item sources (pushing) open it, once
    // the list arrived.
    LayerActivity* open(bool pushed = false) {
        const size_t before = server.records().size();
        SceneActivity* scene = SceneActivity::create(pushed);
        // Handed on as null, so that the test's own ASSERT_NE stops it.
        if (scene == nullptr) return nullptr;
        if (pushed) {
            director()->pushScene(scene);
        } else {
            director()->replaceScene(scene);
        }
        // Replies heard before this point belong to an earlier opening and must not end the wait.
        // The new scene has not had a frame yet.
        const size_t heardBefore = recorder.heard.size();
        EXPECT_TRUE(runUntil([&] {
            for (size_t i = heardBefore; i < recorder.heard.size(); ++i) {
                if (recorder.heard[i].command == ActivityController::kActivityState) return true;
            }
            return false;
        })) << "the activity state's reply";
        // Confirms that the reply came from a new request and not from data already at hand.
        EXPECT_GT(server.records().size(), before);
        frame();
        return support::present(scene->getLayer(), "the layer of the scene");
    }
    // Gathers the stages in child order, which the tests treat as their position from left to
    // right. Other children of the panel are skipped.
    static std::vector<ActivityBarrierNode*> stageNodes(LayerActivity* layer) {
        std::vector<ActivityBarrierNode*> nodes;
        for (engine::Node* child : layer->ui().pPnlContent->getChildren()) {
            if (auto* node = dynamic_cast<ActivityBarrierNode*>(child)) nodes.push_back(node);
        }
        return nodes;
    }
    // Selects the card and opens its stages, the panel's pop-in run through.
    void enter(LayerActivity* layer, int index) {
        // Opening takes two calls with different arguments: the click goes by card index, the
        // entering by activity id.
        layer->onActivityClicked(layer->activityNodes().at(index), TouchType::ENDED, index);
        layer->onActivityEnter(layer->activityNodes().at(index)->getActivityId());
        // Twenty frames of 0.02 make 0.4 seconds.
        for (int i = 0; i < 20; ++i) frame(0.02f);
    }
    // Waits for a reply to `command` among those heard from index `before` on. Take `before` ahead
    // of the request, or a quick reply could be missed.
    bool replied(int command, size_t before) {
        return runUntil([&] {
            for (size_t i = before; i < recorder.heard.size(); ++i) {
                if (recorder.heard[i].command == command) return true;
            }
            return false;
        });
    }
    // A selected card shows its enter button and its tip and has a frame image; all three must
    // hold.
    static bool selected(const ActivityNode* card) {
        return card->ui().pBtnEnter->isVisible() && card->ui().pLabTips->isVisible() && card->ui().pImgFrame != nullptr;
    }
};

TEST_F(ActivityScreenTest, CardsFollowTheServersListInAscendingId) {
    LayerActivity* layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(bodies(ActivityController::kActivityState), (std::vector<std::string>{""}));
    const std::vector<ActivityNode*>& cards = layer->activityNodes();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->getActivityId(), kVault);
    EXPECT_EQ(cards[1]->getActivityId(), kLibrary);
    EXPECT_EQ(cards[2]->getActivityId(), kGarden);
    const engine::ui::Text* times = cards[0]->ui().pLabTimes;
    EXPECT_EQ(times->getString(), "3/5");
    EXPECT_FLOAT_EQ(times->getFontSize(), 30.0f);
    EXPECT_EQ(times->getPosition(), engine::Vec2(375, 612));
    // The outline is made of copies of the text. The count is asserted first, since colour and
    // width mean nothing without them.
    const TextOutline stroke = outlineOf(times);
    ASSERT_EQ(stroke.copies, 4);
    EXPECT_EQ(stroke.colour, engine::Color4B(119, 7, 7, 255));
    EXPECT_FLOAT_EQ(stroke.width, 3.0f);
    // Cards 300 wide: the flow's step is min((1080 - 300) / 2, 300).
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(cards[i]->getPositionX(), 300.0f * static_cast<float>(i)) << i;
    // With several cards none is selected at the start, unlike the lone card tested further down.
    for (const ActivityNode* card : cards) EXPECT_FALSE(card->ui().pBtnEnter->isVisible());
    EXPECT_FALSE(layer->ui().pPnlDifficulty->isVisible());

    // Six featured heroes: two rows of three, the second 70 lower and 95 to the right.
    std::vector<engine::Vec2> heroes;
    // The scale picks the heroes out among the tool headers on the card. The comparison is exact,
    // so the card has to use this very value.
    for (engine::Node* child : cards[0]->ui().pImgCard->getChildren()) {
        if (dynamic_cast<UIToolHeader*>(child) != nullptr && child->getScale() == 0.55f)
            heroes.push_back(child->getPosition());
    }
    ASSERT_EQ(heroes.size(), 6u);
    // Columns are 70 apart, so the third hero stands at 100 + 2 * 70 = 240. The fourth opens the
    // second row at 100 + 95 = 195 and 360 - 70 = 290.
    EXPECT_EQ(heroes[0], engine::Vec2(100, 360));
    EXPECT_EQ(heroes[2], engine::Vec2(240, 360));
    EXPECT_EQ(heroes[3], engine::Vec2(195, 290));

    // An empty list tells the player and keeps the cards.
    server.answer(ActivityController::kActivityState, stateReply(""));
    // Noted before asking, because the opening already left one reply to the same command in the
    // recorder.
    const size_t before = recorder.heard.size();
    activityCommands()->handleActivityState();
    ASSERT_TRUE(replied(ActivityController::kActivityState, before));
    EXPECT_EQ(support::takeTip(), "None open");
    EXPECT_EQ(layer->activityNodes().size(), 3u);
}

TEST_F(ActivityScreenTest, TheCardsStandBelowWhereTheHeadBarLandsAndAboveTheCutFoot) {
    // The block runs for each phone in turn, and opens a new screen each time so that the layout
    // is made for that size.
    support::onBothPhones([&] {
        LayerActivity* layer = open();
        ASSERT_NE(layer, nullptr);
        // The bar is still moving when the screen opens, so frames are run until it rests.
        // Measured earlier, its lower edge would be in the wrong place.
        LayerCommHeadInfo* head = support::settledHeadBarIn(layer, [&] { frame(0.02f); });
        const float barFoot = support::headBarBox(head).getMinY();
        const float visibleFoot = ScreenBox::visibleFrame().getMinY();
        ASSERT_EQ(layer->activityNodes().size(), 3u);
        for (const ActivityNode* card : layer->activityNodes()) {
            // Vertical positions grow upwards: the top of the card is its maximum and must not
            // pass the bar's lower edge.
            const engine::Rect box = ScreenBox::of(card);
            EXPECT_LE(box.getMaxY(), barFoot) << ScreenBox::text(box);
            EXPECT_GE(box.getMinY(), visibleFoot) << ScreenBox::text(box);
        }
    });
}

TEST_F(ActivityScreenTest, SelectingACardShowsItsEnterButtonOnce) {
    LayerActivity* layer = open();
    ASSERT_NE(layer, nullptr);
    const std::vector<ActivityNode*>& cards = layer->activityNodes();
    layer->onActivityClicked(cards[1], TouchType::ENDED, 1);
    // Taken after the first selection, so it includes the frame; a second selection must not add
    // another child.
    const size_t framed = cards[1]->ui().pLayout->getChildrenCount();
    layer->onActivityClicked(cards[1], TouchType::ENDED, 1);
    EXPECT_EQ(cards[1]->ui().pLayout->getChildrenCount(), framed) << "one frame however often selected";
    EXPECT_TRUE(selected(cards[1]));
    EXPECT_EQ(cards[1]->ui().pLabTips->getString(), "Tip2");
    EXPECT_FALSE(selected(cards[0]));
    EXPECT_EQ(layer->getCurActivityId(), kLibrary);
    // The selection reaches the shared activity data too, not just the card's look.
    EXPECT_EQ(activities()->getCurActivityType(), ACTIVITY_TYPE_2);

    layer->onActivityClicked(cards[2], TouchType::ENDED, 2);
    EXPECT_FALSE(selected(cards[1]));
    // Deselecting must also reset the pointer, as selected() and the next selection go by it.
    EXPECT_EQ(cards[1]->ui().pImgFrame, nullptr);
    EXPECT_EQ(cards[2]->ui().pLabTips->getString(), "Tip3");
    EXPECT_EQ(activities()->getCurActivityType(), ACTIVITY_TYPE_3);
}

TEST_F(ActivityScreenTest, ALoneCardIsSelectedAtOnce) {
    // Replaces the constructor's answer and so has to come before open().
    server.answer(ActivityController::kActivityState, stateReply(activity(kGarden, 0, 1, 1)));
    LayerActivity* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(layer->activityNodes().size(), 1u);
    // No click was made; the arrival of the list alone selects the card.
    EXPECT_TRUE(selected(layer->activityNodes()[0]));
    EXPECT_EQ(layer->getCurActivityId(), kGarden);
    EXPECT_EQ(activities()->getCurActivityType(), ACTIVITY_TYPE_3);
}

TEST_F(ActivityScreenTest, DoubleBonusMarkFollowsThePeriodsOfTheCardsKind) {
    // A period of the first activity kind's double bonus (code 34) runs when the cards are built.
    support::ServerClock clock;
    constexpr int kNow = 1'798'624'800;
    // The clock has to run before the period is set and the cards are built, since the cards look
    // for a running period at that moment.
    clock.start(kNow);
    runDoubleBonusPeriod(34, kNow);
    LayerActivity* layer = open();
    ASSERT_NE(layer, nullptr);
    ActivityNode* vault = layer->activityNodes()[0];
    EXPECT_NE(vault->getChildByName(ActivityNode::kDoubleBonusName), nullptr) << "shown at once";
    // Library is of the second kind, so a period of the first leaves it unmarked.
    EXPECT_EQ(layer->activityNodes()[1]->getChildByName(ActivityNode::kDoubleBonusName), nullptr);
    // Takes the mark away, so the calls below start from a card without one.
    vault->showDoubleBonusTips(false);
    // Sends one notice straight to the card and reports whether the mark is there afterwards. The
    // notice points at `kind`, which lives just as long as the call.
    auto tell = [vault](int what, DOUBLE_BONUS_TYPE kind) {
        ObserverParam param;
        param.id = what;
        param.data = &kind;
        vault->updateSelf(&param);
        return vault->getChildByName(ActivityNode::kDoubleBonusName) != nullptr;
    };
    // The opening of another kind's bonus must not bring the mark back.
    EXPECT_FALSE(tell(DOUBLE_BONUS_OPENED, DOUBLE_BONUS_ACTIVITY_2));
    EXPECT_TRUE(tell(DOUBLE_BONUS_OPENED, DOUBLE_BONUS_ACTIVITY_1));
    EXPECT_TRUE(tell(DOUBLE_BONUS_OPENED, DOUBLE_BONUS_ACTIVITY_1));
    // Two openings in a row were told, and the count shows that the second added no further mark.
    int marks = 0;
    for (engine::Node* child : vault->getChildren()) marks += child->getName() == ActivityNode::kDoubleBonusName;
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(support::child(vault, ActivityNode::kDoubleBonusName)->getPosition(), engine::Vec2(235, 240));
    // The end of any of these other bonuses leaves the mark in place.
    for (DOUBLE_BONUS_TYPE other :
         {DOUBLE_BONUS_BARRIER_EASY, DOUBLE_BONUS_BARRIER_HARD, DOUBLE_BONUS_BUY_COIN, DOUBLE_BONUS_BUY_POWER}) {
        SCOPED_TRACE(other);
        EXPECT_TRUE(tell(DOUBLE_BONUS_ENDED, other));
    }
    EXPECT_TRUE(tell(7, DOUBLE_BONUS_ACTIVITY_1)) << "other ids count for nothing";
    // A notice without data must be survived. The last check then shows that the end of the card's
    // own kind removes the mark.
    vault->updateSelf(nullptr);
    EXPECT_FALSE(tell(DOUBLE_BONUS_ENDED, DOUBLE_BONUS_ACTIVITY_1));
}

TEST_F(ActivityScreenTest, StagePanelShowsThreeStagesByPosition) {
    LayerActivity* layer = open();
    ASSERT_NE(layer, nullptr);
    enter(layer, 0);
    EXPECT_TRUE(layer->ui().pPnlDifficulty->isVisible());
    std::vector<ActivityBarrierNode*> nodes = stageNodes(layer);
    // Vault has more stages than the panel has places.
    ASSERT_EQ(nodes.size(), 3u) << "the fourth stage is not shown";
    EXPECT_EQ(nodes[0]->getBarrierId(), kCoin1);
    EXPECT_EQ(nodes[2]->getBarrierId(), kCoin3);
    // The second stage stands 300 to the right of the first, at the same height.
    EXPECT_EQ(nodes[1]->getPosition(), engine::Vec2(300, 0));
    // The picture goes by position: the first stage keeps what the layout gives it, the second and
    // third each get their own.
    EXPECT_EQ(nodes[0]->ui().pImgDifficulty->getTextureName(), "Image/UIActivity/plain.png") << "the layout's own";
    EXPECT_EQ(nodes[1]->ui().pImgDifficulty->getTextureName(), "Image/UINewtower/Icon/img_putong.png");
    EXPECT_EQ(nodes[2]->ui().pImgDifficulty->getTextureName(), "Image/UINewtower/Icon/img_kunnan.png");
    EXPECT_EQ(nodes[2]->ui().pBtnFrame->getNormalTextureName(), "Image/UINewtower/Icon/btn_kunnan_1.png");
    EXPECT_EQ(nodes[0]->ui().pPnlBg->getBackGroundImageFileName(), "Image/UIActivity/Img/500.png");
    EXPECT_EQ(nodes[2]->ui().pLabLevel->getString(), "12 lv");
    // The fog and the disabled button go together, and a stage within the hero's level has
    // neither.
    EXPECT_TRUE(nodes[2]->ui().pImgDenseFog->isVisible()) << "level 12 is above the main hero's 10";
    EXPECT_FALSE(nodes[2]->ui().pBtnFrame->isEnabled());
    EXPECT_FALSE(nodes[0]->ui().pImgDenseFog->isVisible());
    EXPECT_TRUE(nodes[0]->ui().pBtnFrame->isEnabled());
    EXPECT_FALSE(nodes[0]->ui().pBtnSweep->isVisible()) << "kind 1 stages are never swept, passed or not";
    // The label shows the power cost with a minus sign; 6 is also the least power that kCoin1
    // accepts.
    EXPECT_EQ(layer->ui().pLabNumber->getString(), "-6");

    // Another activity's panel is built anew; its passed stage offers the sweep.
    layer->ui().pPnlDifficulty->setVisible(false);
    enter(layer, 1);
    // The stages are fetched again, because the earlier pointers belong to the panel built for the
    // first activity.
    nodes = stageNodes(layer);
    ASSERT_EQ(nodes.size(), 2u);
    // kTome1 has not been passed and kTome2 has, so just the second can be swept.
    EXPECT_FALSE(nodes[0]->ui().pBtnSweep->isVisible());
    EXPECT_TRUE(nodes[1]->ui().pBtnSweep->isVisible());
    EXPECT_EQ(layer->ui().pLabNumber->getString(), "-40");
}

TEST_F(ActivityScreenTest, ChallengeOpensTheLineUpOnceUntilTheScreenIsBack) {
    LayerActivity* layer = open();
    ASSERT_NE(layer, nullptr);
    enter(layer, 0);
    // The depth before the taps, so that one pushed scene can be told from two.
    const size_t depth = director()->getSceneStack().size();
    // Both taps fall into the same frame, before the line-up is on show, which is when a double
    // push could happen.
    layer->onChallenge(kCoin1);
    layer->onChallenge(kCoin1);
    frame();
    EXPECT_EQ(director()->getSceneStack().size(), depth + 1) << "the second tap does nothing";
    auto* lineUp = dynamic_cast<SceneFormation*>(running());
    ASSERT_NE(lineUp, nullptr);
    EXPECT_EQ(lineUp->getMode(), FORMATION_MODE_ACTIVITY);
    // The choice is kept in the shared activity data, where it is still available after the
    // activity screen is covered.
    EXPECT_EQ(activities()->getCurActivityBarrierId(), kCoin1);
    EXPECT_EQ(activities()->getCurActivityId(), kVault);

    // Coming back makes the screen enter again, and that lifts the block on further challenges.
    director()->popScene();
    frame();
    layer->onChallenge(kCoin2);
    frame();
    EXPECT_NE(dynamic_cast<SceneFormation*>(running()), nullptr) << "the screen entered again";
}

TEST_F(ActivityScreenTest, TheLineUpsFightButtonStartsTheActivityFightOfTheStage) {
    LayerActivity* layer = open();
    ASSERT_NE(layer, nullptr);
    enter(layer, 0);
    layer->onChallenge(kCoin2);
    frame();
    auto* lineUp = dynamic_cast<SceneFormation*>(running());
    ASSERT_NE(lineUp, nullptr);
    // The sender is null, as the handler is told the button by its id.
    lineUp->getLayer()->onBtnClicked(nullptr, TouchType::ENDED, UI_FORMATION_WIDGET_FIGHT);
    frame();
    auto* loading = dynamic_cast<SceneFightLoading*>(running());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getFightType(), FIGHT_TYPE_ACTIVITY);
    EXPECT_EQ(loading->getFightId(), kCoin2);
    // The fight takes the place of the whole stack, so there is no activity screen to pop back to
    // afterwards.
    EXPECT_EQ(director()->getSceneStack().size(), 1u) << "the line-up and the activity screen are gone";
    // The loading scene sends its request a little later, so the test waits for the body and then
    // looks for kCoin2's id in it.
    ASSERT_TRUE(runUntil([&] { return !bodies(14061).empty(); }));
    EXPECT_NE(bodies(14061)[0].find("201002"), std::string::npos);
}

TEST_F(ActivityScreenTest, RefusedChallengesSayWhy) {
    LayerActivity* layer = open();
    ASSERT_NE(layer, nullptr);
    enter(layer, 1);
    // kGate exists as a stage but belongs to no activity, so it is refused before power or entries
    // matter.
    layer->onChallenge(kGate);
    EXPECT_EQ(support::takeTip(), "Not a stage");
    layer->onChallenge(kTome1);
    bool buyDialog = false;
    // The dialog hangs directly on the running scene, not on the layer.
    for (engine::Node* child : running()->getChildren()) buyDialog |= dynamic_cast<LayerCommonBuy*>(child) != nullptr;
    EXPECT_TRUE(buyDialog) << "power short";
    // Library has no entries left either, so a wrong order of checks would open the purchase panel
    // here.
    EXPECT_FALSE(layer->ui().pBuyRoot->isVisible()) << "power is checked before entries";
    EXPECT_EQ(dynamic_cast<SceneFormation*>(running()), nullptr);

    // No entries left and a purchase allowed, but no price list: nothing is for sale.
    folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10010,2\n");
    // Makes the next lookup read the table just rewritten, which has no price row 10070 any more.
    // The panel then stays shut although kTome2 has no entries left.
    DataManager::destroyInstance();
    layer->onChallenge(kTome2);
    EXPECT_FALSE(layer->ui().pBuyRoot->isVisible());
    EXPECT_EQ(support::takeTip(), "No purchases");
}

TEST_F(ActivityScreenTest, BuyingAnEntryResumesTheChallenge) {
    LayerActivity* layer = open();
    ASSERT_NE(layer, nullptr);
    enter(layer, 1);
    // Power suffices for this stage but Library has no entries, so the purchase panel opens in
    // place of the line-up.
    layer->onChallenge(kTome2);
    ASSERT_TRUE(layer->ui().pBuyRoot->isVisible());
    // One purchase left of the one allowed, at the price of a first sale.
    EXPECT_EQ(layer->ui().pLabLeftTimes->getString(), "1/1");
    EXPECT_EQ(layer->ui().pLabCost->getString(), "10");
    EXPECT_EQ(layer->ui().pLabWenzi1->getString(), "Buy");
    EXPECT_EQ(dynamic_cast<SceneFormation*>(running()), nullptr);

    server.answer(ActivityController::kBuyTimes, R"({"result":1,"data":{"guankaId":2,"gold":990}})");
    // Taken before the button is pressed, as the press sends the request.
    const size_t before = recorder.heard.size();
    layer->onBtnClicked(nullptr, TouchType::ENDED, LayerActivity::UI_ACTIVITY_WIDGET_BUY_OK);
    // The panel closes with the press and does not wait for the server.
    EXPECT_FALSE(layer->ui().pBuyRoot->isVisible());
    ASSERT_TRUE(replied(ActivityController::kBuyTimes, before));
    EXPECT_EQ(bodies(ActivityController::kBuyTimes), (std::vector<std::string>{R"({"guankaId":2})"}));
    // The card shows the new entry as soon as the reply is in, ahead of the next frame.
    EXPECT_EQ(layer->activityNodes()[1]->ui().pLabTimes->getString(), "1/2");
    frame();
    // The line-up is running only after this frame; the purchase itself resumed the challenge of
    // kTome2.
    EXPECT_NE(dynamic_cast<SceneFormation*>(running()), nullptr) << "no second tap needed";
    EXPECT_EQ(activities()->getCurActivityBarrierId(), kTome2);
}

TEST_F(ActivityScreenTest, WithoutPurchasesLeftAHigherVipLevelIsOffered) {
    // One entry is sold already and none is left, which uses up the single purchase of the
    // player's level.
    server.answer(ActivityController::kActivityState,
                  stateReply(activity(kLibrary, 1, 0, 2, R"({"id":202002,"star":1})")));
    LayerActivity* layer = open();
    ASSERT_NE(layer, nullptr);
    // Library is the one activity in this list, so its card has index 0.
    enter(layer, 0);
    layer->onChallenge(kTome2);
    EXPECT_FALSE(layer->ui().pBuyRoot->isVisible());
    ASSERT_TRUE(layer->ui().pVipRoot->isVisible());
    // The offer names the next level that allows more: level 2, with two purchases a day.
    EXPECT_EQ(layer->ui().pLabCount->getString(), "VIP allows 2 a day");
    EXPECT_EQ(layer->ui().pVipImgVip->getTextureName(), "Image/UIVip/VipLv/img_vip_2.png");
    EXPECT_EQ(layer->ui().pLabTips1->getString(), "Higher VIP");
    layer->onBtnClicked(nullptr, TouchType::ENDED, LayerActivity::UI_ACTIVITY_WIDGET_VIP_OK);
    frame();
    auto* vip = dynamic_cast<VipScene*>(running());
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->getPanel(), Panel_Type_Recharge);
    EXPECT_EQ(vip->getVipLevel(), -1);
    director()->popScene();
    frame();
    // Closed by hand, so that the check for a hidden offer further down says something about the
    // new challenge.
    layer->onBtnClicked(nullptr, TouchType::ENDED, LayerActivity::UI_ACTIVITY_WIDGET_VIP_CLOSE);
    EXPECT_FALSE(layer->ui().pVipRoot->isVisible());

    // Level 6 allows four purchases and no level allows more. With four sold there is nothing to
    // buy and no level to offer, so a tip is what remains.
    setVip(6);
    server.answer(ActivityController::kActivityState,
                  stateReply(activity(kLibrary, 4, 0, 2, R"({"id":202002,"star":1})")));
    const size_t before = recorder.heard.size();
    // Refreshes the open screen in place; the layer and its stages are used on without entering
    // again.
    activityCommands()->handleActivityState();
    ASSERT_TRUE(replied(ActivityController::kActivityState, before));
    layer->onChallenge(kTome2);
    EXPECT_FALSE(layer->ui().pVipRoot->isVisible());
    EXPECT_EQ(support::takeTip(), "No purchases");
}

TEST_F(ActivityScreenTest, SweepShowsItsRewards) {
    // The usual list gives Library no entries, so it gets two of two here, with kTome2 passed so
    // that it may be swept.
    server.answer(
        ActivityController::kActivityState,
        stateReply(activity(kVault, 0, 3, 5) + "," + activity(kLibrary, 0, 2, 2, R"({"id":202002,"star":1})")));
    server.answer(ActivityController::kSweep,
                  R"({"result":1,"data":{"guankaId":2,"getItemList":[{"id":2001,"amount":1},{"id":1001,"amount":3}],)"
                  R"("itemList":[],"petList":[]}})");
    LayerActivity* layer = open();
    ASSERT_NE(layer, nullptr);
    enter(layer, 1);
    const size_t before = recorder.heard.size();
    layer->onSweep(kTome2);
    ASSERT_TRUE(replied(ActivityController::kSweep, before));
    EXPECT_EQ(bodies(ActivityController::kSweep), (std::vector<std::string>{R"({"guankaId":202002})"}));
    // One of the two entries is spent by the time the reply has been handled.
    EXPECT_EQ(layer->activityNodes()[1]->ui().pLabTimes->getString(), "1/2");
    // The popup is looked for after a frame, once it has had the chance to join the running scene.
    frame();
    PopReward* pop = nullptr;
    for (engine::Node* child : running()->getChildren()) {
        if (auto* found = dynamic_cast<PopReward*>(child)) pop = found;
    }
    ASSERT_NE(pop, nullptr);
    // One entry for each item of getItemList; itemList is empty and adds none.
    EXPECT_EQ(pop->getEntryCount(), 2u);
}

TEST_F(ActivityScreenTest, BackPopsAPushedScreenAndOtherwiseGoesToTheMainCity) {
    // The second half builds the real main city, which needs its layouts on disk.
    support::writeMainCityLayouts(folder.packageRoot());
    // A plain scene serves as the one to return to. It must be running before the push, or `below`
    // would be another scene.
    director()->replaceScene(engine::Scene::create());
    frame();
    engine::Scene* below = running();
    LayerActivity* layer = open(true);
    ASSERT_NE(layer, nullptr);
    // How the screen was opened is kept in a static flag, and the back button's path follows from
    // it.
    EXPECT_TRUE(SceneActivity::getPushScene());
    layer->onBtnClicked(nullptr, TouchType::ENDED, LayerActivity::UI_ACTIVITY_WIDGET_BACK);
    // The pop is put off, so the handler can finish while its own layer still exists.
    EXPECT_NE(running(), below) << "not before the next frame";
    frame();
    frame();
    EXPECT_EQ(running(), below);

    // Opened by replacing this time, which also has to reset the flag left from the pushed screen.
    layer = open(false);
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(SceneActivity::getPushScene());
    layer->onBtnClicked(nullptr, TouchType::ENDED, LayerActivity::UI_ACTIVITY_WIDGET_BACK);
    frame();
    frame();
    // With no push to undo, the back button goes to a new main city scene.
    EXPECT_NE(dynamic_cast<MainCityScene*>(running()), nullptr);
}

}  // namespace
