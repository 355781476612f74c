#pragma once

#include "ShopModule/ShopRecords.h"
#include "Utils/Text/JsonReader.h"

#include <vector>

class ICommListener;

// The goods (12019) and purchase (12020) commands as the hub and the mystery shop send
// and read them alike.
namespace shopCommands {

// Sent for the owner in the request ledger, so only its controller parses the reply.
void sendGoods(int kind, int flag, const ICommListener* owner);
void sendPurchase(int pos, int kind, const ICommListener* owner);
// The "storeItemList" of a goods reply's data, in the reply's order.
std::vector<tagShopItemParam> readGoods(const Json::Value& data, SHOP_TYPE shopType);
// The bag's size and changed items a reply's data carries.
void applyBag(const Json::Value& data);

}  // namespace shopCommands
