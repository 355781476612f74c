/*
 * Keeps the fate records in a plain vector and answers questions about them by linear search, by
 * hero or by slot. Lookups return pointers into that vector, and updates write through them. The
 * cost readers and the icon and colour tables are independent of the records and need no login
 * data.
 */
#include "HeroFate/FateModel.h"

#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/StringFormat.h"

#include <algorithm>

namespace {

// Both numbers are parsed before either output is written, so a failed read leaves the caller's
// values alone. Numbers after the second are ignored.
bool readCost(int row, int& first, int& second) {
    const RowData* found =
        rowOrLog(DataManager::getInstance()->searchToolSystemById(row), "FateModel", DATA_TOOL_SYSTEM, row);
    if (found == nullptr) return false;
    std::vector<int> values;
    StringFormat::parseCsvStringVec(found->getStringData("value"), values);
    if (values.size() < 2) return false;
    first = values[0];
    second = values[1];
    return true;
}

}  // namespace

void FateModel::removeFateItem(int petId) {
    auto found = std::find_if(mFateInfos.begin(), mFateInfos.end(),
                              [petId](const FateItemInfo& item) { return item.petId == petId; });
    // An unknown hero is ignored. Only the first match goes, and addFateItem does not check for
    // duplicates, so callers must keep one record per hero.
    if (found != mFateInfos.end()) mFateInfos.erase(found);
}

// The pointer is good only until the list changes: adding, removing or clearing records can
// invalidate it.
FateItemInfo* FateModel::getFateInfo(int petId) {
    for (FateItemInfo& item : mFateInfos) {
        if (item.petId == petId) return &item;
    }
    return nullptr;
}

// Positions count from 1, so slot index 0 is asked for as 1. The same limit on the pointer's life
// applies.
FateItemInfo* FateModel::getFateInfoByPos(int pos) {
    for (FateItemInfo& item : mFateInfos) {
        if (item.pos == pos) return &item;
    }
    return nullptr;
}

void FateModel::updateFateInfo(int petId, const std::string& propTyp, float propVal, int qua) {
    FateItemInfo* item = getFateInfo(petId);
    // No record is created here; the hero must have been added before.
    if (item == nullptr) return;
    item->propTyp = propTyp;
    item->propVal = propVal;
    item->qua = qua;
    item->isTied = true;
}

bool FateModel::heroIsTiedFate(int petId) {
    const FateItemInfo* item = getFateInfo(petId);
    return item != nullptr && item->isTied;
}

// A plain key and its "Coe" form share one icon, as with "hp" and "hpCoe". An unlisted key gives
// an empty string, which callers must expect.
std::string FateModel::getAttriIconName(const std::string& key) {
    const char* file = nullptr;
    if (key == "hp" || key == "hpCoe") {
        file = "img_xueliang.png";
    } else if (key == "atk" || key == "atkCoe") {
        file = "img_gongji.png";
    } else if (key == "pdd" || key == "pddCoe") {
        file = "img_wufang.png";
    } else if (key == "mdd" || key == "mddCoe") {
        file = "img_mofang.png";
    } else if (key == "hit") {
        file = "img_shuxing_mingzhong.png";
    } else if (key == "miss") {
        file = "img_shuxing_shanbi.png";
    } else if (key == "criPrb") {
        file = "img_shuxing_baoji.png";
    } else if (key == "criRes") {
        file = "img_shuxing_baokang.png";
    }
    return file != nullptr ? ResourceUtils::getIconGlobalPath(file) : "";
}

bool FateModel::getRefreshCost(int& itemId, int& count) { return readCost(kRefreshCostRow, itemId, count); }

bool FateModel::getTiedFatesCostRed(int& first, int& second) { return readCost(kTieCostRow, first, second); }

engine::Color3B FateModel::getColorByQua(const int& qua) {
    switch (qua) {
        case 2: return engine::Color3B(141, 255, 79);
        case 3: return engine::Color3B(84, 243, 249);
        case 4: return engine::Color3B(255, 109, 253);
        case 5: return engine::Color3B(255, 214, 22);
        // Also covers quality 0, the value a new record starts with, and anything above 5.
        default: return engine::Color3B(226, 226, 226);
    }
}
