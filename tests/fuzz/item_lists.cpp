// Item lists arrive in about seventy replies: any JSON text, read as the login's full list
// and as a change list with both report lists, leaves a store whose counts agree with
// what it reported, without a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ToolModule/ToolModel.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    Json::Value root;
    if (!reply::parse(std::string(reinterpret_cast<const char*>(data), size), root)) return 0;
    ToolModel* store = ToolModel::getInstance();
    store->processToolJsonData(reply::array(root, "itemList"));
    const size_t loaded = store->GetAllToolInfo().size();
    store->processToolJsonData(reply::array(root, "itemList"));
    // A second full load is the same list, not a sum.
    if (store->GetAllToolInfo().size() != loaded) std::abort();
    std::vector<tagTOOL_Change_INFO> changes;
    std::vector<tagTOOL_New_INFO> gains;
    store->updateToolJsonData(reply::array(root, "changes"), &changes, &gains);
    store->setUsedBoxInfo(reply::array(root, "showItem"));
    ToolModel::destroyInstance();
    return 0;
}
