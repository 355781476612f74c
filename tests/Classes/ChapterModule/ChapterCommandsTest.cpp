/*
 * Checks what the chapter controller sends, stores and announces. A command test hands exchange()
 * a server reply and the call that sends the request, then compares the request body, the
 * singleton models and the notices observers received. Controller, models and notices keep their
 * state between the steps of a test, so a test clears the notices just before the step it
 * measures, and selects a chapter or barrier before the commands that act on the selection. The
 * map and sweep tests also move time forward themselves, in frames of 20 ms.
 */
#include "CampaignWorld.h"
#include "Classes/GuideModule/GuideWorld.h"
#include "GiftMall/GiftPopModel.h"
#include "support/GiftWindows.h"
#include "support/fixtures/ChapterMapLayouts.h"
#include "support/fixtures/CityWindowLayouts.h"

#include "ChapterModule/Screens/LayerChapter.h"
#include "ChapterModule/Screens/LayerFrame.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace {

// The chapter commands against the loopback game server. Unless a test says otherwise the
// player has passed Gate and Wall (Wall with 5 fights today) and opened Keep.
class ChapterCommandsTest : public CampaignWorld {
protected:
    // The order matters: the server's records are cleared after connecting, so that bodies() shows
    // only what a test sends, and the notices come last, so that a test starts with an empty list
    // whatever progress() announced.
    ChapterCommandsTest() {
        connect();
        server.clearRecords();
        progress({record(kGate, 3), record(kWall, 3, 5), record(kKeep, 0)});
        notices.clear();
    }

    // times and entries are separate so that a reply can claim more rounds than it lists, such as
    // 50 rounds with 3 entries. Entry i pays 10 + i coins, which tells the entries apart: the
    // third pays 12. With storeTime left at 0 no mystery shop shows.
    static std::string sweepReply(int times, int entries, int storeTime = 0) {
        std::string list;
        for (int i = 0; i < entries; ++i) {
            if (i > 0) list += ",";
            list += R"({"coin":)" + std::to_string(10 + i) + R"(,"exp":5,"itemlist":{"2001":1}})";
        }
        return R"({"result":1,"data":{"times":)" + std::to_string(times) + R"(,"cleanUpItemList":[)" + list +
               R"(],"guankaStoreTime":)" + std::to_string(storeTime) +
               R"(,"gold":900,"pkgUsesize":3,"pkgsize":50,"petList":[],)"
               R"("itemList":[{"id":5,"templateId":10010,"stack":4,"stat":"I"}]}})";
    }
    // Frames of 20 ms until the sweep ends.
    void revealAll() {
        // The bound of 400 frames, 8 seconds of game time, keeps a sweep that does not end from
        // hanging the test. An empty list counts as still running. Only the newest state is looked
        // at, so a false left over from an earlier sweep would stop the loop before its first
        // frame.
        for (int i = 0; i < 400 && (notices.sweeping.empty() || notices.sweeping.back()); ++i) frame(0.02f);
    }
    long lastHeard(int command) const {
        // Searches from the newest entry back, so a command heard twice gives its later frame. The
        // -1 for a command not heard lets runUntil() wait for a push with >= 0, which works just
        // for the first push of that command in a test.
        for (auto it = recorder.heard.rbegin(); it != recorder.heard.rend(); ++it) {
            if (it->command == command) return it->frame;
        }
        return -1;
    }
};

