#include "support/SampleWorld.h"
#include "support/TempFolder.h"
#include "support/fixtures/FileWriter.h"

#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>
#include <json/writer.h>

#include <sys/wait.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string quoted(const std::string& text) { return "'" + text + "'"; }

struct Played {
    int status = -1;
    std::string dumps;
    std::string log;
};

// The widget over that world as `vardel --widget NAME --world FILE` shows it, in a process
// of its own with a writable folder of its own.
Played play(const std::string& widget, const std::string& world, const std::string& own, bool checks) {
    Played run;
    if (!support::writeFile(own + "/config.json", "{ \"writablePath\": \"" + own + "/writable/\" }")) return run;
    const std::string command = quoted(VARDEL_HOST_PROGRAM) + " --fast --compact-dump" +
                                (checks ? "" : " --no-checks") + " --widget " + quoted(widget) + " --world " +
                                quoted(world) + " --config " + quoted(own + "/config.json") + " 2> " +
                                quoted(own + "/log.txt");
    FILE* out = ::popen(command.c_str(), "r");
    if (out == nullptr) return run;
    char buffer[65536];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof(buffer), out)) > 0) run.dumps.append(buffer, read);
    const int wait = ::pclose(out);
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    run.log = support::fileText(own + "/log.txt");
    return run;
}

// The lines of the last dump that hold `part`.
int linesHolding(const std::string& dumps, const std::string& part) {
    const size_t last = dumps.rfind("# dump ");
    std::istringstream lines(last == std::string::npos ? "" : dumps.substr(last));
    int count = 0;
    for (std::string line; std::getline(lines, line);) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
}

std::string bundled(const std::string& name) { return support::sourcePath("tools/devpeers/" + name + "-script.json"); }

// A world of one's own: the dev world's, with these answers in place of its own.
std::string ownWorld(const TempFolder& folder, const std::string& name, const std::string& answers) {
    const std::string path = folder / (name + "-script.json");
    const std::string text = "{\"extends\":\"" + bundled("game") + "\",\"answers\":{" + answers + "}}";
    return support::writeFile(path, text) ? path : "";
}

// A world of one's own: the dev world's, without its answer to that command.
std::string worldWithout(const TempFolder& folder, int command) {
    Json::Value script;
    std::istringstream text(support::fileText(bundled("game")));
    std::string errors;
    if (!Json::parseFromStream(Json::CharReaderBuilder(), text, &script, &errors)) return "";
    script["answers"].removeMember(std::to_string(command));
    const std::string path = folder / ("without-" + std::to_string(command) + "-script.json");
    return support::writeFile(path, Json::writeString(Json::StreamWriterBuilder(), script)) ? path : "";
}

// A hero of the sample tables' rows: the Lord (41099) as the main hero, the Blade (41001)
// at advance 1 with 2 stars.
std::string hero(int id, int templateId, int level) {
    const bool lord = templateId == 41099;
    return "{\"id\":" + std::to_string(id) + ",\"templateId\":" + std::to_string(templateId) +
           ",\"type\":" + (lord ? "1" : "0") + ",\"level\":" + std::to_string(level) +
           ",\"exp\":0,\"maxExp\":100,\"stars\":" + (lord ? "1" : "2") + ",\"advLvl\":" + (lord ? "0" : "1") +
           ",\"battleflag\":" + (lord ? "1" : "0") + "}";
}

std::string login(const std::string& standing) {
    return "\"11000\":{\"result\":1,\"msg\":\"\",\"hasRole\":true,\"data\":{\"id\":9001,\"name\":\"Ann\","
           "\"timestamp\":1767139200,\"power\":60,\"maxPower\":120,\"energy\":20,\"maxEnergy\":40," +
           standing + "}}";
}

std::string repeated(const std::string& row, int count, int firstId, const char* nameStart) {
    std::string rows;
    for (int i = 0; i < count; ++i) {
        std::string one = row;
        one.replace(one.find("@ID"), 3, std::to_string(firstId + i));
        one.replace(one.find("@NAME"), 5, nameStart + std::to_string(i));
        rows += (i == 0 ? "" : ",") + one;
    }
    return rows;
}

struct Shows {
    const char* part;  // a part of a line of the dump taken once the entrance played
    int lines;         // how many lines hold it; -1: at least one
};

struct Case {
    const char* world;  // a bundled world, or one of the own worlds below
    const char* widget;
    std::vector<Shows> shows;
};

