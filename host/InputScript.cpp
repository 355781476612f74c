/*
 * Turns script text into ScriptCommand values and hands them to the playing side through a queue
 * guarded by mutex_. loadFile() gives a whole file to loadAll(), which takes lines from
 * readLine(), has parseLine() check them and pushes the results; commands from elsewhere come by
 * expectCommands(), push() and markEnded(), or refuse() for a bad line. The static parsers share
 * no state and report through `error`. The flags given_ and ended_ tell an empty queue that still
 * waits from one that is finished.
 */
#include "InputScript.h"

#include "Utils/Text/Utf8Check.h"
#include "devkit/WholeFile.h"

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace {

// Whether `text` is written as `form` allows: decimal digits, a fraction after a point, a
// minus before them. strtod alone would also take "1e3", "+5", "0x10", "inf" and a space.
bool writtenAs(const std::string& text, InputScript::Written form) {
    // Only Signed skips a leading minus: "-1.5" gives `from` 1, whole "1" and fraction "5". Under
    // the other forms the minus stays in `whole` and fails the digit test.
    const size_t from = form == InputScript::Written::Signed && !text.empty() && text[0] == '-' ? 1 : 0;
    const size_t point = text.find('.', from);
    const std::string whole = text.substr(from, point == std::string::npos ? std::string::npos : point - from);
    const bool digits = !whole.empty() && whole.find_first_not_of("0123456789") == std::string::npos;
    if (point == std::string::npos) return digits;
    const std::string fraction = text.substr(point + 1);
    // Digits are needed on both sides of a point, so ".5" and "5." fail; the second point of
    // "1.2.3" lands in the fraction and fails there.
    return digits && form != InputScript::Written::Whole && !fraction.empty() &&
           fraction.find_first_not_of("0123456789") == std::string::npos;
}

std::string formWords(InputScript::Written form) {
    switch (form) {
        case InputScript::Written::Whole: return "a whole number in decimal digits";
        case InputScript::Written::Fraction: return "a number in decimal digits (as 12 or 1.5)";
        case InputScript::Written::Signed: break;
    }
    return "a number in decimal digits (as 12, 1.5 or -3)";
}

// Why the line cannot be a command's text: a control byte (a zero byte among them, which
// would cut a name short) or bytes that are no UTF-8, shown escaped; empty when it can.
std::string notText(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        // Tab and carriage return pass because reading by words treats them as space, so a line
        // that ends in CR LF still parses.
        if ((byte < 0x20 && byte != '\t' && byte != '\r') || byte == 0x7F) {
            return "byte " + std::to_string(i + 1) + " is " + utf8::escapedByte(byte) + ", no text";
        }
    }
    const size_t bad = utf8::firstMalformed(text);
    if (bad == std::string::npos) return std::string();
    return "byte " + std::to_string(bad + 1) + " is " + utf8::escapedByte(static_cast<unsigned char>(text[bad])) +
           ", no UTF-8 text";
}

// Why a node's name or path of names cannot name a node: a part of it empty; empty when it can.
std::string pathRefusal(const std::string& name) {
    if (name.front() != '/' && name.back() != '/' && name.find("//") == std::string::npos) return "";
    return "takes a name or a path of names without an empty part, not " + InputScript::quoted(name);
}

