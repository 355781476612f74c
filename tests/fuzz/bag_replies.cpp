// The bag's replies come from the server: any text, read as the reply to a use, a sale and
// a chest opened, changes the currencies, heroes and items behind the bag and tells the
// bag screen, without a fault or a leak. Items 1001 (a box), 1002 (a choice box) and 1003
// (a consumable) have rows.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzTables.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "ToolModule/Bag/ToolController.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"

namespace {

void writeTables() {
    fuzzTablesOnce({
        {DATA_TOOL,
         "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transNeed,amount,isEff,itemInfo\n"
         "1001,Box,501,7,1,99,2,-1,-1,1,\n1002,Choice,502,16,1,99,3,-1,-1,1,\n"
         "1003,Potion,503,1,1,99,2,-1,-1,1,\n11001,Gold,11001,6,1,1,5,-1,-1,1,\n"},
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    engine::LogCapture quiet;
    writeTables();
    const std::string text(reinterpret_cast<const char*>(data), size);
    {
        ToolController bag;
        for (int command : {ToolController::kUseTools, ToolController::kSellTools, ToolController::kOpenChest,
                            ToolController::kUseTools}) {
            bag.onRecvMessage(command, text.c_str());
        }
    }
    ToolModel* tools = ToolModel::getInstance();
    for (int id : {1001, 1002, 1003}) tools->getToolResidById(id);
    ToolModel::destroyInstance();
    HeroModel::destroyInstance();
    MainModel::destroyInstance();
    engine::PoolManager::getInstance()->drain();
    return 0;
}
