// The game link's receive path for one reply (decipher, inflate, JSON text to the
// listeners) against a kept inflater plus a jsoncpp parse of the same bodies, with 20
// listeners that only count and with one that parses the reply as a handler does; and the
// send path (JSON text to frames the loopback server has read) in frames per second of the
// whole client's processor time.

#include "AppLinkHooks.h"
#include "BenchmarkRatio.h"
#include "Communication/ICommListener.h"
#include "Communication/LinkHooks.h"
#include "Communication/Message.h"
#include "Communication/SocketCommunicator.h"
#include "LoginModule/LoginModel.h"
#include "Utils/Storage/GameSettings.h"
#include "Utils/Text/JsonReader.h"
#include "devkit/GameFrames.h"
#include "devkit/LoopbackGameServer.h"
#include "engine/Director.h"
#include "engine/Log.h"

#include <benchmark/benchmark.h>
#include <json/json.h>
#include <zlib.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

const char* const kSettings = R"({"socketKey":"00112233445566778899aabbccddeeff"})";
constexpr int kListeners = 20;
// Requests sent in one game frame of the send benchmark.
constexpr int kFramesPerBurst = 256;

// An item-list reply of about `size` bytes, with the variety of a real one.
std::string replyOfSize(size_t size) {
    std::string items;
    for (int i = 0; items.size() + 64 < size; ++i) {
        if (!items.empty()) items += ",";
        items += "{\"id\":" + std::to_string(700000 + i * 37) +
                 ",\"templateId\":" + std::to_string(30000 + i * 13 % 977) +
                 ",\"num\":" + std::to_string(i * 7 % 99 + 1) + ",\"pos\":" + std::to_string(i % 5) + "}";
    }
    return R"({"result":1,"msg":"","data":{"itemList":[)" + items + "]}}";
}

