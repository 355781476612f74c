/*
 * Builds the goods and purchase requests and turns reply data into item records and bag updates.
 * Both senders go through send, which notes the owner in the ledger, and the owning controller
 * later hands the reply's data to readGoods and applyBag.
 */
#include "ShopModule/ShopCommands.h"

#include "Communication/SocketCommunicator.h"
#include "ShopModule/ShopRequestLedger.h"
#include "ToolModule/ToolModel.h"

namespace shopCommands {

namespace {

void send(int command, const Json::Value& body, const ICommListener* owner) {
    // The owner is recorded before the message goes out, so it is known whenever the reply is
    // handled.
    ShopRequestLedger::getInstance()->record(command, owner);
    SocketCommunicator::getInstance()->sendMessage(command, reply::compact(body).c_str());
}

}  // namespace

void sendGoods(int kind, int flag, const ICommListener* owner) {
    Json::Value body;
    body["storeTyp"] = kind;
    body["flag"] = flag;
    send(ShopRequestLedger::kGoods, body, owner);
}

void sendPurchase(int pos, int kind, const ICommListener* owner) {
    Json::Value body;
    body["pos"] = pos;
    body["storeTyp"] = kind;
    send(ShopRequestLedger::kPurchase, body, owner);
}

std::vector<tagShopItemParam> readGoods(const Json::Value& data, SHOP_TYPE shopType) {
    std::vector<tagShopItemParam> goods;
    const Json::Value& list = reply::array(data, "storeItemList");
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        const Json::Value& cell = list[i];
        tagShopItemParam entry;
        entry.shopType = shopType;
        // index is the place in this list, while pos is the reply's own number, the field a
        // purchase request names.
        entry.index = static_cast<int>(i);
        entry.id = reply::toInt(cell, "id", -1);
        entry.amount = reply::toInt(cell, "amount");
        entry.price = reply::toInt(cell, "price");
        entry.costType = reply::toInt(cell, "costTyp");
        entry.buyLimit = reply::toInt(cell, "buyLimit", -1);
        entry.bought = reply::toInt(cell, "flag");
        entry.pos = reply::toInt(cell, "pos");
        // A buyLimit of -1 means no limit. With a limit of 3, an item bought twice is still
        // purchasable and one bought three times is not.
        entry.purchasable = entry.buyLimit == -1 || entry.bought < entry.buyLimit;
        goods.push_back(entry);
    }
    return goods;
}

void applyBag(const Json::Value& data) {
    ToolModel* bag = ToolModel::getInstance();
    bag->updateBackpackUsedCount(reply::toInt(data, "pkgUsesize"), reply::toInt(data, "pkgsize"));
    bag->updateToolJsonData(reply::array(data, "itemList"), nullptr, nullptr);
}

}  // namespace shopCommands
