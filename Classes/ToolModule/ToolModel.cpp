/*
 * Keeps the bag in two structures that must agree: the records by instance id, and per template
 * the summed stack and the set of ids. Server lists enter through processToolJsonData, which
 * starts afresh, or updateToolJsonData, which applies changes; both turn JSON into records,
 * complete them from the tables and finish with the ticket and token checks. Any change to a held
 * record's template or stack must run between countOut and countIn. The queries then answer by
 * template without walking the bag, except the two that look for unworn equipment.
 */
#include "ToolModule/ToolModel.h"

#include "SDK/TalkingData.h"
#include "ToolModule/ToolHooks.h"
#include "Utils/Screen/ResourceUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Tables/TableColumn.h"
#include "Utils/Text/JsonReader.h"
#include "engine/Log.h"

#include <algorithm>
#include <limits>

namespace {

// Counts from the server can be anything: sums and differences stay in range, and so does
// their negation.
int saturated(long long value) {
    // The lower bound is -2147483647, not the int minimum, because negating the minimum would
    // overflow when updateToolInfo reports -rise.
    return static_cast<int>(
        std::clamp<long long>(value, -std::numeric_limits<int>::max(), std::numeric_limits<int>::max()));
}

constexpr int kCoinTicketRow = 10063;
constexpr int kGoldTicketRow = 10062;
constexpr int kShopTokenRow = 10052;

// An advance row's three materials, checked for every piece a red dot looks at.
const TableColumn kAdvanceMaterialColumns[3] = {TableColumn("mat1Id"), TableColumn("mat2Id"), TableColumn("mat3Id")};
const TableColumn kAdvanceAmountColumns[3] = {TableColumn("amount1"), TableColumn("amount2"), TableColumn("amount3")};

// Uses of these kinds are reported to the analytics service.
bool isReportedKind(int kind) { return kind == TOOL_ITEM_TYPE_CONSUME || kind == TOOL_ITEM_TYPE_HERO_CHIP; }

// The elements of an item list; anything but an array is logged and gives none.
const Json::Value& itemsOf(const Json::Value& list, const char* what) {
    // Static because a reference to it is returned; a local array would be gone by the time the
    // caller's loop reads it.
    static const Json::Value none(Json::arrayValue);
    if (list.isArray()) return list;
    // Null, which is also how an absent JSON member reads, counts as an empty list and is not
    // logged.
    if (!list.isNull()) engine::log("ToolModel: %s is not a list", what);
    return none;
}

bool isRecord(const Json::Value& item) {
    if (item.isObject()) return true;
    engine::log("ToolModel: an item that is not a record is skipped");
    return false;
}

// The server's fields of one item record.
tagTOOL_INFO recordOf(const Json::Value& item) {
    tagTOOL_INFO rec;
    rec.advLvl = reply::toInt(item, "advLvl");
    rec.id = reply::toInt(item, "id");
    rec.warePetId = reply::toInt(item, "warePetId");
    rec.templateId = reply::toInt(item, "templateId");
    rec.stack = reply::toInt(item, "stack");
    rec.exp = reply::toInt(item, "exp");
    rec.level = reply::toInt(item, "level");
    return rec;
}

// The template id a tool-system row names in its "value", or -1.
int toolSystemValue(int row) {
    RowData* data = rowOrLog(DataManager::getInstance()->searchToolSystemById(row), "ToolModel", DATA_TOOL_SYSTEM, row);
    return data != nullptr ? data->getIntData("value") : -1;
}

std::vector<BOX_TOOL_INFO> boxInfoOf(const Json::Value& list) {
    std::vector<BOX_TOOL_INFO> rewards;
    for (const Json::Value& item : itemsOf(list, "a reward list")) {
        rewards.push_back({reply::toInt(item, "id"), reply::toInt(item, "amount")});
    }
    return rewards;
}

}  // namespace

void ToolModel::processToolJsonData(const Json::Value& list) {
    // A second item list (a resend after a reconnect) replaces the first one.
    clearToolInfo();
    for (const Json::Value& item : itemsOf(list, "the item list")) {
        if (!isRecord(item)) continue;
        tagTOOL_INFO rec = recordOf(item);
        // The amount of 1 matters only when an id occurs twice in the list; a first occurrence is
        // held with the record's own stack.
        addToolInfo(rec.id, rec, 1);
    }
    // Both checks wait until the whole list is in, so observers are notified from the final bag
    // and not once per item.
    searchShopCardOder();
    searchCommonShopOder();
}

