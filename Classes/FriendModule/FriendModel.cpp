/*
 * Holds the friend lists, the chat lines and the queue of notices in memory for the screens to
 * read. Each parse method takes the data of one reply, changes the lists and notifies last with a
 * null pointer, so observers read the finished state back from here. Replies about one player rely
 * on mFriendId, and on mAddType or mApplyType, being set before the request. Chat lines go from an
 * add…Message method, which builds the shown text, to its …Node method, which trims, measures and
 * stores; neither sends an event. Private lines are loaded on construction and saved on
 * destruction.
 */
#include "FriendModule/FriendModel.h"

#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "Utils/Device/SystemUtils.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Time/LocalTimer.h"
#include "engine/ui/RichElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kNewsFlag = 1;
constexpr int kRequestFlag = 2;
constexpr const char* kSeparator = ": ";

// Gives 0 while there is no player record. Callers compare it with the sender of a line, so in
// that state a line with userId 0 counts as the player's own.
int playerId() {
    const MainParam* player = MainModel::getInstance()->getMainParam();
    return player ? player->id : 0;
}

// "yyyy-mm-dd": the day that a date text begins with.
constexpr size_t kDayLength = 10;
constexpr float kChatFontSize = 24.0f;
constexpr int kLineHeight = 35;
const engine::Color3B kTimeColor(236, 194, 112);

// The oldest line goes before a list that holds more than the cap takes another.
void trim(std::vector<CHAT_CONTENT>& lines) {
    // One line at most goes per call, and the caller adds the new one afterwards, so a list
    // settles at kMaxLines + 1 entries.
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

// Suggestions, search results and requests: each one may still be asked.
void readPlayers(const Json::Value& list, std::vector<ADD_FRIEND_INFO>& players) {
    // Clearing first makes the reply replace the old list; an empty reply leaves an empty list.
    players.clear();
    for (const Json::Value& entry : list) {
        ADD_FRIEND_INFO player;
        player.id = reply::toInt(entry, "id");
        player.level = reply::toInt(entry, "level");
        player.totalAtk = reply::toInt(entry, "totalAtk");
        player.resId = reply::toInt(entry, "resId");
        player.nickname = reply::toString(entry, "nickname");
        // Set here and not read from the reply. parseAddFriendData puts it to 0 once a request to
        // that player was accepted by the server.
        player.canAdd = 1;
        players.push_back(player);
    }
}

// Returns null when no record has the id. The pointer leads into the vector itself, so writes
// through it change the stored record, and it must not be kept once the vector grows or shrinks.
template <class Record>
Record* firstWith(std::vector<Record>& records, int id) {
    const auto found = std::find_if(records.begin(), records.end(), [id](const Record& one) { return one.id == id; });
    return found == records.end() ? nullptr : &*found;
}

// Removes one record at most and keeps the order of the others; an unknown id changes nothing.
template <class Record>
void eraseFirst(std::vector<Record>& records, int id) {
    const auto found = std::find_if(records.begin(), records.end(), [id](const Record& one) { return one.id == id; });
    if (found != records.end()) records.erase(found);
}

}  // namespace

FriendModel::FriendModel()
    : mOwnName(DataManager::getInstance()->searchCommonTexdtById(kOwnNameText)),
      mHistory(PrivateChatHistory::ofCurrentRole()) {
    // Has to wait for the initialisers: loading reads through mHistory and sends every line
    // through addPrivateChatMessageNode.
    loadLocalChatMessage();
}

// The player record may be gone by now: the history needs only what was taken at the start.
FriendModel::~FriendModel() { saveLocalChatMessage(); }

// Friends online come first, then higher levels: level 10 online stands before level 50 offline.
// Equal friends must compare as false both ways, which std::sort demands, so the last comparison
// may not become >=. The order among equals is not fixed.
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
    // Sent after the sort, so an observer that reads the list at once gets it in its final order.
    notify(FRIEND_EVENT_FRIEND_LIST, nullptr);
}

