#pragma once

#include <optional>
#include <vector>

// The refresh price ladder "a|b|c" of every shop: the n-th refresh of the day costs the
// n-th price, and every refresh past the list the last one.
namespace refreshPrice {

// Null for an empty ladder.
std::optional<int> onLadder(const std::vector<int>& prices, int usedToday);
// The ladder of a ToolSystem row; null (logged) when the row is missing or holds no price.
std::optional<int> fromToolSystem(int rowId, int usedToday);

}  // namespace refreshPrice
