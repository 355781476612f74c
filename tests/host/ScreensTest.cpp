#include "WidgetScreen.h"

#include "support/HostFindings.h"
#include "support/SampleWorld.h"
#include "support/TempFolder.h"
#include "support/fixtures/FileWriter.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// The reviewed dumps; scripts/update-screens writes them again.
std::string screensFolder() { return support::sourcePath("tests/host/screens"); }

struct Shown {
    int status = -1;
    std::string dumps;
    std::string logTail;
    std::vector<std::string> findings;
};

std::string quoted(const std::string& text) { return "'" + text + "'"; }

// The widget as `vardel --widget NAME` shows it, in a process of its own with a writable
// folder of its own, so nothing another screen saved reaches it.
Shown show(const std::string& name, const TempFolder& work) {
    Shown shown;
    const std::string own = work / name;
    if (!support::writeFile(own + "/config.json", "{ \"writablePath\": \"" + own + "/writable/\" }")) return shown;
    const std::string command = quoted(VARDEL_HOST_PROGRAM) + " --fast --compact-dump --widget " + quoted(name) +
                                " --config " + quoted(own + "/config.json") + " 2> " + quoted(own + "/log.txt");
    FILE* out = ::popen(command.c_str(), "r");
    if (out == nullptr) return shown;
    char buffer[65536];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof(buffer), out)) > 0) shown.dumps.append(buffer, read);
    const int wait = ::pclose(out);
    shown.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    const std::string log = support::fileText(own + "/log.txt");
    shown.findings = support::findingsIn(log);
    shown.logTail = log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    return shown;
}

// The last dump, taken once the entrance played; empty when the last is another.
std::string entranceDump(const std::string& dumps) {
    const size_t newline = dumps.rfind("\n# dump ");
    const size_t start = newline != std::string::npos ? newline + 1 : dumps.rfind("# dump ", 0);
    if (start == std::string::npos) return "";
    const std::string header = dumps.substr(start, dumps.find('\n', start) - start);
    return header.find(": entrance played, ") == std::string::npos ? "" : dumps.substr(start);
}

// The first line where the two differ, both sides; empty when they are the same.
std::string firstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream left(expected);
    std::istringstream right(actual);
    std::string a;
    std::string b;
    for (int line = 1;; ++line) {
        const bool moreLeft = static_cast<bool>(std::getline(left, a));
        const bool moreRight = static_cast<bool>(std::getline(right, b));
        if (!moreLeft && !moreRight) return expected == actual ? "" : "the same lines, other line ends";
        if (!moreLeft || !moreRight || a != b) {
            return "line " + std::to_string(line) + ":\n  reviewed: " + (moreLeft ? a : "(the end)") +
                   "\n  shown:    " + (moreRight ? b : "(the end)");
        }
    }
}

// Every widget screen shows, once its entrance has played, the dump reviewed for it: a
// change to a screen is a change of its file (scripts/update-screens), read in review.
TEST(Screens, EveryWidgetShowsItsReviewedDump) {
    std::vector<std::string> names;
    for (const WidgetScreen::Listed& widget : WidgetScreen::list()) names.push_back(widget.name);
    ASSERT_FALSE(names.empty());
    TempFolder work("vardel-screens");
    ASSERT_FALSE(work.path().empty());

    // Each in a process of its own, a few at a time.
    std::vector<Shown> shown(names.size());
    std::atomic<size_t> next{0};
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < workers; ++i) {
        pool.emplace_back([&] {
            for (size_t at = next++; at < names.size(); at = next++) shown[at] = show(names[at], work);
        });
    }
    for (std::thread& worker : pool) worker.join();

    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const std::string path = screensFolder() + "/" + names[i] + ".txt";
        EXPECT_EQ(shown[i].findings, std::vector<std::string>{});
        EXPECT_EQ(shown[i].status, 0) << "the end of its log:\n" << shown[i].logTail;
        const std::string dump = entranceDump(shown[i].dumps);
        EXPECT_FALSE(dump.empty()) << "no dump once its entrance played";
        if (!std::filesystem::exists(path)) {
            ADD_FAILURE() << "no reviewed dump " << path << ": scripts/update-screens writes it";
            continue;
        }
        EXPECT_EQ(firstDifference(support::fileText(path), dump), "")
            << "the screen differs from " << path << "; if the change is meant, scripts/update-screens writes it";
    }

    // A file for a screen there is no more is a review nobody reads.
    const std::set<std::string> listed(names.begin(), names.end());
    for (const auto& entry : std::filesystem::directory_iterator(screensFolder())) {
        EXPECT_EQ(entry.path().extension(), ".txt") << entry.path();
        EXPECT_EQ(listed.count(entry.path().stem().string()), 1u) << entry.path() << " names no widget screen";
    }
}

}  // namespace
