#include "FriendModule/FriendModel.h"

#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Time/LocalTimer.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/ui/RichElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kNewsFlag = 1;
constexpr int kRequestFlag = 2;
constexpr const char* kSeparator = ": ";

int playerId() {
    const MainParam* player = MainModel::getInstance()->getMainParam();
    return player ? player->id : 0;
}

constexpr float kChatFontSize = 24.0f;
constexpr int kLineHeight = 35;
const engine::Color3B kTimeColor(236, 194, 112);

// The oldest line goes before a list that holds more than the cap takes another.
void trim(std::vector<CHAT_CONTENT>& lines) {
    if (lines.size() > FriendModel::kMaxLines) lines.erase(lines.begin());
}

// What every channel's line carries about its sender.
CHAT_CONTENT chatLine(int userId, int type, const std::string& time, int vipLvl, int lvl, int resId) {
    CHAT_CONTENT line;
    line.userId = userId;
    line.type = type;
    line.strTime = time;
    line.vipLvl = vipLvl;
    line.lvl = lvl;
    line.resId = resId;
    return line;
}

std::string historyPath() { return engine::FileUtils::getInstance()->getWritablePath() + FriendModel::kHistoryFile; }

}  // namespace

FriendModel::FriendModel() : mOwnName(DataManager::getInstance()->searchCommonTexdtById(kOwnNameText)) {
    loadLocalChatMessage();
}

bool sortHero(FRIEND_INFO a, FRIEND_INFO b) {
    if (a.online != 0 && b.online == 0) return true;
    if (a.online == 0 && b.online != 0) return false;
    return a.level > b.level;
}

void FriendModel::parseGetFriendsInfoData(const Json::Value& data) {
    mMaxFriends = reply::toInt(data, "maxFriends");
    mGiftPower = reply::toInt(data, "giftPower");
    mMaxPower = reply::toInt(data, "maxPower");
    mFriends.clear();
    for (const Json::Value& entry : reply::array(data, "friendlist")) {
        FRIEND_INFO friendInfo;
        friendInfo.id = reply::toInt(entry, "id");
        friendInfo.level = reply::toInt(entry, "level");
        friendInfo.totalAtk = reply::toInt(entry, "totalAtk");
        friendInfo.resId = reply::toInt(entry, "resId");
        friendInfo.nickname = reply::toString(entry, "nickname");
        friendInfo.getTyp = reply::toInt(entry, "getTyp");
        friendInfo.sendTyp = reply::toInt(entry, "sendTyp");
        friendInfo.online = reply::toInt(entry, "online");
        mFriends.push_back(friendInfo);
    }
    std::sort(mFriends.begin(), mFriends.end(), sortHero);
    notify(FRIEND_EVENT_FRIEND_LIST, nullptr);
}

bool FriendModel::isFriend(const int& id) const {
    return std::any_of(mFriends.begin(), mFriends.end(), [id](const FRIEND_INFO& one) { return one.id == id; });
}

void FriendModel::parseApplyFriendListData(const Json::Value& data) {
    mLoaded = true;
    mApplyFriends.clear();
    for (const Json::Value& entry : reply::array(data, "applylist")) {
        ADD_FRIEND_INFO player;
        player.id = reply::toInt(entry, "id");
        player.resId = reply::toInt(entry, "resId");
        player.nickname = reply::toString(entry, "nickname");
        player.totalAtk = reply::toInt(entry, "totalAtk");
        player.level = reply::toInt(entry, "level");
        player.canAdd = 1;
        mApplyFriends.push_back(player);
    }
    notify(FRIEND_EVENT_APPLY_LIST, nullptr);
}

void FriendModel::parsTuiSongData(const Json::Value& data) {
    const int flag = reply::toInt(data, "flg");
    if (flag == kNewsFlag) mHaveNews = true;
    if (flag == kRequestFlag) mHaveFriend = true;
    notify(FRIEND_EVENT_PUSH, nullptr);
}

void FriendModel::notify(FRIEND_EVENT_TYPE event, void* data) { notifyChange(event, data); }

void FriendModel::addPrivateChatMessage(const int& userId, const int& type, const std::string& text,
                                        const std::string& name, const std::string& time, const int& vipLvl,
                                        const int& lvl, const int& resId, const int& toId, const int& isfriend) {
    CHAT_CONTENT line = chatLine(userId, type, time, vipLvl, lvl, resId);
    line.toId = toId;
    line.isFriend = isfriend == 1;
    line.strName = name;
    line.strContent = (userId == playerId() ? mOwnName : name) + kSeparator + text;
    addPrivateChatMessageNode(line);
}

void FriendModel::addPrivateChatMessageNode(CHAT_CONTENT& line) {
    trim(mPrivateLines);
    line.disHeight = getChatMessageDisHeight(line, line.disFirstLineLen);
    mPrivateLines.push_back(line);
}

