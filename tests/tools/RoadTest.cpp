// The login road as scripts/run plays it: scripts/play starts devpeers with the bundled
// world and runs the desktop host with the road's input script, end to end, on loopback
// ports chosen free.
#include "support/HostFindings.h"
#include "support/SampleWorld.h"
#include "support/TempFolder.h"
#include "support/peers/ChildProgram.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

const std::string kSource = VARDEL_SOURCE_DIR;
const std::string kWorld = kSource + "/tools/devpeers/";

Json::Value parsedJson(const std::string& text) {
    Json::Value root;
    std::istringstream in(text);
    Json::CharReaderBuilder reader;
    std::string errors;
    Json::parseFromStream(reader, in, &root, &errors);
    return root;
}

Json::Value jsonFile(const std::string& path) { return parsedJson(support::fileText(path)); }

// "" for equal texts, else the first line that differs in each.
std::string firstDifference(const std::string& first, const std::string& second) {
    std::istringstream a(first);
    std::istringstream b(second);
    std::string lineA;
    std::string lineB;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) return "";
        if (moreA != moreB || lineA != lineB) {
            return "line " + std::to_string(line) + ":\n  " + (moreA ? lineA : "(no line)") + "\n  " +
                   (moreB ? lineB : "(no line)");
        }
    }
}

// The folder of the run's own files, from scripts/play's first line; empty without one.
std::string runFolderIn(const std::string& log) {
    const std::string line = "play: this run's files go to ";
    const size_t at = log.find(line);
    if (at == std::string::npos) return std::string();
    const size_t start = at + line.size();
    return log.substr(start, log.find('\n', start) - start);
}

std::string lastLine(std::string text) {
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text.substr(text.rfind('\n') + 1);
}

void writeJson(const std::string& path, const Json::Value& root) {
    Json::StreamWriterBuilder writer;
    std::ofstream(path, std::ios::binary) << Json::writeString(writer, root);
}

// A loopback port nobody listens on now.
bool bindable(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool free = bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(socket);
    return free;
}

// Held for the life of this process (the lock goes with it, however it ends), so the road
// tests running side by side in processes of their own never pick the same port: a port
// found free is only free until some other test's peer binds it.
bool claimed(int port) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vardel-road-ports";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = (folder / std::to_string(port)).string();
    const int lock = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock < 0) return false;
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        ::close(lock);
        return false;
    }
    return true;
}

// Ports below the kernel's ephemeral range, so that no outgoing connection takes one; the
// search starts at a place of this process's own.
int freePort() {
    static int next = 20000 + static_cast<int>(getpid() % 5000) * 2;
    for (int tries = 0; tries < 10000; ++tries) {
        const int port = next;
        next = next + 1 < 30000 ? next + 1 : 20000;
        if (claimed(port) && bindable(port)) return port;
    }
    return 0;
}

// A loopback port another program listens on while it lives; `held` is false when another
// held it already.
struct HeldPort {
    explicit HeldPort(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        held = bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 && listen(socket, 4) == 0;
    }
    ~HeldPort() { close(socket); }
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    int socket;
    bool held = false;
};

// The port after the last colon of an address.
int portOf(const std::string& address) { return std::stoi(address.substr(address.rfind(':') + 1)); }

// A program started in a process group of its own, as a shell starts a command Ctrl-C can
// reach; its standard error goes to the file given.
pid_t startInItsOwnGroup(const std::vector<std::string>& argv, const std::string& stderrPath) {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0], &actions, &attributes, args.data(), environ) != 0) pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return pid;
}

// The child of `parent` running `program`, from /proc; 0 when there is none.
pid_t childNamed(pid_t parent, const std::string& program) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string stat = support::fileText(entry.path() / "stat");
        const size_t open = stat.find(" (");
        const size_t close = stat.rfind(") ");
        if (open == std::string::npos || close == std::string::npos) continue;
        std::istringstream rest(stat.substr(close + 2));
        char state = 0;
        long parentId = 0;
        rest >> state >> parentId;
        if (parentId == parent && stat.substr(open + 2, close - open - 2) == program) {
            return static_cast<pid_t>(std::stol(stat.substr(0, open)));
        }
    }
    return 0;
}

