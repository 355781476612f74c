/*
 * Runs the guide engine from table rows to screen and server: a test hands rows to guide(), starts
 * a step through GuideManager, and then looks at the chains and trigger fields in center(), the
 * layers on the running scene, the log and the requests the server received. Taps and frames move
 * a started chain on; a current step of -1 means the chain is finished. The manager is a singleton
 * that keeps chains, trigger and restored progress, so tests that need a second set of rows or a
 * clean state destroy it before calling guide() again.
 */
#include "GuideWorld.h"

#include "FightModule/Screens/SceneFightLoading.h"
#include "GuideModule/Screens/ChatLayer.h"
#include "GuideModule/Screens/GuideLayer.h"
#include "MainModule/Screens/MainCityScene.h"
#include "ToolModule/CustomTips.h"
#include "engine/ui/Text.h"

#include <functional>

namespace {

using namespace std::chrono_literals;

class GuideEngineTest : public GuideWorld {
protected:
    // An unknown chain gives an empty list, so a comparison with the expected steps fails instead
    // of dereferencing null.
    static std::vector<int> stepsOf(int chainId) {
        std::vector<int> ids;
        if (const GuideChain* chain = center()->getChain(chainId)) {
            for (const GuideNode* node : chain->getNodes()) ids.push_back(node->nodeId);
        }
        return ids;
    }
    // Taps the middle of the pass-through area of "mask" at x 600.
    void tapMask() {
        engine::tap(engine::Vec2(600, 350));
        // Callers look at the layer and the current step straight after the tap, so the frame that
        // carries it out runs here.
        frame(0.02f);
    }
};

TEST_F(GuideEngineTest, ChainsFollowTheirRowsFromEachHeadInAscendingChainOrder) {
    // Chains 2 to 5 each hold one irregular link: 202 names 999, which has no row; 302 names 102,
    // which belongs to chain 1; 402 names 401, which its chain already holds; and chain 5 has two
    // heads, 501 and 601.
    guide({GuideRow(101, 1).rear(102).head(), GuideRow(102, 1).rear(103), GuideRow(103, 1),
           GuideRow(201, 2).rear(202).head(), GuideRow(202, 2).rear(999), GuideRow(301, 3).rear(302).head(),
           GuideRow(302, 3).rear(102), GuideRow(401, 4).rear(402).head(), GuideRow(402, 4).rear(401),
           GuideRow(501, 5).rear(502).head(), GuideRow(502, 5), GuideRow(601, 5).head()});
    struct Case {
        int chain;
        std::vector<int> steps;
    };
    const Case cases[] = {
        {1, {101, 102, 103}},  // to the end
        {2, {201, 202}},       // a missing row ends it
        {3, {301, 302}},       // another chain's row ends it
        {4, {401, 402}},       // a link back into the chain ends it
        {5, {601}},            // the later head replaces the chain
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chain);
        EXPECT_EQ(stepsOf(c.chain), c.steps);
        // With no progress restored, a chain stands at its head.
        EXPECT_EQ(currentId(c.chain), c.steps.front());
    }
    EXPECT_TRUE(logs.contains("GuideChain 4: step 402 leads back to step 401"));
    std::vector<int> order;
    // The order matters beyond this test: when several chains are due at once, a start takes the
    // one with the lowest id.
    for (const auto& entry : center()->getChains()) order.push_back(entry.first);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
    const GuideChain* one = center()->getChain(1);
    // nextNode points at the very node object held in the chain's list, not at an equal one, and
    // is null on the last step.
    EXPECT_EQ(one->getNodes().at(0)->nextNode, one->getNodes().at(1));
    EXPECT_EQ(one->getNodes().at(2)->nextNode, nullptr);
}

TEST_F(GuideEngineTest, TheChainMapHoldsOneReferenceToEachChain) {
    guide({GuideRow(101, 1).head()});
    GuideChain* chain = center()->getChain(1);
    // The count is read after a frame, so that references held just until the end of a frame are
    // gone and the lasting owners remain.
    frame();
    // This second reference keeps the chain alive past destroyInstance, so its count can still be
    // read: 2 is the map plus the test, 1 is the test alone, and the release below gives that one
    // up.
    chain->retain();
    EXPECT_EQ(chain->getReferenceCount(), 2u);
    GuideManager::destroyInstance();
    EXPECT_EQ(chain->getReferenceCount(), 1u);
    chain->release();
}

