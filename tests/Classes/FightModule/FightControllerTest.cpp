/*
 * Feeds fight JSON to the controller and checks what ends up in the model, in single fighters and
 * in the log. Whole sides, the assist object and single fighters are parsed through separate entry
 * points. Values of the wrong type, positions that can't be used and numbers out of range are each
 * given a defined result and a log line, so one bad cell does not lose the whole reply.
 */
#include "BattleFixture.h"

#include "FightModule/NormalSkill.h"
#include "Utils/Text/JsonReader.h"

#include <limits>

namespace {

class FightControllerTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The fighters name skill 1 in atkID, so its row has to exist before a side is parsed for
        // a normal skill to be built.
        tables.skill(1);
        writeTables();
    }
    FightController* controller() { return FightController::getInstance(); }
};

}  // namespace

TEST_F(FightControllerTest, SidesFillTheModel) {
    Json::Value pets(Json::arrayValue);
    // Both HP values lie beyond 32 bits, so a narrowing anywhere between the JSON and the fighter
    // would change them.
    pets.append(fightjson::fighter(
        0, cells({{"atkID", 1}, {"hp", Json::Int64(5000000000LL)}, {"curHp", Json::Int64(4000000000LL)}})));
    pets.append(fightjson::fighter(4));
    controller()->parseHeroList(fightjson::heroes(pets, 40, 7));
    Json::Value enemies(Json::arrayValue);
    enemies.append(fightjson::fighter(8));
    controller()->praseMonsterList(fightjson::monsters(enemies, 20, 9));

    EXPECT_EQ(model()->getMyTotalSp(), 40);
    EXPECT_EQ(model()->getMyFirstValue(), 7);
    EXPECT_EQ(model()->getEnemyFirstValue(), 9);
    ASSERT_EQ(model()->getHeroList().size(), 2u);
    Fighter* first = model()->getHeroByIndex(0);
    EXPECT_EQ(first->getMaxHP(), 5000000000LL);
    EXPECT_EQ(first->getCurrHP(), 4000000000LL);
    // The initial HP is what the fighter enters with, 4000000000, and not its maximum.
    EXPECT_EQ(first->getInitialHp(), 4000000000LL);
    ASSERT_NE(first->getNormalSkill(), nullptr);
    // The skill's result already carries its owner's position before the skill has been used.
    EXPECT_EQ(first->getNormalSkill()->getSkillResultParam()->mAttackerIndex, 0);
    EXPECT_EQ(model()->getMonsterByIndex(8)->getSide(), kEnemySide);
    EXPECT_TRUE(log.contains("===============init HeroList: curSp=40  speed:7==============="));

    // Parsing a side replaces the earlier line-up, so an empty list leaves no heroes.
    controller()->parseHeroList(fightjson::heroes(Json::Value(Json::arrayValue)));
    EXPECT_TRUE(model()->getHeroList().empty());
}

TEST_F(FightControllerTest, OutsideValuesAreCheckedNotTrusted) {
    Json::Value pets(Json::arrayValue);
    // A cell that is not a number reads as 0 and is logged, while its fighter still joins the
    // line-up.
    pets.append(fightjson::fighter(0, cells({{"atk", "lots"}, {"hp", Json::Value(Json::arrayValue)}})));
    // Positions run from 0 to 8. This one, the negative one and the second fighter at 0 are left
    // out, which makes the three log lines counted below. The first fighter at a position keeps
    // it.
    pets.append(fightjson::fighter(9));
    pets.append(fightjson::fighter(-1));
    pets.append(fightjson::fighter(0));  // taken
    Json::Value noCurrent = fightjson::fighter(5);
    // Without a current HP the fighter is still accepted, but it enters with 0 and not with its
    // maximum.
    noCurrent.removeMember("curHp");
    pets.append(noCurrent);
    controller()->parseHeroList(fightjson::heroes(pets));

    ASSERT_EQ(model()->getHeroList().size(), 2u);
    Fighter* odd = model()->getHeroByIndex(0);
    EXPECT_EQ(odd->getAtk(), 0);
    EXPECT_EQ(odd->getMaxHP(), 0);
    EXPECT_TRUE(log.contains("fight data: \"atk\" is not a number"));
    EXPECT_TRUE(log.contains("fight data: \"hp\" is not a number"));
    EXPECT_EQ(log.count("left out"), 3u);
    Fighter* fresh = model()->getHeroByIndex(5);
    EXPECT_EQ(fresh->getCurrHP(), 0);
    EXPECT_EQ(fresh->getInitialHp(), 0);
}