// Its exit status once it ends within the time given; -1 when it is still running then
// (it is killed) or ended on a signal.
int statusWithin(pid_t pid, std::chrono::seconds most) {
    const auto until = std::chrono::steady_clock::now() + most;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(-pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The bundled world moved to free ports, and a build folder of links to this build's
// host and peers, so that the run's logs stay in the test's own folder.
class Road : public ::testing::Test {
protected:
    Road() {
        namespace fs = std::filesystem;
        fs::create_directories(world);
        fs::create_directories(build);
        // Every answer file and script of the dev world.
        for (const auto& entry : fs::directory_iterator(kWorld)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".json" && extension != ".txt") continue;
            fs::copy_file(entry.path(), world + entry.path().filename().string());
        }
        // The peers take free ports for the world's own config; a config of one's own, and
        // the world without peers, play at the central server this names. No writable
        // folder: each play starts on the fresh one of its run, as scripts/run's do.
        const int central = freePort();
        Json::Value host = jsonFile(kWorld + "host-config.json");
        host["activity"]["getCentralServer"] = "127.0.0.1:" + std::to_string(central);
        writeJson(world + "host-config.json", host);
        for (const char* program : {"vardel", "devpeers"}) {
            fs::create_symlink(std::string(VARDEL_BINARY_DIR) + "/" + program, build + program);
        }
    }

    // scripts/play with these host arguments; the host's dumps and log are kept. The dumps
    // are JSON, which most checks read, unless the arguments ask for the compact form.
    int play(const std::string& arguments) {
        const std::string form = arguments.find("--compact-dump") == std::string::npos ? " --json" : "";
        const std::string command = kSource + "/scripts/play " + build + " " + world + " " + arguments + form +
                                    " > " + folder.path() + "/dumps.json 2> " + folder.path() + "/log.txt";
        const ChildProgramResult result = runChildProgram({"sh", "-c", command});
        EXPECT_TRUE(result.started);
        dumps = support::fileText(folder.path() + "/dumps.json");
        log = support::fileText(folder.path() + "/log.txt");
        runFolder = runFolderIn(log);
        requests = support::fileText(runFolder + "devpeers-requests.log");
        // Any finding of the checks fails the road, whatever its script expects.
        EXPECT_EQ(support::findingsIn(log), std::vector<std::string>{});
        const bool reachedQuit = log.find("; reached quit at line ") != std::string::npos;
        // A run that passes played its script to the quit.
        if (result.exitStatus == 0) {
            EXPECT_TRUE(reachedQuit) << log;
        }
        // Whatever its end, the host's run line is the last said.
        if (log.find("host: run over after ") != std::string::npos) {
            EXPECT_EQ(lastLine(log).rfind("D/vardel: host: run over after ", 0), 0u) << lastLine(log);
        }
        return result.exitStatus;
    }

    // The scene kinds of the dumps, in order: each dump is one JSON object ending in a "}" line.
    std::vector<std::string> sceneKinds() const {
        std::vector<std::string> kinds;
        std::istringstream in(dumps);
        std::string line;
        std::string dump;
        while (std::getline(in, line)) {
            dump += line + "\n";
            if (line != "}") continue;
            Json::Value root;
            if (Json::Reader().parse(dump, root) && root.isObject()) kinds.push_back(root["scene"]["kind"].asString());
            dump.clear();
        }
        return kinds;
    }

    bool requested(const std::string& line) const { return requests.find(line) != std::string::npos; }

    // The frames the run played, from the host's last line; -1 without one.
    long framesPlayed() const {
        const std::string line = "host: run over after ";
        const size_t at = log.find(line);
        return at == std::string::npos ? -1 : std::stol(log.substr(at + line.size()));
    }

    // The game seconds of each compact dump's heading ("# dump 2: new scene, frame 5, 0.10 s").
    std::vector<double> dumpSeconds() const {
        std::vector<double> seconds;
        std::istringstream in(dumps);
        std::string line;
        while (std::getline(in, line)) {
            const size_t frame = line.rfind(", frame ");
            if (line.rfind("# dump ", 0) == 0 && frame != std::string::npos) {
                seconds.push_back(std::stod(line.substr(line.find(", ", frame + 1) + 2)));
            }
        }
        return seconds;
    }

    TempFolder folder{"vardel-road"};
    const std::string world = folder.path() + "/world/";
    const std::string build = folder.path() + "/build/";
    std::string dumps;
    std::string log;
    std::string runFolder;  // this run's files: dumps/, devpeers-requests.log, writable/
    std::string requests;
};

// In real time and in frames as fast as they go: the road's waits are for its nodes, and
// fast frames wait for the peers' replies.
TEST_F(Road, PlaysFromTheLogoToTheMainCity) {
    for (const char* pace : {"--seconds 60", "--fast"}) {
        SCOPED_TRACE(pace);
        ASSERT_EQ(play(pace), 0) << log;
        const std::vector<std::string> kinds = sceneKinds();
        const std::vector<std::string> road = {"SceneLogo",    "TransitionFade",       "SceneLogin",
                                               "SceneLogin",   "MainCityLoadingScene", "MainCityScene",
                                               "MainCityScene"};
        EXPECT_EQ(kinds, road) << dumps;
        // Each dump is also kept as a file of the run's folder, in order.
        EXPECT_EQ(runFolder.rfind(build + "runs/", 0), 0u) << log;
        EXPECT_NE(log.find("play: each dump also goes to a file in " + runFolder + "dumps/"), std::string::npos) << log;
        std::string kept;
        for (size_t n = 1; n <= road.size(); ++n) {
            const std::string name = runFolder + "dumps/dump-00" + std::to_string(n) + ".json";
            ASSERT_TRUE(std::filesystem::exists(name)) << name;
            kept += support::fileText(name) + "\n";
        }
        EXPECT_EQ(kept, dumps);
        // The script's dump of the zone layer, with the open zone chosen.
        EXPECT_NE(dumps.find("\"name\" : \"LAYER_LOGIN_ROLE\""), std::string::npos);
        EXPECT_NE(dumps.find("\"text\" : \"Zone 002   Dev zone two\""), std::string::npos);

        for (const char* line : {"update /userver/game/checkVersion {", "account /userver/game/getSvrList {",
                                 "account /userver/game/getHisRoleList {", "game 10005\n", "game 12001\n"}) {
            EXPECT_TRUE(requested(line)) << line << "\n" << requests;
        }
        EXPECT_TRUE(requested("\"sign\":\"***\"")) << requests;
        EXPECT_TRUE(requested(R"(game 11000 {"subChannelId":0,"token":"***","userId":10086})")) << requests;
        EXPECT_EQ(log.find("dev-token-1"), std::string::npos);
        EXPECT_EQ(requests.find("dev-token-1"), std::string::npos);
    }
}

// Fast frames skip only the time in which nothing from outside is awaited: the road plays
// the same frames and dumps, their times too, however fast the peers answer, three seconds
// late too. Against a config of one's own, which the peers tell nothing of their world, a
// reply later than the grace is waited for on the wall clock.
TEST_F(Road, FastFramesPlayTheSameRoadHoweverLateTheDevWorldAnswers) {
    ASSERT_EQ(play("--fast --compact-dump"), 0) << log;
    const long firstFrames = framesPlayed();
    const std::string firstDumps = dumps;
    ASSERT_EQ(play("--fast --compact-dump"), 0) << log;
    EXPECT_EQ(framesPlayed(), firstFrames);
    EXPECT_EQ(dumps, firstDumps);

    Json::Value game = jsonFile(world + "game-script.json");
    game["delayMs"] = 3000;
    writeJson(world + "game-script.json", game);
    ASSERT_EQ(play("--fast --compact-dump"), 0) << log;
    EXPECT_EQ(framesPlayed(), firstFrames);
    EXPECT_EQ(firstDifference(firstDumps, dumps), "");

    // From the zone layer's dump to the loading scene the role login's reply is awaited, and
    // past the grace the game's clock keeps to the wall clock.
    game["delayMs"] = 5000;
    writeJson(world + "game-script.json", game);
    ASSERT_EQ(play("--config " + world + "host-config.json --peers --fast --compact-dump"), 0) << log;
    const std::vector<double> seconds = dumpSeconds();
    ASSERT_EQ(seconds.size(), 7u) << dumps;
    EXPECT_NEAR(seconds[4] - seconds[3], 3.0, 1.0) << dumps;
}

// A request the world has no answer for is marked in the peers' request log and named by
// the wait that ran out; frames do not wait for it.
TEST_F(Road, ARequestTheWorldCannotAnswerIsNamedByTheLogAndTheWait) {
    Json::Value game = jsonFile(world + "game-script.json");
    game["answers"].removeMember("10005");
    writeJson(world + "game-script.json", game);
    EXPECT_EQ(play("--fast"), 1) << log;
    EXPECT_TRUE(requested("game 10005 (unanswered: the world has no answer for 10005)\n")) << requests;
    EXPECT_TRUE(requested("game 12001\n")) << requests;
    EXPECT_NE(log.find(": waitfor btn_yingxiong: no such node after 30 s; unanswered: 10005\n"),
              std::string::npos)
        << log;
}

// The README's own config plays the login road against the dev peers as written, moved only
// to this test's ports and folders: its keys are the ones the dev peers take.
TEST_F(Road, TheReadmesConfigPlaysAgainstTheDevPeers) {
    const std::string readme = support::fileText(kSource + "/README.md");
    const size_t start = readme.find("cat > my.json <<'EOF'\n");
    ASSERT_NE(start, std::string::npos);
    const size_t body = readme.find('\n', start) + 1;
    const size_t end = readme.find("    EOF\n", body);
    ASSERT_NE(end, std::string::npos);
    Json::Value config = parsedJson(readme.substr(body, end - body));
    ASSERT_TRUE(config.isObject()) << readme.substr(body, end - body);
    // As written it keeps its files inside the clone, where it is made.
    for (const Json::Value& path : {config["writablePath"], config["resourceFolders"][0]}) {
        EXPECT_TRUE(std::filesystem::path(path.asString()).is_relative()) << path;
        EXPECT_EQ(path.asString().rfind("..", 0), std::string::npos) << path;
    }
    const std::string resources = folder.path() + "/" + config["resourceFolders"][0].asString();
    std::filesystem::create_directories(resources);
    config["resourceFolders"][0] = resources;
    config["writablePath"] = folder.path() + "/writable-my/";
    config["settingsFile"] = kSource + "/" + config["settingsFile"].asString();
    config["activity"]["getCentralServer"] = jsonFile(world + "host-config.json")["activity"]["getCentralServer"];
    writeJson(world + "my.json", config);

    ASSERT_EQ(play("--config " + world + "my.json --peers --seconds 60"), 0) << log;
    EXPECT_EQ(sceneKinds().back(), "MainCityScene") << dumps;
    EXPECT_EQ(log.find("wrong sign"), std::string::npos) << log;
}

// A new role has seen nothing of the tutorial: its opening line plays, then the tutorial
// fight through the fighter views without a skip, whose closing line leads to the city.
TEST_F(Road, ANewAccountCreatesItsRoleAndPlaysTheOpeningLineAndTheTutorialFight) {
    ASSERT_EQ(play("--new-account --fast --seconds 120"), 0) << log;
    EXPECT_TRUE(requested("game 11000 {")) << requests;
    EXPECT_TRUE(requested(R"("nickName":"BramKit","petId":41099)")) << requests;
    EXPECT_NE(dumps.find("\"name\" : \"Pnl_left\""), std::string::npos);
    for (const char* line : {R"(game 10100 {"chainId":1,"groupId":1})", R"(game 14040 {"fightId":100001})",
                             R"(game 10100 {"chainId":1,"groupId":2})"}) {
        EXPECT_TRUE(requested(line)) << line << "\n" << requests;
    }
    // From the fight's loading scene: the fight as it opens, the script's dump while it
    // plays, the one with its closing line over it, then the city's loading scene and the city.
    const std::vector<std::string> kinds = sceneKinds();
    const auto loading = std::find(kinds.begin(), kinds.end(), "SceneFightLoading");
    const std::vector<std::string> fromTheFight = {"SceneFightLoading", "SceneFight",           "SceneFight",
                                                   "SceneFight",        "MainCityLoadingScene", "MainCityScene",
                                                   "MainCityScene"};
    EXPECT_EQ(std::vector<std::string>(loading, kinds.end()), fromTheFight) << dumps;
    for (const char* line : {"SceneFight::onFightEnd() begin", "onSkillPreEffectEnd!", "----- onActionDeadEnd: dead"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(log.find("never ended"), std::string::npos) << log;
}

// From the main city's hero button: the hero list recruits the Guard, shows a hero's
// information and opens the hero screen, whose way back leads to the list.
TEST_F(Road, TheHeroListRecruitsInformsAndOpensTheHeroScreen) {
    ASSERT_EQ(play("--script " + world + "hero-roster.txt --fast --seconds 120"), 0) << log;
    EXPECT_TRUE(requested(R"(game 12009 {"itemId":504})")) << requests;
    for (const char* kind : {"\"kind\" : \"LayerGetCard\"", "\"kind\" : \"LayerHeroInfo\""}) {
        EXPECT_NE(dumps.find(kind), std::string::npos) << kind;
    }
    const std::vector<std::string> kinds = sceneKinds();
    ASSERT_FALSE(kinds.empty());
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "SceneHero"), kinds.end()) << dumps;
    EXPECT_EQ(kinds.back(), "SceneAllHero");
}

// The line-up script: a hero put on the field and a figure dragged, then the upload on the
// way back to the main city.
TEST_F(Road, TheLineUpScriptEditsTheLineUpAndUploadsItOnTheWayBack) {
    ASSERT_EQ(play("--script " + world + "line-up-script.txt --fast --seconds 120"), 0) << log;
    const std::vector<std::string> kinds = sceneKinds();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "SceneFormation"), 3) << dumps;
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "MainCityScene") << dumps;
    EXPECT_TRUE(requested("game 10020")) << requests;
    EXPECT_TRUE(requested(R"(game 10003 {"maxCombo":2,"petList":[-1,2,3,-1,1,-1,-1,-1,-1]})")) << requests;
}

// The main city's script: the head-up display asks for the events of its strip, and its chat
// button opens the chat window on the world channel.
TEST_F(Road, TheMainCityAsksForItsEventsAndOpensTheChatWindow) {
    ASSERT_EQ(play("--script " + world + "main-city-script.txt --fast --seconds 120"), 0) << log;
    for (const char* line :
         {"game 11015", "game 11011", "game 11001", "game 10025", "game 10026", "game 10029", "game 20005"}) {
        EXPECT_TRUE(requested(line)) << line << "\n" << requests;
    }
    EXPECT_NE(dumps.find("\"kind\" : \"LayerChat\""), std::string::npos) << dumps;
    EXPECT_NE(dumps.find("\"text\" : \"Everyone\""), std::string::npos);
}

// The activity script: the main city's activity building, a purchase of an entry that goes
// on to the sweep it was needed for, and back to the main city.
TEST_F(Road, TheActivityScriptBuysAnEntryAndSweepsWithIt) {
    ASSERT_EQ(play("--script " + world + "activity-script.txt --fast --seconds 120"), 0) << log;
    const std::vector<std::string> kinds = sceneKinds();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "SceneActivity"), kinds.end()) << dumps;
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "MainCityScene") << dumps;
    EXPECT_TRUE(requested("game 14007")) << requests;
    EXPECT_TRUE(requested(R"(game 14060 {"guankaId":2})")) << requests;
    EXPECT_TRUE(requested(R"(game 14063 {"guankaId":302001})")) << requests;
    EXPECT_NE(dumps.find("\"kind\" : \"PopReward\""), std::string::npos);
}

// The tactics script: the screen opened from the main city's team panel, two units ticked
// in the material picker and fed to the front row, and back to the main city.
TEST_F(Road, TheTacticsScriptPicksMaterialsAndFeedsTheFrontRow) {
    ASSERT_EQ(play("--script " + world + "tactics-script.txt --fast --seconds 120"), 0) << log;
    const std::vector<std::string> kinds = sceneKinds();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "SceneTactics"), kinds.end()) << dumps;
    EXPECT_NE(dumps.find("\"kind\" : \"LayerAddMat\""), std::string::npos) << dumps;
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "MainCityScene") << dumps;
    EXPECT_TRUE(requested("game 10020")) << requests;
    EXPECT_TRUE(requested(R"(game 10022 {"itemList":[{"amount":2,"id":3001}],"rowId":1})")) << requests;
}

// The campaign script: the main city's campaign building, the loading scene and the chapter
// map with its nodes, whose first chapter the script taps, and that chapter's barrier panel.
TEST_F(Road, TheCampaignBuildingOpensTheChapterMap) {
    ASSERT_EQ(play("--script " + world + "campaign-script.txt --fast --seconds 120"), 0) << log;
    EXPECT_TRUE(requested("game 14001")) << requests;
    const std::vector<std::string> kinds = sceneKinds();
    EXPECT_GE(std::count(kinds.begin(), kinds.end(), "SceneChapter"), 2) << dumps;
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "SceneChapter");
    for (const char* kind : {"\"kind\" : \"LayerFrame\"", "\"kind\" : \"LayerChapter\"", "\"kind\" : \"ChapterNode\"",
                             "\"kind\" : \"LayerBarrier\"", "\"kind\" : \"BarrierNode\""}) {
        EXPECT_NE(dumps.find(kind), std::string::npos) << kind;
    }
}

