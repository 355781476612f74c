/*
 * Gives hub shop kinds objects that answer which player currency pays, which VIP column caps the
 * refreshes and how many were used today. The counted kinds share one base class and differ just
 * in the fields, column and system id they pass to it. ShopModel obtains its object from
 * makeShopKind and puts its money and allowance questions to it.
 */
#include "ShopModule/ShopKinds.h"

#include "MainModule/MainModel.h"

#include <limits>

namespace {

MainParam& player() { return *MainModel::getInstance()->getMainParam(); }
TradingStatus& today() { return *MainModel::getInstance()->getTradingStatus(); }

// A kind whose refreshes count in one of today's counts.
class CountedShopBase : public ShopBase {
public:
    CountedShopBase(int MainParam::*money, const char* vipColumn, int TradingStatus::*count, int sysId)
        : mMoney(money), mVipColumn(vipColumn), mCount(count), mSysId(sysId) {}

    int getMoney() override { return player().*mMoney; }
    std::string getMaxRefreshTimesFieldByVip() override { return mVipColumn; }
    int getRefreshTimes() override { return today().*mCount; }
    void updateRefreshTimes() override {
        int& count = today().*mCount;
        // Stops at the int maximum, because signed overflow is undefined; the observers are
        // notified either way.
        if (count < std::numeric_limits<int>::max()) ++count;
        MainModel::getInstance()->notifyObservers(nullptr);
    }
    int getSysId() override { return mSysId; }

private:
    // A member pointer names a field and not an object, so each call reads the current value from
    // MainModel's shared record.
    int MainParam::*const mMoney;
    const char* const mVipColumn;
    int TradingStatus::*const mCount;
    const int mSysId;
};

class ZahuoShopBase : public CountedShopBase {
public:
    ZahuoShopBase() : CountedShopBase(&MainParam::gold, "goldshop", &TradingStatus::goldshopNum, 10126) {}
};

class PvpShopBase : public CountedShopBase {
public:
    PvpShopBase() : CountedShopBase(&MainParam::score, "arenashop", &TradingStatus::arenashopNum, 10059) {}
};

class TrailShopBase : public CountedShopBase {
public:
    TrailShopBase() : CountedShopBase(&MainParam::trials, "trialshop", &TradingStatus::trailshopNum, 10060) {}
};

class GroupShopBase : public CountedShopBase {
public:
    GroupShopBase() : CountedShopBase(&MainParam::credit, "factionshop", &TradingStatus::factionshopNum, 10061) {}
};

// The refining shop shares the arena's allowance and ladder and never counts a refresh.
class CuilianShopBase : public ShopBase {
public:
    int getMoney() override { return player().quenching; }
    std::string getMaxRefreshTimesFieldByVip() override { return "arenashop"; }
    // With 0 used, ShopModel's refreshes left stay equal to the full VIP allowance.
    int getRefreshTimes() override { return 0; }
    void updateRefreshTimes() override {}
    int getSysId() override { return 10059; }
};

}  // namespace

std::unique_ptr<ShopBase> makeShopKind(SHOP_TYPE kind) {
    switch (kind) {
        // The treasure-box panel shares the general-goods object, so its money is gold and its
        // refreshes count in goldshopNum.
        case SHOP_TYPE_BOX:
        case SHOP_TYPE_ZAHUO: return std::make_unique<ZahuoShopBase>();
        case SHOP_TYPE_CUILIAN: return std::make_unique<CuilianShopBase>();
        case SHOP_TYPE_PVP: return std::make_unique<PvpShopBase>();
        case SHOP_TYPE_TRAIL: return std::make_unique<TrailShopBase>();
        case SHOP_TYPE_GROUP: return std::make_unique<GroupShopBase>();
        default: return nullptr;
    }
}
