/*
 * Works out what can be done to a piece of equipment and what it would give: previews, costs,
 * refusal codes, upgrade materials and the places an item drops. Most answers start from an item
 * id, find the owned record in ToolModel, then read its table rows by template id; refinement
 * instead uses a row number built from the wearer, part and refine level. The checks share one
 * Piece lookup, and the previews build their attribute lines from one value formula. Preview
 * methods fill a caller's struct and leave fields alone when a row is missing. The drop list is
 * kept in members and reused while the same template is asked for.
 */
#include "SmithyModule/SmithyModel.h"

#include "ChapterModule/ChapterModel.h"
#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroParam.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Numbers/SaturatedInt.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/DataTable.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Tables/TableColumn.h"
#include "Utils/Tables/TableRows.h"
#include "Utils/Text/StringFormat.h"
#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>

namespace {

// Table values at or below this count as nothing, which also covers the -1 of an empty cell.
constexpr double kEpsilon = 0.000001;
// These two rows of the tool system table hold, in their value column, the comma-separated
// material templates for horses and books.
constexpr int kHorseMaterialsRow = 10109;
constexpr int kBookMaterialsRow = 10110;
// The item count above which every unit available is given in the order found.
constexpr int kAllUnits = 5;

// Ties an attribute kind to its table columns and its display text. The same column names are read
// from both the Equipment and the refine tables.
struct AttrColumns {
    // A value above kEpsilon here means the piece has the kind; for kinds with a growth column it
    // is also the base value.
    const char* presence;
    const char* growth;  // null: the kind has no value columns
    // Key into the common text table, used by getUINameByAttrType.
    int label;
};

// Indexed directly by SMITHY_EQU_ATTR_TYPE, so the order must follow the enum. A missing entry at
// the end would be left with null column names. The Coe kinds share the label of their plain kind:
// iniHp and iniHpCoe both use 10008.
const AttrColumns kAttrColumns[SMITHY_EQU_ATTR_TYPE_COUNT] = {
    {"iniHp", "groHp", 10008},         {"iniAtk", "groAtk", 10009},       {"iniPdd", "groPdd", 10010},
    {"iniMdd", "groMdd", 10011},       {"iniHpCoe", "groHpCoe", 10008},   {"iniAtkCoe", "groAtkCoe", 10009},
    {"iniPddCoe", "groPddCoe", 10010}, {"iniMddCoe", "groMddCoe", 10011}, {"iniCriPrb", nullptr, 10014},
    {"iniCriRes", nullptr, 10015},     {"iniHit", nullptr, 10012},        {"iniMiss", nullptr, 10013},
};

// The columns the red dots read for every piece of every hero.
const TableColumn kPartColumn("partTyp");
const TableColumn kMaxLevelColumn("maxLevel");
const TableColumn kQualityCostColumn("quaCoe");
const TableColumn kLevelCostColumn("aCoe");
const TableColumn kBaseCostColumn("bCoe");
const TableColumn kValueColumn("value");
const TableColumn kNeedLevelColumn("level");
const TableColumn kCostCoinColumn("costCoin");
const TableColumn kTrialsColumn("trials");
const TableColumn kPvpColumn("pvp");
const TableColumn kTrialsGoldColumn("trialsGold");
const TableColumn kPvpGoldColumn("pvpGold");
const TableColumn kIconColumn("icon");
const TableColumn kNameColumn("name");
const TableColumn kGoldColumn("gold");
const TableColumn kFateColumn("fate");
const TableColumn kSkillColumn("skillDes");
// A refine or advance row's three materials: id, amount and the gold per missing unit.
const TableColumn kMaterialColumns[3] = {TableColumn("mat1Id"), TableColumn("mat2Id"), TableColumn("mat3Id")};
// Index i here and in kUnitGoldColumns belongs to the material at index i of kMaterialColumns.
const TableColumn kAmountColumns[3] = {TableColumn("amount1"), TableColumn("amount2"), TableColumn("amount3")};
const TableColumn kUnitGoldColumns[3] = {TableColumn("gold1"), TableColumn("gold2"), TableColumn("gold3")};

// Guards the indexing of kAttrColumns, since a kind may be cast from any integer.
bool validKind(SMITHY_EQU_ATTR_TYPE kind) { return kind >= 0 && kind < SMITHY_EQU_ATTR_TYPE_COUNT; }

bool isOpen(FUNCTION_TYPE function) { return GuideManager::getInstance()->isFunctionOpen(function, false); }

const tagTOOL_INFO* ownedItem(int id) { return ToolModel::getInstance()->GetToolInfo(id); }

tagAttrParam attrLine(SMITHY_EQU_ATTR_TYPE kind, float before, float after) {
    tagAttrParam line;
    line.eType = kind;
    line.strName = SmithyModel::getUINameByAttrType(kind);
    line.dValue = before;
    // A drop is shown as no gain: 120 before and 100 after gives 0, not -20.
    line.dAdd = std::max(0.0f, after - before);
    return line;
}

// Visits the refine row's materials as (template id, needed), each id once: its first
// column wins. Stops at the first visit that answers false; false then.
template <typename Visit>
bool visitRefineMaterials(const RowData& row, Visit visit) {
    int seen[3];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const int material = row.getIntData(kMaterialColumns[i]);
        // -1 is an empty cell. Only the first `count` slots of `seen` are searched because the
        // rest are not set yet. With ids 7, 7, -1 and amounts 2, 3, the visitor gets (7, 2) once.
        if (material == -1 || std::find(seen, seen + count, material) != seen + count) continue;
        seen[count++] = material;
        if (!visit(material, row.getIntData(kAmountColumns[i]))) return false;
    }
    return true;
}