// Each bundled world's role, through the widgets that show it: the world's answers, never the
// dev world's built-in role, whatever the shape of their data.
TEST(WorldRole, EveryWidgetShowsTheRoleOfItsWorld) {
    TempFolder work("vardel-world-role");
    ASSERT_FALSE(work.path().empty());
    const std::string ten = "{\"id\":501,\"templateId\":1001,\"stack\":999999}";
    const std::string friendRow =
        R"({"id":@ID,"resId":41002,"nickname":"@NAME","totalAtk":1800,"level":14,"sendTyp":1,"getTyp":0,"online":1})";
    const std::string memberRow = R"({"id":@ID,"petResId":41099,"nickname":"@NAME","viplevel":1,"level":12,)"
                                  R"("giftTotal":0,"totalAtk":4300,"onlineflag":true,"lastLoginTime":0,"position":3,)"
                                  R"("matrixIds":[]})";
    const std::map<std::string, std::string> own = {
        {"rich", ownWorld(work, "rich",
                          login(R"("gold":999999,"coin":999999,"vipLevel":15,"vipexp":999999,"totalPay":999999)") +
                              ",\"10005\":{\"result\":1,\"data\":[" + hero(1, 41099, 40) + "," + hero(2, 41001, 40) +
                              "]},\"12001\":{\"result\":1,\"data\":{\"pkgUsesize\":1,\"pkgsize\":100,\"itemList\":[" +
                              ten + "]}},\"12026\":{\"result\":1,\"data\":{\"vipLevel\":15,\"vipExp\":999999,"
                              "\"vipbuy\":1,\"boxList\":[0],\"buyItemList\":[],\"monthcard\":0}}")},
        {"small", ownWorld(work, "small",
                           login(R"("gold":5,"coin":10,"vipLevel":0,"matrix":[1,-1,-1,-1,-1,-1,-1,-1,-1])") +
                               ",\"10005\":{\"result\":1,\"data\":[" + hero(1, 41099, 5) +
                               "]},\"12001\":{\"result\":1,\"data\":{\"pkgUsesize\":0,\"pkgsize\":100,\"itemList\":[]}}")},
        {"social",
         ownWorld(work, "social",
                  login(R"("gold":50,"vipLevel":1,"bangpaiId":8001,"bangpaiName":"Oak Hall")") +
                      ",\"20005\":{\"result\":1,\"data\":{\"maxFriends\":50,\"friendlist\":[" +
                      repeated(friendRow, 50, 9200, "F") +
                      "]}},\"30014\":{\"result\":1,\"data\":{\"bId\":8001,\"bangPai\":{\"bangpai\":{\"name\":\"Oak "
                      "Hall\",\"resId\":1,\"level\":1,\"storeLvl\":1,\"leader\":\"Ann\",\"curNum\":30,\"maxNum\":30,"
                      "\"orderNum\":5},\"member\":[" +
                      repeated(memberRow, 30, 9100, "M") + "]},\"activity\":{\"actList\":[]}}}")},
        {"mailbox", ownWorld(work, "mailbox",
                             R"("21001":{"result":1,"data":{"mailCountMax":50,"mailList":[{"id":7,"type":2,)"
                             R"("stat":0,"sender":"Quill","title":"Ink","date":"2025-12-31 08:00:00",)"
                             R"("content":"One line.","itemList":[]}]}})")},
        // A guild of its own; a box event of its own with two boxes, a draw of one ore, a bag
        // holding the piece the plunder shows.
        {"elm", ownWorld(work, "elm",
                         R"("30014":{"result":1,"data":{"bId":8002,"bangPai":{"bangpai":{"name":"Elm Court",)"
                         R"("resId":2,"level":3,"storeLvl":1,"leader":"Rowan","curNum":18,"maxNum":30,)"
                         R"("orderNum":2},"member":[]},"activity":{"actList":[]}}})")},
        {"boxes", ownWorld(work, "boxes",
                           R"("10025":{"result":1,"data":{"ActiveInfoList":[{"id":9,"name":"Ore days","type":2,)"
                           R"("heroId":41001,"openTime":1767052800,"overTime":1767484800,"showTime":86400,)"
                           R"("timeTyp":3,"point":"50|80","pointReward":"1001,4|1002,7","mailInfoList":[]}]}},)"
                           R"("10027":{"result":1,"data":{"isFree":0,"newItemList":[{"id":1002,"amount":6}]}},)"
                           R"("12001":{"result":1,"data":{"pkgUsesize":1,"pkgsize":100,"itemList":[)"
                           R"({"id":1,"templateId":9101,"stack":1}]}})")},
        // Activities of its own: the daily deeds alone, with one deed of seven wins.
        {"deeds", ownWorld(work, "deeds",
                           R"("11015":{"result":1,"data":{"ActiveTimeList":[{"id":901,"tips":"Daily deeds",)"
                           R"("actTyp":9,"tag":1,"timeTyp":3,"openTime":0,"endTime":1767744000,"res":509,)"
                           R"("disappear":0,"tips2":"Finish the day's deeds."}],"ActiveInfoList":[{"id":9071,)"
                           R"("actTyp":901,"refTyp":4,"amount1":"7","actInfo":"Win 7 battles","reward":"11002;70"}]}},)"
                           R"("11011":{"result":1,"data":{"commontyp9":[{"actTyp":901,"actTyp9":[],)"
                           R"("condition":2}]}})")},
        // Answers of its own to what the sweep and the reset dialog ask.
        {"asked", ownWorld(work, "asked",
                           R"("14005":{"result":1,"data":{"times":3,"cleanUpItemList":[{"coin":777,"exp":1,)"
                           R"("itemlist":{}},{"coin":1,"exp":1,"itemlist":{}},{"coin":1,"exp":1,"itemlist":{}}],)"
                           R"("power":7,"petList":[],"itemList":[]}},)"
                           R"("18001":{"result":1,"data":{"trials":3,"coin":4321,"score":2,"materialList":[]}})")},
    };
    const Case cases[] = {
        {"game", "hero-list", {{"Atl_level ui::TextAtlas \"12\"", 1}, {"Atl_level ui::TextAtlas \"10\"", 1}}},
        {"game", "player-info", {{"Lab_EXP ui::Text \"30/200\"", 1}, {"btn_VIP1.png", 1}}},
        {"game", "bag", {{"Lab_name ui::Text \"Codex\"", 1}}},
        {"game", "friends", {{"Label_name ui::Text \"Cora\"", 1}}},
        {"game", "vip-privileges", {{"img_vip1.png", 1}, {"Label_vipExpNum ui::Text \"30/300\"", 1}}},
        // The new player: two heroes of level 1, no guild, VIP 0 with 20 gold, no friends.
        {"new-player", "hero-list", {{"Atl_level ui::TextAtlas \"12\"", 0}, {"Atl_level ui::TextAtlas \"10\"", 0}}},
        {"new-player", "hero", {{"ui::TextAtlas \"12\"", 0}}},
        {"new-player", "player-info",
         {{"Lab_EXP ui::Text \"0/100\"", 1}, {"btn_VIP0.png", 1}, {"Lab_Gang ui::Text \"\"", 1}}},
        {"new-player", "main-city", {{"btn_VIP0.png", -1}, {"lab_jinbi2 ui::Text \"20\"", -1}}},
        {"new-player", "vip-privileges", {{"img_vip0.png", 1}, {"Label_vipExpNum ui::Text \"0/30\"", 1}}},
        {"new-player", "friends", {{"Label_name ui::Text \"Cora\"", 0}}},
        // The veteran: the Lord at level 40.
        {"veteran", "hero-list", {{"Atl_level ui::TextAtlas \"40\"", -1}, {"Atl_level ui::TextAtlas \"12\"", 0}}},
        {"veteran", "player-info", {{"Lab_EXP ui::Text \"30/900\"", 1}}},
        {"guildless", "player-info", {{"Lab_EXP ui::Text \"0/600\"", 1}, {"Lab_Gang ui::Text \"\"", 1}}},
        // Worlds of one's own.
        {"rich", "hero-list", {{"Atl_level ui::TextAtlas \"40\"", 2}, {"Atl_level ui::TextAtlas \"12\"", 0}}},
        {"rich", "main-city", {{"lab_jinbi2 ui::Text \"999999\"", -1}}},
        {"rich", "vip-privileges", {{"img_vip15.png", 1}}},
        {"rich", "bag", {{"Lab_name ui::Text \"Potion\"", 1}, {"Lab_name ui::Text \"Codex\"", 0}}},
        {"small", "hero-list", {{"Atl_level ui::TextAtlas \"5\"", 1}, {"Atl_level ui::TextAtlas \"12\"", 0}}},
        {"small", "player-info", {{"Lab_EXP ui::Text \"0/100\"", 1}, {"btn_VIP0.png", 1}}},
        {"small", "bag", {{"UIToolHeader", 0}}},
        {"social", "friends", {{"Label_name ui::Text \"F", 50}, {"Label_name ui::Text \"Cora\"", 0}}},
        {"social", "guild-hall", {{"Lab_Member ui::Text \"30/30\"", 1}}},
        {"social", "player-info", {{"Lab_Gang ui::Text \"Oak Hall\"", 1}}},
        {"social", "guild-settings", {{"Label_186_0 ui::Text \"30/30\"", 1}}},
        {"social", "guild-member", {{"Lab_PlayerName ui::Text \"M", 1}, {"Lab_Job ui::Text \"Member\"", 1}}},
        // The mails, the guild and its figures: the world's answers.
        {"game", "mail", {{"Label_title ui::Text \"Cora\"", 1}}},
        {"mailbox", "mail", {{"Label_title ui::Text \"Quill\"", 1}, {"Label_title ui::Text \"Cora\"", 0}}},
        {"game", "guild-settings", {{"Label_186_0 ui::Text \"1/30\"", 1}}},
        // The widgets that showed a role of their own: the refinery's stones and the smithy's
        // war-horse are the bag's, the relations the hero list's.
        {"game", "refinery", {{"Image/Icon/Small/911.png", 1}}},
        {"small", "refinery", {{"Image/Icon/Small/911.png", 0}}},
        {"rich", "refinery", {{"Image/Icon/Small/911.png", 0}}},
        {"game", "smithy", {{"LvText ui::Text \"10\"", -1}}},
        {"veteran", "smithy", {{"LvText ui::Text \"10\"", -1}}},
        {"small", "hero-relations", {{"Atl_level ui::TextAtlas \"12\"", 0}}},
        // The talents open by the main hero's level: 12 leaves those of 20 and 40 locked.
        {"game", "talents", {{"\"20+ to unlock\"", -1}, {"\"40+ to unlock\"", -1}}},
        {"guildless", "talents", {{"\"20+ to unlock\"", 0}, {"\"40+ to unlock\"", -1}}},
        {"veteran", "talents", {{"\"20+ to unlock\"", 0}, {"\"40+ to unlock\"", 0}, {"\"45+ to unlock\"", 1}}},
        // The guild boss's guild, the limited hero event and its draws, the plunder's pieces.
        {"game", "guild-boss", {{"Lab_groupName ui::Text \"Oak Hall\"", 1}}},
        {"elm", "guild-boss", {{"Lab_groupName ui::Text \"Elm Court\"", 1}}},
        {"game", "limited-hero", {{"Label_tian ui::Text \"4d \"", 1}, {"Lab_score ui::Text \"300\" outlined", 1}}},
        {"boxes", "limited-hero",
         {{"Lab_score ui::Text \"80\" outlined", 1}, {"Lab_score ui::Text \"300\" outlined", 0}}},
        {"boxes", "limited-hero-box-preview", {{"Label_itemnumber_1 ui::Text \"Ore\"", 1}, {"ui::Text \"7\"", 1}}},
        {"boxes", "limited-hero-boxes", {{"Lab_Item1 ui::Text \"Ore\"", 1}, {"Lab_Item2 ui::Text \"\"", 1}}},
        {"game", "plunder", {{"zhezhao.png] z 4 (590, 550)", 1}}},
        {"boxes", "plunder", {{"zhezhao.png] z 4 (590, 550)", 0}}},
        // The operations screen's activities: the world's list, on the tab each widget opens.
        {"game", "operations", {{"name ui::Text \"Single recharge\"", 1}, {"Lab_Tips ui::Text \"Win 5 battles\"", 1}}},
        {"game", "operations-spend", {{"name ui::Text \"Daily deeds\"", 1}, {"Lab_Tips ui::Text \"Win 5", 0}}},
        {"deeds", "operations",
         {{"name ui::Text \"Daily deeds\"", 1}, {"name ui::Text \"Single recharge\"", 0},
          {"Lab_Tips ui::Text \"Win 7 battles\"", 1}, {"Lab_Tips ui::Text \"Win 5 battles\"", 0}}},
        // The sweep's rounds and power, the reset's preview: the world's answers.
        {"game", "barrier-sweep", {{"Lab_Power ui::Text \"43\"", 1}}},
        {"asked", "barrier-sweep", {{"Lab_Power ui::Text \"7\"", 1}, {"ui::Text \"777\"", 1}}},
        {"game", "hero-reset", {{"Lab_coin ui::Text \"12000\"", 1}, {"UIToolHeader", 6}}},
        {"asked", "hero-reset", {{"Lab_coin ui::Text \"4321\"", 1}, {"UIToolHeader", 0}}},
    };
    int run = 0;
    for (const Case& c : cases) {
        const auto mine = own.find(c.world);
        const bool bundledWorld = mine == own.end();
        SCOPED_TRACE(std::string(c.world) + " " + c.widget);
        const std::string world = bundledWorld ? bundled(c.world) : mine->second;
        ASSERT_FALSE(world.empty());
        // The checks judge the sample world's tables too, which a world of one's own can outgrow.
        const Played shown = play(c.widget, world, work / std::to_string(run++), bundledWorld);
        ASSERT_EQ(shown.status, 0) << shown.log.substr(shown.log.size() > 3000 ? shown.log.size() - 3000 : 0);
        for (const Shows& shows : c.shows) {
            const int lines = linesHolding(shown.dumps, shows.part);
            if (shows.lines < 0) {
                EXPECT_GE(lines, 1) << shows.part;
            } else {
                EXPECT_EQ(lines, shows.lines) << shows.part;
            }
        }
    }
}