void FriendModel::parseAddFriendListData(const Json::Value& data) {
    readPlayers(reply::array(data, "friendlist"), mAddFriends);
    notify(FRIEND_EVENT_ADD_LIST, nullptr);
}

void FriendModel::parseSendPowerData(const Json::Value&) {
    // The reply itself is not read. If the friend has left the list meanwhile, nothing is changed,
    // but the event still goes out.
    if (FRIEND_INFO* one = firstWith(mFriends, mFriendId)) one->sendTyp = 0;
    notify(FRIEND_EVENT_SEND_POWER, nullptr);
}

void FriendModel::parseGetPowerData(const Json::Value& data) {
    takeGiftPower(data);
    if (FRIEND_INFO* one = firstWith(mFriends, mFriendId)) one->getTyp = 0;
    notify(FRIEND_EVENT_GET_POWER, nullptr);
}

void FriendModel::parseOneKeySendData(const Json::Value&) {
    for (FRIEND_INFO& one : mFriends) one.sendTyp = 0;
    notify(FRIEND_EVENT_ONEKEY_SEND, nullptr);
}

// Every friend named is cleared, not only the first one of an id.
void FriendModel::parseOneKeyGetData(const Json::Value& data) {
    takeGiftPower(data);
    for (const Json::Value& giver : reply::array(data, "giverId")) {
        // The array holds bare ids, not objects with an "id" field.
        const int id = reply::asInt(giver);
        for (FRIEND_INFO& one : mFriends) {
            if (one.id == id) one.getTyp = 0;
        }
    }
    notify(FRIEND_EVENT_ONEKEY_GET, nullptr);
}

void FriendModel::parseAddFriendData(const Json::Value&) {
    // The same player may stand in both lists, so mAddType tells which one the request came from.
    // With any other type the pointer stays null and only the event is sent. The player stays in
    // the list, marked as no longer to be added.
    ADD_FRIEND_INFO* player = nullptr;
    if (mAddType == ADD_TYPE_RECOMMEND) player = firstWith(mAddFriends, mFriendId);
    if (mAddType == ADD_TYPE_SEARCH) player = firstWith(mSearchFriends, mFriendId);
    if (player) player->canAdd = 0;
    notify(FRIEND_EVENT_ADD_FRIEND, nullptr);
}

void FriendModel::parseSearchFriendData(const Json::Value& data) {
    readPlayers(reply::array(data, "friendlist"), mSearchFriends);
    notify(FRIEND_EVENT_SEARCH, nullptr);
}

void FriendModel::parseApplyFriendListData(const Json::Value& data) {
    // Set for an empty list too, so "no requests" differs from "not asked yet".
    mLoaded = true;
    readPlayers(reply::array(data, "applylist"), mApplyFriends);
    notify(FRIEND_EVENT_APPLY_LIST, nullptr);
}

void FriendModel::parseApplyFriendData(const Json::Value&) {
    // Agreeing and refusing both settle the request, so it leaves the list either way. A new
    // friend is not added to mFriends here; that list changes with the next friend list reply.
    if (mApplyType == APPLY_TYPE_REFUSE || mApplyType == APPLY_TYPE_AGREE) eraseFirst(mApplyFriends, mFriendId);
    notify(FRIEND_EVENT_APPLY, nullptr);
}

// Accepting all leaves the requests the server could not take; refusing all leaves none.
void FriendModel::parseOnekeyApplyFriendData(const Json::Value& data) {
    if (mApplyType == APPLY_TYPE_AGREE_ALL) readPlayers(reply::array(data, "applylist"), mApplyFriends);
    if (mApplyType == APPLY_TYPE_REFUSE_ALL) mApplyFriends.clear();
    notify(FRIEND_EVENT_ONEKEY_APPLY, nullptr);
}

void FriendModel::parseDeleteFriendData(const Json::Value&) {
    eraseFirst(mFriends, mFriendId);
    notify(FRIEND_EVENT_DELETE, nullptr);
}

