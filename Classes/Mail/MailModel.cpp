#include "Mail/MailModel.h"

#include "Utils/Text/JsonReader.h"

#include <algorithm>

namespace {

// "yyyy-mm-dd..." has at least the ten characters of its day.
constexpr size_t kDayLength = 10;

}  // namespace

void MailModel::parseGetMailsData(const Json::Value& data) {
    mLoaded = true;
    mMailCountMax = std::max(mMailCountMax, reply::toInt(data, "mailCountMax"));
    for (const Json::Value& entry : reply::array(data, "mailList")) {
        MAIL_INFO mail;
        mail.id = reply::toInt(entry, "id");
        mail.type = reply::toInt(entry, "type");
        mail.stat = reply::toInt(entry, "stat");
        mail.sender = reply::toString(entry, "sender");
        mail.title = reply::toString(entry, "title");
        mail.date = reply::toString(entry, "date");
        if (mail.date.size() < kDayLength) continue;
        mail.content = reply::toString(entry, "content");
        for (const Json::Value& item : reply::array(entry, "itemList")) {
            mail.itemList.push_back({reply::toInt(item, "id"), reply::toInt(item, "amount")});
        }
        mMails.push_front(mail);
    }
    notify(MAIL_TYPE_LIST, nullptr);
}

void MailModel::notify(MAIL_TYPE type, void* data) { notifyChange(type, data); }
