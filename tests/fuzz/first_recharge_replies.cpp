// The first recharge's claim reply comes from the server: any text, read twice as the
// claim, applies its currencies, heroes and items and the reward state, and leaves the
// reward lists readable, without a fault or a leak.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FirstRecharge/FirstRechargeController.h"
#include "FirstRecharge/FirstRechargeModel.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "engine/Director.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    engine::LogCapture quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int pass = 0; pass < 2; ++pass)
        FirstRechargeController::getInstance()->onRecvMessage(FirstRechargeController::kGetReward, text.c_str());
    FirstRechargeController::destroyInstance();
    FirstRechargeModel* model = FirstRechargeModel::getInstance();
    model->getRewardState();
    model->getFirstRechargeReward();
    model->getThirdRechargeReward();
    FirstRechargeModel::destroyInstance();
    ToolModel::destroyInstance();
    HeroModel::destroyInstance();
    MainModel::destroyInstance();
    // What the replies left for the engine's next frame goes with the input: left, it would
    // count the input as a leak and pay for a heap scan.
    engine::Director::getInstance()->reset();
    return 0;
}
