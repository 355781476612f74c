#include "Communication/SocketCommunicator.h"

#include "Communication/HttpCommunicator.h"
#include "LinkFixture.h"
#include "engine/Scheduler.h"
#include "support/RawPeer.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#include <sanitizer/common_interface_defs.h>
#define LINK_STRESS_SANITIZED 1
#endif

using namespace linktest;

namespace {

// LINK_STRESS_SEED, LINK_STRESS_EXITS and LINK_STRESS_ROUNDS change a run; by default
// every run is the same.
constexpr unsigned kDefaultSeed = 92;
constexpr unsigned kDefaultRounds = 300;
constexpr unsigned kDefaultExits = 6;

unsigned fromEnvironment(const char* name, unsigned fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    return *end == '\0' ? static_cast<unsigned>(value) : fallback;
}

// A sanitizer's report ends the program before any test failure is printed, so the death
// callback tells where it was.
unsigned stressSeed = 0;
int stressRound = -1;

#ifdef LINK_STRESS_SANITIZED
void tellSeedOnDeath() {
    std::fprintf(stderr, "LinkTeardownStress: died in round %d of seed %u (LINK_STRESS_SEED=%u repeats it)\n",
                 stressRound, stressSeed, stressSeed);
}
#endif

int threadCount() {
    int count = 0;
    if (DIR* tasks = ::opendir("/proc/self/task")) {
        while (const dirent* entry = ::readdir(tasks)) count += entry->d_name[0] != '.';
        ::closedir(tasks);
    }
    return count;
}

// The game's side of the link without its screens: pop-ups wait for the stress to answer
// them, and every new connection sends the reconnect login, whose reply resends what waits.
class StressHooks : public LinkHooks {
public:
    void askPlayer(int, bool, AnswerCallback onAnswer) override { pendingAnswer = std::move(onAnswer); }
    void onConnected() override {
        SocketCommunicator::getInstance()->sendMessage(SocketCommunicator::kReconnectLogin, "{}");
    }
    LinkZone zone() override { return zoneGiven; }

    LinkZone zoneGiven;
    AnswerCallback pendingAnswer;
};

// A listener that can end the link from inside a delivery, as a logout reply does.
class TearingListener : public ICommListener {
public:
    void onRecvMessage(int, const char*) override {
        ++heard;
        if (!tearOnNext) return;
        tearOnNext = false;
        SocketCommunicator::getInstance()->clear();
        if (reopen) SocketCommunicator::getInstance()->startSocket();
    }

    int heard = 0;
    bool tearOnNext = false;
    bool reopen = false;
};

}  // namespace

// Short lives of the link, each ended at a random point (the process's end, a clear, a
// close) while replies, a dropped connection, a stalled peer and a reconnection are under way.
class LinkTeardownStress : public LinkTest {
protected:
    enum class Step { Send, Frames, Reply, Push, Drop, SlowReplies, SilentBeats, Answer, TearInDelivery, Count };
    enum class Teardown { Clear, Close, ClearInDelivery, ClearAndReopen, Count };

    LinkTeardownStress() {
        server.answer(SocketCommunicator::kReconnectLogin, R"({"result":1})");
        for (int command = 20001; command <= 20004; ++command) server.answer(command, R"({"result":1,"n":7})");
        stalling.fillQueue();
        LinkHooks::install(&hooks);
        link->addListener(&tearing);
    }
    ~LinkTeardownStress() override {
        link->removeListener(&tearing);
        link->clear();
        LinkHooks::install(nullptr);
    }

    template <class T>
    T pick(std::mt19937& random) {
        return static_cast<T>(std::uniform_int_distribution<int>(0, static_cast<int>(T::Count) - 1)(random));
    }
    int between(std::mt19937& random, int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    }

    // Frames with a little real time between them, so that the threads are caught anywhere.
    void frames(std::mt19937& random, int count) {
        for (int i = 0; i < count; ++i) {
            frame(0.02f);
            std::this_thread::sleep_for(std::chrono::microseconds(between(random, 0, 400)));
        }
    }