// Why a name's place among shown nodes ("Btn_Buy[2]") cannot pick one; empty when it can, or
// when the name gives none.
std::string placeRefusal(const std::string& name) {
    const size_t open = name.find('[');
    const size_t close = name.find(']');
    if (open == std::string::npos && close == std::string::npos) return "";
    // The first and last bracket of a kind must be the same one, so "a[1][2]" stops here and the
    // later tests meet at most one of each.
    if (name.rfind('[') != open || name.rfind(']') != close) return "a name gives one place, at its end";
    if (open == std::string::npos || close < open) return "a ] closes no place";
    // With a [ but no ], `close` is npos, which passes the test above and is refused here; so is
    // "Pnl[2]/Btn", whose place is not at the end.
    if (close != name.size() - 1) return "a place is a [ and a ] at the end of the name, as Btn_Buy[2]";
    if (open == 0 || name[open - 1] == '/') return "a place follows the name it counts";
    const std::string place = name.substr(open + 1, close - open - 1);
    // The finder reads no place with a 0 before it; none is beyond an int.
    double count = 0;
    std::string why;
    // An empty place, as in "Btn_Buy[]", fails parseNumber(), so place[0] is read only when it is
    // a digit. The test on it refuses both "0" and "02".
    const bool whole = InputScript::parseNumber(place, "a place", InputScript::Written::Whole,
                                                std::numeric_limits<int>::max(), count, why) &&
                       place[0] != '0';
    if (!whole) return "a place among shown nodes is a whole number from 1, not " + InputScript::quoted(place);
    return "";
}

}  // namespace

// `out` is already overwritten when a number proves out of range, so use it only after true. A
// value equal to `most` is allowed.
bool InputScript::parseNumber(const std::string& text, const std::string& what, Written form, double most, double& out,
                              std::string& error) {
    const bool negative = form != Written::Signed && !text.empty() && text[0] == '-';
    if (negative) {
        error = what + " takes no negative number: " + quoted(text);
        return false;
    }
    if (!writtenAs(text, form)) {
        error = what + " takes " + formWords(form) + ", not " + quoted(text);
        return false;
    }
    // strtod sets errno on a range error but does not reset it on success, so a value left by an
    // earlier call would look like one.
    errno = 0;
    out = std::strtod(text.c_str(), nullptr);
    // Too many digits to read, or so small a fraction that it reads as 0.
    const bool unread = errno == ERANGE || (out == 0 && text.find_first_of("123456789") != std::string::npos);
    if (unread || std::fabs(out) > most) {
        char bound[64];
        std::snprintf(bound, sizeof(bound), "%.0f", most);
        error = what + " out of range: " + quoted(text) + " (at most " + bound + ")";
        return false;
    }
    return true;
}

bool InputScript::parseAmount(const std::string& text, const std::string& what, double most, double& out,
                              std::string& error) {
    return parseNumber(text, what, Written::Fraction, most, out, error);
}

// True means a line was taken, even an empty one or a last one without a newline. After `tooLong`
// the stream stands in the middle of that line, so a caller must not read on as though a new line
// began.
bool InputScript::readLine(std::istream& in, std::string& text, bool& tooLong) {
    text.clear();
    tooLong = false;
    bool any = false;
    for (int byte = in.get(); byte != std::char_traits<char>::eof(); byte = in.get()) {
        any = true;
        // The newline is tested before the length, so a line of exactly kMostLineBytes bytes is
        // still accepted.
        if (byte == '\n') return true;
        if (text.size() == kMostLineBytes) {
            tooLong = true;
            return true;
        }
        text.push_back(static_cast<char>(byte));
    }
    return any;
}

std::string InputScript::tooLongLine(int line) {
    return lineName(line) + " goes on past " + std::to_string(kMostLineBytes) + " bytes; no command is that long";
}

std::string InputScript::lineName(int line) { return "script line " + std::to_string(line); }

std::string InputScript::atLine(int line, const std::string& said) { return lineName(line) + ": " + said; }

std::string InputScript::quoted(const std::string& text) {
    constexpr size_t kMost = 200;
    size_t bytes = 0;
    size_t characters = 0;
    // Counted in UTF-8 characters, and never cut inside one.
    while (bytes < text.size() && characters < kMost) {
        ++bytes;
        while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) ++bytes;
        ++characters;
    }
    if (bytes >= text.size()) return text;
    return text.substr(0, bytes) + "... (" + std::to_string(text.size()) + " bytes in all)";
}

