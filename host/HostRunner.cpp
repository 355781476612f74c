#include "HostRunner.h"

#include "AppDelegate.h"
#include "Communication/SocketCommunicator.h"
#include "DumpChecks.h"
#include "Keyboard.h"
#include "NodeFinder.h"
#include "OutsideWait.h"
#include "SampleScreen.h"
#include "ScreenEntrance.h"
#include "ScriptedChannelSdk.h"
#include "SteadyRun.h"
#include "TapCheck.h"
#include "TreeDump.h"
#include "UpgradeModule/Java_com_kestu_vardel_AppActivity.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Storage/GameSettings.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Time/LocalTimer.h"
#include "WidgetScreen.h"
#include "WidgetWorld.h"
#include "devkit/OutputFolder.h"
#include "devkit/OutputPath.h"
#include "devkit/ScreenBox.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/GameThread.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "engine/View.h"
#include "platform/JavaSide.h"
#include "platform/JavaString.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <thread>
#include <vector>

using namespace engine;

namespace {

const char* const kActivity = SystemUtils::kActivityClass;
const int kTouchId = 0;
// How soon a fast frame notices that what it waited for has come; how long it waits for a
// reply of a server of one's own before the frames follow the wall clock, and for one of
// the dev world before the run fails.
const std::chrono::microseconds kOutsidePoll{250};
const std::chrono::milliseconds kReplyGrace{2000};
const std::chrono::seconds kDevWorldAnswersWithin{60};

}  // namespace

HostRunner::HostRunner(const HostConfig& config, InputScript& script, std::ostream& dumps)
    : config_(config), script_(script), dumpStream_(dumps) {}

HostRunner::~HostRunner() = default;

void HostRunner::preparePlatform() {
    FileUtils* files = FileUtils::getInstance();
    if (!config_.writablePath.empty()) files->setWritablePath(config_.writablePath);
    for (const std::string& folder : config_.resourceFolders) files->addSearchPath(folder);
    for (const std::string& folder : config_.assetFolders) files->addSearchPath(folder);

    platform::JavaSide* java = platform::JavaSide::getInstance();
    for (const auto& answer : config_.activityAnswers) {
        const std::string text = answer.second;
        java->setStaticMethod(kActivity, answer.first, "()Ljava/lang/String;",
                              [text](const std::vector<platform::JavaValue>&) { return platform::JavaValue(text); });
    }
    if (!config_.settings.empty()) {
        Json::Value settings(Json::objectValue);
        for (const auto& setting : config_.settings) settings[setting.first] = setting.second;
        GameSettings::getInstance()->loadFromText(reply::compact(settings));
    }
    if (config_.channelSdk.enabled) ScriptedChannelSdk::install(config_.channelSdk);

    // The activity makes its surface before the game launches.
    View* view = View::create("My Game");
    view->setFrameSize(config_.frameWidth, config_.frameHeight);
    Director::getInstance()->setView(view);
    Director::getInstance()->setExitHook([this](int status) {
        exitStatus_ = status;
        settlesAtEnd_ = false;
        stop("the game exited");
    });
}

void HostRunner::dumpRunningScene(const std::string& why) {
    dumps_->write(Director::getInstance()->getRunningScene(), why, frames_, elapsed_);
}

void HostRunner::checkRunningScene(DumpChecks::When when) {
    std::vector<std::string> found = DumpChecks::findings(Director::getInstance()->getRunningScene(), frame_, when, stopSignal_);
    if (loggedFaults_) {
        for (std::string& finding : loggedFaults_->take()) found.push_back(std::move(finding));
    }
    for (const std::string& finding : found) {
        if (findings_.insert(finding).second) engine::log("host: %s", finding.c_str());
    }
}

