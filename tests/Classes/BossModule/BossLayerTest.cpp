/*
 * Runs the world boss screen on a real scene with the loopback server and reads its widgets,
 * timers and requests. Opening the screen asks for the main information on the first frame, and
 * the reply decides whether the running event or the countdown to its opening is shown. From then
 * on two timers work together: one asks the server again at a fixed interval, the other counts
 * down each second and stops the first near the end. Button presses are checked by the tip, popup
 * or request they cause, with the price and the chosen boss passed on through the shared
 * BossModel.
 */
#include "Classes/BossModule/BossScreenWorld.h"
#include "FightModule/Screens/SceneFightLoading.h"
#include "Widget/SpineAnimation.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

namespace {

using bossworld::running;

class BossLayerTest : public bossworld::BossScreenTest {
protected:
    // Asks the scheduler itself, so a timer counts as running only while it is really registered.
    bool polling() const { return layer->isScheduled(&BossLayer::updateActiveState); }
    bool ticking() const { return layer->isScheduled(&BossLayer::updateBySec); }
    // Looks for the figure among the children of the panel, so it is null when the panel has none,
    // whatever the layer's own list says.
    SpineAnimation* spine(size_t k) const {
        return dynamic_cast<SpineAnimation*>(layer->getUi().bosses[k].panel->getChildByTag(BossLayer::kSpineTag));
    }
};

TEST_F(BossLayerTest, ARunningReplyShowsTheFourBossesThenPollsAndTicks) {
    ASSERT_NE(open(running()), nullptr);
    EXPECT_EQ(sent(BossController::kMainInfo), 1u) << "asked once, on the first frame";
    const tagUI_Boss& ui = layer->getUi();
    EXPECT_TRUE(ui.activity->isVisible());
    EXPECT_FALSE(ui.notOpen->isVisible());
    EXPECT_EQ(ui.endCountDown->getString(), "01:00:01");
    EXPECT_EQ(ui.topRows[0].name->getString() + ui.topRows[0].damage->getString(), "Ann9000");
    EXPECT_EQ(ui.topRows[3].damage->getString(), "1500");
    EXPECT_EQ(ui.myRank->getString(), "4");
    EXPECT_EQ(ui.addDamage->getString(), "Bonus 10%");
    EXPECT_EQ(ui.inspirePrice->getString(), "10");
    EXPECT_EQ(ui.clearPrice->getString(), "20");
    // The killed first boss has an empty bar, the second half its life. The third is full but
    // still tinted below, as it can't be fought yet.
    const int percents[] = {0, 50, 100, 100};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(static_cast<int>(ui.bosses[k].hp->getPercent()), percents[k]) << k;
        ASSERT_NE(spine(k), nullptr) << k;
        // The negative scale mirrors the figures; the fourth one is also a fifth larger.
        EXPECT_FLOAT_EQ(spine(k)->getScaleX(), k == 3 ? -1.2f : -1.0f);
    }
    EXPECT_EQ(spine(0)->getColor(), engine::Color3B(68, 68, 68)) << "killed";
    EXPECT_EQ(spine(2)->getColor(), engine::Color3B(92, 83, 89)) << "not yet open";
    EXPECT_FALSE(ui.bosses[1].dieFlag->isVisible());
    EXPECT_TRUE(ui.bosses[0].dieFlag->isVisible());
    EXPECT_EQ(ui.bosses[0].killer->getString(), "Ann");
    EXPECT_TRUE(polling());
    EXPECT_TRUE(ticking());

    // Scripted before the interval passes, so that the poll finds its answer.
    server.answer(BossController::kMainInfo, running());
    advance(BossLayer::kPollSeconds);
    EXPECT_TRUE(runUntil([&] { return sent(BossController::kMainInfo) == 2; }));
    // The frame lets the director carry out the pop. A timer left behind would then send a third
    // request within the next interval.
    engine::Director::getInstance()->popScene();
    frame();
    advance(BossLayer::kPollSeconds);
    EXPECT_EQ(sent(BossController::kMainInfo), 2u) << "no poll once the screen is gone";
}

