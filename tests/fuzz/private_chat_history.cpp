// The private-chat history is a file of the writable path that a damaged device can leave
// in any state: the friend store reads it when made; what it read, written back and read
// again, gives as many lines, all read, and the same file, without a fault or a leak. The
// same bytes as the file every role once shared give the new role only its own lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FriendModule/FriendModel.h"
#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "Utils/Storage/CLocalData.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/peers/TableFolder.h"

namespace {

constexpr int kPlayer = 5;

// What the store writes back, removed after.
std::string saved(FriendModel* friends, const std::string& path) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->removeFile(path);
    friends->saveLocalChatMessage();
    const std::string text = files->isFileExist(path) ? files->getStringFromFile(path) : std::string();
    FriendModel::destroyInstance();
    files->removeFile(path);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    static const TableFolder folder;
    engine::LogCapture quiet;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    CLocalData::getInstance()->setStringForKeyValue(PrivateChatHistory::kIdentityKey, "fuzz-role");
    MainModel::getInstance()->getMainParam()->id = kPlayer;
    const std::string path = PrivateChatHistory::ofCurrentRole().path();
    const std::string shared = files->getWritablePath() + PrivateChatHistory::kSharedFile;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Written as a new file each time: a truncated one is flushed to disk on close.
    files->removeFile(path);
    files->writeStringToFile(bytes, path);

    FriendModel* friends = FriendModel::getInstance();
    friends->getHavePrivateChatMessagesNotRead();
    friends->getPrivateNotShowMessage();
    friends->setPrivateMessageIsRead();
    const size_t lines = friends->getPrivateChatMessages().size();
    const std::string first = saved(friends, path);
    // Bytes that are no UTF-8 are written as replacement characters, so the second writing
    // is the one that must match.
    if (!first.empty()) files->writeStringToFile(first, path);
    friends = FriendModel::getInstance();
    if (friends->getPrivateChatMessages().size() != lines || friends->getHavePrivateChatMessagesNotRead()) {
        __builtin_trap();
    }
    if (saved(friends, path) != first) __builtin_trap();

    files->writeStringToFile(bytes, shared);
    for (const CHAT_CONTENT& line : FriendModel::getInstance()->getPrivateChatMessages()) {
        if (line.userId != kPlayer && line.toId != kPlayer) __builtin_trap();
    }
    if (files->getStringFromFile(shared) != bytes) __builtin_trap();
    FriendModel::destroyInstance();
    files->removeFile(path);
    files->removeFile(shared);
    // The chat lines' rich texts wait in the pool; left there, every input would count as
    // a leak.
    engine::PoolManager::getInstance()->drain();
    return 0;
}
