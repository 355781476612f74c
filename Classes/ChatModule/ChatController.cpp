/*
 * Turns the chat pushes of the socket link into records of the friend model and tells the screens
 * that something came. onRecvMessage filters by command, checks and parses the reply, and hands
 * its data object to one handler per command. The handlers store first and notify afterwards, so a
 * view that reads the model when told finds the new records. Chat lines go to the chat window,
 * notices and player deeds to the banner; the two view pointers may be null at any time. Sending
 * only writes to the link.
 */
#include "ChatModule/ChatController.h"

#include "Communication/SocketCommunicator.h"
#include "FriendModule/FriendModel.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Tables/MissingRow.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Text/LogMask.h"
#include "Widget/RichMarkup.h"
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>

// The constructor and destructor form a pair: the link holds a raw pointer to this object, which
// must be taken back before the object goes.
ChatController::ChatController() { SocketCommunicator::getInstance()->addListener(this); }

ChatController::~ChatController() { SocketCommunicator::getInstance()->removeListener(this); }

void ChatController::onRemoveView(const IChatView* view) {
    if (mView == view) mView = nullptr;
}

void ChatController::onRemoveNoticeView(const INoticeView* view) {
    if (mNoticeView == view) mNoticeView = nullptr;
}

void ChatController::onSendMessage(int friendId, int msgtype, const std::string& msgstr) {
    Json::Value body;
    body["friendId"] = friendId;
    body["msgtype"] = msgtype;
    body["msgstr"] = msgstr;
    const std::string text = reply::compact(body);
    // Only the logged copy is masked; the link gets the full text.
    engine::log("%s", LogMask::masked(text, {"msgstr"}).c_str());
    SocketCommunicator::getInstance()->sendMessage(kChatMessages, text.c_str());
}

void ChatController::onRecvMessage(int command, const char* json) {
    // The four commands are consecutive, so one range check drops the link's other traffic before
    // any parsing. It also means that the default branch below can only be kPlayerBehavior.
    if (command < kSystemLine || command > kPlayerBehavior) return;
    Json::Value root;
    if (!acceptReply(json, root)) return;
    const Json::Value& data = reply::object(root, "data");
    switch (command) {
        case kSystemLine: processSCPushMessageData(data); break;
        case kNoticeList: processNoticeMessageData(data); break;
        case kChatMessages: processCSChatMessageData(data); break;
        default: processPlayerBehaviorMessageData(data); break;
    }
}

void ChatController::processSCPushMessageData(const Json::Value& data) {
    // A system line has no sender, hence user id 0, an empty name and zeros for VIP level, level
    // and picture.
    FriendModel::getInstance()->addPublicChatMessage(0, CHAT_TYPE_SYSTEM, reply::toString(data, "msgstr"), "",
                                                     reply::toString(data, "msgtime"), 0, 0, 0);
    if (mView) mView->onRecvChatMessage();
}

// Every line is offered to the public list, which keeps the world, system and notice lines.
void ChatController::processCSChatMessageData(const Json::Value& data) {
    FriendModel* model = FriendModel::getInstance();
    for (const Json::Value& message : reply::array(data, "msgList")) {
        const int type = reply::toInt(message, "msgtype");
        const int userId = reply::toInt(message, "characterId");
        const std::string text = reply::toString(message, "msgstr");
        const std::string name = reply::toString(message, "nickName");
        const std::string time = reply::toString(message, "msgtime");
        const int vipLvl = reply::toInt(message, "vipLvl");
        const int level = reply::toInt(message, "level");
        const int resId = reply::toInt(message, "resId");
        // A private or guild line goes to its own list here and is then offered to the public list
        // like the others.
        if (type == CHAT_TYPE_PRIVATE) {
            model->addPrivateChatMessage(userId, type, text, name, time, vipLvl, level, resId,
                                         reply::toInt(message, "toId"), reply::toInt(message, "isfriend"));
        } else if (type == CHAT_TYPE_GUILD) {
            model->addGroupChatMessage(userId, type, text, name, time, vipLvl, level, resId);
        }
        model->addPublicChatMessage(userId, type, text, name, time, vipLvl, level, resId);
    }
    // Told once after the loop, not per line, so a batch of 20 lines makes the window redraw once.
    // The observers hear of a batch only when no window is open.
    if (mView) {
        mView->onRecvChatMessage();
    } else {
        notifyObservers(nullptr);
    }
}