TEST_F(ChapterCommandsTest, ProgressFillsTheStoreAndSkipsWhatIsNoChapter) {
    // The constructor has already filled the store, and a first progress behaves differently from
    // later ones, so the model is built anew. The observer belonged to the old instance and has to
    // be added again.
    ChapterModel::destroyInstance();
    model()->addObserver(&notices);
    controller()->procChapterData();
    // Dawn's barriers arrive as 101001, 101003, 101002, so the current barrier must not simply be
    // the last entry. The keys "0" and "abc" name no chapter; their barriers have to be dropped
    // although they carry three stars.
    const std::string reply =
        R"({"result":1,"data":{"fightRecord":{"10001":{"rewards":[1,7],"gkrecord":[)"
        R"({"id":101001,"daycount":2,"buycount":1,"star":3},{"id":101003,"star":0},{"id":101002,"star":2}]},)"
        R"("0":{"rewards":[1],"gkrecord":[{"id":100001,"star":3}]},"abc":{"gkrecord":[{"id":1,"star":3}]},)"
        R"("10002":{"rewards":[2],"gkrecord":[]}}}})";
    ASSERT_TRUE(exchange(ChapterController::kFightRecord, reply, [] { controller()->handleFightRecordData(); }));
    EXPECT_EQ(bodies(ChapterController::kFightRecord), (std::vector<std::string>{""}));
    const tagFightRecordChapterStory s = story();
    EXPECT_EQ(s.nCurChapterId, kDawn) << "a chapter without records is never the latest";
    EXPECT_EQ(s.nCurBarrierId, kKeep);
    // Only Dawn has barrier records; River's empty gkrecord adds no entry.
    EXPECT_EQ(s.mapPrevBarrier.size(), 1u);
    EXPECT_EQ(recordOf(s, kGate)->nDayCount, 2);
    EXPECT_EQ(recordOf(s, kGate)->nBuyCount, 1);
    EXPECT_TRUE(model()->isGetStarReward(kDawn, 1));
    EXPECT_FALSE(model()->isGetStarReward(kDawn, 2));
    EXPECT_TRUE(model()->isGetStarReward(kRiver, 2)) << "star states without records";
    EXPECT_TRUE(notices.ids.empty());

    // A refused progress shows its message and keeps the store.
    ASSERT_TRUE(exchange(ChapterController::kFightRecord, R"({"result":false,"msg":"Later"})",
                         [] { controller()->handleFightRecordData(); }));
    EXPECT_EQ(linktest::popups().size(), 1u);
    EXPECT_EQ(story().nCurBarrierId, kKeep);
}

TEST_F(ChapterCommandsTest, EnteringTheCampaignJumpsToTheDestination) {
    ASSERT_TRUE(support::writeChapterMapLayouts(folder.packageRoot()));
    LayerFrame* frameView = LayerFrame::create();
    engine::Director::getInstance()->getRunningScene()->addChild(frameView);
    controller()->handlePveData();
    LayerChapter* map = frameView->getLayerChapter();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(controller()->getChapterView(), map);
    EXPECT_EQ(notices.ids, (std::vector<int>{OBS_PARAM_TYPE_CHAPTER_STORY, OBS_PARAM_TYPE_CHAPTER_STORY}));
    // The map scrolls the destination's node to the view's centre: Dawn's stands left of it.
    engine::ui::ScrollView* view = map->getTouchScrollView();
    // 40 frames of 20 ms give a scroll 0.8 seconds to finish, so the position read is the resting
    // one and not a point on the way.
    auto scrolled = [&] {
        for (int i = 0; i < 40; ++i) frame(0.02f);
        return view->getInnerContainerPosition().x;
    };
    EXPECT_EQ(scrolled(), 0.0f) << "the latest chapter by default";

    // The default chapter stays set for later entries.
    progress({record(kGate, 3), record(kFord, 0)});
    // The progress just loaded makes River the latest chapter, so a position that still fits Dawn
    // shows that the earlier destination was used again.
    controller()->handlePveData();
    EXPECT_EQ(scrolled(), 0.0f);

    controller()->setDstChapter(kRiver);
    controller()->setDstBarrier(kBank);
    controller()->handlePveData();
    EXPECT_EQ(scrolled(), 0.0f) << "a chapter and a barrier open the chapter without a scroll";
    // The entry above used up the chapter, while the barrier is cleared here by hand. With neither
    // set, the next entry falls back to the latest chapter, which is now River.
    controller()->setDstBarrier(-1);
    controller()->handlePveData();
    const float river = ChapterModel::getInstance()->getChapterPos(kRiver).x + 120.0f;
    // Centring moves the inner container left by the node's x minus half the view's width, and
    // max() stops it at the map's right edge. With a view of 1000, a map of 3000 and a node at
    // 1500 the offset is -(1500 - 500) = -1000; a node at 2900 would ask for -2400 and get 1000 -
    // 3000 = -2000.
    const float riverCentred = std::max(view->getContentSize().width - view->getInnerContainerSize().width,
                                        -(river - view->getContentSize().width / 2.0f));
    EXPECT_FLOAT_EQ(scrolled(), riverCentred) << "the chapter was cleared; the latest is the destination";
    controller()->setDstChapter(kDawn);
    controller()->handlePveData();
    EXPECT_EQ(scrolled(), 0.0f);
    frameView->removeFromParent();
    // One more frame runs before the check, so the test does not demand that the controller is
    // gone within removeFromParent() itself.
    frame();
    EXPECT_EQ(ChapterController::existingInstance(), nullptr) << "the last frame takes the controller with it";
}

