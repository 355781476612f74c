// The tactics store on outside data. The input is text in sections split by lines "%%":
// CSV rows of the tactics table (no header: the columns the store reads are put above
// them), the row-material price list of ToolSystem, then the texts of a 10020, 10021,
// 10022 and 10023 reply, each fed twice in that order. Tables are written with the real
// cipher. Whatever comes, the store keeps its three rows and seven tactics once listed,
// its activated copies agree with the flags, and nothing escapes or leaks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DataCollection.h"
#include "FuzzSections.h"
#include "Tactics/ModelTactics.h"
#include "Tactics/TacticsController.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"
#include "support/peers/TableFolder.h"

namespace {

constexpr const char* kTacticsHeader =
    "id,limit,level,hp,atk,pdd,mdd,exp,name,resId,mat1Id,amount1,costCoin,hpCoe,pddCoe,atkCoe,criPrb,hit,miss,ctrPrb\n";

// What a screen reads of the store after any reply.
void checkStore(ModelTactics* store) {
    for (int row = -1; row <= kRowCount; ++row) store->getCurRowData(static_cast<eRowType>(row));
    store->getCurUsingTacticsAttribute();
    if (!store->isInittedFromSvr()) return;
    if (store->getTacticsDataList().size() != static_cast<size_t>(kTacticsCount)) __builtin_trap();
    size_t flagged = 0;
    for (const tacticsData& tactics : store->getTacticsDataList()) {
        if (tactics.attrType < 0 || tactics.attrType >= kTacticsCount) __builtin_trap();
        if (tactics.isActived) ++flagged;
    }
    // Row feeds flag tactics before they are copied, never the other way round.
    if (store->getActedTacticsDataList().size() > flagged) __builtin_trap();
    for (const tacticsData& copy : store->getActedTacticsDataList()) {
        if (!copy.isActived) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    static TableFolder folder;
    const std::vector<std::string> parts = fuzzSections(std::string(reinterpret_cast<const char*>(data), size), 6);
    engine::LogCapture quiet;
    folder.writePackageTable(DATA_TACTICS, kTacticsHeader + parts[0] + "\n");
    folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10094,3100\n10105,\"" + parts[1] + "\"\n");
    DataManager::getInstance()->resetAll();

    ModelTactics* store = ModelTactics::getInstance();
    TacticsController* controller = TacticsController::getInstance();
    for (int pass = 0; pass < 2; ++pass) {
        for (int command = TacticsController::kTacticsList; command <= TacticsController::kUpgradeTactics; ++command) {
            controller->onRecvMessage(
                command, parts[static_cast<size_t>(command - TacticsController::kTacticsList + 2)].c_str());
            checkStore(store);
        }
    }
    for (const rowUpMaterialPrice& material : store->getRowUpMaterialPrices()) {
        store->getRowUpMaterialPrice(material.id);
    }
    DataCollection::clearData();
    engine::PoolManager::getInstance()->drain();
    return 0;
}
