#pragma once

#include "AppLinkHooks.h"
#include "Communication/ICommListener.h"
#include "Communication/SocketCommunicator.h"
#include "LoginModule/LoginController.h"
#include "LoginModule/LoginModel.h"
#include "ToolModule/CustomPop.h"
#include "Utils/Storage/GameSettings.h"
#include "Widget/LayerWaiting.h"
#include "devkit/GameFrames.h"
#include "devkit/LoopbackGameServer.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/View.h"
#include "support/FramePump.h"
#include "support/FreshEngine.h"
#include "support/Popups.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace linktest {

using namespace std::chrono_literals;

inline GameFrames::Key socketKey() {
    GameSettings::getInstance()->loadFromText(R"({"socketKey":"3f1c5a7e9b2d4f60a1c3e5f7092b4d6f"})");
    return GameSettings::getInstance()->socketKey().value();
}

// A fresh engine, and the link reporting through the game's own hooks as the app has it.
inline engine::Scene* freshEngine() {
    AppLinkHooks::install();
    return support::freshEngine();
}

using support::popups;

// A listener that keeps what it hears and the frame it heard it in.
class Recorder : public ICommListener {
public:
    struct Heard {
        int command;
        std::string json;
        long frame;
    };
    void onRecvMessage(int command, const char* json) override { heard.push_back({command, json, *frameCounter}); }
    std::vector<int> commands() const {
        std::vector<int> list;
        for (const Heard& h : heard) list.push_back(h.command);
        return list;
    }
    bool has(int command) const {
        for (const Heard& h : heard) {
            if (h.command == command) return true;
        }
        return false;
    }

    std::vector<Heard> heard;
    const long* frameCounter = nullptr;
};

// The link against a loopback game server, driven frame by frame.
class LinkTest : public ::testing::Test {
protected:
    LinkTest() {
        freshEngine();
        link->clear();
        tagServerParam zone;
        zone.ip = "127.0.0.1";
        zone.port = std::to_string(server.port());
        LoginModel::getInstance()->setServerParam(zone);
        LoginModel::getInstance()->setToken("tok-SECRET-4242");
        LoginModel::getInstance()->setU8UserId("12345");
        server.answer(11000, R"({"result":1,"hasRole":false})");
        recorder.frameCounter = &frames;
        link->addListener(&recorder);
    }

    ~LinkTest() override {
        link->removeListener(&recorder);
        LoginController::getInstance()->logoutAccount();
        freshEngine();
    }

    // One engine frame of `dt` simulated seconds.
    void frame(float dt = 0.0f) {
        ++frames;
        engine::Director::getInstance()->mainLoop(dt);
    }

    // Frames that add no simulated time, until the condition holds.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, int frames = kPumpFrames) {
        return ::runUntil(condition, frames, [this] { frame(); });
    }
    void runFrames(int count) { ::runFrames(count, [this] { frame(); }); }

    // Simulated time in frames of 20 ms, with a little real time every 0.2 s so
    // that what the server sends meanwhile (heartbeat answers) reaches the pump.
    void advance(float seconds) {
        for (int i = 1; i <= static_cast<int>(seconds / 0.02f + 0.5f); ++i) {
            frame(0.02f);
            if (i % 10 == 0) std::this_thread::sleep_for(1ms);
        }
    }

    // Opens the link as the zone screen does and waits for the role login's reply.
    void connect() {
        LayerWaiting::showWaiting();
        link->startSocket();
        ASSERT_TRUE(runUntil([&] { return recorder.has(11000) || recorder.has(9999); }));
    }

    // What the server received, heartbeats left out.
    std::vector<int> requests() const {
        std::vector<int> list;
        for (const auto& record : server.records()) {
            if (record.command != SocketCommunicator::kHeartbeat) list.push_back(record.command);
        }
        return list;
    }
    [[nodiscard]] bool waitForRequests(size_t count) {
        return runUntil([&] { return requests().size() >= count; });
    }
    std::vector<LoopbackGameServer::Record> heartbeats() const {
        std::vector<LoopbackGameServer::Record> list;
        for (const auto& record : server.records()) {
            if (record.command == SocketCommunicator::kHeartbeat) list.push_back(record);
        }
        return list;
    }

    const GameFrames::Key key = socketKey();
    engine::LogCapture logs;
    LoopbackGameServer server{key};
    SocketCommunicator* link = SocketCommunicator::getInstance();
    long frames = 0;
    Recorder recorder;
};

}  // namespace linktest