// A widget over a world that gives no answer to a command it takes, or to a request its
// screen sends as it opens, fails the run with a line naming the command.
TEST(WorldRole, AWorldWithoutAWidgetsAnswerFailsTheRunNamingIt) {
    TempFolder work("vardel-world-unanswered");
    ASSERT_FALSE(work.path().empty());
    const struct {
        const char* widget;
        int command;
        const char* named;
    } cases[] = {
        {"chapter-map", 14001, "the chapters' fight record"},
        {"star-camp", 10014, "the star camps"},
        {"barrier-sweep", 14005, "a barrier's sweep"},
        {"hero-reset", 18001, "a hero's reset preview"},
        {"guild-activity-history", 30020, "the guild activity's history"},
        {"guild-member", 30014, "the guild's main page"},
        {"guild-donate", 30015, "a guild building's figures"},
        {"guild-settings", 30017, "the guild's applicants"},
        {"mail", 21001, "the mails"},
        {"gift-pop", 11018, "the arrival gifts"},
        {"gift-mall", 11017, "the gift mall's packages"},
        {"best-activities", 11008, "the best activities"},
        {"guild-boss-rewards", 30022, "the guild boss"},
        {"guild-boss", 30014, "the guild's main page"},
        {"guild-activity", 30014, "the guild's main page"},
        {"limited-hero", 10026, "the limited hero event's score and ranking"},
        {"limited-hero-cards", 10027, "a limited hero event's draw"},
        {"limited-hero-boxes", 10025, "the limited hero event"},
        {"friends", 20005, "the friend list"},
        {"operations", 11015, "the activities"},
        {"operations-spend", 11011, "the activities' progress"},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widget);
        const std::string world = worldWithout(work, c.command);
        ASSERT_FALSE(world.empty());
        const Played shown = play(c.widget, world, work / std::to_string(run++), true);
        EXPECT_EQ(shown.status, 1);
        EXPECT_NE(shown.log.find("host: the widget screen " + std::string(c.widget) +
                                 " does not play over its world: the world gives no answer to " +
                                 std::to_string(c.command) + " (" + c.named + ")"),
                  std::string::npos)
            << shown.log.substr(shown.log.size() > 3000 ? shown.log.size() - 3000 : 0);
    }
}