// The refine row's materials: template id to [owned, needed].
void addMaterials(const RowData& row, std::map<int, std::vector<int>>& materials) {
    visitRefineMaterials(row, [&materials](int material, int needed) {
        // An id already in the caller's map keeps its entry, so the map should start empty for a
        // fresh preview.
        if (materials.count(material) == 0)
            materials[material] = {ToolModel::getInstance()->searchNumByTemplateId(material), needed};
        return true;
    });
}

// An empty cell reads as -1: it must not lower a gold sum.
int cellOrZero(const RowData& row, const TableColumn& column) { return std::max(0, row.getIntData(column)); }

// The advance row's materials: [owned, needed] per id (the first column of an id wins), and
// the gold that buys the missing units of every column.
int addAdvanceMaterials(const RowData& row, std::map<int, std::vector<int>>& materials) {
    long long gold = 0;
    for (int i = 0; i < 3; ++i) {
        const int material = row.getIntData(kMaterialColumns[i]);
        if (material == -1) continue;
        const int owned = ToolModel::getInstance()->searchNumByTemplateId(material);
        const int need = row.getIntData(kAmountColumns[i]);
        // Only the display entry is limited to the first column of an id; the gold below is still
        // added for a repeated one.
        if (materials.count(material) == 0) materials[material] = {owned, need};
        const long long missing = std::max(0LL, static_cast<long long>(need) - owned);
        // Needing 5 with 2 owned at 10 gold a unit adds 30; owning 8 adds nothing. The product is
        // taken in long long, so it is not cut to an int before saturatedInt sees it.
        gold = saturatedInt(gold + static_cast<long long>(cellOrZero(row, kUnitGoldColumns[i])) * missing);
    }
    return saturatedInt(gold);
}

// The templates that strengthen a war-horse or war-book (in the setting's order); none for
// any other part.
std::vector<int> materialTemplates(int part) {
    std::vector<int> templates;
    // Returning early also keeps ordinary parts from looking up a setting row that does not
    // concern them.
    if (part != EQUIP_ITEM_TYPE_HORSE && part != EQUIP_ITEM_TYPE_BOOK) return templates;
    const int settingRow = part == EQUIP_ITEM_TYPE_HORSE ? kHorseMaterialsRow : kBookMaterialsRow;
    const RowData* setting = rowOrLog(DataManager::getInstance()->searchToolSystemById(settingRow), "SmithyModel",
                                      DATA_TOOL_SYSTEM, settingRow);
    if (setting != nullptr) StringFormat::parseCsvStringVec(setting->getStringData(kValueColumn), templates);
    return templates;
}

// One piece as the three checks read it: its record and rows are looked up once for all
// of them, since the red dots run the checks for every piece of every hero.
struct Piece {
    int id = 0;
    const tagTOOL_INFO* item = nullptr;
    const RowData* equipment = nullptr;
    const RowData* advance = nullptr;
    int part = 0;  // 0 without the item or its Equipment row
};

Piece pieceOf(int id) {
    Piece piece;
    piece.id = id;
    piece.item = ownedItem(id);
    // An unheld id leaves both rows null and the part 0, which the checks must allow for.
    if (piece.item == nullptr) return piece;
    DataManager* data = DataManager::getInstance();
    piece.equipment = rowOrLog(data->searchEquipmentById(piece.item->templateId), "SmithyModel", DATA_EQUIPMENT,
                               piece.item->templateId);
    // Looked up without logging, because a piece that cannot advance further simply has no row
    // here.
    piece.advance = data->searchEquipmentAdvancedById(piece.item->templateId);
    if (piece.equipment != nullptr) piece.part = piece.equipment->getIntData(kPartColumn);
    return piece;
}

// The refine row of the worn item at that refine level, or -1.
int refineRowOf(const tagTOOL_INFO& item, int part, int refineLevel) {
    // The row depends on who wears the piece, so the same item gives another row after it moves to
    // another hero.
    const HeroParam* wearer = HeroModel::getInstance()->searchHeroById(item.warePetId);
    // Only a worn piece has refine rows: they belong to the wearer's template.
    if (wearer == nullptr) return -1;
    // Hero template 12, part 3 and refine level 5 give 1200 + 30 + 5 = 1235. The sum is made in
    // long long so that a large template id cannot overflow before the range test.
    const long long row = static_cast<long long>(wearer->templateId) * 100 + static_cast<long long>(part) * 10 +
                          static_cast<long long>(refineLevel);
    // A hostile id names no row; the next level's row (id + 1) must stay in range too.
    if (row < 0 || row >= std::numeric_limits<int>::max()) return -1;
    return static_cast<int>(row);
}