// The settlement script: a barrier fight from the panel through the line-up, its result, the
// settlement's chain to its hint on the exports' own events, the won hero card's show and
// back on the panel with the next barrier selected.
TEST_F(Road, TheSettlementScriptSettlesABarrierFightAndComesBackToTheNextBarrier) {
    ASSERT_EQ(play("--script " + world + "settlement-script.txt --fast --seconds 150"), 0) << log;
    EXPECT_TRUE(requested(R"(game 14002 {"flag":0,"guankaId":101002,)")) << requests;
    EXPECT_TRUE(requested(R"(game 14003 {"flag":3,"guankaId":101002})")) << requests;
    for (const char* node :
         {"\"kind\" : \"LayerSettlement\"", "\"name\" : \"touchHint\"", "\"text\" : \"Experience: 60/200\"",
          "\"name\" : \"AniDaojujiangli\"", "\"kind\" : \"LayerGetCard\""}) {
        EXPECT_NE(dumps.find(node), std::string::npos) << node;
    }
    EXPECT_EQ(log.find("the animation never reached its end"), std::string::npos);
    const std::vector<std::string> kinds = sceneKinds();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "SceneFight"), kinds.end()) << dumps;
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "SceneChapter");
    // The panel's barrier name: the fought one before the fight, the next one after it.
    const std::size_t fought = dumps.rfind("\"text\" : \"1-2 Broken Bridge\"");
    const std::size_t next = dumps.rfind("\"text\" : \"1-3 Bandit Chief\"");
    ASSERT_NE(fought, std::string::npos);
    ASSERT_NE(next, std::string::npos);
    EXPECT_GT(next, fought);
}

// The sweep script: a three-star barrier of the first chapter swept from its panel, the
// missing tickets paid with gold, three results shown, and the screen closed.
TEST_F(Road, TheSweepScriptSweepsAThreeStarBarrierThreeTimes) {
    ASSERT_EQ(play("--script " + world + "sweep-script.txt --fast --seconds 150"), 0) << log;
    EXPECT_TRUE(requested(R"(game 14005 {"flag":1,"guankaId":101001,"times":3})")) << requests;
    // The dump at the sweep's end, then the one after closing it.
    const size_t end = dumps.rfind("\"kind\" : \"LayerSweep\"");
    ASSERT_NE(end, std::string::npos) << dumps;
    size_t entries = 0;
    for (size_t at = dumps.find("\"kind\" : \"SweepSettlementNode\""); at != std::string::npos;
         at = dumps.find("\"kind\" : \"SweepSettlementNode\"", at + 1)) {
        ++entries;
    }
    EXPECT_EQ(entries, 3u) << dumps;
    const size_t closed = dumps.find("\"scene\"", end);
    ASSERT_NE(closed, std::string::npos) << "a dump after closing";
    EXPECT_EQ(dumps.find("\"kind\" : \"LayerSweep\"", closed), std::string::npos);
    EXPECT_NE(dumps.find("\"kind\" : \"LayerBarrier\"", closed), std::string::npos);
}

// The dev peers start for the world's own config or when asked; a config of one's own plays
// against its server (here one already listening on this machine) with the keys it gives,
// and without them the host does not start.
TEST_F(Road, PeersStartForTheWorldsConfigOrWhenAsked) {
    const int held = freePort();
    const HeldPort listener(held);
    ASSERT_TRUE(listener.held);

    const Json::Value world_config = jsonFile(world + "host-config.json");
    Json::Value own = world_config;
    own["activity"]["getCentralServer"] = "127.0.0.1:" + std::to_string(held);
    own["settings"]["socketKey"] = "00112233445566778899aabbccddeeff";
    own["settings"]["accountSignKey"] = "own-sign-key";
    writeJson(world + "own.json", own);
    Json::Value elsewhere = own;
    elsewhere["activity"]["getCentralServer"] = "192.0.2.1:80";
    writeJson(world + "elsewhere.json", elsewhere);
    Json::Value asked = own;
    asked["activity"] = world_config["activity"];
    writeJson(world + "asked.json", asked);
    std::ofstream(world + "quit.txt") << "wait 5\nquit\n";

    struct Case {
        const char* arguments;
        int status;
        const char* logLine;
    };
    const Case cases[] = {
        {"--config own.json", 0, "play: no dev peers started (--peers starts them)"},
        {"--no-peers", 0, "play: no dev peers started (--peers starts them)"},
        {"--peers --config elsewhere.json", 0,
         "the central server \"192.0.2.1:80\" is not on this machine; no peers started"},
        {"--config asked.json --peers", 0, "play: dev peers running"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        std::string arguments = c.arguments;
        const size_t name = arguments.find("--config ");
        if (name != std::string::npos) arguments.insert(name + 9, world);
        EXPECT_EQ(play(arguments + " --script " + world + "quit.txt --fast"), c.status) << log;
        EXPECT_NE(log.find(c.logLine), std::string::npos) << log;
        EXPECT_EQ(log.find("did not start"), std::string::npos) << log;
    }
}

// The bundled world as it is, played twice at once while another program holds its own
// ports (the config's central server, the zone list's game server): each run's peers take
// free ports, and its host plays at them.
TEST_F(Road, TwoBundledWorldsPlaySideBySide) {
    const Json::Value bundled = jsonFile(kWorld + "host-config.json");
    const HeldPort central(portOf(bundled["activity"]["getCentralServer"].asString()));
    const HeldPort game(jsonFile(kWorld + "account-script.json")["answers"]["/userver/game/getSvrList"]["body"]
                            ["data"][0]["port"]
                                .asInt());
    const std::string other = folder.path() + "/other/";
    std::filesystem::create_directories(other + "build");
    std::filesystem::copy(world, other + "world");
    for (const char* program : {"vardel", "devpeers"}) {
        std::filesystem::create_symlink(build + program, other + "build/" + program);
    }
    // The bundled config, each with a writable folder of its own.
    Json::Value host = bundled;
    host["writablePath"] = folder.path() + "/writable/";
    writeJson(world + "host-config.json", host);
    host["writablePath"] = other + "writable/";
    writeJson(other + "world/host-config.json", host);

    const std::string one = kSource + "/scripts/play " + build + " " + world + " --fast > /dev/null 2> " + other +
                            "one.log; echo $? > " + other + "one.status";
    const std::string two = kSource + "/scripts/play " + other + "build " + other + "world --fast > /dev/null 2> " +
                            other + "two.log; echo $? > " + other + "two.status";
    ASSERT_TRUE(runChildProgram({"sh", "-c", "(" + one + ") & (" + two + "); wait"}).started);
    for (const char* run : {"one", "two"}) {
        SCOPED_TRACE(run);
        const std::string runLog = support::fileText(other + run + ".log");
        EXPECT_EQ(support::fileText(other + run + ".status"), "0\n") << runLog;
        EXPECT_EQ(lastLine(runLog).rfind("D/vardel: host: run over after ", 0), 0u) << runLog;
        EXPECT_NE(lastLine(runLog).find("; reached quit at line "), std::string::npos) << runLog;
    }
}

// Two runs of one build at once keep their own files, and each plays on a fresh device: a
// road played after another road plays as it did before it.
TEST_F(Road, EachRunKeepsItsOwnFilesAndStartsFromAFreshDevice) {
    const std::string play = kSource + "/scripts/play " + build + " " + world + " --fast --compact-dump";
    const std::string logs = folder.path() + "/";
    ASSERT_TRUE(runChildProgram({"sh", "-c", "(" + play + " > " + logs + "one.txt 2> " + logs + "one.log) & (" + play +
                                                 " > " + logs + "two.txt 2> " + logs + "two.log); wait"})
                    .started);
    std::set<std::string> folders;
    for (const char* run : {"one", "two"}) {
        SCOPED_TRACE(run);
        const std::string runLog = support::fileText(logs + run + ".log");
        const std::string own = runFolderIn(runLog);
        folders.insert(own);
        EXPECT_NE(lastLine(runLog).find("; reached quit at line "), std::string::npos) << runLog;
        const std::string first = support::fileText(own + "dumps/dump-001.txt");
        EXPECT_FALSE(first.empty()) << own;
        EXPECT_NE(support::fileText(logs + run + ".txt").find(first), std::string::npos) << own;
        EXPECT_NE(support::fileText(own + "devpeers-requests.log").find("game 10005"), std::string::npos) << own;
        EXPECT_TRUE(std::filesystem::exists(own + "writable/UserDefault.json")) << own;
    }
    EXPECT_EQ(folders.size(), 2u);

    const std::string road = " --fast --compact-dump --script " + world + "operations-script.txt";
    ASSERT_EQ(this->play(road), 0) << log;
    const std::string before = dumps;
    ASSERT_EQ(this->play("--fast --compact-dump --script " + world + "operations-panels-script.txt"), 0) << log;
    ASSERT_EQ(this->play(road), 0) << log;
    EXPECT_EQ(firstDifference(before, dumps), "");
}

// Stopped from outside, a run ends at its next frame with its last line naming the signal,
// and its status says which: Ctrl-C reaches the script's whole group, a kill only
// scripts/play, which passes it on at once.
TEST_F(Road, AnInterruptedRunExits130AndATerminatedOne143) {
    std::ofstream(world + "long.txt") << "wait 600s\nquit\n";
    struct Case {
        int signal;
        bool wholeGroup;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {SIGINT, true, 130, "the script did not reach quit (an interrupt, SIGINT)"},
        {SIGTERM, true, 143, "the script did not reach quit (a termination, SIGTERM)"},
        {SIGINT, false, 130, "the script did not reach quit (an interrupt, SIGINT)"},
        {SIGTERM, false, 143, "the script did not reach quit (a termination, SIGTERM)"},
        // A hang-up too, so that no peer outlives it.
        {SIGHUP, false, 129, "the script did not reach quit (a hang-up, SIGHUP)"},
    };
    const std::string err = folder.path() + "/signal.err";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wholeGroup ? "the group, " : "the host, ") + c.says);
        const pid_t play = startInItsOwnGroup({kSource + "/scripts/play", build, world, "--script", world + "long.txt"}, err);
        ASSERT_NE(play, 0);
        // Once the host has dumped its first scene it runs its frames.
        // Half a minute: the host starts in a second or two, on a loaded machine in ten.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        pid_t host = 0;
        while (host == 0 || !std::filesystem::exists(runFolderIn(support::fileText(err)) + "dumps/dump-001.txt")) {
            ASSERT_LT(std::chrono::steady_clock::now(), until) << "no first dump within 30 s: " << support::fileText(err);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            host = childNamed(play, "vardel");
        }
        const pid_t peers = childNamed(play, "devpeers");
        kill(c.wholeGroup ? -play : play, c.signal);
        EXPECT_EQ(statusWithin(play, std::chrono::seconds(30)), c.status) << support::fileText(err);
        EXPECT_NE(kill(peers, 0), 0) << "the dev peers outlived the run";
        const std::string last = lastLine(support::fileText(err));
        EXPECT_EQ(last.rfind("D/vardel: host: run over after ", 0), 0u) << last;
        EXPECT_NE(last.find(c.says), std::string::npos) << last;
    }
}