TEST_F(GuideEngineTest, RestoredProgressMovesAChainPastItsLastSavedGroup) {
    // Group 1 covers two steps, so restoring it must skip both: the chain goes to 103, the first
    // step after the group's last one, and not to 102.
    const std::vector<GuideRow> rows = {GuideRow(101, 1).rear(102).group(1).head(), GuideRow(102, 1).rear(103).group(1),
                                        GuideRow(103, 1).rear(104).group(2), GuideRow(104, 1).group(3)};
    struct Case {
        const char* guideMap;
        int current;
    };
    // The last entry mixes a chainId given as a string with a bare number; both elements are
    // skipped and the chain stays at its head, 101.
    const Case cases[] = {
        {R"([{"chainId":1,"groupId":1}])", 103},     {R"([{"chainId":1,"groupId":2}])", 104},
        {R"([{"chainId":1,"groupId":3}])", -1},   // the last group: finished
        {R"([{"chainId":1,"groupId":9}])", -1},   // no such group: finished
        {R"([{"chainId":7,"groupId":1}])", 101},  // no such chain: ignored
        {R"({"chainId":1,"groupId":1})", 101},    // not an array
        {R"([{"chainId":"1","groupId":1},3])", 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guideMap);
        // Restoring works once per manager, so a case run on the previous case's manager would be
        // ignored.
        GuideManager::destroyInstance();
        guide(rows);
        manager()->initGuideProcess(parsed(c.guideMap));
        EXPECT_EQ(currentId(1), c.current);
        // Only the first restore of a login counts.
        manager()->initGuideProcess(parsed(R"([{"chainId":1,"groupId":2}])"));
        // Had the second restore counted, the first case would now stand at 104 instead of 103.
        EXPECT_EQ(currentId(1), c.current);
    }
    EXPECT_TRUE(logs.contains("guideMap is not an array"));
    EXPECT_TRUE(logs.contains("guideMap entry without chainId and groupId skipped"));
}