void ChatController::processNoticeMessageData(const Json::Value& data) {
    FriendModel* model = FriendModel::getInstance();
    for (const Json::Value& notice : reply::array(data, "noticeList")) {
        const int id = reply::toInt(notice, "id");
        const std::string content = reply::toString(notice, "content");
        const std::string title = reply::toString(notice, "title");
        // A notice is stored twice: here with its repeat interval and time span, and below as a
        // chat line, where the title takes the place of the sender's name and the notice id that
        // of the user id.
        model->addSysNotice(id, CHAT_TYPE_NOTICE, reply::toInt(notice, "repMinute"), reply::toInt(notice, "starttime"),
                            reply::toInt(notice, "endtime"), title, content);
        const std::tm now = getNowTime();  // its year and month are whole already
        char clock[8];
        // The remainders keep each number within two digits and a possible sign, so the text and
        // its terminator fit the eight bytes. Hour 9 and minute 5 give 09:05, while month and day
        // below stay unpadded.
        std::snprintf(clock, sizeof clock, "%02d:%02d", now.tm_hour % 100, now.tm_min % 100);
        const std::string time = std::to_string(now.tm_year) + "-" + std::to_string(now.tm_mon) + "-" +
                                 std::to_string(now.tm_mday) + " " + clock;
        model->addPublicChatMessage(id, CHAT_TYPE_NOTICE, content, title, time, 0, 0, 0);
    }
    if (mNoticeView) mNoticeView->onRecvNoticeMessage();
}

void ChatController::processPlayerBehaviorMessageData(const Json::Value& data) {
    const std::string text = behaviorText(reply::toInt(data, "msgtype"), reply::object(data, "msgstr"));
    // Unlike a notice, a deed has no id, title or time span and adds no line to the chat lists.
    FriendModel::getInstance()->addSysNotice(0, CHAT_TYPE_BEHAVIOR, reply::toInt(data, "repMinute"), 0, 0, "", text);
    if (mNoticeView) mNoticeView->onRecvNoticeMessage();
}

// "|" separates runs, "colour::text" colours one, "picture;;n" repeats a picture n times.
std::string ChatController::behaviorText(int msgtype, const Json::Value& msgstr) {
    DataManager* tables = DataManager::getInstance();
    auto t = [tables](int id) { return tables->searchCommonTexdtById(id); };
    const std::string yellow = "0xf5fe00::";
    const std::string green = "0x61ff3s::";
    const std::string star = "Image/Icon/global/img_star1.png;;";
    const std::string nickname = RichMarkup::literal(reply::toString(msgstr, "nickname"));
    const std::string name = RichMarkup::literal(reply::toString(msgstr, "name"));
    const std::string gift = RichMarkup::literal(reply::toString(msgstr, "gift"));
    // This number ends up as the repeat count of the star picture, so a wild value from the reply
    // must not get through: 12 becomes 10 and -1 becomes 0. With 3 the piece reads
    // Image/Icon/global/img_star1.png;;3.
    const std::string stars = std::to_string(std::clamp(reply::toInt(msgstr, "star"), 0, kMaxStars));
    // A lambda, so that the tool table is searched, and a missing row logged, only for the kinds
    // that name an item. Without a row the item name is empty and the sentence still gets built.
    auto item = [tables, &msgstr] {
        const RowData* row = rowOrLog(tables->searchToolById(reply::toInt(msgstr, "itemId")), "ChatController",
                                      DATA_TOOL, reply::toInt(msgstr, "itemId"));
        return row ? RichMarkup::literal(row->getStringData("itemName")) : std::string();
    };
    switch (msgtype) {
        // For nickname Ann and viplevel 3 the pieces are text 10107, 0xf5fe00::Ann, a separator,
        // text 10108 and 0xf5fe00::VIP3!. No separator is added here between a table text and the
        // colour after it.
        case 1:
            return t(10107) + yellow + nickname + "|" + t(10108) + yellow + "VIP" +
                   std::to_string(reply::toInt(msgstr, "viplevel")) + "!";
        case 2:
            return yellow + nickname + "|" + t(10109) + yellow + t(10110) +
                   std::to_string(reply::toInt(msgstr, "pvporder")) + t(10111);
        case 3:
            return t(10112) + yellow + nickname + "|" + t(10113) + green + gift + "|" + t(10114) + star + stars + "|" +
                   t(10115) + yellow + name;
        case 4: return t(10112) + yellow + nickname + "|" + t(10114) + star + stars + "|" + t(10115) + yellow + name;
        case 5:
            return yellow + nickname + "|" + t(10116) + yellow + name + "|" + t(10117) + star + stars + "|" + t(10118);
        case 6:
            return t(10119) + yellow + nickname + "|" + t(10120) + green + t(10121) + t(10114) + "0xee9309::" + item();
        case 7:
            return t(10107) + yellow + nickname + "|" + t(10122) + green + t(10121) + t(10123) + "0xee9309::" + item();
        default: return "";
    }
}