// The host plays in scripts/play's background, and still reads the commands typed to it.
TEST_F(Road, TypedCommandsReachTheHostThroughPlay) {
    const std::string err = folder.path() + "/typed.err";
    const ChildProgramResult result = runChildProgram(
        {"sh", "-c", "printf 'wait 2\\nquit\\n' | " + kSource + "/scripts/play " + build + " " + world +
                         " --sample-screen --fast --script - > /dev/null 2> " + err});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_NE(lastLine(support::fileText(err)).find("; reached quit at line 2"), std::string::npos)
        << support::fileText(err);
}

// A second signal stops the host at once, without its last line: here an interrupt and a
// termination that come together, however the kernel hands them to the host's threads. Each
// run gives the kernel another chance to hand them to two threads at once.
TEST_F(Road, ASecondSignalStopsTheHostAtOnce) {
    std::ofstream(world + "long.txt") << "wait 600s\nquit\n";
    const std::string err = folder.path() + "/second.err";
    for (int run = 1; run <= 200; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const std::string dumps = folder.path() + "/second-" + std::to_string(run);
        const pid_t host = startInItsOwnGroup(
            {build + "vardel", "--sample-screen", "--script", world + "long.txt", "--dump-folder", dumps}, err);
        ASSERT_NE(host, 0);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!std::filesystem::exists(dumps + "/dump-001.json")) {
            ASSERT_LT(std::chrono::steady_clock::now(), until) << "no first dump within 30 s: " << support::fileText(err);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Stopped, the host finds both signals at once when it goes on: on a loaded machine the
        // first alone could otherwise have ended the run before the second was sent.
        kill(host, SIGSTOP);
        int status = 0;
        ASSERT_EQ(waitpid(host, &status, WUNTRACED), host);
        ASSERT_TRUE(WIFSTOPPED(status)) << "status " << status;
        kill(host, SIGINT);
        kill(host, SIGTERM);
        kill(host, SIGCONT);
        ASSERT_EQ(waitpid(host, &status, 0), host);
        // Which of the two the host takes first is the kernel's choice; either way it ends by it.
        ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status << "\n" << support::fileText(err);
    }
}

// The world's config moved to the peers' ports still finds the settings file it names beside
// itself.
TEST_F(Road, TheWorldsMovedConfigFindsItsSettingsFile) {
    std::filesystem::copy_file(kSource + "/resources/config/settings.json", world + "keys.json");
    Json::Value host = jsonFile(world + "host-config.json");
    host["settingsFile"] = "keys.json";
    writeJson(world + "host-config.json", host);
    std::ofstream(world + "quit.txt") << "waitfor LAYER_LOGIN_ROLE\nquit\n";
    EXPECT_EQ(play("--fast --script " + world + "quit.txt"), 0) << log;
}

// A port given by hand that another program holds is named as taken, with what to do.
TEST_F(Road, APortGivenByHandAndTakenIsNamedAsTaken) {
    const int taken = freePort();
    const HeldPort listener(taken);
    ASSERT_TRUE(listener.held);
    Json::Value own = jsonFile(world + "host-config.json");
    own["activity"]["getCentralServer"] = "127.0.0.1:" + std::to_string(taken);
    writeJson(world + "own.json", own);
    const std::string settings = kSource + "/resources/config/settings.json";
    const std::string port = std::to_string(taken);
    const std::string cannot = "cannot listen on 127.0.0.1:" + port +
                               ": the port is taken (another program or another run's peers listen there); stop "
                               "that one, or ";
    struct Case {
        std::vector<std::string> command;
        std::string says;
    };
    const Case cases[] = {
        {{build + "devpeers", "--settings", settings, "--game-script", world + "game-script.json", "--game-port", port},
         "devpeers: " + cannot + "give another --game-port (0 takes a free one)"},
        {{build + "devpeers", "--settings", settings, "--game-script", world + "game-script.json", "--game-port", "0",
          "--account-port", port, "--account-script", world + "account-script.json"},
         "devpeers: " + cannot + "give another --account-port (0 takes a free one)"},
        {{kSource + "/scripts/play", build, world, "--config", world + "own.json", "--peers"},
         "devpeers: " + cannot + "name another port in the host config's \"getCentralServer\"\n"
                                 "play: the dev peers did not start (devpeers says why above)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const std::string err = folder.path() + "/taken.err";
        EXPECT_EQ(runChildProgram(c.command, folder.path() + "/taken.out", err).exitStatus, 1);
        EXPECT_NE(support::fileText(err).find(c.says), std::string::npos) << support::fileText(err);
    }
}

// Without peers the world's own config plays with the dev keys against the address it names;
// when nothing listens there, the log says which address and why.
// A 960 x 640 phone shows 1080 x 720 of the game's 1280 x 720 design area, from x 100: a
// touch in the margin beside it reaches nothing a player could touch.
TEST_F(Road, ATouchBesideWhatAWidePhoneShowsFails) {
    Json::Value host = jsonFile(world + "host-config.json");
    host["frameSize"] = Json::Value(Json::arrayValue);
    host["frameSize"].append(960);
    host["frameSize"].append(640);
    writeJson(world + "host-config.json", host);
    std::ofstream(world + "margin.txt") << "waitfor LAYER_LOGIN_ROLE 30\ntouch 150 360\ntouch 50 360\nquit\n";
    EXPECT_EQ(play("--fast --script " + world + "margin.txt"), 1) << log;
    EXPECT_NE(log.find("host: script line 3: touch at (50, 360) lies outside the 1080x720 frame from (100, 0)"),
              std::string::npos)
        << log;
}

TEST_F(Road, TheWorldWithoutPeersSaysWhichServerDoesNotAnswer) {
    const std::string central = jsonFile(world + "host-config.json")["activity"]["getCentralServer"].asString();
    std::ofstream(world + "login.txt") << "waitfor LAYER_LOGIN_ROLE 30\nquit\n";
    EXPECT_EQ(play("--no-peers --fast --script " + world + "login.txt"), 1) << log;
    EXPECT_EQ(log.find("host: no \""), std::string::npos) << log;
    const std::string port = central.substr(central.rfind(':') + 1);
    const std::string why = "the version check at http://" + central +
                            "/userver/game/checkVersion failed: Failed to connect to 127.0.0.1 port " + port;
    EXPECT_NE(log.find(why), std::string::npos) << log;
    EXPECT_NE(log.find("host: script line 1: waitfor LAYER_LOGIN_ROLE: no such node after 30 s"), std::string::npos);
}

// scripts/play names the folder it cannot use, before anything starts.
TEST_F(Road, PlayNamesAMissingBuildOrWorldFolder) {
    const std::string gone = folder.path() + "/gone";
    struct Case {
        std::string build;
        std::string world;
        std::string says;
    };
    const Case cases[] = {
        {gone, world, "play: no build folder " + gone},
        {world, world, "play: no host " + world + "/vardel in the build folder " + world},
        {build, gone, "play: no world folder " + gone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const std::string err = folder.path() + "/play.err";
        const ChildProgramResult result =
            runChildProgram({kSource + "/scripts/play", c.build, c.world}, folder.path() + "/play.out", err);
        EXPECT_EQ(result.exitStatus, 2);
        EXPECT_NE(support::fileText(err).find(c.says), std::string::npos) << support::fileText(err);
    }
}

// devpeers --help prints its options and succeeds; a bad command line fails with them.
TEST_F(Road, DevpeersHelpSucceeds) {
    const std::string out = folder.path() + "/devpeers.out";
    const std::string err = folder.path() + "/devpeers.err";
    EXPECT_EQ(runChildProgram({build + "devpeers", "--help"}, out, err).exitStatus, 0);
    EXPECT_EQ(support::fileText(out).rfind("usage: devpeers --settings", 0), 0u) << support::fileText(out);
    EXPECT_EQ(runChildProgram({build + "devpeers", "--settings"}, out, err).exitStatus, 2);
    EXPECT_NE(support::fileText(err).find("\nusage: devpeers --settings"), std::string::npos) << support::fileText(err);
}

// The social script: the friends window gives to every friend, shows the requests and
// searches a name; the mailbox opens its mail, takes every attachment and deletes the
// finished mails.
TEST_F(Road, TheSocialScriptUsesTheFriendsWindowAndTheMailbox) {
    ASSERT_EQ(play("--script " + world + "social-script.txt --fast --seconds 150"), 0) << log;
    for (const char* line : {"game 20005", "game 20007", "game 20013", R"(game 20012 {"key":"Esme"})", "game 21002",
                             R"(game 21003 {"mailId":-1})", R"(game 21004 {"mailId":-1})"}) {
        EXPECT_TRUE(requested(line)) << line << "\n" << requests;
    }
    EXPECT_NE(dumps.find("\"kind\" : \"LayerFriend\""), std::string::npos) << dumps;
    EXPECT_NE(dumps.find("\"kind\" : \"LayerMail\""), std::string::npos);
}

// The recharge road: the gold bar opens the recharge page, a product's order goes to the
// scripted channel SDK, and the pay result that follows redraws the VIP title.
TEST_F(Road, TheRechargeRoadPaysAProductAndThePayResultRedrawsTheTitle) {
    ASSERT_EQ(play("--script " + world + "vip-script.txt --fast --seconds 120"), 0) << log;
    EXPECT_TRUE(requested("game 12026")) << requests;
    EXPECT_TRUE(requested(R"(game 12031 {"productId":1})")) << requests;
    EXPECT_NE(log.find("++++++++++ U8SDKInterface::pay"), std::string::npos) << log;
    EXPECT_NE(log.find("++++++++++ SDKComponent::OnPaySuc"), std::string::npos) << log;
    EXPECT_NE(log.find("++++++++++++++++ PayResult: [vipLevel]1 -> 2 "), std::string::npos) << log;
    EXPECT_EQ(log.find("DEV-ORDER-1"), std::string::npos);
    EXPECT_EQ(log.find("dev-ext-1"), std::string::npos);
    const size_t paid = dumps.rfind("\"scene\"");
    ASSERT_NE(paid, std::string::npos) << dumps;
    EXPECT_NE(dumps.find("Image/UIVip/VipLv/img_vip2.png", paid), std::string::npos) << dumps;
}

// The star-lighting script: the Lord's hero screen pushes the star screen, which asks for
// the progress and sends one free astrology that lights the second star.
TEST_F(Road, TheStarLightingScriptLightsAStarFromTheHeroScreen) {
    ASSERT_EQ(play("--script " + world + "star-lighting-script.txt --fast --seconds 120"), 0) << log;
    const std::vector<std::string> kinds = sceneKinds();
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "StarsSUScene") << dumps;
    EXPECT_TRUE(requested("game 10012")) << requests;
    EXPECT_TRUE(requested(R"(game 10013 {"operType":1})")) << requests;
    EXPECT_NE(dumps.find("\"text\" : \"Star 1-3\""), std::string::npos) << dumps;
}

// The star-camp script: the city's star-camp button opens the overview, the second camp is
// entered, its first hero's panel leads to the star stones, where a stone is bought and
// inlaid.
TEST_F(Road, TheStarCampScriptReachesTheStarStones) {
    ASSERT_EQ(play("--script " + world + "star-camp-script.txt --fast --seconds 120"), 0) << log;
    const std::vector<std::string> kinds = sceneKinds();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "StarsCampScene"), kinds.end()) << dumps;
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "StarsCampSceneOne"), kinds.end()) << dumps;
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "StarsCampStoneScene") << dumps;
    EXPECT_NE(dumps.find("\"kind\" : \"StarsCampLayerHero\""), std::string::npos) << dumps;
    EXPECT_TRUE(requested("game 10014")) << requests;
    EXPECT_TRUE(requested(R"(game 10015 {"heroId":41006,"starId":2,"stoneId":410060351})")) << requests;
    EXPECT_TRUE(requested(R"(game 10017 {"heroId":41006,"starId":2,"stoneId":410060351})")) << requests;
}

