// The workshop's rules and the where-to-get list on outside data. The input is text in
// sections split by lines "%%": a hero list, then an item list. For every item held, the
// previews, the tests and the red-dot state are asked; a refine row id is -1 or leaves room
// for the next level's, and a preview's next level never passes its top; nothing escapes
// or leaks.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "DataCollection.h"
#include "FuzzSections.h"
#include "HeroModule/HeroModel.h"
#include "SmithyModule/SmithyModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Text/JsonReader.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    const std::vector<std::string> parts = fuzzSections(std::string(reinterpret_cast<const char*>(data), size), 2);
    engine::LogCapture quiet;
    Json::Value heroes;
    reply::parse(parts[0], heroes);
    HeroModel::getInstance()->initData(heroes);
    Json::Value items;
    reply::parse(parts[1], items);
    ToolModel::getInstance()->processToolJsonData(items);
    SmithyModel* smithy = SmithyModel::getInstance();
    std::vector<int> ids;
    for (const auto& [id, item] : ToolModel::getInstance()->GetAllToolInfo()) ids.push_back(id);
    for (const int id : ids) {
        const int row = smithy->calcCLId(id);
        if (row < -1 || row == std::numeric_limits<int>::max()) __builtin_trap();
        tagQH_Param strengthen;
        smithy->getQHParam(id, strengthen);
        if (strengthen.nNextLevel > strengthen.nMaxLevel && strengthen.nLevel < strengthen.nMaxLevel) __builtin_trap();
        tagCL_Param refine;
        smithy->getCLParam(id, EQUIP_ITEM_TYPE_WEAPON, refine);
        smithy->checkEquState(id);
        smithy->getQHMaterial_HorseBook(id, 99, nullptr);
        smithy->loadItemSource(ToolModel::getInstance()->GetToolInfo(id)->templateId);
    }
    DataCollection::clearData();
    engine::PoolManager::getInstance()->drain();
    return 0;
}
