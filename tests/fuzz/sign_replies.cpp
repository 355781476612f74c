// The sign-in board's replies come from the server. The input is text in sections split by
// lines "%%": a list (11003) and a claim (11004), each read twice. The board keeps exactly
// the days of its last accepted list, a claim changes the states of at most the two days it
// names, and nothing escapes or leaks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzReply.h"
#include "FuzzSections.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "Sign/LayerSignController.h"
#include "Sign/LayerSignModel.h"
#include "ToolModule/ToolModel.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    engine::LogCapture quiet;
    const std::vector<std::string> parts = fuzzSections(std::string(reinterpret_cast<const char*>(data), size), 2);
    LayerSignController* controller = LayerSignController::getInstance();
    LayerSignModel* model = LayerSignModel::getInstance();
    for (int pass = 0; pass < 2; ++pass) controller->onRecvMessage(LayerSignController::kSignList, parts[0].c_str());
    Json::Value root;
    if (fuzzAccepted(parts[0], root)) {
        const size_t days = reply::array(reply::object(root, "data"), "rewardItem").size();
        if (model->getSignParam().size() != days) __builtin_trap();
    }
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<int> before;
        for (const LayerSignParam& day : model->getSignParam()) before.push_back(day.stat);
        controller->onRecvMessage(LayerSignController::kSignReceive, parts[1].c_str());
        size_t changed = 0;
        for (size_t k = 0; k < before.size(); ++k) changed += model->getSignParam()[k].stat != before[k];
        if (changed > 2 || (!fuzzAccepted(parts[1]) && changed != 0)) __builtin_trap();
    }
    LayerSignController::destroyInstance();
    LayerSignModel::destroyInstance();
    ToolModel::destroyInstance();
    HeroModel::destroyInstance();
    MainModel::destroyInstance();
    return 0;
}