TEST_F(GuideEngineTest, EachTriggerKindStartsOnlyOnItsOwnMoment) {
    using Start = std::function<bool(GuideManager*)>;
    // interId, cond and round go into the row, whose stage is 5 in all cases; start is the moment
    // that is tried against it.
    struct Case {
        const char* name;
        int cond;
        int interId;
        int round;
        Start start;
        bool started;
    };
    // For condition 5 the round column holds the level the player must have reached: the player is
    // level 10, so 10 starts and 11 does not. Battle start, battle end and the moment before the
    // battle take no round, so the row's round 2 does not hold them back. An interface of -1
    // stands for none and does not start a step, even when row and request agree on it.
    const Case cases[] = {
        {"battle start", 1, 10024, 2, [](GuideManager* m) { return m->startFightStartGuide(10024, 5); }, true},
        {"battle start, other stage", 1, 10024, 2, [](GuideManager* m) { return m->startFightStartGuide(10024, 6); },
         false},
        {"round start", 2, 10024, 2, [](GuideManager* m) { return m->startFightRoundGuide(10024, 5, 2); }, true},
        {"round start, other round", 2, 10024, 2, [](GuideManager* m) { return m->startFightRoundGuide(10024, 5, 3); },
         false},
        {"battle end", 3, 10024, 2, [](GuideManager* m) { return m->startFightEndGuide(10024, 5); }, true},
        {"battle end at battle start", 3, 10024, 2, [](GuideManager* m) { return m->startFightStartGuide(10024, 5); },
         false},
        {"interface", 4, 10024, 2, [](GuideManager* m) { return m->startGuide(10024); }, true},
        {"interface, other id", 4, 10024, 2, [](GuideManager* m) { return m->startGuide(10025); }, false},
        {"interface -1", 4, -1, 2, [](GuideManager* m) { return m->startGuide(-1); }, false},
        {"level 10 of 10", 5, 10001, 10, [](GuideManager* m) { return m->startGuide(10001); }, true},
        {"level 10 of 11", 5, 10001, 11, [](GuideManager* m) { return m->startGuide(10001); }, false},
        {"before the battle", 6, 10024, 2, [](GuideManager* m) { return m->startFightBeforeGuide(10024, 5); }, true},
        {"round end", 7, 10024, 2, [](GuideManager* m) { return m->startFightRoundEndGuide(10024, 5, 2); }, true},
        {"round end, other stage", 7, 10024, 2, [](GuideManager* m) { return m->startFightRoundEndGuide(10024, 4, 2); },
         false},
        {"enemy's turn", 8, 10024, 2, [](GuideManager* m) { return m->startFightEnemyBeforeGuide(10024, 5, 2); }, true},
        {"enemy's turn, other round", 8, 10024, 2,
         [](GuideManager* m) { return m->startFightEnemyBeforeGuide(10024, 5, 1); }, false},
        {"no such kind", 9, 10024, 2, [](GuideManager* m) { return m->startGuide(10024); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A chain started by one case, or the trigger it left, must not decide the next one.
        GuideManager::destroyInstance();
        guide({GuideRow(101, 1).at(c.interId).cond(c.cond).stage(5, c.round).head()});
        EXPECT_EQ(c.start(manager()), c.started);
    }
}

TEST_F(GuideEngineTest, BattleSettersLeaveTheInterfaceAndWhatTheyDoNotTake) {
    // No rows are needed, since just the trigger fields are looked at.
    guide({});
    center()->setRoundTrigger(5, 2);
    EXPECT_EQ(center()->getTriggerType(), 2);
    EXPECT_EQ(center()->getTriggerLevelId(), 5);
    EXPECT_EQ(center()->getTriggerRound(), 2);
    EXPECT_EQ(center()->getTriggerInterfaceId(), -1);
    // The battle end carries a stage but no round, so the round 2 set above stays; a caller cannot
    // take the round as belonging to the latest trigger.
    center()->setFightEndTrigger(6);
    EXPECT_EQ(center()->getTriggerType(), 3);
    EXPECT_EQ(center()->getTriggerLevelId(), 6);
    EXPECT_EQ(center()->getTriggerRound(), 2);
}

TEST_F(GuideEngineTest, AskingWhatIsDueChangesNothingButTheExecutableAskResetsTheTrigger) {
    guide({GuideRow(101, 1).head(), GuideRow(201, 2).head()});
    // These values differ from the cleared state of -1, which makes it visible whether an ask
    // touches the trigger.
    center()->setRoundTrigger(5, 2);
    // Of two chains due at once, the ask reports the higher chain id; a start takes the lower.
    ASSERT_NE(manager()->isGuide(10001), nullptr);
    EXPECT_EQ(manager()->isGuide(10001)->nodeId, 201);
    EXPECT_EQ(center()->getTriggerInterfaceId(), -1);
    EXPECT_EQ(center()->getTriggerType(), 2);
    // Unlike isGuide, this ask clears type, stage and round to -1, so a battle trigger set earlier
    // is lost after it. The chains themselves do not move: chain 1 is still at 101 below.
    ASSERT_NE(manager()->isGuideExecutable(10001), nullptr);
    EXPECT_EQ(center()->getTriggerType(), -1);
    EXPECT_EQ(center()->getTriggerLevelId(), -1);
    EXPECT_EQ(center()->getTriggerRound(), -1);
    EXPECT_EQ(currentId(1), 101);
    ASSERT_TRUE(manager()->startGuide(10001));
    EXPECT_EQ(center()->getRunningChain(), center()->getChain(1));
}

TEST_F(GuideEngineTest, NothingDueCallsEachCallbackOnceWithNoStep) {
    guide({GuideRow(101, 1).kind(1).canv("mask").head()});
    std::vector<const GuideNode*> started, ended;
    // Both callbacks run even when no step starts, with null for the step, so a callback must
    // check its argument before using it.
    manager()->setCallBack([&](GuideNode* node) { started.push_back(node); },
                           [&](GuideNode* node) { ended.push_back(node); });
    EXPECT_FALSE(manager()->startGuide(10002));
    // The first failed start used the callbacks up. This one finds none left, which is why each
    // list below holds a single null.
    EXPECT_FALSE(manager()->startGuide(10002));
    EXPECT_EQ(started, (std::vector<const GuideNode*>{nullptr}));
    EXPECT_EQ(ended, (std::vector<const GuideNode*>{nullptr}));
    EXPECT_EQ(center()->getRunningChain(), nullptr);
}

TEST_F(GuideEngineTest, StepsAtOneInterfaceFollowAtOnceAndTheChainPausesElsewhere) {
    // Steps 101 to 103 wait at the default interface 10001 and 104 at 10002, so the third tap is
    // the one that leaves the chain waiting.
    guide({GuideRow(101, 1).rear(102).kind(1).canv("mask").head(), GuideRow(102, 1).rear(103).kind(1).canv("mask"),
           GuideRow(103, 1).rear(104).kind(1).canv("mask"), GuideRow(104, 1).kind(1).at(10002).canv("mask")});
    // A battle's trigger left from before: the pause clears it with the interface.
    center()->setRoundTrigger(5, 2);
    ASSERT_TRUE(manager()->startGuide(10001));
    // Each tap ends one mask, and the next step's mask is already up after the same short frame,
    // without another startGuide.
    for (int step : {101, 102, 103}) {
        SCOPED_TRACE(step);
        ASSERT_NE(layerAt<GuideLayer>(GuideManager::kMaskZOrder), nullptr);
        EXPECT_EQ(manager()->getCurrentNode()->nodeId, step);
        tapMask();
    }
    EXPECT_EQ(layerAt<GuideLayer>(GuideManager::kMaskZOrder), nullptr);
    // A paused chain has no current node on the manager, yet it stays the running chain and
    // already points at 104, the step that waits for its interface.
    EXPECT_EQ(manager()->getCurrentNode(), nullptr);
    EXPECT_EQ(currentId(1), 104);
    EXPECT_EQ(center()->getRunningChain(), center()->getChain(1));
    EXPECT_EQ(center()->getTriggerInterfaceId(), -1);
    EXPECT_EQ(center()->getTriggerType(), -1);
    EXPECT_EQ(center()->getTriggerLevelId(), -1);
    EXPECT_EQ(center()->getTriggerRound(), -1);
    // The row sets no group, and the group logged is the step's own id, 101. Save points of such
    // rows carry that id too.
    EXPECT_TRUE(
        logs.contains("========chainId=1, groupId=101, nodeId=101, triggerInterfaceId=10001, "
                      "nextInterfaceId=-1, guideRes=mask========"));
}

TEST_F(GuideEngineTest, AHandOverStartsTheNextStepWithoutItsScreen) {
    // Step 102 waits at 10002. When 101 hands over to 10002 the two match and the mask of 102
    // comes up at once; with -1 nothing is handed over and the chain pauses at 102.
    for (int back : {10002, -1}) {
        SCOPED_TRACE(back);
        GuideManager::destroyInstance();
        guide({GuideRow(101, 1).rear(102).kind(1).back(back).canv("mask").head(),
               GuideRow(102, 1).kind(1).at(10002).canv("mask")});
        ASSERT_TRUE(manager()->startGuide(10001));
        tapMask();
        EXPECT_EQ(layerAt<GuideLayer>(GuideManager::kMaskZOrder) != nullptr, back != -1);
        EXPECT_EQ(manager()->getCurrentNode() != nullptr, back != -1);
        EXPECT_EQ(currentId(1), 102);
        // Taps away the mask of 102, so that the next pass does not find it on the same scene.
        if (layerAt<GuideLayer>(GuideManager::kMaskZOrder) != nullptr) tapMask();
    }
}

TEST_F(GuideEngineTest, ADialogueShowsItsLinesThenSavesAndReturnsToTheCity) {
    server.answer(10100, R"({"result":1})");
    connect();
    guide({GuideRow(101, 1).kind(2).group(7).save().chat("1|2|3").toCity().head()});
    ASSERT_TRUE(manager()->startGuide(10001));
    // One step covers the three lines: each tap raises chatIndex while the step stays 101, and the
    // tap on the last line ends it.
    for (int line = 0; line < 3; ++line) {
        SCOPED_TRACE(line);
        ASSERT_NE(layerAt<ChatLayer>(GuideManager::kLayerZOrder), nullptr);
        EXPECT_EQ(manager()->getCurrentNode()->nodeId, 101);
        EXPECT_EQ(manager()->getCurrentNode()->chatIndex, line);
        engine::tap(engine::Vec2(640, 360));
        frame(0.02f);
    }
    // The save point travels over the connection, so frames must run until the server has it.
    ASSERT_TRUE(runUntil([&] { return !bodiesOf(10100).empty(); }));
    // The group sent is the row's 7, not the step id 101.
    EXPECT_EQ(bodiesOf(10100), (std::vector<Json::Value>{savePoint(1, 7)}));
    EXPECT_EQ(currentId(1), -1);
    ASSERT_NE(dynamic_cast<MainCityScene*>(running()), nullptr);
    // The city takes the place of the scene before it; a pushed scene would make the stack 2 deep.
    EXPECT_EQ(engine::Director::getInstance()->getSceneStack().size(), 1u);
}

TEST_F(GuideEngineTest, ADialogueWithoutLinesOrRowsFinishesAtOnce) {
    // Each step lacks lines in its own way: 101 names none, 102 names rows that CHAT does not
    // have, and 103 has a list that cannot be read.
    guide({GuideRow(101, 1).rear(102).kind(2).head(), GuideRow(102, 1).rear(103).kind(2).chat("8|9"),
           GuideRow(103, 1).kind(2).chat("a|2")});
    // One bad entry empties the whole list: the 2 in "a|2" is not kept.
    EXPECT_TRUE(center()->getChain(1)->getNodes().at(2)->chatIds.empty());
    EXPECT_TRUE(logs.contains("GuideNode 103: chatGro is not a list of numbers: a|2"));
    // A single start runs through the three steps, because a dialogue with nothing to show goes on
    // by itself.
    manager()->startGuide(10001);
    EXPECT_EQ(currentId(1), -1);
    EXPECT_EQ(layerAt<ChatLayer>(GuideManager::kLayerZOrder), nullptr);
    // Row 9 is the second id of step 102, so a missing row is passed over and the next one is
    // still tried.
    EXPECT_TRUE(logs.contains("GuideManager: missing table row 9 in CHAT; that dialogue line is skipped"));
}

TEST_F(GuideEngineTest, ATutorialBattleLoadsTheFightAndGoesOn) {
    server.answer(10100, R"({"result":1})");
    connect();
    // Step 102 waits for a battle start, so the chain stops there once the battle step is done.
    guide({GuideRow(101, 1).rear(102).kind(3).save().stage(1234).head(), GuideRow(102, 1).at(10024).cond(1)});
    ASSERT_TRUE(manager()->startGuide(10001));
    // The loading scene becomes the running one with the next frame.
    frame();
    const auto* loading = dynamic_cast<SceneFightLoading*>(running());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getFightType(), FIGHT_TYPE_GUIDE);
    EXPECT_EQ(loading->getFightId(), 1234);
    // The chain moves on when the battle is launched and does not wait for its result.
    EXPECT_EQ(currentId(1), 102);
    ASSERT_TRUE(runUntil([&] { return !bodiesOf(14040).empty(); }));
    EXPECT_EQ(bodiesOf(14040), (std::vector<Json::Value>{parsed(R"({"fightId":1234})")}));
    // A save point of an empty step stores nothing either.
    GuideManager::destroyInstance();
    guide({GuideRow(101, 1).save().head()});
    ASSERT_TRUE(manager()->startGuide(10001));
    EXPECT_EQ(currentId(1), -1);
    // These frames give a save request time to arrive before its absence is checked. The server's
    // records were not cleared, so the check covers the battle step's save point as well.
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_TRUE(bodiesOf(10100).empty());
}

TEST_F(GuideEngineTest, AStepOfUnknownKindShowsNothingAndStays) {
    guide({GuideRow(101, 1).kind(9).head()});
    // The start still reports true: the step was due, and just its display is missing.
    EXPECT_TRUE(manager()->startGuide(10001));
    EXPECT_TRUE(logs.contains("GuideManager: step 101 has no kind 9 to show"));
    // Even an explicit next does not get past such a step, so the chain stays at 101.
    manager()->next();
    EXPECT_EQ(currentId(1), 101);
    EXPECT_EQ(running()->getChildrenCount(), 0u);
}

TEST_F(GuideEngineTest, TheNextFrameTriesOnlyTheFirstRequest) {
    guide({GuideRow(101, 1).kind(1).canv("mask").head(), GuideRow(201, 2).kind(1).at(10002).canv("mask").head()});
    // Interface 10002 is asked for first, so chain 2 starts although chain 1 has the lower id;
    // chain order counts among chains due at the same interface, not between requests.
    manager()->startGuideNextFrame(10002);
    manager()->startGuideNextFrame(10001);
    EXPECT_EQ(manager()->getCurrentNode(), nullptr);
    frame(0.02f);
    ASSERT_NE(manager()->getCurrentNode(), nullptr);
    EXPECT_EQ(manager()->getCurrentNode()->nodeId, 201);
    // The second request was dropped, not queued: another frame does not bring up chain 1.
    frame(0.02f);
    EXPECT_EQ(center()->getRunningChain(), center()->getChain(2));
}

TEST_F(GuideEngineTest, AFeatureOpensAtItsLevelAndTellsWhenClosed) {
    picture("Image/Icon/global/img_tishi_di.png", 200, 60);
    struct Case {
        FUNCTION_TYPE type;
        bool open;
        const char* tip;
    };
    const Case cases[] = {
        {FUNC_TAKE_CARD, true, nullptr},              // level 10 of 10
        {FUNC_MAZE, false, "Opens at level11level"},  // level 10 of 11
        {FUNC_TRAIN, false, nullptr},                 // no row
    };
    // The tip joins text 10218, the level needed and text 10001, so level 11 reads "Opens at
    // level" + "11" + "level".
    folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10218,Opens at level\n10001,level\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // With true as second argument a closed feature shows a tip; a feature without a row is
        // closed too, but has no level to name and shows none.
        EXPECT_EQ(manager()->isFunctionOpen(c.type, true), c.open);
        const auto* tips = layerAt<CustomTips>(CustomTips::kZOrder);
        ASSERT_EQ(tips != nullptr, c.tip != nullptr);
        if (tips == nullptr) continue;
        EXPECT_EQ(tips->getLabel()->getString(), c.tip);
        EXPECT_EQ(tips->getLabel()->getFontSize(), 35);
        // The next case looks for a tip on the same scene and would find this one.
        tips->getParent()->removeChild(const_cast<CustomTips*>(tips));
    }
    EXPECT_FALSE(manager()->isFunctionOpen(FUNC_MAZE, false));
    EXPECT_EQ(layerAt<CustomTips>(CustomTips::kZOrder), nullptr);
}