TEST_F(ChapterCommandsTest, AChapterAndBarrierDestinationOpensTheChapter) {
    ASSERT_TRUE(support::writeChapterMapLayouts(folder.packageRoot()));
    LayerFrame* frameView = LayerFrame::create();
    engine::Director::getInstance()->getRunningScene()->addChild(frameView);
    // Both ids have to be set before handlePveData(), which acts on them; a chapter alone would
    // only scroll the map.
    controller()->setDstChapter(kDawn);
    controller()->setDstBarrier(kWall);
    controller()->handlePveData();
    // The chapter's panel opened: its barrier list starts at the destination's level.
    EXPECT_EQ(notices.levels, (std::vector<BARRIER_LEVEL>{BARRIER_LEVEL_NORMAL}));
    frameView->removeFromParent();
}

TEST_F(ChapterCommandsTest, TheBarrierListSelectsByWhereThePlayerCameFrom) {
    // destination goes to setDstBarrier(), with -1 for none. selected, scrolled and fresh are the
    // expected nSelectedBarrier, nScrollBarrier and nNewBarrier; fresh is -1 when no barrier is to
    // be shown as new.
    struct Case {
        const char* name;
        int destination;
        CHAPTER_JUMP_TYPE jump;
        bool enterNext;
        int selected, scrolled, fresh;
    };
    // The fixture's stars decide the rows. After Wall comes Keep with 0 stars, so a win at Wall
    // moves on to Keep and marks it new. After Gate comes Wall with 3 stars, so the list stays on
    // Gate unless the next-barrier flag is set. From the item dialog the destination itself is
    // selected, even though its next barrier is unpassed.
    const Case cases[] = {
        {"the latest barrier without destination", -1, CHAPTER_JUMP_TYPE_FIGHT, false, kKeep, kKeep, -1},
        {"won fight: an unpassed next barrier is new", kWall, CHAPTER_JUMP_TYPE_FIGHT, false, kKeep, kKeep, kKeep},
        {"won fight: a passed next stays on the fought one", kGate, CHAPTER_JUMP_TYPE_FIGHT, false, kGate, kGate, -1},
        {"won fight: a passed next with the next-barrier flag", kGate, CHAPTER_JUMP_TYPE_FIGHT, true, kWall, kWall, -1},
        {"from the item dialog", kWall, CHAPTER_JUMP_TYPE_ITEM_SOURCE, false, kWall, kWall, -1},
    };
    controller()->onChapterSelected(kDawn);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three inputs are set in each round so that none carries over from the case before,
        // and the notices are cleared so that lists holds this case's list alone.
        notices.clear();
        controller()->setDstBarrier(c.destination);
        model()->setJumpType(c.jump);
        controller()->setEnterNextBarrier(c.enterNext);
        ASSERT_TRUE(controller()->onBarrierLevelSelected(BARRIER_LEVEL_NORMAL));
        ASSERT_EQ(notices.lists.size(), 1u);
        const tagUI_BARRIER_LIST_PARAM& list = notices.lists[0];
        EXPECT_EQ(list.nSelectedBarrier, c.selected);
        EXPECT_EQ(list.nScrollBarrier, c.scrolled);
        EXPECT_EQ(list.nNewBarrier, c.fresh);
        ASSERT_EQ(list.vcBarrierParam.size(), 3u);
        EXPECT_EQ(list.vcBarrierParam[2].bBoss, true);
        EXPECT_EQ(list.vcBarrierParam[0].nStar, 3);
        EXPECT_EQ(list.vcBarrierParam[0].mapFirstReward, (std::map<int, int>{{2001, 2}}));
    }
    // Crown, Dawn's hard barrier, has no record yet, so there is nothing to list at that level.
    EXPECT_FALSE(controller()->onBarrierLevelSelected(BARRIER_LEVEL_HARD)) << "an unopened level";
    controller()->onChapterSelected(10005);
    EXPECT_FALSE(controller()->onBarrierLevelSelected(BARRIER_LEVEL_NORMAL)) << "an open chapter without records";
    controller()->onChapterSelected(-1);
    EXPECT_FALSE(controller()->handleChapterDetail());
}