void HostRunner::logRunEnd() {
    SocketCommunicator::getInstance()->clear();
    const std::string dumps = std::to_string(dumps_->count()) + (dumps_->count() == 1 ? " dump" : " dumps");
    // The line's tail says how the script went; whether the screen came to rest comes before it.
    const std::string ran = (unsettled_.empty() ? "" : ", judged before the screen settled (" + unsettled_ + ")") +
                            ": " + dumps;
    const std::string checks = (findings_.empty() ? ""
                                                  : "; " + std::to_string(findings_.size()) +
                                                        (findings_.size() == 1 ? " finding" : " findings") +
                                                        " of the checks fail the run") +
                               (dumps_->writeFailed() ? "; a dump not written fails the run" : "");
    // A signal that came once the run was ending for another reason is named after it, as its
    // status says.
    const bool signalLater = !signalledBy_.empty() && stoppedBy_ != signalledBy_;
    const std::string then = signalLater ? ", then " + signalledBy_ : "";
    if (!script_.given()) {
        engine::log("host: run over after %ld frames (%.2f s)%s; no script, stopped by %s%s%s", frames_, elapsed_,
                    ran.c_str(), stoppedBy_.c_str(), signalLater ? (", then by " + signalledBy_).c_str() : "",
                    checks.c_str());
    } else if (quitLine_ > 0) {
        engine::log("host: run over after %ld frames (%.2f s)%s; reached quit at line %d%s%s", frames_, elapsed_,
                    ran.c_str(), quitLine_, signalLater ? (", then stopped by " + signalledBy_).c_str() : "",
                    checks.c_str());
    } else {
        engine::log("host: run over after %ld frames (%.2f s)%s; the script did not reach quit (%s%s)%s", frames_,
                    elapsed_, ran.c_str(), stoppedBy_.c_str(), then.c_str(), checks.c_str());
    }
}

bool HostRunner::folderReady(const char* what, const std::string& folder) const {
    if (folder.empty()) return true;
    // Written into, a folder it reads from would serve the game what the run wrote.
    std::vector<OutputPath::Input> read;
    for (const std::string& resources : config_.resourceFolders) read.push_back({"resource folder", resources});
    for (const std::string& assets : config_.assetFolders) read.push_back({"asset folder", assets});
    std::string taken = OutputPath::refusal(std::string("the ") + what, folder, read);
    for (const OutputPath::Input& searched : read) {
        if (taken.empty() && OutputPath::within(folder, searched.path)) {
            taken = std::string("the ") + what + " " + folder + " lies in its " + searched.what + " " + searched.path +
                    "; give another";
        }
    }
    if (!taken.empty()) {
        engine::log("host: %s", taken.c_str());
        return false;
    }
    const std::string unusable = OutputFolder::prepare(folder);
    if (!unusable.empty()) engine::log("host: the %s %s: %s", what, folder.c_str(), unusable.c_str());
    return unusable.empty();
}

bool HostRunner::inputsApart() const {
    namespace fs = std::filesystem;
    const std::string writable = config_.writablePath;
    const std::string settings = (fs::path(writable) / UserDefault::kFileName).string();
    for (const OutputPath::Input& input : options_.inputs) {
        // The game rewrites its own settings file, and keeps its downloads beside it.
        std::string wrong =
            OutputPath::refusal("the " + input.what, input.path, {{"game's own settings file", settings}});
        if (wrong.empty() && OutputPath::within(input.path, writable)) {
            wrong = "the " + input.what + " " + input.path + " lies in the writable folder " + writable +
                    ", where the game writes; give another";
        }
        // Dumps beside the files a run reads would pass for them (a folder of roads).
        std::error_code ignored;
        const std::string folder = fs::absolute(input.path, ignored).parent_path().string();
        if (wrong.empty() && !options_.dumpFolder.empty()) {
            wrong = OutputPath::refusal("the dump folder", options_.dumpFolder, {{input.what + "'s folder", folder}});
        }
        if (!wrong.empty()) {
            engine::log("host: %s", wrong.c_str());
            return false;
        }
    }
    const std::string& dumps = options_.dumpFolder;
    std::string wrong;
    if (dumps.empty() || writable.empty()) return true;
    if (OutputPath::within(dumps, writable)) {
        wrong = "the dump folder " + dumps + (OutputPath::within(writable, dumps) ? " is" : " lies in") +
                " the writable folder " + writable + ", where the game writes";
    } else if (OutputPath::within(writable, dumps)) {
        wrong = "the dump folder " + dumps + " holds the writable folder " + writable + ", where the game writes";
    }
    if (!wrong.empty()) engine::log("host: %s; give another", wrong.c_str());
    return wrong.empty();
}