GameFrames::Key settingsKey() {
    GameSettings::getInstance()->loadFromText(kSettings);
    return GameSettings::getInstance()->socketKey().value();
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

// The application's hooks less the role login on connecting: the login controller would
// become a listener of the link then, and every later benchmark's 12001 would run its
// item-list handler too. Each benchmark has only the listeners it adds.
class HooksWithoutLogin : public LinkHooks {
public:
    void showWaiting() override { app_.showWaiting(); }
    void hideWaiting() override { app_.hideWaiting(); }
    void askPlayer(int textId, bool withCancel, AnswerCallback onAnswer) override {
        app_.askPlayer(textId, withCancel, std::move(onAnswer));
    }
    void showRefusal(const std::string& msg) override { app_.showRefusal(msg); }
    void onConnected() override {}
    LinkZone zone() override { return app_.zone(); }

private:
    AppLinkHooks app_;
};

class CountingListener : public ICommListener {
public:
    void onRecvMessage(int command, const char*) override { calls += command != 0; }
    long calls = 0;
};

// What a controller does first with a reply: parse it and check its result.
class ParsingListener : public ICommListener {
public:
    void onRecvMessage(int, const char* json) override {
        Json::Value root;
        if (!acceptReply(json, root)) return;
        items += static_cast<long>(reply::array(reply::object(root, "data"), "itemList").size());
        ++calls;
    }
    long calls = 0;
    long items = 0;
};

// The production decoder's way: one inflater, reset for every body.
void Baseline(benchmark::State& state) {
    const std::string json = replyOfSize(static_cast<size_t>(state.range(0)));
    const std::string compressed = GameFrames::compress(json, BodyCompression::Zlib);
    std::vector<char> out(json.size() + 1);
    z_stream stream{};
    inflateInit2(&stream, 15 + 32);
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    for (auto _ : state) {
        inflateReset(&stream);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
        stream.avail_in = static_cast<uInt>(compressed.size());
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        inflate(&stream, Z_FINISH);
        Json::Value root;
        std::string errors;
        reader->parse(out.data(), out.data() + stream.total_out, &root, &errors);
        benchmark::DoNotOptimize(root);
    }
    inflateEnd(&stream);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}

template <class Listener>
void receiveWith(benchmark::State& state, int listenerCount) {
    const GameFrames::Key key = settingsKey();
    const std::string json = replyOfSize(static_cast<size_t>(state.range(0)));
    const std::string wire = GameFrames::reply(12001, json, key);
    const Message frame = Message::createReceived(reinterpret_cast<const signed char*>(wire.data()),
                                                  wire.data() + GameFrames::kHeaderSize,
                                                  static_cast<int>(wire.size()) - GameFrames::kHeaderSize);
    SocketCommunicator* link = SocketCommunicator::getInstance();
    std::vector<Listener> listeners(static_cast<size_t>(listenerCount));
    for (Listener& listener : listeners) link->addListener(&listener);
    QuietLog quiet;
    for (auto _ : state) {
        link->receiveFrame(frame);
        quiet.tick();
    }
    for (Listener& listener : listeners) link->removeListener(&listener);
    if (listeners[0].calls != static_cast<long>(state.iterations())) state.SkipWithError("a reply was not delivered");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}

void Receive(benchmark::State& state) { receiveWith<CountingListener>(state, kListeners); }

void ReceiveParsed(benchmark::State& state) { receiveWith<ParsingListener>(state, 1); }

// Counts the requests the server has read, waking the benchmark when a burst is in.
class ArrivalCount {
public:
    explicit ArrivalCount(LoopbackGameServer& server) {
        server.onRecord([this](const LoopbackGameServer::Record&) {
            std::lock_guard<std::mutex> lock(mutex_);
            if (++arrived_ >= awaited_) changed_.notify_all();
        });
    }
    bool waitFor(long count) {
        std::unique_lock<std::mutex> lock(mutex_);
        awaited_ = count;
        return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return arrived_ >= count; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    long arrived_ = 0;
    long awaited_ = 0;
};

double processCpuSeconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

// Bursts of requests, one game frame each; a burst counts once the server has read all of
// it. The processor time is the whole process's less the server thread's: the game
// thread, the sending and the receiving thread alike.
void SendPath(benchmark::State& state) {
    LoopbackGameServer server(settingsKey());
    ArrivalCount arrivals(server);
    tagServerParam zone;
    zone.ip = "127.0.0.1";
    zone.port = std::to_string(server.port());
    LoginModel::getInstance()->setServerParam(zone);
    SocketCommunicator* link = SocketCommunicator::getInstance();
    engine::Director* director = engine::Director::getInstance();
    QuietLog quiet;
    link->startSocket();
    for (int i = 0; i < 3000 && !link->isConnected(); ++i) {
        director->mainLoop(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!link->isConnected()) {
        state.SkipWithError("no connection to the loopback server");
        return;
    }
    std::string body = R"({"itemId":123456,"count":3,"useType":1,"target":[1,2,3],"note":")";
    body += std::string(200 - body.size() - 2, 'n') + "\"}";
    long sent = 0;
    double clientCpu = 0.0;
    for (auto _ : state) {
        const double start = processCpuSeconds() - server.threadCpuSeconds();
        for (int i = 0; i < kFramesPerBurst; ++i) {
            link->sendMessage(12008, body.c_str());
            quiet.tick();
        }
        director->mainLoop(0.0f);
        sent += kFramesPerBurst;
        if (!arrivals.waitFor(sent)) {
            state.SkipWithError("the server did not read every request");
            break;
        }
        clientCpu += processCpuSeconds() - server.threadCpuSeconds() - start;
        state.PauseTiming();
        server.clearRecords();
        state.ResumeTiming();
    }
    link->clear();
    state.SetItemsProcessed(sent);
    if (sent > 0) state.counters["client_cpu_per_frame"] = clientCpu / static_cast<double>(sent);
}

BENCHMARK(Baseline)->Arg(200)->Arg(2048)->Arg(20480)->Unit(benchmark::kMicrosecond);
BENCHMARK(Receive)->Arg(200)->Arg(2048)->Arg(20480)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReceiveParsed)->Arg(200)->Arg(2048)->Arg(20480)->Unit(benchmark::kMicrosecond);
BENCHMARK(SendPath)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    initializeRepeated(&argc, argv);
    // The link's mask, pop-ups and zone, as the application puts them in.
    HooksWithoutLogin hooks;
    LinkHooks::install(&hooks);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    struct Size {
        const char* arg;
        const char* kib;
    };
    for (const Size size : {Size{"200", "0.2"}, Size{"2048", "2"}, Size{"20480", "20"}}) {
        const std::string baseline = std::string("Baseline/") + size.arg;
        const std::string counted =
            std::string("receive, 20 counting listeners, vs kept inflate + parse, ") + size.kib + " KiB";
        const std::string parsed =
            std::string("receive, 1 parsing listener, vs kept inflate + parse, ") + size.kib + " KiB";
        reporter.printRatio(counted.c_str(), std::string("Receive/") + size.arg, baseline, "<= 1.3");
        reporter.printRatio(parsed.c_str(), std::string("ReceiveParsed/") + size.arg, baseline, "<= 1.3");
    }
    const double cpuPerFrame = reporter.counter("SendPath", "client_cpu_per_frame");
    const double wallPerFrame = reporter.seconds("SendPath") / kFramesPerBurst;
    if (cpuPerFrame > 0.0 && wallPerFrame > 0.0) {
        std::printf(
            "send path, 200-byte body, every client thread: %.0f frames per second per core, %.0f by the wall "
            "clock (goal >= 150000 per core)\n",
            1.0 / cpuPerFrame, 1.0 / wallPerFrame);
    }
    benchmark::Shutdown();
    LinkHooks::install(nullptr);
    return 0;
}
