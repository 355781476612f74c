#pragma once

#include "Refinery/RefineryNode.h"

#include <optional>
#include <vector>

// What the refinery offers and what it is predicted to yield; the server decides the real
// outcome. The screen's CalculationOther, CalculationChip and setGetDanCount call these.
namespace refinery {

constexpr int kBaGuaItemType = 6;
constexpr int kJiuGongItemType = 3;

// The owned items of type 6 cut into piles of at most a stack: lower quality first, larger
// piles first within one quality.
std::vector<REFINERY_NODE> baGuaPiles();
// The owned items of type 3 that the item table knows, cut into piles: larger piles first.
std::vector<REFINERY_NODE> jiuGongPiles();
// One stack cut into piles of at most `maxStack` units, the remainder last.
std::vector<REFINERY_NODE> cutIntoPiles(int templateId, int stack, int maxStack);

// Currency one unit of the template yields, from the first smelter row of its type and
// quality (0 when none matches); nothing when the item table lacks the template.
std::optional<int> unitYield(int templateId);
// `total` with the yield of `amount` units added (or taken away); nothing when the item
// table lacks the template.
std::optional<int> danCountAfter(int total, int templateId, bool add, int amount);

}  // namespace refinery