bool HostRunner::writableTakesFiles() const {
    // Tried with a file of its own, which no run of the game names.
    std::string probe = (std::filesystem::path(config_.writablePath) / ".vardel-probe-XXXXXX").string();
    const int file = mkstemp(&probe[0]);
    if (file < 0) {
        engine::log("host: the writable folder %s takes no file (%s): the game could save nothing there; give "
                    "another",
                    config_.writablePath.c_str(), std::strerror(errno));
        return false;
    }
    close(file);
    std::remove(probe.c_str());
    return true;
}

// A command on a node a player does not see, or on a name several shown nodes hold, fails
// the script, as a waitfor that runs out does.
Node* HostRunner::findNamed(const std::string& name, const char* verb, int line) {
    const NodeFinder::Found found = NodeFinder::one(Director::getInstance()->getRunningScene(), name);
    if (!found.node) {
        failScript(
            InputScript::atLine(line, std::string(verb) + " " + InputScript::quoted(name) + ": " + found.refusal));
    }
    return found.node;
}

void HostRunner::tapNamed(const std::string& name, int line) {
    Node* node = findNamed(name, "tap", line);
    if (!node) return;
    const TapCheck::Aim aim = TapCheck::aim(node, frame_);
    if (checks_ && !aim.refusal.empty()) {
        failScript(InputScript::atLine(line, "tap " + InputScript::quoted(name) + ": " + aim.refusal));
        return;
    }
    // Without the checks a refused tap is still made where a finger would aim.
    tap(aim.refusal.empty() ? aim.point : ScreenBox::aimAt(node, frame_), kTouchId);
}

bool HostRunner::touchable(const ScriptCommand& command) {
    if (!checks_) return true;
    for (size_t at = 0; at + 1 < command.points.size(); at += 2) {
        const std::string refusal =
            TapCheck::pointRefusal(Vec2{command.points[at], command.points[at + 1]}, frame_);
        if (refusal.empty()) continue;
        failScript(InputScript::atLine(
            command.line, (command.kind == ScriptCommand::Kind::Touch ? "touch at " : "drag at ") + refusal));
        return false;
    }
    return true;
}

void HostRunner::stop(const std::string& stoppedBy) {
    if (!quit_) stoppedBy_ = stoppedBy;
    quit_ = true;
}

void HostRunner::failScript(const std::string& why, const char* stoppedBy) {
    engine::log("host: %s", why.c_str());
    exitStatus_ = 1;
    stop(stoppedBy);
}

std::string HostRunner::stillSettling() {
    const std::vector<int> pending = SocketCommunicator::getInstance()->pendingCommands();
    if (!pending.empty()) return "the reply to request " + std::to_string(pending.front());
    return ScreenEntrance::stillPlaying();
}

bool HostRunner::entranceOver() {
    const std::string playing = stillSettling();
    if (playing.empty()) {
        dumpRunningScene("entrance played");
        stop("the entrance played");
        return true;
    }
    if (elapsed_ < options_.entranceSeconds) return false;
    char seconds[32];
    std::snprintf(seconds, sizeof(seconds), "%g", options_.entranceSeconds);
    failScript(std::string("the screen's entrance still plays after ") + seconds + " s: " + playing,
               "an entrance that did not end");
    return true;
}

