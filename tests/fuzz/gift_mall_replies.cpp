// The gift packages' status comes from the server: any text, read twice as the status,
// leaves the store with the packages of its last accepted list and the mall shown only
// when that list has some, without a fault or a leak.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzReply.h"
#include "GiftMall/GiftMallController.h"
#include "GiftMall/GiftMallModel.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    engine::LogCapture quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int pass = 0; pass < 2; ++pass) {
        GiftMallController::getInstance()->onRecvMessage(GiftMallController::kGiftStatus, text.c_str());
    }
    Json::Value root;
    if (fuzzAccepted(text, root)) {
        const size_t packages = reply::array(reply::object(root, "data"), "PackageInfoList").size();
        GiftMallModel* model = GiftMallModel::getInstance();
        if (model->getGiftStatuList().size() != packages || model->isShowGiftMall() != (packages > 0)) {
            __builtin_trap();
        }
    }
    GiftMallController::destroyInstance();
    GiftMallModel::destroyInstance();
    return 0;
}
