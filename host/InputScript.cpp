#include "InputScript.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

bool InputScript::parseAmount(const std::string& text, const std::string& what, double most, double& out,
                              std::string& error) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !std::isfinite(out)) {
        error = "not a number: " + quoted(text);
    } else if (out < 0) {
        error = "negative " + what;
    } else if (out > most) {
        error = what + " too long: " + quoted(text);
    } else {
        return true;
    }
    return false;
}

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

bool InputScript::parseLine(const std::string& text, int line, ScriptCommand& out, std::string& error) {
    error.clear();
    std::istringstream words(text.substr(0, text.find('#')));
    std::string verb;
    if (!(words >> verb)) return false;
    out = ScriptCommand();
    out.line = line;
    auto fail = [&](const std::string& why) {
        error = "script line " + std::to_string(line) + ": " + why;
        return false;
    };
    if (verb == "wait") {
        std::string amount;
        if (!(words >> amount)) return fail("wait needs a count");
        const bool seconds = amount.back() == 's';
        if (seconds) amount.pop_back();
        // Frames are counted in a long; a count that cannot be is a typo, not a wait.
        const double most = seconds ? std::numeric_limits<double>::max() : std::numeric_limits<int>::max();
        std::string why;
        if (!parseAmount(amount, "wait", most, out.amount, why)) return fail(why);
        out.kind = seconds ? ScriptCommand::Kind::WaitSeconds : ScriptCommand::Kind::WaitFrames;
    } else if (verb == "waitfor") {
        if (!(words >> out.name)) return fail("waitfor needs a node name");
        std::string amount;
        out.amount = ScriptCommand::kWaitForSeconds;
        if (words >> amount && amount.back() == 's') amount.pop_back();
        std::string why;
        if (!amount.empty() && !parseAmount(amount, "waitfor", ScriptCommand::kLongestWaitFor, out.amount, why)) {
            return fail(why);
        }
        if (out.amount <= 0) return fail("waitfor needs a positive time");
        out.kind = ScriptCommand::Kind::WaitFor;
    } else if (verb == "tap" || verb == "return") {
        if (!(words >> out.name)) return fail(verb + " needs a widget name");
        out.kind = verb == "tap" ? ScriptCommand::Kind::Tap : ScriptCommand::Kind::Return;
    } else if (verb == "type") {
        if (!(words >> out.name)) return fail("type needs a widget name");
        std::getline(words >> std::ws, out.text);
        while (!out.text.empty() && std::isspace(static_cast<unsigned char>(out.text.back()))) out.text.pop_back();
        if (out.text.empty()) return fail("type needs a text");
        out.kind = ScriptCommand::Kind::Type;
    } else if (verb == "touch" || verb == "drag") {
        const size_t count = verb == "touch" ? 2 : 4;
        float value = 0;
        while (out.points.size() < count && words >> value) out.points.push_back(value);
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
    error.clear();
    return true;
}

bool InputScript::loadAll(std::istream& in, std::string& error) {
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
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
    // A folder opens as a stream that reads nothing: it would pass for an empty script.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        error = path + " is a folder, not a script";
        return false;
    }
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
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

bool InputScript::given() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return given_;
}

bool InputScript::ended() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return ended_ && commands_.empty();
}

bool InputScript::awaitingCommands() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return given_ && !ended_ && commands_.empty();
}
