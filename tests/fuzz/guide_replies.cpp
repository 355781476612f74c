// The tutorial's save replies come from the server. The input is text in sections split by
// lines "%%": the reply to a save point, then a reconnect login's reply. Whatever comes,
// a save the server did not take is kept, and is sent again (and so no longer kept) one
// frame after an accepted re-login, without a fault or a leak.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Communication/SocketCommunicator.h"
#include "FuzzReply.h"
#include "FuzzSections.h"
#include "GuideModule/GuideController.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    static engine::Node* owner = [] {
        engine::Node* made = engine::Node::create();
        made->retain();
        return made;
    }();
    engine::LogCapture quiet;
    const std::vector<std::string> parts = fuzzSections(std::string(reinterpret_cast<const char*>(data), size), 2);
    {
        GuideController guide(owner);
        guide.sendGuideProcess(3, 30);
        guide.onRecvMessage(GuideController::kGuideProcess, parts[0].c_str());
        Json::Value root;
        const bool kept = !fuzzAccepted(parts[0], root);
        if (guide.hasUnsaved() != kept) __builtin_trap();
        guide.onRecvMessage(SocketCommunicator::kReconnectLogin, parts[1].c_str());
        const bool resent = kept && reply::parse(parts[1].c_str(), root) && reply::toInt(root, "result", 0) == 1;
        engine::Director::getInstance()->mainLoop(0.1f);
        if (guide.hasUnsaved() != (kept && !resent)) __builtin_trap();
        engine::Director::getInstance()->getScheduler()->unschedule(GuideController::kResendKey, owner);
    }
    engine::PoolManager::getInstance()->drain();
    return 0;
}
