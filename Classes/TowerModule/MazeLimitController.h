#pragma once

#include <vector>

#include "Communication/ICommListener.h"
#include "ToolModule/tagTOOL_INFO.h"
#include "Utils/Model/SingleInstance.h"

class IMazeLimitView;

// The maze offer's purchase. One per process, made by its first send, so that a reply
// that comes after its pop-up closed still reaches the stores.
class MazeLimitController : public ICommListener, public SingleInstance<MazeLimitController> {
public:
    static constexpr int kLimitBuy = 14041;

    void onLimitBuy();
    void onRecvMessage(int command, const char* json) override;

    void onSetView(IMazeLimitView* view) { mView = view; }
    void onRemoveView() { mView = nullptr; }
    IMazeLimitView* onGetView() const { return mView; }
    // Reports each bought item that has an item row, at the offer's price.
    static void setTalkingDataPurchase(const std::vector<tagTOOL_New_INFO>& items);

private:
    friend class SingleInstance<MazeLimitController>;
    MazeLimitController();
    ~MazeLimitController() override;

    void processLimitBuyData(const char* json);

    IMazeLimitView* mView = nullptr;
};
