/*
 * Turns star camp actions into socket requests and routes the replies by command number. Stone
 * requests take their hero and camp from the store's selection, so that has to be set first. An
 * accepted purchase or inlay reply updates the player's data before the camp store. The id of a
 * stone being bought is kept here between request and reply, because the reply handler needs it to
 * look up the price.
 */
#include "StarsCamp/StarsCampController.h"

#include "Communication/SocketCommunicator.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "SDK/TalkingData.h"
#include "StarsCamp/StarsCampModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/DataTable.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/JsonReader.h"
#include "engine/UserDefault.h"

namespace {

constexpr int kStonePurchaseText = 20244;
constexpr int kGoldMoney = 2;

}  // namespace

// Registration lasts as long as the object; the destructor has to undo it, or the communicator
// would be left with a pointer to a dead listener.
StarsCampController::StarsCampController() { SocketCommunicator::getInstance()->addListener(this); }

StarsCampController::~StarsCampController() { SocketCommunicator::getInstance()->removeListener(this); }

void StarsCampController::onRecvMessage(int command, const char* json) {
    switch (command) {
        case kCampInfo: processCampInfoData(json); break;
        case kShopStone: processCampShopDate(json); break;
        case kXiangQianStone: processCampXiangQianDate(json); break;
        default: break;
    }
}

void StarsCampController::sendGetStarsCampInfo() { SocketCommunicator::getInstance()->sendMessage(kCampInfo, ""); }

void StarsCampController::sendStone(int command, int stoneId) {
    StarsCampModel* store = StarsCampModel::getInstance();
    const One_StarsCamp_Attribute* camp = store->getOndeStarCampInfoByWz(store->getCleckWZ());
    Json::Value body;
    body["stoneId"] = stoneId;
    body["heroId"] = store->getOndeHeroInfoByWz(store->getCleckHero()).heroId;
    body["starId"] = camp->starId;
    SocketCommunicator::getInstance()->sendMessage(command, reply::compact(body).c_str());
}

void StarsCampController::sendShopStone(int stoneId) {
    // Stored before sending, so the id is in place whenever the reply is handled.
    pendingStoneId = stoneId;
    sendStone(kShopStone, stoneId);
}

void StarsCampController::sendXiangQianStone(int stoneId) { sendStone(kXiangQianStone, stoneId); }

void StarsCampController::applyPlayer(const Json::Value& data) {
    MainModel::getInstance()->updateData(data, nullptr);
    HeroModel::getInstance()->updateData(reply::array(data, "petList"));
}

bool StarsCampController::processCampInfoData(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return true;
    StarsCampModel::getInstance()->parseCampInfoData(reply::object(root, "data"));
    return false;
}

bool StarsCampController::processCampShopDate(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return true;
    const Json::Value& data = reply::object(root, "data");
    applyPlayer(data);
    // The purchase is reported when the server confirms it, with the stone's price; an
    // inlay of a stone bought before is no purchase.
    const RowData* stone = rowOrLog(DataManager::getInstance()->searchAttbitureIntroduceById(pendingStoneId),
                                    "StarsCampController", DATA_STAR_STONE, pendingStoneId);
    // Cleared after the lookup above has used it; a refused reply returns earlier and leaves the
    // id as it was.
    pendingStoneId = -1;
    // Only gold purchases are reported: a gold stone priced 60 counts as one item at 60.0, a coin
    // stone not at all.
    if (stone != nullptr && stone->getIntData("moneyType") == kGoldMoney) {
        TalkingData::onPurchase(DataManager::getInstance()->searchCommonTexdtById(kStonePurchaseText), 1,
                                static_cast<double>(stone->getLongData("price")));
    }
    StarsCampModel::getInstance()->parseCampShopDate(data);
    return false;
}

bool StarsCampController::processCampXiangQianDate(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return true;
    const Json::Value& data = reply::object(root, "data");
    applyPlayer(data);
    StarsCampModel::getInstance()->parseCampXiangQianDate(data);
    return false;
}

bool StarsCampController::isShowNewCampRedFlag() {
    StarsCampModel* model = StarsCampModel::getInstance();
    // Refers to the store's own list, so refilling it here updates the store; clearing it first
    // keeps repeated calls from piling up duplicates.
    std::vector<int>& levels = model->getCampOpenLevels();
    levels.clear();
    for (const auto& [id, row] : DataManager::getInstance()->getTableStarCampLinup()->getTableData())
        levels.push_back(row.getIntData("level"));
    const int heroLevel = HeroModel::getInstance()->getMainHeroLevel();
    for (size_t i = 0; i < levels.size(); ++i) {
        // The match is exact and the first one wins: with levels 10, 20 and 30, a hero at 20 marks
        // index 1, while a hero at 21 marks none.
        if (levels[i] != heroLevel) continue;
        model->setNewCampId(static_cast<int>(i));
        // Stored one higher than the index so that the first camp, index 0, is kept as 1 and
        // differs from the reset value 0.
        engine::UserDefault::getInstance()->setIntegerForKey(kOpenCampKey, static_cast<int>(i) + 1);
        return true;
    }
    return false;
}
