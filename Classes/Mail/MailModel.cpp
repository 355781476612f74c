/*
 * Holds the player's mails by applying server replies to one deque and then telling the observers
 * what changed. A parse method that notifies does so last, so a listener reading the store back
 * finds the new state. Opening a mail changes its state without a notification. An attachment
 * reply first hands its parts to the main, hero and tool models, then marks the mail and stores
 * the reward that the listener shows.
 */
#include "Mail/MailModel.h"

#include "FriendModule/FriendModel.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Text/JsonReader.h"

#include <algorithm>

namespace {

std::vector<MAIL_INFO_Accessory> accessories(const Json::Value& list) {
    std::vector<MAIL_INFO_Accessory> out;
    for (const Json::Value& item : list) out.push_back({reply::toInt(item, "id"), reply::toInt(item, "amount")});
    return out;
}

}  // namespace

void MailModel::parseGetMailsData(const Json::Value& data) {
    mLoaded = true;
    // The capacity never shrinks: with 50 held, a reply of 30 or one without a usable number
    // leaves 50.
    mMailCountMax = std::max(mMailCountMax, reply::toInt(data, "mailCountMax"));
    for (const Json::Value& entry : reply::array(data, "mailList")) {
        MAIL_INFO mail;
        mail.id = reply::toInt(entry, "id");
        mail.type = reply::toInt(entry, "type");
        mail.stat = reply::toInt(entry, "stat");
        mail.sender = reply::toString(entry, "sender");
        mail.title = reply::toString(entry, "title");
        mail.date = reply::toString(entry, "date");
        int year = 0;
        int month = 0;
        int day = 0;
        // This skip comes before the erase below, so an entry without a usable date also leaves a
        // held mail of the same id untouched.
        if (!FriendModel::getCurTime(mail.date, year, month, day)) continue;
        mail.content = reply::toString(entry, "content");
        mail.itemList = accessories(reply::array(entry, "itemList"));
        // The window and the logout's counts read ids as unique.
        const auto held =
            std::find_if(mMails.begin(), mMails.end(), [&mail](const MAIL_INFO& one) { return one.id == mail.id; });
        // A replaced mail moves to the front and loses its row pointer; the notification after the
        // loop makes the window build its rows anew. Pushing to the front turns a reply of 1, 2, 3
        // into 3, 2, 1.
        if (held != mMails.end()) mMails.erase(held);
        mMails.push_front(mail);
    }
    notify(MAIL_TYPE_LIST, nullptr);
}

void MailModel::parseOpenMailData(const Json::Value& data) { updateMailStat(reply::toInt(data, "mailId"), kOpened); }

void MailModel::parseGetAccessoryData(const Json::Value& data) {
    MainModel::getInstance()->updateData(data, nullptr);
    HeroModel::getInstance()->updateData(reply::array(data, "petList"));
    ToolModel::getInstance()->updateToolJsonData(reply::array(data, "itemList"), nullptr, nullptr);
    int mailId = reply::toInt(data, "mailId");
    updateMailStat(mailId, kTaken);
    // Must be set before the notification, because the window reads the reward while handling it.
    mReward = accessories(reply::array(data, "showItem"));
    notify(MAIL_TYPE_ACCESSORY, &mailId);
}

void MailModel::parseDeleteMailData(const Json::Value& root) {
    const int mailId = reply::toInt(root, "mailId");
    if (mailId < 0) {
        deleteAllMail();
        notify(MAIL_TYPE_DELETE_ALL, nullptr);
        return;
    }
    int position = deleteMail(mailId);
    // The pointer is to a local, so an observer has to read the position during the call and not
    // keep the pointer.
    notify(MAIL_TYPE_DELETE, &position);
}

bool MailModel::getMail(const int& id, MAIL_INFO& out) const {
    const auto found = std::find_if(mMails.begin(), mMails.end(), [id](const MAIL_INFO& one) { return one.id == id; });
    if (found == mMails.end()) return false;
    out = *found;
    return true;
}

// Ids are unique, so a single update stops at its first match, and an unknown id changes nothing.
// With -1 the mails without attachments are set as well.
void MailModel::updateMailStat(const int& id, const int& stat) {
    for (MAIL_INFO& mail : mMails) {
        if (id == -1) {
            mail.stat = stat;
        } else if (mail.id == id) {
            mail.stat = stat;
            return;
        }
    }
}

int MailModel::deleteMail(const int& id) {
    const auto found = std::find_if(mMails.begin(), mMails.end(), [id](const MAIL_INFO& one) { return one.id == id; });
    if (found == mMails.end()) return -1;
    const int position = static_cast<int>(found - mMails.begin());
    mMails.erase(found);
    return position;
}

// Only the state counts here: an opened mail (1) stays even if it never had attachments, while one
// at 2 goes.
void MailModel::deleteAllMail() {
    mMails.erase(std::remove_if(mMails.begin(), mMails.end(), [](const MAIL_INFO& one) { return one.stat >= kTaken; }),
                 mMails.end());
}

void MailModel::notify(MAIL_TYPE type, void* data) { notifyChange(type, data); }
