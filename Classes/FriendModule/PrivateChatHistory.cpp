/*
 * Turns private chat lines into a JSON text file on the device and back, with a separate file for
 * each role identity. The constructor hashes the identity once; the digest names both the file and
 * the two partner settings. An empty identity leaves the path empty, which reading and writing
 * test first through isKept. readFile checks size, parse result and shape before it takes the
 * members one by one. The member names there and in write must stay the same, or saved fields come
 * back as defaults.
 */
#include "FriendModule/PrivateChatHistory.h"

#include "Utils/Crypto/MD5Checksum.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Text/JsonReader.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

// A member is taken only with its own JSON type; anything else keeps the default.
void take(const Json::Value& entry, const char* key, int& field) {
    // The const operator[] yields a null value for a missing key, and null is not an int, so a
    // missing member and a mistyped one both leave the field alone. So does a number beyond the
    // int range, such as 3000000000.
    const Json::Value& value = entry[key];
    if (value.isInt()) field = value.asInt();
}

void take(const Json::Value& entry, const char* key, bool& field) {
    const Json::Value& value = entry[key];
    if (value.isBool()) field = value.asBool();
}

void take(const Json::Value& entry, const char* key, std::string& field) {
    const Json::Value& value = entry[key];
    if (value.isString()) field = value.asString();
}

// The key goes in as it stands, so it must need no JSON escaping. The first member of an object
// passes true to leave out the leading comma.
void member(std::string& text, const char* key, const Json::Value& value, bool first = false) {
    if (!first) text += ",";
    text += "\"";
    text += key;
    text += "\":";
    text += reply::compact(value);
}

}  // namespace

PrivateChatHistory PrivateChatHistory::ofCurrentRole() {
    return PrivateChatHistory(CLocalData::getInstance()->getStringForKeyValue(kIdentityKey));
}

PrivateChatHistory::PrivateChatHistory(const std::string& identity) {
    if (identity.empty()) return;
    mDigest = MD5Checksum::GetMD5OfString(identity);
    mPath = engine::FileUtils::getInstance()->getWritablePath() + "myprivatemessage_" + mDigest + ".json";
}

bool PrivateChatHistory::hasOwnFile() const {
    return isKept() && engine::FileUtils::getInstance()->isFileExist(mPath);
}

std::vector<CHAT_CONTENT> PrivateChatHistory::read() const {
    return isKept() ? readFile(mPath) : std::vector<CHAT_CONTENT>();
}

std::vector<CHAT_CONTENT> PrivateChatHistory::readShared(int playerId) const {
    std::vector<CHAT_CONTENT> own;
    // Id 0 is turned away because it would match lines whose sender or receiver is 0.
    if (!isKept() || playerId == 0) return own;
    for (const CHAT_CONTENT& line : readFile(engine::FileUtils::getInstance()->getWritablePath() + kSharedFile)) {
        if (line.userId == playerId || line.toId == playerId) own.push_back(line);
    }
    return own;
}

std::vector<CHAT_CONTENT> PrivateChatHistory::readFile(const std::string& path) {
    std::vector<CHAT_CONTENT> lines;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(path)) return lines;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // Exactly 4194304 bytes (4 << 20) still pass, one more does not. The size is asked before the
    // content is loaded; when it can't be had, the log shows 0.
    if (error || size > kMaxFileBytes) {
        engine::log("private chat history of %llu bytes refused", static_cast<unsigned long long>(error ? 0 : size));
        return lines;
    }
    Json::Value root;
    const reply::ParseError parsed = reply::parseBounded(files->getStringFromFile(path), root, kMaxDepth);
    if (parsed != reply::ParseError::None) {
        engine::log("GetParseError %d", static_cast<int>(parsed));
        return lines;
    }
    // The object test must come first: looking up a name in a JSON array or number is an error.
    if (!root.isObject() || !root["array"].isArray()) return lines;
    for (const Json::Value& entry : root["array"]) {
        CHAT_CONTENT line;
        // An entry that is no object still yields a line of defaults, so [5, {...}] gives two
        // lines.
        if (entry.isObject()) {
            take(entry, "userId", line.userId);
            take(entry, "type", line.type);
            take(entry, "strTime", line.strTime);
            take(entry, "vipLvl", line.vipLvl);
            take(entry, "isRead", line.isRead);
            take(entry, "isShow", line.isShow);
            take(entry, "lvl", line.lvl);
            take(entry, "resId", line.resId);
            take(entry, "toId", line.toId);
            take(entry, "isFriend", line.isFriend);
            take(entry, "strContent", line.strContent);
            take(entry, "strName", line.strName);
        }
        lines.push_back(line);
    }
    return lines;
}

// Written by hand: a JSON object keeps no member order, the file has always had one.
bool PrivateChatHistory::write(const std::vector<CHAT_CONTENT>& lines) const {
    if (!isKept()) return false;
    std::string text = "{\"array\":[";
    for (const CHAT_CONTENT& line : lines) {
        // Comparing addresses finds the first line without a counter; it works because the loop
        // holds references into the vector, not copies.
        if (&line != &lines.front()) text += ",";
        text += "{";
        member(text, "userId", Json::Value(line.userId), true);
        member(text, "type", Json::Value(line.type));
        member(text, "strTime", Json::Value(line.strTime));
        member(text, "vipLvl", Json::Value(line.vipLvl));
        member(text, "isRead", Json::Value(line.isRead));
        member(text, "isShow", Json::Value(line.isShow));
        member(text, "lvl", Json::Value(line.lvl));
        member(text, "resId", Json::Value(line.resId));
        member(text, "toId", Json::Value(line.toId));
        member(text, "isFriend", Json::Value(line.isFriend));
        member(text, "strContent", Json::Value(line.strContent));
        member(text, "strName", Json::Value(line.strName));
        text += "}";
    }
    text += "]}";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string temporary = mPath + ".tmp";
    // The rename runs only after a successful write. If either step fails, the temporary file is
    // removed and mPath has not been touched.
    if (files->writeStringToFile(text, temporary) && std::rename(temporary.c_str(), mPath.c_str()) == 0) return true;
    files->removeFile(temporary);
    return false;
}

std::string PrivateChatHistory::partnerIdKey() const { return isKept() ? "privateUserId_" + mDigest : ""; }

std::string PrivateChatHistory::partnerNameKey() const { return isKept() ? "privateUserName_" + mDigest : ""; }
