/*
 * Builds the state that the guild tests share: tables in a folder, a player record, and recorders
 * for model notices and analytics purchases. The constructor writes the tables, drops the data
 * manager, fills the record and only then registers the observers, so a test body starts from
 * known values. A test then drives a command through exchange() or a server message through
 * pushed(); both clear what was heard and run frames until the message is delivered. The
 * destructor takes down what could still point into the fixture.
 */
#pragma once

#include "Classes/Communication/LinkFixture.h"
#include "GroupModule/JoinGroupController.h"
#include "GroupModule/JoinGroupModel.h"
#include "GroupModule/MyGroupController.h"
#include "GroupModule/MyGroupModel.h"
#include "MainModule/MainModel.h"
#include "SDK/TalkingData.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "platform/JavaSide.h"
#include "support/SentBodies.h"
#include "support/ServerClock.h"
#include "support/peers/TableFolder.h"

#include <functional>
#include <string>
#include <vector>

// Who told what, in the order it was told: "join:30014", "guild:30014", "player:-1".
struct GuildNotices : Observer {
    void updateSelf(void* param) override {
        const auto* notice = static_cast<ObserverParam*>(param);
        // The sender is told by its address. A notice that comes from neither guild model is put
        // down as "player", so that label is a fallback and not a check of the source.
        const char* who = notice->source == JoinGroupModel::existingInstance()  ? "join"
                          : notice->source == MyGroupModel::existingInstance() ? "guild"
                                                                                : "player";
        heard.push_back(std::string(who) + ":" + std::to_string(notice->id));
        // The flag is copied out while the notice is being handled, so the list stays valid
        // whatever happens to the sender's data afterwards. The cast relies on kApplyJoin carrying
        // a bool; a notice without data adds nothing here but is still in heard.
        if (notice->id == JoinGroupController::kApplyJoin && notice->data != nullptr) {
            applyWaits.push_back(*static_cast<bool*>(notice->data));
        }
        if (notice->id == MyGroupController::kCommandRefused && notice->data != nullptr) {
            refusedCommands.push_back(*static_cast<int*>(notice->data));
        }
    }
    std::vector<std::string> heard;
    std::vector<bool> applyWaits;
    std::vector<int> refusedCommands;
};

// An analytics purchase, with the player's guild id when it was reported.
struct Purchase {
    std::string item;
    int count;
    double price;
    // Read from the player record inside the purchase call, so it shows whether the report came
    // before or after the guild id changed.
    int guildAtReport;
    // Prices are compared exactly, with no tolerance: an expected price has to be the very double
    // that was reported.
    bool operator==(const Purchase& o) const {
        return item == o.item && count == o.count && price == o.price && guildAtReport == o.guildAtReport;
    }
};

