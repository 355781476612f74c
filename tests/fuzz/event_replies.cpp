// The replies of the city strip's events, of the chat and of the gift purchase come from the
// server: any JSON text, read as each of them, with the clock run past the events' moments,
// leaves the stores readable without a fault or a leak.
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

// Entries of two days, a level entry and an offer.
const TableFolder& tables() {
    static TableFolder* folder = [] {
        auto* made = new TableFolder();
        made->writePackageTable(DATA_NEWAREA_ACTIVITY,
                                "id,labName,labShow,show,refTyp,amount1,amount2,price,actInfo,item,skip\n"
                                "1,A,1,1,1,1,,,a,1001;5,0\n2,B,2,1,2,15,,,b,1002;2|x,1\n"
                                "3,C,1,2,5,7,,,c,,0\n4,D,4,1,4,1001;3,3,100|60,d,1001;3,0\n");
        DataManager::destroyInstance();
        return made;
    }();
    return *folder;
}

void frame() { engine::Director::getInstance()->mainLoop(1.0f); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    tables();
    const std::string text(reinterpret_cast<const char*>(data), size);
    Json::Value root;
    if (!reply::parse(text, root)) return 0;
    LocalTimer::getInstance()->startTimer(reply::toInt(root, "now"));

    for (int command : {NewAreaActivityController::kMainInfo, NewAreaActivityController::kClaimablePush}) {
        NewAreaActivityController::getInstance()->onRecvMessage(command, text.c_str());
    }
    {
        LimitTimeHeroController limitHero;
        limitHero.onRecvMessage(LimitTimeHeroController::kTableData, text.c_str());
        limitHero.onRecvMessage(LimitTimeHeroController::kMainInfo, text.c_str());
    }
    GoldActivityController::getInstance()->onRecvMessage(GoldActivityController::kTableInfo, text.c_str());
    for (int command : {OperateActController::kSupplementTable, OperateActController::kActInfo}) {
        OperateActController::getInstance()->onRecvMessage(command, text.c_str());
    }
    for (int command : {ChatController::kSystemLine, ChatController::kNoticeList, ChatController::kChatMessages,
                        ChatController::kPlayerBehavior}) {
        ChatController::getInstance()->onRecvMessage(command, text.c_str());
    }
    FriendController::getInstance()->onRecvMessage(FriendController::kFriendList, text.c_str());
    GiftPopController::getInstance()->onRecvMessage(GiftPopController::kBuy, text.c_str());

    LocalTimer::getInstance()->startTimer(reply::toInt(root, "later"));
    frame();
    frame();
    NewAreaActivityModel::getInstance()->isHaveCanGetReward();
    LimitTimeHeroModel* limitHero = LimitTimeHeroModel::getInstance();
    limitHero->isCanGetScoreBox();
    limitHero->timeOut();
    GoldActivityModel::getInstance()->timeTick(reply::toInt(root, "elapsed"));
    GoldActivityModel::getInstance()->isHaveChange();
    FriendModel* friends = FriendModel::getInstance();
    while (SysNotice* notice = friends->getNextSysNotice()) notice->repMinute = 0;
    for (int type = 0; type <= CHAT_TYPE_BEHAVIOR; ++type) friends->getChatMessagesByType(type);
    friends->getHavePrivateChatMessagesNotRead();
    friends->getPrivateNotShowMessage();

    NewAreaActivityController::destroyInstance();
    NewAreaActivityModel::destroyInstance();
    LimitTimeHeroModel::destroyInstance();
    GoldActivityController::destroyInstance();
    GoldActivityModel::destroyInstance();
    OperateActController::destroyInstance();
    OperateActModel::destroyInstance();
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
    frame();
    return 0;
}
