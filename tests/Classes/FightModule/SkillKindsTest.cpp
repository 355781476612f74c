/*
 * Exercises the kinds of fight skill one by one: active skills with cool-down and points, the AI
 * that spends those points, the rush combo, the triggers, and the star sprite's strike. SetUp
 * describes the table rows and writes them, so the fighters a test makes afterwards find their
 * skills through ids in cells such as a_sklID or p3_sklID. Random numbers are queued in draws
 * right before the attack that uses them, which makes the exact harm predictable. Selection comes
 * before attack: onTargetSelect fills the target list that onAttack then works through.
 */
#include "BattleFixture.h"

#include "FightModule/AILogic.h"
#include "FightModule/AbstractBuff.h"
#include "FightModule/ActiveSkill.h"
#include "FightModule/NormalSkill.h"
#include "FightModule/RushSkill.h"
#include "FightModule/StarSkill.h"
#include "FightModule/StarSprite.h"
#include "FightModule/TriggerSkill.h"

namespace {

class SkillKindsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Skills 2 and 3 differ only in ini_cd, and skill 4 costs 20 points where those two cost
        // 40. Skill 10 names effect 99, for which no row is written; the last test needs that gap.
        // Monster 900 carries skill 7 itself, the skill that turns a fighter into monster 900.
        tables.skill(1)
            .skill(2, {{"sklTyp", "2"}, {"sp", "40"}, {"skl_cd", "3"}, {"ini_cd", "-1"}})
            .skill(3, {{"sklTyp", "2"}, {"sp", "40"}, {"skl_cd", "3"}, {"ini_cd", "0"}})
            .skill(4, {{"sklTyp", "2"}, {"sp", "20"}, {"ini_cd", "0"}})
            .skill(5, {{"sklTyp", "3"}, {"preTyp", "2"}, {"pstTyp", "3"}, {"cmb", "3"}})
            .skill(6, {{"sklTyp", "5"},
                       {"triTyp", "7"},
                       {"triAmn", "3"},
                       {"dmgTyp", "0"},
                       {"mTarTyp", "2"},
                       {"mRngTyp", "11"}})
            .skill(7, {{"sklTyp", "5"},
                       {"triTyp", "3"},
                       {"dmgTyp", "0"},
                       {"mTarTyp", "2"},
                       {"mRngTyp", "11"},
                       {"moster", "900"},
                       {"skin", "77"}})
            .skill(8, {{"sklTyp", "5"}, {"triTyp", "2"}})
            .skill(9, {{"sklTyp", "6"}, {"dmgCoe", "0.5"}, {"cmb", "1"}})
            .skill(10, {{"effId", "99"}})
            .buff(16, {{"bufTyp", "16"}})
            .monster(900, {{"atk", "555"}, {"hp", "4000"}, {"p3_sklID", "7"}})
            .starSprite(1, {{"sklNum", "200"}, {"growDmg", "0.5"}, {"a_sklID", "-1|-1|9"}});
        // The rows must be written before a test creates its first fighter, because the fighters'
        // skills are looked up by id.
        writeTables();
    }
};

}  // namespace

TEST_F(SkillKindsTest, ActiveCoolDownsAndLaunch) {
    Fighter* f = hero(0, cells({{"a_sklID", 2}}));
    EXPECT_EQ(f->getActiveSkill()->getCurrentCD(), 3);  // ini_cd -1 starts at skl_cd
    Fighter* g = hero(1, cells({{"a_sklID", 3}}));
    ActiveSkill* ready = g->getActiveSkill();
    // The skill costs 40. With 30 points it is not ready and launching it has no effect; with 50
    // it launches and leaves 50 - 40 = 10.
    model()->setMyTotalSp(30);
    EXPECT_FALSE(ready->isReady());
    ready->launchSkill();
    EXPECT_FALSE(ready->isActived());
    model()->setMyTotalSp(50);
    ready->launchSkill();
    EXPECT_TRUE(ready->isActived());
    EXPECT_EQ(model()->getMyTotalSp(), 10);
    EXPECT_FALSE(ready->isReady());  // launched: not again
}

// Three skills costing 40, 40 and 20 compete for 60 points. Position 1 pays 40 and leaves 20,
// position 3 cannot pay 40 and is passed over, and position 7 takes the last 20. A skill that is
// too dear therefore does not end the round of spending.
TEST_F(SkillKindsTest, AiSpendsPointsFromTheFrontAndSkipsWhatTheyNoLongerCover) {
    hero(1, cells({{"a_sklID", 3}}));
    hero(3, cells({{"a_sklID", 3}}));
    hero(7, cells({{"a_sklID", 4}}));
    AILogic* ai = AILogic::create(kMySide);
    model()->setMyTotalSp(60);
    // While paused, execute() spends nothing. No second execute() follows start(), so start()
    // itself must make the AI act.
    ai->pause();
    ai->execute();
    EXPECT_EQ(model()->getMyTotalSp(), 60);
    ai->start();
    EXPECT_TRUE(model()->getHeroByIndex(1)->getActiveSkill()->isActived());
    EXPECT_FALSE(model()->getHeroByIndex(3)->getActiveSkill()->isActived());
    EXPECT_TRUE(model()->getHeroByIndex(7)->getActiveSkill()->isActived());
    EXPECT_EQ(model()->getMyTotalSp(), 0);
}

