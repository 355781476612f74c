// The tutorial's chains built from an arbitrary Guide table, then an arbitrary "guideMap"
// restored into them. The input is the table's CSV text, a NUL, then the JSON text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "GuideModule/GuideCenter.h"
#include "GuideModule/GuideManager.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"
#include "support/peers/TableFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    static TableFolder folder;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    folder.writePackageTable(DATA_GUIDE, input.substr(0, split));
    DataManager::getInstance()->resetAll();

    engine::LogCapture quiet;
    Json::Value guideMap;
    if (split != std::string::npos) reply::parse(input.substr(split + 1), guideMap);
    GuideManager* manager = GuideManager::getInstance();
    manager->initGuideProcess(guideMap);
    for (const auto& entry : manager->getGuideCenter()->getChains()) {
        const GuideChain* chain = entry.second;
        size_t steps = 0;
        for (const GuideNode* node = chain->getNodes().front(); node != nullptr; node = node->nextNode) {
            if (++steps > chain->getNodes().size()) __builtin_trap();  // a cycle
        }
    }
    for (int interfaceId : {10001, 10024, 10028, -1}) (void)manager->isGuide(interfaceId);
    GuideManager::destroyInstance();
    engine::PoolManager::getInstance()->drain();
    return 0;
}
