/*
 * Sets up the state hero tests start from: table and string files on disk, a Java bridge that
 * answers the analytics call, and builders for the Json a server would send. Constructing HeroData
 * writes the files and prepares the bridge; a test then feeds built heroes and items into the
 * model singletons and looks at the models or at the recorded notices. Destruction drops the
 * singletons, so heroes and items of one test do not reach the next. HeroWorld ties this to a
 * gtest fixture and listens to the hero store from the start.
 */
#pragma once

#include "HeroModule/HeroModel.h"
#include "LevelUp/LevelUpController.h"
#include "MainModule/MainModel.h"
#include "SDK/TalkingData.h"
#include "Talent/TalentModel.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "Utils/Tables/DataFileNames.h"
#include "platform/JavaSide.h"
#include "support/FreshEngine.h"
#include "support/fixtures/FileWriter.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

// What the hero store's observers heard: the ids and, for the commands that pass one, the
// int they pointed to.
struct HeroNotices : Observer {
    // The casts are unchecked: a sender has to pass an ObserverParam whose data is null or points
    // to an int. The int is copied during the call, so it need not live longer. A null data pushes
    // 0, which keeps ids and values equally long, so index i describes one notice in both; a real
    // 0 looks the same.
    void updateSelf(void* param) override {
        const auto* notice = static_cast<ObserverParam*>(param);
        ids.push_back(notice->id);
        values.push_back(notice->data != nullptr ? *static_cast<int*>(notice->data) : 0);
    }
    std::vector<int> ids;
    std::vector<int> values;
};

// The hero tables: the main hero's template 1001, the heroes 2001 (advance row at level 1:
// 5 ore and 1000 coin from hero level 10; star rows at 3 and 6 stars, chip 5001) and 2002
// (whose chips 5001 recruit it at 30), the strings-named 41017, the chips, the ore, a
// sword and a helmet; common text 10064 names the main hero. Also the analytics bridge
// recording the levels, and the builders of server heroes and items.
struct HeroData {
    static constexpr int kMainTemplate = 1001, kBlade = 2001, kArcher = 2002, kNamed = 41017;
    static constexpr int kChip = 5001, kOre = 6001, kSword = 7001, kHelmet = 7002;

