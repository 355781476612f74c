// The replies of the city strip's events, of the chat and of the gift purchase come from the
// server: any JSON text, read as each of them, with the clock run past the events' moments,
// leaves the stores readable without a fault or a leak. Its "amount1", "price" and "item"
// strings are also a new-server table row's cells, as the shipped table could hold them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ChatModule/ChatController.h"
#include "DoubleBonus/DoubleBonusModel.h"
#include "FriendModule/FriendController.h"
#include "FriendModule/FriendModel.h"
#include "GiftMall/GiftPopController.h"
#include "GiftMall/GiftPopModel.h"
#include "GoldActivity/GoldActivityController.h"
#include "GoldActivity/GoldActivityModel.h"
#include "HeroModule/HeroModel.h"
#include "LimitTimeHero/LimitTimeHeroController.h"
#include "LimitTimeHero/LimitTimeHeroModel.h"
#include "MainModule/MainModel.h"
#include "NewAreaActivity/NewAreaActivityController.h"
#include "NewAreaActivity/NewAreaActivityModel.h"
#include "OperateActivity/OperateActController.h"
#include "OperateActivity/OperateActModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "Utils/Time/LocalTimer.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "support/peers/TableFolder.h"

namespace {

// One input plays two parts: its text goes unchanged to each controller as the reply to every
// command tried, and a few of its keys also set table cells, the clock and the purchase box. Table
// and clock are ready before the first reply; the clock is then started again, frames run, and the
// stores are queried. Results are ignored, since only a crash or a leak counts as failure.
// Singletons carry state from one reply to the next within an input, so the teardown at the end
// keeps inputs independent.
std::string quoted(const std::string& cell) {
    std::string out = "\"";
    for (char c : cell) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

// Entries of two days, a level entry and an offer, and an offer and a one-time entry of the
// input's cells.
void writeTables(const Json::Value& root) {
    // One folder serves the whole run and is never deleted; the static pointer keeps it reachable,
    // so leak checks do not report it.
    static TableFolder* folder = new TableFolder();
    // Quoting keeps commas and line breaks inside one cell: 3,"x becomes "3,""x", so the input can
    // spoil a cell's content but not shift the columns.
    const std::string amount = quoted(reply::toString(root, "amount1"));
    const std::string price = quoted(reply::toString(root, "price"));
    const std::string item = quoted(reply::toString(root, "item"));
    // Rows 1 to 4 are fixed, so usable entries exist whatever the input holds. In row 6 amount2
    // and price stay empty, and the input's price text falls under actInfo.
    folder->writePackageTable(DATA_NEWAREA_ACTIVITY,
                              "id,labName,labShow,show,refTyp,amount1,amount2,price,actInfo,item,skip\n"
                              "1,A,1,1,1,1,,,a,1001;5,0\n2,B,2,1,2,15,,,b,1002;2|x,1\n"
                              "3,C,1,2,5,7,,,c,,0\n4,D,4,1,4,1001;3,3,100|60,d,1001;3,0\n"
                              "5,E,4,2,4," + amount + ",2," + price + ",e," + item + ",-1\n"
                              "6,F,1,2,5," + amount + ",,," + price + "," + item + ",3\n");
    // Tables held by the old instance go with it, so the next getInstance() starts from the file
    // just written.
    DataManager::destroyInstance();
}

void frame() { engine::Director::getInstance()->mainLoop(1.0f); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Json::Value root;
    // Leaving here needs no teardown, because no store has been touched yet.
    if (!reply::parse(text, root)) return 0;
    writeTables(root);
    LocalTimer::getInstance()->startTimer(reply::toInt(root, "now"));

    // No purchase runs here, so the chosen box is put in the model by hand, before the reward
    // reply is read.
    NewAreaActivityModel::getInstance()->setCurBuyBox({true, reply::toInt(root, "day"), reply::toInt(root, "paid")});
    // The pointer carries no length, so a NUL byte in the input ends the text the controllers see.
    for (int command : {NewAreaActivityController::kMainInfo, NewAreaActivityController::kClaimablePush,
                        NewAreaActivityController::kGetReward}) {
        NewAreaActivityController::getInstance()->onRecvMessage(command, text.c_str());
    }
    {
        // A local controller, gone at the end of this block; the model outlives it and is queried
        // below.
        LimitTimeHeroController limitHero;
        limitHero.onRecvMessage(LimitTimeHeroController::kTableData, text.c_str());
        limitHero.onRecvMessage(LimitTimeHeroController::kMainInfo, text.c_str());
    }
    for (int command : {GoldActivityController::kTableInfo, GoldActivityController::kChangeGold,
                        GoldActivityController::kOtherChangeGold}) {
        GoldActivityController::getInstance()->onRecvMessage(command, text.c_str());
    }
    for (int command : {OperateActController::kSupplementTable, OperateActController::kActInfo}) {
        OperateActController::getInstance()->onRecvMessage(command, text.c_str());
    }
    for (int command : {ChatController::kSystemLine, ChatController::kNoticeList, ChatController::kChatMessages,
                        ChatController::kPlayerBehavior}) {
        ChatController::getInstance()->onRecvMessage(command, text.c_str());
    }
    FriendController::getInstance()->onRecvMessage(FriendController::kFriendList, text.c_str());
    GiftPopController::getInstance()->onRecvMessage(GiftPopController::kBuy, text.c_str());

    // Nothing orders the two times: with "now" 100 and "later" 50 the clock goes backwards.
    LocalTimer::getInstance()->startTimer(reply::toInt(root, "later"));
    // Run after the restart, so that work the replies left for a frame meets the later time.
    frame();
    frame();
    NewAreaActivityModel::getInstance()->isHaveCanGetReward();
    LimitTimeHeroModel* limitHero = LimitTimeHeroModel::getInstance();
    limitHero->isCanGetScoreBox();
    limitHero->timeOut();
    GoldActivityModel::getInstance()->timeTick(reply::toInt(root, "elapsed"));
    GoldActivityModel::getInstance()->isHaveChange();
    GoldActivityModel::getInstance()->getMoney();
    FriendModel* friends = FriendModel::getInstance();
    while (SysNotice* notice = friends->getNextSysNotice()) notice->repMinute = 0;
    // The bound is inclusive, so CHAT_TYPE_BEHAVIOR itself is queried too.
    for (int type = 0; type <= CHAT_TYPE_BEHAVIOR; ++type) friends->getChatMessagesByType(type);
    friends->getHavePrivateChatMessagesNotRead();
    friends->getPrivateNotShowMessage();

    // Where a controller and its model are both destroyed, the controller goes first.
    NewAreaActivityController::destroyInstance();
    NewAreaActivityModel::destroyInstance();
    LimitTimeHeroModel::destroyInstance();
    GoldActivityController::destroyInstance();
    GoldActivityModel::destroyInstance();
    OperateActController::destroyInstance();
    OperateActModel::destroyInstance();
    // Not named earlier in this function, like the hero, tool and main models below; they go too,
    // in case a reply filled them.
    DoubleBonusModel::destoryInstance();
    ChatController::destroyInstance();
    FriendController::destroyInstance();
    FriendModel::destroyInstance();
    GiftPopController::destroyInstance();
    GiftPopModel::destroyInstance();
    LocalTimer::destroyInstance();
    HeroModel::destroyInstance();
    ToolModel::destroyInstance();
    MainModel::destroyInstance();
    // Work the teardown left for the next frame ends within this input instead of running into the
    // following one.
    frame();
    return 0;
}
