// The VIP list comes from the server: any text, read twice as the list, sets the VIP
// level and marks as bought only boxes of listed levels, without a fault or a leak.
// Levels 0 to 3 have rows.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzReply.h"
#include "FuzzTables.h"
#include "MainModule/MainModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "VipModule/VipController.h"
#include "VipModule/VipModel.h"
#include "engine/Log.h"

namespace {

void writeTables() {
    fuzzTablesOnce({
        {DATA_VIP, "id,price\n0,0\n1,10\n2,20\n3,30\n"},
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    engine::LogCapture quiet;
    writeTables();
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int pass = 0; pass < 2; ++pass)
        VipController::getInstance()->onRecvMessage(VipController::kVipList, text.c_str());
    VipModel* model = VipModel::getInstance();
    Json::Value root;
    if (fuzzAccepted(text, root)) {
        const Json::Value& list = reply::object(root, "data");
        if (model->getCurVipLv() != reply::toInt(list, "vipLevel")) __builtin_trap();
        size_t bought = 0;
        for (const VipData& level : model->getVecVipInfo()) bought += level.bought ? 1 : 0;
        if (bought > reply::array(list, "boxList").size()) __builtin_trap();
    }
    VipController::destroyInstance();
    VipModel::destroyInstance();
    MainModel::destroyInstance();
    return 0;
}
