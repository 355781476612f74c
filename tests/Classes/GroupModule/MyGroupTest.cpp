/*
 * Checks the guild model and its commands without opening a window: a test sends a command, the
 * scripted server answers, and the model, the player record, the notices and the reported
 * purchases are compared with the reply. Most tests begin with loadGuild(), which gives them the
 * seven members and the three buildings to change. Several replies do not say what they refer to,
 * so the building, applicant or emblem must be stored in the model before the command is sent. The
 * model is shared, so loops load the guild again where a pass depends on fresh data.
 */
#include "Classes/GroupModule/GuildWorld.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using support::parsed;

// Seven members around the player (role 500): online 7 (an unknown position), 4 and 500
// (vice leaders, 4 giving more), 1; offline 2 (the leader), then 5 and 6, equal but for 5's
// later login.
constexpr const char* kMembers =
    R"([{"id":1,"onlineflag":true,"position":3,"giftTotal":10,"level":5},)"
    R"({"id":2,"onlineflag":false,"position":1,"giftTotal":100,"level":50,"lastLoginTime":1000},)"
    R"({"id":500,"onlineflag":true,"position":2,"giftTotal":10,"level":5,"nickname":"Me","petResId":41001,)"
    R"("viplevel":3,"totalAtk":900,"matrixIds":[{"id":41001,"stars":3},{"id":-1,"stars":0}]},)"
    R"({"id":4,"onlineflag":true,"position":2,"giftTotal":20,"level":1},)"
    R"({"id":5,"onlineflag":false,"position":3,"giftTotal":0,"level":10,"lastLoginTime":3000},)"
    R"({"id":6,"onlineflag":false,"position":3,"giftTotal":0,"level":10,"lastLoginTime":2000},)"
    R"({"id":7,"onlineflag":true,"position":9}])";

// The level is the hall's, while storeLvl sets both the store and the hunt building. A building's
// row id is its type times 100 plus its level: the defaults give 102, 201 and 301. The members are
// pasted in as JSON text.
std::string guildReply(const std::string& members = kMembers, int storeLvl = 1, int level = 2) {
    return R"({"result":1,"data":{"bId":88,"bangPai":{"bangpai":{"checkFlag":false,"needLvl":12,"level":)" +
           std::to_string(level) + R"(,"storeLvl":)" + std::to_string(storeLvl) +
           R"(,"name":"Oaks","resId":2,"leader":"Bo","curNum":9,"maxNum":20,"orderNum":4},"member":)" + members +
           R"(},"activity":{"price":20,"actCount":1,"dropoutId":7,"type":1,"actList":[0,4]}}})";
}

class MyGroupTest : public GuildTest {
protected:
    MyGroupTest() { connect(); }
    void loadGuild(const std::string& reply = guildReply()) {
        exchange(MyGroupController::kGroupMain, reply, [] { commands()->sendGetGroupMainMsg(); });
    }
    // Ids in the order in which the model keeps them, so a comparison checks the sorting as well
    // as the content.
    static std::vector<int> memberIds() {
        std::vector<int> ids;
        for (const PlayerInfo& p : *guild()->getAllPlayerInfo()) ids.push_back(p.id);
        return ids;
    }
};