TEST_F(ChapterCommandsTest, ThePanelRecordOfTheSelectedBarrier) {
    select(kGate);
    ASSERT_EQ(notices.panels.size(), 1u);
    // Every use of this reference comes before the next select(), which appends to panels and
    // could move the element it refers to.
    const tagUI_BARRIER_INFO_PARAM& gate = notices.panels[0];
    EXPECT_EQ(gate.title, "1-1 Gate");
    EXPECT_TRUE(gate.bHasRecord);
    EXPECT_EQ(gate.star, 3);
    EXPECT_EQ(gate.curPower, 30);
    EXPECT_EQ(gate.mapRewardShow, (std::map<int, std::vector<int>>{{2001, {801, 4}}}));
    EXPECT_EQ(controller()->getCurrSelectedBarrier(), kGate);

    select(kCrown);
    EXPECT_FALSE(notices.panels.back().bHasRecord);
    // 101009 maps to chapter 10001, which the tables know, so a panel is still sent, but with id
    // -1 and type 99. 103001 below maps to chapter 10003, which they lack, and sends no panel at
    // all.
    select(101009);
    EXPECT_EQ(notices.panels.back().id, -1) << "an unknown barrier of a known chapter";
    EXPECT_EQ(notices.panels.back().type, 99);
    const size_t shown = notices.panels.size();
    select(103001);
    EXPECT_EQ(notices.panels.size(), shown) << "an unknown chapter";
    // Calls the controller directly in place of select(), to pair Dawn with Ford, a barrier of
    // River.
    controller()->onChapterSelected(kDawn);
    controller()->onBarrierSelected(kFord);
    EXPECT_EQ(notices.panels.size(), shown) << "a barrier of another chapter";
    // Taking the view away also clears the selection, so a later question gets -1 and not the last
    // barrier.
    controller()->setBarrierView(nullptr);
    EXPECT_EQ(controller()->getCurrSelectedBarrier(), -1);
}

TEST_F(ChapterCommandsTest, SweepChecksCountPowerFightsAndTickets) {
    progress({record(kGate, 3, 0), record(kWall, 3, 5), record(kKeep, 0), record(kFord, 3), record(kBank, 3)});
    // most is the result of getMaxSweepCount(), pre that of handlePreStartSweep(), and out the
    // count the latter passes back. A negative result is a refusal: -3 for power, -4 for fights
    // and, from handlePreStartSweep() alone, -2 for tickets.
    struct Case {
        int barrier, count, power, tickets;
        int most, pre, out;
        std::string msg;
    };
    // A sweep of Gate costs 6 power and Gate allows 5 fights a day. With 18 power the 5 asked for
    // shrink to 18 / 6 = 3; with 5 power not even one is possible. In the fourth row power and
    // fights allow all 4, but 2 tickets do not cover them: the result is -2 while out still
    // carries the 4. Bank's 9 shrink to its 5 daily fights.
    const Case cases[] = {
        {kGate, 5, 18, 10, 3, 3, 3, ""},
        {kGate, 5, 5, 10, -3, -3, -1, "No power"},
        {kWall, 5, 30, 10, -4, -4, -1, "No fights left"},
        {kGate, 4, 30, 2, 4, -2, 4, ""},
        {kBank, 9, 0, 10, 5, 5, 5, ""},  // costs nothing: power sets no limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.barrier * 100 + c.count);
        select(c.barrier);
        MainModel::getInstance()->getMainParam()->power = c.power;
        HeroData::holdItems({HeroData::item(5, ChapterController::kSweepTicket, c.tickets)});
        std::string msg;
        EXPECT_EQ(controller()->getMaxSweepCount(c.count, msg), c.most);
        EXPECT_EQ(msg, c.msg);
        // The -1 has to survive a refusal for power or fights, as those rows expect.
        int out = -1;
        EXPECT_EQ(controller()->handlePreStartSweep(c.count, msg, out), c.pre);
        EXPECT_EQ(out, c.out);
    }
}

