#pragma once

#include <string>

#include "DumpChecks.h"
#include "DumpWriter.h"
#include "HostConfig.h"
#include "InputScript.h"
#include "LoggedFaults.h"
#include "engine/Geometry.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <ostream>
#include <set>

class OutsideWait;
class SteadyRun;
class WidgetWorld;

namespace engine {
class Node;
class Scene;
}  // namespace engine

// Plays the Android activity: prepares the platform from the config, starts the game
// and runs frames at the director's frame interval until something stops it.
class HostRunner {
public:
    // How the run plays: what it shows, how fast, what it writes and what stops it.
    struct RunOptions {
        long maxFrames = -1;        // -1: no limit
        double maxSeconds = -1;     // -1: no limit
        bool realTime = true;       // false: frames as fast as they go while nothing is awaited (--fast)
        bool sampleScreen = false;  // the fixture screen in place of the game
        bool compactDumps = false;  // one node a line in place of JSON
        std::string widgetScreen;   // a common widget's screen (WidgetScreen) in place of the game
        std::string dumpFolder;     // each dump also as a file there; empty: none
        // Frame time within which a scene has played its entrance: a screen of the host's
        // own run without a script or a limit fails after it, and any scene is checked
        // once its entrance played or this time passed; the longest take a few seconds.
        double entranceSeconds = 60;
        bool checks = true;         // the dump checks and the checks of taps and touches (DumpChecks)
        // The game script of the world that answers a widget screen's requests (WidgetWorld);
        // empty: no server, and what the screen asks goes unanswered.
        std::string widgetWorld;
        // The files the run reads (its config, settings, script, world), which no dump writes over.
        std::vector<OutputPath::Input> inputs;
    };

    HostRunner(const HostConfig& config, InputScript& script, std::ostream& dumps);
    ~HostRunner();

    // Returns the process exit status: 128 plus the signal when `stopSignal` (SIGINT, SIGTERM, SIGHUP)
    // stopped it.
    int run(const RunOptions& options, const std::atomic<int>& stopSignal);

private:
    // What the script waits for before its next command: frames, seconds or a node.
    struct ScriptWait {
        long frames = 0;
        double seconds = 0;
        bool forNode = false;  // a waitfor or waitgone runs
        ScriptCommand waitFor;
        double nodeSecondsLeft = 0;  // of the waitfor's frame time
    };

    // run()'s three parts. setUp gives 0, or with a line naming why the status the run ends
    // with: 2 when the game cannot start, 1 when a widget screen's dev world or its role did not.
    int setUp();
    void playFrames();
    int tearDown();

    void preparePlatform();
    // The sample screen, a widget's screen or the game; false for a widget screen whose
    // world's role the game does not take.
    bool startScreen();

    // The frame loop's jobs, in the order each turn runs them.
    // Runs the script's commands due before the next frame: true when the script has
    // nothing more for now and awaits nothing.
    bool runDueCommands();
    // True, with its line, when an idle script ended without quit.
    bool scriptRanOut(bool idle);
    // True when --frames or --seconds stops the run.
    bool limitReached();
    // Plays one frame and counts it off the script's waits; returns its interval.
    float playFrame();
    // Checks the running scene once it has settled. It runs before dumpNewScene, which
    // starts the count again for a scene that came with this frame.
    void checkSettledScene();
    // Dumps a scene that came with this frame.
    void dumpNewScene();
    // Holds the loop until the next frame is due: on the wall clock, or in --fast while
    // something from outside is awaited.
    void paceFrame(bool idle, float interval);

