#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// printf-style logging. Lines go to every installed sink; without a sink they go to
// standard error in the Android log shape "D/<tag>: <text>". Safe from any thread.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logTag(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));
void logLine(const char* tag, const std::string& text);

inline constexpr const char* kDefaultLogTag = "vardel";

// Debug lines (ENGINE_LOG_DEBUG) are written only while the switch is on; it starts on.
// When it is off such a line costs one check: its arguments are not even evaluated.
void setDebugLogging(bool on);
bool isDebugLogging();

// Standard error gets the lines while this switch is on, as it is from the start; off, only
// live captures get them (a program's teardown after its last line needs no saying).
void setStandardErrorLogging(bool on);

// Records every line logged while it lives (tests assert on them). Standard error
// still gets the lines when `echo` is set.
class LogCapture {
public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    bool contains(const std::string& fragment) const;
    size_t count(const std::string& fragment) const;
    void clear();

    // Shared with the log sink, which appends to every live capture.
    struct State;

private:
    State* state_;
};

// Failed assertions log and let the caller go on; tests read what was recorded. Only the
// latest `kAssertionTail` messages are kept, so a long run does not grow the record; the
// count covers every one since the last clear.
inline constexpr size_t kAssertionTail = 64;
void recordAssertion(const char* expression, const char* file, int line, const std::string& message);
std::vector<std::string> recordedAssertions();
size_t recordedAssertionCount();
void clearRecordedAssertions();

// A fatal assertion: logs "Fatal assert failed: <message> (<expression>) at <file>:<line>"
// and stops the program (abort), as a device build with assertions does. For program
// errors the code cannot go on from; everything else uses ENGINE_ASSERT.
[[noreturn]] void fatalAssertion(const char* expression, const char* file, int line, const std::string& message);

}  // namespace engine

#define ENGINE_FATAL_ASSERT(condition, message)                                                \
    do {                                                                                       \
        if (!(condition)) ::engine::fatalAssertion(#condition, __FILE__, __LINE__, (message)); \
    } while (0)

#define ENGINE_LOG_DEBUG(...)                                       \
    do {                                                            \
        if (::engine::isDebugLogging()) ::engine::log(__VA_ARGS__); \
    } while (0)

#define ENGINE_ASSERT(condition, message)                                                       \
    do {                                                                                        \
        if (!(condition)) ::engine::recordAssertion(#condition, __FILE__, __LINE__, (message)); \
    } while (0)

// A guard in one statement: when the condition holds it is recorded as a failed
// assertion and the function returns (the second form with the value given).
#define ENGINE_FAIL_IF(condition, message)                                                 \
    do {                                                                                   \
        if (condition) {                                                                   \
            ::engine::recordAssertion("!(" #condition ")", __FILE__, __LINE__, (message)); \
            return;                                                                        \
        }                                                                                  \
    } while (0)

#define ENGINE_FAIL_IF_RETURN(condition, value, message)                                   \
    do {                                                                                   \
        if (condition) {                                                                   \
            ::engine::recordAssertion("!(" #condition ")", __FILE__, __LINE__, (message)); \
            return (value);                                                                \
        }                                                                                  \
    } while (0)