TEST_F(FightControllerTest, AssistObject) {
    struct Case {
        int iff, round;
        int side, enterRound;
        size_t fighters;
    };
    // Fighters are taken only when iff is above 0. With -1 the side and the round are still
    // stored, but the list stays empty.
    const Case cases[] = {
        {0, 0, 0, 0, 0},
        {-1, 3, -1, 3, 0},
        {1, 2, 1, 2, 2},
        {5, 2, 1, 2, 2},  // any side above the player's is the enemy's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iff);
        Json::Value assist(Json::objectValue);
        assist["iff"] = c.iff;
        assist["monsterRound"] = c.round;
        assist["assitList"].append(fightjson::fighter(3));
        assist["assitList"].append(fightjson::fighter(6));
        controller()->parseAssistList(assist);
        EXPECT_EQ(model()->getAssistSide(), c.side);
        EXPECT_EQ(model()->getAssistEnterRound(), c.enterRound);
        // All cases share one model. The last two both expect 2 fighters, so a new assist object
        // replaces the earlier list; appending would give 4.
        ASSERT_EQ(model()->getAssistList().size(), c.fighters);
        for (Fighter* f : model()->getAssistList()) EXPECT_EQ(f->getSide(), c.side);
    }
}

// A count past the battle's 32 bits, or a life past its 64, is read at its bound with a line
// naming the fighter and the field.
TEST_F(FightControllerTest, CountsPastTheBattlesRangeAreBoundedWithALine) {
    struct Case {
        const char* field;
        Json::Value value;
        long long taken;
        std::string line;
    };
    const std::string kFighter = "fight data: fighter 100's ";
    // The first three rows leave the range and expect the nearest bound plus a line. The last two
    // fit exactly and expect no line: 5000000000 is too big for an int but not for HP, and the
    // largest int is itself still allowed. -4294967296 is -2^32, which would turn into 0 if only
    // its low 32 bits were kept.
    const Case cases[] = {
        {"atk", 1e308, std::numeric_limits<int>::max(),
         kFighter + "\"atk\" 1e+308 is beyond what the battle holds; taken as 2147483647"},
        {"pdd", Json::Int64(-4294967296LL), std::numeric_limits<int>::min(),
         kFighter + "\"pdd\" -4294967296 is beyond what the battle holds; taken as -2147483648"},
        {"hp", 1e308, std::numeric_limits<long long>::max(),
         kFighter + "\"hp\" 1e+308 is beyond what the battle holds; taken as 9223372036854775807"},
        {"hp", Json::Int64(5000000000LL), 5000000000LL, ""},
        {"atk", Json::Int64(std::numeric_limits<int>::max()), std::numeric_limits<int>::max(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + reply::compact(c.value));
        // The line count below is per case, so lines from the case before must go.
        log.clear();
        Fighter* fighter = Fighter::create();
        controller()->parseFighter(fightjson::fighter(0, cells({{c.field, c.value}})), fighter);
        // The field name picks the getter, and long long holds an int as well as an HP value, so
        // one comparison serves every row. A field other than hp and atk is read as pdd, so a row
        // for a new field needs its own branch here.
        const long long read = std::string(c.field) == "hp" ? fighter->getMaxHP()
                               : std::string(c.field) == "atk" ? fighter->getAtk()
                                                                : fighter->getPdd();
        EXPECT_EQ(read, c.taken);
        EXPECT_EQ(log.count("is beyond what the battle holds"), c.line.empty() ? 0u : 1u);
        if (!c.line.empty()) {
            EXPECT_TRUE(log.contains(c.line)) << c.line;
        }
    }
}
