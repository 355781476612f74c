#pragma once

#include "FriendModule/ChatContent.h"

#include <cstddef>
#include <string>
#include <vector>

// The private chat kept on the device, one file per role: "myprivatemessage_<md5>.json" in the
// writable folder, named after the MD5 of the role identity the login keeps. Without an
// identity nothing is read or written. The file is the device's but may be damaged, so it is
// read as outside input; it is replaced whole through a temporary file, so a crash mid-write
// leaves the old one.
class PrivateChatHistory {
public:
    // The identity under the login's local text 11 (channel, zone and role id).
    static PrivateChatHistory ofCurrentRole();
    explicit PrivateChatHistory(const std::string& identity);

    bool isKept() const { return !mPath.empty(); }
    // The full path; empty without an identity.
    const std::string& path() const { return mPath; }
    bool hasOwnFile() const;
    // The lines of the role's file, in file order; none when it is missing, too big or corrupt.
    std::vector<CHAT_CONTENT> read() const;
    // The lines of the file every role once shared that the player sent or received; the
    // shared file stays as it is.
    std::vector<CHAT_CONTENT> readShared(int playerId) const;
    // False when the file could not be replaced; the old one is then kept.
    bool write(const std::vector<CHAT_CONTENT>& lines) const;

    // The chat window's settings of the last private partner, per role; empty without an identity.
    std::string partnerIdKey() const;
    std::string partnerNameKey() const;

    static constexpr const char* kSharedFile = "myprivatemessage.json";
    static constexpr int kIdentityKey = 11;
    // 501 lines are far below this.
    static constexpr size_t kMaxFileBytes = 4u << 20;
    // {"array":[{...}]} nests three deep.
    static constexpr unsigned kMaxDepth = 8;

private:
    static std::vector<CHAT_CONTENT> readFile(const std::string& path);

    std::string mDigest;
    std::string mPath;
};