// The tower script: building 11 opens the hub; the tower fights floor 35 through the
// line-up, shows its ranking and reward preview and sweeps to its best floor; back on the
// hub, the trial opens and shows its fight floor's opponents.
TEST_F(Road, TheTowerScriptClimbsSweepsAndOpensTheTrial) {
    ASSERT_EQ(play("--script " + world + "tower-script.txt --fast --seconds 150"), 0) << log;
    for (const char* line : {"game 14014", R"(game 14015 {"flag":0,"guankaId":200035)", "game 14016", "game 14019",
                             "game 14017", "game 14018", "game 14031", "game 14050"}) {
        EXPECT_TRUE(requested(line)) << line << "\n" << requests;
    }
    for (const char* kind : {"LayerTowerMain", "LayerTower", "LayerTrailRanking", "LayerTrailRewardPreview",
                             "LayerTrail", "LayerOp"}) {
        EXPECT_NE(dumps.find(std::string("\"kind\" : \"") + kind + "\""), std::string::npos) << kind;
    }
}

// The gift-mall script: the city's gift-mall button opens the mall, its first card is bought,
// the rewards and the gained hero show; back in the city the sign-in window claims today.
TEST_F(Road, TheGiftMallScriptBuysAPackageAndTheSignInClaimsToday) {
    ASSERT_EQ(play("--script " + world + "gift-mall-script.txt --fast --seconds 120"), 0) << log;
    const std::vector<std::string> kinds = sceneKinds();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "GiftMallScene"), kinds.end()) << dumps;
    EXPECT_TRUE(requested("game 11017")) << requests;
    EXPECT_TRUE(requested(R"(game 11019 {"PackageId":101})")) << requests;
    EXPECT_TRUE(requested(R"(game 11004 {"num":4})")) << requests;
    EXPECT_NE(dumps.find("\"kind\" : \"LayerSign\""), std::string::npos) << dumps;
    EXPECT_NE(dumps.find("\"kind\" : \"PopReward\""), std::string::npos) << dumps;
    EXPECT_EQ(kinds.back(), "MainCityScene");
}

// The affection building opens the affection screen, whose hero list arrives on its first
// frame there; back leads to the main city.
// Also in fast frames, which wait in real time while the link waits for the server: its
// time-outs and heartbeat run on frame time.
TEST_F(Road, TheAffectionBuildingOpensTheHeroGridAndBackLeadsHome) {
    for (const char* pace : {"--seconds 120", "--fast"}) {
        SCOPED_TRACE(pace);
        ASSERT_EQ(play("--script " + world + "affection-script.txt " + pace), 0) << log;
        EXPECT_TRUE(requested("game 15001")) << requests;
        const std::vector<std::string> kinds = sceneKinds();
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), "LoveScene"), kinds.end()) << dumps;
        ASSERT_FALSE(kinds.empty());
        EXPECT_EQ(kinds.back(), "MainCityScene");
        for (const char* text : {"\"text\" : \"Unlocked 2/3\"", "\"text\" : \"Blade\"", "\"text\" : \"Archer\""}) {
            EXPECT_NE(dumps.find(text), std::string::npos) << text;
        }
    }
}

// The game server drops the link after the affection screen's answer and refuses the next
// three connections: back in the city its requests find no link, the three attempts fail and
// the give-up pop-up shows; the player answers it, the next attempt connects, the reconnect
// login goes out and the city's requests are sent again. A player who answers the pop-up
// plays on: the run passes.
TEST_F(Road, ALinkLostAndGivenUpOnIsAnsweredAndTheCityAnswersAgain) {
    ASSERT_EQ(play("--link-drop --script " + world + "link-drop-script.txt --fast"), 0) << log;
    for (const char* attempt : {"reconnection:1=", "reconnection:2=", "reconnection:3="}) {
        EXPECT_NE(log.find(attempt), std::string::npos) << attempt;
    }
    // The pop-up was dumped over the city, and the city's requests went out again after the
    // reconnect login.
    const std::string giveUp = "\"text\" : \"The connection is lost and could not be restored.\"";
    EXPECT_NE(dumps.find(giveUp), std::string::npos) << dumps;
    const size_t login = requests.find("game 9999 {");
    ASSERT_NE(login, std::string::npos) << requests;
    EXPECT_NE(requests.find("game 10024", login), std::string::npos) << requests;
    const std::vector<std::string> kinds = sceneKinds();
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "MainCityScene");
    // The last dump, the city's, shows no pop-up.
    EXPECT_EQ(dumps.find(giveUp, dumps.rfind("\"scene\" :")), std::string::npos);
}

// The guild script: building 17 opens the join window, which lists, shows the applied guilds,
// searches an id, applies to a guild and founds one; the founding opens the guild hall, where
// the events tab, the notice, a building's window and the activities follow.
TEST_F(Road, TheGuildScriptJoinsAndFoundsAGuildFromTheMainCity) {
    ASSERT_EQ(play("--script " + world + "guild-script.txt --fast --seconds 150"), 0) << log;
    for (const char* line : {"game 30014", R"(game 30005 {"bpId":0,"flag":2,"pageNum":1})",
                             R"(game 30005 {"bpId":8002,"flag":3,"pageNum":1})", R"(game 30003 {"id":8004})",
                             R"(game 30000 {"name":"Oak Hall","resId":1})", "game 30009",
                             R"(game 30008 {"remark1":"Donate daily","remark2":"All welcome"})",
                             R"(game 30015 {"flag":1})"}) {
        EXPECT_TRUE(requested(line)) << line << "\n" << requests;
    }
    const std::vector<std::string> kinds = sceneKinds();
    ASSERT_FALSE(kinds.empty()) << dumps;
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "JoinGroupScene"), kinds.end()) << dumps;
    EXPECT_EQ(kinds.back(), "MyGroupScene");
    EXPECT_NE(dumps.find("\"text\" : \"Elm Court\""), std::string::npos);
    EXPECT_NE(dumps.find("\"kind\" : \"MyGroupBuildLayer\""), std::string::npos);
    EXPECT_NE(dumps.find("\"text\" : \"Guild boss\""), std::string::npos);
    // The guild just founded counts its founder alone.
    EXPECT_NE(dumps.find("\"text\" : \"1/30\""), std::string::npos) << dumps;
    EXPECT_EQ(dumps.find("\"text\" : \"2/30\""), std::string::npos) << dumps;
}

// The arena script: building 23's hub, the arena with its information, a purchase of one
// challenge, a victory reward claimed, a won challenge with its settlement, then back through
// the hub to the main city.
TEST_F(Road, TheArenaScriptBuysClaimsAndWinsAChallenge) {
    ASSERT_EQ(play("--script " + world + "arena-script.txt --fast --seconds 120"), 0) << log;
    const std::vector<std::string> kinds = sceneKinds();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "AllPvpScene"), kinds.end()) << dumps;
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "PvpScene"), kinds.end()) << dumps;
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "MainCityScene") << dumps;
    EXPECT_TRUE(requested("game 14009")) << requests;
    EXPECT_TRUE(requested(R"(game 14055 {"times":1})")) << requests;
    EXPECT_TRUE(requested(R"(game 14054 {"rewardType":0})")) << requests;
    EXPECT_TRUE(requested(R"(game 14010 {"enemyId":9105,"enemyOrderNum":6,"myOrderNum":10})")) << requests;
    EXPECT_TRUE(requested("game 14011")) << requests;
    const auto fight = std::find(kinds.begin(), kinds.end(), "SceneFight");
    ASSERT_NE(fight, kinds.end()) << dumps;
    EXPECT_NE(std::find(fight, kinds.end(), "PvpScene"), kinds.end()) << "the arena again after the fight";
}

// The mystery-shop script: the role login opens the shop for an hour, the head-up display's
// button opens it, its goods arrive, and the first one is bought through its pop-up.
TEST_F(Road, TheMysteryShopScriptBuysTheFirstGoodsFromTheHudButton) {
    ASSERT_EQ(play("--script " + world + "mystery-shop-script.txt --fast --seconds 120"), 0) << log;
    const std::vector<std::string> kinds = sceneKinds();
    const auto city = std::find(kinds.begin(), kinds.end(), "MainCityScene");
    ASSERT_NE(city, kinds.end()) << dumps;
    EXPECT_NE(std::find(city, kinds.end(), "MysteryShopScene"), kinds.end()) << dumps;
    EXPECT_EQ(kinds.back(), "MysteryShopScene") << dumps;
    EXPECT_TRUE(requested(R"(game 12019 {"flag":4,"storeTyp":10})")) << requests;
    EXPECT_TRUE(requested(R"(game 12020 {"pos":1,"storeTyp":10})")) << requests;
    EXPECT_NE(dumps.find("\"kind\" : \"GoodsBuyPopup\""), std::string::npos) << dumps;
    EXPECT_NE(dumps.find("\"text\" : \"1100\""), std::string::npos) << "the coin after the purchase";
}

