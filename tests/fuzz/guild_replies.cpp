// The guild stores on outside replies. The input is text in sections split by lines "%%";
// each section is a command number on its first line and the reply text after it, handed
// to the join window's controller, the guild controller and the guild-boss controller as
// the link hands every listener every reply. After each, what the windows read is read;
// the boxes stay in id order, the milestones keep their table count, and nothing faults,
// reads a missing row or leaks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "DataCollection.h"
#include "FuzzSections.h"
#include "FuzzTables.h"
#include "GroupBossModule/GroupBossController.h"
#include "GroupBossModule/GroupBossModel.h"
#include "GroupModule/JoinGroupController.h"
#include "GroupModule/JoinGroupModel.h"
#include "GroupModule/MyGroupController.h"
#include "GroupModule/MyGroupModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "engine/AutoreleasePool.h"
#include "engine/Log.h"

namespace {

constexpr size_t kMilestones = 2;

void readGuild(MyGroupModel* guild) {
    for (const PlayerInfo& member : *guild->getAllPlayerInfo()) {
        guild->getLastLoginTimeDes(member.id);
        guild->getPostPowerName(member.position);
    }
    std::vector<DynamicEvent> events;
    for (const EventDate& date : *guild->getGroupEventDate()) guild->getGroupEventByDate(date, &events);
    guild->getGroupIconPath(guild->getMyGroupInfo()->resId);
    for (const BuildInfo& building : *guild->getGroupBuildInfo()) guild->getBuildIconPath(building.resId);
    DonateLocalDT option;
    guild->getDonateDataByType(guild->getTempDonateType(), &option);
}

void readBoss(GroupBossModel* boss) {
    boss->getNextCost();
    boss->getDamAdded();
    boss->isCanExchange();
    boss->isCanGetBossReward();
    boss->isCanGetDamReward();
    const std::vector<boxReward>& boxes = *boss->getBoxReward();
    for (size_t i = 1; i < boxes.size(); ++i) {
        if (boxes[i - 1].id > boxes[i].id) __builtin_trap();
    }
    if (boss->getDamReward()->size() != kMilestones) __builtin_trap();
    for (const ExchangeJn& offer : *boss->getExchangeJn()) boss->isCanExchangeByID(offer.firstId);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    fuzzTablesOnce({
        {DATA_MONSTER, "id,name,lvl,hp,resID\n9001,Dragon,50,3000000000,1201\n"},
        {DATA_GROUP_BOSS, "id,type,value,item\n1,2,1000,\"3001,1\"\n2,2,2000000000,-1\n3001,1,0,\"3001,5\"\n"},
        {DATA_TOOL_SYSTEM, "id,value\n10133,10|20|40\n10136,0.05\n"},
        {DATA_TOOL, "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transItem,amount\n3001,Stone,801,5,5,999,1,-1,-1\n"},
        {DATA_DONATE, "id,name,costCoin,costGold,addExp,prestige,contribution\n1,Common,1000,0,10,1,5\n2,High,0,50,60,5,20\n"},
        {DATA_EMBLEM, "id,resId\n1,flag_a\n"},
        {DATA_BUILDING, "id,resId,levelExp,buildingName,current,next,reset\n101,11,100,Hall,a,b,0\n201,21,100,Store,a,b,0\n"},
        {DATA_GROUP_ACTIVITY, "id,res,name,tips,sort,show\n1,501,Hunt,tips,2,11|12\n"},
        {DATA_GROUP_ACTSHOW, "id,heroShow,itemShow,itemBox,specialitem\n7,41001,21|22,\"1,1|2,2|3,3\",9\n"},
        {DATA_EVENT, "id,description\n1,Now @ joined @\n2,FF0000::@|left\n"},
        {DATA_COMMON_TEXT, "id,context\n10166,Found\n10199,Leader\n10202,Online\n10203, min\n"},
    });
    engine::LogCapture quiet;
    std::srand(1);
    {
        JoinGroupController window;
        MyGroupController* guild = MyGroupController::getInstance();
        GroupBossController* boss = GroupBossController::getInstance();
        for (const std::string& part : fuzzSections(std::string(reinterpret_cast<const char*>(data), size))) {
            const size_t line = part.find('\n');
            const int command = std::atoi(part.substr(0, line).c_str());
            const std::string reply = line == std::string::npos ? "" : part.substr(line + 1);
            window.onRecvMessage(command, reply.c_str());
            guild->onRecvMessage(command, reply.c_str());
            boss->onRecvMessage(command, reply.c_str());
            readGuild(MyGroupModel::getInstance());
            readBoss(GroupBossModel::getInstance());
        }
    }
    DataCollection::clearData();
    engine::PoolManager::getInstance()->drain();
    return 0;
}
