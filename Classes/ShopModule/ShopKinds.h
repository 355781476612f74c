#pragma once

#include "ShopModule/ShopBase.h"
#include "ShopModule/ShopRecords.h"

#include <memory>

// The kind object of a hub kind: general goods (0 and 3), refining (1), arena (4), trial
// (5), guild (6); null for a kind without one (2, 10).
std::unique_ptr<ShopBase> makeShopKind(SHOP_TYPE kind);