// An answer of the role's that the game does not take, or a role without the hero a widget
// shows, fails the run with a line naming the command and why; no role of the dev world's
// stands in for it.
TEST(WorldRole, AnAnswerTheGameCannotTakeFailsTheRunNamingIt) {
    TempFolder work("vardel-world-refused");
    ASSERT_FALSE(work.path().empty());
    const struct {
        const char* answers;
        const char* line;
        const char* widget = "hero-list";
    } cases[] = {
        {R"("10005":{"result":1,"data":{"id":1,"templateId":41099,"level":5}})",
         "the world's answer to 10005 (the hero list) is no reply the game takes: its \"data\" is no array of heroes"},
        {R"("10005":{"result":1,"data":5})",
         "the world's answer to 10005 (the hero list) is no reply the game takes: its \"data\" is no array of heroes"},
        {R"("12001":{"result":1,"data":[{"id":501,"templateId":1001,"stack":5}]})",
         "the world's answer to 12001 (the bag) is no reply the game takes: its \"data\" is no object"},
        {R"("11000":{"result":1,"hasRole":false,"data":{"boyNames":["Bram"]}})",
         "the world's answer to 11000 (the role login) is no reply the game takes: it gives no role"},
        {R"("11000":{"result":0,"msg":"banned","data":{}})",
         "the world's answer to 11000 (the role login) is no reply the game takes: it is refused: \"result\" 0, "
         "\"msg\" \"banned\""},
        // The Lord alone: no Blade wears the war-horse the smithy opens on.
        {R"("10005":{"result":1,"data":[{"id":1,"templateId":41099,"type":1,"level":5,"battleflag":1}]})",
         "the world's hero list (10005) holds no hero 2, the Blade, whose war-horse the smithy opens on", "smithy"},
        {R"("10005":{"result":1,"data":[{"id":1,"templateId":41099,"type":1,"level":5,"battleflag":1}]})",
         "the world's hero list (10005) holds no hero 2, the Blade, whom the widget shows", "hero-reset"},
        {R"("11018":{"result":1,"data":{"PackageInfoList":[]}})",
         "the world's arrival gifts (11018) hold none, which the pop-up shows", "gift-pop"},
        {R"("21001":{"result":1,"data":[]})",
         "the world's answer to 21001 (the mails) is no reply the game takes: its \"data\" is no object", "mail"},
        {R"("10005":{"result":1,"data":[{"id":1,"templateId":41099,"type":1,"level":1,"battleflag":1}]})",
         "the world's main hero (10005) is at level 1, which no level-up reaches", "level-up"},
        // A role without a guild: no guild boss nor prize hunt of its own stands in.
        {R"("30014":{"result":1,"data":{"bId":0,"activity":{"actList":[]}}})",
         "the world's guild main page (30014) holds no guild of the role's, whose boss the window shows", "guild-boss"},
        {R"("30014":{"result":1,"data":{"bId":0,"activity":{"actList":[]}}})",
         "the world's guild main page (30014) holds no guild of the role's, whose prize hunt the window shows",
         "guild-activity"},
        {R"("10025":{"result":1,"data":{"ActiveInfoList":[]}})",
         "the world's limited hero event (10025) holds no event, which the widget shows", "limited-hero-boxes"},
        {R"("11015":{"result":1,"data":{"ActiveTimeList":[],"ActiveInfoList":[]}})",
         "the world's activities (11015) hold no activity 101, whose tab the widget opens", "operations-login-panels"},
        {R"("10026":{"result":1,"data":[]})",
         "the world's answer to 10026 (the limited hero event's score and ranking) is no reply the game takes: its "
         "\"data\" is no object",
         "limited-hero"},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers);
        const std::string world = ownWorld(work, "refused" + std::to_string(run), c.answers);
        const Played shown = play(c.widget, world, work / std::to_string(run++), true);
        EXPECT_EQ(shown.status, 1);
        EXPECT_NE(shown.log.find("host: the widget screen " + std::string(c.widget) +
                                 " does not play over its world: " + std::string(c.line)),
                  std::string::npos)
            << shown.log;
        EXPECT_EQ(shown.dumps.find("Atl_level"), std::string::npos);
    }
}