TEST_F(MyGroupTest, TheGuildReplyFillsTheRecordMembersBuildingsAndActivity) {
    // The model places the nine prizes by std::rand, so the seed is set right before the load. The
    // order itself is not checked, only that the same seed repeats it.
    std::srand(5);
    loadGuild();
    EXPECT_EQ(notices.heard, (std::vector<std::string>{"guild:30014"}));
    const MyGroupData& g = *guild()->getMyGroupInfo();
    // The last value, viceNum, is not in the reply; it is counted from the members with position
    // 2, here 4 and 500.
    EXPECT_EQ((std::vector<int>{g.id, g.level, g.resId, g.curNum, g.maxNum, g.orderNum, g.viceNum}),
              (std::vector<int>{88, 2, 2, 9, 20, 4, 2}));
    EXPECT_EQ(g.name + "/" + g.leader, "Oaks/Bo");
    // Online members come first, then the lower position, then the larger gift total, and at the
    // end the later login. Member 7 leads because its position 9 is read as POST_NONE, and the
    // leader, 2, follows every online member because he is offline.
    EXPECT_EQ(memberIds(), (std::vector<int>{7, 4, 500, 1, 2, 5, 6}));
    EXPECT_EQ(guild()->getPlayerInfoByUid(7)->position, POST_NONE);

    const MyInfo& me = *guild()->getMyInfo();
    EXPECT_EQ(me.credit, 40);
    EXPECT_EQ(me.info.nickname, "Me");
    EXPECT_EQ((std::vector<int>{me.info.petResId, me.info.viplevel, me.info.totalAtk}),
              (std::vector<int>{41001, 3, 900}));
    // The slot with id -1 is kept, so the list has two entries and positions are not shifted.
    ASSERT_EQ(me.info.matrixIds.size(), 2u);
    EXPECT_EQ(me.info.matrixIds[0].id, 41001);
    EXPECT_EQ(me.info.matrixIds[0].stars, 3);

    EXPECT_EQ(guild()->getJoinLimit()->level, 12);
    EXPECT_EQ(guild()->getJoinLimit()->type, JOIN_FREE);

    struct BuildingCase {
        BuildType type;
        int id, resId, reset;
        const char* current;
    };
    const BuildingCase buildings[] = {{BUILD_HALL, 102, 12, 0, "hall 2"},
                                      {BUILD_STORE, 201, 21, 0, "store 1"},
                                      {BUILD_ACTIVITY, 301, 31, 3, "hunt 1"}};
    ASSERT_EQ(guild()->getGroupBuildInfo()->size(), 3u);
    for (const BuildingCase& c : buildings) {
        SCOPED_TRACE(c.type);
        const BuildInfo& b = *guild()->getBuildInfoByID(c.type);
        EXPECT_EQ((std::vector<int>{b.id, b.resId, b.reset}), (std::vector<int>{c.id, c.resId, c.reset}));
        EXPECT_EQ(b.current, c.current);
    }

    const std::vector<ActivityBuildInfo>& rows = *guild()->getGroupActivityBuildInfo();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name + "/" + rows[1].name, "Hunt/Boss") << "table order, whatever the sort value";
    EXPECT_EQ(rows[0].show, (std::vector<int>{11, 12}));
    EXPECT_TRUE(rows[1].show.empty());

    const ActivityInfo& hunt = *guild()->getGroupActivityInfo();
    // Price, count, dropout id, type and actList are in the reply. The last two values here,
    // itemShow and the prizes are not: they are filled in on the client's side.
    EXPECT_EQ((std::vector<int>{hunt.price, hunt.actCount, hunt.dropoutId, hunt.type, hunt.heroShow, hunt.specialitem}),
              (std::vector<int>{20, 1, 7, 1, 41001, 9}));
    EXPECT_EQ(hunt.actList, (std::vector<int>{0, 4}));
    EXPECT_EQ(hunt.itemShow, (std::vector<int>{21, 22}));
    // A copy, since sorting the model's own list would destroy the order that is compared below.
    std::vector<std::vector<int>> prizes = hunt.itemBox;
    std::sort(prizes.begin(), prizes.end());
    std::vector<std::vector<int>> table;
    for (int i = 1; i <= 9; ++i) table.push_back({i, i});
    EXPECT_EQ(prizes, table) << "a permutation of the table's nine";
    // Also a copy: hunt refers to the model's record, which the second load writes again. Without
    // it the comparison would be of the new order with itself.
    const std::vector<std::vector<int>> firstOrder = hunt.itemBox;
    // The first load has used up random numbers, so the seed must be set again for the second to
    // draw the same ones.
    std::srand(5);
    loadGuild();
    EXPECT_EQ(guild()->getGroupActivityInfo()->itemBox, firstOrder) << "the same seed places them alike";
}