void FriendModel::parsTuiSongData(const Json::Value& data) {
    const int flag = reply::toInt(data, "flg");
    // The marks are only ever raised here; a push with another flag leaves both as they are but
    // still notifies.
    if (flag == kNewsFlag) mHaveNews = true;
    if (flag == kRequestFlag) mHaveFriend = true;
    notify(FRIEND_EVENT_PUSH, nullptr);
}

// Answers from the last friend list received, so it is false for everyone until the first one has
// come.
bool FriendModel::isFriend(const int& id) const {
    return std::any_of(mFriends.begin(), mFriends.end(), [id](const FRIEND_INFO& one) { return one.id == id; });
}

bool FriendModel::getFriend(const int& id, FRIEND_INFO& out) const {
    const auto found =
        std::find_if(mFriends.begin(), mFriends.end(), [id](const FRIEND_INFO& one) { return one.id == id; });
    if (found == mFriends.end()) return false;
    // A copy, so later changes to the list do not reach it. When the id is unknown, out keeps what
    // the caller had in it.
    out = *found;
    return true;
}

// The stamina collected so far, then the player's currencies, before any friend changes.
void FriendModel::takeGiftPower(const Json::Value& data) {
    mGiftPower = reply::toInt(data, "giftPower");
    MainModel::getInstance()->updateData(reply::object(data, "changeInfo"), nullptr);
}

void FriendModel::notify(FRIEND_EVENT_TYPE event, void* data) { notifyChange(event, data); }

void FriendModel::addPrivateChatMessage(const int& userId, const int& type, const std::string& text,
                                        const std::string& name, const std::string& time, const int& vipLvl,
                                        const int& lvl, const int& resId, const int& toId, const int& isfriend) {
    CHAT_CONTENT line = chatLine(userId, type, time, vipLvl, lvl, resId);
    line.toId = toId;
    // Only 1 counts as a friend; any other number makes the sender a stranger.
    line.isFriend = isfriend == 1;
    line.strName = name;
    line.strContent = (userId == playerId() ? mOwnName : name) + kSeparator + text;
    addPrivateChatMessageNode(line);
}

// One line per stranger who wrote, the latest writer last; friends and the player never.
void FriendModel::addPrivateChatMessageNode(CHAT_CONTENT& line) {
    trim(mPrivateLines);
    // One call fills two fields: the height is returned and the length of the first line is
    // written through the reference. It must come before the push, which stores a copy.
    line.disHeight = getChatMessageDisHeight(line, line.disFirstLineLen);
    mPrivateLines.push_back(line);
    if (line.isFriend) return;
    // Taking the old entry out before adding the new one keeps one line per writer and moves that
    // writer to the end.
    removeStranger(line.userId);
    if (line.userId != playerId()) mStrangers.push_back(line);
}

void FriendModel::removeStranger(const int& userId) {
    const auto found = std::find_if(mStrangers.begin(), mStrangers.end(),
                                    [userId](const CHAT_CONTENT& line) { return line.userId == userId; });
    if (found != mStrangers.end()) mStrangers.erase(found);
}

// Takes out strangers who have become friends since they wrote. A new line marked as from a friend
// returns early in addPrivateChatMessageNode and leaves the older entry standing, so this has to
// run after the friend list changes.
void FriendModel::refreshStragerList() {
    const int self = playerId();
    for (const FRIEND_INFO& one : mFriends) {
        const auto found = std::find_if(mStrangers.begin(), mStrangers.end(), [&](const CHAT_CONTENT& line) {
            return line.userId == one.id || line.userId == self;
        });
        if (found != mStrangers.end()) mStrangers.erase(found);
    }
}

