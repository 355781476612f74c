// The player information replies come from the server: any text, read as a random-name
// list, a rename and an exchange code's rewards, fills the names, the gold and the gained
// items behind the panel; a currency's gain is never below one, and nothing escapes or leaks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzReply.h"
#include "FuzzTables.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "PlayerInfo/PlayerInfoModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "engine/Log.h"

namespace {

// The rename's price and name, and a held item's row.
void writeTables() {
    fuzzTablesOnce({
        {DATA_TOOL_SYSTEM, "id,value\n10090,100\n"},
        {DATA_COMMON_TEXT, "id,context\n20223,Rename\n"},
        {DATA_TOOL,
         "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transNeed,amount,isEff,itemInfo\n"
         "1001,Potion,501,1,1,99,2,-1,-1,1,\n"},
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    engine::LogCapture quiet;
    writeTables();
    const std::string text(reinterpret_cast<const char*>(data), size);
    PlayerInfoController* info = PlayerInfoController::getInstance();
    info->onRecvMessage(PlayerInfoController::kRandomName, text.c_str());
    Json::Value root;
    if (fuzzAccepted(text, root) &&
        info->getNameList().size() != reply::array(reply::object(root, "data"), "nameList").size()) {
        __builtin_trap();
    }
    info->onRecvMessage(PlayerInfoController::kModifyName, text.c_str());
    for (int pass = 0; pass < 2; ++pass) {
        const MainParam before = *MainModel::getInstance()->getMainParam();
        info->onRecvMessage(PlayerInfoController::kExchange, text.c_str());
        const MainParam& after = *MainModel::getInstance()->getMainParam();
        // The currency gains lead the list; the items after them are the server's records
        // as sent, whatever their id.
        const size_t currencies = (after.gold > before.gold ? 1 : 0) + (after.coin > before.coin ? 1 : 0);
        const std::vector<tagTOOL_New_INFO>& gains = *PlayerInfoModel::getInstance()->getNewTools();
        if (gains.size() < currencies) __builtin_trap();
        for (size_t i = 0; i < currencies; ++i) {
            if (gains[i].id != -1 || gains[i].count < 1) __builtin_trap();
        }
    }
    PlayerInfoController::destroyInstance();
    PlayerInfoModel::destroyInstance();
    ToolModel::destroyInstance();
    HeroModel::destroyInstance();
    MainModel::destroyInstance();
    return 0;
}
