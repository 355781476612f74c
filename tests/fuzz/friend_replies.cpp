// The friend replies come from the server. The input is text in sections split by lines
// "%%", one per friend command in number order (20005 to 20015, then 20020 and 20021), each
// fed to the controller. Whatever comes, an accepted friend list is held whole and in its
// order, no later reply adds a friend, only an accepted request list marks the store loaded,
// and nothing escapes or leaks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FriendModule/FriendController.h"
#include "FriendModule/FriendModel.h"
#include "FuzzReply.h"
#include "FuzzSections.h"
#include "MainModule/MainModel.h"
#include "engine/Log.h"

namespace {

const int kCommands[] = {FriendController::kFriendList,     FriendController::kSendPower,
                         FriendController::kOneKeySendPower, FriendController::kAddFriend,
                         FriendController::kDeleteFriend,    FriendController::kOneKeyGetPower,
                         FriendController::kAddFriendList,   FriendController::kSearchFriend,
                         FriendController::kApplyList,       FriendController::kGetPower,
                         FriendController::kOneKeyApply,     FriendController::kPush,
                         FriendController::kApplyFriend};

bool inOrder(const std::vector<FRIEND_INFO>& friends) {
    for (size_t i = 1; i < friends.size(); ++i) {
        if (sortHero(friends[i], friends[i - 1])) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    engine::LogCapture quiet;
    const size_t count = sizeof kCommands / sizeof kCommands[0];
    const std::vector<std::string> parts = fuzzSections(std::string(reinterpret_cast<const char*>(data), size), count);
    FriendModel* model = FriendModel::getInstance();
    // The kinds stored before a send follow the input, so that every branch is reached.
    model->setFriendId(static_cast<int>(size % 8));
    model->setFriendAddType(static_cast<Friend_add_type>(size % 3));
    model->setFriendApplyType(static_cast<Friend_Apply_type>(size % 5));
    size_t friends = 0;
    for (size_t i = 0; i < count; ++i) {
        FriendController::getInstance()->onRecvMessage(kCommands[i], parts[i].c_str());
        Json::Value root;
        const bool accepted = fuzzAccepted(parts[i], root);
        if (kCommands[i] == FriendController::kFriendList) {
            friends = accepted ? reply::array(reply::object(root, "data"), "friendlist").size() : 0;
            if (model->getFriends().size() != friends || !inOrder(model->getFriends())) __builtin_trap();
        }
        if (kCommands[i] == FriendController::kApplyList && model->getIsLoad() != accepted) __builtin_trap();
        if (model->getFriends().size() > friends) __builtin_trap();
    }
    FriendController::destroyInstance();
    FriendModel::destroyInstance();
    MainModel::destroyInstance();
    return 0;
}