// Has three outcomes: true with `out` filled, false with `error` set for a bad line, and false
// with `error` empty for a blank or comment-only line, which loadAll() skips. After a failure
// `out` may be partly filled.
bool InputScript::parseLine(const std::string& text, int line, ScriptCommand& out, std::string& error) {
    error.clear();
    auto fail = [&](const std::string& why) {
        error = atLine(line, why);
        return false;
    };
    // An editor's byte-order mark before the first command is no part of it.
    static const std::string kByteOrderMark = "\xEF\xBB\xBF";
    const size_t from = line == 1 && text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0 ? 3 : 0;
    // The comment is cut off before the byte check, so bytes after # are not looked at. Without a
    // #, the length runs past the end and substr() stops at the end of the text.
    const std::string body = text.substr(from, text.find('#', from) - from);
    const std::string why = notText(body);
    if (!why.empty()) return fail(why);
    std::istringstream words(body);
    std::string verb;
    if (!(words >> verb)) return false;
    out = ScriptCommand();
    out.line = line;
    if (verb == "wait") {
        std::string amount;
        if (!(words >> amount)) return fail("wait needs a count");
        // The unit picks both limit and kind: "1.5s" becomes WaitSeconds 1.5, "50" becomes
        // WaitFrames 50. A lone "s" leaves an empty amount, which parseAmount() refuses.
        const bool seconds = amount.back() == 's';
        if (seconds) amount.pop_back();
        const double most = seconds ? ScriptCommand::kMostSeconds : ScriptCommand::kMostFrames;
        std::string why;
        if (!parseAmount(amount, "wait", most, out.amount, why)) return fail(why);
        // parseAmount() lets fractions through for the sake of seconds, so frames need this test:
        // "2.0" passes as 2, "1.5" is refused.
        if (!seconds && out.amount != std::floor(out.amount)) {
            return fail("wait counts whole frames, not " + quoted(amount) + " (seconds end in s: " + quoted(amount) +
                        "s)");
        }
        out.kind = seconds ? ScriptCommand::Kind::WaitSeconds : ScriptCommand::Kind::WaitFrames;
    } else if (verb == "waitfor" || verb == "waitgone") {
        if (!(words >> out.name)) return fail(verb + " needs a node name");
        std::string amount;
        out.amount = ScriptCommand::kWaitForSeconds;
        if (words >> amount && amount.back() == 's') amount.pop_back();
        std::string why;
        if (!amount.empty() && !parseAmount(amount, verb, ScriptCommand::kLongestWaitFor, out.amount, why)) {
            return fail(why);
        }
        // parseAmount() accepts 0, which is valid for a plain wait but not as a time limit.
        if (out.amount <= 0) return fail(verb + " needs a positive time");
        out.kind = verb == "waitfor" ? ScriptCommand::Kind::WaitFor : ScriptCommand::Kind::WaitGone;
    } else if (verb == "tap" || verb == "return") {
        if (!(words >> out.name)) return fail(verb + " needs a widget name");
        out.kind = verb == "tap" ? ScriptCommand::Kind::Tap : ScriptCommand::Kind::Return;
    } else if (verb == "type") {
        if (!(words >> out.name)) return fail("type needs a widget name");
        // Takes the rest of the line, so spaces between the typed words stay and nothing is left
        // for the check on extra words.
        std::getline(words >> std::ws, out.text);
        while (!out.text.empty() && std::isspace(static_cast<unsigned char>(out.text.back()))) out.text.pop_back();
        if (out.text.empty()) return fail("type needs a text");
        out.kind = ScriptCommand::Kind::Type;
    } else if (verb == "touch" || verb == "drag") {
        const size_t count = verb == "touch" ? 2 : 4;
        std::string word;
        // The count is tested before the next word is read; the other way round, a third word
        // after "touch 640 360" would be swallowed here and escape the check on extra words below.
        while (out.points.size() < count && words >> word) {
            double value = 0;
            std::string why;
            if (!parseNumber(word, verb + " coordinate", Written::Signed, FLT_MAX, value, why)) return fail(why);
            out.points.push_back(static_cast<float>(value));
        }
        if (out.points.size() != count) return fail(verb + " needs " + std::to_string(count) + " coordinates");
        out.kind = verb == "touch" ? ScriptCommand::Kind::Touch : ScriptCommand::Kind::Drag;
    } else if (verb == "back") {
        out.kind = ScriptCommand::Kind::Back;
    } else if (verb == "dump") {
        out.kind = ScriptCommand::Kind::Dump;
    } else if (verb == "background") {
        out.kind = ScriptCommand::Kind::Background;
    } else if (verb == "foreground") {
        out.kind = ScriptCommand::Kind::Foreground;
    } else if (verb == "quit") {
        out.kind = ScriptCommand::Kind::Quit;
    } else {
        return fail("unknown command " + quoted(verb));
    }
    // Done after the branches so that every verb with a name gets the same two checks; the others
    // leave the name empty, and pathRefusal() could not call front() on that.
    const std::string badName = out.name.empty() ? "" : pathRefusal(out.name);
    if (!badName.empty()) return fail(verb + " " + badName);
    const std::string badPlace = out.name.empty() ? "" : placeRefusal(out.name);
    if (!badPlace.empty()) return fail(verb + " " + quoted(out.name) + ": " + badPlace);
    std::string extra;
    if (words >> extra) return fail(verb + " takes nothing more, yet " + quoted(extra) + " follows");
    error.clear();
    return true;
}

