// The gift packages' replies come from the server. The input is text in sections split by
// lines "%%": the texts of a status (11018), a package-list (11017) and a purchase (11019)
// reply, each read twice. The store keeps the packages of its last accepted status and the
// lists of its last accepted list reply, shows the mall only when that reply had some, and
// a purchase changes the item store once whichever side reads it, without a fault or a leak.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzReply.h"
#include "FuzzSections.h"
#include "GiftMall/GiftMallController.h"
#include "GiftMall/GiftMallModel.h"
#include "GiftMall/GiftPopController.h"
#include "GiftMall/GiftPopModel.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "engine/Log.h"

namespace {

size_t listed(const std::string& text, const char* key) {
    Json::Value root;
    return fuzzAccepted(text, root) ? reply::array(reply::object(root, "data"), key).size() : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    engine::LogCapture quiet;
    const std::vector<std::string> parts = fuzzSections(std::string(reinterpret_cast<const char*>(data), size), 3);
    GiftMallController* mall = GiftMallController::getInstance();
    GiftMallModel* model = GiftMallModel::getInstance();
    for (int pass = 0; pass < 2; ++pass) mall->onRecvMessage(GiftMallController::kGiftStatus, parts[0].c_str());
    if (fuzzAccepted(parts[0])) {
        const size_t packages = listed(parts[0], "PackageInfoList");
        if (model->getGiftStatuList().size() != packages || model->isShowGiftMall() != (packages > 0)) {
            __builtin_trap();
        }
    }
    for (int pass = 0; pass < 2; ++pass) mall->onRecvMessage(GiftMallController::kGiftList, parts[1].c_str());
    if (fuzzAccepted(parts[1]) && model->getGiftMallList().size() != listed(parts[1], "PackageList")) __builtin_trap();

    // Both sides read each purchase, as both listen in the game: the pop-up's side alone
    // applies it, so the item store sees one purchase per reply.
    Json::Value purchase;
    reply::parse(parts[2].c_str(), purchase);
    const Json::Value& items = reply::array(reply::object(reply::object(purchase, "data"), "changeInfo"), "itemList");
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<int> before;
        for (const Json::Value& item : items) {
            before.push_back(ToolModel::getInstance()->searchNumByTemplateId(reply::toInt(item, "templateId")));
        }
        mall->onRecvMessage(GiftMallController::kBuy, parts[2].c_str());
        for (size_t i = 0; i < before.size(); ++i) {
            const int now = ToolModel::getInstance()->searchNumByTemplateId(reply::toInt(items[static_cast<int>(i)], "templateId"));
            if (now != before[i]) __builtin_trap();
        }
        GiftPopController::getInstance()->onRecvMessage(GiftPopController::kBuy, parts[2].c_str());
    }
    GiftMallController::destroyInstance();
    GiftPopController::destroyInstance();
    GiftMallModel::destroyInstance();
    GiftPopModel::destroyInstance();
    ToolModel::destroyInstance();
    HeroModel::destroyInstance();
    MainModel::destroyInstance();
    return 0;
}
