/*
 * Writes the game's tables into a test's package folder, fills the hero store and records what the
 * line-up store announces. FormationData's constructor writes the character, tool and skill
 * tables; its static helpers then build heroes as server JSON and nine-slot vectors to compare
 * line-ups with. FormationNotices is registered as an observer and copies each record while the
 * call lasts, since the data belongs to the sender. FormationWorld joins the two, and its teardown
 * runs in reverse: the observer is removed first, then the controller and the model are released.
 */
#pragma once

#include "Classes/HeroModule/HeroWorld.h"
#include "FormationModule/FormationController.h"
#include "FormationModule/FormationModel.h"
#include "Utils/Tables/DataManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What the line-up store's observers heard: every kind in order and a copy of the last
// record of each kind (the records live only during the call).
struct FormationNotices : Observer {
    // The id alone decides what `data` is cast to, so a new kind needs the exact type the store
    // sends. The id is stored before the switch, so kinds without a case still show up in `kinds`.
    void updateSelf(void* param) override {
        const auto* notice = static_cast<ObserverParam*>(param);
        kinds.push_back(notice->id);
        switch (notice->id) {
            case OBS_PARAM_TYPE_FM_FORMATION:
            case OBS_PARAM_TYPE_FM_ON_FIELD:
            case OBS_PARAM_TYPE_FM_OFF_FIELD: formation = *static_cast<tagUI_FORMATION_PARAM*>(notice->data); break;
            case OBS_PARAM_TYPE_FM_HERO_LIST:
                heroList = *static_cast<std::vector<tagUI_HERO_LIST_PARAM>*>(notice->data);
                break;
            case OBS_PARAM_TYPE_FM_SWAP: swap = *static_cast<tagUI_SWAP_FORMATION_PARAM*>(notice->data); break;
            case OBS_PARAM_TYPE_FM_SELECTED: selection = *static_cast<std::vector<int>*>(notice->data); break;
            case OBS_PARAM_TYPE_FM_SKILL:
                skills = *static_cast<std::vector<tagFORMATION_SKILL_PARAM>*>(notice->data);
                break;
            case OBS_PARAM_TYPE_FM_COMBO: combo = *static_cast<tagCombo_Skill_Param*>(notice->data); break;
            case OBS_PARAM_TYPE_FM_UPLOAD: uploads.push_back(*static_cast<bool*>(notice->data)); break;
            default: break;
        }
    }
    // Assigning a fresh object resets all the fields at once, so a field added later needs no
    // change here.
    void clear() { *this = FormationNotices(); }
    std::vector<int> heroIdsOfList() const {
        std::vector<int> ids;
        for (const tagUI_HERO_LIST_PARAM& row : heroList) ids.push_back(row.heroId);
        return ids;
    }

    std::vector<int> kinds;
    tagUI_FORMATION_PARAM formation;
    std::vector<tagUI_HERO_LIST_PARAM> heroList;
    tagUI_SWAP_FORMATION_PARAM swap;
    std::vector<int> selection;
    std::vector<tagFORMATION_SKILL_PARAM> skills;
    tagCombo_Skill_Param combo;
    // Keeps every upload result in order, while the records above hold only the latest one.
    std::vector<bool> uploads;
};

// One row of the skill table.
struct SkillRow {
    int id;
    int staTyp = -1, addTpy = -1, preTyp = -1, pstTyp = -1, mRngTyp = 0, triTyp = 0, triAmn = 0;
};

// The hero tables with the line-up's own: heroes of templates 3001 to 3007 (picture
// 900 + n), the main hero 1001; skills are written per test. ToolSystem 10056 sets the
// trial's level 20.
struct FormationData : HeroData {
    // The value of a slot without a hero in a line-up vector.
    static constexpr int kEmpty = -1;

