/*
 * Sorts lists of item pointers in place, leaving the items themselves untouched. The comparators
 * return false for equal items, as std::sort requires, so a new rule must use < or > and not <= or
 * >=. std::sort is not stable, so items that tie may come out in any order.
 */
#include "ToolModule/ToolModel.h"

#include <algorithm>

namespace {

bool byQualityThenStack(const tagTOOL_INFO* a, const tagTOOL_INFO* b) {
    // Quality 4 with a stack of 1 comes before quality 3 with a stack of 99.
    if (a->itemQua != b->itemQua) return a->itemQua > b->itemQua;
    return a->stack > b->stack;
}

bool byStack(const tagTOOL_INFO* a, const tagTOOL_INFO* b) { return a->stack > b->stack; }

// The whole bag: by location, then each location by its own rule.
bool inBagOrder(const tagTOOL_INFO* a, const tagTOOL_INFO* b) {
    if (a->locat != b->locat) return a->locat < b->locat;
    switch (a->locat) {
        case TOOL_TYPE_CONSUME:
        case TOOL_TYPE_MATERIAL: return byQualityThenStack(a, b);
        case TOOL_TYPE_HERO_CHIP: return byStack(a, b);
        // Other locations put the higher instance id first.
        default: return a->id > b->id;
    }
}

}  // namespace

void ToolModel::sortAllTools(std::vector<const tagTOOL_INFO*>& tools) { std::sort(tools.begin(), tools.end(), inBagOrder); }

void ToolModel::sortConsumeTools(std::vector<const tagTOOL_INFO*>& tools) {
    std::sort(tools.begin(), tools.end(), byQualityThenStack);
}

void ToolModel::sortMaterialTools(std::vector<const tagTOOL_INFO*>& tools) {
    std::sort(tools.begin(), tools.end(), byQualityThenStack);
}

void ToolModel::sortHeroToolsChip(std::vector<const tagTOOL_INFO*>& tools) { std::sort(tools.begin(), tools.end(), byStack); }

void ToolModel::sortEquipTools(std::vector<const tagTOOL_INFO*>& tools) {
    std::sort(tools.begin(), tools.end(), [](const tagTOOL_INFO* a, const tagTOOL_INFO* b) {
        // Slots getEquipPRI does not know rank 999 and go last.
        return getEquipPRI(a->partTyp) < getEquipPRI(b->partTyp);
    });
}