TEST_F(BossLayerTest, TheTimeTextCapsAtADayAndDropsTheHoursOfTheCoolDown) {
    // The cap starts at exactly 86400 seconds; 86399 is still 23:59:59. 3725 seconds are 1 h 2 min
    // 5 s, and the short format shows 02:05: the hour is dropped, not turned into 62 minutes.
    const struct {
        int seconds;
        eTimeFormat format;
        const char* text;
    } cases[] = {
        {25 * 3600, TIME_HMS, "Over a day"}, {24 * 3600 - 1, TIME_HMS, "23:59:59"},
        {24 * 3600, TIME_MS, "Over a day"},  {3725, TIME_MS, "02:05"},
        {3725, TIME_HMS, "01:02:05"},        {0, TIME_HMS, "00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(BossLayer::formatTime(c.seconds, c.format), c.text) << c.seconds;
}

TEST_F(BossLayerTest, TheCountdownStopsThePollAtOneAndEndsTheEventAtZero) {
    ASSERT_NE(open(running(R"(,"seconds":2)")), nullptr);
    EXPECT_EQ(layer->getCountDown(), 2);
    // The first second takes the count from 2 to 1, where the poll stops and the tick goes on; the
    // next one takes it to 0 and stops the tick as well.
    advance(1.0f);
    EXPECT_FALSE(polling());
    EXPECT_TRUE(ticking());
    advance(1.0f);
    EXPECT_FALSE(ticking());
    EXPECT_TRUE(layer->isActEnd());
    EXPECT_EQ(layer->getUi().endCountDown->getString(), "Ended");
    // The second boss could be fought while the event ran, so the refusal comes from its end
    // alone.
    press(BTN_BOSS_FIRST + 1);
    EXPECT_EQ(support::takeTip(), "Ended");
    EXPECT_EQ(sent(FightController::kBossFight), 0u);
}

TEST_F(BossLayerTest, BeforeTheEventItCountsToTheOpeningAndThenAsksAgain) {
    ASSERT_NE(open(R"({"result":1,"data":{"openflag":0,"seconds":1,"top3":["Ann","Bo","Cy"]}})"), nullptr);
    EXPECT_TRUE(layer->getUi().notOpen->isVisible());
    EXPECT_FALSE(layer->getUi().activity->isVisible());
    // The one second of the reply plus the one the model adds.
    EXPECT_EQ(layer->getUi().openCountDown->getString(), "00:00:02");
    EXPECT_EQ(layer->getUi().third->getString(), "Cy");
    EXPECT_FALSE(polling());
    // Set only now, because the first request had to get the closed state. When the count runs out
    // the layer asks again instead of opening the event on its own.
    server.answer(BossController::kMainInfo, running());
    advance(1.0f);
    EXPECT_TRUE(runUntil([&] { return sent(BossController::kMainInfo) == 2; }));
    EXPECT_TRUE(runUntil([&] { return layer->getUi().activity->isVisible(); })) << "the answer decides the next state";
}

TEST_F(BossLayerTest, ABossFightNeedsTheLevelFirstThenTheOrderTheLifeAndNoCoolDown) {
    // The boss is a zero-based index. Level 20 fails at the third boss, which needs 30, although
    // the boss before it is alive too; at level 50 that second reason comes through.
    const struct {
        int level;
        int boss;
        const char* tip;
        bool ogreAlive;
    } cases[] = {
        {20, 2, "30 needed", false},  // level before order
        {50, 2, "Previous alive", false},
        {50, 0, "Killed", false},
        {50, 1, "Previous alive", true},
    };
    ASSERT_NE(open(running()), nullptr);
    for (const auto& c : cases) {
        // By default the first boss is dead, which would let the second be fought. This reply
        // brings it back with stat 1, and the poll callback is called directly to load it.
        if (c.ogreAlive) {
            exchange(BossController::kMainInfo,
                     running("", R"([{"id":501,"hp":5000,"prop":1,"needLvl":1,"stat":1,"name":"Ogre"},)"
                                 R"({"id":502,"hp":10000,"prop":2,"needLvl":10,"stat":1,"name":"Drake"}])"),
                     [this] { layer->updateActiveState(0.0f); });
        }
        setHeroLevel(c.level);
        press(BTN_BOSS_FIRST + c.boss);
        EXPECT_EQ(support::takeTip(), c.tip) << c.boss;
        // The pressed boss is remembered even when the fight is refused.
        EXPECT_EQ(model()->m_fightBossIndex, c.boss);
    }
    // The second boss passes every other check, as the last part of this test shows, so the tip is
    // due to the 60 seconds alone.
    exchange(BossController::kMainInfo, running(R"(,"CDSeconds":60)"), [this] { layer->updateActiveState(0.0f); });
    press(BTN_BOSS_FIRST + 1);
    EXPECT_EQ(support::takeTip(), "Cooling");
    EXPECT_EQ(sent(FightController::kBossFight), 0u);

    exchange(BossController::kMainInfo, running(), [this] { layer->updateActiveState(0.0f); });
    press(BTN_BOSS_FIRST + 1);
    // The id goes to the server, while the index stays in the model to find the panel again after
    // the fight.
    EXPECT_EQ(model()->m_fightBossId, 502);
    EXPECT_EQ(model()->m_fightBossIndex, 1);
    ASSERT_TRUE(runUntil([&] { return sent(FightController::kBossFight) == 1; }));
    EXPECT_EQ(support::textsOf(server, FightController::kBossFight), (std::vector<std::string>{R"({"bossId":502})"}));
    // A pushed scene becomes the running one only when the director takes its next frame.
    frame();
    auto* loading = dynamic_cast<SceneFightLoading*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(static_cast<int>(loading->getFightType()), BossLayer::kFightType);
    EXPECT_EQ(loading->getFightId(), -1);
}

TEST_F(BossLayerTest, FewerBossesHideTheirPanelsAndAMissingMonsterShowsAnEmptyBar) {
    ASSERT_NE(open(running("", R"([{"id":501,"hp":5000,"stat":1},{"id":599,"hp":70,"stat":1}])")), nullptr);
    const tagUI_Boss& ui = layer->getUi();
    EXPECT_TRUE(ui.bosses[1].panel->isVisible());
    // The bar needs the full life from the Monster row. Without it the 70 points have nothing to
    // be measured against, so it shows 0.
    EXPECT_EQ(static_cast<int>(ui.bosses[1].hp->getPercent()), 0);
    EXPECT_EQ(spine(1), nullptr) << "no Monster row, no figure";
    EXPECT_FALSE(ui.bosses[2].panel->isVisible());
    EXPECT_FALSE(ui.bosses[3].panel->isVisible());
    EXPECT_TRUE(logs.contains("no Monster"));
    // A high level rules out the level check, so the silence is due to the unlisted boss.
    setHeroLevel(99);
    press(BTN_BOSS_FIRST + 3);
    EXPECT_EQ(support::takeTip(), "");
    EXPECT_EQ(sent(FightController::kBossFight), 0u);

    // A fight result for the panel no longer listed is announced without a kill tip.
    model()->m_showFightResult = true;
    exchange(BossController::kMainInfo, running("", R"([{"id":501,"stat":2}])"),
             [this] { layer->updateActiveState(0.0f); });
    EXPECT_FALSE(ui.dieTips->isVisible());
}

// The figure of the second boss stays on its own panel, held by it past the frames that
// drain the pool, when the first boss has no Monster row.
TEST_F(BossLayerTest, AMissingMonsterBeforeAListedOneLeavesOnlyItsOwnPanelEmpty) {
    ASSERT_NE(open(running("", R"([{"id":599,"hp":70,"stat":1},{"id":502,"hp":10000,"stat":1}])")), nullptr);
    EXPECT_EQ(spine(0), nullptr);
    ASSERT_NE(spine(1), nullptr);
    // The layer's list goes by panel index with a gap for the missing figure; filling it without
    // the gap would put this one at 0.
    EXPECT_EQ(layer->getBossSpines()[1], spine(1));
    frame();
    // The next information reaches the figure it lists (freed before, under the sanitizer).
    exchange(BossController::kMainInfo, running("", R"([{"id":599,"stat":1},{"id":502,"stat":0}])"),
             [this] { layer->updateActiveState(0.0f); });
    EXPECT_EQ(layer->getBossSpines()[1], spine(1));
}

TEST_F(BossLayerTest, AKilledBossIsAnnouncedAfterTheFight) {
    // Set before opening, as a fight would leave them. The first reply then finds the flag and
    // tells of the boss if it was killed.
    model()->m_showFightResult = true;
    model()->m_fightBossIndex = 0;
    model()->m_fightBossId = 501;
    ASSERT_NE(open(running()), nullptr);
    EXPECT_TRUE(layer->getUi().dieTips->isVisible());
    EXPECT_EQ(layer->getUi().kill->getString(), "Ogre slain");
    EXPECT_EQ(layer->getUi().killerTip->getString(), "Ann");
}

TEST_F(BossLayerTest, TheFirstInspireAsksAndItsOkChecksTheGoldAndSetsThePrice) {
    ASSERT_NE(open(running()), nullptr);
    press(BTN_INSPIRE);
    ASSERT_EQ(support::popups().size(), 1u);
    EXPECT_EQ(support::popups().front()->getText(), "Inspire now?");
    // Lowered below the price of 10 while the popup is already open, so the check has to happen on
    // Ok and not only when asking.
    MainModel::getInstance()->getMainParam()->gold = 5;
    CustomPop* pop = support::popups().front();
    pop->onBtnClicked(pop, engine::ui::Widget::TouchEventType::ENDED, CustomRetType::Ok);
    frame();
    EXPECT_TRUE(goldTipsShown());
    EXPECT_EQ(sent(BossController::kInspire), 0u);

    MainModel::getInstance()->getMainParam()->gold = 100;
    // The question comes only once: this press sends at once, though the first Ok failed for lack
    // of gold.
    exchange(BossController::kInspire, R"({"result":1,"data":{"atkInc":0.2,"guwuTimes":1,"gold":90}})",
             [this] { press(BTN_INSPIRE); });
    EXPECT_EQ(model()->m_inspireCost, 10) << "no second confirmation";
    // The price shown is that of the next inspire, while m_inspireCost still holds the 10 just
    // paid.
    EXPECT_EQ(layer->getUi().inspirePrice->getString(), "20");
    EXPECT_EQ(layer->getUi().addDamage->getString(), "Bonus 20%");
    EXPECT_EQ(support::takeTip(), "Inspired");

    // Five inspires are the limit here: the price gives way to a text, and a further press only
    // brings a tip.
    exchange(BossController::kInspire, R"({"result":1,"data":{"atkInc":0.5,"guwuTimes":5,"gold":9}})",
             [this] { press(BTN_INSPIRE); });
    EXPECT_EQ(layer->getUi().inspirePrice->getString(), "Max");
    press(BTN_INSPIRE);
    EXPECT_EQ(support::takeTip(), "Cap");
}

TEST_F(BossLayerTest, AnyBonusFromTheServerShowsAsAPercentage) {
    // The fraction is cut, not rounded: 0.256 gives 25. Values beyond int stop at its limits, as
    // converting such a float directly is undefined in C++.
    const struct {
        const char* atkInc;
        const char* shown;
    } cases[] = {{"0.256", "Bonus 25%"}, {"1e30", "Bonus 2147483647%"}, {"-1e30", "Bonus -2147483648%"}};
    ASSERT_NE(open(running()), nullptr);
    for (const auto& c : cases) {
        exchange(BossController::kMainInfo, running(std::string(R"(,"atkInc":)") + c.atkInc),
                 [this] { layer->updateActiveState(0.0f); });
        EXPECT_EQ(layer->getUi().addDamage->getString(), c.shown) << c.atkInc;
    }
}

TEST_F(BossLayerTest, TheConfirmedFirstInspireReportsItsPrice) {
    MainModel::getInstance()->getMainParam()->gold = 100;
    ASSERT_NE(open(running()), nullptr);
    press(BTN_INSPIRE);
    ASSERT_FALSE(support::popups().empty());
    CustomPop* pop = support::popups().front();
    // Has to be in place before Ok, because Ok itself sends the request. The cost must be set on
    // this path too, not just on a direct press.
    server.answer(BossController::kInspire, R"({"result":1,"data":{"guwuTimes":1,"gold":90}})");
    pop->onBtnClicked(pop, engine::ui::Widget::TouchEventType::ENDED, CustomRetType::Ok);
    ASSERT_TRUE(runUntil([&] { return count(BossController::kInspire) == 1; }));
    EXPECT_EQ(model()->m_inspireCost, 10);
}

TEST_F(BossLayerTest, AShortPriceListLeavesTheLaterInspiresUnpriced) {
    // Two prices, for the first and second inspire. With guwuTimes at 2 the third is wanted, which
    // the list doesn't have, so the label stays blank and nothing may be sent.
    folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10096,20\n10097,10|20\n");
    // Dropped so that the shorter list is read in place of tables loaded before.
    DataManager::destroyInstance();
    MainModel::getInstance()->getMainParam()->gold = 100;
    ASSERT_NE(open(running(R"(,"guwuTimes":2)")), nullptr);
    EXPECT_EQ(layer->getUi().inspirePrice->getString(), "");
    press(BTN_INSPIRE);
    frame();
    EXPECT_EQ(sent(BossController::kInspire), 0u);
    EXPECT_TRUE(logs.contains("inspire price"));
}

TEST_F(BossLayerTest, ClearingTheCoolDownNeedsItsGoldAndHidesThePanelAtOnce) {
    ASSERT_NE(open(running(R"(,"CDSeconds":90)")), nullptr);
    EXPECT_TRUE(layer->getUi().reflush->isVisible());
    EXPECT_EQ(layer->getUi().coolDown->getString(), "01:30");
    // Below the price of 20, so the gold tip appears and nothing is cleared.
    MainModel::getInstance()->getMainParam()->gold = 10;
    press(BTN_REFRESH);
    EXPECT_TRUE(goldTipsShown());
    MainModel::getInstance()->getMainParam()->gold = 30;
    // The reply has no CDSeconds; the panel goes because the model sets the cool-down to 0 itself.
    // 30 gold less 20 leaves the 10 it reports.
    exchange(BossController::kClearCoolTime, R"({"result":1,"data":{"gold":10}})", [this] { press(BTN_REFRESH); });
    EXPECT_EQ(model()->m_clearCdCost, 20);
    EXPECT_FALSE(layer->getUi().reflush->isVisible());
    EXPECT_EQ(layer->getUi().clearPrice->getString(), "20");
    EXPECT_EQ(support::takeTip(), "Cleared");
}

TEST_F(BossLayerTest, BackFromAFightThatEndedTheEventShowsItEndedWithoutAsking) {
    Json::Value settlement;
    // Takes the data of an ordinary main reply and wraps it in info, the shape in which a fight's
    // settlement delivers it.
    Json::Reader().parse(running(), settlement);
    Json::Value data;
    data["info"] = settlement["data"];
    model()->parseEndLastFightToScene(data);
    // Must be set before the scene's first frame, where the layer would otherwise ask the server.
    model()->m_endFlag = 1;
    BossScene* scene = BossScene::create();
    ASSERT_NE(scene, nullptr);
    engine::Director::getInstance()->pushScene(scene);
    layer = scene->getLayer();
    frame();
    frame();
    EXPECT_EQ(sent(BossController::kMainInfo), 0u);
    EXPECT_TRUE(layer->getUi().activity->isVisible());
    EXPECT_EQ(layer->getUi().endCountDown->getString(), "Ended");
    EXPECT_FALSE(polling());
    EXPECT_FALSE(ticking());
    // Spent once shown, so it doesn't mark a later visit as ended.
    EXPECT_EQ(model()->m_endFlag, 0);
}

}  // namespace