    void step(std::mt19937& random, Step what) {
        switch (what) {
            case Step::Send:
                // 20005 is never answered: it stays pending and goes out again on a reconnection.
                link->sendMessage(between(random, 20001, 20005), R"({"page":1})");
                break;
            case Step::Frames: frames(random, between(random, 1, 6)); break;
            case Step::Reply: {
                const int heard = tearing.heard;
                // Torn away or late, the reply may never come: the round goes on.
                static_cast<void>(runUntil([&] { return tearing.heard > heard; }, between(random, 1, 30)));
                break;
            }
            case Step::Push: server.push(20006, R"({"result":1,"pushed":true})"); break;
            case Step::Drop: server.closeConnections(); break;
            case Step::SlowReplies: server.setReplyDelay(std::chrono::milliseconds(between(random, 1, 30))); break;
            case Step::SilentBeats:
                // Four silent heartbeat ticks drop the connection; the request time-out asks too.
                server.answerHeartbeats(false);
                for (int tick = 0; tick < 4; ++tick) frame(SocketCommunicator::kHeartbeatSeconds);
                server.answerHeartbeats(true);
                break;
            case Step::Answer:
                if (hooks.pendingAnswer) {
                    const LinkHooks::AnswerCallback answer = std::move(hooks.pendingAnswer);
                    hooks.pendingAnswer = nullptr;
                    answer(between(random, 0, 1) == 0 ? LinkHooks::Answer::Ok : LinkHooks::Answer::Cancel);
                }
                break;
            case Step::TearInDelivery: tearing.tearOnNext = true; break;
            case Step::Count: break;
        }
    }

    void round(std::mt19937& random) {
        server.setReplyDelay(std::chrono::milliseconds(between(random, 0, 3)));
        server.splitReplies(between(random, 0, 2) == 0 ? std::vector<size_t>{9, 20} : std::vector<size_t>{}, 1ms);
        // Mostly the game server; now and then a peer that never takes the connection.
        const bool stalled = between(random, 0, 5) == 0;
        hooks.zoneGiven = {"127.0.0.1", std::to_string(stalled ? stalling.port() : server.port())};
        tearing.tearOnNext = false;
        link->startSocket();
        // Most rounds get as far as a connection before the faults; the rest end it on the way.
        if (!stalled && between(random, 0, 3) != 0) {
            static_cast<void>(runUntil([&] { return link->isConnected(); }, 500));
        }

        const int steps = between(random, 0, 8);
        for (int i = 0; i < steps; ++i) step(random, pick<Step>(random));
        std::this_thread::sleep_for(std::chrono::microseconds(between(random, 0, 800)));

        switch (pick<Teardown>(random)) {
            case Teardown::Clear: expectCleared(random); break;
            case Teardown::Close: link->stopSocket(); break;
            case Teardown::ClearInDelivery:
                tearing.tearOnNext = true;
                link->sendMessage(20001, "{}");
                frames(random, between(random, 0, 10));
                break;
            case Teardown::ClearAndReopen:
                tearing.tearOnNext = true;
                tearing.reopen = true;
                link->sendMessage(20002, "{}");
                frames(random, between(random, 0, 10));
                tearing.reopen = false;
                break;
            case Teardown::Count: break;
        }
        link->clear();
        hooks.pendingAnswer = nullptr;
    }

    void expectCleared(std::mt19937& random) {
        link->clear();
        EXPECT_FALSE(link->isConnected());
        for (int command = 20001; command <= 20005; ++command) EXPECT_FALSE(link->hasPendingMessage(command));
        engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
        for (const char* key :
             {"SocketCommunicator::update", "SocketCommunicator::heartbeat", "SocketCommunicator::msgTimeOut"}) {
            EXPECT_FALSE(scheduler->isScheduled(key, link)) << key;
        }
        // Whatever was under way when it ended reaches nobody.
        const int heard = tearing.heard;
        frames(random, between(random, 1, 4));
        EXPECT_EQ(tearing.heard, heard);
    }