// The guild stores against the loopback game server, with the guild tables:
//   Donate 1 to 3 (gold 0, 50, 100); Emblem 1 and 2 ("flag_a", "flag_b");
//   Building 101, 102, 201, 301 (no 202: the walk stops there); activity rows 2 then 1;
//   activity display 7 with nine prizes 1..9; Event 1 "Now @ joined @", 2 "FF0000::@|left",
//   3 "@ boss"; the player is role 500 with 1000 gold and 40 contribution.
class GuildTest : public linktest::LinkTest {
protected:
    GuildTest() {
        folder.writePackageTable(DATA_DONATE,
                                 "id,name,costCoin,costGold,addExp,prestige,contribution\n"
                                 "1,Common,1000,0,10,1,5\n2,High,0,50,60,5,20\n3,Money,0,100,150,9,40\n");
        folder.writePackageTable(DATA_EMBLEM, "id,resId\n1,flag_a\n2,flag_b\n");
        folder.writePackageTable(DATA_BUILDING,
                                 "id,resId,levelExp,buildingName,current,next,reset\n"
                                 "101,11,100,Hall,hall 1,hall 2,0\n102,12,200,Hall,hall 2,hall 3,0\n"
                                 "201,21,100,Store,store 1,store 2,0\n301,31,100,Hunt,hunt 1,hunt 2,3\n"
                                 "302,32,300,Hunt,hunt 2,hunt 3,4\n");
        folder.writePackageTable(DATA_GROUP_ACTIVITY,
                                 "id,res,name,tips,sort,show\n1,501,Hunt,hunt tips,2,11|12\n2,502,Boss,boss tips,1,-1\n");
        // The itemBox field is quoted because its pairs contain commas; unquoted, 1,1|2,2 would be
        // split over several columns.
        folder.writePackageTable(DATA_GROUP_ACTSHOW,
                                 "id,heroShow,itemShow,itemBox,specialitem\n"
                                 "7,41001,21|22,\"1,1|2,2|3,3|4,4|5,5|6,6|7,7|8,8|9,9\",9\n");
        folder.writePackageTable(DATA_EVENT, "id,description\n1,Now @ joined @\n2,FF0000::@|left\n3,@ boss\n");
        folder.writePackageTable(DATA_TOOL, "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transItem,amount\n"
                                            "3001,Stone,801,5,5,999,1,-1,-1\n");
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10166,Found guild\n10196,High donation\n10197,Money donation\n"
                                 "10198,Hunt pick\n10199,Leader\n10200,Vice\n10201,Member\n10202,Online\n"
                                 "10203, min\n10204, h\n10205, d\n10182,None left\n10183,Few coins\n10184,Few gold\n10185,Thanks\n10206,Two vices\n10207,Expel?\n10208,Hand over?\n10209,Handed over\n"
                                 "10210,Promoted\n10211,Demoted\n10212,Expelled\n10213,Highest\n10214,Lowest\n10215,Vices cannot\n"
                                 "10216,Disband?\n10217,Saved\n");
        // Dropped after the tables are written, so that the next use builds a manager from this
        // folder instead of keeping rows loaded earlier.
        DataManager::destroyInstance();
        MainParam* record = MainModel::getInstance()->getMainParam();
        record->id = 500;
        record->gold = 1000;
        record->credit = 40;
        platform::JavaSide::getInstance()->setStaticMethod(
            TalkingData::kJavaClass, "onPurchase", "(Ljava/lang/String;ID)V",
            [this](const std::vector<platform::JavaValue>& args) {
                // The hook's signature fixes the order: a String, then an int (I), then a double
                // (D).
                purchases.push_back({args[0].asString(), static_cast<int>(args[1].asInt()), args[2].asDouble(),
                                     MainModel::getInstance()->getMainParam()->bangpaiId});
                return platform::JavaValue();
            });
        MainModel::getInstance()->addObserver(&notices);
        JoinGroupModel::getInstance()->addObserver(&notices);
        MyGroupModel::getInstance()->addObserver(&notices);
        MyGroupController::getInstance();
    }
    // MainModel is not destroyed here, so it has to let go of notices, a member that dies right
    // after this body. The Java hook captures this fixture and is cleared for the same reason.
    ~GuildTest() override {
        MyGroupController::destroyInstance();
        MyGroupModel::destroyInstance();
        JoinGroupModel::destroyInstance();
        MainModel::getInstance()->removeObserver(&notices);
        platform::JavaSide::getInstance()->reset();
    }

    static MyGroupModel* guild() { return MyGroupModel::getInstance(); }
    static JoinGroupModel* join() { return JoinGroupModel::getInstance(); }
    static MainParam* player() { return MainModel::getInstance()->getMainParam(); }
    static MyGroupController* commands() { return MyGroupController::getInstance(); }

    // Answers `command` with `reply`, sends, and waits until the reply was delivered.
    void exchange(int command, const std::string& reply, const std::function<void()>& send) {
        // Cleared before sending: a reply to the same command heard earlier would otherwise end
        // the wait at once. The answer is set before send() so that it is ready when the request
        // arrives.
        notices.heard.clear();
        recorder.heard.clear();
        server.answer(command, reply);
        send();
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(runUntil([&] { return recorder.has(command); }));
    }
    // A push, taken through the frames that deliver it.
    void pushed(int command, const std::string& json) {
        notices.heard.clear();
        recorder.heard.clear();
        server.push(command, json);
        ASSERT_TRUE(runUntil([&] { return recorder.has(command); }));
    }
    std::vector<Json::Value> bodies(int command) const { return support::bodiesOf(server, command); }

    support::ServerClock clock;
    TableFolder folder;
    GuildNotices notices;
    std::vector<Purchase> purchases;
};
