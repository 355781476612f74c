// The common buy's replies come from the server: any text, read as the reply to a power,
// energy, move-power and coin purchase, changes the player's counts only in the dialog
// that asked and only once: today's purchases rise by what was bought when it is taken,
// and not at all when refused, without a fault or a leak.
#include <cstddef>
#include <cstdint>
#include <string>

#include "CommonBuy/CommonBuyController.h"
#include "CommonBuy/CommonBuyModel.h"
#include "FuzzReply.h"
#include "FuzzTables.h"
#include "MainModule/MainModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "VipModule/VipModel.h"
#include "engine/Log.h"

namespace {

// VIP levels 0 to 2 with their daily maximums, prices and amounts.
void writeTables() {
    fuzzTablesOnce({
        {DATA_VIP, "id,power,energy,action,coinNum\n0,2,3,1,5\n1,2,3,1,5\n2,4,3,1,20\n"},
        {DATA_TOOL_SYSTEM,
         "id,value\n10064,10|20|30\n10065,1000\n10066,50|100\n10068,120\n"
         "10067,30\n10069,10\n10072,40\n10073,5\n"},
        {DATA_COMMON_TEXT, "id,context\n10075,Power\n10076,Energy\n10077,Move\n10078,Coin\n"},
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    engine::LogCapture quiet;
    writeTables();
    const std::string text(reinterpret_cast<const char*>(data), size);
    Json::Value root;
    const bool accepted = fuzzAccepted(text, root);
    for (COMMON_BUY_TYPE type : {COMMON_BUY_POWER, COMMON_BUY_ENERGY, COMMON_BUY_MOVE_POWER, COMMON_BUY_COIN}) {
        CommonBuyController asking;
        CommonBuyController other;
        other.handleInitData(type);
        asking.handleInitData(type);
        CommonBuyModel* model = CommonBuyModel::getInstance();
        const int before = model->getTimes();
        if (type == COMMON_BUY_COIN) {
            asking.handleMultiBuy(true);
        } else {
            asking.handleBuy();
        }
        const int bought = asking.getTimes();
        for (int pass = 0; pass < 2; ++pass) {
            other.onRecvMessage(CommonBuyModel::commandOf(type), text.c_str());
            asking.onRecvMessage(CommonBuyModel::commandOf(type), text.c_str());
        }
        if (model->getTimes() != before + (accepted ? bought : 0)) __builtin_trap();
    }
    CommonBuyModel::destroyInstance();
    VipModel::destroyInstance();
    MainModel::destroyInstance();
    return 0;
}