TEST_F(ChapterCommandsTest, ASweepSettlesTheStoresThenRevealsOneResultAtATime) {
    select(kGate);
    std::string msg;
    // Selecting Gate sends a panel of its own, so clearing here leaves only what the sweep
    // announces.
    notices.clear();
    ASSERT_TRUE(exchange(ChapterController::kStartSweep, sweepReply(3, 3, 2'000'000'000),
                         [&] { ASSERT_TRUE(controller()->handleStartSweep(3, msg, 0)); }));
    EXPECT_EQ(bodies(ChapterController::kStartSweep),
              (std::vector<std::string>{R"({"flag":0,"guankaId":101001,"times":3})"}));
    const long replied = lastHeard(ChapterController::kStartSweep);
    EXPECT_EQ(notices.ids, (std::vector<int>{OBS_PARAM_TYPE_SWEEP_STATE, OBS_PARAM_TYPE_CHAPTER_DETAIL,
                                             OBS_PARAM_TYPE_STAR_REWARD}));
    EXPECT_EQ(notices.sweeping, (std::vector<bool>{true}));
    // The day count rises by all three rounds once the reply is in, before a single result is
    // shown. Gold and tickets are likewise the reply's values, 900 and 4.
    EXPECT_EQ(recordOf(story(), kGate)->nDayCount, 3);
    EXPECT_TRUE(MysteryShopModel::getInstance()->getIsMainShow());
    EXPECT_TRUE(MysteryShopModel::getInstance()->getIsInterShow());
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 900);
    EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(ChapterController::kSweepTicket), 4);
    EXPECT_TRUE(purchases().empty()) << "paid with tickets";

    revealAll();
    ASSERT_EQ(notices.settlements.size(), 3u);
    // The first result shows one frame after the reply and the others 100 frames apart, which is
    // 100 x 0.02 = 2 seconds. A notice carries all results so far, so the sizes grow from 1 to 3.
    EXPECT_EQ(notices.settledAt, (std::vector<long>{replied + 1, replied + 101, replied + 201}));
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(notices.settlements[i].size(), i + 1);
    const tagSweepSettlement& third = notices.settlements[2][2];
    EXPECT_EQ(third.nRound, 3);
    EXPECT_EQ(third.nCoin, 12);
    EXPECT_EQ(third.nPower, -6);
    EXPECT_EQ(third.vcItems, (std::vector<std::pair<int, int>>{{2001, 1}}));
    EXPECT_EQ(notices.sweeping, (std::vector<bool>{true, false}));
    EXPECT_TRUE(logs.contains("+++++++++++++++++ sweep 4, size = 3"));
}