    explicit HeroData(const TableFolder& tables) : folder(tables) {
        folder.writePackageTable(DATA_CHARACTER,
                                 "id,tagTyp,atkTyp,jobType,sexTyp,apt\n1001,1,1,1,0,9\n"
                                 "2001,2,1,3,1,7\n2002,2,2,2,0,5\n41017,1,1,4,0,6\n");
        // A star row's id is the template id followed by two digits of stars: 200106 is hero 2001
        // at 6 stars.
        folder.writePackageTable(DATA_STAR_UP,
                                 "id,groAtk,groHp,groPdd,groMdd,matId,amount\n"
                                 "200103,11,12,13,14,5001,20\n200106,21,22,23,24,5001,50\n"
                                 "100101,1,1,1,1,-1,0\n200203,1,1,1,1,-1,0\n");
        // Ids follow the same pattern with the advance level: 200101 is hero 2001 at level 1. Row
        // 4101702 also has an entry in the strings file, with a name unlike the one here, so a
        // test can tell which source a name came from.
        folder.writePackageTable(DATA_HERO_ADVANCED,
                                 "id,qua,mat1Id,amount1,mat2Id,amount2,mat3Id,amount3,costCoin,level,name,value\n"
                                 "200101,3,6001,5,-1,0,0,0,1000,10,Blade+1,1\n200102,4,-1,0,-1,0,-1,0,0,20,Blade+2,0\n"
                                 "4101702,4,-1,0,-1,0,-1,0,0,1,Table name,1\n");
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transItem,amount\n"
                                 "2001,Blade,801,4,1,1,4,-1,-1\n2002,Archer,802,4,1,1,4,-1,-1\n"
                                 "5001,Archer chip,501,3,4,999,4,2002,30\n6001,Ore,601,5,5,999,3,-1,-1\n"
                                 "7001,Sword,701,2,2,1,3,-1,-1\n7002,Helmet,702,2,2,1,3,-1,-1\n");
        folder.writePackageTable(DATA_EQUIPMENT, "id,partTyp,stars\n7001,3,1\n7002,1,1\n");
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10064,Lord\n");
        writeStrings("<key>4101702</key><string>Zhao II</string>");
        platform::JavaSide* java = platform::JavaSide::getInstance();
        java->reset();
        // The signature takes one int and returns nothing, hence the empty JavaValue. The lambda
        // stores nothing itself; levelReports() reads the bridge's own call list.
        java->setStaticMethod(TalkingData::kJavaClass, "setLevel", "(I)V",
                              [](const std::vector<platform::JavaValue>&) { return platform::JavaValue(); });
    }
    // Runs after a derived fixture's destructor and before the table folder goes away, since
    // OwnTables is the earlier base of HeroWorld.
    ~HeroData() {
        HeroModel::destroyInstance();
        ToolModel::destroyInstance();
        MainModel::destroyInstance();
        LevelUpController::destroyInstance();
        TalentModel::destroyInstance();
        platform::JavaSide::getInstance()->reset();
    }
    // The entries land inside the dict unescaped, so they must be complete key and string pairs. A
    // failed ASSERT_TRUE returns from this helper only; the caller carries on with the failure
    // recorded.
    void writeStrings(const std::string& entries) const {
        ASSERT_TRUE(support::writeFile(
            folder.packageRoot() + "String/CHN_Strings.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries + "</dict></plist>"));
    }

    static HeroModel* store() { return HeroModel::getInstance(); }
    // The defaults fit the rows of hero 2001: 3 stars reach 200103, advance level 1 reaches
    // 200101, and level 10 just meets that row's level column.
    static Json::Value hero(int id, int templateId, int level = 10, int stars = 3, int advLvl = 1, int battleflag = 0,
                            int battlePower = 100, int type = 2) {
        Json::Value out;
        out["id"] = id;
        out["templateId"] = templateId;
        out["type"] = type;
        out["level"] = level;
        out["stars"] = stars;
        out["advLvl"] = advLvl;
        out["battleflag"] = battleflag;
        out["battlePower"] = battlePower;
        return out;
    }
    static Json::Value mainHero(int id, int level, int stars = 1) {
        return hero(id, kMainTemplate, level, stars, 1, 1, 500, 1);
    }
    static Json::Value list(std::initializer_list<Json::Value> heroes) {
        // Typed as an array up front, so an empty list gives an empty array and not a Json null.
        Json::Value out(Json::arrayValue);
        for (const Json::Value& one : heroes) out.append(one);
        return out;
    }
    static Json::Value item(int id, int templateId, int stack, int warePetId = 0) {
        Json::Value out;
        out["id"] = id;
        out["templateId"] = templateId;
        out["stack"] = stack;
        out["warePetId"] = warePetId;
        return out;
    }
    static void holdItems(std::initializer_list<Json::Value> items) {
        Json::Value all(Json::arrayValue);
        for (const Json::Value& one : items) all.append(one);
        ToolModel::getInstance()->processToolJsonData(all);
    }
    // The levels reported to analytics.
    static std::vector<int> levelReports() {
        // Keeps call order and repeats, so a test can check how often a level was sent as well as
        // its value.
        std::vector<int> out;
        for (const platform::JavaCall& call : platform::JavaSide::getInstance()->calls()) {
            if (call.method == "setLevel") out.push_back(call.args.at(0).asInt());
        }
        return out;
    }

    const TableFolder& folder;
};

// A base class of its own because bases are built before members and in declaration order:
// HeroData's constructor already writes through this folder, which a plain member of HeroWorld
// would be too late for.
struct OwnTables {
    TableFolder tables;
};

// The hero store over those tables, its notices heard.
class HeroWorld : public ::testing::Test, protected OwnTables, protected HeroData {
protected:
    // The tables exist before the engine is refreshed and the store is asked for. A derived
    // fixture's constructor runs after this one, so the tables it writes come later still.
    HeroWorld() : HeroData(tables) {
        support::freshEngine();
        store()->addObserver(&notices);
    }

    HeroNotices notices;
};
