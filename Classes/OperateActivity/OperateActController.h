#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

#include <deque>

// The operations events' requests; it listens from its first use until the logout.
class OperateActController : public ICommListener, public SingleInstance<OperateActController> {
public:
    static constexpr int kActInfo = 11011;
    static constexpr int kActPrize = 11012;
    static constexpr int kFinancial = 11013;
    static constexpr int kSupplementTable = 11015;
    static constexpr int kVipGift = 11016;

    static void getOprateActInfo();
    static void getOprateSuppleMentTable();
    // Claims a task; `getItemId` is the reward chosen, -1 where the task offers no choice.
    void getOprateActtask(int taskId, int getItemId);
    void BuyOprateFinancial();
    void BuyVipGift(int taskId, int price);

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<OperateActController>;
    OperateActController();
    ~OperateActController() override;

    void processOprateSuppleMentTable(const char* json);
    void processOprateActInfo(const char* json);
    void processOprateActPrize(const char* json);
    void processOprateFinancial(const char* json);
    void processVipGift(const char* json);

    // The prices of the gift packs asked for, oldest first: each reply reports its own.
    std::deque<int> mVipGiftPrices;
};
