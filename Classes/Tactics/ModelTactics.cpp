/*
 * Turns the tactics replies into row and tactics records, fills them out from the tactics table
 * and tells observers which command changed them. A list reply goes through initFromSvr, which
 * rebuilds both lists; the other replies patch single records. Records are matched by familyOf,
 * because a level-up changes the id but not its family. mTacticsList is the master list:
 * mActivedList and mCurUsingTactics hold copies that collectActivated refreshes. Entries the table
 * lacks are logged, and the record concerned is kept.
 */
#include "Tactics/ModelTactics.h"

#include "Tactics/TacticsController.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/LeadingNumber.h"
#include "Utils/Text/StringFormat.h"
#include "engine/Log.h"

#include <cmath>
#include <limits>

namespace {

// The "value" of this tool-system row is the list that parseRowMaterialCost splits into materials
// and prices.
constexpr int kPriceListRow = 10105;
constexpr int kRefineMaterialRow = 10094;
constexpr int kNoneInUseText = 20148;

// Entries of one family are the levels of one row or one tactics.
int familyOf(int id) { return id / 100; }
// Tactics 0 starts at entry 401 and tactics 1 at 501, so each index has a family of its own:
// familyOf(401) is 4, familyOf(501) is 5. The levels that follow count up from there.
int firstEntryOf(int tactics) { return tactics * 100 + 401; }

RowData* entryOf(int id) { return DataManager::getInstance()->searchTacticsById(id); }

// The "level" of the entry a "limit" names; false (logged) when the table lacks it.
bool levelOf(int id, int& level) {
    const RowData* entry = entryOf(id);
    // On failure "level" is left as the caller set it, so a caller may ignore the result if it has
    // put a fallback there first, as initRowData does with -1.
    if (entry == nullptr) {
        logMissingRow("ModelTactics", DATA_TACTICS, id, "named by a limit");
        return false;
    }
    level = entry->getIntData("level");
    return true;
}

// The row levels a tactics needs; a list naming an entry the table lacks needs what no
// row reaches, so it stays empty and the tactics is never activated by the rows.
std::vector<int> rowLevelsNamedBy(const std::string& limit) {
    std::vector<int> ids;
    StringFormat::parseCsvStringVec(limit, ids);
    std::vector<int> levels;
    for (int id : ids) {
        int level = 0;
        if (!levelOf(id, level)) return {};
        levels.push_back(level);
    }
    return levels;
}

// Touches only what depends on the level. The row's id and gathered experience come from the
// replies and have to be set by the caller.
void loadRowLevel(curRowData& row, const RowData& entry) {
    row.level = entry.getIntData("level");
    row.hp = entry.getIntData("hp");
    row.atk = entry.getIntData("atk");
    row.pdd = entry.getIntData("pdd");
    row.mdd = entry.getIntData("mdd");
    row.expNeed = entry.getIntData("exp");
}

// An id of a reply's list; false (logged) for a value that is no number.
bool idOf(const Json::Value& value, int& id) {
    // NaN is passed as the fallback so that a real 0 can be told from a value that is no number;
    // an integer fallback could not be distinguished from an id.
    if (std::isnan(reply::asDouble(value, std::nan("")))) {
        engine::log("ModelTactics: a tactics id that is no number is left out");
        return false;
    }
    id = reply::asInt(value);
    return true;
}

// Whole percent of a fraction, truncated, defined for any table value. A fraction of
// whole percents is often just below them as a float (0.29 is 0.28999...): the nudge
// keeps it whole.
int percentOf(float fraction) {
    constexpr double kNudge = 1e-4;
    double percent = static_cast<double>(fraction) * 100.0;
    // The nudge points away from zero, so negative fractions behave alike: -0.29 gives -29, not
    // -28. It is far below one percent, so 0.295 still truncates to 29.
    percent += percent < 0 ? -kNudge : kNudge;
    // Converting NaN or an out-of-range double to int is undefined in C++, so these cases,
    // infinities included, are settled before the cast.
    if (std::isnan(percent)) return 0;
    if (percent >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (percent <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(percent);
}

}  // namespace

// The price list comes from the tables alone, so it is read once here and is ready before any
// reply. List replies leave it untouched.
ModelTactics::ModelTactics() { parseRowMaterialCost(); }

void ModelTactics::parseRowMaterialCost() {
    const RowData* row = rowOrLog(DataManager::getInstance()->getDTToolSystem()->searchDataById(kPriceListRow),
                                  "ModelTactics", DATA_TOOL_SYSTEM, kPriceListRow);
    // Without the row the list stays empty: getRowUpMaterialPrice then answers 0 for every item.
    if (row == nullptr) return;
    std::vector<std::string> entries;
    StringFormat::parseCsvStringVec(row->getStringData("value"), entries, '|');
    for (const std::string& entry : entries) {
        // Entries are "id,price" pairs separated by '|'. For example "7,50|9,80" gives item 7 at
        // price 50 and item 9 at price 80. The list keeps this order, and the material picker lays
        // out its grid by it.
        const size_t comma = entry.find(',');
        if (comma == std::string::npos) {
            engine::log("ModelTactics: row material price \"%s\" has no price, left out", entry.c_str());
            continue;
        }
        mRowUpMaterialPrices.push_back(
            {leading::toInt(entry.substr(0, comma).c_str()), leading::toInt(entry.substr(comma + 1).c_str())});
    }
}

void ModelTactics::notify(int command) { notifyChange(command); }

// The order matters: row ids must be stored before initRowData looks them up, and the tactics need
// their level-one records before updateTacticsList can match the server's ids to them. Clearing
// the lists invalidates references handed out earlier by the getters.
void ModelTactics::initFromSvr(const Json::Value& data) {
    const Json::Value& matrix = reply::object(data, "matrix");
    mRows.clear();
    for (int k = 1; k <= kRowCount; ++k) {
        // The reply numbers its fields from 1, as in "exp1" and "row1Id", while mRows is indexed
        // from 0: row number k sits at index k - 1.
        const std::string digit = std::to_string(k);
        curRowData row;
        row.exp = reply::toInt(matrix, ("exp" + digit).c_str());
        row.rowNo = k;
        row.rowId = reply::toInt(matrix, ("row" + digit + "Id").c_str());
        mRows.push_back(row);
    }
    initRowData();

    mTacticsList.clear();
    const int usedId = reply::toInt(matrix, "matrixId");
    initTacticsListData();
    updateTacticsList(reply::array(matrix, "matrixList"));

    // updateTacticsList has already collected the activated tactics, but before any was marked as
    // in use. The list is built again so that its copies carry isUsing too.
    mActivedList.clear();
    for (tacticsData& tactics : mTacticsList) {
        if (!tactics.isActived) continue;
        // matrixId is compared by family, so it may name another level than the record holds. A
        // tactics that is not activated is skipped above and cannot become the one in use here.
        if (familyOf(tactics.id) == familyOf(usedId)) {
            tactics.isUsing = true;
            mIsUsedTactics = true;
            mCurUsingTactics = tactics;
        }
        mActivedList.push_back(tactics);
    }
    // Set before the notification, so an observer that checks isInittedFromSvr in its callback
    // already sees true.
    mIsInittedFromSvr = true;
    notify(TacticsController::kTacticsList);
}

void ModelTactics::initRowData() {
    for (curRowData& row : mRows) {
        const RowData* entry = entryOf(row.rowId);
        if (entry == nullptr) {
            logMissingRow("ModelTactics", DATA_TACTICS, row.rowId, "the entry of row " + std::to_string(row.rowNo));
            continue;
        }
        const int limit = entry->getIntData("limit");
        // -1 stands for no known cap: it remains when the entry has no limit and also when the
        // limit names an entry the table lacks.
        row.levelCap = -1;
        if (limit != -1) levelOf(limit, row.levelCap);
        loadRowLevel(row, *entry);
    }
}

// Moves one row to the values of a new entry. The caller has already stored the new id and
// experience; if the table lacks the entry, the level and attributes stay as they were.
void ModelTactics::reSetRowData(int rowId, int index) {
    if (index < 0 || index >= static_cast<int>(mRows.size())) return;
    const RowData* entry = entryOf(rowId);
    if (entry == nullptr) {
        logMissingRow("ModelTactics", DATA_TACTICS, rowId, "the row keeps its level");
        return;
    }
    curRowData& row = mRows[static_cast<size_t>(index)];
    const int limit = entry->getIntData("limit");
    if (limit != -1) levelOf(limit, row.levelCap);
    loadRowLevel(row, *entry);
}

// Picks the table column, display name and icon of an attribute. It has to run before
// loadTacticsLevel, which reads the column named by attri.key. The array is indexed by the enum
// value, so its order must follow ATTR_TYPE; a type out of range leaves the record unchanged.
void ModelTactics::setTypeStrKey(ATTR_TYPE type, attriName& attri) {
    struct Attribute {
        const char* key;
        int nameText;
        const char* icon;
    };
    static const Attribute kAttributes[kTacticsCount] = {
        {"hpCoe", 10008, "Image/Icon/global/img_xueliang.png"},
        {"pddCoe", 10244, "Image/Icon/global/img_wufang.png"},
        {"atkCoe", 10009, "Image/Icon/global/img_gongji.png"},
        {"criPrb", 10014, "Image/Icon/global/img_shuxing_baoji.png"},
        {"hit", 10012, "Image/Icon/global/img_shuxing_mingzhong.png"},
        {"miss", 10013, "Image/Icon/global/img_shuxing_shanbi.png"},
        {"ctrPrb", 20152, "Image/Icon/global/img_shuxing_lianji.png"},
    };
    const int index = static_cast<int>(type);
    if (index < 0 || index >= kTacticsCount) return;
    const Attribute& attribute = kAttributes[index];
    attri.key = attribute.key;
    attri.name = DataManager::getInstance()->searchCommonTexdtById(attribute.nameText);
    attri.icon = attribute.icon;
}

void ModelTactics::loadTacticsLevel(tacticsData& tactics, const RowData& entry) const {
    tactics.name = entry.getStringData("name");
    tactics.resId = entry.getIntData("resId");
    tactics.level = entry.getIntData("level");
    const std::string limit = entry.getStringData("limit");
    // An entry without a limit keeps the needs loaded earlier, so a higher level need not repeat
    // those of the first.
    if (!limit.empty()) tactics.rowLevelNeed = rowLevelsNamedBy(limit);
    tactics.attrValue = entry.getFloatData(tactics.attri.key);
    // The gain of the next level is a difference, not a total: 0.25 now and 0.28 in entry id + 1
    // give 0.03. At the top level it stays 0, since id + 1 is no further level of this tactics.
    tactics.nextAddValue = 0.0f;
    if (tactics.level < kTopTacticsLevel) {
        if (const RowData* next = entryOf(tactics.id + 1)) {
            tactics.nextAddValue = next->getFloatData(tactics.attri.key) - tactics.attrValue;
        }
    }
    tactics.mat1Id = entry.getIntData("mat1Id");
    tactics.amount1 = entry.getIntData("amount1");
    const RowData* material = rowOrLog(DataManager::getInstance()->searchToolSystemById(kRefineMaterialRow),
                                       "ModelTactics", DATA_TOOL_SYSTEM, kRefineMaterialRow);
    // -1 marks a missing tool-system row, which keeps it apart from a configured value of 0.
    tactics.sysValue = material != nullptr ? material->getIntData("value") : -1;
    tactics.costCoin = entry.getIntData("costCoin");
}

// Appends one record per attribute, not activated and at its first level; the caller empties the
// list beforehand. A record is added even if its entry is missing, so position i in the list stays
// attribute type i.
void ModelTactics::initTacticsListData() {
    for (int i = 0; i < kTacticsCount; ++i) {
        tacticsData tactics;
        tactics.id = firstEntryOf(i);
        tactics.attrType = i;
        setTypeStrKey(static_cast<ATTR_TYPE>(i), tactics.attri);
        if (const RowData* entry = entryOf(tactics.id)) {
            loadTacticsLevel(tactics, *entry);
        } else {
            logMissingRow("ModelTactics", DATA_TACTICS, tactics.id);
        }
        mTacticsList.push_back(tactics);
    }
}

void ModelTactics::updateTacticsList(const Json::Value& list) {
    if (list.isArray()) {
        for (const Json::Value& value : list) {
            int id = 0;
            if (!idOf(value, id)) continue;
            for (tacticsData& tactics : mTacticsList) {
                // With a record at 401, an incoming 403 belongs to the same family 4: the record
                // takes that id, is reloaded at its level and becomes activated. Tactics that the
                // list does not name keep their state.
                if (familyOf(tactics.id) != familyOf(id)) continue;
                // The server's id is what the next request names, even when the table lacks it.
                tactics.id = id;
                if (const RowData* entry = entryOf(id)) {
                    loadTacticsLevel(tactics, *entry);
                } else {
                    logMissingRow("ModelTactics", DATA_TACTICS, id, "its record is kept");
                }
                tactics.isActived = true;
            }
        }
    }
    // Runs even when the reply held no array, so the copies match the master list on return.
    // Observers are not told here; the caller does that.
    collectActivated();
}

void ModelTactics::collectActivated() {
    mActivedList.clear();
    for (const tacticsData& tactics : mTacticsList) {
        if (!tactics.isActived) continue;
        mActivedList.push_back(tactics);
        // An upgrade changes the record in mTacticsList, so the separate in-use copy has to be
        // taken again or the line-up text would show the old value.
        if (tactics.isUsing && mIsUsedTactics) mCurUsingTactics = tactics;
    }
}

// The tactics is looked up before any flag is cleared, so an unknown id leaves the previous choice
// whole. Observers are notified in both cases. The pointer stays valid because the list is not
// resized in between.
void ModelTactics::updateUsedTactics(const Json::Value& data) {
    const int id = reply::toInt(data, "matrixId");
    tacticsData* used = nullptr;
    for (tacticsData& tactics : mTacticsList) {
        if (familyOf(tactics.id) == familyOf(id)) used = &tactics;
    }
    if (used == nullptr) {
        engine::log("ModelTactics: tactics %d put in use is not in the list, the tactics in use is kept", id);
    } else {
        for (tacticsData& tactics : mTacticsList) tactics.isUsing = false;
        used->isUsing = true;
        mIsUsedTactics = true;
        mCurUsingTactics = *used;
        collectActivated();
    }
    notify(TacticsController::kUseTactics);
}

void ModelTactics::updateRowData(const Json::Value& data) {
    const int rowId = reply::toInt(data, "rowId");
    const int exp = reply::toInt(data, "exp");
    for (size_t index = 0; index < mRows.size(); ++index) {
        curRowData& row = mRows[index];
        // The same id means only experience was gained. Another id of the same family means the
        // row changed level, so its values are reloaded: with row id 105, a reply of 105 sets the
        // experience and one of 106 also loads entry 106.
        if (row.rowId == rowId) {
            row.exp = exp;
            break;
        }
        if (familyOf(row.rowId) == familyOf(rowId)) {
            row.rowId = rowId;
            row.exp = exp;
            reSetRowData(rowId, static_cast<int>(index));
            break;
        }
    }
    // Runs after the row has its new level, because a level-up may be what a tactics was waiting
    // for.
    updateActivedNewTactics();
    notify(TacticsController::kUpgradeRow);
}

void ModelTactics::updateActivedNewTactics() {
    if (mRows.size() < static_cast<size_t>(kRowCount)) return;
    for (tacticsData& tactics : mTacticsList) {
        // A tactics with fewer needs than there are rows is skipped. That includes an empty list,
        // which would otherwise count as fulfilled.
        if (tactics.isActived || tactics.rowLevelNeed.size() < static_cast<size_t>(kRowCount)) continue;
        bool reached = true;
        for (int row = 0; row < kRowCount; ++row) {
            // Needs are compared by position, the first with the first row and so on, and one row
            // below its need is enough to hold the tactics back. Higher levels elsewhere do not
            // make up for it.
            if (mRows[static_cast<size_t>(row)].level < tactics.rowLevelNeed[static_cast<size_t>(row)]) reached = false;
        }
        if (reached) tactics.isActived = true;
    }
}

// Only notifies: the new tactics id has to be stored with updateTacticsList first, or observers
// redraw the old level.
void ModelTactics::reflushUIAfterUpTactics() { notify(TacticsController::kUpgradeTactics); }

// The result refers into mRows, which the next list reply clears, so callers should read it and
// not keep it. The fallback record is static, so that reference outlives the call.
const curRowData& ModelTactics::getCurRowData(eRowType row) const {
    const int index = static_cast<int>(row);
    if (index >= 0 && index < static_cast<int>(mRows.size())) return mRows[static_cast<size_t>(index)];
    engine::log("ModelTactics::getCurRowData: no row %d before the tactics list", index);
    static const curRowData kNoRow = [] {
        curRowData none;
        none.expNeed = -1;
        return none;
    }();
    return kNoRow;
}

int ModelTactics::getRowUpMaterialPrice(int itemId) const {
    for (const rowUpMaterialPrice& material : mRowUpMaterialPrices) {
        // The first match wins if the table lists a material twice.
        if (material.id == itemId) return material.price;
    }
    return 0;
}

std::string ModelTactics::getCurUsingTacticsAttribute() const {
    if (!mIsUsedTactics) return DataManager::getInstance()->searchCommonTexdtById(kNoneInUseText);
    // Built from the in-use copy: an attrValue of 0.25 becomes "25%" followed by the attribute's
    // name.
    return std::to_string(percentOf(mCurUsingTactics.attrValue)) + "%" + mCurUsingTactics.attri.name;
}