void ToolModel::updateToolJsonData(const Json::Value& list, std::vector<tagTOOL_Change_INFO>* changes,
                                   std::vector<tagTOOL_New_INFO>* gains) {
    for (const Json::Value& item : itemsOf(list, "a change list")) {
        if (!isRecord(item)) continue;
        tagTOOL_INFO rec = recordOf(item);
        const std::string stat = reply::toString(item, "stat");
        const int amount = reply::toInt(item, "amount");
        // An item with any other "stat" is passed over without a log line.
        if (stat == "D") {
            deleteToolInfo(rec.id, amount);
        } else if (stat == "I") {
            if (gains != nullptr) gains->push_back({rec.id, rec.templateId, rec.stack});
            addToolInfo(rec.id, rec, amount);
        } else if (stat == "U") {
            updateToolInfo(rec.id, rec, changes, gains);
        }
    }
    searchShopCardOder();
    searchCommonShopOder();
}

void ToolModel::addToolInfo(const int& id, tagTOOL_INFO& rec, const int& amount) {
    const auto held = mAllToolInfo.find(id);
    if (held != mAllToolInfo.end()) {
        // countOut subtracts the stack it finds in the record, so it has to run before the stack
        // changes. Raising 5 by 3 takes 5 off the template's total and then puts 8 back.
        countOut(held->first, held->second);
        held->second.stack = saturated(static_cast<long long>(held->second.stack) + amount);
        countIn(held->first, held->second);
        return;
    }
    // A new id ignores `amount` and keeps the stack in `rec`; the caller's record is filled in
    // place before it is copied into the bag.
    addLocalInfo(&rec);
    hold(id, rec);
}

void ToolModel::deleteToolInfo(const int& id, const int&) {
    const auto held = mAllToolInfo.find(id);
    if (held == mAllToolInfo.end()) return;
    // The report needs the record's name and stack, so it comes before removeTool erases them.
    if (isReportedKind(held->second.itemTyp)) TalkingData::onUse(held->second.itemName, held->second.stack);
    removeTool(id);
}

void ToolModel::updateToolInfo(const int& id, tagTOOL_INFO& rec, std::vector<tagTOOL_Change_INFO>* changes,
                               std::vector<tagTOOL_New_INFO>* gains) {
    const auto held = mAllToolInfo.find(id);
    // An update for an id not in the bag is taken as a new item: its whole stack is a gain, and no
    // entry goes into `changes`.
    if (held == mAllToolInfo.end()) {
        if (gains != nullptr) gains->push_back({id, rec.templateId, rec.stack});
        addLocalInfo(&rec);
        hold(id, rec);
        return;
    }
    tagTOOL_INFO& old = held->second;
    // Must see the old template and stack; after the assignments below it would take the item out
    // of the wrong holding or subtract the wrong number.
    countOut(id, old);
    // A stack going from 10 to 7 gives a rise of -3: it is listed in `changes`, not in `gains`,
    // and for a reported kind counts as a use of 3.
    const int rise = saturated(static_cast<long long>(rec.stack) - old.stack);
    if (changes != nullptr)
        changes->push_back({id, rec.templateId, rise, saturated(static_cast<long long>(rec.advLvl) - old.advLvl), 0});
    if (gains != nullptr && rise > 0) gains->push_back({id, old.templateId, rise});
    // Copied field by field, because `rec` carries only the server's values here; assigning it
    // whole would lose the table values that must survive when a row is missing.
    old.advLvl = rec.advLvl;
    old.warePetId = rec.warePetId;
    old.templateId = rec.templateId;
    old.stack = rec.stack;
    old.spare1 = rec.spare1;
    old.spare2 = rec.spare2;
    old.exp = rec.exp;
    old.level = rec.level;
    // The template may have changed, so name, kind and place are read again, and the use reported
    // below goes by the new values.
    addLocalInfo(&old);
    countIn(id, old);
    if (rise < 0 && isReportedKind(old.itemTyp)) TalkingData::onUse(old.itemName, -rise);
}

void ToolModel::addLocalInfo(tagTOOL_INFO* rec) {
    DataManager* tables = DataManager::getInstance();
    if (RowData* row = rowOrLog(tables->searchToolById(rec->templateId), "ToolModel", DATA_TOOL, rec->templateId)) {
        rec->itemName = row->getStringData("itemName");
        rec->resId = row->getIntData("resId");
        rec->itemTyp = row->getIntData("itemTyp");
        rec->locat = row->getIntData("locat");
        rec->maxSta = row->getIntData("maxSta");
        rec->itemQua = row->getIntData("itemQua");
    }
    // Tests the place just read from the item row, or the record's own if there was no row; only
    // equipment has a slot and stars to look up.
    if (rec->locat != kEquipLocation) return;
    if (RowData* row =
            rowOrLog(tables->searchEquipmentById(rec->templateId), "ToolModel", DATA_EQUIPMENT, rec->templateId)) {
        rec->partTyp = row->getIntData("partTyp");
        rec->stars = row->getIntData("stars");
    }
}