TEST_F(ChapterCommandsTest, AGoldSweepIsReportedAndAPushStartsTheRevealOver) {
    select(kGate);
    std::string msg;
    ASSERT_TRUE(exchange(ChapterController::kStartSweep, sweepReply(2, 2),
                         [&] { ASSERT_TRUE(controller()->handleStartSweep(2, msg, 1)); }));
    // Flag 1 pays with gold, which is reported as a purchase with the name, the count and the
    // price in that order.
    ASSERT_EQ(purchases().size(), 1u);
    EXPECT_EQ(purchases()[0].args.at(0).asString(), "Sweep");
    EXPECT_EQ(purchases()[0].args.at(1).asInt(), 2);
    EXPECT_DOUBLE_EQ(purchases()[0].args.at(2).asDouble(), 15.0);
    EXPECT_FALSE(MysteryShopModel::getInstance()->getIsMainShow()) << "no mystery shop";
    // One frame shows the first of two results and leaves the reveal half done, the state the push
    // has to interrupt.
    frame(0.02f);
    ASSERT_EQ(notices.settlements.size(), 1u);

    // A push while the reveal runs: more rounds than entries settle only the entries.
    notices.clear();
    server.push(ChapterController::kSweepSettlement, sweepReply(50, 3));
    ASSERT_TRUE(runUntil([&] { return lastHeard(ChapterController::kSweepSettlement) >= 0; }));
    // The push lists 3 entries, 2 of which the first sweep had already counted, so the day count
    // goes from 2 to 3. The claimed 50 rounds do not enter the sum.
    EXPECT_EQ(recordOf(story(), kGate)->nDayCount, 3) << "only the newly settled entry counts";
    revealAll();
    ASSERT_EQ(notices.settlements.size(), 3u);
    EXPECT_EQ(notices.settlements.back().size(), 3u) << "the new results";
    // There is no second true: the sweep was still running when the push came, so only its end is
    // announced.
    EXPECT_EQ(notices.sweeping, (std::vector<bool>{false}));

    // A refused sweep changes nothing but says the sweep is over, so its screen lets go.
    notices.clear();
    ASSERT_TRUE(exchange(ChapterController::kStartSweep, R"({"result":0,"msg":"No"})",
                         [&] { ASSERT_TRUE(controller()->handleStartSweep(1, msg, 0)); }));
    EXPECT_EQ(notices.ids, (std::vector<int>{OBS_PARAM_TYPE_SWEEP_STATE}));
    EXPECT_EQ(notices.sweeping, (std::vector<bool>{false}));
    EXPECT_EQ(recordOf(story(), kGate)->nDayCount, 3);
    // Gate has used 3 of its 5 fights, so 3 more do not fit into the 2 left. handleStartSweep()
    // refuses the whole request, while handlePreStartSweep() would cut the count down.
    EXPECT_FALSE(controller()->handleStartSweep(3, msg, 0));
    EXPECT_EQ(msg, "No fights left");
}

TEST_F(ChapterCommandsTest, ASweepStartOpensItsGiftOffersOutsideTheSweepTutorial) {
    ASSERT_TRUE(support::writeLayout(folder.packageRoot() + GiftPopLayer::kLayoutFile, support::giftPopLayout()));
    select(kGate);
    std::string msg;
    const auto sweepWithOffer = [&](int id) {
        std::string reply = sweepReply(1, 1);
        // The last two characters of the reply close data and the root object, so inserting in
        // front of them makes packageStatus a member of data.
        reply.insert(reply.size() - 2, R"(,"packageStatus":[{"id":)" + std::to_string(id) + R"(,"price":"60"}])");
        ASSERT_TRUE(exchange(ChapterController::kStartSweep, reply,
                             [&] { ASSERT_TRUE(controller()->handleStartSweep(1, msg, 0)); }));
        revealAll();
    };

    sweepWithOffer(41);
    EXPECT_EQ(support::giftWindows(), (std::vector<std::pair<int, int>>{{41, GiftPopModel::kWindowZOrder}}));
    EXPECT_EQ(GiftPopModel::getInstance()->getOffers()[0].price, "60");

    // A settlement push carries no offers of its own.
    server.push(ChapterController::kSweepSettlement, sweepReply(1, 1));
    ASSERT_TRUE(runUntil([&] { return lastHeard(ChapterController::kSweepSettlement) >= 0; }));
    revealAll();
    EXPECT_EQ(GiftPopModel::getInstance()->getOffers().size(), 1u);

    // The sweep's tutorial step runs: no window.
    folder.writePackageTable(DATA_GUIDE, guideCsv({GuideRow(101, 1).at(ChapterController::kGuideSweep).head()}));
    // After the table changes, DataManager and GuideManager both have to let go of what they hold,
    // or the sweep would still run under the old guide state.
    DataManager::getInstance()->resetAll();
    GuideManager::destroyInstance();
    sweepWithOffer(42);
    EXPECT_EQ(support::giftWindows().size(), 1u);
    EXPECT_EQ(GiftPopModel::getInstance()->getOffers()[0].id, 41);
}

