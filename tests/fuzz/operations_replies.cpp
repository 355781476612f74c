// The operations events' replies come from the server. The input is text in sections split
// by lines "%%": the texts of a supplement (11015), a progress (11011), a claim (11012), a
// financial-plan (11013) and a gift-pack (11016) reply, then a reward list. Each accepted
// supplement keeps one activity per listed one, and the rules that read the lists run over
// whatever came, without a fault, an exception or a leak.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DoubleBonus/DoubleBonusModel.h"
#include "FuzzReply.h"
#include "FuzzSections.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "OperateActivity/OperateActController.h"
#include "OperateActivity/OperateActModel.h"
#include "ToolModule/ToolModel.h"
#include "engine/Director.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    engine::LogCapture quiet;
    const std::vector<std::string> parts = fuzzSections(std::string(reinterpret_cast<const char*>(data), size), 6);
    OperateActController* commands = OperateActController::getInstance();
    OperateActModel* model = OperateActModel::getInstance();

    commands->onRecvMessage(OperateActController::kSupplementTable, parts[0].c_str());
    Json::Value root;
    if (fuzzAccepted(parts[0], root) &&
        model->getOperatActivty().size() != reply::array(reply::object(root, "data"), "ActiveTimeList").size()) {
        __builtin_trap();
    }
    commands->onRecvMessage(OperateActController::kActInfo, parts[1].c_str());
    commands->onRecvMessage(OperateActController::kActPrize, parts[2].c_str());
    commands->onRecvMessage(OperateActController::kFinancial, parts[3].c_str());
    commands->BuyVipGift(1, 10);
    for (int pass = 0; pass < 2; ++pass) commands->onRecvMessage(OperateActController::kVipGift, parts[4].c_str());
    commands->onRecvMessage(11014, parts[1].c_str());

    const std::vector<OPERATEA_PRIZE_ITEM> costs = OperateActModel::parseRewards(parts[5]);
    model->isExchangeHave();
    for (const OPERATE_ACT_SORT_ITEM& act : model->getOperatActivty()) {
        model->getComon7ById(act.id);
        model->getComon9ById(act.id);
        for (const OPERATE_ACT_INFO_ITEM& info : act.infos) model->isSingleCanExchange(info.id, info.amount1, costs);
    }

    OperateActController::destroyInstance();
    OperateActModel::destroyInstance();
    DoubleBonusModel::destoryInstance();
    ToolModel::destroyInstance();
    HeroModel::destroyInstance();
    MainModel::destroyInstance();
    // The double bonus's stopped timer leaves the scheduler only with a frame: left, it
    // would count the input as a leak and pay for a heap scan.
    engine::Director::getInstance()->reset();
    return 0;
}
