#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// The mail requests; it listens from its first send until the logout.
class MailController : public ICommListener, public SingleInstance<MailController> {
public:
    static constexpr int kGetMails = 21001;

    static void onGetMails();

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<MailController>;
    MailController();
    ~MailController() override;

    void processGetMailsData(const char* json);
};
