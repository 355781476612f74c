#include "FriendModule/FriendModel.h"

#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

constexpr int kNewsFlag = 1;
constexpr int kRequestFlag = 2;
constexpr const char* kSeparator = ": ";

int playerId() {
    const MainParam* player = MainModel::getInstance()->getMainParam();
    return player ? player->id : 0;
}

std::string historyPath() { return engine::FileUtils::getInstance()->getWritablePath() + FriendModel::kHistoryFile; }

}  // namespace

FriendModel::FriendModel() : mOwnName(DataManager::getInstance()->searchCommonTexdtById(kOwnNameText)) {
    loadLocalChatMessage();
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
    CHAT_CONTENT line;
    line.userId = userId;
    line.type = type;
    line.strTime = time;
    line.vipLvl = vipLvl;
    line.lvl = lvl;
    line.resId = resId;
    line.toId = toId;
    line.isFriend = isfriend == 1;
    line.strName = name;
    line.strContent = (userId == playerId() ? mOwnName : name) + kSeparator + text;
    addPrivateChatMessageNode(line);
}

void FriendModel::addPrivateChatMessageNode(CHAT_CONTENT& line) {
    if (mPrivateLines.size() > kMaxLines) mPrivateLines.erase(mPrivateLines.begin());
    mPrivateLines.push_back(line);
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
