#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// The new-server activity's link: its main information and the push of entries that
// became claimable; it listens from its first use until the logout.
class NewAreaActivityController : public ICommListener, public SingleInstance<NewAreaActivityController> {
public:
    static constexpr int kMainInfo = 11001;
    static constexpr int kClaimablePush = 11010;

    static void sendGetMainInfoMsg();

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<NewAreaActivityController>;
    NewAreaActivityController();
    ~NewAreaActivityController() override;

    void parseGetMainInfoMsg(const char* json);
    void parseNewAreaActPushMsg(const char* json);
};
