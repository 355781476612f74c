// The game link's receive path for one reply (decipher, inflate, JSON parse, delivery to
// 20 listeners) against the bare zlib inflate plus jsoncpp parse of the same bodies, and
// the send path (JSON text to a queued frame) in frames per second.

#include "BenchmarkRatio.h"
#include "Communication/ICommListener.h"
#include "Communication/Message.h"
#include "Communication/SocketCommunicator.h"
#include "LoginModule/LoginModel.h"
#include "Utils/Storage/GameSettings.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "support/peers/GameFrames.h"
#include "support/peers/LoopbackGameServer.h"

#include <benchmark/benchmark.h>
#include <json/json.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

const char* const kSettings = R"({"socketKey":"00112233445566778899aabbccddeeff"})";
constexpr int kListeners = 20;

// An item-list reply of about `size` bytes, with the variety of a real one.
std::string replyOfSize(size_t size) {
    std::string items;
    for (int i = 0; items.size() + 64 < size; ++i) {
        if (!items.empty()) items += ",";
        items += "{\"id\":" + std::to_string(700000 + i * 37) + ",\"templateId\":" + std::to_string(30000 + i * 13 % 977) +
                 ",\"num\":" + std::to_string(i * 7 % 99 + 1) + ",\"pos\":" + std::to_string(i % 5) + "}";
    }
    return R"({"result":1,"msg":"","data":{"itemList":[)" + items + "]}}";
}

GameFrames::Key settingsKey() {
    GameSettings::getInstance()->loadFromText(kSettings);
    return GameSettings::getInstance()->socketKey();
}

// Keeps the link's log lines in memory, dropping them now and then.
class QuietLog {
public:
    void tick() {
        if (++count_ % 4096 == 0) capture_.clear();
    }

private:
    engine::LogCapture capture_;
    unsigned count_ = 0;
};

class CountingListener : public ICommListener {
public:
    void onRecvMessage(int command, const char*) override { calls += command != 0; }
    long calls = 0;
};

void Baseline(benchmark::State& state) {
    const std::string json = replyOfSize(static_cast<size_t>(state.range(0)));
    const std::string compressed = GameFrames::compress(json, BodyCompression::Zlib);
    std::vector<char> out(json.size() + 1);
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    for (auto _ : state) {
        uLongf length = static_cast<uLongf>(out.size());
        uncompress(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(compressed.data()),
                   static_cast<uLong>(compressed.size()));
        Json::Value root;
        std::string errors;
        reader->parse(out.data(), out.data() + length, &root, &errors);
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}

void Receive(benchmark::State& state) {
    const GameFrames::Key key = settingsKey();
    const std::string json = replyOfSize(static_cast<size_t>(state.range(0)));
    const std::string wire = GameFrames::reply(12001, json, key);
    const Message frame = Message::createReceived(reinterpret_cast<const signed char*>(wire.data()),
                                                  wire.data() + GameFrames::kHeaderSize,
                                                  static_cast<int>(wire.size()) - GameFrames::kHeaderSize);
    SocketCommunicator* link = SocketCommunicator::getInstance();
    std::vector<CountingListener> listeners(kListeners);
    for (CountingListener& listener : listeners) link->addListener(&listener);
    QuietLog quiet;
    for (auto _ : state) {
        link->receiveFrame(frame);
        quiet.tick();
    }
    for (CountingListener& listener : listeners) link->removeListener(&listener);
    if (listeners[0].calls != static_cast<long>(state.iterations())) state.SkipWithError("a reply was not delivered");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}

void SendPath(benchmark::State& state) {
    LoopbackGameServer server(settingsKey());
    tagServerParam zone;
    zone.ip = "127.0.0.1";
    zone.port = std::to_string(server.port());
    LoginModel::getInstance()->setServerParam(zone);
    SocketCommunicator* link = SocketCommunicator::getInstance();
    QuietLog quiet;
    link->startSocket();
    for (int i = 0; i < 3000 && !link->isConnected(); ++i) {
        engine::Director::getInstance()->mainLoop(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!link->isConnected()) {
        state.SkipWithError("no connection to the loopback server");
        return;
    }
    std::string body = R"({"itemId":123456,"count":3,"useType":1,"target":[1,2,3],"note":")";
    body += std::string(200 - body.size() - 2, 'n') + "\"}";
    for (auto _ : state) {
        link->sendMessage(12008, body.c_str());
        quiet.tick();
    }
    link->clear();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

BENCHMARK(Baseline)->Arg(200)->Arg(2048)->Arg(20480)->Unit(benchmark::kMicrosecond);
BENCHMARK(Receive)->Arg(200)->Arg(2048)->Arg(20480)->Unit(benchmark::kMicrosecond);
BENCHMARK(SendPath)->Unit(benchmark::kMicrosecond);

// Also keeps the calling thread's processor time of the send path: the goal is per core.
class LinkReporter : public RatioReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0 &&
                run.benchmark_name() == "SendPath") {
                sendCpuSeconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            }
        }
        RatioReporter::ReportRuns(runs);
    }
    double sendCpuSeconds = 0.0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    LinkReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("receive path vs inflate + parse, 0.2 KiB", "Receive/200", "Baseline/200", "<= 1.5");
    reporter.printRatio("receive path vs inflate + parse, 2 KiB", "Receive/2048", "Baseline/2048", "<= 1.5");
    reporter.printRatio("receive path vs inflate + parse, 20 KiB", "Receive/20480", "Baseline/20480", "<= 1.5");
    const double send = reporter.seconds("SendPath");
    if (send > 0.0 && reporter.sendCpuSeconds > 0.0) {
        std::printf("send path, 200-byte body: %.0f frames per second of the sending core, %.0f by the wall clock "
                    "(goal >= 100000)\n",
                    1.0 / reporter.sendCpuSeconds, 1.0 / send);
    }
    benchmark::Shutdown();
    return 0;
}
