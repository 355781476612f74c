#pragma once

#include "Shopexc/ShopAttr.h"

#include <memory>

// The kind object of an exchange kind (1 arena, 2 trial, 7 and 8 refining); null for
// any other.
std::unique_ptr<ShopAttr> makeShopAttr(int kind);