TEST_F(MyGroupTest, AMissingBuildingRowStopsTheWalkAndTheOwnRecordOutlivesAListWithoutThePlayer) {
    loadGuild();
    // Store level 2 asks for row 202, which the table lacks. The id is set all the same, but the
    // texts stay empty, and the walk ends before it comes to the hunt building. The hall, at level
    // 1, was done before that.
    loadGuild(guildReply(R"([{"id":1,"position":1}])", 2, 1));
    EXPECT_EQ(guild()->getBuildInfoByID(BUILD_HALL)->current, "hall 1");
    EXPECT_EQ(guild()->getBuildInfoByID(BUILD_STORE)->id, 202);
    EXPECT_EQ(guild()->getBuildInfoByID(BUILD_STORE)->current, "") << "no row 202";
    EXPECT_EQ(guild()->getBuildInfoByID(BUILD_ACTIVITY)->current, "") << "row 302 is not reached";
    // Counted anew for each reply: the two vice leaders of the first load are gone.
    EXPECT_EQ(guild()->getMyGroupInfo()->viceNum, 0);
    // Role 500 is not in the second list, so the player's own record keeps what the first reply
    // gave it.
    EXPECT_EQ(guild()->getMyInfo()->info.id, 500);
    EXPECT_EQ(guild()->getMyInfo()->info.nickname, "Me");
}