// The attack of 5000 plays no part in the result: with buff 16 on the target the harm is the
// skill's cmb, 3. The target's state moves from 2, which equals the skill's preTyp, to 3, which
// equals its pstTyp.
TEST_F(SkillKindsTest, RushOnATyrantDoesItsComboCount) {
    Fighter* rusher = hero(0, cells({{"p1_sklID", 5}, {"atk", 5000}}));
    Fighter* target = monster(4, cells({{"hp", 9000}, {"curHp", 9000}}));
    // A second living enemy without the buff or the state, so that the selection of position 4
    // alone means something.
    monster(1, cells({{"hp", 9000}, {"curHp", 9000}}));
    AbstractBuff::create(16)->addToTarget(target);
    target->setState(2);
    RushSkill* rush = rusher->getRushSkill();
    rush->onTargetSelect();
    EXPECT_EQ(rush->getSkillResultParam()->mVecTargetIndex, std::vector<int>{4});
    draws.add({kHalf, kHalf});
    rush->onAttack();
    EXPECT_EQ(rush->getSkillResultParam()->mVecHarmParam.at(0).harm, -3);
    EXPECT_EQ(target->getState(), 3);
}

// Skill 6 has triAmn 3, so over five rounds only round 3 may fire. onRoundEnd closes each round as
// a real fight would.
TEST_F(SkillKindsTest, RoundTriggerFiresOnceInItsRound) {
    Fighter* f = hero(0, cells({{"p3_sklID", 6}}));
    TriggerSkill* trigger = f->getTriggerSkill();
    for (int round = 1; round <= 5; ++round) {
        model()->setRoundCount(round);
        EXPECT_EQ(trigger->triggerRound(), round == 3) << round;
        trigger->onRoundEnd();
    }
}

// Skill 7 names monster 900 and skin 77. The fighter takes attack 555 and 4000 hit points from
// that monster's row, whose p3_sklID is skill 7 again, so without a lasting mark the change could
// repeat.
TEST_F(SkillKindsTest, TransformationReportsTheSkin) {
    Fighter* f = hero(0, cells({{"p3_sklID", 7}}));
    TriggerSkill* trigger = f->getTriggerSkill();
    EXPECT_TRUE(trigger->triggerFightStart());
    EXPECT_EQ(trigger->getSkillResultParam()->mChangeSkin, 77);
    EXPECT_EQ(f->getAtk(), 555);
    EXPECT_EQ(f->getCurrHP(), 4000);
    // The trigger read its row again and stays fired: it cannot transform for ever.
    EXPECT_EQ(f->getTriggerSkill(), trigger);
    EXPECT_FALSE(trigger->triggerFightStart());
}

TEST_F(SkillKindsTest, TargetDeadFiresOnlyForAKillThatLeavesSomebody) {
    Fighter* killer = hero(0, cells({{"atkID", 1}, {"p3_sklID", 8}, {"atk", 5000}}));
    monster(0, cells({{"hp", 100}, {"curHp", 100}}));
    NormalSkill* normal = killer->getNormalSkill();
    normal->onTargetSelect();
    draws.add({kHalf, kMaxDraw, kHalf});
    normal->onAttack();
    // The attack killed the only enemy, and a kill that leaves nobody on the side does not fire
    // the trigger.
    EXPECT_FALSE(killer->getTriggerSkill()->triggerTargetDead(normal));  // the side is empty now

    // Nothing is attacked again here. A living enemy joins, and the same recorded use of the
    // normal skill now counts as a kill.
    monster(1);
    EXPECT_TRUE(killer->getTriggerSkill()->triggerTargetDead(normal));
    // A use whose first target was dead as it began is no kill.
    normal->getSkillResultParam()->mVecTargetIndex = {0};
    normal->onAttack();
    EXPECT_FALSE(killer->getTriggerSkill()->triggerTargetDead(normal));
}

TEST_F(SkillKindsTest, StarSpriteChargesAndStrikes) {
    StarSprite* sprite = StarSprite::create(1, 2, kMySide);
    ASSERT_NE(sprite, nullptr);
    model()->setStarSprite(sprite, kMySide);
    StarSkill* star = sprite->getStarSkill();
    ASSERT_NE(star, nullptr);
    EXPECT_FLOAT_EQ(sprite->getAddtionDamageCoe(), 3.0f);
    // Seven charges are enough to make the star skill ready; the strike below spends the gauge
    // back to 0.
    for (int i = 0; i < 7; ++i) star->addSpriteAG();
    EXPECT_TRUE(star->isReady());

    monster(0, cells({{"hp", 5000}, {"curHp", 5000}}));
    star->onTargetSelect();
    EXPECT_EQ(star->getSkillResultParam()->mVecTargetIndex, std::vector<int>{});  // no attacker: no single target
    // The selection gave no target, so the test sets one by hand before the attack.
    star->getSkillResultParam()->mVecTargetIndex = {0};
    draws.add({kHalf, 0});
    star->onAttack();
    // The 200 is the sprite row's sklNum, and 3.5 is 0.5 more than the coefficient of 3.0 checked
    // above.
    EXPECT_EQ(star->getSkillResultParam()->mVecHarmParam.at(0).harm, -665);  // 200 x 3.5 x 0.95
    EXPECT_EQ(star->getAG(), 0);
}

// Skill 10 has its own row but lacks that of its effect, while 4242 has no skill row at all. Both
// give null instead of a half-built skill, and the log names the table and the id.
TEST_F(SkillKindsTest, NormalSkillNeedsItsMultiComboEffect) {
    EXPECT_EQ(NormalSkill::create(10), nullptr);
    EXPECT_TRUE(log.contains("NormalSkill: missing table row 99 in SKILL_EFFECT; the combo of skill 10"));
    EXPECT_EQ(NormalSkill::create(4242), nullptr);
    EXPECT_TRUE(log.contains("AbstractSkill: missing table row 4242 in SKILL"));
}
