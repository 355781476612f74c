// The chat traffic comes from the server. The input is text in sections split by lines "%%":
// the texts of a 20000, 20001, 20002 and 20003 message, each fed twice. Whatever comes, no
// channel holds more than its cap, no stranger is the player or marked a friend, a deed
// notice is at most four runs with at most ten stars whatever the players' texts hold, and
// nothing escapes or leaks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ChatModule/ChatController.h"
#include "DataCollection.h"
#include "FriendModule/FriendModel.h"
#include "FuzzSections.h"
#include "MainModule/MainModel.h"
#include "MainModule/MainParam.h"
#include "Widget/RichMarkup.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"

namespace {

constexpr int kPlayer = 9;

struct Views : IChatView, INoticeView {
    void onRecvChatMessage() override {}
    void onRecvNoticeMessage() override {}
};

bool deedInBounds(const std::string& content) {
    const std::vector<RichLine> lines = RichMarkup::parse(content, engine::Color3B(255, 255, 255), true);
    if (lines.size() > 1) return false;
    for (const RichLine& line : lines) {
        if (line.size() > 4) return false;
        for (const RichSegment& segment : line) {
            if (segment.kind == RichSegment::Kind::PICTURE && segment.copies > ChatController::kMaxStars) return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    engine::LogCapture quiet;
    const std::vector<std::string> parts = fuzzSections(std::string(reinterpret_cast<const char*>(data), size), 4);
    MainModel::getInstance()->getMainParam()->id = kPlayer;
    FriendModel* model = FriendModel::getInstance();
    ChatController* controller = ChatController::getInstance();
    Views views;
    // The window only for odd sizes, so that the head-up display's road is taken too.
    if (size % 2) controller->onSetView(&views);
    controller->onSetNoticeView(&views);
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 4; ++i) controller->onRecvMessage(ChatController::kSystemLine + i, parts[i].c_str());
    }
    for (int type : {CHAT_TYPE_WORLD, CHAT_TYPE_GUILD, CHAT_TYPE_PRIVATE}) {
        if (model->getChatMessagesByType(type).size() > FriendModel::kMaxLines + 1) __builtin_trap();
    }
    for (const CHAT_CONTENT& stranger : model->getStrangerChatList()) {
        if (stranger.userId == kPlayer || stranger.isFriend) __builtin_trap();
    }
    while (SysNotice* notice = model->getNextSysNotice()) {
        if (notice->type == CHAT_TYPE_BEHAVIOR && !deedInBounds(notice->content)) __builtin_trap();
        notice->repMinute = 0;
    }
    controller->onRemoveView(&views);
    controller->onRemoveNoticeView(&views);
    DataCollection::clearData();
    // The rich texts that measure each line are autoreleased: left in the pool, they would
    // count the input as a leak and pay for a heap scan.
    engine::PoolManager::getInstance()->drain();
    return 0;
}