int strengthenCost(const tagTOOL_INFO& item, const RowData& equipment) {
    // The cost is a quadratic in the strengthen level: with coefficients 2, 3 and 10, level 5
    // costs 50 + 15 + 10 = 75.
    const float level = static_cast<float>(item.advLvl);
    const float cost = ((equipment.getFloatData(kQualityCostColumn) * level) * level +
                        equipment.getFloatData(kLevelCostColumn) * level) +
                       equipment.getFloatData(kBaseCostColumn);
    // Table coefficients can make the sum leave the integers (or not be a number at all).
    if (!(cost > static_cast<float>(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
    // Both tests are written negated so that a NaN, which fails every comparison, is caught by the
    // first one. The int maximum rounds up to 2^31 as a float, so a value strictly below it fits
    // the cast.
    if (!(cost < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
    return static_cast<int>(cost);
}

// The strengthen preview's levels and advance flag, without its attribute lines.
SMITHY_OP_TYPE opTypeOf(const Piece& piece) {
    // An unheld piece is judged by the defaults of tagQH_Param, the values a preview has before
    // getQHParam fills it.
    const tagQH_Param cleared;
    int level = cleared.nLevel;
    int maxLevel = cleared.nMaxLevel;
    bool canAdvance = cleared.bCanAdv;
    if (piece.item != nullptr) {
        level = piece.item->advLvl;
        if (piece.equipment != nullptr) maxLevel = piece.equipment->getIntData(kMaxLevelColumn);
        canAdvance = piece.advance != nullptr;
    }
    // Level 40 of 40 with an advance row means advance, and 39 of 40 means strengthen. Level 40 of
    // 40 without an advance row also answers strengthen, and strengthenRefusal then reports the
    // cap as -2.
    return level >= maxLevel && canAdvance ? SMITHY_OP_TYPE_JJ : SMITHY_OP_TYPE_QH;
}

int strengthenRefusal(const Piece& piece) {
    // The first failing test decides the code the caller gets, so reordering the tests changes
    // what is reported. -6 means the function is locked and -8 that the piece is due to advance
    // instead.
    if (!isOpen(FUNC_EQUIP_STRENGTHEN)) return -6;
    if (opTypeOf(piece) != SMITHY_OP_TYPE_QH) return -8;
    const tagTOOL_INFO* item = piece.item;
    const RowData* equipment = piece.equipment;
    // Parts below the horse pay in coin. Part 0, meaning no item or no Equipment row, also comes
    // this way, hence the null tests before any field is read.
    if (piece.part < EQUIP_ITEM_TYPE_HORSE) {
        if (item == nullptr) return -4;
        if (equipment == nullptr) return -1;
        if (item->advLvl >= equipment->getIntData(kMaxLevelColumn)) return -2;
        if (MainModel::getInstance()->getMainParam()->coin < strengthenCost(*item, *equipment)) return -3;
        return 0;
    }
    // From here the piece is a horse or a later part. Its part was read from the item's own
    // Equipment row, so the item is held. These parts pay with material units and not with coin.
    if (!isOpen(FUNC_EQUIP_HIGH_SLOTS)) return -7;
    if (equipment == nullptr) return -1;
    if (item->advLvl >= equipment->getIntData(kMaxLevelColumn)) return -2;
    // Whether getQHMaterial_HorseBook(id, 1, nullptr) would give a unit, without listing one.
    const std::vector<int> materials = materialTemplates(piece.part);
    ToolModel* store = ToolModel::getInstance();
    const bool anyUnit = std::any_of(materials.begin(), materials.end(), [store](int templateId) {
        // Both conditions are needed: the list is built from the store's record, so a count
        // without a record yields no unit.
        return store->searchNumByTemplateId(templateId) > 0 && store->GetToolInfoBytemplateId(templateId) != nullptr;
    });
    if (!anyUnit) return -5;
    return 0;
}

int advanceRefusal(const Piece& piece) {
    // As in strengthenRefusal, the first failing test gives the code. Lock, item, row and hero
    // level come before the question whether the piece is ready to advance at all (-10).
    if (!isOpen(FUNC_EQUIP_ADVANCE)) return -8;
    const tagTOOL_INFO* item = piece.item;
    if (item == nullptr) return -1;
    const RowData* advance = piece.advance;
    if (advance == nullptr) return -2;
    if (HeroModel::getInstance()->getMainHeroLevel() < advance->getIntData(kNeedLevelColumn)) return -5;
    if (opTypeOf(piece) != SMITHY_OP_TYPE_JJ) return -10;
    const int part = piece.part;
    if (part >= EQUIP_ITEM_TYPE_HORSE && !isOpen(FUNC_EQUIP_HIGH_SLOTS)) return -9;
    const MainParam* player = MainModel::getInstance()->getMainParam();
    // Horses are gated by trials and books by score. A negative counter is raised to 0, so it
    // still passes a requirement left empty, which reads as -1.
    if (part == EQUIP_ITEM_TYPE_HORSE && std::max(0, player->trials) < advance->getIntData(kTrialsColumn)) return -6;
    if (part == EQUIP_ITEM_TYPE_BOOK && std::max(0, player->score) < advance->getIntData(kPvpColumn)) return -6;
    if (part > EQUIP_ITEM_TYPE_BOOK) return -6;
    // Parts below the horse are put to the item store by item id; horses and books were settled by
    // their counters above.
    if (part < EQUIP_ITEM_TYPE_HORSE && !ToolModel::getInstance()->equipCanAdv(piece.id)) return -4;
    if (player->coin < advance->getIntData(kCostCoinColumn)) return -3;
    if (piece.equipment != nullptr && item->advLvl < piece.equipment->getIntData(kMaxLevelColumn)) return -7;
    return 0;
}

int refineRefusal(const Piece& piece) {
    if (!isOpen(FUNC_EQUIP_REFINE)) return -1;
    if (piece.part >= EQUIP_ITEM_TYPE_HORSE && !isOpen(FUNC_EQUIP_HIGH_SLOTS)) return -4;
    // What the refine preview would say of its top level and materials, without its names:
    // a piece not held previews nothing, which refuses nothing.
    const tagTOOL_INFO* item = piece.item;
    if (item == nullptr) return 0;
    // Tested before any row is read, because there is no further level to pay for.
    if (item->level >= SmithyModel::kTopRefineLevel) return -2;
    const RowData* refine =
        rowOrLog(DataManager::getInstance()->searchEquipmentQuenchById(refineRowOf(*item, piece.part, item->level)),
                 "SmithyModel", DATA_QUENCH, refineRowOf(*item, piece.part, item->level));
    if (refine == nullptr) return 0;
    const ToolModel* store = ToolModel::getInstance();
    // Stops at the first shortage. Repeated ids count once with their first amount, the same rule
    // addMaterials follows, so the check agrees with the materials the preview shows.
    const bool enough = visitRefineMaterials(
        *refine, [store](int material, int needed) { return store->searchNumByTemplateId(material) >= needed; });
    return enough ? 0 : -3;
}

}  // namespace

int SmithyModel::getEquType(int id) {
    const tagTOOL_INFO* item = ownedItem(id);
    // 0 stands for both an unheld id and a missing Equipment row; callers use it as "not
    // equipment".
    if (item == nullptr) return 0;
    const RowData* row = rowOrLog(DataManager::getInstance()->searchEquipmentById(item->templateId), "SmithyModel",
                                  DATA_EQUIPMENT, item->templateId);
    return row != nullptr ? row->getIntData(kPartColumn) : 0;
}

int SmithyModel::calcCLId(int id) {
    const tagTOOL_INFO* item = ownedItem(id);
    return item != nullptr ? calcCLId(item, item->level) : -1;
}

int SmithyModel::calcCLId(const tagTOOL_INFO* item, int refineLevel) {
    // The part is read through getEquType from the item's id, so the record must still be in the
    // store. The level is free, which lets a preview ask for a level the piece has not reached.
    return item != nullptr ? refineRowOf(*item, getEquType(item->id), refineLevel) : -1;
}

std::string SmithyModel::getUINameByAttrType(SMITHY_EQU_ATTR_TYPE kind) {
    // An out-of-range kind gives an empty name instead of reading past the column table.
    if (!validKind(kind)) return "";
    return DataManager::getInstance()->searchCommonTexdtById(kAttrColumns[kind].label);
}

void SmithyModel::getEquAttrType(int id, std::vector<SMITHY_EQU_ATTR_TYPE>& kinds) {
    // Cleared before any early return, so an unknown item leaves an empty list and not the
    // caller's old one.
    kinds.clear();
    const tagTOOL_INFO* item = ownedItem(id);
    if (item == nullptr) return;
    const RowData* row = rowOrLog(DataManager::getInstance()->searchEquipmentById(item->templateId), "SmithyModel",
                                  DATA_EQUIPMENT, item->templateId);
    if (row == nullptr) return;
    // Walks the kinds in enum order, which fixes the order of the attribute lines in all three
    // previews.
    for (int kind = 0; kind < SMITHY_EQU_ATTR_TYPE_COUNT; ++kind) {
        if (row->getFloatData(kAttrColumns[kind].presence) > kEpsilon) {
            kinds.push_back(static_cast<SMITHY_EQU_ATTR_TYPE>(kind));
        }
    }
}

void SmithyModel::getBase_Add_ByTemplateId(int rowId, SMITHY_OP_TYPE op, SMITHY_EQU_ATTR_TYPE kind, float& base,
                                           float& growth) {
    DataManager* data = DataManager::getInstance();
    const RowData* row = nullptr;
    // What `rowId` means depends on `op`: an Equipment template for strengthening, a refine row
    // for refining. Any other `op` finds no row.
    if (op == SMITHY_OP_TYPE_QH) row = rowOrLog(data->searchEquipmentById(rowId), "SmithyModel", DATA_EQUIPMENT, rowId);
    if (op == SMITHY_OP_TYPE_CL)
        row = rowOrLog(data->searchEquipmentQuenchById(rowId), "SmithyModel", DATA_QUENCH, rowId);
    // Returns without touching the outputs, so callers set them to 0 first and a missing row then
    // adds nothing to the sum.
    if (row == nullptr || !validKind(kind)) return;
    const AttrColumns& columns = kAttrColumns[kind];
    // The kinds without value columns read as absent.
    const bool valued = columns.growth != nullptr;
    base = valued ? row->getFloatData(columns.presence) : -1.0f;
    growth = valued ? row->getFloatData(columns.growth) : -1.0f;
    // Turns an empty cell's -1, and the -1 set for kinds without value columns, into 0 so that it
    // cannot lower the total.
    if (base < kEpsilon) base = 0.0f;
    if (growth < kEpsilon) growth = 0.0f;
}

void SmithyModel::getBase_Add(int id, SMITHY_OP_TYPE op, SMITHY_EQU_ATTR_TYPE kind, float& base, float& growth) {
    const tagTOOL_INFO* item = ownedItem(id);
    // An unheld id leaves both outputs as the caller set them.
    if (item != nullptr) getBase_Add_ByTemplateId(item->templateId, op, kind, base, growth);
}

float SmithyModel::calcBaseAttrValueByFormula(float base, float growth, float refineBase, float refineGrowth,
                                              int level) {
    // Level 1 has the base alone, and each later level adds one growth. Base 100 + 20 and growth
    // 10 + 2 at level 5 give 120 + 4 * 12 = 168. The subtraction is made in long long so that the
    // lowest int cannot overflow.
    return (base + refineBase) + static_cast<float>(static_cast<long long>(level) - 1) * (growth + refineGrowth);
}

float SmithyModel::calcBaseAttrValue(int id, SMITHY_EQU_ATTR_TYPE kind, int level) {
    const tagTOOL_INFO* item = ownedItem(id);
    if (item == nullptr) return 0.0f;
    float base = 0.0f, growth = 0.0f, refineBase = 0.0f, refineGrowth = 0.0f;
    getBase_Add(id, SMITHY_OP_TYPE_QH, kind, base, growth);
    // Uses the refine level the piece has now while `level` is free, so two calls with different
    // levels show what strengthening alone adds. A piece nobody wears has no refine row and gets
    // only its Equipment values.
    getBase_Add_ByTemplateId(calcCLId(item, item->level), SMITHY_OP_TYPE_CL, kind, refineBase, refineGrowth);
    return calcBaseAttrValueByFormula(base, growth, refineBase, refineGrowth, level);
}

float SmithyModel::calcBaseAttrValue_JJDstEqu(int templateId, SMITHY_EQU_ATTR_TYPE kind, int level, int refineRow) {
    float base = 0.0f, growth = 0.0f, refineBase = 0.0f, refineGrowth = 0.0f;
    getBase_Add_ByTemplateId(templateId, SMITHY_OP_TYPE_QH, kind, base, growth);
    // The refine row is passed in because the target template is not an owned item from which one
    // could be worked out.
    getBase_Add_ByTemplateId(refineRow, SMITHY_OP_TYPE_CL, kind, refineBase, refineGrowth);
    return calcBaseAttrValueByFormula(base, growth, refineBase, refineGrowth, level);
}

float SmithyModel::calcBaseAttrValue_CL(int id, SMITHY_EQU_ATTR_TYPE kind, int refineLevel) {
    const tagTOOL_INFO* item = ownedItem(id);
    if (item == nullptr) return 0.0f;
    float base = 0.0f, growth = 0.0f, refineBase = 0.0f, refineGrowth = 0.0f;
    getBase_Add(id, SMITHY_OP_TYPE_QH, kind, base, growth);
    // The reverse of calcBaseAttrValue: the strengthen level stays at the piece's own and the
    // refine level varies, so a difference between two calls comes from refining alone.
    getBase_Add_ByTemplateId(calcCLId(item, refineLevel), SMITHY_OP_TYPE_CL, kind, refineBase, refineGrowth);
    return calcBaseAttrValueByFormula(base, growth, refineBase, refineGrowth, item->advLvl);
}

int SmithyModel::getQH_X1_Cost(int id) {
    const tagTOOL_INFO* item = ownedItem(id);
    if (item == nullptr) return 0;
    const RowData* row = rowOrLog(DataManager::getInstance()->searchEquipmentById(item->templateId), "SmithyModel",
                                  DATA_EQUIPMENT, item->templateId);
    // The price of one step from the current level. 0 also stands for an item or row that is not
    // found, so it does not prove the step is free.
    return row != nullptr ? strengthenCost(*item, *row) : 0;
}

int SmithyModel::calcJJLevel(int id) {
    const tagTOOL_INFO* item = ownedItem(id);
    if (item == nullptr) return 0;
    const RowData* advance = DataManager::getInstance()->searchEquipmentAdvancedById(item->templateId);
    // A probe: a piece that advances no further has no row.
    if (advance == nullptr) return item->advLvl;
    // The level kept after advancing is rounded up: factor 0.5 at level 41 gives 20.5, so 21. The
    // two tests below limit it to the int range as strengthenCost does, with NaN caught by the
    // first.
    const float level = std::ceil(advance->getFloatData("factor") * static_cast<float>(item->advLvl));
    if (!(level > static_cast<float>(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
    if (!(level < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
    return static_cast<int>(level);
}

void SmithyModel::getQHParam(int id, tagQH_Param& param) {
    const tagTOOL_INFO* item = ownedItem(id);
    // An unheld id leaves the struct as it came. Attribute lines are appended further down, so
    // pass a fresh struct for each preview.
    if (item == nullptr) return;
    DataManager* data = DataManager::getInstance();
    param.nId = item->id;
    param.nQua = item->itemQua;
    // The icon and name come from the refine row, so an unworn piece, whose row is -1, keeps the
    // struct's own values for them.
    param.nCLId = calcCLId(item, item->level);
    if (const RowData* refine =
            rowOrLog(data->searchEquipmentQuenchById(param.nCLId), "SmithyModel", DATA_QUENCH, param.nCLId)) {
        param.nIcon = refine->getIntData(kIconColumn);
        param.strName = refine->getStringData(kNameColumn);
    }
    if (const RowData* equipment =
            rowOrLog(data->searchEquipmentById(item->templateId), "SmithyModel", DATA_EQUIPMENT, item->templateId)) {
        param.nMaxLevel = equipment->getIntData(kMaxLevelColumn);
    }
    param.nLevel = item->advLvl;
    // At 39 of 40 the next level is 40; at 40 it stays 40, so the attribute lines show a gain of
    // 0. It needs nMaxLevel, which is why the Equipment row is read first.
    param.nNextLevel = param.nLevel < param.nMaxLevel ? param.nLevel + 1 : param.nMaxLevel;
    param.nExp = item->exp;
    if (const RowData* exp = rowOrLog(data->searchEquipmentExp(param.nLevel), "SmithyModel", DATA_EQUIPMENT_EXP,
                                      param.nLevel))
        param.nMaxExp = exp->getIntData("exp");
    param.bCanAdv = data->searchEquipmentAdvancedById(item->templateId) != nullptr;
    // Finished only when no level is left and no advance row exists; a capped piece that can still
    // advance is not at its maximum.
    param.bMax = param.nLevel >= param.nMaxLevel && !param.bCanAdv;
    std::vector<SMITHY_EQU_ATTR_TYPE> kinds;
    getEquAttrType(id, kinds);
    for (const SMITHY_EQU_ATTR_TYPE kind : kinds) {
        // The same formula at two strengthen levels; attrLine keeps the first value and the
        // difference.
        param.vecAttr.push_back(
            attrLine(kind, calcBaseAttrValue(id, kind, param.nLevel), calcBaseAttrValue(id, kind, param.nNextLevel)));
    }
    param.nCost = getQH_X1_Cost(id);
}

void SmithyModel::getJJParam(int id, tagJJ_Param& param) {
    const tagTOOL_INFO* item = ownedItem(id);
    if (item == nullptr) {
        engine::log("SmithyModel::getJJParam: no item %d", id);
        return;
    }
    DataManager* data = DataManager::getInstance();
    param.nId = item->id;
    param.nLevel = item->advLvl;
    param.nQua = item->itemQua;
    param.nCLId = calcCLId(item, item->level);
    if (const RowData* refine =
            rowOrLog(data->searchEquipmentQuenchById(param.nCLId), "SmithyModel", DATA_QUENCH, param.nCLId)) {
        param.nIcon = refine->getIntData(kIconColumn);
        param.strName = refine->getStringData(kNameColumn);
    }
    // Source and target share one item id; advancing changes the template, not the item.
    param.nDstId = param.nId;
    if (const RowData* advance = data->searchEquipmentAdvancedById(item->templateId)) {
        param.nNeedLevel = advance->getIntData(kNeedLevelColumn);
        param.nCostCoin = advance->getIntData(kCostCoinColumn);
        param.nDstTemplateId = advance->getIntData("newItemId");
        param.nDstLevel = calcJJLevel(id);
        // The target's quality comes from the general item table, keyed by the new template, and a
        // missing row is logged and leaves the field as it was.
        if (const RowData* target = data->searchToolById(param.nDstTemplateId)) {
            param.nDstQua = target->getIntData("itemQua");
        } else {
            logMissingRow("SmithyModel::getJJParam", DATA_TOOL, param.nDstTemplateId);
        }
        const int part = getEquType(id);
        if (part == EQUIP_ITEM_TYPE_HORSE) {
            param.nTrials = advance->getIntData(kTrialsColumn);
            // Gold is added to what the struct already holds, another reason to pass a fresh one.
            // Horses add the trials gold, books the pvp gold and lower parts the price of missing
            // materials.
            param.nGold = saturatedInt(static_cast<long long>(param.nGold) + cellOrZero(*advance, kTrialsGoldColumn));
        } else if (part == EQUIP_ITEM_TYPE_BOOK) {
            param.nPvp = advance->getIntData(kPvpColumn);
            param.nGold = saturatedInt(static_cast<long long>(param.nGold) + cellOrZero(*advance, kPvpGoldColumn));
        } else if (part < EQUIP_ITEM_TYPE_HORSE) {
            param.nGold =
                saturatedInt(static_cast<long long>(param.nGold) + addAdvanceMaterials(*advance, param.mapMaterial));
        }
    } else {
        // Without an advance row the target repeats the piece itself, so a screen can still draw
        // both sides.
        param.bMax = true;
        param.nDstTemplateId = item->templateId;
        param.nDstLevel = param.nLevel;
        param.nDstQua = param.nQua;
    }
    // Icon and name belong to the refine row, which advancing keeps, so both sides show the same.
    param.nDstIcon = param.nIcon;
    param.strDstName = param.strName;
    std::vector<SMITHY_EQU_ATTR_TYPE> kinds;
    getEquAttrType(id, kinds);
    for (const SMITHY_EQU_ATTR_TYPE kind : kinds) {
        // The target value uses the new template and the reduced level but the same refine row, so
        // refinement carries over. A target that comes out lower shows a gain of 0 through
        // attrLine.
        param.vecAttr.push_back(
            attrLine(kind, calcBaseAttrValue(id, kind, param.nLevel),
                     calcBaseAttrValue_JJDstEqu(param.nDstTemplateId, kind, param.nDstLevel, param.nCLId)));
    }
}

void SmithyModel::getCLLevels(int id, tagCL_Param& param) {
    const tagTOOL_INFO* item = ownedItem(id);
    if (item == nullptr) return;
    DataManager* data = DataManager::getInstance();
    param.nId = item->id;
    param.nTemplateId = item->templateId;
    param.nQua = item->itemQua;
    param.nCLLevel = item->level;
    // Needs nCLLevel set just above; the target row further down is counted from this one.
    param.nCLId = calcCLId(item, param.nCLLevel);
    param.nLevel = item->advLvl;
    if (const RowData* refine =
            rowOrLog(data->searchEquipmentQuenchById(param.nCLId), "SmithyModel", DATA_QUENCH, param.nCLId)) {
        param.nIcon = refine->getIntData(kIconColumn);
        param.strName = refine->getStringData(kNameColumn);
        param.nGold = refine->getIntData(kGoldColumn);
        param.bFate = refine->getIntData(kFateColumn) == 1;
        param.strSkillDes = refine->getStringData(kSkillColumn);
        // The gold and materials of a step stand in the row of the level being left, not in that
        // of the level reached.
        addMaterials(*refine, param.mapMaterial);
    }
    param.nDstId = param.nId;
    param.nDstQua = param.nQua;
    if (param.nCLLevel < kTopRefineLevel) {
        param.bMax = false;
        param.nDstCLLevel = param.nCLLevel + 1;
        // The refine level is the last term of the row number, so the next level is the next row:
        // 1235 leads to 1236. refineRowOf keeps its result below the int maximum so that this
        // cannot overflow.
        param.nDstCLId = param.nCLId + 1;
        if (const RowData* next =
                rowOrLog(data->searchEquipmentQuenchById(param.nDstCLId), "SmithyModel", DATA_QUENCH, param.nDstCLId)) {
            param.nDstIcon = next->getIntData(kIconColumn);
            param.strDstName = next->getStringData(kNameColumn);
            param.bDstFate = next->getIntData(kFateColumn) == 1;
        }
    } else {
        // At the top level the target copies the current side, which makes each attribute gain 0.
        param.bMax = true;
        param.nDstIcon = param.nIcon;
        param.strDstName = param.strName;
        param.nDstCLLevel = param.nCLLevel;
        param.nDstCLId = param.nCLId;
        param.bDstFate = param.bFate;
    }
}

void SmithyModel::getCLParam(int id, EQUIP_ITEM_TYPE, tagCL_Param& param) {
    if (ownedItem(id) == nullptr) return;
    // Must run before the loop below, which reads the current and target refine levels it stores.
    // The part argument is ignored, since the part is read from the item.
    getCLLevels(id, param);
    std::vector<SMITHY_EQU_ATTR_TYPE> kinds;
    getEquAttrType(id, kinds);
    for (const SMITHY_EQU_ATTR_TYPE kind : kinds) {
        param.vecAttr.push_back(attrLine(kind, calcBaseAttrValue_CL(id, kind, param.nCLLevel),
                                         calcBaseAttrValue_CL(id, kind, param.nDstCLLevel)));
    }
}

// This and the three checks below each look the piece up afresh, so they follow store changes at
// the cost of repeated table reads.
SMITHY_OP_TYPE SmithyModel::checkOpType(int id) { return opTypeOf(pieceOf(id)); }

int SmithyModel::isEquQHValid(int id) { return strengthenRefusal(pieceOf(id)); }

int SmithyModel::isEquJJValid(int id) { return advanceRefusal(pieceOf(id)); }

int SmithyModel::isEquCLValid(int id) { return refineRefusal(pieceOf(id)); }

bool SmithyModel::checkEquState(int id) {
    const Piece piece = pieceOf(id);
    // One lookup serves all three checks, and the first that passes ends the work.
    return strengthenRefusal(piece) == 0 || advanceRefusal(piece) == 0 || refineRefusal(piece) == 0;
}

std::vector<const tagTOOL_INFO*> SmithyModel::getQHMaterial_HorseBook(int id, int count,
                                                                      const std::vector<const tagTOOL_INFO*>* chosen) {
    std::vector<const tagTOOL_INFO*> units;
    std::vector<int> templates = materialTemplates(getEquType(id));
    DataManager* data = DataManager::getInstance();
    auto quality = [data](int templateId) {
        const RowData* row = rowOrLog(data->searchToolById(templateId), "SmithyModel", DATA_TOOL, templateId);
        return row != nullptr ? row->getIntData("itemQua") : -1;
    };
    // Puts the cheapest templates first. A template without an item row has quality -1 and so
    // comes before the rest.
    std::sort(templates.begin(), templates.end(), [&](int a, int b) { return quality(a) < quality(b); });
    ToolModel* store = ToolModel::getInstance();
    // With nothing placed, a few units of the cheapest qualities are all that is asked for:
    // no template needs more than `count` of its units listed.
    const bool few = chosen == nullptr && count < kAllUnits;
    for (const int templateId : templates) {
        int held = store->searchNumByTemplateId(templateId);
        // With 300 units held and `count` 1, only one entry is made. This cannot be done when
        // units are already placed, because those must first be taken out of the full list.
        if (few) held = std::min(held, std::max(0, count));
        if (held <= 0) continue;
        const tagTOOL_INFO* first = store->GetToolInfoBytemplateId(templateId);
        // Each unit of a template is the same pointer repeated, so the list's length, not its
        // distinct entries, is the number of units. The store owns the records.
        if (first != nullptr) units.insert(units.end(), static_cast<size_t>(held), first);
    }
    if (units.empty()) return units;
    // When as many units are placed as exist, nothing is left to offer.
    if (chosen != nullptr && chosen->size() >= units.size()) return {};
    if (chosen != nullptr) {
        for (const tagTOOL_INFO* placed : *chosen) {
            const auto found = std::find(units.begin(), units.end(), placed);
            // Takes out one entry for each placed unit: with A held three times and A placed
            // twice, one A remains. Placed pointers that are not in the list are ignored.
            if (found != units.end()) units.erase(found);
        }
    }
    // A count of 5 or more returns everything left, in template order and without the cut below.
    if (count >= kAllUnits) return units;
    std::sort(units.begin(), units.end(),
              [](const tagTOOL_INFO* a, const tagTOOL_INFO* b) { return a->itemQua < b->itemQua; });
    // Keeps the lowest qualities after the sort; a negative count is read as 0 and gives an empty
    // list.
    if (units.size() > static_cast<size_t>(std::max(0, count))) units.resize(static_cast<size_t>(std::max(0, count)));
    return units;
}

void SmithyModel::loadItemSource(int templateId) {
    // Reuses the list for a repeated template. An empty list is not trusted as a result, so an
    // item without sources is worked out again each time.
    if (templateId == m_nSourceTemplateId && !m_vecEquipSource.empty()) return;
    RowData* item =
        rowOrLog(DataManager::getInstance()->searchToolById(templateId), "SmithyModel", DATA_TOOL, templateId);
    // Comes before the clear, so an unknown template leaves the former list and its template id in
    // place together.
    if (item == nullptr) return;
    m_vecEquipSource.clear();
    m_nSourceTemplateId = templateId;
    std::vector<int> kinds;
    StringFormat::parseCsvStringVec(item->getStringData("dropMethod"), kinds);
    for (const int kind : kinds) {
        // Skips negative entries, such as the -1 that marks an empty cell.
        if (kind < 0) continue;
        if (kind == EQUIP_SOURCE_BARRIER) {
            // The barrier kind does not become a row itself: it expands into a row for each
            // matching drop, possibly none, at this place in the order.
            loadGuanqiaItems(templateId);
        } else {
            EquipSourceItem source;
            source.nSrcType = kind;
            m_vecEquipSource.push_back(source);
        }
    }
}

std::vector<int> SmithyModel::getBarrierListByTemplateId(int templateId) {
    std::vector<int> barriers;
    for (auto& [barrierId, barrier] : DataManager::getInstance()->getDTBarrier()->getTableData()) {
        std::vector<int> rewards;
        StringFormat::parseCsvStringVec(barrier.getStringData("rewardShow"), rewards);
        // A barrier is listed once even if its rewards name the template twice, unlike in
        // loadGuanqiaItems.
        if (std::find(rewards.begin(), rewards.end(), templateId) != rewards.end()) barriers.push_back(barrierId);
    }
    return barriers;
}

bool SmithyModel::isBarrierPassedWithTemplateId(int templateId) {
    const std::vector<int> barriers = getBarrierListByTemplateId(templateId);
    // An item that no barrier drops counts as not passed, and the fight records are not fetched
    // for it.
    if (barriers.empty()) return false;
    tagFightRecordChapterStory story;
    ChapterModel::getInstance()->getFightRecordData(story);
    for (const int barrierId : barriers) {
        for (const auto& [chapterId, records] : story.mapPrevBarrier) {
            for (const auto& [id, record] : records) {
                // One drop barrier with at least one star is enough. Records are compared by their
                // own barrier id, not by the map key.
                if (record.nBarrierId == barrierId && record.nStar > 0) return true;
            }
        }
    }
    return false;
}

void SmithyModel::loadGuanqiaItems(int templateId) {
    engine::log("SmithyModel::loadGuanqiaItems begin %f", getCurrTime());
    DataManager* data = DataManager::getInstance();
    // Taken once before the loop, since the chapters are searched again for each barrier that
    // drops the item.
    const TableRows& chapters = data->getDTChapter()->getTableData();
    for (auto& [barrierId, barrier] : data->getDTBarrier()->getTableData()) {
        std::vector<int> rewards;
        StringFormat::parseCsvStringVec(barrier.getStringData("rewardShow"), rewards);
        // Counts repeats and not just presence: rewards of 7, 9, 7 give 2 for template 7, and so
        // two equal rows at the end.
        const auto drops = std::count(rewards.begin(), rewards.end(), templateId);
        if (drops == 0) continue;
        // Stays 0 when no chapter lists the barrier; otherwise the first chapter found wins.
        int chapterId = 0;
        for (auto& [id, chapter] : chapters) {
            std::vector<int> raids;
            StringFormat::parseCsvStringVec(chapter.getStringData("raids"), raids);
            if (std::find(raids.begin(), raids.end(), barrierId) != raids.end()) {
                chapterId = id;
                break;
            }
        }
        EquipSourceItem source;
        source.nSrcType = EQUIP_SOURCE_BARRIER;
        source.nChapterId = chapterId;
        source.nBarrierId = barrierId;
        source.strBarrierName = barrier.getStringData("name");
        // Appends without clearing, because rows of other source kinds may already be there;
        // loadItemSource does the clearing.
        m_vecEquipSource.insert(m_vecEquipSource.end(), static_cast<size_t>(drops), source);
    }
    engine::log("SmithyModel::loadGuanqiaItems end %f", getCurrTime());
}
