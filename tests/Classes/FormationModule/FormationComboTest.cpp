/*
 * Checks what the formation model works out for a line-up: its best skill chain and the triggers
 * fired on the way, the rows of a hero's skill panel, and the team's fighting capacity. The tests
 * load tables, owned heroes and a line-up first, then call the model and compare its return value
 * or the message recorded in heard. A chain grows by matching the state one hit leaves with the
 * state the next rush skill needs.
 */
#include "Classes/FormationModule/FormationWorld.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using FormationComboTest = FormationWorld;
using States = std::vector<std::pair<int, std::pair<int, int>>>;

TEST_F(FormationComboTest, TheBestChainOfTheLineUp) {
    struct Case {
        const char* name;
        std::vector<SkillRow> skills;
        std::vector<Json::Value> heroes;
        std::vector<int> lineUp;
        int count;
        std::vector<int> heroIds;
        // Each entry is {hero, {state needed, state left}}, and a starter's needed state is 0. In
        // the first case hero 1 leaves 1, hero 2 turns 1 into 2 and hero 3 turns 2 into 3. A left
        // state outside 1 to 3, such as 7, is recorded as 0.
        States states;
        // On equal counts the start type decides before the slot order. Attack 101 and active
        // skill 201 both leave 1 and both reach hero 2's rush skill, so each chain counts 2 and
        // ACTIVE wins.
        SkillTypes::SKILL_TYPE startType;
        // Not a slot number: in the tie between starters hero 2 stands in slot 1, yet the index is
        // 0.
        int starterIndex;
        // Names the hero whose hit reached the needed count, not the owner of the trigger skill.
        // Hero 1 lands 2 hits and hero 2 adds 3, so the total of 5 passes the needed 3 at hero 2,
        // although hero 3 owns skill 503.
        std::vector<int> triggers;
    };
    // Attacks 1xx, active skills 2xx, rush skills 3xx, trigger skills 5xx.
    const Case cases[] = {
        {"three heroes in a row",
         {{101, 1}, {301, -1, -1, 0, 1}, {302, -1, -1, 1, 2}, {303, -1, -1, 2, 3}},
         {skilled(1, 1, {101, -1, 301}), skilled(2, 2, {-1, -1, 302}), skilled(3, 3, {-1, -1, 303})},
         slots({{0, 1}, {1, 2}, {2, 3}}),
         3,
         {1, 2, 3},
         {{1, {0, 1}}, {2, {1, 2}}, {3, {2, 3}}},
         SkillTypes::NORMAL,
         0,
         {}},
        {"a hero rushing on its own hit",
         {{101, 1}, {301, -1, -1, 1, 2}},
         {skilled(1, 1, {101, -1, 301})},
         slots({{4, 1}}),
         2,
         {1, 1},
         {{1, {0, 1}}, {1, {1, 2}}},
         SkillTypes::NORMAL,
         0,
         {}},
        {"equal counts: the active skill starts",
         {{101, 1}, {201, -1, 1}, {302, -1, -1, 1, 2}},
         {skilled(1, 1, {101, 201}), skilled(2, 2, {-1, -1, 302})},
         slots({{0, 1}, {1, 2}}),
         2,
         {1, 2},
         {{1, {0, 1}}, {2, {1, 2}}},
         SkillTypes::ACTIVE,
         0,
         {}},
        {"equal counts and starts: the earlier starter",
         {{101, 1}, {102, 2}},
         {skilled(1, 1, {101}), skilled(2, 2, {102})},
         slots({{1, 2}, {3, 1}}),
         1,
         {2},
         {{2, {0, 2}}},
         SkillTypes::NORMAL,
         0,
         {}},
        {"a state left outside 1 to 3 is no combo kind",
         {{101, 7}},
         {skilled(1, 1, {101})},
         slots({{0, 1}}),
         1,
         {1},
         {{1, {0, 0}}},
         SkillTypes::NORMAL,
         0,
         {}},
        // With nothing longer, the active skill's empty chain ranks first.
        {"an attack leaving -1 makes no chain",
         {{101, -1}},
         {skilled(1, 1, {101})},
         slots({{0, 1}}),
         0,
         {},
         {},
         SkillTypes::ACTIVE,
         0,
         {}},
        {"a trigger by hits fires once, at the follow-up",
         {{101, 1, -1, -1, -1, 2}, {302, -1, -1, 1, 2, 5}, {304, -1, -1, 2, 3, 5}, {503, -1, -1, -1, -1, 0, 4, 3}},
         {skilled(1, 1, {101}), skilled(2, 2, {-1, -1, 302}), skilled(3, 3, {-1, -1, -1, -1, 503}),
          skilled(4, 4, {-1, -1, 304})},
         slots({{0, 1}, {1, 2}, {2, 3}, {3, 4}}),
         3,
         {1, 2, 4},
         {{1, {0, 1}}, {2, {1, 2}}, {4, {2, 3}}},
         SkillTypes::NORMAL,
         0,
         {2}},
        {"a hero not owned ends its chain", {{101, 1}}, {}, slots({{0, 9}}), 0, {}, {}, SkillTypes::ACTIVE, 0, {}},
        {"an empty line-up", {}, {}, slots({}), 0, {}, {}, SkillTypes::NORMAL, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSkills(c.skills);
        Json::Value heroes(Json::arrayValue);
        for (const Json::Value& hero : c.heroes) heroes.append(hero);
        store()->initData(heroes);
        model()->setFormation(c.lineUp);
        heard.clear();
        model()->updateCombo();
        EXPECT_EQ(heard.kinds, (std::vector<int>{7}));
        EXPECT_EQ(model()->getMaxCombo(), c.count);
        const tagCombo_Skill_Param& best = heard.combo;
        EXPECT_EQ(best.comboCount, c.count);
        EXPECT_EQ(best.heroIds, c.heroIds);
        EXPECT_EQ(best.states, c.states);
        EXPECT_EQ(best.startType, c.startType);
        EXPECT_EQ(best.starterIndex, c.starterIndex);
        EXPECT_EQ(best.triggerHeroIds, c.triggers);
        std::vector<int> pictures;
        // The formula holds because every hero in these cases has an id equal to its second
        // skilled argument, which is what the picture follows. Elsewhere hero 11 with second
        // argument 1 has picture 910.
        for (int heroId : c.heroIds) pictures.push_back(900 + 10 * heroId);
        EXPECT_EQ(best.picIds, pictures);

        tagCombo_Skill_Param fresh;
        EXPECT_EQ(model()->calcMaxCombo(fresh), c.count) << "the fight requests' reckoning";
    }
}

// The starter's hits by its range type, then a follow-up bringing them to 4 and one more
// hit: a trigger needing 5 fires at the last member only when every count is right.
TEST_F(FormationComboTest, EachRangeTypeCountsItsHitsTowardsATrigger) {
    const std::pair<int, int> rangeHits[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 3}, {6, 3}, {9, 4}, {7, 0}};
    for (const auto& [range, hits] : rangeHits) {
        SCOPED_TRACE(range);
        // Range types 1 to 4 land as many hits as their number, so rest can serve as the
        // follow-up's range type. Range 5 lands 3, rest is 1, and the last hero's single hit makes
        // 5. When rest is 0, range type 7 is used because it lands none.
        const int rest = 4 - hits;
        writeSkills({{101, 1, -1, -1, -1, range},
                     {302, -1, -1, 1, 2, rest == 0 ? 7 : rest},
                     {304, -1, -1, 2, 3, 1},
                     {503, -1, -1, -1, -1, 0, 4, 5}});
        Json::Value heroes(Json::arrayValue);
        // Hero 3 carries only the trigger skill, so the chain passes over it from hero 2 to hero 4
        // and counts 3.
        for (const Json::Value& hero : {skilled(1, 1, {101}), skilled(2, 2, {-1, -1, 302}),
                                        skilled(3, 3, {-1, -1, -1, -1, 503}), skilled(4, 4, {-1, -1, 304})})
            heroes.append(hero);
        store()->initData(heroes);
        model()->setFormation(slots({{0, 1}, {1, 2}, {2, 3}, {3, 4}}));
        tagCombo_Skill_Param best;
        EXPECT_EQ(model()->calcMaxCombo(best), 3);
        EXPECT_EQ(best.triggerHeroIds, (std::vector<int>{4}));
    }
}