void FriendModel::addPublicChatMessage(const int& userId, const int& type, const std::string& text,
                                       const std::string& name, const std::string& time, const int& vipLvl,
                                       const int& lvl, const int& resId) {
    CHAT_CONTENT line = chatLine(userId, type, time, vipLvl, lvl, resId);
    line.strName = name;
    if (userId == playerId()) {
        line.strContent = mOwnName + kSeparator + text;
    } else if (type == CHAT_TYPE_SYSTEM || type == CHAT_TYPE_NOTICE) {
        line.strContent = text;
    } else {
        line.strContent = name + kSeparator + text;
    }
    addPublicChatMessageNode(line);
}

void FriendModel::addGroupChatMessage(const int& userId, const int& type, const std::string& text,
                                      const std::string& name, const std::string& time, const int& vipLvl,
                                      const int& lvl, const int& resId) {
    CHAT_CONTENT line = chatLine(userId, type, time, vipLvl, lvl, resId);
    line.strName = name;
    line.strContent = (userId == playerId() ? mOwnName : name) + kSeparator + text;
    addGroupChatMessageNode(line);
}

// The controller offers every line here too; the guild and private ones are not kept.
void FriendModel::addPublicChatMessageNode(CHAT_CONTENT& line) {
    trim(mPublicLines);
    if (line.type != CHAT_TYPE_WORLD && line.type != CHAT_TYPE_SYSTEM && line.type != CHAT_TYPE_NOTICE) return;
    line.disHeight = getChatMessageDisHeight(line, line.disFirstLineLen);
    mPublicLines.push_back(line);
}

void FriendModel::addGroupChatMessageNode(CHAT_CONTENT& line) {
    trim(mGroupLines);
    line.disHeight = getChatMessageDisHeight(line, line.disFirstLineLen);
    mGroupLines.push_back(line);
}

void FriendModel::addSysNotice(const int& id, const int& type, const int& repMinute, const int& starttime,
                               const int& endtime, const std::string& title, const std::string& content) {
    SysNotice notice;
    notice.id = id;
    notice.type = type;
    notice.repMinute = repMinute;
    notice.starttime = starttime;
    notice.endtime = endtime;
    notice.title = title;
    notice.content = content;
    addSysNoticeNode(notice);
}

void FriendModel::addSysNoticeNode(SysNotice& notice) {
    const std::tm now = getNowTime();
    notice.strTime = std::to_string(now.tm_year + 1900) + "-" + std::to_string(now.tm_mon + 1) + "-" +
                     std::to_string(now.tm_mday) + " " + std::to_string(now.tm_hour) + ":" + std::to_string(now.tm_min);
    // A deque keeps the queued entries in place when either end grows.
    if (notice.type == CHAT_TYPE_NOTICE) {
        mNotices.push_front(notice);
    } else if (notice.type == CHAT_TYPE_BEHAVIOR) {
        mNotices.push_back(notice);
    }
}

SysNotice* FriendModel::getNextSysNotice() {
    for (auto notice = mNotices.begin(); notice != mNotices.end();) {
        const int now = LocalTimer::getInstance()->getCurServerTime();
        const bool spent = notice->repMinute <= 0;
        const bool early = notice->starttime > now;
        const bool late = notice->endtime < now && notice->type != CHAT_TYPE_BEHAVIOR;
        notice = spent || early || late ? mNotices.erase(notice) : notice + 1;
    }
    return mNotices.empty() ? nullptr : &mNotices.front();
}

std::vector<CHAT_CONTENT>& FriendModel::getChatMessagesByType(const int& type) {
    if (type == CHAT_TYPE_PRIVATE) return mPrivateLines;
    if (type == CHAT_TYPE_WORLD) return mPublicLines;
    return mGroupLines;
}

engine::Color3B FriendModel::getChatContentColor(const int& type) {
    if (type >= CHAT_TYPE_WORLD && type <= CHAT_TYPE_PRIVATE) return engine::Color3B(54, 209, 91);
    if (type == CHAT_TYPE_SYSTEM || type == CHAT_TYPE_NOTICE) return engine::Color3B(253, 253, 77);
    return engine::Color3B(245, 239, 217);
}

std::string FriendModel::getChatTypeIcon(const int& type) {
    switch (type) {
        case CHAT_TYPE_GUILD: return "Image/UILiaotian/icon/img_shanzhai.png";
        case CHAT_TYPE_PRIVATE: return "Image/UILiaotian/icon/img_siliao.png";
        case CHAT_TYPE_SYSTEM:
        case CHAT_TYPE_NOTICE: return "Image/UILiaotian/icon/img_xitong.png";
        default: return "Image/UILiaotian/icon/img_zonghe.png";
    }
}

std::string FriendModel::getChatVipIcon(const int& vipLvl) {
    const int level = vipLvl < 0 || vipLvl > 16 ? 0 : vipLvl;
    return "Image/UILiaotian/icon/img_vip_" + std::to_string(level) + ".png";
}