// The guild boss script: the guild hall's second activity opens the guild boss; a box is
// claimed, the boss inspired, the personal ranking and the rewards window opened (a
// milestone claimed), a challenge fought and settled; the battle brings the boss window
// back, whose back leads to the guild hall.
TEST_F(Road, TheGuildBossScriptClaimsInspiresAndFightsTheBoss) {
    ASSERT_EQ(play("--script " + world + "guild-boss-script.txt --fast --seconds 200"), 0) << log;
    for (const char* line : {"game 30022", R"(game 30028 {"bossId":1001,"flag":1,"rewardId":3001})", "game 30023",
                             R"(game 30021 {"type":2})", R"(game 30024 {"rewardId":4001})", "game 30026",
                             "game 30027"}) {
        EXPECT_TRUE(requested(line)) << line << "\n" << requests;
    }
    for (const char* kind : {"GroupBossRank", "GroupBossGetReward", "PopReward"}) {
        EXPECT_NE(dumps.find(std::string("\"kind\" : \"") + kind + "\""), std::string::npos) << kind;
    }
    const std::vector<std::string> kinds = sceneKinds();
    const auto fight = std::find(kinds.begin(), kinds.end(), "SceneFight");
    ASSERT_NE(fight, kinds.end()) << dumps;
    EXPECT_NE(std::find(fight, kinds.end(), "GroupBossScene"), kinds.end()) << "the boss again after the fight";
    EXPECT_EQ(kinds.back(), "MyGroupScene");
}

// The events script: the gold button's screen with a draw that lands on its win and joins
// the results, back home, then the new-server screen on day 3 with a claim and the day's
// offer bought.
TEST_F(Road, TheEventsScriptDrawsGoldClaimsAnEntryAndBuysTheOffer) {
    ASSERT_EQ(play("--script " + world + "events-script.txt --fast --seconds 150"), 0) << log;
    EXPECT_EQ(log.find("no node named"), std::string::npos) << log;
    for (const char* line : {"game 10029", "game 10030", "game 11001", R"(game 11002 {"taskId":10})",
                             R"(game 11002 {"taskId":15})"}) {
        EXPECT_TRUE(requested(line)) << line << "\n" << requests;
    }
    const std::vector<std::string> kinds = sceneKinds();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "GoldActivityScene"), kinds.end()) << dumps;
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "NewAreaActivityScene") << dumps;
    EXPECT_NE(dumps.find("\"kind\" : \"PopReward\""), std::string::npos) << dumps;
    EXPECT_NE(dumps.find("\"text\" : \"Offer\""), std::string::npos) << dumps;
    EXPECT_NE(dumps.find("\"text\" : \"Log in on the third day.\""), std::string::npos) << dumps;
}

// The card-drawing script: building 6 opens the draw screen, whose pools slide in with the
// mystery pool open; the coin card flips, a ten draw with coins shows its cards one by one
// and stops at the hero, which, already owned, turns into its fragments.
TEST_F(Road, TheCardDrawScriptDrawsTenCoinCardsFromBuildingSix) {
    ASSERT_EQ(play("--script " + world + "card-draw-script.txt --fast --seconds 90"), 0) << log;
    EXPECT_TRUE(requested("game 10010")) << requests;
    EXPECT_TRUE(requested(R"(game 10011 {"buyType":1,"times":10})")) << requests;
    const std::vector<std::string> kinds = sceneKinds();
    ASSERT_FALSE(kinds.empty()) << dumps;
    EXPECT_EQ(kinds.back(), "SceneTakeCard");
    for (const char* text : {"\"kind\" : \"LayerGetCard\"", "\"kind\" : \"UICardPrize\"", "\"text\" : \"Potion\"",
                             "\"text\" : \"Blade\""}) {
        EXPECT_NE(dumps.find(text), std::string::npos) << text;
    }
    // The last dump, after the tap: the show is closed and the cards have played out.
    const size_t end = dumps.rfind("\n}\n", dumps.size() - 4);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(dumps.find("\"kind\" : \"LayerGetCard\"", end), std::string::npos) << dumps.substr(end);
}

// Another world than the dev world's: a level-10 role, whose next function is another one,
// signing in on another day of another month, with other draws left to its coin pool. Every
// picture its city, its sign-in window and its draws show is there: the checks of the
// dumps find none missing.
TEST_F(Road, AnotherLevelDayAndCountShowNoMissingPicture) {
    Json::Value game = jsonFile(world + "game-script.json");
    Json::Value& answers = game["answers"];
    for (Json::Value& hero : answers["10005"]["data"]) {
        if (hero["type"].asInt() == 1) hero["level"] = 10;
    }
    answers["11003"]["data"]["rewardList"]["moon"] = 5;
    answers["11003"]["data"]["rewardList"]["step"] = 9;
    answers["10010"]["data"]["coindraw"]["times"] = 6;
    answers["10011"]["data"]["coinleftTimes"] = 4;
    writeJson(world + "game-script.json", game);
    // The arrival windows one by one, the sign-in window dumped; the city; the draws.
    std::ofstream(world + "other-world.txt") << "waitfor LAYER_LOGIN_ROLE 30\nwait 1s\nwaitfor Button_guanbi 30\n"
                                                "tap Button_guanbi\nwait 2\ntap Btn_Enter\nwaitfor btn_zhenxing 20\n"
                                                "wait 1s\nwaitfor Lab_tanchulibao 30\ntouch 900 520\nwait 5\n"
                                                "touch 1216 678\nwait 5\ndump\ntouch 1060 610\nwait 5\n"
                                                "touch 1000 570\nwait 5\ndump\ntap b6\nwaitfor img_disha 20\n"
                                                "wait 1s\ndump\ntap img_disha\nwait 1s\ntap btn_kaishici\n"
                                                "waitfor Panel_zhanshi 30\nwait 1s\ntouch 640 360\nwait 3s\n"
                                                "dump\nquit\n";
    ASSERT_EQ(play("--script " + world + "other-world.txt --fast --seconds 90"), 0) << log;
    EXPECT_EQ(log.find("check missing-picture"), std::string::npos) << log;
    for (const char* picture : {"Image/Icon/Func/btn_10034_1.png", "Image/Icon/sign/img_month_5.png",
                                "Image/Icon/global/img_cishu2_3.png"}) {
        EXPECT_NE(dumps.find(picture), std::string::npos) << picture;
    }
}

// The shop script: building 19's general goods sell the first cell through its pop-up;
// the city's box button opens the treasure box, whose ten-draw opens the draw screen.
TEST_F(Road, TheShopScriptBuysGoodsAndDrawsTenFromTheBox) {
    ASSERT_EQ(play("--script " + world + "shop-script.txt --fast --seconds 120"), 0) << log;
    EXPECT_TRUE(requested(R"(game 12019 {"flag":1,"storeTyp":3})")) << requests;
    EXPECT_TRUE(requested(R"(game 12020 {"pos":1,"storeTyp":3})")) << requests;
    EXPECT_TRUE(requested("game 10024")) << requests;
    EXPECT_TRUE(requested(R"(game 10019 {"times":10})")) << requests;
    const std::vector<std::string> kinds = sceneKinds();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "ShopScene"), kinds.end()) << dumps;
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "ShopChouScene") << dumps;
    EXPECT_NE(dumps.find("\"text\" : \"Bought\""), std::string::npos) << dumps;
    EXPECT_NE(dumps.find("\"text\" : \"Iron sword\""), std::string::npos) << dumps;
}

// The operations script: the city's welfare button opens the operations screen, whose tabs
// list the dev world's task lists; the first list's claimable task is claimed and its rewards
// and hero show.
TEST_F(Road, TheOperationsScriptOpensTheTabsAndClaimsATask) {
    ASSERT_EQ(play("--script " + world + "operations-script.txt --fast --seconds 120"), 0) << log;
    const std::vector<std::string> kinds = sceneKinds();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "OperateActScene"), kinds.end()) << dumps;
    EXPECT_TRUE(requested("game 11015")) << requests;
    EXPECT_TRUE(requested("game 11011")) << requests;
    EXPECT_TRUE(requested(R"(game 11012 {"getItemId":-1,"taskId":7011})")) << requests;
    for (const char* text : {"\"text\" : \"Hero goals\"", "\"text\" : \"Daily deeds\"", "\"text\" : \"Weekly deeds\"",
                             "\"text\" : \"Single recharge\""}) {
        EXPECT_NE(dumps.find(text), std::string::npos) << text;
    }
    EXPECT_NE(dumps.find("\"kind\" : \"PopReward\""), std::string::npos) << dumps;
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "OperateActScene");
}

// The world boss script: building 20 opens the running event; the open boss is fought and
// its settlement returns to a new world boss screen, where the first damage tier is claimed;
// back leads to the main city.
TEST_F(Road, TheWorldBossScriptFightsTheOpenBossAndClaimsATier) {
    ASSERT_EQ(play("--script " + world + "world-boss-script.txt --fast --seconds 150"), 0) << log;
    for (const char* line :
         {"game 17001", R"(game 17002 {"bossId":1102})", "game 17003", R"(game 17006 {"rewardId":16})"})
        EXPECT_TRUE(requested(line)) << line << "\n" << requests;
    const std::vector<std::string> kinds = sceneKinds();
    const auto fight = std::find(kinds.begin(), kinds.end(), "SceneFight");
    ASSERT_NE(fight, kinds.end()) << dumps;
    EXPECT_NE(std::find(kinds.begin(), fight, "BossScene"), fight) << dumps;
    EXPECT_NE(std::find(fight, kinds.end(), "BossScene"), kinds.end()) << "the world boss again after the fight";
    EXPECT_NE(dumps.find("\"text\" : \"Drake\""), std::string::npos) << dumps;
    EXPECT_NE(dumps.find("\"kind\" : \"PopReward\""), std::string::npos) << dumps;
    EXPECT_EQ(kinds.back(), "MainCityScene");
}

// The operations panels script: the seven-day tab claims its first reachable day, then the
// nation welfare, the double drop and the fight race show their panels, and the race's button
// opens the leaderboard.
TEST_F(Road, TheOperationsPanelsScriptShowsTheFourPanelsAndClaimsADay) {
    ASSERT_EQ(play("--script " + world + "operations-panels-script.txt --fast --seconds 120"), 0) << log;
    EXPECT_TRUE(requested(R"(game 11012 {"getItemId":-1,"taskId":1012})")) << requests;
    for (const char* text :
         {"\"text\" : \"(3/2)\"", "\"text\" : \"(50/100)\"", "\"text\" : \"Campaign drops are doubled this week.\"",
          "\"text\" : \"Cora\"", "\"text\" : \"4~10\"", "\"texture\" : \"Image/Icon/vip/btn_VIP0.png\""}) {
        EXPECT_NE(dumps.find(text), std::string::npos) << text;
    }
    const std::vector<std::string> kinds = sceneKinds();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "OperateActScene"), kinds.end()) << dumps;
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "RankTopScene");
}

}  // namespace