    // False, with a line naming the key, when a cipher key given is malformed or, for the
    // game, a named central server lacks a link key.
    bool linkKeysGiven(bool game) const;
    // False, with a line naming it, when a folder to write in (the dumps', the writable one)
    // is a file, a folder the run reads from, or would need more than its last folder made.
    bool folderReady(const char* what, const std::string& folder) const;
    // False, with a line naming it, when a file the run reads is the game's own settings file
    // or lies in the writable folder, or the dump folder is the folder of one, or lies in or
    // holds the writable folder.
    bool inputsApart() const;
    // False, with a line naming it, when the writable folder takes no file: every save the
    // game makes would fail.
    bool writableTakesFiles() const;
    bool runCommand(const ScriptCommand& command);
    void dumpRunningScene(const std::string& why);
    // The run's last line: its dumps and whether the script reached quit. The link's
    // teardown comes before it.
    void logRunEnd();
    engine::Node* findNamed(const std::string& name, const char* verb, int line);
    void tapNamed(const std::string& name, int line);
    // False, failing the script, for a touch the frame does not hold.
    bool touchable(const ScriptCommand& command);
    // Logs each finding of the running scene not logged before.
    void checkRunningScene(DumpChecks::When when);
    // Plays frames until nothing that ends plays on the screen, or an entrance's time passed.
    void settleScreen();
    // While a waitfor runs: true once a shown node has its name; while a waitgone runs: true
    // once none has. A wait that ran out dumps the screen and fails the script.
    bool waitForDone();
    // Ends the run after this turn of the loop; the first reason given is the one its last
    // line names.
    void stop(const std::string& stoppedBy);
    void failScript(const std::string& why, const char* stoppedBy = "a script line failed");
    // A screen of the host's own with neither a script nor a limit ends once its entrance
    // has played, with its dump; an entrance that plays on past a generous time fails.
    bool entranceOver();
    // Empty once the entrance has played and every request sent has its reply; else what
    // is still awaited.
    static std::string stillSettling();
    void stopByLimit(const char* limit, const char* stoppedBy);
    void stopBySignal(int signal);
    // True, the run stopped by it, once a signal came.
    bool signalled();
    // In --fast, waits while the game awaits something from outside: true when the frame
    // became due on the wall clock first, or the dev world's reply did not come (which
    // fails the run).
    bool waitForOutside(std::chrono::steady_clock::time_point frameDue);
    // What a wait that ran out may have waited for in vain: "; unanswered: 10005, 10012";
    // empty when the dev world left nothing pending unanswered.
    std::string unansweredNote() const;

    const HostConfig& config_;
    InputScript& script_;
    std::ostream& dumpStream_;
    RunOptions options_;
    bool endsOnEntrance_ = false;
    std::unique_ptr<WidgetWorld> world_;
    std::unique_ptr<OutsideWait> outside_;
    bool outsideFailed_ = false;  // a dev world's reply did not come: frames wait no more
    // The host's own screens, and the game in frames as fast as they go, play the same every
    // time; the game in real time keeps the real clock and its draws.
    std::unique_ptr<SteadyRun> steady_;
    std::unique_ptr<DumpWriter> dumps_;
    std::unique_ptr<LoggedFaults> loggedFaults_;
    std::chrono::steady_clock::time_point nextFrame_;
    bool entranceChecked_ = false;
    double sceneStart_ = 0;  // the run's time when the running scene came
    long frames_ = 0;
    double elapsed_ = 0;
    int quitLine_ = 0;
    std::string stoppedBy_;
    // The first signal that came, in the words the last line names it by; empty without one.
    std::string signalledBy_;
    ScriptWait wait_;
    int lastLine_ = 0;
    bool quit_ = false;
    int exitStatus_ = 0;
    engine::Scene* lastScene_ = nullptr;
    bool checks_ = true;
    // False once the game exited: its end is judged as it stands (a signal ends the settling too).
    bool settlesAtEnd_ = true;
    // What still played on the screen as it was judged at the end; empty once it had settled.
    std::string unsettled_;
    const std::atomic<int>* stopSignal_ = nullptr;
    // What the screen shows of the design area: the frame of every check, tap and touch.
    engine::Rect frame_;
    std::set<std::string> findings_;
};
