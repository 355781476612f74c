#include "widgets/WorldRole.h"

#include "ChapterModule/ChapterController.h"
#include "FriendModule/FriendController.h"
#include "GiftMall/GiftMallController.h"
#include "GroupBossModule/GroupBossController.h"
#include "GroupModule/MyGroupController.h"
#include "GroupModule/MyGroupModel.h"
#include "HeroModule/HeroController.h"
#include "HeroModule/HeroModel.h"
#include "HeroReset/HeroResetController.h"
#include "LimitTimeHero/LimitTimeHeroController.h"
#include "LoginModule/LoginController.h"
#include "Mail/MailController.h"
#include "MainTask/MainTaskController.h"
#include "MarvellousActive/MarvellousActiveController.h"
#include "OperateActivity/OperateActController.h"
#include "StarsCamp/StarsCampController.h"
#include "StarsSuModule/StarsSuController.h"
#include "StarsSuModule/StarsSuReplies.h"

#include <json/value.h>

#include <functional>

namespace {

// Takes a reply to that command; empty, or why not.
using Taker = std::function<std::string(int, const char*)>;

struct Known {
    int command;
    const char* what;
    Taker take;
};

// The login's own takers, which say why a role reply is none.
Taker loginTaker(std::string (LoginController::*take)(const char*)) {
    return [take](int, const char* json) { return (LoginController::getInstance()->*take)(json); };
}

// Why the handler would not take that reply, by the game's common check and its "data"
// being an object; empty when it would.
std::string refusedBy(ICommListener* listener, const char* json) {
    Json::Value root;
    std::string why = listener->acceptedOrWhy(json, root);
    if (!why.empty()) return why;
    return root["data"].isObject() ? "" : "its \"data\" is no object";
}

// Any other reply as the link hands it to its handler, once the handler would take it.
Taker handedTo(ICommListener* (*handler)()) {
    return [handler](int command, const char* json) {
        ICommListener* listener = handler();
        const std::string why = refusedBy(listener, json);
        if (why.empty()) listener->onRecvMessage(command, json);
        return why;
    };
}

// The same for a handler whose owners hold it by value: one of its own takes the reply.
template <typename Handler>
Taker handedToOwn() {
    return [](int command, const char* json) {
        Handler handler;
        const std::string why = refusedBy(&handler, json);
        if (why.empty()) handler.onRecvMessage(command, json);
        return why;
    };
}

// A reply to a request the screen sends itself as it opens: the link hands it to its handler
// when it comes, as in the game; here it is only found one the handler would take.
Taker askedBy(ICommListener* (*handler)()) {
    return [handler](int, const char* json) { return refusedBy(handler(), json); };
}

// The same for a screen whose handler is its own, made as the screen opens.
template <typename Handler>
Taker askedByOwn() {
    return [](int, const char* json) {
        Handler handler;
        return refusedBy(&handler, json);
    };
}

template <typename Handler>
ICommListener* instanceOf() {
    return Handler::getInstance();
}

// The chapters' handler reads its barriers' order from the tables, as the game has read them
// before it asks for the record.
ICommListener* chapters() {
    ChapterController* controller = ChapterController::getInstance();
    controller->initLocalData();
    return controller;
}

const std::vector<Known>& known() {
    static const std::vector<Known> kKnown = {
        {11000, "the role login", loginTaker(&LoginController::takeRoleLogin)},
        {10005, "the hero list", loginTaker(&LoginController::takeHeroList)},
        {12001, "the bag", loginTaker(&LoginController::takeItemList)},
        {ChapterController::kFightRecord, "the chapters' fight record", handedTo(chapters)},
        {MainTaskController::kTaskList, "the task list", handedTo(instanceOf<MainTaskController>)},
        {StarsSuController::kGetStarsInfo, "the star lighting's progress", handedTo(instanceOf<StarsSuReplies>)},
        {StarsCampController::kCampInfo, "the star camps", handedTo(instanceOf<StarsCampController>)},
        {HeroController::kAdvance, "a hero's advance", handedTo(instanceOf<HeroController>)},
        {HeroController::kStarUp, "a hero's star-up", handedTo(instanceOf<HeroController>)},
        {MyGroupController::kHistory, "the guild activity's history", handedTo(instanceOf<MyGroupController>)},
        {MyGroupController::kGroupMain, "the guild's main page", handedTo(instanceOf<MyGroupController>)},
        {MyGroupController::kBuildInfo, "a guild building's figures", handedTo(instanceOf<MyGroupController>)},
        {MyGroupController::kApplicants, "the guild's applicants", handedTo(instanceOf<MyGroupController>)},
        {GroupBossController::kMainInfo, "the guild boss", handedTo(instanceOf<GroupBossController>)},
        {MailController::kGetMails, "the mails", handedTo(instanceOf<MailController>)},
        {GiftMallController::kGiftStatus, "the arrival gifts", handedTo(instanceOf<GiftMallController>)},
        {LimitTimeHeroController::kTableData, "the limited hero event", handedToOwn<LimitTimeHeroController>()},
        {LimitTimeHeroController::kMainInfo, "the limited hero event's score and ranking",
         handedToOwn<LimitTimeHeroController>()},
        {LimitTimeHeroController::kTakeCard, "a limited hero event's draw", handedToOwn<LimitTimeHeroController>()},
        {OperateActController::kSupplementTable, "the activities", handedTo(instanceOf<OperateActController>)},
        {ChapterController::kStartSweep, "a barrier's sweep", askedBy(instanceOf<ChapterController>)},
        {FriendController::kFriendList, "the friend list", askedBy(instanceOf<FriendController>)},
        {OperateActController::kActInfo, "the activities' progress", askedBy(instanceOf<OperateActController>)},
        {HeroResetController::kResetPreview, "a hero's reset preview", askedBy(instanceOf<HeroResetController>)},
        {GiftMallController::kGiftList, "the gift mall's packages", askedBy(instanceOf<GiftMallController>)},
        {MarvellousActiveController::kActList, "the best activities", askedByOwn<MarvellousActiveController>()},
    };
    return kKnown;
}

const Known* knownOf(int command) {
    for (const Known& each : known()) {
        if (each.command == command) return &each;
    }
    return nullptr;
}

// The world's answer to that command taken by its handler; empty, or why not.
std::string taken(const std::map<int, std::string>& answers, int command) {
    const Known* what = knownOf(command);
    const std::string named = std::to_string(command) + (what != nullptr ? std::string(" (") + what->what + ")" : "");
    const auto answer = answers.find(command);
    if (answer == answers.end()) return "the world gives no answer to " + named;
    const std::string why =
        what != nullptr ? what->take(command, answer->second.c_str()) : "the host takes no such reply";
    return why.empty() ? "" : "the world's answer to " + named + " is no reply the game takes: " + why;
}

}  // namespace

std::string roleHero(int id, const char* who) {
    if (HeroModel::getInstance()->searchHeroById(id) != nullptr) return "";
    return "the world's hero list (10005) holds no hero " + std::to_string(id) + ", " + who;
}

std::string roleGuild(const char* who) {
    if (MyGroupModel::getInstance()->getMyGroupInfo()->id != 0) return "";
    return std::string("the world's guild main page (30014) holds no guild of the role's, ") + who;
}

std::string takeWorldAnswers(const std::map<int, std::string>& answers, const std::vector<int>& commands) {
    for (int command : commands) {
        const std::string why = taken(answers, command);
        if (!why.empty()) return why;
    }
    return "";
}