bool HostRunner::waitForDone() {
    const ScriptCommand& waitFor = wait_.waitFor;
    Node* scene = Director::getInstance()->getRunningScene();
    const bool gone = waitFor.kind == ScriptCommand::Kind::WaitGone;
    const std::vector<Node*> shown = NodeFinder::shown(scene, waitFor.name);
    if (gone == shown.empty()) {
        wait_.forNode = false;
        return true;
    }
    // Its seconds are the frames' time: in --fast no frame runs while a reply is awaited, so
    // the peers are not outrun, and a wait for what never comes ends at its time.
    if (wait_.nodeSecondsLeft > 0) return false;
    wait_.forNode = false;
    char seconds[32];
    std::snprintf(seconds, sizeof(seconds), "%g", waitFor.amount);
    dumpRunningScene(std::string(gone ? "waitgone" : "waitfor") + " at " + InputScript::lineName(waitFor.line) +
                     " ran out");
    const std::string line =
        InputScript::atLine(waitFor.line, (gone ? "waitgone " : "waitfor ") + InputScript::quoted(waitFor.name) + ": ");
    const std::string hidden = gone ? "" : NodeFinder::hiddenMatch(scene, waitFor.name);
    const std::string unanswered = unansweredNote();
    if (gone) {
        failScript(line + "still shown after " + seconds + " s: " + TreeDump::pathOf(shown.front()) + unanswered);
    } else if (hidden.empty()) {
        failScript(line + "no such node after " + seconds + " s" + unanswered);
    } else {
        failScript(line + "no shown node of that name after " + seconds + " s: " + hidden + unanswered);
    }
    return false;
}

std::string HostRunner::unansweredNote() const {
    std::string note;
    for (int command : outside_->unanswered()) note += (note.empty() ? "; unanswered: " : ", ") + std::to_string(command);
    return note;
}

// Runs one command; false when the frame loop must run before the next one.
bool HostRunner::runCommand(const ScriptCommand& command) {
    EventDispatcher* input = Director::getInstance()->getEventDispatcher();
    switch (command.kind) {
        case ScriptCommand::Kind::WaitFrames: wait_.frames = static_cast<long>(command.amount); return false;
        case ScriptCommand::Kind::WaitSeconds: wait_.seconds = command.amount; return false;
        case ScriptCommand::Kind::WaitFor:
        case ScriptCommand::Kind::WaitGone:
            wait_.waitFor = command;
            wait_.forNode = true;
            wait_.nodeSecondsLeft = command.amount;
            return waitForDone();
        case ScriptCommand::Kind::Tap: tapNamed(command.name, command.line); return false;
        case ScriptCommand::Kind::Type:
        case ScriptCommand::Kind::Return: {
            const bool typing = command.kind == ScriptCommand::Kind::Type;
            Node* node = findNamed(command.name, typing ? "type" : "return", command.line);
            if (node && !(typing ? Keyboard::type(node, command.text) : Keyboard::pressReturn(node))) {
                failScript(InputScript::atLine(command.line,
                                               InputScript::quoted(command.name) + " is no text field or edit box"));
            }
            return !quit_;
        }
        case ScriptCommand::Kind::Touch:
            if (touchable(command)) tap(Vec2{command.points[0], command.points[1]}, kTouchId);
            return false;
        case ScriptCommand::Kind::Drag:
            if (!touchable(command)) return false;
            input->injectTouchBegan(kTouchId, Vec2{command.points[0], command.points[1]});
            input->injectTouchMoved(kTouchId, Vec2{command.points[2], command.points[3]});
            input->injectTouchEnded(kTouchId, Vec2{command.points[2], command.points[3]});
            return false;
        case ScriptCommand::Kind::Back: input->injectBackKey(); return false;
        case ScriptCommand::Kind::Dump:
            dumpRunningScene("dump at " + InputScript::lineName(command.line));
            if (checks_) checkRunningScene(DumpChecks::When::Running);
            return true;
        case ScriptCommand::Kind::Background: Application::getInstance()->applicationDidEnterBackground(); return true;
        case ScriptCommand::Kind::Foreground: Application::getInstance()->applicationWillEnterForeground(); return true;
        case ScriptCommand::Kind::Quit:
            quitLine_ = command.line;
            stop("the script's quit");
            return false;
    }
    return true;
}

