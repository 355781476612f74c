#pragma once

#include "devkit/WholeFile.h"

#include <deque>
#include <istream>
#include <mutex>
#include <string>
#include <vector>

// One line of the host's input script.
struct ScriptCommand {
    enum class Kind {
        WaitFrames,
        WaitSeconds,
        WaitFor,
        WaitGone,
        Tap,
        Type,
        Return,
        Touch,
        Drag,
        Back,
        Dump,
        Background,
        Foreground,
        Quit
    };
    static constexpr double kWaitForSeconds = 10;
    static constexpr double kLongestWaitFor = 3600;
    // Frames are counted in a long; a count beyond an int is a typo, not a wait or a limit.
    static constexpr double kMostFrames = 2147483647;
    // The time of the most frames at the director's 60 a second: no wait or time limit is longer.
    static constexpr double kMostSeconds = 35791394;

    Kind kind = Kind::Dump;
    double amount = 0;          // frames or seconds to wait (waitfor, waitgone: the most seconds)
    std::string name;           // node to tap, type into, return in or wait for (or a path of names)
    std::string text;           // typed text
    std::vector<float> points;  // touch: x y; drag: x1 y1 x2 y2
    int line = 0;
};

// Parses script lines ("wait 50", "wait 1.5s", "waitfor Lab_title [seconds]", "waitgone
// Pnl_pop [seconds]", "tap buttonStart", "type Txt_name some text", "return Txt_name", "touch
// 640 360", "drag 100 300 600 300", "back", "dump", "background", "foreground", "quit"; "#"
// starts a comment, also inside typed text). A node is named by its name or by a path of
// names that ends its path ("Pnl_Goods/Btn_Item"); a name with an empty part ("a//b", "/a")
// is refused. A byte-order mark before the first line is skipped; a
// line with a byte of no text, a word after its command or a number out of range is
// refused, and so are a line over kMostLineBytes and a file over kMostScriptBytes. Lines may
// arrive from another thread (standard input).
class InputScript {
public:
    static constexpr size_t kMostLineBytes = 64 * 1024;
    static constexpr size_t kMostScriptBytes = kMostInputBytes;

    // How a number may be written: decimal digits alone, with a fraction after a point, or
    // those with a minus before them.
    enum class Written { Whole, Fraction, Signed };

    // False with `error` set for a line that is not a command.
    static bool parseLine(const std::string& text, int line, ScriptCommand& out, std::string& error);
    // The one reader of every number the host takes (--frames, --seconds, a script's waits,
    // coordinates and places): written as `form` allows, within `most` either side of 0;
    // false with the reason, naming `what`, otherwise.
    static bool parseNumber(const std::string& text, const std::string& what, Written form, double most, double& out,
                            std::string& error);
    // A count of frames or seconds from 0 to `most`, as a wait and the host's --frames and
    // --seconds take it: digits, a fraction after a point too.
    static bool parseAmount(const std::string& text, const std::string& what, double most, double& out,
                            std::string& error);
    // Reads a line as std::getline does, of at most kMostLineBytes: false at the input's end;
    // `tooLong` set, the rest of the line unread, for a line that goes on past that.
    static bool readLine(std::istream& in, std::string& text, bool& tooLong);
    // The line for a line that went on past kMostLineBytes.
    static std::string tooLongLine(int line);

    // "script line N": how every line about a command names it.
    static std::string lineName(int line);
    // "script line N: " and what is said of the command there.
    static std::string atLine(int line, const std::string& said);
    // A part of a script line as a log line quotes it: at most 200 characters, so that a
    // runaway line is not echoed whole.
    static std::string quoted(const std::string& text);

    bool loadAll(std::istream& in, std::string& error);
    // The script file at `path`; false with `error` set when it cannot be read, is a
    // folder or holds a bad line.
    bool loadFile(const std::string& path, std::string& error);
    // Commands will come by push() until markEnded() (standard input).
    void expectCommands();
    void push(const ScriptCommand& command);
    bool pop(ScriptCommand& out);
    void markEnded();
    // A bad line came by push()'s way: nothing after it is taken, and the run fails as a
    // script file with that line would.
    void refuse(const std::string& error);
    // The bad line's error; empty when none came.
    std::string refusal() const;
    // A script was loaded or is expected; without one the host plays until a limit stops it.
    bool given() const;
    bool ended() const;
    // Expected commands that have not come yet.
    bool awaitingCommands() const;

private:
    mutable std::mutex mutex_;
    std::deque<ScriptCommand> commands_;
    bool given_ = false;
    bool ended_ = false;
    std::string refusal_;
};