    explicit FormationData(const TableFolder& tables) : HeroData(tables) {
        std::string characters =
            "id,tagTyp,atkTyp,jobType,sexTyp,apt,atkID,a_sklID,p1_sklID,p2_sklID,p3_sklID\n"
            "1001,1,1,1,0,9,101,102,103,104,105\n";
        std::string tools = "id,itemName,resId,itemTyp,locat,maxSta,itemQua,transItem,amount\n";
        for (int n = 1; n <= 7; ++n) {
            const std::string id = std::to_string(3000 + n);
            characters += id + ",1,1,1,0,5,-1,-1,-1,-1,-1\n";
            // The picture cell puts n between 9 and 0, so n = 3 gives 930.
            tools += id + ",Hero,9" + std::to_string(n) + "0,4,1,1,4,-1,-1\n";
        }
        tables.writePackageTable(DATA_CHARACTER, characters);
        tables.writePackageTable(DATA_TOOL, tools);
        tables.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10056,20\n");
        // Last on purpose: it also drops the DataManager, so the next lookup reads the tables
        // written above.
        writeSkills({});
    }
    // Runs after the destructor body of the derived fixture, which still needs the model to remove
    // its observer. Both are singletons and would otherwise carry a line-up into the next test.
    ~FormationData() {
        FormationController::releaseInstance();
        FormationModel::destroyInstance();
    }

    // Replaces the whole table; `extra` is appended as raw CSV lines. Id 102 with defaults gives
    // "102,1,10102,Skill 102,Caption 102,-1,-1,-1,-1,0,0,0".
    void writeSkills(const std::vector<SkillRow>& rows, const std::string& extra = "") const {
        std::string csv = "id,sklTyp,resId,name,capTxt,staTyp,addTpy,preTyp,pstTyp,mRngTyp,triTyp,triAmn\n";
        for (const SkillRow& r : rows) {
            for (int cell : {r.id, 1, r.id + 10000}) csv += std::to_string(cell) + ",";
            csv += "Skill " + std::to_string(r.id) + ",Caption " + std::to_string(r.id);
            for (int cell : {r.staTyp, r.addTpy, r.preTyp, r.pstTyp, r.mRngTyp, r.triTyp, r.triAmn}) {
                csv += "," + std::to_string(cell);
            }
            csv += "\n";
        }
        folder.writePackageTable(DATA_SKILL, csv + extra);
        DataManager::destroyInstance();  // tables are read once
    }

    // A hero of template 3000 + n with its skills: attack, active, rush, second, trigger.
    static Json::Value skilled(int id, int n, std::vector<int> skills, int battleflag = 0, int battlePower = 100,
                               int level = 30) {
        Json::Value out = hero(id, 3000 + n, level, 3, 1, battleflag, battlePower);
        // Short lists are padded with -1 and longer ones cut, so the loop below can read five
        // entries.
        skills.resize(5, -1);
        const char* keys[] = {"atkID", "a_sklID", "p1_sklID", "p2_sklID", "p3_sklID"};
        for (int i = 0; i < 5; ++i) out[keys[i]] = skills[i];
        return out;
    }
    static void own(std::initializer_list<Json::Value> heroes) { store()->initData(list(heroes)); }

    static FormationModel* model() { return FormationModel::getInstance(); }
    // {{0, 2}, {2, 1}} puts hero 2 on slot 0, hero 1 on slot 2 and -1 elsewhere. Positions must be
    // 0 to 8, as they index without a check.
    static std::vector<int> slots(std::initializer_list<std::pair<int, int>> placed) {
        std::vector<int> out(9, kEmpty);
        for (const auto& [pos, heroId] : placed) out[pos] = heroId;
        return out;
    }
};

// The line-up store over those tables, its notices heard.
class FormationWorld : public ::testing::Test, protected OwnTables, protected FormationData {
protected:
    // Bases are built in the order listed, so OwnTables comes first: FormationData writes into its
    // `tables`.
    FormationWorld() : FormationData(tables) {
        support::freshEngine();
        model()->addObserver(&heard);
    }
    // The model outlives `heard`, so it must let go of the pointer here.
    ~FormationWorld() override { model()->removeObserver(&heard); }

    FormationNotices heard;
};
