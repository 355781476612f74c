/*
 * Buys the current maze offer and spreads the reply over the item, hero, maze and player stores.
 * The reply is handled in a fixed order: collect what was bought, report it at the offer's price,
 * clear the offer, then tell the pop-up. The pop-up may be gone by then; the stores are updated
 * all the same.
 */
#include "TowerModule/MazeLimitController.h"

#include "Communication/SocketCommunicator.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "SDK/TalkingData.h"
#include "ToolModule/ToolModel.h"
#include "TowerModule/IMazeLimitView.h"
#include "TowerModule/MazeModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "Utils/Text/JsonReader.h"

namespace {

// The common text put before the item name in a purchase report.
constexpr int kTextPurchase = 20272;

}  // namespace

MazeLimitController::MazeLimitController() { SocketCommunicator::getInstance()->addListener(this); }

MazeLimitController::~MazeLimitController() { SocketCommunicator::getInstance()->removeListener(this); }

void MazeLimitController::onLimitBuy() {
    getInstance();  // listening before the reply can come
    SocketCommunicator::getInstance()->sendMessage(kLimitBuy, "");
}

void MazeLimitController::onRecvMessage(int command, const char* json) {
    // Each listener has to pick out its own command; a null or empty text is dropped before
    // parsing.
    if (command != kLimitBuy || json == nullptr || *json == '\0') return;
    processLimitBuyData(json);
}

void MazeLimitController::processLimitBuyData(const char* json) {
    Json::Value root;
    // A refused reply returns before any store is touched, so the offer stays as it was.
    if (!acceptReply(json, root)) return;
    const int result = reply::toInt(root, "result");
    const Json::Value& data = reply::object(root, "data");
    const Json::Value& items = reply::array(data, "itemList");
    const Json::Value& heroes = reply::array(data, "petList");
    std::vector<tagTOOL_New_INFO> bought;
    // With heroes in the reply the list names only them, one each: id 7 with resID 300 becomes {7,
    // 300, 1}. Items beside them are stored but not listed. Without heroes the empty list goes to
    // the tool store by address, and what it adds there is reported and shown.
    if (!heroes.empty()) {
        for (const Json::Value& hero : heroes) {
            bought.push_back({reply::toInt(hero, "id"), reply::toInt(hero, "resID"), 1});
        }
        ToolModel::getInstance()->updateToolJsonData(items, nullptr, nullptr);
    } else {
        ToolModel::getInstance()->updateToolJsonData(items, nullptr, &bought);
    }
    HeroModel::getInstance()->updateData(heroes);
    // Must come before the reset below, since it reads goldPrice from the maze store and would
    // report a price of 0 afterwards.
    setTalkingDataPurchase(bought);
    MazeInfoParam& maze = MazeModel::getInstance()->getMazeInfos();
    maze.buyTime = 0;
    maze.drawItemId = 0;
    maze.goldPrice = 0;
    maze.drawCount = 0;
    MainModel::getInstance()->updateData(data, nullptr);
    if (mView != nullptr) mView->onLimitBuyResult(result, bought);
}

void MazeLimitController::setTalkingDataPurchase(const std::vector<tagTOOL_New_INFO>& items) {
    DataManager* tables = DataManager::getInstance();
    const double price = MazeModel::getInstance()->getMazeInfos().goldPrice;
    for (const tagTOOL_New_INFO& item : items) {
        // An entry without an item row has no name to report and is skipped; the rest still go
        // out.
        if (const RowData* row =
                rowOrLog(tables->searchToolById(item.templateId), "MazeLimitController", DATA_TOOL, item.templateId)) {
            TalkingData::onPurchase(tables->searchCommonTexdtById(kTextPurchase) + row->getStringData("itemName"), 1,
                                    price);
        }
    }
}