namespace {

// The limited-time hero script: the event button opens the event screen, whose free draw
// opens the result layer on ten cards stopped at the featured hero; back on the screen the
// first box, reached, is claimed and its rewards pop up.
TEST_F(Road, TheLimitedHeroScriptDrawsFromTheEventButtonAndClaimsTheFirstBox) {
    ASSERT_EQ(play("--script " + world + "limited-hero-script.txt --fast --seconds 120"), 0) << log;
    EXPECT_EQ(log.find("no node named"), std::string::npos) << log;
    for (const char* line : {"game 10025", "game 10026", R"(game 10027 {"times":1})", R"(game 10028 {"index":0})"}) {
        EXPECT_TRUE(requested(line)) << line << "\n" << requests;
    }
    const std::vector<std::string> kinds = sceneKinds();
    ASSERT_FALSE(kinds.empty()) << dumps;
    EXPECT_EQ(kinds.back(), "LimitTimeHeroScene") << dumps;
    for (const char* text : {"\"kind\" : \"LimitTakeCardLayer\"", "\"kind\" : \"LayerGetCard\"",
                             "\"kind\" : \"PopReward\"", "\"text\" : \"Blade\"", "\"text\" : \"Rowan\""}) {
        EXPECT_NE(dumps.find(text), std::string::npos) << text;
    }
    // The last dump: the result layer is gone.
    const size_t end = dumps.rfind("\n}\n", dumps.size() - 4);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(dumps.find("\"kind\" : \"LimitTakeCardLayer\"", end), std::string::npos) << dumps.substr(end);
}

// The spending panels: each tab opens its panel over the dev world's activities; the plan is
// bought and a tier claimed, a limited good bought and an exchange made.
TEST_F(Road, TheOperationsSpendScriptOpensThePanelsAndBuys) {
    ASSERT_EQ(play("--script " + world + "operations-spend-script.txt --fast --seconds 150"), 0) << log;
    EXPECT_TRUE(requested("game 11013")) << requests;
    for (const char* claim :
         {R"(game 11012 {"getItemId":-1,"taskId":5002})", R"(game 11012 {"getItemId":-1,"taskId":1601})",
          R"(game 11012 {"getItemId":-1,"taskId":1501})"}) {
        EXPECT_TRUE(requested(claim)) << claim << "\n" << requests;
    }
    for (const char* text : {"\"text\" : \"Month card: 3d \"", "\"text\" : \"VIP1\"", "\"text\" : \"6 Lv\"",
                             "\"text\" : \"Good 1\"", "\"text\" : \"Trade 1\"", "\"text\" : \"(1/3)\""}) {
        EXPECT_NE(dumps.find(text), std::string::npos) << text;
    }
    const std::vector<std::string> kinds = sceneKinds();
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "OperateActScene");
}

}  // namespace

namespace {

// The roads of the level-40 role (--veteran), for which every function the tables name is
// open.

// The refinery: building 13 opens it, two materials go into the furnace and are refined, and
// back leads to the main city.
TEST_F(Road, TheRefineryScriptRefinesTwoMaterialsFromBuildingThirteen) {
    ASSERT_EQ(play("--veteran --script " + world + "refinery-script.txt --fast --seconds 120"), 0) << log;
    EXPECT_TRUE(requested(R"(game 12010 {"itemList":[{"amount":1,"itemId":10011},{"amount":1,"itemId":10012}]})"))
        << requests;
    const std::vector<std::string> kinds = sceneKinds();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "RefineryScene"), kinds.end()) << dumps;
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "MainCityScene");
    // The furnace's worth of the two materials.
    EXPECT_NE(dumps.find("\"text\" : \"17\""), std::string::npos) << dumps;
}

// The maze: building 5 opens the board, a step meets the merchant, whose limited offer (its
// icon and its dialog) is bought; back leads to the main city.
TEST_F(Road, TheMazeScriptMeetsTheMerchantAndBuysHisOffer) {
    ASSERT_EQ(play("--veteran --script " + world + "maze-script.txt --fast --seconds 150"), 0) << log;
    for (const char* line : {"game 14024", "game 14025", "game 14041"}) {
        EXPECT_TRUE(requested(line)) << line << "\n" << requests;
    }
    const std::vector<std::string> kinds = sceneKinds();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "SceneMaze"), kinds.end()) << dumps;
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "MainCityScene");
    for (const char* node : {"\"kind\" : \"LayerMazeLimitBuy\"", "\"kind\" : \"LayerMazeLimitBuyItem\"",
                             "\"text\" : \"A merchant opens his pack\""}) {
        EXPECT_NE(dumps.find(node), std::string::npos) << node;
    }
}

// The artifacts: the team panel's button opens the first artifact, a normal refining shows
// its new attributes and they are saved; back leads to the main city.
TEST_F(Road, TheArtifactScriptRefinesAndSavesTheFirstArtifact) {
    ASSERT_EQ(play("--veteran --script " + world + "artifact-script.txt --fast --seconds 150"), 0) << log;
    for (const char* line : {"game 16010", R"(game 16012 {"artId":11,"refType":1,"times":1})",
                             R"(game 16013 {"artId":11})"}) {
        EXPECT_TRUE(requested(line)) << line << "\n" << requests;
    }
    const std::vector<std::string> kinds = sceneKinds();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "ArtifactScene"), kinds.end()) << dumps;
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "MainCityScene");
    // The refining's change to the critical chance, shown beside its bar.
    EXPECT_NE(dumps.find("\"text\" : \"+0.40%\""), std::string::npos) << dumps;
}

// The leaderboards from the main city: its rank button asks for the four boards and shows
// the first, whose rows are the dev world's two roles; back leads to the main city.
TEST_F(Road, TheRankScriptShowsTheLeaderboardsFromTheMainCity) {
    ASSERT_EQ(play("--veteran --script " + world + "rank-script.txt --fast --seconds 150"), 0) << log;
    for (const char* line : {R"(game 12030 {"type":1})", R"(game 12030 {"type":4})"}) {
        EXPECT_TRUE(requested(line)) << line << "\n" << requests;
    }
    const std::vector<std::string> kinds = sceneKinds();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "RankTopScene"), kinds.end()) << dumps;
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "MainCityScene");
    for (const char* text : {"\"text\" : \"Bo\"", "\"text\" : \"Elm Court\"", "\"text\" : \"No guild\""}) {
        EXPECT_NE(dumps.find(text), std::string::npos) << text;
    }
}

// The task list: the city's task button opens it, the achievements tab shows a reached task
// whose reward is claimed; the claim lifts the Lord a level, so the level-up window follows
// the rewards, and the list closes back onto the city.
TEST_F(Road, TheTaskScriptClaimsAnAchievementAndLevelsUp) {
    ASSERT_EQ(play("--script " + world + "task-script.txt --fast --seconds 150"), 0) << log;
    for (const char* line : {"game 11007", R"(game 11006 {"taskId":102})"}) {
        EXPECT_TRUE(requested(line)) << line << "\n" << requests;
    }
    for (const char* node : {"\"kind\" : \"MainTaskLayer\"", "\"text\" : \"Five battles\"",
                             "\"kind\" : \"PopReward\"", "\"kind\" : \"LayerLevelUp\""}) {
        EXPECT_NE(dumps.find(node), std::string::npos) << node;
    }
    // The last dump: the list is closed.
    const size_t last = dumps.rfind("\"scene\"");
    ASSERT_NE(last, std::string::npos) << dumps;
    EXPECT_EQ(dumps.find("\"kind\" : \"MainTaskLayer\"", last), std::string::npos) << dumps.substr(last);
}

// The player information: the head's portrait opens it, a random name is drawn and taken,
// and the way back to the login logs the role out through the logout scene.
TEST_F(Road, ThePlayerInfoScriptRenamesTheRoleAndLogsOut) {
    ASSERT_EQ(play("--script " + world + "player-info-script.txt --fast --seconds 150"), 0) << log;
    for (const char* line : {R"(game 10101 {"sex":0})", R"(game 12029 {"nickname":"Bram"})", "game 9998"}) {
        EXPECT_TRUE(requested(line)) << line << "\n" << requests;
    }
    for (const char* node : {"\"kind\" : \"PlayerInfoLayer\"", "\"text\" : \"Your name has been changed.\""}) {
        EXPECT_NE(dumps.find(node), std::string::npos) << node;
    }
    const std::vector<std::string> kinds = sceneKinds();
    const auto logout = std::find(kinds.begin(), kinds.end(), "SceneLogout");
    ASSERT_NE(logout, kinds.end()) << dumps;
    EXPECT_NE(std::find(logout, kinds.end(), "SceneLogin"), kinds.end()) << "the login again after the logout";
}

// The buy dialogs of the city's head: coin bought once, the five-at-once offer refused for
// want of gold with the gold tip, and the power dialog shown and cancelled.
TEST_F(Road, TheBuyScriptBuysCoinAndMeetsTheGoldTip) {
    ASSERT_EQ(play("--script " + world + "buy-script.txt --fast --seconds 150"), 0) << log;
    EXPECT_TRUE(requested(R"(game 12025 {"times":1})")) << requests;
    EXPECT_FALSE(requested("game 12023")) << "the power dialog is cancelled";
    for (const char* node :
         {"\"kind\" : \"LayerCommonBuy\"", "\"kind\" : \"CustomGoldTips\"", "\"text\" : \"11200\""}) {
        EXPECT_NE(dumps.find(node), std::string::npos) << node;
    }
    const size_t last = dumps.rfind("\"scene\"");
    ASSERT_NE(last, std::string::npos) << dumps;
    EXPECT_EQ(dumps.find("\"kind\" : \"LayerCommonBuy\"", last), std::string::npos) << dumps.substr(last);
}

// The talents: the Lord's hero screen opens them for the level-40 role, the second active
// skill is taken, and back leads to the hero screen.
TEST_F(Road, TheTalentScriptTakesTheSecondActiveSkill) {
    ASSERT_EQ(play("--veteran --script " + world + "talent-script.txt --fast --seconds 150"), 0) << log;
    EXPECT_TRUE(requested(R"(game 10018 {"skillId":8,"sklTyp":1002})")) << requests;
    const std::vector<std::string> kinds = sceneKinds();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "TalentScene"), kinds.end()) << dumps;
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "SceneHero");
    for (const char* node : {"\"kind\" : \"TalentLayer\"", "\"text\" : \"Thunder\""}) {
        EXPECT_NE(dumps.find(node), std::string::npos) << node;
    }
}

// The training: the Lord's hero screen opens it for the level-40 role, one drill spends a
// point, and back leads to the hero screen.
TEST_F(Road, TheTrainScriptDrillsTheLordOnce) {
    ASSERT_EQ(play("--veteran --script " + world + "train-script.txt --fast --seconds 150"), 0) << log;
    EXPECT_TRUE(requested("game 10040")) << requests;
    EXPECT_TRUE(requested(R"(game 10041 {"drillId":"11","petId":1})")) << requests;
    const std::vector<std::string> kinds = sceneKinds();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "TrainScene"), kinds.end()) << dumps;
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "SceneHero");
    // The points left: five, then four after the drill.
    const size_t before = dumps.find("\"text\" : \"5\"");
    ASSERT_NE(before, std::string::npos) << dumps;
    EXPECT_NE(dumps.find("\"text\" : \"4\"", before), std::string::npos) << dumps;
}