void FriendModel::addPublicChatMessage(const int& userId, const int& type, const std::string& text,
                                       const std::string& name, const std::string& time, const int& vipLvl,
                                       const int& lvl, const int& resId) {
    CHAT_CONTENT line = chatLine(userId, type, time, vipLvl, lvl, resId);
    line.strName = name;
    // Tested before the type, so a line of the player's own carries the own-name label in every
    // channel. System and notice lines of others are shown without a name.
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
    // Runs for lines that are then turned away as well, so a guild line can take a list of
    // kMaxLines + 1 back to kMaxLines.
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
    const std::tm now = getNowTime();  // its year and month are whole already
    // The numbers are not padded: seven minutes past nine reads 9:7.
    notice.strTime = std::to_string(now.tm_year) + "-" + std::to_string(now.tm_mon) + "-" +
                     std::to_string(now.tm_mday) + " " + std::to_string(now.tm_hour) + ":" + std::to_string(now.tm_min);
    // A deque keeps the queued entries in place when either end grows.
    if (notice.type == CHAT_TYPE_NOTICE) {
        // A notice goes ahead of everything queued, so the newest one is next; behaviour entries
        // wait their turn at the back. Other types are not queued.
        mNotices.push_front(notice);
    } else if (notice.type == CHAT_TYPE_BEHAVIOR) {
        mNotices.push_back(notice);
    }
}

// Clears the whole queue of entries that may not be shown now, then returns the front one, or null
// if none is left. The entry stays queued and repMinute is not lowered here, so the same one can
// come back at the next call. The pointer leads into the deque and may not be kept across another
// call, which can erase entries.
SysNotice* FriendModel::getNextSysNotice() {
    for (auto notice = mNotices.begin(); notice != mNotices.end();) {
        const int now = LocalTimer::getInstance()->getCurServerTime();
        const bool spent = notice->repMinute <= 0;
        // Both limits are inclusive: with start 100 and end 200 an entry passes at 100 and at 200.
        // One that is too early is erased, not held back for later. Behaviour entries have no end.
        const bool early = notice->starttime > now;
        const bool late = notice->endtime < now && notice->type != CHAT_TYPE_BEHAVIOR;
        // erase returns the entry after the removed one, so the loop may step forward only when
        // nothing was erased.
        notice = spent || early || late ? mNotices.erase(notice) : notice + 1;
    }
    return mNotices.empty() ? nullptr : &mNotices.front();
}

// Returns the stored list itself, so changes by the caller are kept. Types other than private and
// world, system and notice among them, get the group lines.
std::vector<CHAT_CONTENT>& FriendModel::getChatMessagesByType(const int& type) {
    if (type == CHAT_TYPE_PRIVATE) return mPrivateLines;
    if (type == CHAT_TYPE_WORLD) return mPublicLines;
    return mGroupLines;
}

engine::Color3B FriendModel::getChatContentColor(const int& type) {
    // A range test, so it depends on the numeric order of the chat types: a type placed between
    // world and private would take this colour too.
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
    // Levels outside 0 to 16 fall back to picture 0: 16 gives img_vip_16.png, 17 gives
    // img_vip_0.png.
    const int level = vipLvl < 0 || vipLvl > 16 ? 0 : vipLvl;
    return "Image/UILiaotian/icon/img_vip_" + std::to_string(level) + ".png";
}

// Returns what follows the first space: "yyyy-mm-dd 10:20" gives "10:20". A text without a space,
// or one starting with it, gives an empty string.
std::string FriendModel::getCurTime(const std::string& time) {
    const size_t space = time.find(' ');
    if (space == std::string::npos || space == 0) return "";
    return time.substr(space + 1);
}

bool FriendModel::getCurTime(const std::string& time, int& year, int& month, int& day) {
    if (time.size() < kDayLength) return false;
    // The parts are cut at fixed places, 0 to 3, 5 to 6 and 8 to 9, and the separators are not
    // checked. Part without digits becomes 0. A text under ten characters returns false earlier
    // and leaves the three outputs untouched.
    year = std::atoi(time.substr(0, 4).c_str());
    month = std::atoi(time.substr(5, 2).c_str());
    day = std::atoi(time.substr(8, 2).c_str());
    return true;
}