TEST_F(GuideEngineTest, ARefusedSaveIsSentAgainBeforeTheNextSavePointOfAnotherChain) {
    server.answer(10100, R"({"result":0,"msg":"busy"})");
    connect();
    // The two chains wait at different interfaces, so each start brings up one of them.
    guide({GuideRow(101, 1).kind(1).save().canv("mask").head(),
           GuideRow(201, 2).kind(1).at(10002).save().canv("mask").head()});
    ASSERT_TRUE(manager()->startGuide(10001));
    tapMask();
    // The refusal must have come back before the server's answer is changed, otherwise nothing
    // would be left to send again.
    ASSERT_TRUE(runUntil([&] { return logs.contains("progress chainId=1, groupId=101 was not saved"); }));
    EXPECT_TRUE(manager()->getController().hasUnsaved());
    server.answer(10100, R"({"result":1})");
    ASSERT_TRUE(manager()->startGuide(10002));
    tapMask();
    // Three requests are expected: the refused save of 101, the same one again, and then that of
    // 201. The old one goes first, so the server gets the progress in the order it was made.
    ASSERT_TRUE(runUntil([&] { return bodiesOf(10100).size() == 3; }));
    EXPECT_EQ(bodiesOf(10100), (std::vector<Json::Value>{savePoint(1, 101), savePoint(1, 101), savePoint(2, 201)}));
    EXPECT_FALSE(manager()->getController().hasUnsaved());
}