// The hero fates: the Lord's first fate slot on its hero screen opens the fates, whose bonds
// come from the server; back leads to the hero screen.
TEST_F(Road, TheHeroFateScriptOpensTheLordsFates) {
    ASSERT_EQ(play("--script " + world + "hero-fate-script.txt --fast --seconds 150"), 0) << log;
    EXPECT_TRUE(requested("game 13002")) << requests;
    const std::vector<std::string> kinds = sceneKinds();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "SceneHeroFate"), kinds.end()) << dumps;
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "SceneHero");
    for (const char* text : {"\"text\" : \"+8%\"", "\"text\" : \"+12%\""}) {
        EXPECT_NE(dumps.find(text), std::string::npos) << text;
    }
}

// The hero relations: the Blade's first fate slot opens them, each bond with what it needs
// next; back leads to the hero screen.
TEST_F(Road, TheHeroRelationScriptOpensTheBladesRelations) {
    ASSERT_EQ(play("--script " + world + "hero-relation-script.txt --fast --seconds 150"), 0) << log;
    const std::vector<std::string> kinds = sceneKinds();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "HeroRelationScene"), kinds.end()) << dumps;
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "SceneHero");
    for (const char* text : {"\"text\" : \"Sworn bond\"", "\"text\" : \"Recruit the Guard\"",
                             "\"text\" : \"Refine the war-horse\""}) {
        EXPECT_NE(dumps.find(text), std::string::npos) << text;
    }
}

// The hero reset: the Blade's reset button previews what comes back, the preview and its
// gold cost are confirmed, and the Blade is back at level 1.
TEST_F(Road, TheHeroResetScriptResetsTheBlade) {
    ASSERT_EQ(play("--script " + world + "hero-reset-script.txt --fast --seconds 150"), 0) << log;
    EXPECT_TRUE(requested(R"(game 18001 {"HeroId":2})")) << requests;
    EXPECT_TRUE(requested(R"(game 18002 {"HeroId":2,"gold":100})")) << requests;
    EXPECT_NE(dumps.find("\"kind\" : \"LayerHeroReset\""), std::string::npos) << dumps;
    const size_t last = dumps.rfind("\"scene\"");
    ASSERT_NE(last, std::string::npos) << dumps;
    EXPECT_EQ(dumps.find("\"kind\" : \"LayerHeroReset\"", last), std::string::npos) << dumps.substr(last);
}

// The smithy: the level-40 role's Blade wears the iron sword, whose slot on the hero screen
// opens the smithy; one strengthening is sent, and back leads to the hero screen.
TEST_F(Road, TheSmithyScriptStrengthensTheBladesSword) {
    ASSERT_EQ(play("--veteran --script " + world + "smithy-script.txt --fast --seconds 150"), 0) << log;
    EXPECT_TRUE(requested(R"(game 12002 {"autoflag":0,"itemId":700})")) << requests;
    const std::vector<std::string> kinds = sceneKinds();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "SceneSmithy"), kinds.end()) << dumps;
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "SceneHero");
    EXPECT_NE(dumps.find("\"text\" : \"Iron sword\""), std::string::npos) << dumps;
}

// The smithy's gold advance: the Blade's war-horse, at its strengthen cap and short of trial
// score, shows its advance page; the gold pop-up asks the row's trial gold, is closed once,
// then paid, and the horse comes back advanced. Read in the compact form, one dump a block.
TEST_F(Road, TheSmithyAdvanceScriptPaysTheWarHorsesAdvanceInGold) {
    ASSERT_EQ(play("--veteran --compact-dump --script " + world + "smithy-advance-script.txt --fast --seconds 150"), 0)
        << log;
    EXPECT_TRUE(requested(R"(game 12005 {"itemId":701})")) << requests;
    EXPECT_EQ(log.find("missing table row"), std::string::npos) << log;
    std::vector<std::string> blocks;
    std::istringstream in(dumps);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("# dump ", 0) == 0) blocks.emplace_back();
        if (!blocks.empty()) blocks.back() += line + "\n";
    }
    ASSERT_FALSE(blocks.empty()) << dumps;
    auto dumpAt = [&blocks](int line) {
        const std::string header = "dump at script line " + std::to_string(line) + ",";
        for (const std::string& block : blocks) {
            if (block.find(header) != std::string::npos) return block;
        }
        return std::string();
    };
    // The advance page: the trial score it lacks and the coin it asks.
    const std::string page = dumpAt(39);
    for (const char* node : {"Lab_Score ui::Text \"0/200\"", "Lab_Cost ui::Text \"3000\""}) {
        EXPECT_NE(page.find(node), std::string::npos) << node << "\n" << page;
    }
    // The pop-up: the horse now and advanced, its first line's increase and the trial gold.
    const std::string popUp = dumpAt(43);
    for (const char* node : {"- LayerAdvanced z 10 (0, 0) 1280x720 shown", "Lab_Equip_1 ui::Text \"War-horse\"",
                             "Lab_Attr_Value_1 ui::Text \"190\"", "Lab_Attr_Add_1 ui::Text \"+62\"",
                             "Lab_Number ui::Text \"80\""}) {
        EXPECT_NE(popUp.find(node), std::string::npos) << node << "\n" << popUp;
    }
    const std::string closed = dumpAt(46);
    ASSERT_FALSE(closed.empty()) << dumps;
    EXPECT_EQ(closed.find("LayerAdvanced"), std::string::npos) << closed;
    // Paid: the pop-up gone, the gold spent, the horse at its advanced level on the
    // strengthen page of its new template; back leads to the hero screen.
    const std::string paid = dumpAt(54);
    ASSERT_FALSE(paid.empty()) << dumps;
    EXPECT_EQ(paid.find("LayerAdvanced"), std::string::npos) << paid;
    for (const char* node :
         {"Label_gold_2 ui::Text \"420\"", "Lab_Lv_Pre ui::Text \"5\"", "Lab_MAXLV ui::Text \"(Cap 20)\""}) {
        EXPECT_NE(paid.find(node), std::string::npos) << node << "\n" << paid;
    }
    EXPECT_NE(blocks.back().find("\n- SceneHero "), std::string::npos) << blocks.back();
}

// The plunder: building 23's hub opens it for the level-40 role, its record is opened and a
// truce bought; back leads to the hub.
TEST_F(Road, TheRobScriptOpensTheRecordAndBuysATruce) {
    ASSERT_EQ(play("--veteran --script " + world + "rob-script.txt --fast --seconds 150"), 0) << log;
    for (const char* line : {"game 14021", "game 14046", R"(game 14022 {"flag":1})"}) {
        EXPECT_TRUE(requested(line)) << line << "\n" << requests;
    }
    const std::vector<std::string> kinds = sceneKinds();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "SceneRob"), kinds.end()) << dumps;
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), "AllPvpScene");
    EXPECT_NE(dumps.find("\"text\" : \"Storm Crown\""), std::string::npos) << dumps;
}

}  // namespace

namespace {

// A road of the dev world and what scripts/play needs to play it.
struct RepeatedRoad {
    const char* script;
    const char* account;  // "", "--veteran", "--new-account" or "--link-drop"
};

// Every road of tools/devpeers; the login road and role creation are scripts/play's own.
const RepeatedRoad kRoads[] = {
    {"road.txt", ""},
    {"new-account.txt", "--new-account"},
    {"activity-script.txt", ""},
    {"affection-script.txt", ""},
    {"arena-script.txt", ""},
    {"artifact-script.txt", "--veteran"},
    {"buy-script.txt", ""},
    {"campaign-script.txt", ""},
    {"card-draw-script.txt", ""},
    {"events-script.txt", ""},
    {"gift-mall-script.txt", ""},
    {"guild-boss-script.txt", ""},
    {"guild-script.txt", ""},
    {"hero-fate-script.txt", ""},
    {"hero-relation-script.txt", ""},
    {"hero-reset-script.txt", ""},
    {"hero-roster.txt", ""},
    {"limited-hero-script.txt", ""},
    {"link-drop-script.txt", "--link-drop"},
    {"line-up-script.txt", ""},
    {"main-city-script.txt", ""},
    {"maze-script.txt", "--veteran"},
    {"mystery-shop-script.txt", ""},
    {"operations-panels-script.txt", ""},
    {"operations-script.txt", ""},
    {"operations-spend-script.txt", ""},
    {"player-info-script.txt", ""},
    {"rank-script.txt", "--veteran"},
    {"refinery-script.txt", "--veteran"},
    {"rob-script.txt", "--veteran"},
    {"settlement-script.txt", ""},
    {"shop-script.txt", ""},
    {"smithy-advance-script.txt", "--veteran"},
    {"smithy-script.txt", "--veteran"},
    {"social-script.txt", ""},
    {"star-camp-script.txt", ""},
    {"star-lighting-script.txt", ""},
    {"sweep-script.txt", ""},
    {"tactics-script.txt", ""},
    {"talent-script.txt", "--veteran"},
    {"task-script.txt", ""},
    {"tower-script.txt", ""},
    {"train-script.txt", "--veteran"},
    {"vip-script.txt", ""},
    {"world-boss-script.txt", ""},
};

// A new script in the dev world is a road this table must play.
TEST(Roads, TheTableHoldsEveryScriptOfTheDevWorld) {
    std::vector<std::string> scripts;
    for (const auto& entry : std::filesystem::directory_iterator(kWorld)) {
        if (entry.path().extension() == ".txt") scripts.push_back(entry.path().filename().string());
    }
    std::vector<std::string> played;
    for (const RepeatedRoad& road : kRoads) played.emplace_back(road.script);
    std::sort(scripts.begin(), scripts.end());
    std::sort(played.begin(), played.end());
    EXPECT_EQ(played, scripts);
}

class RoadTwice : public Road, public ::testing::WithParamInterface<RepeatedRoad> {};

// In --fast the game's clock moves with its frames, its draws are seeded and every reply the
// dev world gives is waited for: a road played twice plays the same frames and prints the
// same dumps, their frames and times too, however loaded the machine is.
TEST_P(RoadTwice, PlaysTheSameFramesAndDumpsInFast) {
    const RepeatedRoad& road = GetParam();
    const std::string own = road.account == std::string("--new-account") || road.script == std::string("road.txt")
                                ? ""
                                : " --script " + world + road.script;
    const std::string arguments = std::string(road.account) + own + " --fast --compact-dump --seconds 200";
    ASSERT_EQ(play(arguments), 0) << log;
    const long firstFrames = framesPlayed();
    const std::string firstDumps = dumps;
    ASSERT_EQ(play(arguments), 0) << log;
    EXPECT_EQ(framesPlayed(), firstFrames);
    EXPECT_EQ(firstDifference(firstDumps, dumps), "");
}

std::string roadName(const ::testing::TestParamInfo<RepeatedRoad>& info) {
    std::string name = info.param.script;
    name.erase(name.rfind('.'));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, RoadTwice, ::testing::ValuesIn(kRoads), roadName);

}  // namespace