// A missing row is silent at level 0 and at one past the last level, because reaching these is
// normal. With hall rows 101 and 102, level 3 asks for 103 and says nothing, while level 5 asks
// for 105 with 104 missing too, and is logged.
TEST_F(MyGroupTest, BuildingsOfNoGuildAndPastTheLastLevelAreProbesWhileAnotherMissingRowIsLogged) {
    // Hall, store and hunt levels; the fixture's rows are 101, 102, 201 and 301.
    struct Case {
        int hall;
        int store;
        std::string logged;
    } const cases[] = {
        {0, 0, ""},   // a reply without a guild: every building at level 0
        {3, 1, ""},   // the hall one past its last level
        {2, 2, ""},   // the store one past its last level (the walk stops there)
        {1, 1, ""},
        {5, 1, "MyGroupModel: missing table row 105 in Building_Level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hall);
        // Made anew in each pass, so that the count covers one load only.
        engine::LogCapture logs;
        loadGuild(c.hall == 0 ? R"({"result":1,"data":{"bId":0,"applyList":{"totalNum":0}}})"
                              : guildReply(kMembers, c.store, c.hall));
        EXPECT_EQ(logs.count("missing table row"), c.logged.empty() ? 0u : 1u);
        EXPECT_TRUE(c.logged.empty() || logs.contains(c.logged));
    }
}

// Flag 6 alone does not decide: with guild 77 the join window is told as well, with guild 0 only
// the guild side is. A successful push empties the members, the buildings and the player's own
// record, whichever flag it has; a refused one leaves everything and is told as 19999.
TEST_F(MyGroupTest, ThePushWritesThePlayerRecordAndTellsTheJoinWindowOnlyOfAnAcceptance) {
    struct Case {
        const char* push;
        int guildId;
        const char* name;
        std::vector<std::string> heard;
        bool emptied;
    };
    const Case cases[] = {
        {R"({"result":1,"data":{"bangpaiId":77,"bangpaiName":"Elms","flag":6}})", 77, "Elms",
         {"join:99006", "guild:99006"}, true},
        {R"({"result":1,"data":{"bangpaiId":0,"bangpaiName":"","flag":6}})", 0, "", {"guild:99006"}, true},
        {R"({"result":1,"data":{"bangpaiId":0,"bangpaiName":"","flag":2}})", 0, "", {"guild:99006"}, true},
        {R"({"result":0,"data":{"bangpaiId":0,"bangpaiName":"","flag":2}})", 88, "Oaks", {"guild:19999"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.push);
        // The pass before may have emptied the model, so guild and player record are both set
        // again. Only then can the refused push show that 88 and Oaks survive.
        loadGuild();
        MainModel::getInstance()->setGroupInfo(88, "Oaks");
        pushed(MyGroupController::kPush, c.push);
        EXPECT_EQ(player()->bangpaiId, c.guildId);
        EXPECT_EQ(player()->bangpaiName, c.name);
        EXPECT_EQ(notices.heard, c.heard);
        EXPECT_EQ(guild()->getAllPlayerInfo()->empty(), c.emptied);
        EXPECT_EQ(guild()->getGroupBuildInfo()->empty(), c.emptied);
        EXPECT_EQ(guild()->getMyInfo()->info.id, c.emptied ? 0 : 500);
        if (c.emptied) {
            // Compared only for successful pushes, as the model is not expected to take anything
            // from a refused one.
            EXPECT_EQ(guild()->getFlagPushMsg(), reply::toInt(reply::object(parsed(c.push), "data"), "flag"));
        }
    }
}

TEST_F(MyGroupTest, AnExpulsionOnlyTellsWhileLeavingAndDisbandingEndTheMembership) {
    loadGuild();
    exchange(MyGroupController::kExpel, R"({"result":1,"data":{}})", [] { commands()->sendExpelMsg(6); });
    ASSERT_FALSE(bodies(MyGroupController::kExpel).empty());
    EXPECT_EQ(bodies(MyGroupController::kExpel).back(), parsed(R"({"id":6})"));
    EXPECT_EQ(notices.heard, (std::vector<std::string>{"guild:30007"}));
    // The expelled member 6 is still among the seven: the reply changes no list, so a caller who
    // needs the new one must ask for the guild again.
    EXPECT_EQ(memberIds().size(), 7u) << "listed until the next guild reply";

    for (int command : {MyGroupController::kExitGroup, MyGroupController::kDisband}) {
        SCOPED_TRACE(command);
        // Leaving empties the members, so the disbanding pass needs a loaded guild of its own.
        loadGuild();
        MainModel::getInstance()->setGroupInfo(88, "Oaks");
        exchange(command, R"({"result":1,"data":{}})", [command] {
            command == MyGroupController::kExitGroup ? commands()->sendExitGroupMsg() : commands()->sendDisbandGroupMsg();
        });
        ASSERT_FALSE(support::textsOf(server, command).empty());
        // Both commands carry an empty text, which is not JSON, so the raw text is compared
        // instead of a parsed body.
        EXPECT_EQ(support::textsOf(server, command).back(), "");
        EXPECT_EQ(player()->bangpaiId, 0);
        EXPECT_EQ(player()->bangpaiName, MyGroupModel::kNoGuildName);
        EXPECT_TRUE(guild()->getAllPlayerInfo()->empty());
        EXPECT_EQ(notices.heard, (std::vector<std::string>{"guild:" + std::to_string(command)}));
        EXPECT_EQ(guild()->getMyGroupInfo()->name, "Oaks") << "the record waits for the next guild reply";
    }
}

TEST_F(MyGroupTest, TheEventLogGroupsDaysInLocalTimeAndKeepsNamesOutOfTheMarkup) {
    // The offsets give 09:05 and 23:59 on the first day, then 00:00 and 00:01 on the second. Since
    // the model works in local time, the expected values hold only where the local zone is UTC.
    const long long day = 1767225600;  // 2026-01-01 00:00 UTC
    const std::string trends = R"([{"content":"Ann|Oaks|extra","type":1,"createDate":)" + std::to_string(day + 9 * 3600 + 300) +
                               R"(},{"content":"Bo/nb","type":2,"createDate":)" + std::to_string(day + 86340) +
                               R"(},{"content":"Cy","type":3,"createDate":)" + std::to_string(day + 86400) +
                               R"(},{"content":"Di","type":99,"createDate":)" + std::to_string(day + 86460) + "}]";
    exchange(MyGroupController::kDynamicEvent,
             R"({"result":1,"data":{"remark1":"inside","remark2":"outside","trendsList":)" + trends + "}}",
             [] { commands()->sendGetDynamicEventMsg(); });
    EXPECT_EQ(notices.heard, (std::vector<std::string>{"guild:30009"}));
    EXPECT_EQ(guild()->getGroupDeclaration()->inNotice, "inside");
    EXPECT_EQ(guild()->getGroupDeclaration()->outNotice, "outside");
    const std::vector<EventDate>& dates = *guild()->getGroupEventDate();
    ASSERT_EQ(dates.size(), 2u);
    EXPECT_EQ((std::vector<int>{dates[0].year, dates[0].month, dates[0].day, dates[1].day}),
              (std::vector<int>{2026, 1, 1, 2}));
    std::vector<DynamicEvent> first;
    guild()->getGroupEventByDate(dates[0], &first);
    ASSERT_EQ(first.size(), 2u);
    // The content is split at each bar and the parts fill the gaps of the description in turn.
    // This one has two gaps, for Ann and Oaks, so the third part is dropped.
    EXPECT_EQ(first[0].time + " " + first[0].text, "09:05 Now Ann joined Oaks");
    // The three bytes are the full-width slash in UTF-8. It replaces the slash in the name, so
    // that the n after it cannot be read as part of the markup.
    EXPECT_EQ(first[1].time + " " + first[1].text, "23:59 FF0000::Bo\xEF\xBC\x8Fnb|left");
    std::vector<DynamicEvent> second;
    guild()->getGroupEventByDate(dates[1], &second);
    // Events without a text still count: both stay in their day's list, with an empty string to
    // show.
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].text, "") << "a description that begins with its gap";
    EXPECT_EQ(second[1].text, "") << "no Event row";
}

