/*
 * Formats messages and hands each line to the live captures and, if wanted, to standard error. The
 * printf-style calls, recordAssertion and fatalAssertion all go through logLine, which holds the
 * sink mutex for the whole delivery. Each capture guards its lines with a mutex of its own, taken
 * after the sink mutex, so code holding a capture's mutex must not log. Failed assertions are also
 * kept in a bounded record under a third mutex.
 */
#include "engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>

namespace engine {

struct LogCapture::State {
    bool echo;
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

namespace {

std::mutex& sinkMutex() {
    // Built on first use, so logging from another file's static initialiser finds it ready.
    static std::mutex mutex;
    return mutex;
}

std::vector<LogCapture::State*>& captures() {
    static std::vector<LogCapture::State*> list;
    return list;
}

std::atomic<bool> debugLogging{true};
std::atomic<bool> standardErrorLogging{true};

std::mutex assertionMutex;
std::deque<std::string> assertionTail;
size_t assertionCount = 0;

std::string vformat(const char* format, va_list args) {
    // Most lines fit here and are formatted once; a longer one is formatted again at its size.
    char line[1024];
    // Reading the arguments uses them up and a long line needs a second pass, so the first pass
    // works on a copy.
    va_list copy;
    va_copy(copy, args);
    const int size = std::vsnprintf(line, sizeof line, format, copy);
    va_end(copy);
    if (size <= 0) return std::string();
    // The size leaves out the closing zero: 1023 characters still fit, 1024 take the second pass.
    if (static_cast<size_t>(size) < sizeof line) return std::string(line, static_cast<size_t>(size));
    std::string text(static_cast<size_t>(size), '\0');
    std::vsnprintf(&text[0], text.size() + 1, format, args);
    return text;
}

}  // namespace

void setDebugLogging(bool on) { debugLogging.store(on, std::memory_order_relaxed); }

bool isDebugLogging() { return debugLogging.load(std::memory_order_relaxed); }

void setStandardErrorLogging(bool on) { standardErrorLogging.store(on, std::memory_order_relaxed); }

void logLine(const char* tag, const std::string& text) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    // Without captures the line is meant for standard error; with captures, one that asks for echo
    // is enough. Captures store the text without its tag.
    bool echo = captures().empty();
    for (LogCapture::State* state : captures()) {
        std::lock_guard<std::mutex> stateLock(state->mutex);
        state->lines.push_back(text);
        echo = echo || state->echo;
    }
    echo = echo && standardErrorLogging.load(std::memory_order_relaxed);
    if (echo) std::fprintf(stderr, "D/%s: %s\n", tag, text.c_str());
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = vformat(format, args);
    va_end(args);
    logLine(kDefaultLogTag, text);
}

void logTag(const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = vformat(format, args);
    va_end(args);
    logLine(tag, text);
}

LogCapture::LogCapture(bool echo) : state_(new State{echo, {}, {}}) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    captures().push_back(state_);
}

LogCapture::~LogCapture() {
    {
        // Once the state is off the list under the sink mutex, no logLine can still be appending
        // to it, so it can be deleted.
        std::lock_guard<std::mutex> lock(sinkMutex());
        auto& list = captures();
        list.erase(std::remove(list.begin(), list.end(), state_), list.end());
    }
    delete state_;
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->lines;
}

// Counts lines, not occurrences: a line holding the fragment twice counts once.
size_t LogCapture::count(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return static_cast<size_t>(std::count_if(state_->lines.begin(), state_->lines.end(), [&](const std::string& line) {
        return line.find(fragment) != std::string::npos;
    }));
}

bool LogCapture::contains(const std::string& fragment) const { return count(fragment) > 0; }

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->lines.clear();
}

void recordAssertion(const char* expression, const char* file, int line, const std::string& message) {
    // Logged before the lock is taken, so the assertion mutex is not held while the sink mutex is.
    logTag("assert", "Assert failed: %s (%s) at %s:%d", message.c_str(), expression, file, line);
    std::lock_guard<std::mutex> lock(assertionMutex);
    // After 65 failures the tail holds the messages 2 to 65, while the count says 65.
    if (assertionTail.size() == kAssertionTail) assertionTail.pop_front();
    assertionTail.push_back(message);
    ++assertionCount;
}

void fatalAssertion(const char* expression, const char* file, int line, const std::string& message) {
    logTag("assert", "Fatal assert failed: %s (%s) at %s:%d", message.c_str(), expression, file, line);
    std::abort();
}

std::vector<std::string> recordedAssertions() {
    std::lock_guard<std::mutex> lock(assertionMutex);
    return std::vector<std::string>(assertionTail.begin(), assertionTail.end());
}

size_t recordedAssertionCount() {
    std::lock_guard<std::mutex> lock(assertionMutex);
    return assertionCount;
}

void clearRecordedAssertions() {
    std::lock_guard<std::mutex> lock(assertionMutex);
    assertionTail.clear();
    assertionCount = 0;
}

}  // namespace engine
