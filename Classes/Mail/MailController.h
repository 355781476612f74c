#pragma once

#include "Communication/ICommListener.h"
#include "Utils/Model/SingleInstance.h"

// The mail requests; it listens from its first send until the logout.
class MailController : public ICommListener, public SingleInstance<MailController> {
public:
    static constexpr int kGetMails = 21001;
    static constexpr int kOpenMail = 21002;
    static constexpr int kGetAccessory = 21003;
    static constexpr int kDeleteMail = 21004;

    static void onGetMails();
    static void onOpenMail(const int& mailId);
    // -1 takes the attachments of every mail.
    static void onGetAccessory(const int& mailId);
    // -1 deletes every mail whose attachments were taken.
    static void onDeleteMail(const int& mailId);

    void onRecvMessage(int command, const char* json) override;

private:
    friend class SingleInstance<MailController>;
    MailController();
    ~MailController() override;
};
