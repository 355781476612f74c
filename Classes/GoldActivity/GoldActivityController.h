#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// The gold activity's table request; it listens from its first use until the logout.
class GoldActivityController : public ICommListener, public SingleInstance<GoldActivityController> {
public:
    static constexpr int kTableInfo = 10029;

    static void getTableInfo();

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<GoldActivityController>;
    GoldActivityController();
    ~GoldActivityController() override;
};
