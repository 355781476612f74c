// The shops' replies come from the server. The input is text in sections split by lines
// "%%": the texts of a first-page (10024), a goods (12019), a purchase (12020), a draw
// (10019), a refining goods (12011) and a refining purchase (12012) reply, heard by the
// hub, the mystery shop and the exchange shops. The goods and purchase replies arrive four
// times, answering a request of the hub, of a shop that parses nothing, of the mystery
// shop and of the exchange shop: only the owner applies each, so the second delivery
// changes nothing, without a fault or a leak.
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Communication/SocketCommunicator.h"
#include "FuzzReply.h"
#include "FuzzSections.h"
#include "GiftMall/GiftPopModel.h"
#include "MainModule/MainModel.h"
#include "MysteryShop/MysteryShopController.h"
#include "MysteryShop/MysteryShopModel.h"
#include "ShopModule/ShopController.h"
#include "ShopModule/ShopModel.h"
#include "ShopModule/ShopRequestLedger.h"
#include "Shopexc/ShopexcController.h"
#include "Shopexc/ShopexcModel.h"
#include "ToolModule/ToolModel.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {

// Another shop's controller, owner of the second delivery.
struct OtherShop : ICommListener {
    void onRecvMessage(int, const char*) override {}
};

std::vector<int> bagOf(const std::string& text) {
    Json::Value root;
    reply::parse(text.c_str(), root);
    std::vector<int> counts;
    for (const Json::Value& item : reply::array(reply::object(root, "data"), "itemList")) {
        counts.push_back(ToolModel::getInstance()->searchNumByTemplateId(reply::toInt(item, "templateId")));
    }
    return counts;
}

// Delivers as the link does: the ledger first, then the shops.
void deliver(int command, const std::string& text) {
    ShopRequestLedger::getInstance()->onRecvMessage(command, text.c_str());
    ShopController::getInstance()->onRecvMessage(command, text.c_str());
    MysteryShopController::getInstance()->onRecvMessage(command, text.c_str());
    ShopexcController::getInstance()->onRecvMessage(command, text.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    engine::LogCapture quiet;
    const std::vector<std::string> parts = fuzzSections(std::string(reinterpret_cast<const char*>(data), size), 6);
    ShopController* hub = ShopController::getInstance();
    ShopRequestLedger* ledger = ShopRequestLedger::getInstance();
    hub->setRandomSource(std::mt19937(1));
    OtherShop other;
    ShopModel::getInstance()->setShopType(SHOP_TYPE_ZAHUO);
    ShopexcModel::getInstance()->setShopType(SHOP_EXC_PVP);

    deliver(ShopController::kFirstShopPage, parts[0]);
    for (const int command : {ShopRequestLedger::kGoods, ShopRequestLedger::kPurchase}) {
        const std::string& text = parts[command == ShopRequestLedger::kGoods ? 1 : 2];
        ledger->record(command, hub);
        ledger->record(command, &other);
        ledger->record(command, MysteryShopController::getInstance());
        ledger->record(command, ShopexcController::getInstance());
        deliver(command, text);
        const std::vector<int> once = bagOf(text);
        deliver(command, text);
        if (bagOf(text) != once) __builtin_trap();
        deliver(command, text);
        deliver(command, text);
    }
    hub->handleChouOneOrTen(CHOU_TYPE_TEN);
    deliver(ShopController::kDraw, parts[3]);
    ShopexcModel::getInstance()->setShopType(SHOP_EXC_REFINE_8);
    deliver(ShopexcController::kRefineInfo, parts[4]);
    deliver(ShopexcController::kRefineBuy, parts[5]);

    ledger->clear();
    ShopController::destroyInstance();
    ShopModel::destroyInstance();
    MysteryShopController::destroyInstance();
    MysteryShopModel::destroyInstance();
    ShopexcController::destroyInstance();
    ShopexcModel::destroyInstance();
    GiftPopModel::destroyInstance();
    ToolModel::destroyInstance();
    MainModel::destroyInstance();
    SocketCommunicator::getInstance()->clear();
    // The countdowns stopped above leave the scheduler at its next step.
    engine::Director::getInstance()->getScheduler()->update(0.0f);
    return 0;
}