std::string FriendModel::getCurTime(const std::string& time) {
    const size_t space = time.find(' ');
    if (space == std::string::npos || space == 0) return "";
    return time.substr(space + 1);
}

// The time, and for another player's line its channel and VIP pictures, come before the text;
// each character counts 24 pixels towards the first line's room.
int FriendModel::getChatMessageDisHeight(CHAT_CONTENT& line, int& firstLineLen) const {
    const std::string font = SystemUtils::getFontFileName();
    engine::ui::RichText* prefix = engine::ui::RichText::create();
    prefix->setVerticalSpace(2.0f);
    prefix->pushBackElement(
        engine::ui::RichElementText::create(0, kTimeColor, 255, getCurTime(line.strTime) + " ", font, kChatFontSize));
    if (line.userId != playerId()) {
        prefix->pushBackElement(
            engine::ui::RichElementImage::create(0, engine::Color3B(255, 255, 255), 255, getChatTypeIcon(line.type)));
        if (line.type < CHAT_TYPE_SYSTEM)
            prefix->pushBackElement(engine::ui::RichElementImage::create(0, engine::Color3B(255, 255, 255), 255,
                                                                         getChatVipIcon(line.vipLvl)));
    }
    prefix->formatText();
    const int room = static_cast<int>(mDisWidth - prefix->getContentSize().width);
    firstLineLen = 0;
    const std::string& text = line.strContent;
    int count = 0;
    for (size_t at = 0; at < text.size();) {
        const signed char byte = static_cast<signed char>(text[at]);
        at += byte <= 0 || byte >= 127 ? 3 : 1;
        ++count;
        if (count * kChatFontSize < room) {
            firstLineLen = static_cast<int>(std::min(at, text.size()));
        } else {
            break;
        }
    }
    engine::ui::Text* label = engine::ui::Text::create(text + "%", font, kChatFontSize);
    const float width = label->getContentSize().width;
    double lines = 1.0;
    if (width - room > 0) lines = std::ceil((width - room) / mDisWidth + 1.0);
    return static_cast<int>(lines * kLineHeight);
}

bool FriendModel::getHavePrivateChatMessagesNotRead() {
    const int self = playerId();
    bool found = false;
    for (const CHAT_CONTENT& line : mPrivateLines) {
        if (line.isRead || line.userId == self) continue;
        mPopMessage = line;
        found = true;
    }
    return found;
}

std::string FriendModel::getPrivateNotShowMessage() {
    mNotShownText.clear();
    const int self = playerId();
    for (CHAT_CONTENT& line : mPrivateLines) {
        if (line.isShow || line.userId == self) continue;
        mNotShownText = line.strContent;
        line.isShow = true;
        break;
    }
    return mNotShownText;
}

void FriendModel::setPrivateMessageIsRead() {
    for (CHAT_CONTENT& line : mPrivateLines) {
        line.isRead = true;
        line.isShow = true;
    }
}

// The history is the device's own file, but it can be damaged: a wrong member reads as its default.
void FriendModel::loadLocalChatMessage() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = historyPath();
    if (!files->isFileExist(path)) return;
    Json::Value root;
    if (!reply::parse(files->getStringFromFile(path), root) || !root.isObject()) {
        engine::log("GetParseError");
        return;
    }
    for (const Json::Value& entry : reply::array(root, "array")) {
        CHAT_CONTENT line;
        line.userId = reply::toInt(entry, "userId");
        line.type = reply::toInt(entry, "type");
        line.strTime = reply::toString(entry, "strTime");
        line.vipLvl = reply::toInt(entry, "vipLvl");
        line.isRead = reply::toBool(entry, "isRead");
        line.isShow = reply::toBool(entry, "isShow");
        line.lvl = reply::toInt(entry, "lvl");
        line.resId = reply::toInt(entry, "resId");
        line.toId = reply::toInt(entry, "toId");
        line.isFriend = reply::toBool(entry, "isFriend");
        line.strContent = reply::toString(entry, "strContent");
        line.strName = reply::toString(entry, "strName");
        addPrivateChatMessageNode(line);
    }
}

void FriendModel::saveLocalChatMessage() {
    if (mPrivateLines.empty()) return;
    Json::Value lines(Json::arrayValue);
    for (const CHAT_CONTENT& line : mPrivateLines) {
        Json::Value entry;
        entry["userId"] = line.userId;
        entry["type"] = line.type;
        entry["strTime"] = line.strTime;
        entry["vipLvl"] = line.vipLvl;
        entry["isRead"] = line.isRead;
        entry["isShow"] = line.isShow;
        entry["lvl"] = line.lvl;
        entry["resId"] = line.resId;
        entry["toId"] = line.toId;
        entry["isFriend"] = line.isFriend;
        entry["strContent"] = line.strContent;
        entry["strName"] = line.strName;
        lines.append(entry);
    }
    Json::Value root;
    root["array"] = lines;
    engine::FileUtils::getInstance()->writeStringToFile(reply::compact(root), historyPath());
}