TEST_F(ChapterCommandsTest, AStarBoxOfTheOpenChapterIsMarkedTaken) {
    controller()->onChapterSelected(kDawn);
    // The reply names the chapter selected above, which is what lets the box be marked. The second
    // reply below names 10002 while Dawn is still open: its gold is stored, but box 3 stays
    // unmarked and nothing is announced.
    const std::string reply =
        R"({"result":1,"data":{"zhangjieId":10001,"changeInfo":{"gold":950,"coin":70,"itemList":[],"petList":[]}}})";
    ASSERT_TRUE(exchange(ChapterController::kStarReward, reply, [] { controller()->handleStarReward(2); }));
    EXPECT_EQ(bodies(ChapterController::kStarReward),
              (std::vector<std::string>{R"({"starIndex":2,"zhangjieId":10001})"}));
    EXPECT_EQ(notices.ids, (std::vector<int>{OBS_PARAM_TYPE_GET_STAR_REWARD, OBS_PARAM_TYPE_STAR_REWARD,
                                             OBS_PARAM_TYPE_CHAPTER_STORY}));
    EXPECT_TRUE(model()->isGetStarReward(kDawn, 2));
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 950);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->coin, 70);

    notices.clear();
    const std::string other = R"({"result":1,"data":{"zhangjieId":10002,"changeInfo":{"gold":940,"coin":60}}})";
    ASSERT_TRUE(exchange(ChapterController::kStarReward, other, [] { controller()->handleStarReward(3); }));
    EXPECT_TRUE(notices.ids.empty());
    EXPECT_FALSE(model()->isGetStarReward(kDawn, 3));
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 940);
}

TEST_F(ChapterCommandsTest, AResetIsPricedBeforeTheCountRises) {
    select(kWall);
    notices.clear();
    // The result is the gold that would remain, 1000 held minus the first price of 10.
    EXPECT_EQ(controller()->handlePreResetBarrier(), 1000 - 10);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(exchange(ChapterController::kResetBarrier, R"({"result":1,"data":{"gold":990,"guankaId":101002}})",
                             [] { controller()->handleResetBarrier(); }));
    }
    EXPECT_EQ(bodies(ChapterController::kResetBarrier).at(0), R"({"guankaId":101002})");
    std::vector<double> prices;
    for (const platform::JavaCall& call : purchases()) {
        EXPECT_EQ(call.args.at(0).asString(), "Reset");
        prices.push_back(call.args.at(2).asDouble());
    }
    // A price is looked up with the count from before its own reset, so the first one costs 10,
    // the price for none bought, although the count is 1 afterwards.
    EXPECT_EQ(prices, (std::vector<double>{10, 20, 50, 50}));
    const tagFightRecordChapterStory after = story();
    const tagFightRecordBarrier* wall = recordOf(after, kWall);
    EXPECT_EQ(wall->nBuyCount, 4);
    EXPECT_EQ(wall->nDayCount, 0);
    // The gold is the reply's value. Taking the four prices, 130 in all, from the 1000 held would
    // give 870.
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 990);
    EXPECT_EQ(notices.panels.size(), 4u);
    EXPECT_EQ(BarrierModel::getInstance()->getCurVipLeftTimes(kWall), 1 - 4) << "not clamped";
    EXPECT_EQ(BarrierModel::getInstance()->getBarrierResetCost(kCrown), 10) << "no record: no reset bought";
}

TEST_F(ChapterCommandsTest, MissingPricesCostNothing) {
    // The one row left has a blank value, and a price without a usable value comes out as 0, while
    // the sweep time falls back to 2 seconds. DataManager is dropped so that the next read takes
    // this table.
    folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10071,\n");
    DataManager::destroyInstance();
    EXPECT_EQ(BarrierModel::getInstance()->getBarrierResetCost(kWall), 0);
    EXPECT_EQ(BarrierModel::getInstance()->getSweepPrice(), 0);
    EXPECT_FLOAT_EQ(BarrierModel::getInstance()->getSweepTime(), 2.0f);
    EXPECT_EQ(BarrierModel::getInstance()->getCurVipLeftTimes(-1), 0);
    EXPECT_EQ(BarrierModel::getInstance()->getBarrierResetCost(-1), 0);
}

}  // namespace