// A world file that can be none fails the run naming why, before any screen: one that never
// ends, one that extends itself, one that extends a script extending another.
TEST(WorldRole, AWorldFileThatCanBeNoneFailsTheRunNamingWhy) {
    TempFolder work("vardel-world-file");
    ASSERT_FALSE(work.path().empty());
    ASSERT_TRUE(support::writeFile(work / "self.json", R"({"extends": "./self.json"})"));
    ASSERT_TRUE(support::writeFile(work / "chain.json", R"({"extends": "middle.json"})"));
    ASSERT_TRUE(support::writeFile(work / "middle.json", R"({"extends": ")" + bundled("game") + R"("})"));
    const struct {
        std::string world;
        std::string line;
    } cases[] = {
        {"/dev/zero", "host: the dev world's game script /dev/zero: goes on past 16777216 bytes"},
        {work / "self.json", "host: the dev world's game script " + work / "self.json" + ": its \"extends\" " +
                                 work / "./self.json" + " is its game script; give another"},
        {work / "chain.json", "host: the dev world's game script " + work / "chain.json" + " extends " +
                                  work / "middle.json" + ", which extends " + bundled("game") +
                                  " in turn; a game script extends one that extends none"},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.world);
        const Played shown = play("hero-list", c.world, work / ("run" + std::to_string(run++)), true);
        EXPECT_EQ(shown.status, 1);
        EXPECT_NE(shown.log.find(c.line), std::string::npos) << shown.log;
        EXPECT_EQ(shown.dumps.find("# dump"), std::string::npos);
    }
}

}  // namespace