void ToolModel::countIn(int id, const tagTOOL_INFO& item) {
    // The first item of a template creates its holding with a zero stack. The sum is a long long,
    // so many large stacks do not overflow it; it is narrowed only when read.
    TemplateHolding& holding = mByTemplate[item.templateId];
    holding.stack += item.stack;
    holding.ids.insert(id);
}

void ToolModel::countOut(int id, const tagTOOL_INFO& item) {
    const auto found = mByTemplate.find(item.templateId);
    if (found == mByTemplate.end()) return;
    found->second.stack -= item.stack;
    found->second.ids.erase(id);
    // A holding without ids must not remain: GetToolInfoBytemplateId reads the first id without
    // checking that there is one.
    if (found->second.ids.empty()) mByTemplate.erase(found);
}

void ToolModel::hold(int id, const tagTOOL_INFO& rec) {
    // For an id not yet held, as both callers have checked. Overwriting a held record here would
    // leave its old stack in the template counts.
    mAllToolInfo[id] = rec;
    countIn(id, rec);
}

const tagTOOL_INFO* ToolModel::GetToolInfo(const int& id) const {
    const auto held = mAllToolInfo.find(id);
    // The pointer leads into the map: it stays good while other items come and go, but not after
    // this item is removed or the bag is cleared.
    return held != mAllToolInfo.end() ? &held->second : nullptr;
}

const tagTOOL_INFO* ToolModel::GetToolInfoBytemplateId(const int& templateId) const {
    const auto found = mByTemplate.find(templateId);
    return found != mByTemplate.end() ? GetToolInfo(*found->second.ids.begin()) : nullptr;
}

int ToolModel::getToolTemplateId(const int& id) {
    const tagTOOL_INFO* item = GetToolInfo(id);
    return item != nullptr ? item->templateId : -1;
}

int ToolModel::getToolResidByTemplateId(const int& templateId) {
    RowData* row = rowOrLog(DataManager::getInstance()->searchToolById(templateId), "ToolModel", DATA_TOOL, templateId);
    return row != nullptr ? row->getIntData("resId") : -1;
}

int ToolModel::getToolResidById(const int& id) {
    const tagTOOL_INFO* item = GetToolInfo(id);
    return item != nullptr ? item->resId : -1;
}

std::string ToolModel::GetToolImgFilename(const int& templateId) {
    // Without an item row the resource id passed on is -1.
    return GetToolImgFilenameByResId(getToolResidByTemplateId(templateId));
}

std::string ToolModel::GetToolImgFilenameById(const int& id) { return GetToolImgFilenameByResId(getToolResidById(id)); }

std::string ToolModel::GetToolImgFilenameByResId(const int& resId) { return ResourceUtils::getSmallIconPath(resId); }

void ToolModel::removeTool(int id) {
    const auto held = mAllToolInfo.find(id);
    if (held == mAllToolInfo.end()) return;
    // Before the erase, since both arguments refer to the element being erased.
    countOut(held->first, held->second);
    mAllToolInfo.erase(held);
}

void ToolModel::clearToolInfo() {
    mAllToolInfo.clear();
    mByTemplate.clear();
}

int ToolModel::searchNumByTemplateId(int templateId) const {
    const auto found = mByTemplate.find(templateId);
    return found != mByTemplate.end() ? saturated(found->second.stack) : 0;
}

int ToolModel::searchHeroDebrisNum(int templateId) {
    RowData* hero =
        rowOrLog(DataManager::getInstance()->searchToolById(templateId), "ToolModel", DATA_TOOL, templateId);
    if (hero == nullptr) return 0;
    const tagTOOL_INFO* chips = GetToolInfoBytemplateId(hero->getIntData("transNeed"));
    // Only the first held stack counts, not the sum: stacks of 30 and 20 give 30, where
    // searchNumByTemplateId gives 50.
    return chips != nullptr ? chips->stack : 0;
}