// Commands are queued line by line, so those ahead of a bad line are already in the queue when
// this returns false. The caller must not hold mutex_: push() and markEnded() lock it, and
// std::mutex is not recursive.
bool InputScript::loadAll(std::istream& in, std::string& error) {
    std::string text;
    int line = 0;
    bool tooLong = false;
    while (readLine(in, text, tooLong)) {
        ++line;
        if (tooLong) {
            error = tooLongLine(line);
            return false;
        }
        ScriptCommand command;
        if (parseLine(text, line, command, error)) {
            push(command);
        } else if (!error.empty()) {
            return false;
        }
    }
    markEnded();
    return true;
}

bool InputScript::loadFile(const std::string& path, std::string& error) {
    std::string text;
    const std::string unread = readWholeFile(path, text, kMostScriptBytes);
    if (!unread.empty()) {
        error = path + " " + unread;
        return false;
    }
    std::istringstream in(text);
    return loadAll(in, error);
}

void InputScript::expectCommands() {
    std::lock_guard<std::mutex> lock(mutex_);
    given_ = true;
}

void InputScript::push(const ScriptCommand& command) {
    std::lock_guard<std::mutex> lock(mutex_);
    commands_.push_back(command);
}

// Does not block. False means only that the queue is empty now; ended() and awaitingCommands()
// tell whether more can come.
bool InputScript::pop(ScriptCommand& out) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (commands_.empty()) return false;
    out = commands_.front();
    commands_.pop_front();
    return true;
}

void InputScript::markEnded() {
    std::lock_guard<std::mutex> lock(mutex_);
    given_ = true;
    ended_ = true;
}

// The fields change under one lock, so a thread that finds the script ended by this call also
// finds the refusal. Commands queued earlier stay and can still be popped.
void InputScript::refuse(const std::string& error) {
    std::lock_guard<std::mutex> lock(mutex_);
    refusal_ = error;
    given_ = true;
    ended_ = true;
}

std::string InputScript::refusal() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return refusal_;
}

bool InputScript::given() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return given_;
}

// With two commands left after markEnded() this stays false until both are popped, so the end does
// not hide queued commands.
bool InputScript::ended() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ended_ && commands_.empty();
}

bool InputScript::awaitingCommands() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return given_ && !ended_ && commands_.empty();
}