// An estimate in days that counts 365 to a year and 30 to a month: 20 January to 5 March gives 60
// - 15 = 45. It is negative when the second time is earlier, and 0 also when either pointer is
// null.
int FriendModel::cmpTime(const std::tm* from, const std::tm* to) {
    if (from == nullptr || to == nullptr) return 0;
    return (to->tm_year - from->tm_year) * 365 + (to->tm_mon - from->tm_mon) * 30 + (to->tm_mday - from->tm_mday);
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
        // Relies on the player channels being numbered below the system type; lines from there on
        // get no VIP picture.
        if (line.type < CHAT_TYPE_SYSTEM)
            prefix->pushBackElement(engine::ui::RichElementImage::create(0, engine::Color3B(255, 255, 255), 255,
                                                                         getChatVipIcon(line.vipLvl)));
    }
    // The elements have to be laid out before the next line reads their width.
    prefix->formatText();
    // What the prefix leaves free on the first line. With a prefix as wide as the line, no
    // character fits and firstLineLen stays 0.
    const int room = static_cast<int>(mDisWidth - prefix->getContentSize().width);
    firstLineLen = 0;
    const std::string& text = line.strContent;
    int count = 0;
    for (size_t at = 0; at < text.size();) {
        // The cast gives the same result whether plain char is signed or not. Bytes from 0x80 up
        // turn negative and are stepped over as three-byte characters, the UTF-8 length of common
        // Chinese characters; ASCII letters take one byte.
        const signed char byte = static_cast<signed char>(text[at]);
        at += byte <= 0 || byte >= 127 ? 3 : 1;
        ++count;
        // With a room of 100, four characters fit (96) and the fifth (120) ends the loop; four
        // three-byte characters give a firstLineLen of 12. It counts bytes, not characters.
        if (count * kChatFontSize < room) {
            // The step of three can pass the end of a text that is cut off inside a character,
            // hence the limit.
            firstLineLen = static_cast<int>(std::min(at, text.size()));
        } else {
            break;
        }
    }
    engine::ui::Text* label = engine::ui::Text::create(text + "%", font, kChatFontSize);
    const float width = label->getContentSize().width;
    double lines = 1.0;
    // The first line takes the room, each further one the full width. With mDisWidth 400, room 300
    // and width 800 it is 500 / 400 + 1 = 2.25, rounded up to 3 lines, or 105 pixels. Text that
    // just fills the room stays at one line.
    if (width - room > 0) lines = std::ceil((width - room) / mDisWidth + 1.0);
    return static_cast<int>(lines * kLineHeight);
}

bool FriendModel::getHavePrivateChatMessagesNotRead() {
    const int self = playerId();
    bool found = false;
    for (const CHAT_CONTENT& line : mPrivateLines) {
        if (line.isRead || line.userId == self) continue;
        // The loop goes on after a hit, so mPopMessage ends up with the newest unread line. With
        // nothing unread it keeps its former value.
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
        // Marked as it is handed out, so repeated calls walk through the waiting lines from the
        // oldest on, until an empty string says there are none. isRead is left alone: shown is not
        // yet read.
        line.isShow = true;
        break;
    }
    return mNotShownText;
}

void FriendModel::setPrivateMessageIsRead() {
    for (CHAT_CONTENT& line : mPrivateLines) {
        line.isRead = true;
        // Both marks are set, as a line that has been read need not be announced by
        // getPrivateNotShowMessage any more.
        line.isShow = true;
    }
}

// A role without a file of its own takes its lines from the file all roles once shared.
void FriendModel::loadLocalChatMessage() {
    const bool own = mHistory.hasOwnFile();
    // The shared file needs the player's id to tell this role's lines from those of others.
    std::vector<CHAT_CONTENT> lines = own ? mHistory.read() : mHistory.readShared(playerId());
    // Going through the node method measures each line again, applies the cap and rebuilds the
    // list of strangers, which is not stored by itself.
    for (CHAT_CONTENT& line : lines) addPrivateChatMessageNode(line);
    // Lines taken from the shared file are written to the role's own file at once, without waiting
    // for the destructor.
    if (!own && !lines.empty()) saveLocalChatMessage();
}

void FriendModel::saveLocalChatMessage() {
    // With no private lines nothing is written, so a file that exists is not replaced by an empty
    // one.
    if (!mPrivateLines.empty()) mHistory.write(mPrivateLines);
}