int ToolModel::searchHeroDebrisMaxNum(int templateId) {
    DataManager* tables = DataManager::getInstance();
    RowData* hero = rowOrLog(tables->searchToolById(templateId), "ToolModel", DATA_TOOL, templateId);
    if (hero == nullptr) return -1;
    RowData* chip = rowOrLog(tables->searchToolById(hero->getIntData("transNeed")), "ToolModel", DATA_TOOL,
                             hero->getIntData("transNeed"));
    // The amount stands in the chip's own row, reached through the hero row's "transNeed"; -1
    // means either row is missing.
    return chip != nullptr ? chip->getIntData("amount") : -1;
}

int ToolModel::searchPutOnEquip(EQUIP_ITEM_TYPE slot) {
    for (const auto& [id, item] : mAllToolInfo) {
        // The map runs in ascending id order, so the first match is the lowest id. A warePetId of
        // 0 or less means unworn.
        if (item.locat == kEquipLocation && item.warePetId <= 0 && item.partTyp == slot) return id;
    }
    return -1;
}

int ToolModel::searchPutOnEquipNum(int templateId) {
    int count = 0;
    for (const auto& [id, item] : mAllToolInfo) {
        // Counts records, not their stacks.
        if (item.templateId == templateId && item.warePetId <= 0) ++count;
    }
    return count;
}

int ToolModel::getEquipPRI(int slot) {
    switch (slot) {
        case EQUIP_ITEM_TYPE_WEAPON: return 1;
        case EQUIP_ITEM_TYPE_HAT: return 2;
        case EQUIP_ITEM_TYPE_CLOTHES: return 3;
        case EQUIP_ITEM_TYPE_EARRINGS: return 4;
        case EQUIP_ITEM_TYPE_HORSE: return 5;
        case EQUIP_ITEM_TYPE_BOOK: return 6;
        default: return 999;
    }
}

bool ToolModel::equipCanAdv(const int& id) {
    const tagTOOL_INFO* item = GetToolInfo(id);
    if (item == nullptr) return false;
    // Looked up without rowOrLog, so equipment that has no advance row simply cannot advance and
    // leaves no log line.
    RowData* row = DataManager::getInstance()->searchEquipmentAdvancedById(item->templateId);
    if (row == nullptr) return false;
    for (int i = 0; i < 3; ++i) {
        if (!materialHeld(row->getIntData(kAdvanceMaterialColumns[i]), row->getIntData(kAdvanceAmountColumns[i])))
            return false;
    }
    return true;
}

bool ToolModel::equipAdvMatNumIsFull(const std::string& idColumn, const std::string& amountColumn, RowData* row) {
    return materialHeld(row->getIntData(idColumn), row->getIntData(amountColumn));
}

bool ToolModel::materialHeld(int material, int amount) const {
    // An empty cell reads as -1: no requirement.
    if (material == -1 || amount == -1) return true;
    const tagTOOL_INFO* held = GetToolInfoBytemplateId(material);
    // An amount of 0 still asks for one held item of the material.
    return held != nullptr && held->stack >= amount;
}

void ToolModel::searchShopCardOder() {
    const tagTOOL_INFO* coin = GetToolInfoBytemplateId(toolSystemValue(kCoinTicketRow));
    const tagTOOL_INFO* gold = GetToolInfoBytemplateId(toolSystemValue(kGoldTicketRow));
    const int coinCount = coin != nullptr ? coin->stack : 0;
    const int goldCount = gold != nullptr ? gold->stack : 0;
    // Told 0 first on every call, so the mark goes out when the last ticket is used; 1 follows
    // only if either ticket is held.
    ToolHooks::drawTicketHeld(0);
    if (coinCount <= 0 && goldCount <= 0) return;
    ToolHooks::drawTicketHeld(1);
    notifyChange(kNotifyDrawTicket);
}

void ToolModel::searchCommonShopOder() {
    const tagTOOL_INFO* token = GetToolInfoBytemplateId(toolSystemValue(kShopTokenRow));
    if (token == nullptr || token->stack < 1) return;
    bool held = true;
    // Observers get a pointer to a local, valid only until this call returns, so they must not
    // keep it. Without a token no notification is sent.
    notifyChange(kNotifyShopToken, &held);
}

void ToolModel::updateBackpackUsedCount(const int& used, const int& total) {
    mBackpackUsedCount = used;
    mBackpackTotleCount = total;
}

// Replaces the earlier rewards; null or anything but an array leaves the list empty.
void ToolModel::setUsedBoxInfo(const Json::Value& list) { mUsedBoxInfo = boxInfoOf(list); }

void ToolModel::setExchangeInfo(const Json::Value& list) { mExchangeInfo = boxInfoOf(list); }
