// The sign-in board's list comes from the server: any text, read twice as the list, leaves
// the board with exactly the days of its last accepted list, without a fault or a leak.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzReply.h"
#include "Sign/LayerSignController.h"
#include "Sign/LayerSignModel.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    engine::LogCapture quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int pass = 0; pass < 2; ++pass) {
        LayerSignController::getInstance()->onRecvMessage(LayerSignController::kSignList, text.c_str());
    }
    Json::Value root;
    if (fuzzAccepted(text, root)) {
        const size_t days = reply::array(reply::object(root, "data"), "rewardItem").size();
        if (LayerSignModel::getInstance()->getSignParam().size() != days) __builtin_trap();
    }
    LayerSignController::destroyInstance();
    LayerSignModel::destroyInstance();
    return 0;
}
