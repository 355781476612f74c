#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// The operations events' requests; it listens from its first use until the logout.
class OperateActController : public ICommListener, public SingleInstance<OperateActController> {
public:
    static constexpr int kActInfo = 11011;
    static constexpr int kSupplementTable = 11015;

    static void getOprateActInfo();
    static void getOprateSuppleMentTable();

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<OperateActController>;
    OperateActController();
    ~OperateActController() override;

    void processOprateSuppleMentTable(const char* json);
    void processOprateActInfo(const char* json);
};
