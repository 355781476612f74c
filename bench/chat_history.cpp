// Loading a full private-chat history (501 lines, each measured with its two throw-away
// widgets, on the game thread at the friend store's making) against parsing its file alone,
// in the same run.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "BenchmarkRatio.h"
#include "FriendModule/FriendModel.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Text/JsonReader.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"

namespace {

struct BenchHistory {
    BenchHistory() {
        // The process id keeps the folders of simultaneous runs apart.
        folder = std::filesystem::temp_directory_path() / ("vardel-chat-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        engine::FileUtils::getInstance()->setWritablePath(folder.string());
        CLocalData::getInstance()->setStringForKeyValue(PrivateChatHistory::kIdentityKey, "bench-zone-1-role-9");
        FriendModel* model = FriendModel::getInstance();
        // The inclusive bound adds kMaxLines + 1 lines, the count LoadHistory checks for. Senders
        // repeat every 40 lines: i = 41 gives id 1001 and "Player1" again.
        for (int i = 0; i <= static_cast<int>(FriendModel::kMaxLines); ++i) {
            model->addPrivateChatMessage(1000 + i % 40, CHAT_TYPE_PRIVATE,
                                         "a line of some length, as players write them " + std::to_string(i),
                                         "Player" + std::to_string(i % 40), "2026-01-01 10:00:00", i % 17, 30, 41001,
                                         9, i % 3 == 0);
        }
        FriendModel::destroyInstance();  // written as a logout writes it
        path = PrivateChatHistory::ofCurrentRole().path();
    }
    // Destroying the model writes its history, so the folder goes last.
    ~BenchHistory() {
        FriendModel::destroyInstance();
        engine::UserDefault::destroyInstance();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::string path;
};

// Built on first use, then shared by both benchmarks and all their repetitions.
BenchHistory& history() {
    static BenchHistory made;
    return made;
}

// The baseline: each iteration reads the file again as well as parsing it.
void ParseHistoryFile(benchmark::State& state) {
    const std::string& path = history().path;
    for (auto _ : state) {
        Json::Value root;
        const std::string text = engine::FileUtils::getInstance()->getStringFromFile(path);
        if (reply::parseBounded(text, root, PrivateChatHistory::kMaxDepth) != reply::ParseError::None) {
            state.SkipWithError("the history did not parse");
            break;
        }
        benchmark::DoNotOptimize(root);
    }
}

void LoadHistory(benchmark::State& state) {
    // Must run before the model is fetched: building the history destroys the model instance,
    // which would leave an earlier pointer dangling.
    history();
    FriendModel* model = FriendModel::getInstance();
    for (auto _ : state) {
        // Emptied first so that the size check below counts only what this load brought in; the
        // clearing is part of the measured time.
        model->getChatMessagesByType(CHAT_TYPE_PRIVATE).clear();
        model->getStrangerChatList().clear();
        model->loadLocalChatMessage();
        if (model->getChatMessagesByType(CHAT_TYPE_PRIVATE).size() != FriendModel::kMaxLines + 1) {
            // SkipWithError does not end the loop by itself, hence the break.
            state.SkipWithError("the history lost lines");
            break;
        }
    }
}

// Real time matches what RatioReporter collects, and it strips the "real_time" suffix, so the
// plain names used in main still match.
BENCHMARK(ParseHistoryFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadHistory)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    engine::LogCapture quiet;
    initializeRepeated(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Divides the median load time by the median parse time: 10 ms against 2 ms prints 5.000. The
    // goal is only printed, and the exit code stays 0 whatever the ratio.
    reporter.printRatio("loading a 501-line history vs parsing its file (time)", "LoadHistory", "ParseHistoryFile",
                        "<= 5");
    benchmark::Shutdown();
    return 0;
}