TEST_F(GuideEngineTest, ARefusedSaveIsSentAgainAfterTheReconnectLogin) {
    server.answer(11000, R"({"result":1,"hasRole":true,"data":{}})");
    server.answer(9999, R"({"result":1})");
    server.answer(10100, R"({"result":0,"msg":"busy"})");
    connect();
    GuideManager::destroyInstance();
    guide({GuideRow(101, 1).kind(1).save().canv("mask").head()});
    // The mask is put on the running scene, so there must be one before the step starts.
    ASSERT_TRUE(runUntil([&] { return running() != nullptr; }));
    ASSERT_TRUE(manager()->startGuide(10001));
    tapMask();
    ASSERT_TRUE(runUntil([&] { return logs.contains("was not saved"); }));
    server.answer(10100, R"({"result":1})");
    server.closeConnections();
    // The client has to notice the lost connection first; the records are then cleared so that
    // they hold just what follows the reconnect.
    ASSERT_TRUE(runUntil([&] { return logs.contains("============stopSocket============"); }));
    server.clearRecords();
    // The message finds the connection closed, and the first thing the server then receives is the
    // reconnect login 9999.
    link->sendMessage(14002, "{}");
    ASSERT_TRUE(runUntil([&] { return !bodiesOf(10100).empty(); }));
    EXPECT_EQ(bodiesOf(10100), (std::vector<Json::Value>{savePoint(1, 101)}));
    const std::vector<int> sent = requests();
    // With the login in front, the repeated save reaches a server that knows the player again.
    EXPECT_EQ(sent.front(), 9999);
}

}  // namespace