bool HostRunner::linkKeysGiven(bool game) const {
    const std::string malformed = config_.malformedCipherKey();
    if (!malformed.empty()) {
        engine::log("host: \"%s\" is not 32 hexadecimal digits; the game does not start", malformed.c_str());
        return false;
    }
    const auto central = config_.activityAnswers.find("getCentralServer");
    if (!game || central == config_.activityAnswers.end() || central->second.empty()) return true;
    const std::string missing = config_.missingLinkKey();
    if (missing.empty()) return true;
    // The development keys on the search paths serve the bundled dev peers only.
    engine::log("host: no \"%s\" for the central server %s in the config's \"settings\" or the file its "
                "\"settingsFile\" names; the game does not start",
                missing.c_str(), central->second.c_str());
    return false;
}

// Frames as fast as they go skip only the time in which nothing from outside is awaited.
// While a reply is on its way no frame runs, so the run plays the same frames however fast
// the peers answer. Against the dev world a reply it gives is waited for however late, up to
// a minute that fails the run; one of a server of one's own, later than the grace, lets
// frames run at their times on the wall clock, that grace behind it, so that time-outs and
// heartbeats count real seconds.
bool HostRunner::waitForOutside(std::chrono::steady_clock::time_point frameDue) {
    const auto since = std::chrono::steady_clock::now();
    for (std::string awaited = outside_->awaited(); !awaited.empty(); awaited = outside_->awaited()) {
        const auto now = std::chrono::steady_clock::now();
        // A signal ends the run at once, whatever it waits for.
        if (*stopSignal_ != 0) return true;
        if (!outside_->knowsTheWorld()) {
            if (now >= frameDue + kReplyGrace) return true;
        } else if (outsideFailed_) {
            return true;
        } else if (now >= since + kDevWorldAnswersWithin) {
            outsideFailed_ = true;
            failScript("--fast waited " + std::to_string(kDevWorldAnswersWithin.count()) +
                           " s of the wall clock for " + awaited + " from the dev world, which did not come",
                       "a reply the dev world did not give");
            return true;
        }
        std::this_thread::sleep_for(kOutsidePoll);
    }
    return false;
}

// A limit that stops a script before its end fails it, naming the line it was at.
void HostRunner::stopByLimit(const char* limit, const char* stoppedBy) {
    if (!script_.given()) {
        stop(stoppedBy);
        return;
    }
    failScript(lastLine_ > 0
                   ? InputScript::atLine(lastLine_, std::string("stopped by ") + limit + " before the script's end")
                   : std::string("stopped by ") + limit + " before the script's first command",
               stoppedBy);
}

void HostRunner::stopBySignal(int signal) {
    if (!signalledBy_.empty()) return;
    exitStatus_ = 128 + signal;
    signalledBy_ =
        signal == SIGINT ? "an interrupt, SIGINT" : signal == SIGHUP ? "a hang-up, SIGHUP" : "a termination, SIGTERM";
    stop(signalledBy_);
}

bool HostRunner::startScreen() {
    // A screen in place of the game lies on the design area the launch would give this frame.
    if (options_.sampleScreen || !options_.widgetScreen.empty()) AppDelegate::applyDesignResolution();
    if (options_.sampleScreen) {
        Director::getInstance()->runWithScene(SampleScreen::createScene());
    } else if (!options_.widgetScreen.empty()) {
        // Null for a world's role the game does not take, which the log names.
        Scene* screen = WidgetScreen::createScene(options_.widgetScreen,
                                                  world_ ? world_->answerTexts() : std::map<int, std::string>());
        if (screen == nullptr) return false;
        Director::getInstance()->runWithScene(screen);
    } else {
        Application::getInstance()->applicationDidFinishLaunching();
    }
    return true;
}

