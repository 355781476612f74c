#pragma once

#include "ShopModule/ShopRecords.h"
#include "Utils/Text/JsonReader.h"

#include <vector>

// The parts of the goods (12019) and purchase (12020) replies the hub and the mystery
// shop read alike.
namespace shopReply {

// The "storeItemList" of a goods reply's data, in the reply's order.
std::vector<tagShopItemParam> goods(const Json::Value& data, SHOP_TYPE shopType);
// The bag's size and changed items a reply's data carries.
void applyBag(const Json::Value& data);

}  // namespace shopReply
