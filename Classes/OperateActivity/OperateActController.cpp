/*
 * Sends the operations events' requests over the socket and hands the replies to the models.
 * Sending does not wait: a reply comes back later through onRecvMessage, which picks a handler by
 * command number, and the handler passes the reply's "data" on only if acceptReply takes it. The
 * instance registers as a listener when it is built and leaves when it is destroyed, so replies
 * reach it only in between. Gift prices are the one state kept between a request and its reply.
 */
#include "OperateActivity/OperateActController.h"

#include "Communication/SocketCommunicator.h"
#include "DoubleBonus/DoubleBonusModel.h"
#include "OperateActivity/OperateActModel.h"
#include "SDK/TalkingData.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Text/JsonReader.h"

namespace {

// The ToolSystem row whose "value" is reported as the plan's price.
constexpr int kFinancialPriceRow = 10124;

}  // namespace

OperateActController::OperateActController() { SocketCommunicator::getInstance()->addListener(this); }

OperateActController::~OperateActController() { SocketCommunicator::getInstance()->removeListener(this); }

void OperateActController::getOprateActInfo() {
    getInstance();  // listening before the reply can come
    SocketCommunicator::getInstance()->sendMessage(kActInfo, "");
}

void OperateActController::getOprateSuppleMentTable() {
    getInstance();
    SocketCommunicator::getInstance()->sendMessage(kSupplementTable, "");
}

void OperateActController::getOprateActtask(int taskId, int getItemId) {
    Json::Value body;
    body["taskId"] = taskId;
    body["getItemId"] = getItemId;
    // The compacted text is a temporary that lives until sendMessage returns, so the pointer is
    // valid for the whole call.
    SocketCommunicator::getInstance()->sendMessage(kActPrize, reply::compact(body).c_str());
}

void OperateActController::BuyOprateFinancial() { SocketCommunicator::getInstance()->sendMessage(kFinancial, ""); }

void OperateActController::BuyVipGift(int taskId, int price) {
    // Queued before sending, so the reply cannot arrive ahead of its price.
    mVipGiftPrices.push_back(price);
    Json::Value body;
    body["taskId"] = taskId;
    SocketCommunicator::getInstance()->sendMessage(kVipGift, reply::compact(body).c_str());
}

void OperateActController::onRecvMessage(int command, const char* json) {
    switch (command) {
        case kSupplementTable: processOprateSuppleMentTable(json); break;
        case kActInfo: processOprateActInfo(json); break;
        case kActPrize: processOprateActPrize(json); break;
        case kFinancial: processOprateFinancial(json); break;
        case kVipGift: processVipGift(json); break;
        default: break;
    }
}

// A text that is not JSON is dropped: read as empty it would clear the model's lists.
void OperateActController::processOprateSuppleMentTable(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    // This parse ends with a notification, so a listener called from it still finds the double
    // bonus data of the reply before.
    OperateActModel::getInstance()->parseOprateSuppleMentTable(data);
    DoubleBonusModel::getInstance()->parseDoubleBonusData(reply::object(data, "Double"));
}

void OperateActController::processOprateActInfo(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    OperateActModel::getInstance()->parseOprateActInfo(reply::object(root, "data"));
}

void OperateActController::processOprateActPrize(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    OperateActModel::getInstance()->parseOprateActPrize(reply::object(root, "data"));
}

void OperateActController::processOprateFinancial(const char* json) {
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const RowData* row = rowOrLog(DataManager::getInstance()->searchToolSystemById(kFinancialPriceRow),
                                  "OperateActController", DATA_TOOL_SYSTEM, kFinancialPriceRow);
    // A missing row is logged and the purchase is still reported, at price 0.
    TalkingData::onPurchase("购买理财通", 1, row != nullptr ? row->getFloatData("value") : 0.0);
    OperateActModel::getInstance()->parseOprateActFinancial(reply::object(root, "data"));
}

void OperateActController::processVipGift(const char* json) {
    // Every reply answers the oldest request, whether it is taken or not.
    int price = 0;
    // Taken off before acceptReply can return early. With 30 and 98 queued, a refused first reply
    // still removes 30, so the second reports 98; otherwise it would report 30. A reply with
    // nothing queued reports 0.
    if (!mVipGiftPrices.empty()) {
        price = mVipGiftPrices.front();
        mVipGiftPrices.pop_front();
    }
    Json::Value root;
    if (!acceptReply(json, root)) return;
    TalkingData::onPurchase("购买超值礼包", 1, price);
    OperateActModel::getInstance()->parseVipGift(reply::object(root, "data"));
}