TEST_F(MyGroupTest, TimesOfDayAndPositionNames) {
    struct Case {
        int hour, minute;
        const char* text;
    };
    // The first three are within range, including both ends of the day. Hour 24, minute 60 and a
    // negative hour give an empty text rather than being wrapped round.
    const Case cases[] = {{9, 5, "09:05"}, {0, 0, "00:00"}, {23, 59, "23:59"}, {24, 0, ""}, {0, 60, ""}, {-1, 5, ""}};
    for (const Case& c : cases) EXPECT_EQ(guild()->formatTime(c.hour, c.minute), c.text) << c.hour << ":" << c.minute;
    // POST_NONE adds nothing to the joined text, so its name is the empty string.
    EXPECT_EQ(guild()->getPostPowerName(POST_LEADER) + guild()->getPostPowerName(POST_VICE) +
                  guild()->getPostPowerName(POST_MEMBER) + guild()->getPostPowerName(POST_NONE),
              "LeaderViceMember");
    EXPECT_EQ(guild()->getGroupIconPath(2), "Image/Icon/Flag/flag_b.png");
    // There are two emblems, so 3 is the first number past them and has no path.
    EXPECT_EQ(guild()->getGroupIconPath(3), "");
    EXPECT_EQ(guild()->getFlagNum(), 2);
}

// With the clock at 100000, a login at 96401 is 3599 s ago and gives 59 min, one at 96400 is
// exactly an hour, and 13600 is 86400 s ago, a day. Being online outranks the stored time, and
// time 0 gives no text. A login ahead of the clock is not clamped: 120 s gives -2 min.
TEST_F(MyGroupTest, LastLoginTexts) {
    clock.start(100000);
    struct Case {
        const char* member;
        int id;
        const char* text;
    };
    const Case cases[] = {
        {R"({"id":1,"onlineflag":true,"lastLoginTime":5})", 1, "Online"},
        {R"({"id":2,"lastLoginTime":96401})", 2, "59 min"},
        {R"({"id":3,"lastLoginTime":96400})", 3, "1 h"},
        {R"({"id":4,"lastLoginTime":13600})", 4, "1 d"},
        {R"({"id":5,"lastLoginTime":0})", 5, ""},
        {R"({"id":6,"lastLoginTime":100120})", 6, "-2 min"},
    };
    std::string members = "[";
    // The size is 1 while only the opening bracket is there, so the first member gets no comma
    // before it.
    for (const Case& c : cases) members += std::string(members.size() > 1 ? "," : "") + c.member;
    loadGuild(guildReply(members + "]"));
    for (const Case& c : cases) EXPECT_EQ(guild()->getLastLoginTimeDes(c.id), c.text) << c.member;
    EXPECT_EQ(guild()->getLastLoginTimeDes(42), "") << "not a member";
}

