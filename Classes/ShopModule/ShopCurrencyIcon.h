#pragma once

#include <string>

// The icons of the shops' currencies; an empty path leaves an image as its layout has it.
namespace shopcurrency {

// The own currency of a hub shop kind (`SHOP_TYPE`).
std::string forHubKind(int kind);
// The own currency of an exchange shop kind (`ShopType`).
std::string forExchangeKind(int kind);
// An entry's currency by its cost type: 1 gold, 2 coin, 3 `ownIcon`.
std::string forCost(int costType, const std::string& ownIcon);

}  // namespace shopcurrency