TEST_F(FormationComboTest, SkillRowsShowTheSkillsStillToComeFromTheCharacterTable) {
    folder.writePackageTable(DATA_CHARACTER,
                             "id,tagTyp,atkTyp,jobType,sexTyp,apt,atkID,a_sklID,p1_sklID,p2_sklID,p3_sklID\n"
                             "1001,1,1,1,0,9,101,102,103,104,105\n3001,1,1,1,0,5,501,602,603,604,605\n");
    folder.writePackageTable(DATA_SKILL_LEAD, "id,skillId\n102,\"702,703\"\n");
    writeSkills({{101}, {501}, {503}, {602}, {604}, {702}});
    Json::Value main = skilled(1, 1, {101});
    main["type"] = 1;
    main["templateId"] = kMainTemplate;
    own({main, skilled(5, 1, {501, -1, 503, -1, -1})});

    struct Row {
        int skillId;
        bool owned;
    };
    struct Case {
        int heroId;
        std::vector<Row> rows;
    };
    // Hero 5 owns 501 and 503; its gaps are filled from character row 3001 with 602 and 604,
    // marked as not owned. Its last candidate, 605, has no skill row, and that row stays at -1.
    // The main hero's 102 goes through the lead table, where the first id of "702,703" is taken.
    const Case cases[] = {
        {5, {{501, true}, {602, false}, {503, true}, {604, false}, {-1, false}}},
        {1, {{101, true}, {702, false}, {-1, false}, {-1, false}, {-1, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroId);
        heard.clear();
        model()->updateSkillInfo(c.heroId);
        ASSERT_EQ(heard.skills.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const tagFORMATION_SKILL_PARAM& row = heard.skills[i];
            EXPECT_EQ(row.skillId, c.rows[i].skillId);
            EXPECT_EQ(row.owned, c.rows[i].owned);
            const bool found = c.rows[i].skillId != -1;
            EXPECT_EQ(row.name, found ? "Skill " + std::to_string(row.skillId) : "");
            EXPECT_EQ(row.caption, found ? "Caption " + std::to_string(row.skillId) : "");
            EXPECT_EQ(row.picId, found ? row.skillId + 10000 : -1);
            EXPECT_EQ(row.skillType, found ? 1 : 0);
        }
    }
    engine::LogCapture log;
    heard.clear();
    model()->updateSkillInfo(44);
    EXPECT_TRUE(heard.kinds.empty());
    EXPECT_TRUE(log.contains("searchHeroById  FALSE!!!!!"));
}

TEST_F(FormationComboTest, FightingCapacityOfTheLineUp) {
    // The last two arguments are a flag and the power. Heroes 11 and 12 are flagged, so a line-up
    // without power falls back to 40 + 60 = 100, leaving out hero 14's 500.
    own({skilled(11, 1, {}, 1, 40), skilled(12, 2, {}, 2, 60), skilled(13, 3, {}, 0, 0), skilled(14, 4, {}, 0, 500)});
    struct Case {
        const char* name;
        Formation_Mode mode;
        std::vector<int> lineUp;
        std::map<int, float> powers;
        // The trial cuts the running sum to an integer after each hero: 100.6 becomes 100, then
        // 100 + 200.7 becomes 300. Cutting once at the end would give 301. A trial total of 0 has
        // no fallback.
        int expected;
    };
    const Case cases[] = {
        {"the heroes' powers", FORMATION_MODE_NORMAL, slots({{0, 14}, {5, 11}}), {}, 540},
        {"an empty line-up: the flagged heroes' total", FORMATION_MODE_NORMAL, slots({}), {}, 100},
        {"powers of 0: the same", FORMATION_MODE_NORMAL, slots({{2, 13}}), {}, 100},
        {"the trial: the integer part", FORMATION_MODE_TRAIL, slots({{0, 11}}), {{11, 100.6f}}, 100},
        {"the trial: after each addition",
         FORMATION_MODE_TRAIL,
         slots({{0, 11}, {1, 12}}),
         {{11, 100.6f}, {12, 200.7f}},
         300},
        {"the trial: a hero without a trial power adds nothing",
         FORMATION_MODE_TRAIL,
         slots({{0, 11}, {1, 12}}),
         {{11, 100.6f}},
         100},
        {"the trial: an empty field is 0", FORMATION_MODE_TRAIL, slots({}), {{11, 100.6f}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is set first because entering the trial empties the line-up. In the other order
        // the first trial case would lose hero 11.
        model()->setFormationMode(c.mode);
        model()->setFormation(c.lineUp);
        std::map<int, tagTrail_Formation_Attr> powers;
        for (const auto& [heroId, power] : c.powers) powers[heroId] = {heroId, power};
        model()->setTrailAttr(powers);
        EXPECT_EQ(model()->getFcTeam(), c.expected);
    }
}

}  // namespace
