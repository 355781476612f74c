#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

#include <deque>
#include <string>
#include <vector>

// The ids the mail model notifies with.
enum MAIL_TYPE : int {
    MAIL_TYPE_LIST = 1,
};

// One attachment: an item template id or a currency id, and its count.
struct MAIL_INFO_Accessory {
    int id = 0;
    int amount = 0;
};

struct MAIL_INFO {
    int id = 0;
    int type = 0;
    int stat = 0;  // 0 not opened, 1 opened, 2 attachments taken
    std::string sender;
    std::string title;
    std::string date;
    std::string content;
    std::vector<MAIL_INFO_Accessory> itemList;
};

// The player's mails of this login, newest list first.
class MailModel : public Observable, public SingleInstance<MailModel> {
public:
    // The mail list reply's "data" (outside input: wrong kinds read as defaults). Its mails go
    // in front of those held, its last one first; a mail whose date names no day is left out.
    void parseGetMailsData(const Json::Value& data);

    std::deque<MAIL_INFO>& getMails() { return mMails; }
    bool isLoaded() const { return mLoaded; }
    int getMailCountMax() const { return mMailCountMax; }

    void notify(MAIL_TYPE type, void* data);

private:
    friend class SingleInstance<MailModel>;
    MailModel() = default;

    std::deque<MAIL_INFO> mMails;
    int mMailCountMax = 0;
    bool mLoaded = false;
};
