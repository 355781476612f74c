#pragma once

#include "Utils/Model/Observable.h"
#include "Utils/Model/SingleInstance.h"

#include <json/value.h>

#include <deque>
#include <string>
#include <vector>

namespace engine {
namespace ui {
class Widget;
}  // namespace ui
}  // namespace engine

// The ids the mail model notifies with.
enum MAIL_TYPE : int {
    MAIL_TYPE_LIST = 1,
    // The data is the reply's mail id (int), negative when every mail's attachments were taken.
    MAIL_TYPE_ACCESSORY = 2,
    // The data is the removed mail's former position (int), -1 when no mail had the id.
    MAIL_TYPE_DELETE = 3,
    MAIL_TYPE_DELETE_ALL = 4,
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
    // The mailbox's list row of this mail, and whether it was written; the mailbox's own.
    engine::ui::Widget* rowWidget = nullptr;
    bool rowFilled = false;
};

// The player's mails of this login, newest list first, each id once.
class MailModel : public Observable, public SingleInstance<MailModel> {
public:
    static constexpr int kOpened = 1;
    static constexpr int kTaken = 2;

    // The replies' "data" (outside input: wrong kinds read as defaults). A list's mails go in
    // front of those held, its last one first; a mail whose date names no day is left out, a
    // mail already held is replaced.
    void parseGetMailsData(const Json::Value& data);
    void parseOpenMailData(const Json::Value& data);
    void parseGetAccessoryData(const Json::Value& data);
    // The whole reply: its "mailId" stands beside "result".
    void parseDeleteMailData(const Json::Value& root);

    std::deque<MAIL_INFO>& getMails() { return mMails; }
    // Copies the first mail of that id; false when there is none.
    bool getMail(const int& id, MAIL_INFO& out) const;
    bool isLoaded() const { return mLoaded; }
    void setLoaded(bool loaded) { mLoaded = loaded; }
    int getMailCountMax() const { return mMailCountMax; }
    // What the last attachment reply reported as gained.
    std::vector<MAIL_INFO_Accessory>& getReawrd() { return mReward; }

    // -1 sets the state of every mail.
    void updateMailStat(const int& id, const int& stat);
    // The removed mail's position from the front; -1 (nothing removed) when no mail has the id.
    int deleteMail(const int& id);
    // Removes the mails whose attachments were taken, keeping the order of the rest.
    void deleteAllMail();

    void notify(MAIL_TYPE type, void* data);

private:
    friend class SingleInstance<MailModel>;
    MailModel() = default;

    std::deque<MAIL_INFO> mMails;
    std::vector<MAIL_INFO_Accessory> mReward;
    int mMailCountMax = 0;
    bool mLoaded = false;
};
