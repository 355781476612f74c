/*
 * Turns a kind number into an object that knows where that shop's balance, refresh count and
 * refresh price are kept. The objects store no amounts: their getters read the player's record,
 * the trading status or the tower store when called, so replacing a kind object loses nothing. The
 * arena and trial kinds use the inherited price ladder. The refining kinds share a base that
 * receives its fields as member pointers and takes the price from one of two table rows.
 */
#include "Shopexc/ShopAttrKinds.h"

#include "ArenaModule/PvpModel.h"
#include "MainModule/MainModel.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/ToolModel.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Tables/RowData.h"
#include "engine/Log.h"

#include <limits>
#include <optional>

namespace {

constexpr int kRefreshTicket = 10005;
constexpr int kRankTooLowText = 20335;

MainParam& player() { return *MainModel::getInstance()->getMainParam(); }

// Adds one to the counter the member pointer selects and stops at the largest int, where another
// increment would overflow. Observers are notified even when the count stays put.
void countOne(int TradingStatus::*count) {
    int& used = MainModel::getInstance()->getTradingStatus()->*count;
    if (used < std::numeric_limits<int>::max()) ++used;
    MainModel::getInstance()->notifyObservers(nullptr);
}

class PvpShopAttr : public ShopAttr {
public:
    void setMoney(int money) override {
        player().score = money;
        MainModel::getInstance()->notifyObservers(nullptr);
    }
    int getMoney() override { return player().score; }
    bool isItemValid(const tagShopexcItemParam& item) override {
        // With costRank 100, order 100 may buy and order 101 gets the tip. For -1 the arena order
        // is not even read.
        if (item.costRank == -1 || PvpModel::getInstance()->getpvpOrder() <= item.costRank) return true;
        // The check itself shows the tip, so calling it merely to ask also puts a message on
        // screen.
        CustomTips::showUtf8(DataManager::getInstance()->searchCommonTexdtById(kRankTooLowText),
                             "Image/Icon/global/img_tishi_di.png", 35, engine::Color3B(249, 238, 130));
        return false;
    }
    std::string getMaxRefreshTimesFieldByVip() override { return "arenashop"; }
    int getRefreshTimes() override { return MainModel::getInstance()->getTradingStatus()->arenashopNum; }
    void updateRefreshTimes() override { countOne(&TradingStatus::arenashopNum); }
    int getSysId() override { return 10059; }
};

class TrailShopAttr : public ShopAttr {
public:
    // The balance belongs to the tower store, so unlike the arena and refining kinds this one
    // sends no main store notice itself.
    void setMoney(int money) override { TowerModel::getInstance()->setScore(money); }
    int getMoney() override { return TowerModel::getInstance()->getScore(); }
    bool isItemValid(const tagShopexcItemParam&) override { return true; }
    std::string getMaxRefreshTimesFieldByVip() override { return "trialshop"; }
    int getRefreshTimes() override { return MainModel::getInstance()->getTradingStatus()->trailshopNum; }
    void updateRefreshTimes() override { countOne(&TradingStatus::trailshopNum); }
    int getSysId() override { return 10060; }
};

// A refining shop's refresh costs tickets while the player holds some, gold otherwise,
// whatever today's count.
class RefineShopAttrBase : public ShopAttr {
public:
    RefineShopAttrBase(int MainParam::*money, const char* column, int TradingStatus::*count, int ticketRow,
                       int goldRow)
        : mMoney(money), mColumn(column), mCount(count), mTicketRow(ticketRow), mGoldRow(goldRow) {}

    void setMoney(int money) override {
        player().*mMoney = money;
        MainModel::getInstance()->notifyObservers(nullptr);
    }
    int getMoney() override { return player().*mMoney; }
    bool isItemValid(const tagShopexcItemParam&) override { return true; }
    std::string getMaxRefreshTimesFieldByVip() override { return mColumn; }
    int getRefreshTimes() override { return MainModel::getInstance()->getTradingStatus()->*mCount; }
    void updateRefreshTimes() override { countOne(mCount); }
    // Pricing does not use this id, because both price methods below replace the inherited ladder.
    int getSysId() override { return 0; }
    int getRefreshCost() override { return price().value_or(0); }
    bool checkRefreshCost() override {
        const std::optional<int> cost = price();
        // An unknown price refuses the refresh; the 0 that getRefreshCost() gives for it would
        // pass as free.
        if (!cost) return false;
        const int tickets = ToolModel::getInstance()->searchNumByTemplateId(kRefreshTicket);
        // The two means of payment are not combined: with 2 tickets and a ticket price of 3 the
        // refresh is refused, however much gold there is.
        return tickets > 0 ? tickets >= *cost : player().gold >= *cost;
    }

private:
    std::optional<int> price() const {
        // This ticket test must match the one in checkRefreshCost(), or a price in tickets would
        // be compared with gold.
        const int row = ToolModel::getInstance()->searchNumByTemplateId(kRefreshTicket) > 0 ? mTicketRow : mGoldRow;
        const RowData* data = DataManager::getInstance()->searchToolSystemById(row);
        if (data == nullptr) {
            logMissingRow("refining refresh", DATA_TOOL_SYSTEM, row);
            return std::nullopt;
        }
        return data->getIntData("value");
    }

    int MainParam::*const mMoney;
    // Not copied, so the text must outlive the object; the subclasses pass string literals.
    const char* const mColumn;
    int TradingStatus::*const mCount;
    const int mTicketRow;
    const int mGoldRow;
};

class RefineShop8Attr : public RefineShopAttrBase {
public:
    RefineShop8Attr()
        : RefineShopAttrBase(&MainParam::hunTiandan, "hunTiandan", &TradingStatus::hunTiandanNum, 10100, 10101) {}
    bool checkRefreshCost() override {
        const int tickets = ToolModel::getInstance()->searchNumByTemplateId(kRefreshTicket);
        if (tickets > 0) ENGINE_LOG_DEBUG("%d--------------------%d", getRefreshCost(), tickets);
        // The lines above only log; the base makes the decision.
        return RefineShopAttrBase::checkRefreshCost();
    }
};

class RefineShop9Attr : public RefineShopAttrBase {
public:
    RefineShop9Attr()
        : RefineShopAttrBase(&MainParam::jiuZhuandan, "jiuZhuandan", &TradingStatus::jiuZhuandanNum, 10102, 10103) {}
};

}  // namespace

void RefineShopAttr::setMoney(int) {}
int RefineShopAttr::getMoney() { return 0; }
bool RefineShopAttr::isItemValid(const tagShopexcItemParam&) { return true; }
std::string RefineShopAttr::getMaxRefreshTimesFieldByVip() { return "trialshop"; }
int RefineShopAttr::getRefreshTimes() { return MainModel::getInstance()->getTradingStatus()->trailshopNum; }
void RefineShopAttr::updateRefreshTimes() { countOne(&TradingStatus::trailshopNum); }
int RefineShopAttr::getSysId() { return 10060; }

std::unique_ptr<ShopAttr> makeShopAttr(int kind) {
    switch (kind) {
        case SHOP_EXC_PVP: return std::make_unique<PvpShopAttr>();
        case SHOP_EXC_TRAIL: return std::make_unique<TrailShopAttr>();
        case SHOP_EXC_REFINE_8: return std::make_unique<RefineShop8Attr>();
        case SHOP_EXC_REFINE_9: return std::make_unique<RefineShop9Attr>();
        // SHOP_EXC_GROUP also ends here, so a caller must be ready for null.
        default: return nullptr;
    }
}