    // Both links busy, then the process ends at a random point as the host's does.
    [[noreturn]] void endMidway(unsigned seed, const std::string& url) {
        std::mt19937 random(seed);
        hooks.zoneGiven = {"127.0.0.1", std::to_string(server.port())};
        link->startSocket();
        // Connected or not, the process ends midway all the same.
        static_cast<void>(runUntil([&] { return link->isConnected(); }, 500));
        for (int command = 30001; command <= 30040; ++command) {
            HttpCommunicator::getInstance()->sendMessage(command, "{}", url.c_str(), false);
        }
        for (int k = 0; k < 8; ++k) link->sendMessage(20001 + k % 5, "{}");
        frames(random, between(random, 0, 4));
        if (between(random, 0, 2) == 0) server.closeConnections();
        std::this_thread::sleep_for(std::chrono::microseconds(between(random, 0, 3000)));
        // A report on a worker that meets the leak scan at the end can hang the program:
        // the alarm ends it, and the test fails with the report.
        ::alarm(30);
        std::exit(0);
    }

    StressHooks hooks;
    TearingListener tearing;
    // Its one-place queue taken, every connection to it waits in the connecting state.
    RawPeer stalling{0};
};

// Every way the link ends: the process ending while requests of both links are under way
// (the host's shutdown, where the workers that finish them meet the static objects being
// destroyed), then hundreds of clears and closes at random points within one process.
TEST_F(LinkTeardownStress, EveryEndAtAnyPointLeavesNoThreadOnFreedMemory) {
    const unsigned seed = fromEnvironment("LINK_STRESS_SEED", kDefaultSeed);
    const unsigned exits = fromEnvironment("LINK_STRESS_EXITS", kDefaultExits);
    const unsigned rounds = fromEnvironment("LINK_STRESS_ROUNDS", kDefaultRounds);
    std::fprintf(stderr,
                 "LinkTeardownStress: seed %u, %u exits, %u rounds (LINK_STRESS_SEED, LINK_STRESS_EXITS, "
                 "LINK_STRESS_ROUNDS)\n",
                 seed, exits, rounds);
    stressSeed = seed;
    ASSERT_NE(stalling.port(), 0);

    // Each end is a program of its own, started afresh, so that no thread of this one is
    // copied; it runs this test only up to its own end, so the ends come first.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    {
        // Refused at once: every HTTP request fails fast, so answers keep coming until the end.
        LoopbackGameServer refusing(key);
        refusing.stopListening();
        const std::string url = "http://127.0.0.1:" + std::to_string(refusing.port()) + "/userver/game/getSvrList";
        for (unsigned i = 0; i < exits; ++i) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " exit " + std::to_string(i));
            EXPECT_EXIT(endMidway(seed + i, url), ::testing::ExitedWithCode(0), "");
        }
    }
    GTEST_FLAG_SET(death_test_style, style);

#ifdef LINK_STRESS_SANITIZED
    __sanitizer_set_death_callback(tellSeedOnDeath);
#endif
    const int threadsBefore = threadCount();
    std::mt19937 random(seed);
    for (unsigned i = 0; i < rounds && !HasFailure(); ++i) {
        stressRound = static_cast<int>(i);
        SCOPED_TRACE("seed " + std::to_string(seed) + " round " + std::to_string(i));
        logs.clear();
        round(random);
    }
    stressRound = -1;
#ifdef LINK_STRESS_SANITIZED
    __sanitizer_set_death_callback(nullptr);
#endif

    // The link still works after all that, and no thread of it is left.
    tearing.tearOnNext = false;
    server.setReplyDelay(0ms);
    server.splitReplies({});
    hooks.zoneGiven = {"127.0.0.1", std::to_string(server.port())};
    link->startSocket();
    link->sendMessage(20003, "{}");
    const int heard = tearing.heard;
    EXPECT_TRUE(runUntil([&] { return tearing.heard >= heard + 2; }));
    link->clear();
    EXPECT_TRUE(::runUntil([&] { return threadCount() <= threadsBefore; }, 3000, [] {}))
        << threadCount() << " threads, " << threadsBefore << " before";
}