TEST_F(MyGroupTest, DonationsRebuildARaisedBuildingAndReportPaidKinds) {
    struct Case {
        DonateType kind;
        std::vector<Purchase> reported;
    };
    const Case cases[] = {{DONATE_COMMON, {}},
                          {DONATE_HIGH, {{"High donation", 1, 50.0, 0}}},
                          {DONATE_MONEY, {{"Money donation", 1, 100.0, 0}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Puts the hall back to level 1 in each pass; otherwise it would already be at 2 and the
        // rise to row 102 would prove nothing.
        loadGuild(guildReply(kMembers, 1, 1));
        purchases.clear();
        // The reply names no building, so the model applies level and experience to the type
        // stored here. It must be set before the command and match the building that is sent.
        guild()->setTempBuildType(BUILD_HALL);
        exchange(MyGroupController::kDonateBuild,
                 R"({"result":1,"data":{"gold":950,"coin":10,"credit":60,"maxTimes":2,"curTimes":1,)"
                 R"("maxDonate":9,"curDonate":3,"curExp":5,"level":2}})",
                 [&] { commands()->sendDonateBuildMsg(BUILD_HALL, c.kind); });
        ASSERT_FALSE(bodies(MyGroupController::kDonateBuild).empty());
        EXPECT_EQ(bodies(MyGroupController::kDonateBuild).back(),
                  parsed(R"({"flag":1,"itemType":)" + std::to_string(c.kind) + "}"));
        // The ordinary donation is not reported as a purchase; the other two are, once each, with
        // their own price.
        EXPECT_EQ(purchases, c.reported);
        const BuildInfo& hall = *guild()->getBuildInfoByID(BUILD_HALL);
        EXPECT_EQ((std::vector<int>{hall.id, hall.level, hall.curExp, hall.resId}), (std::vector<int>{102, 2, 5, 12}));
        EXPECT_EQ(hall.current, "hall 2");
        EXPECT_EQ(guild()->getMyGroupInfo()->level, 2);
        // The credit of 60 is written twice, to the player record here and to the player's guild
        // record below, and the two must agree.
        EXPECT_EQ((std::vector<int>{player()->gold, player()->coin, player()->credit}), (std::vector<int>{950, 10, 60}));
        const MyInfo& me = *guild()->getMyInfo();
        EXPECT_EQ((std::vector<int>{me.credit, me.maxTimes, me.curTimes}), (std::vector<int>{60, 2, 1}));
        EXPECT_EQ(guild()->getMyGroupInfo()->curDonate, 3);
        // The order matters: the player notice comes first, so a listener to the guild notice
        // finds the gold and coins already updated.
        EXPECT_EQ(notices.heard, (std::vector<std::string>{"player:-1", "guild:30016"}));
    }

    // The same rule for a plain query: the reply does not say that it is about the store. Its
    // level is unchanged, so the row stays 201 and just the experience moves.
    guild()->setTempBuildType(BUILD_STORE);
    exchange(MyGroupController::kBuildInfo, R"({"result":1,"data":{"gold":950,"curExp":70,"level":1}})",
             [] { commands()->sendGetBuildInfoMsg(BUILD_STORE); });
    ASSERT_FALSE(bodies(MyGroupController::kBuildInfo).empty());
    EXPECT_EQ(bodies(MyGroupController::kBuildInfo).back(), parsed(R"({"flag":2})"));
    const BuildInfo& store = *guild()->getBuildInfoByID(BUILD_STORE);
    EXPECT_EQ((std::vector<int>{store.id, store.level, store.curExp}), (std::vector<int>{201, 1, 70}));
    EXPECT_EQ(notices.heard, (std::vector<std::string>{"guild:30015"}));
}

TEST_F(MyGroupTest, APickReportsThePriceBeforeItAndKeepsTheLastFindWithoutShowItem) {
    loadGuild();
    // An empty tool list to begin with, so that the two pieces counted below can only come from
    // the pick.
    ToolModel::getInstance()->processToolJsonData(Json::Value(Json::arrayValue));
    exchange(MyGroupController::kClickNine,
             R"({"result":1,"data":{"changeInfo":{"gold":900,"itemList":[{"id":1,"templateId":3001,"stack":2,)"
             R"("stat":"I","amount":2}]},"showItem":[{"itemId":3001,"amount":2}],"activity":{"price":30,"dropoutId":7}}})",
             [] { commands()->sendClieckNineList(4); });
    ASSERT_FALSE(bodies(MyGroupController::kClickNine).empty());
    EXPECT_EQ(bodies(MyGroupController::kClickNine).back(), parsed(R"({"flag":4})"));
    EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(3001), 2);
    EXPECT_EQ(player()->gold, 900);
    // This reply has neither changeInfo nor showItem, so gold and the last find must be left as
    // the first pick set them.
    exchange(MyGroupController::kClickNine, R"({"result":1,"data":{"activity":{"price":40,"dropoutId":7}}})",
             [] { commands()->sendClieckNineList(10); });
    const ActivityInfo& hunt = *guild()->getGroupActivityInfo();
    EXPECT_EQ(hunt.find.itemId, 3001);
    EXPECT_EQ(hunt.find.amount, 2);
    EXPECT_EQ(hunt.price, 40);
    EXPECT_EQ(player()->gold, 900) << "no change without changeInfo";
    // Each pick is reported at the price in force when it was made: 20 from the guild reply, then
    // 30 from the first pick's reply. The 40 brought by the second is for the next pick.
    EXPECT_EQ(purchases, (std::vector<Purchase>{{"Hunt pick", 1, 20.0, 0}, {"Hunt pick", 1, 30.0, 0}}));
    EXPECT_EQ(notices.heard, (std::vector<std::string>{"guild:30018"}));

    exchange(MyGroupController::kHistory,
             R"({"result":1,"data":{"itemList":[[{"itemId":3001,"amount":2},{"itemId":0}],[]]}})",
             [] { commands()->sendXunlongHistory(); });
    ASSERT_EQ(hunt.history.size(), 2u);
    // Rows keep the shape of the reply: the entry with item 0 counts as a place, and a row without
    // finds stays as an empty list.
    ASSERT_EQ(hunt.history[0].size(), 2u);
    EXPECT_EQ(hunt.history[0][0].itemId, 3001);
    EXPECT_EQ(hunt.history[0][0].amount, 2);
    EXPECT_TRUE(hunt.history[1].empty());
}

TEST_F(MyGroupTest, ApplicantsJoinLimitAndEmblemUseWhatWasStoredBeforeTheRequest) {
    loadGuild();
    exchange(MyGroupController::kApplicants,
             R"({"result":1,"data":{"applyList":[{"id":11,"nickname":"Al","level":20},{"id":12,"nickname":"Ben"}]}})",
             [] { commands()->sendGetApplicantMsg(); });
    ASSERT_EQ(guild()->getAllProposerInfo()->size(), 2u);

    struct Case {
        int id;
        bool accept;
        int status, curNum;
    };
    for (const Case& c : {Case{11, true, 1, 10}, Case{12, false, 2, 10}}) {
        SCOPED_TRACE(c.id);
        // The reply is empty, so id and decision have to be stored before sending. Accepting 11
        // sends status 1 and raises the members from 9 to 10; refusing 12 sends status 2 and
        // leaves them at 10. Either way the applicant is taken off the list.
        guild()->setApplicantID(c.id);
        guild()->setTempIsAllow(c.accept);
        exchange(MyGroupController::kCheckJoin, R"({"result":1,"data":{}})",
                 [&] { commands()->sendCheckJoinMsg(c.id, c.accept); });
        ASSERT_FALSE(bodies(MyGroupController::kCheckJoin).empty());
        EXPECT_EQ(bodies(MyGroupController::kCheckJoin).back(),
                  parsed(R"({"id":)" + std::to_string(c.id) + R"(,"status":)" + std::to_string(c.status) + "}"));
        EXPECT_EQ(guild()->getMyGroupInfo()->curNum, c.curNum);
        EXPECT_EQ(notices.heard, (std::vector<std::string>{"guild:30006"}));
    }
    EXPECT_TRUE(guild()->getAllProposerInfo()->empty());

    // A type outside the two known ones is turned away before anything is stored or sent. The
    // single body found after the next command confirms it.
    commands()->sendSetJoinLimitMsg({50, static_cast<JoinType>(3)});
    EXPECT_EQ(guild()->getTempJoinLimit().level, 0) << "nothing stored";
    // No setter is called here: the command itself keeps the limit, and the model takes it over
    // when the empty reply comes.
    exchange(MyGroupController::kSetJoinLimit, R"({"result":1,"data":{}})",
             [] { commands()->sendSetJoinLimitMsg({30, JOIN_CHECK}); });
    EXPECT_EQ(bodies(MyGroupController::kSetJoinLimit), (std::vector<Json::Value>{parsed(R"({"checkFlag":1,"level":30})")}))
        << "the third type was never sent";
    EXPECT_EQ(guild()->getJoinLimit()->level, 30);
    EXPECT_EQ(guild()->getJoinLimit()->type, JOIN_CHECK);

    // The emblem works like the applicants: the caller stores the number first, and the reply only
    // confirms it.
    guild()->setFlagTempID(1);
    exchange(MyGroupController::kModifyHeadIcon, R"({"result":1,"data":{}})", [] { commands()->sendModifyHeadIconMsg(1); });
    ASSERT_FALSE(bodies(MyGroupController::kModifyHeadIcon).empty());
    EXPECT_EQ(bodies(MyGroupController::kModifyHeadIcon).back(), parsed(R"({"resId":1})"));
    EXPECT_EQ(guild()->getMyGroupInfo()->resId, 1);

    // Both notices are stored and also passed to the command: the server gets the arguments, while
    // the model later takes the stored texts.
    guild()->setTempInNotice("in");
    guild()->setTempOutNotice("out");
    exchange(MyGroupController::kModifyDeclaration, R"({"result":1,"data":{}})",
             [] { commands()->sendModifyDeclarationMsg("in", "out"); });
    ASSERT_FALSE(bodies(MyGroupController::kModifyDeclaration).empty());
    EXPECT_EQ(bodies(MyGroupController::kModifyDeclaration).back(), parsed(R"({"remark1":"in","remark2":"out"})"));
    EXPECT_EQ(guild()->getGroupDeclaration()->inNotice + guild()->getGroupDeclaration()->outNotice, "inout");
}

TEST_F(MyGroupTest, ARefusedReplyChangesNothingButIsToldAndTheJoinCommandsAreNotTheGuilds) {
    loadGuild();
    for (int command : {MyGroupController::kGroupMain, 30003, 30004, 30005}) {
        SCOPED_TRACE(command);
        // The three join commands get a successful guild reply with no members. Were the guild
        // model to handle it, its list would be emptied, so the seven members left at the end show
        // that it did not.
        const std::string reply = command == MyGroupController::kGroupMain ? R"({"result":0,"msg":"No"})"
                                                                           : guildReply(R"([])");
        notices.heard.clear();
        // The load above has already recorded the guild command, so without this the wait would
        // end at once, before the refused reply arrives.
        recorder.heard.clear();
        server.answer(command, reply);
        link->sendMessage(command, "");
        ASSERT_TRUE(runUntil([&] { return recorder.has(command); }));
        const bool guilds = command == MyGroupController::kGroupMain;
        EXPECT_EQ(notices.heard, guilds ? std::vector<std::string>{"guild:19999"} : std::vector<std::string>{});
        if (guilds) {
            // The notice carries the general number 19999, so the refused command has to be told
            // separately.
            EXPECT_EQ(notices.refusedCommands, std::vector<int>{command});
        }
        EXPECT_EQ(memberIds().size(), 7u);
    }
}

}  // namespace