bool HostRunner::runDueCommands() {
    if (wait_.frames != 0 || wait_.seconds > 0 || (wait_.forNode && !waitForDone())) return false;
    ScriptCommand command;
    bool next = true;
    while (!quit_ && next && script_.pop(command)) {
        lastLine_ = command.line;
        next = runCommand(command);
    }
    return next && !quit_ && !wait_.forNode;
}

bool HostRunner::scriptRanOut(bool idle) {
    if (!idle || !script_.ended()) return false;
    // A bad line that came through standard input was logged as it was refused.
    const std::string refusal = script_.refusal();
    if (!refusal.empty()) {
        stop("a bad line, " + refusal);
        return true;
    }
    engine::log("host: the script ended without quit");
    stop("the script ended first");
    return true;
}

bool HostRunner::limitReached() {
    if (options_.maxFrames >= 0 && frames_ >= options_.maxFrames) {
        stopByLimit("--frames", "the frame limit");
        return true;
    }
    if (options_.maxSeconds >= 0 && elapsed_ >= options_.maxSeconds) {
        stopByLimit("--seconds", "the time limit");
        return true;
    }
    return false;
}

float HostRunner::playFrame() {
    Director* director = Director::getInstance();
    const float interval = director->getAnimationInterval();
    director->mainLoop(interval);
    ++frames_;
    elapsed_ += interval;
    if (steady_) steady_->advance(interval);
    if (wait_.frames > 0) --wait_.frames;
    if (wait_.seconds > 0) wait_.seconds -= interval;
    if (wait_.forNode) wait_.nodeSecondsLeft -= interval;
    return interval;
}

void HostRunner::checkSettledScene() {
    // Each scene is checked once it has settled (its entrance played, its requests answered),
    // or once it played too long.
    if (checks_ && !entranceChecked_ &&
        (elapsed_ - sceneStart_ >= options_.entranceSeconds || stillSettling().empty())) {
        entranceChecked_ = true;
        // A widget's entrance is the whole of what its screen plays by itself.
        checkRunningScene(options_.sampleScreen || !options_.widgetScreen.empty() ? DumpChecks::When::Ending
                                                                                  : DumpChecks::When::Running);
    }
}

void HostRunner::dumpNewScene() {
    Director* director = Director::getInstance();
    if (director->getRunningScene() == lastScene_) return;
    lastScene_ = director->getRunningScene();
    dumpRunningScene("new scene");
    entranceChecked_ = false;
    sceneStart_ = elapsed_;
}

void HostRunner::paceFrame(bool idle, float interval) {
    nextFrame_ += std::chrono::microseconds(static_cast<long>(interval * 1e6));
    if (options_.realTime || (idle && script_.awaitingCommands())) {
        std::this_thread::sleep_until(nextFrame_);
    } else if (!waitForOutside(nextFrame_)) {
        nextFrame_ = std::chrono::steady_clock::now();
    }
}

