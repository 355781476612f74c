#pragma once

#include <string>

// One line of the reward pop-up: what was gained, how many, its icon and its name. The
// reward pop-up owns the entries handed to it and frees them.
class PopRewardItem {
public:
    explicit PopRewardItem(int count) : mCount(count) {}
    virtual ~PopRewardItem() = default;
    PopRewardItem(const PopRewardItem&) = delete;
    PopRewardItem& operator=(const PopRewardItem&) = delete;

    virtual int getType() = 0;
    virtual std::string getResId() = 0;
    virtual std::string getName() = 0;
    virtual int getCount() { return mCount; }
    // The item or treasure id of the two kinds that carry one.
    virtual int getId() { return -1; }

protected:
    int mCount;
};

// A currency: a fixed kind, icon resource and common-text name.
template <int Type, const char* ResId, int NameText>
class PopRewardCurrency : public PopRewardItem {
public:
    using PopRewardItem::PopRewardItem;
    int getType() override { return Type; }
    std::string getResId() override { return ResId; }
    std::string getName() override;
};

namespace reward {
inline constexpr char kCoin[] = "coin";
inline constexpr char kGold[] = "gold";
inline constexpr char kExp[] = "exp";
inline constexpr char kPower[] = "power";
inline constexpr char kBanGong[] = "11005";
inline constexpr char kPvpScore[] = "11003";
inline constexpr char kTrialScore[] = "11004";
inline constexpr char kVipExp[] = "11008";
inline constexpr char kHunTian[] = "11006";
inline constexpr char kJiuZhuan[] = "11007";
inline constexpr char kCuiLian[] = "11009";
inline constexpr char kFriendShip[] = "10000";
}  // namespace reward

using PopRewardItem_Coin = PopRewardCurrency<0, reward::kCoin, 20118>;
using PopRewardItem_Gold = PopRewardCurrency<1, reward::kGold, 20117>;
using PopRewardItem_Exp = PopRewardCurrency<2, reward::kExp, 20119>;
using PopRewardItem_Power = PopRewardCurrency<4, reward::kPower, 20109>;
using PopRewardItem_BanGong = PopRewardCurrency<5, reward::kBanGong, 20110>;
using PopRewardItem_PvpScore = PopRewardCurrency<6, reward::kPvpScore, 20111>;
using PopRewardItem_TrialScore = PopRewardCurrency<7, reward::kTrialScore, 20112>;
using PopRewardItem_VipExp = PopRewardCurrency<8, reward::kVipExp, 20113>;
using PopRewardItem_HunTian = PopRewardCurrency<9, reward::kHunTian, 20114>;
using PopRewardItem_JiuZhuan = PopRewardCurrency<10, reward::kJiuZhuan, 20115>;
using PopRewardItem_CuiLian = PopRewardCurrency<11, reward::kCuiLian, 20116>;
using PopRewardItem_FriendShip = PopRewardCurrency<13, reward::kFriendShip, 20108>;

// An item by its template id.
class PopRewardItem_Tool : public PopRewardItem {
public:
    static constexpr int kType = 3;
    PopRewardItem_Tool(int templateId, int count) : PopRewardItem(count), mId(templateId) {}
    int getType() override { return kType; }
    // "-1" and an empty name without an item-table row.
    std::string getResId() override;
    std::string getName() override;
    int getId() override { return mId; }

private:
    int mId;
};

// A treasure reward with its own id.
class PopRewardItem_CangBao : public PopRewardItem {
public:
    static constexpr int kType = 12;
    PopRewardItem_CangBao(int id, int count) : PopRewardItem(count), mId(id) {}
    int getType() override { return kType; }
    std::string getResId() override;
    std::string getName() override;
    int getId() override { return mId; }

private:
    int mId;
};
