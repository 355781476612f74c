// The private-chat history is a file of the writable path that a damaged device can leave
// in any state: the friend store reads it when made; what it read, written back and read
// again, gives as many lines, all read, and the same file, without a fault or a leak.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FriendModule/FriendModel.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/peers/TableFolder.h"

namespace {

// What the store writes back, removed after.
std::string saved(FriendModel* friends, const std::string& path) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->removeFile(path);
    friends->saveLocalChatMessage();
    const std::string text = files->isFileExist(path) ? files->getStringFromFile(path) : std::string();
    FriendModel::destroyInstance();
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    static const TableFolder folder;
    engine::LogCapture quiet;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->getWritablePath() + FriendModel::kHistoryFile;
    // Written as a new file each time: a truncated one is flushed to disk on close.
    files->removeFile(path);
    files->writeStringToFile(std::string(reinterpret_cast<const char*>(data), size), path);

    FriendModel* friends = FriendModel::getInstance();
    friends->getHavePrivateChatMessagesNotRead();
    friends->getPrivateNotShowMessage();
    friends->setPrivateMessageIsRead();
    const size_t lines = friends->getPrivateChatMessages().size();
    const std::string first = saved(friends, path);
    // Bytes that are no UTF-8 are written as replacement characters, so the second writing
    // is the one that must match.
    files->removeFile(path);
    if (!first.empty()) files->writeStringToFile(first, path);
    friends = FriendModel::getInstance();
    if (friends->getPrivateChatMessages().size() != lines || friends->getHavePrivateChatMessagesNotRead()) {
        __builtin_trap();
    }
    if (saved(friends, path) != first) __builtin_trap();
    return 0;
}