int HostRunner::setUp() {
    const bool game = !options_.sampleScreen && options_.widgetScreen.empty();
    endsOnEntrance_ = !game && !script_.given() && options_.maxFrames < 0 && options_.maxSeconds < 0;
    if (!linkKeysGiven(game) || !inputsApart() || !folderReady("dump folder", options_.dumpFolder) ||
        !folderReady("writable folder", config_.writablePath) || !writableTakesFiles()) {
        return 2;
    }
    checks_ = options_.checks;
    // From the start: a screen looks its rows and animations up as it is made.
    if (checks_) loggedFaults_ = std::make_unique<LoggedFaults>();
    preparePlatform();
    vardelAppInit();
    // The activity writes its package's version before anything reads it.
    Java_com_kestu_vardel_AppActivity_writeVersion(platform::JniEnvironment::current(), nullptr,
                                                   platform::JavaString(config_.packageVersion));
    engine::drainGameThreadQueue();
    // A widget screen's requests are answered by the dev world, as the game's are.
    if (!options_.widgetScreen.empty() && !options_.widgetWorld.empty()) {
        world_ = WidgetWorld::start(options_.widgetWorld);
        // Unanswered, the screen would show what it shows without its server.
        if (!world_) {
            engine::log("host: the widget screen %s does not play without its dev world; the run fails",
                        options_.widgetScreen.c_str());
            return 1;
        }
    }
    const WorldAnswers* devWorld = config_.devWorld ? &*config_.devWorld : nullptr;
    outside_ = std::make_unique<OutsideWait>(world_ ? &world_->answers() : devWorld);
    if (!game || !options_.realTime) steady_ = std::make_unique<SteadyRun>();
    // A widget screen stands for the dev world's role that logged in as it opened: the game's
    // clock runs from that login, so the world's dates and ends read as on its roads.
    if (world_) LocalTimer::getInstance()->startTimer(static_cast<long>(world_->loginTime()));
    if (!startScreen()) return 1;
    // The game sets its design area as it launches; the screen keeps it from then on.
    frame_ = ScreenBox::visibleFrame();

    nextFrame_ = std::chrono::steady_clock::now();
    dumps_ = std::make_unique<DumpWriter>(dumpStream_, options_.compactDumps, options_.dumpFolder, options_.inputs);
    return 0;
}

bool HostRunner::signalled() {
    const int signal = *stopSignal_;
    if (signal != 0) stopBySignal(signal);
    return signal != 0;
}

void HostRunner::playFrames() {
    while (!quit_) {
        if (signalled()) break;
        const bool idle = runDueCommands();
        if (quit_ || scriptRanOut(idle) || limitReached()) break;
        const float interval = playFrame();
        checkSettledScene();
        dumpNewScene();
        if (endsOnEntrance_ && entranceOver()) break;
        paceFrame(idle, interval);
    }
}

// What still moves as the run ends (a card sliding in, a bar dropping from above) is judged
// where it comes to rest, within the time an entrance has and the run's own limits; a signal
// ends it where it stands.
void HostRunner::settleScreen() {
    double until = elapsed_ + options_.entranceSeconds;
    if (options_.maxSeconds >= 0) until = std::min(until, options_.maxSeconds);
    const long lastFrame = options_.maxFrames >= 0 ? options_.maxFrames : std::numeric_limits<long>::max();
    while (!signalled() && !ScreenEntrance::stillPlaying().empty() && elapsed_ < until && frames_ < lastFrame) {
        paceFrame(false, playFrame());
    }
}

int HostRunner::tearDown() {
    // A window that opened after the last dump is seen too, once it has settled.
    // A screen left before its first frame was never seen: nothing of it settles.
    if (checks_ && settlesAtEnd_ && !endsOnEntrance_ && frames_ > 0) settleScreen();
    if (checks_ && frames_ > 0) unsettled_ = ScreenEntrance::stillPlaying();
    if (checks_) checkRunningScene(DumpChecks::When::Ending);
    // One that came while the end was judged is the run's status and its last line's too.
    signalled();
    // The widget world's link goes before the run's line, so that line stays the last.
    world_.reset();
    logRunEnd();
    steady_.reset();
    return findings_.empty() && !dumps_->writeFailed() ? exitStatus_ : std::max(exitStatus_, 1);
}

int HostRunner::run(const RunOptions& options, const std::atomic<int>& stopSignal) {
    options_ = options;
    stopSignal_ = &stopSignal;
    if (const int refused = setUp()) return refused;
    playFrames();
    return tearDown();
}
