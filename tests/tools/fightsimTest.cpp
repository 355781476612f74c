/*
 * Runs the built fightsim program as a child process and checks its exit status, standard output
 * and standard error against kept text, a second run or a battle played inside the test process.
 * Each test calls useTablesOf before it runs the tool, since that writes the enciphered tables and
 * the settings file that run names on the command line. run sends the two output streams to files
 * and reads them back into a ToolRun. One test also drives the battle's singletons directly, so it
 * sets them up afresh and destroys them when done.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "FightModule/ActiveSkill.h"
#include "FightModule/FightController.h"
#include "FightModule/FightModel.h"
#include "FightModule/FightRandom.h"
#include "FightModule/FightStateMachine.h"
#include "FightModule/Fighter.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Text/JsonReader.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "support/FreshEngine.h"
#include "support/battle/RecordingFightUI.h"
#include "support/peers/ChildProgram.h"
#include "support/peers/TableFolder.h"

namespace {

// Both folders come from string macros set by the build. kFights ends in a slash because callers
// append the fixture name straight to it.
const std::string kTool = std::string(VARDEL_BINARY_DIR) + "/fightsim";
const std::string kFights = std::string(VARDEL_SOURCE_DIR) + "/tests/tools/fights/";

// A file that cannot be opened reads as an empty text, not as a failure, so a test that depends on
// the content has to check for it.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream is closed at the end of the statement, so the text is on disk before a
// child program started afterwards opens the file.
void writeText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A closing newline adds no empty line: "a\nb\n" gives two lines. An empty text gives none, so
// callers check the size before they use front, back or an index.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Splits at whitespace and knows no quoting, so one argument in a fixture's args.txt cannot
// contain a space.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// A fixture's tables enciphered into a fresh folder, with a settings file holding its key.
class FightsimTest : public ::testing::Test {
protected:
    void useTablesOf(const std::string& fixture) {
        for (const char* name : {DATA_SKILL, DATA_SKILL_EFFECT, DATA_BUFF, DATA_MONSTER}) {
            std::string csv = name;
            // The table names end in ".d", two characters, which are swapped for ".csv":
            // BUFF_INFO.d is filled from BUFF_INFO.csv in the fixture's folder.
            csv.replace(csv.size() - 2, 2, ".csv");
            folder.writePackageTable(name, readText(kFights + fixture + "/" + csv));
        }
        char hex[40];
        const support::TableKey& key = TableFolder::key();
        // Each of the four key words is padded to eight digits, so the word boundaries stay in
        // place even when a word starts with zeros. That makes 32 characters and a terminator,
        // which fit in the 40.
        std::snprintf(hex, sizeof(hex), "%08x%08x%08x%08x", key[0], key[1], key[2], key[3]);
        writeText(settings, std::string("{\"tableKey\":\"") + hex + "\"}");
    }

    ToolRun run(const std::vector<std::string>& args) {
        std::vector<std::string> argv = {kTool, "--tables", folder.packageRoot(), "--settings", settings};
        argv.insert(argv.end(), args.begin(), args.end());
        // Runs share these two file names, so the texts are copied into the returned ToolRun
        // before a later run replaces them. That lets a test compare the results of two runs.
        const std::string out = folder.writablePath() + "out.txt";
        const std::string err = folder.writablePath() + "err.txt";
        const ChildProgramResult result = runChildProgram(argv, out, err);
        // An ASSERT would not compile here, because it returns without a value and this method
        // returns a ToolRun. The test goes on, and its own check of the status has to stop it.
        EXPECT_TRUE(result.started) << kTool;
        return {result.exitStatus, readText(out), readText(err)};
    }

    // The fixture as its argument file gives it.
    ToolRun runFixture(const std::string& fixture) {
        std::vector<std::string> args = {"--fight", kFights + fixture + "/fight.json"};
        for (const std::string& word : words(readText(kFights + fixture + "/args.txt"))) args.push_back(word);
        return run(args);
    }

    // Has to stay above settings: members are initialised in the order they are declared, and
    // settings takes its path from folder.
    TableFolder folder;
    const std::string settings = folder.writablePath() + "settings.json";
};

}  // namespace

// Whole fights kept with their traces: a change to the battle's results shows as the first
// line that differs. To take a change on purpose, run the tool as runFixture does and keep
// its output as the fixture's expected.jsonl.
TEST_F(FightsimTest, KeptFightsGiveTheirKeptTraces) {
    for (const std::string fixture : {"duel", "threes-with-assist"}) {
        SCOPED_TRACE(fixture);
        useTablesOf(fixture);
        const ToolRun first = runFixture(fixture);
        ASSERT_EQ(first.status, 0) << first.err;
        const std::vector<std::string> got = linesOf(first.out);
        const std::vector<std::string> kept = linesOf(readText(kFights + fixture + "/expected.jsonl"));
        // A missing expected.jsonl reads as no lines at all. Stopping here keeps an empty trace
        // from matching an empty output.
        ASSERT_GT(kept.size(), 4u);
        // Walks the length both have in common, so neither index runs past its end, and the ASSERT
        // stops at the first difference. A trace that is merely longer or shorter is caught by the
        // size check after the loop.
        for (size_t i = 0; i < std::min(got.size(), kept.size()); ++i) {
            ASSERT_EQ(got[i], kept[i]) << "line " << i + 1;
        }
        EXPECT_EQ(got.size(), kept.size());
        EXPECT_EQ(runFixture(fixture).out, first.out) << "the same arguments give the same output";
    }
}

TEST_F(FightsimTest, ThePrintedSeedReplaysARunWithoutOne) {
    useTablesOf("duel");
    const std::string fight = kFights + "duel/fight.json";
    const ToolRun timed = run({"--fight", fight, "--type", "3"});
    ASSERT_EQ(timed.status, 0) << timed.err;
    const std::vector<std::string> lines = linesOf(timed.out);
    ASSERT_FALSE(lines.empty());
    const std::string prefix = "{\"call\":\"seed\",\"seed\":";
    // rfind with position 0 can match at the very start only, so this is a test for a prefix.
    ASSERT_EQ(lines[0].rfind(prefix, 0), 0u) << lines[0];
    // The line is the prefix, the digits and one closing brace, and the 1 taken off is that brace:
    // {"call":"seed","seed":42} gives "42".
    const std::string seed = lines[0].substr(prefix.size(), lines[0].size() - prefix.size() - 1);
    // The whole outputs are compared, first line included, so the tool has to print the seed when
    // it is given one as well.
    EXPECT_EQ(run({"--fight", fight, "--type", "3", "--seed", seed}).out, timed.out);
    EXPECT_NE(lines.back().find("\"command\":14011"), std::string::npos) << "an arena fight settles: " << lines.back();
    // The smallest seed is a seed too.
    const ToolRun zero = run({"--fight", fight, "--type", "3", "--seed", "0"});
    ASSERT_EQ(zero.status, 0) << zero.err;
    const std::vector<std::string> zeroLines = linesOf(zero.out);
    ASSERT_FALSE(zeroLines.empty());
    EXPECT_EQ(zeroLines.front(), prefix + "0}");
}

// The tool's trace against the battle scene's own run of the same inputs: the reply as the
// link hands it over, the seed the scene sets, the machine stepping frame by frame and a
// tap on the active skill at a round start.
TEST_F(FightsimTest, TheTraceIsWhatTheBattleSceneReceives) {
    const std::string fixture = "threes-with-assist";
    useTablesOf(fixture);
    const ToolRun tool = runFixture(fixture);
    ASSERT_EQ(tool.status, 0) << tool.err;

    engine::LogCapture quiet;
    support::freshEngine();
    // The old model is dropped before the parse, so that the reply does not land in an instance
    // left by another test in this process.
    FightModel::destroyInstance();
    ASSERT_FALSE(FightController::getInstance()->parseFightData(FightController::kTowerFight,
                                                                readText(kFights + fixture + "/fight.json").c_str()));
    FightRandom::setSource({});
    // The seed, the tower fight type and the taps below have to agree with the fixture's args.txt.
    // If one side is changed alone, the two traces part.
    FightRandom::seed(7);
    FightStateMachine* machine = FightStateMachine::create();
    // Keeps the machine alive while mainLoop runs frames below; the release after the loop gives
    // this hold back.
    machine->retain();
    RecordingFightUI scene;
    // These are the tool's timed arguments done by hand: "--launch 2:3" is the active skill of the
    // hero at index 3 at the start of round 2, and "--toggle-auto 3:on" is the switch at the start
    // of round 3. The hook is in place before start, so no round begins without it.
    scene.atRoundStart = [machine](int round) {
        if (round == 2) FightModel::getInstance()->getHeroByIndex(3)->getActiveSkill()->launchSkill();
        if (round == 3) machine->setAutoFight(true);
    };
    machine->setFightUI(&scene);
    machine->setAutoFight(false);
    machine->start();
    // The frame limit makes a fight that does not end fail in the comparison below, where an open
    // loop would hang the test.
    for (int frame = 0; frame < 10 && scene.fightEnds == 0; ++frame) {
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
    machine->release();

    std::vector<std::string> traced = linesOf(tool.out);
    ASSERT_GT(traced.size(), 2u);
    // The settlement's body is JSON held as a string inside JSON, so its quotes arrive with
    // backslashes. The flag is expected to equal the stars the scene was given.
    EXPECT_EQ(traced.back(), "{\"body\":\"{\\\"flag\\\":" + std::to_string(scene.stars) +
                                 ",\\\"guankaId\\\":2001}\",\"call\":\"settlement\",\"command\":14016}");
    // The seed line in front and the settlement at the end are the tool's own and are not among
    // the calls the scene records. Both come off before the comparison, which is why more than two
    // lines were required.
    traced.erase(traced.begin());
    traced.pop_back();
    EXPECT_EQ(traced, scene.json);
    // entered counts rounds from 0, so index 1 is round 2. The size is tested first, so a short
    // fight fails here without reading past the end.
    EXPECT_FALSE(scene.entered.size() < 2 || scene.entered[1].empty()) << "the assist enters in round 2";
    // The singletons would otherwise live on into later tests. The pool is drained last, after the
    // model and the controller have let go of what they held.
    FightModel::destroyInstance();
    FightController::destroyInstance();
    engine::PoolManager::getInstance()->drain();
}

TEST_F(FightsimTest, BadInputIsAnErrorLineAndExitTwo) {
    useTablesOf("duel");
    const std::string fight = kFights + "duel/fight.json";
    const std::string notJson = folder.writablePath() + "broken.json";
    writeText(notJson, "{\"result\":1,\"data\":");
    const std::string refused = folder.writablePath() + "refused.json";
    writeText(refused, "{\"result\":0,\"msg\":\"no energy\"}");
    const std::string fewDraws = folder.writablePath() + "draws.txt";
    // Two draws are far fewer than the duel needs, so the tool runs dry in the middle of the fight
    // and names the count it was given.
    writeText(fewDraws, "1073741824\n5\n");
    const std::string badDraws = folder.writablePath() + "bad-draws.txt";
    writeText(badDraws, "12\n-3\n");
    const std::string empty = folder.writablePath() + "empty.json";
    writeText(empty, "{}");
    const std::string noEnemies = folder.writablePath() + "no-enemies.json";
    Json::Value duel;
    ASSERT_TRUE(reply::parse(readText(fight), duel));
    // Taking out the enemy's side alone leaves the player's fighters valid, so the error has to
    // come from the check of the enemy's side.
    duel.removeMember("monstersInfo");
    writeText(noEnemies, reply::compact(duel));
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* says;
    };
    // Each text is looked for as a part of standard error, so it needs to hold just what sets its
    // case apart. /dev/zero never reaches an end, so that case passes only if the tool stops
    // reading at its limit of 16777216 bytes, which is 16 MiB.
    const std::vector<Case> cases = {
        {"reply that does not parse", {"--fight", notJson}, "no JSON object"},
        {"refused reply", {"--fight", refused}, "no energy"},
        {"missing fight file", {"--fight", fight + ".gone"}, ".gone cannot be read"},
        {"a fight that never ends", {"--fight", "/dev/zero"}, "/dev/zero goes on past 16777216 bytes"},
        {"fight type out of range", {"--fight", fight, "--type", "12"}, "--type"},
        {"launch off the grid", {"--fight", fight, "--launch", "1:9"}, "--launch"},
        {"draws that run out", {"--fight", fight, "--draws", fewDraws}, "drew more than the 2 draws"},
        {"a negative draw", {"--fight", fight, "--draws", badDraws}, "cannot read the draws"},
        {"seed and draws", {"--fight", fight, "--seed", "1", "--draws", fewDraws}, "exclude"},
        {"a fight without fighters", {"--fight", empty}, "the fight has no fighters on the player's side"},
        {"a fight without enemies", {"--fight", noEnemies}, "the fight has no fighters on the enemy's side"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun result = run(c.args);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
    }

    // Comes after the cases above because they need all four tables. The file is first taken away
    // and then put back as plain bytes, since a missing table and an unreadable one have to give
    // different messages.
    std::remove((folder.packageRoot() + "Data/" + DATA_BUFF).c_str());
    const ToolRun noTable = run({"--fight", fight});
    EXPECT_EQ(noTable.status, 2);
    EXPECT_NE(noTable.err.find("the table Data/BUFF_INFO.d is missing"), std::string::npos) << noTable.err;
    folder.writePackageBytes(DATA_BUFF, "not enciphered");
    const ToolRun unreadable = run({"--fight", fight});
    EXPECT_EQ(unreadable.status, 2);
    EXPECT_NE(unreadable.err.find("Data/BUFF_INFO.d is there but reads as no table"), std::string::npos)
        << unreadable.err;
}

// The barrier's win condition decides the outcome the settlement reports: the kept tower
// fight is won in round 7, so a win within 5 rounds is a loss.
TEST_F(FightsimTest, TheWinConditionDecidesTheSettlement) {
    useTablesOf("threes-with-assist");
    const std::string fight = kFights + "threes-with-assist/fight.json";
    struct Case {
        const char* winCond;
        const char* end;
        const char* settlement;
    };
    // The second number of the condition is the last round in which a win counts. With "3,5" the
    // win in round 7 is too late, giving 0 stars and flag 0; with "3,7" round 7 is just in time,
    // giving flag 1.
    for (const Case& c : {Case{"3,5", "\"stars\":0", "{\\\"flag\\\":0,\\\"guankaId\\\":2001}"},
                          Case{"3,7", "\"win\":true", "{\\\"flag\\\":1,\\\"guankaId\\\":2001}"}}) {
        SCOPED_TRACE(c.winCond);
        const ToolRun result = run({"--fight", fight, "--type", "6", "--id", "2001", "--seed", "7", "--auto", "off",
                                    "--launch", "2:3", "--toggle-auto", "3:on", "--win-cond", c.winCond});
        ASSERT_EQ(result.status, 0) << result.err;
        const std::vector<std::string> lines = linesOf(result.out);
        ASSERT_GE(lines.size(), 2u);
        // The last line is the settlement and the one before it is the end of the fight, so the
        // outcome is checked in both places.
        EXPECT_NE(lines[lines.size() - 2].find(c.end), std::string::npos) << lines[lines.size() - 2];
        EXPECT_NE(lines.back().find(c.settlement), std::string::npos) << lines.back();
    }
}

// A hand-made case: every chance drawn at one half, no seed to print.
TEST_F(FightsimTest, HandMadeDrawsRunAFightToItsEnd) {
    useTablesOf("duel");
    const std::string draws = folder.writablePath() + "halves.txt";
    std::string halves;
    // 1073741824 is 2^30, half of 2^31. The 4000 draws have to outlast the fight, because the tool
    // exits with 2 when they run out; a longer duel would need more.
    for (int i = 0; i < 4000; ++i) halves += "1073741824\n";
    writeText(draws, halves);
    const ToolRun result = run({"--fight", kFights + "duel/fight.json", "--draws", draws});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = linesOf(result.out);
    ASSERT_GE(lines.size(), 3u);
    // With draws given there is no seed line, so the trace opens with the first round.
    EXPECT_EQ(lines[0].rfind("{\"call\":\"roundStart\"", 0), 0u) << lines[0];
    EXPECT_NE(lines[lines.size() - 2].find("\"call\":\"fightEnd\""), std::string::npos);
    EXPECT_EQ(run({"--fight", kFights + "duel/fight.json", "--draws", draws}).out, result.out);
}

// The reply is taken as the game's reader takes it, with the game's lines: a value beyond
// what the battle holds plays as the bound it is taken as, a chance past one or below 0 and
// a negative speed as given, a field that is no number as 0, a skill no row holds as none,
// and a fighter off the grid is left out.
TEST_F(FightsimTest, AReplyPlaysAsTheGameTakesIt) {
    useTablesOf("duel");
    Json::Value duel;
    ASSERT_TRUE(reply::parse(readText(kFights + "duel/fight.json"), duel));
    const std::string bounded = "fightsim: fight data: fighter 100's ";
    struct Case {
        const char* field;   // of the player's first fighter; "totalSpeed": of the player's side
        const char* value;   // JSON; null: the field left out
        const char* sameAs;  // JSON of the value it plays as; null: none to compare
        std::string says;    // standard error
        int status;
    };
    // The bounds differ by field: "atk" stops at 2147483647, while "hp" goes up to
    // 9223372036854775807, so an "hp" of 5000000000 passes without a message. An "hp" that is text
    // and one left out both play as 0, but only the text is reported. Position 9 ends with status
    // 2 because fighter 100 is the duel's only player fighter, and without it that side is empty.
    const Case cases[] = {
        {"atk", "1e308", "2147483647", bounded + "\"atk\" 1e+308 is beyond what the battle holds; taken as 2147483647\n",
         0},
        {"atk", "2147483648", "2147483647",
         bounded + "\"atk\" 2147483648 is beyond what the battle holds; taken as 2147483647\n", 0},
        {"atk", "2147483647", nullptr, "", 0},
        {"pdd", "-2147483649", "-2147483648",
         bounded + "\"pdd\" -2147483649 is beyond what the battle holds; taken as -2147483648\n", 0},
        {"hp", "1e20", "9223372036854775807",
         bounded + "\"hp\" 1e+20 is beyond what the battle holds; taken as 9223372036854775807\n", 0},
        {"hp", "5000000000", nullptr, "", 0},
        {"criPrb", "1.5", nullptr, "", 0},
        {"criPrb", "-0.2", nullptr, "", 0},
        {"miss", "1e308", nullptr, "", 0},
        {"totalSpeed", "-5", nullptr, "", 0},
        {"hp", "\"lots\"", "0", "fightsim: fight data: \"hp\" is not a number\n", 0},
        {"hp", nullptr, "0", "", 0},
        {"atkID", "99", nullptr,
         "fightsim: AbstractSkill: missing table row 99 in SKILL\nfightsim: NormalSkill: missing table row 99 in "
         "SKILL\n",
         0},
        {"pos", "9", nullptr,
         "fightsim: fight data: fighter 100 left out, position 9 is off the grid or taken\n"
         "fightsim: the fight has no fighters on the player's side\n",
         2},
    };
    // Edits a copy of the duel, so one case's change does not carry over into the next. The fixed
    // seed makes two runs differ by nothing but the edited value.
    const auto played = [this, &duel](const char* field, const char* value) {
        Json::Value edited = duel;
        Json::Value& side = edited["petsInfo"];
        // A reference into edited: changes made through it end up in the reply written below.
        // "totalSpeed" belongs to the side itself, the other fields to its first fighter.
        Json::Value& at = std::string(field) == "totalSpeed" ? side : side["petList"][0];
        if (value == nullptr) {
            at.removeMember(field);
        } else {
            // The value is parsed as JSON, so its type comes from its spelling: 99 becomes a
            // number and "lots" in quotes a string.
            EXPECT_TRUE(reply::parse(value, at[field])) << value;
        }
        const std::string path = folder.writablePath() + "edited.json";
        writeText(path, reply::compact(edited));
        return run({"--fight", path, "--seed", "1"});
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + (c.value ? c.value : "left out"));
        const ToolRun result = played(c.field, c.value);
        EXPECT_EQ(result.status, c.status);
        // Compares the whole of standard error, so an extra message fails the case, and an empty
        // text demands silence.
        EXPECT_EQ(result.err, c.says);
        if (c.status != 0) {
            EXPECT_EQ(result.out, "");
        } else if (c.sameAs != nullptr) {
            // Plays the fight again with the bound itself in the reply. Equal traces show that the
            // battle really used the value the message names.
            EXPECT_EQ(result.out, played(c.field, c.sameAs).out);
        } else {
            // With no value to compare against, it is enough that the fight gets as far as its
            // settlement.
            EXPECT_NE(result.out.find("\"call\":\"settlement\""), std::string::npos) << result.out;
        }
    }
}

// What the usage allows more than once is taken more than once; a launch or a switch in the
// fight's last round is taken and one a round after it refused, and so is an id below 0.
TEST_F(FightsimTest, LaunchesAndSwitchesAreTakenToTheLastRound) {
    useTablesOf("duel");
    struct Case {
        std::vector<std::string> args;
        std::string says;  // empty: the fight plays
    };
    // The pairs stand on either side of a limit. A fight of the default type has 20 rounds, so
    // 20:0 is taken and 21:0 refused; type 11 has 5, so 5:0 is taken and 6:0 refused. Ids are
    // tried the same way at 0 and -1, and at 2147483647 and 2147483648.
    const Case cases[] = {
        {{"--toggle-auto", "1:on", "--toggle-auto", "2:off"}, ""},
        {{"--launch", "1:0", "--launch", "2:0"}, ""},
        {{"--launch", "20:0"}, ""},
        {{"--launch", "21:0"}, "fightsim: --launch 21:0 comes after the fight's last round, 20\n"},
        {{"--type", "11", "--launch", "5:0"}, ""},
        {{"--type", "11", "--launch", "6:0"}, "fightsim: --launch 6:0 comes after the fight's last round, 5\n"},
        {{"--toggle-auto", "20:on"}, ""},
        {{"--toggle-auto", "99999:on"}, "fightsim: --toggle-auto 99999:on comes after the fight's last round, 20\n"},
        {{"--type", "11", "--toggle-auto", "6:off"},
         "fightsim: --toggle-auto 6:off comes after the fight's last round, 5\n"},
        {{"--id", "0"}, ""},
        {{"--id", "2147483647"}, ""},
        {{"--id", "-1"}, "fightsim: --id takes a whole number from 0 to 2147483647, not \"-1\"\n"},
        {{"--id", "2147483648"}, "fightsim: --id takes a whole number from 0 to 2147483647, not \"2147483648\"\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--fight", kFights + "duel/fight.json", "--seed", "1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(args.back());
        const ToolRun result = run(args);
        // An empty text stands for a fight that plays and exits with 0. Standard error is then not
        // compared, just shown if the status is wrong.
        EXPECT_EQ(result.status, c.says.empty() ? 0 : 2) << result.err;
        if (!c.says.empty()) {
            EXPECT_EQ(result.err, c.says);
        }
    }
}
