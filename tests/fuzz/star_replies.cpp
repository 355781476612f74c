// The star-lighting state comes from the server: any text, read twice as the state,
// updates the heroes, the stars and the coin behind the screen and counts each accepted
// reply once, without a fault or a leak.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzReply.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "StarsSuModule/StarsSuController.h"
#include "StarsSuModule/StarsSuModel.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    engine::LogCapture quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        StarsSuController stars;
        for (int pass = 0; pass < 2; ++pass) stars.onRecvMessage(StarsSuController::kGetStarsInfo, text.c_str());
    }
    Json::Value root;
    const int counted = StarsSuModel::getInstance()->getStatSuInfoCount();
    if (counted != (fuzzAccepted(text, root) ? 2 : 0)) __builtin_trap();
    StarsSuModel::destroyInstance();
    HeroModel::destroyInstance();
    MainModel::destroyInstance();
    return 0;
}
