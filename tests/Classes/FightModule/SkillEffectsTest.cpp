/*
 * Drives fight effects through a real battle scene, stepping time by hand, and judges them by the
 * node tree, the log text, the recorded sound calls and the scheduler's time scale. The fixture
 * first writes tables and view files and then resets the data manager. After that a test either
 * calls openIdleScene or adds its own fighters and creates a scene itself. The view helper reads
 * through the layer pointer, so it may be used once one of these has set it. openIdleScene clears
 * the log and the sound calls as its last step, so counts in tests that use it start from zero.
 */
#include "Classes/Communication/LinkFixture.h"
#include "Classes/FightModule/ViewFightParts.h"
#include "FightModule/Screens/BlinkEffect.h"
#include "FightModule/FightController.h"
#include "FightModule/FightModel.h"
#include "FightModule/FightRandom.h"
#include "FightModule/Fighter.h"
#include "FightModule/Screens/LayerFightInfo.h"
#include "FightModule/Screens/LayerFighter.h"
#include "FightModule/Screens/SceneFight.h"
#include "FightModule/SkillResultParam.h"
#include "FightModule/Screens/UIActSkillEffect.h"
#include "FightModule/Screens/UIComboItem.h"
#include "FightModule/Screens/UIFighter.h"
#include "FightModule/Screens/UIFighterDamage.h"
#include "FightModule/Screens/UIFighterHp.h"
#include "FightModule/Screens/UIPreSkillEffect.h"
#include "Utils/Storage/CLocalData.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/SpineAnimation.h"
#include "engine/AudioEngine.h"
#include "engine/Scheduler.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "support/fixtures/FightHudLayouts.h"
#include "support/fixtures/FightViewFiles.h"
#include "support/peers/FightTables.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// Builds a JSON object from key and value pairs. A key given twice keeps its last value, and no
// pairs give an empty object rather than a null value.
Json::Value cells(std::initializer_list<std::pair<const char*, Json::Value>> pairs) {
    Json::Value object(Json::objectValue);
    for (const auto& pair : pairs) object[pair.first] = pair.second;
    return object;
}

// Looks at direct children only, in the parent's own order. The match is a dynamic_cast, so asking
// for a base class such as UIAbstractSkillEffect also finds every class derived from it.
template <typename T>
std::vector<T*> childrenOf(const engine::Node* parent) {
    std::vector<T*> found;
    for (engine::Node* child : parent->getChildren()) {
        if (T* typed = dynamic_cast<T*>(child)) found.push_back(typed);
    }
    return found;
}

// Effects and hits inside a real battle scene over the loopback server: tables written
// with the real cipher, the fixture skeletons and armatures, fighters without skills so
// that only what a test starts plays.
class SkillEffectsTest : public linktest::LinkTest {
protected:
    SkillEffectsTest() {
        // The model outlives a single test as a singleton, so it is dropped first and each test
        // starts without fighters from an earlier one.
        FightModel::destroyInstance();
        FightController::getInstance();
        // Every random draw becomes 0, which makes the outcome of a fight repeatable. The
        // destructor hands back an empty source so that this one does not reach other tests.
        FightRandom::setSource([] { return 0L; });
        tables.skill(1);
        tables.writeTo(folder);
        folder.writePackageTable(DATA_TOOL_SYSTEM, "id,value\n10144,5\n");
        // The reset follows the table writes so that later reads meet the new content. A test that
        // rewrites the tables has to repeat this pair in the same order, as the whole fight below
        // does.
        DataManager::getInstance()->resetAll();
        support::writeFightHudLayouts(folder.packageRoot());
        support::writeFightHudArmatures(folder.packageRoot());
        support::writeFightViewFiles(folder.packageRoot(), {1});
        audio->clearCalls();
    }
    ~SkillEffectsTest() override {
        audio->clearCalls();
        FightRandom::setSource({});
        FightModel::destroyInstance();
        FightController::destroyInstance();
    }

    // The parameter hides the free function of the same name inside this body. Without cells the
    // fighter gets an empty object, that is, no values set by the test.
    static Fighter* fighter(FightSide side, int pos, const Json::Value& cells = Json::Value(Json::objectValue)) {
        return addFighter(side, pos, cells);
    }
    // Three idle fighters a side, every view on its grid point.
    void openIdleScene() {
        for (FightSide side : {kMySide, kEnemySide}) {
            for (int pos : {0, 2, 8}) fighter(side, pos);
        }
        scene = SceneFight::create(FIGHT_TYPE_TOWER, 200001);
        ASSERT_NE(scene, nullptr);
        engine::Director::getInstance()->replaceScene(scene);
        // Two seconds let the scene's opening pass, so that positions and animations are at rest
        // before a test starts its own effect.
        advance(2.0f);
        layer = scene->getLayerFighter();
        for (FightSide side : {kMySide, kEnemySide}) {
            for (int pos : {0, 2, 8}) ASSERT_NE(view(side, pos), nullptr);
        }
        // Cleared last, so that whatever the opening logged or played cannot satisfy or upset a
        // later count.
        logs.clear();
        audio->clearCalls();
    }
    // Asks the grid anew on each call, so the result is null for an empty place and also for a
    // fighter that has finished dying. Keep the pointer beforehand if a test has to look at a view
    // after its death.
    UIFighter* view(FightSide side, int pos) const { return layer->getFighterByIndex(side, pos); }

    // One attack as the attacker's view hands it to its effects.
    static tagSKILL_PARAM attack(UIFighter* attacker, const std::vector<UIFighter*>& targets, int harm, int harmType,
                                 int skillType = 1) {
        // Targets must not be empty, since the side is taken from the first one. mVecTarget and
        // mVecHarmParam run in parallel: entry i of one belongs to entry i of the other. Negative
        // harm is damage and positive harm is healing. The combo defaults describe one hit that is
        // already at index 1; tests that begin with a pre-effect set the index back to 0.
        tagSKILL_PARAM param;
        param.mSkillId = 1;
        param.mSkillType = skillType;
        param.mComboCount = 1;
        param.mComboIndex = 1;
        param.mAttacker = attacker;
        param.mTargetSide = targets.front()->getSide();
        for (UIFighter* target : targets) {
            HarmParam record;
            record.index = target->getIndex();
            record.side = target->getSide();
            record.harm = harm;
            record.harmType = harmType;
            record.combo = 1;
            param.mVecTarget.push_back(target);
            param.mVecHarmParam.push_back(record);
        }
        return param;
    }
    static tagSKILL_EFFECT impact(int actTyp = 2) {
        // Leaves the pre-effect fields at their defaults, so a test that wants a cast or a
        // projectile first fills those in itself.
        tagSKILL_EFFECT effect;
        effect.actResId = 903;
        effect.actAni = "hit";
        effect.actTyp = actTyp;
        return effect;
    }
    bool heard(const std::string& sound) const {
        // Compares the whole path, and looks at all calls since the last clearCalls, so a sound
        // stays heard however much time passes afterwards.
        const std::string path = "Sound/effect/" + sound + ".ogg";
        for (const auto& call : audio->calls()) {
            if (call.op == "playEffect" && call.path == path) return true;
        }
        return false;
    }

    TableFolder folder;
    FightTables tables;
    // Both pointers stay null until a test opens a scene. They are plain pointers that keep
    // nothing alive, so they must be set again whenever the scene is replaced.
    SceneFight* scene = nullptr;
    LayerFighter* layer = nullptr;
    // Initialised before the constructor body runs, which is why the constructor can already clear
    // the calls through it.
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
};

}  // namespace

// Each case creates one effect, reads its place and order before any frame runs, and removes it
// again.
TEST_F(SkillEffectsTest, EffectTypesPlaceAndOrderTheEffectAndItFacesItsAttacker) {
    openIdleScene();
    struct Case {
        FightSide attackerSide;
        int type;
        int order;  // from the target's order, or absolute when `absolute`
        bool absolute;
        // atAttacker takes both order and place from the attacker, so the order column is not used
        // for it. atMiddle replaces the place alone.
        bool atAttacker, atMiddle;
    };
    // Type 2, for example, sits on the target's own point with an order 10 above the target's,
    // while type 3 has the fixed order 50 and sits 80 above grid point 4. Type 4 shares that place
    // but has order 1. Type 7 is unknown to the effect.
    const Case cases[] = {{kMySide, 1, -1, false, false, false},  {kMySide, 2, 10, false, false, false},
                          {kMySide, 3, 50, true, false, true},    {kEnemySide, 4, 1, true, false, true},
                          {kEnemySide, 5, 0, false, true, false}, {kEnemySide, 7, 0, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const FightSide targetSide = c.attackerSide == kMySide ? kEnemySide : kMySide;
        UIFighter* attacker = view(c.attackerSide, 2);
        UIFighter* target = view(targetSide, 8);
        tagSKILL_EFFECT effect = impact(c.type);
        UIActSkillEffect* act = UIActSkillEffect::create(attack(attacker, {target}, -10, 1), effect, target, false);
        ASSERT_NE(act, nullptr);
        layer->addChild(act);
        int order = c.absolute ? c.order : layer->getZorderByIndex(targetSide, 8) + c.order;
        engine::Vec2 at = layer->getPositionByIndex(targetSide, 8);
        if (c.atAttacker) {
            order = attacker->getLocalZOrder() + 10;
            at = attacker->getPosition();
        }
        // No fighter stands on point 4 in the idle scene; the layer gives a position for a place
        // whether or not it is occupied.
        if (c.atMiddle) at = layer->getPositionByIndex(targetSide, 4) + engine::Vec2(0.0f, 80.0f);
        // An unknown type logs one error for the order and one for the position, and leaves the
        // node at order 0 and the origin.
        if (c.type == 7) {
            at = engine::Vec2();
            EXPECT_TRUE(logs.contains("!!error nActType in setActZorder: 7"));
            EXPECT_TRUE(logs.contains("!!error nActType in setActPosition: 7"));
        }
        EXPECT_EQ(act->getLocalZOrder(), order);
        EXPECT_TRUE(UIFighter::isPointEqual(act->getPosition(), at));
        // Effects are mirrored by a negative x scale when the attacker is on the enemy side.
        EXPECT_FLOAT_EQ(act->getSkeleton()->getScaleX(), c.attackerSide == kMySide ? 1.0f : -1.0f);
        act->removeFromParent();
    }
}

// Two targets at different distances from one attacker get a projectile each, so equal arrival
// times show that the duration is fixed and the speed varies.
TEST_F(SkillEffectsTest, ProjectileFliesHalfASecondWhateverTheDistance) {
    openIdleScene();
    UIFighter* attacker = view(kMySide, 8);
    const std::vector<UIFighter*> targets = {view(kEnemySide, 0), view(kEnemySide, 8)};
    tagSKILL_PARAM param = attack(attacker, targets, -10, 1);
    param.mComboIndex = 0;
    tagSKILL_EFFECT effect = impact(2);
    effect.preResId = 901;
    effect.preAni = "fly";
    effect.preTyp = UIPreSkillEffect::kProjectile;
    effect.preOrdTyp = 2;
    effect.preTagTyp = 2;
    std::vector<UIPreSkillEffect*> flying;
    for (size_t i = 0; i < targets.size(); ++i) {
        // The last argument marks the effect for the last target. That one alone reports the end
        // of the phase, which keeps the end messages at one however many targets there are.
        flying.push_back(UIPreSkillEffect::create(param, effect, targets[i], i + 1 == targets.size()));
        // The extra reference keeps the object valid after it leaves its parent, because the
        // parent pointer is read once more below before the release.
        flying.back()->retain();
        layer->addChild(flying.back());
        EXPECT_TRUE(UIFighter::isPointEqual(flying.back()->getPosition(), attacker->getPosition()));
    }
    // At 0.48 s both still fly; the next 0.02 s completes the half second and brings both impacts.
    advance(0.48f);
    EXPECT_TRUE(childrenOf<UIActSkillEffect>(layer).empty());
    for (UIPreSkillEffect* pre : flying) EXPECT_NE(pre->getParent(), nullptr);
    advance(0.02f);
    EXPECT_EQ(childrenOf<UIActSkillEffect>(layer).size(), 2u) << "both arrive together";
    // The impacts appear first and the projectiles leave the tree by the following frame, hence
    // one more frame before the parents are checked.
    frame(0.02f);
    for (UIPreSkillEffect* pre : flying) {
        EXPECT_EQ(pre->getParent(), nullptr);
        pre->release();
    }
    EXPECT_EQ(logs.count("-----UI[0][8] onSkillPreEffectEnd!"), 1u);
    advance(0.5f);
    EXPECT_EQ(logs.count("-----UI[0][8] onSkillActEffectEnd!"), 1u) << "only the last target's impact closes";
    // Unlike the end message, the final hit is logged for each target, so two are expected here.
    EXPECT_EQ(logs.count("----- startActionHitFinal"), 2u);
}

// A single in-place pre-effect serves both targets. It is created for the last one, and the hits
// on both are checked through their log lines.
TEST_F(SkillEffectsTest, SoundsComeFromThePreEffectNeverFromTheImpact) {
    openIdleScene();
    tagSKILL_PARAM param = attack(view(kMySide, 0), {view(kEnemySide, 0), view(kEnemySide, 2)}, -10, 1);
    param.mComboIndex = 0;
    tagSKILL_EFFECT effect = impact(2);
    effect.preResId = 902;
    effect.preAni = "cast";
    effect.preTyp = UIPreSkillEffect::kInPlace;
    effect.preOrdTyp = 3;
    effect.preTagTyp = 1;
    layer->addChild(UIPreSkillEffect::create(param, effect, param.mVecTarget.back(), true));
    advance(1.2f);
    EXPECT_TRUE(heard("boom"));
    EXPECT_FALSE(heard("bang"));
    // The text for a plain hit is also the beginning of the text for a final hit, so the first
    // count includes both kinds. Subtracting the final ones leaves the plain hits.
    EXPECT_EQ(logs.count("[1][0]----- startActionHit") - logs.count("[1][0]----- startActionHitFinal"), 1u);
    EXPECT_EQ(logs.count("[1][2]----- startActionHitFinal"), 1u);
    EXPECT_EQ(logs.count("-----UI[0][0] onSkillPreEffectEnd!"), 1u);
    EXPECT_EQ(logs.count("-----UI[0][0] onSkillActEffectEnd!"), 1u);
    EXPECT_TRUE(childrenOf<UIAbstractSkillEffect>(layer).empty());
}

// Harm type 2 with harm 0 is a dodge. The sound, the word, the final hit and the end message are
// all checked before a frame has run, so the effect must settle at once instead of waiting for an
// animation.
TEST_F(SkillEffectsTest, DodgeShowsNoImpactAndIsGoneTheNextFrame) {
    openIdleScene();
    UIFighter* target = view(kEnemySide, 0);
    tagSKILL_EFFECT effect = impact(2);
    UIActSkillEffect* act = UIActSkillEffect::create(attack(view(kMySide, 0), {target}, 0, 2), effect, target, true);
    ASSERT_NE(act, nullptr);
    // Held because the next frame removes the effect from its parent, and the pointer is still
    // read after that.
    act->retain();
    layer->addChild(act);
    EXPECT_EQ(act->getSkeleton(), nullptr);
    EXPECT_TRUE(heard("shanbi"));
    EXPECT_EQ(childrenOf<UIFighterDamage>(target).size(), 1u) << "the dodge's word at once";
    EXPECT_TRUE(logs.contains("[1][0]----- startActionHitFinal"));
    EXPECT_TRUE(logs.contains("-----UI[0][0] onSkillActEffectEnd!"));
    frame(0.02f);
    EXPECT_EQ(act->getParent(), nullptr);
    act->release();
}

TEST_F(SkillEffectsTest, RushMomentFlashesTheScreenAndPlaysKan) {
    openIdleScene();
    UIFighter* target = view(kEnemySide, 0);
    tagSKILL_EFFECT effect = impact(2);
    // Skill type 3 is the rush; the same impact with type 1 is what the other tests use.
    layer->addChild(UIActSkillEffect::create(attack(view(kMySide, 0), {target}, -10, 1, 3), effect, target, true));
    advance(0.18f);
    // The moment lies between 0.18 s and 0.22 s. The flash is looked for on the scene and not on
    // the fighter layer, which holds the effect itself.
    EXPECT_TRUE(childrenOf<BlinkEffect>(scene).empty());
    advance(0.04f);
    EXPECT_EQ(childrenOf<BlinkEffect>(scene).size(), 1u);
    EXPECT_TRUE(heard("kan"));
}

// Harm is the total of a combo, and each hit shows its share. With -900 in three parts, each hit
// takes 300 of 1000, or 30 points, so the bar goes from 95 to 65, 35 and 5. Healing 300 in three
// adds 10 points a hit and stops at 100 with the first.
TEST_F(SkillEffectsTest, HitsSplitTheHarmAndMoveTheBarByEachPart) {
    struct Case {
        const char* name;
        int harm, combo, skillType;
        bool hitPose;
        int comboCounted;  // by the other side's counter
        float barStep;     // from 95 %, within 0 to 100
    };
    // Max HP 1000, HP 950.
    const Case cases[] = {{"damage in three", -900, 3, 1, true, 3, -30.0f},
                          {"heal in three", 300, 3, 1, false, 0, 10.0f},
                          {"star damage", -900, 3, 6, true, 0, -30.0f},
                          {"a whole hit", -200, 1, 1, true, 3, 0.0f},
                          {"no combo", -200, 0, 1, true, 3, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FightModel::destroyInstance();
        fighter(kMySide, 0);
        Fighter* hurt = fighter(kEnemySide, 0, cells({{"hp", 1000}, {"curHp", 950}}));
        scene = SceneFight::create(FIGHT_TYPE_TOWER, 200001);
        engine::Director::getInstance()->replaceScene(scene);
        advance(1.5f);
        layer = scene->getLayerFighter();
        UIFighter* target = view(kEnemySide, 0);
        ASSERT_NE(target, nullptr);
        // Taken before the hits so that the check is on the increase and not on the counter's
        // absolute value.
        const int before = scene->getLayerFightInfo()->getLeftCombo()->getComboCount();
        for (int i = 0; i < 3; ++i) {
            HarmParam harm;
            harm.index = 0;
            harm.side = kEnemySide;
            harm.harm = c.harm;
            harm.combo = c.combo;
            harm.harmType = 1;
            target->startActionHit(&harm, c.skillType);
            // Clamping the sum gives the same result as clamping after each hit, because all steps
            // of one case go in the same direction.
            const float expected = std::clamp(95.0f + c.barStep * static_cast<float>(i + 1), 0.0f, 100.0f);
            EXPECT_NEAR(target->getHpBar()->getPercent(), expected, 0.01f);
        }
        EXPECT_EQ(childrenOf<UIFighterDamage>(target).size(), 3u);
        EXPECT_EQ(target->getSkeletonAnimation()->getCurrent()->getAnimationName() == "hit", c.hitPose);
        EXPECT_EQ(scene->getLayerFightInfo()->getLeftCombo()->getComboCount() - before, c.comboCounted);
        // The hits moved the bar from the view's side; this call sets it to the percentage held by
        // the model, which is the value that counts.
        target->updateHP(false);
        EXPECT_FLOAT_EQ(target->getHpBar()->getPercent(), hurt->getPercentHP());
        // Swaps in an empty scene and runs a frame, so the old views are gone before the next case
        // destroys the model they show.
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        frame();
    }
}

TEST_F(SkillEffectsTest, LastHitSettlesDeathSlowMotionAndTheRushBanner) {
    openIdleScene();
    UIFighter* attacker = view(kMySide, 0);
    FightModel* model = FightModel::getInstance();
    // A rush that leaves a state raises its banner; state 0 never does.
    model->getFighter(kEnemySide, 0)->setState(1);
    view(kEnemySide, 0)->startActionHitFinal(attacker, 3);
    view(kEnemySide, 2)->startActionHitFinal(attacker, 3);
    ASSERT_NE(view(kEnemySide, 0)->getRushFlag(), nullptr);
    EXPECT_EQ(view(kEnemySide, 0)->getRushFlag()->getAnimation()->getCurrentMovementID(), "Ani_Ren");
    EXPECT_EQ(view(kEnemySide, 2)->getRushFlag(), nullptr);
    // Hold and fade come from the view's own constants, so changing them does not break the test;
    // the remainder is margin. The flag is hidden but not deleted, so it can still be asked
    // afterwards.
    advance(0.5f + UIFighter::kRushFlagHold + UIFighter::kRushFlagFade + 0.1f);
    EXPECT_FALSE(view(kEnemySide, 0)->getRushFlag()->isVisible()) << "hidden after its hold and fade";
    // A blow that leaves a side standing is not slowed; the one that empties it is.
    model->getFighter(kEnemySide, 0)->setCurrHP(0);
    // Fighter 2 gets no final hit after this. Its zero HP in the model is enough for the side to
    // count as empty once fighter 8 falls.
    model->getFighter(kEnemySide, 2)->setCurrHP(0);
    // Kept now, since the view is no longer found through the grid once its death has played.
    UIFighter* dying = view(kEnemySide, 0);
    dying->startActionHitFinal(attacker, 1);
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getScheduler()->getTimeScale(), 1.0f);
    EXPECT_EQ(dying->getSkeletonAnimation()->getCurrent()->getAnimationName(), "dead");
    model->getFighter(kEnemySide, 8)->setCurrHP(0);
    view(kEnemySide, 8)->startActionHitFinal(attacker, 1);
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getScheduler()->getTimeScale(), 0.2f);
    // Time given to advance is real time, while the slow motion lasts 0.4 s of scaled time. At
    // scale 0.2, 1.96 s make 0.392 s, still slowed; a further 0.06 s makes 0.404 s, and the scale
    // is back to 1.
    advance(1.96f);
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getScheduler()->getTimeScale(), 0.2f);
    advance(0.06f);
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getScheduler()->getTimeScale(), 1.0f) << "0.4 s of scaled time";
    advance(1.0f);
    EXPECT_FALSE(dying->isVisible());
    EXPECT_EQ(view(kEnemySide, 0), nullptr) << "out of the grid after \"dead\"";
    EXPECT_TRUE(logs.contains("-----UI[1][0]----- onActionDeadEnd: dead"));
}

TEST_F(SkillEffectsTest, BuffTicksShowOneByOneAndSettleHpAndDeathAtTheLast) {
    openIdleScene();
    UIFighter* target = view(kEnemySide, 0);
    // The model is already at zero before the first tick, so the bar and the pose show when the
    // view catches up, not when the fighter lost its HP.
    FightModel::getInstance()->getFighter(kEnemySide, 0)->setCurrHP(0);
    {
        std::vector<HarmParam> ticks(3);
        for (HarmParam& tick : ticks) {
            tick.index = 0;
            tick.side = kEnemySide;
            tick.harm = -10;
            tick.harmType = HarmParam::POISON;
        }
        target->startBuffRoundEffect(&ticks);
    }  // the sequence keeps its own copies
    // Ticks fall due about 0.35 s apart. The checks stand at 0.02, 0.32, 0.38, 0.66 and 0.74 s,
    // which brackets the second and the third tick from both sides.
    frame(0.02f);
    EXPECT_EQ(childrenOf<UIFighterDamage>(target).size(), 1u);
    advance(0.30f);
    EXPECT_EQ(childrenOf<UIFighterDamage>(target).size(), 1u);
    advance(0.06f);
    EXPECT_EQ(childrenOf<UIFighterDamage>(target).size(), 2u) << "0.35 s apart";
    advance(0.28f);
    EXPECT_EQ(childrenOf<UIFighterDamage>(target).size(), 2u);
    EXPECT_FLOAT_EQ(target->getHpBar()->getPercent(), 100.0f) << "HP waits for the last tick";
    EXPECT_NE(target->getSkeletonAnimation()->getCurrent()->getAnimationName(), "dead");
    advance(0.08f);
    EXPECT_EQ(childrenOf<UIFighterDamage>(target).size(), 3u);
    EXPECT_FLOAT_EQ(target->getHpBar()->getPercent(), 0.0f);
    EXPECT_EQ(target->getSkeletonAnimation()->getCurrent()->getAnimationName(), "dead");

    // An empty list is valid input and shows nothing.
    std::vector<HarmParam> none;
    view(kEnemySide, 2)->startBuffRoundEffect(&none);
    advance(0.4f);
    EXPECT_TRUE(childrenOf<UIFighterDamage>(view(kEnemySide, 2)).empty());
}

TEST_F(SkillEffectsTest, LifeDrainShowsOnTheAttackerAtTheLastHit) {
    openIdleScene();
    UIFighter* attacker = view(kMySide, 0);
    SkillResultParam result = oneHitAttack(0, 1, kEnemySide);
    // The attacker's own result travels beside the harm to the targets. Here it is a gain of 5,
    // which must give exactly one number on the attacker.
    result.mSelfHarmParam.index = 0;
    result.mSelfHarmParam.side = kMySide;
    result.mSelfHarmParam.harm = 5;
    tagSKILL_EFFECT effect;
    effect.disTyp = 1;
    effect.aniId = "atk";
    effect.actResId = 903;
    effect.actAni = "hit";
    effect.actTyp = 2;
    layer->onAttackStart(&result, &effect);
    // Runs until the attack reports its end, for at most 100 frames or 2 s. The assertion after
    // the loop tells a finished attack from one that ran out of frames.
    for (int i = 0; i < 100 && !logs.contains("-----UI[0][0] onAttackFinish!"); ++i) frame(0.02f);
    ASSERT_TRUE(logs.contains("-----UI[0][0] onAttackFinish!"));
    EXPECT_EQ(childrenOf<UIFighterDamage>(attacker).size(), 1u);
    EXPECT_TRUE(heard("slash")) << "the skill animation's sound";
    EXPECT_FALSE(logs.contains("never ended"));
}

TEST_F(SkillEffectsTest, AttackWithoutTargetsIsAFailedAssertionAndStillFinishes) {
    openIdleScene();
    // Assertions are recorded instead of stopping the program. The record is cleared before and
    // after, so that this expected failure is the only one counted and does not stay for other
    // tests.
    engine::clearRecordedAssertions();
    SkillResultParam result = oneHitAttack(0, 1, kEnemySide);
    // Both lists are emptied together, because their entries belong to each other by index.
    result.mVecTargetIndex.clear();
    result.mVecHarmParam.clear();
    tagSKILL_EFFECT effect;
    effect.disTyp = 1;
    effect.aniId = "atk";
    view(kMySide, 0)->onAttackStart(&result, &effect);
    const std::vector<std::string> failed = engine::recordedAssertions();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed.front(),
              "Classes/FightModule/UIFighter onAttackStart: mVecTargetIndex is empty in onAttackStart!");
    for (int i = 0; i < 100 && !logs.contains("-----UI[0][0] onAttackFinish!"); ++i) frame(0.02f);
    EXPECT_TRUE(logs.contains("-----UI[0][0] onAttackFinish!")) << "the sequence goes on";
    EXPECT_FALSE(logs.contains("never ended"));
    engine::clearRecordedAssertions();
}

TEST_F(SkillEffectsTest, RushChainOpeningRaisesTheBannerOnTheLastStateFighter) {
    openIdleScene();
    tagSKILL_EFFECT effect;
    effect.disTyp = 1;
    effect.aniId = "atk";
    FightModel::getInstance()->getFighter(kEnemySide, 0)->setState(2);
    // An ordinary attack by fighter 0 comes first, so that the rush by fighter 2 has a previous
    // attacker to put its chain on.
    SkillResultParam first = oneHitAttack(0, 1, kEnemySide);
    layer->onAttackStart(&first, &effect);
    for (int i = 0; i < 100 && !logs.contains("-----UI[0][0] onAttackFinish!"); ++i) frame(0.02f);
    ASSERT_TRUE(logs.contains("-----UI[0][0] onAttackFinish!"));
    SkillResultParam rush = oneHitAttack(2, 3, kEnemySide);
    layer->onAttackStart(&rush, &effect);
    std::vector<engine::Armature*> chain;
    for (engine::Node* child : view(kMySide, 0)->getChildren()) {
        // The chain is recognised by its order of 999. A child with that order that is not an
        // armature is stored as null, which the check below reports.
        if (child->getLocalZOrder() == 999) chain.push_back(dynamic_cast<engine::Armature*>(child));
    }
    ASSERT_EQ(chain.size(), 1u) << "on the last attacker";
    ASSERT_NE(chain[0], nullptr);
    // Opening the rush does not raise the banner by itself; it appears while the chain's animation
    // plays, within the following 0.4 s.
    EXPECT_EQ(view(kEnemySide, 0)->getRushFlag(), nullptr);
    advance(0.4f);
    ASSERT_NE(view(kEnemySide, 0)->getRushFlag(), nullptr) << "raised by \"next\"";
    EXPECT_EQ(view(kEnemySide, 0)->getRushFlag()->getAnimation()->getCurrentMovementID(), "Ani_Di");
}

TEST_F(SkillEffectsTest, WholeThreeOnThreeFightPlaysThroughTheViewsAtSpeedThreeToTheSettlement) {
    connect();
    // Prepared before the fight starts, because the settlement is requested from the server when
    // the fight ends.
    server.answer(FightController::kTowerSettlement, R"({"result":1,"data":{}})");
    const FightTables::Cells impactCells = {{"actResId", "903"}, {"actAni", "hit"}, {"actTyp", "2"}};
    auto with = [](FightTables::Cells cells, const FightTables::Cells& more) {
        cells.insert(more.begin(), more.end());
        return cells;
    };
    // A run to the last target, a three-hit jump to the middle of a row, a projectile and a
    // pre-effect in place on every target.
    tables.skill(1, {{"actionId", "1"}, {"effId", "1"}})
        .effect(1, with(impactCells, {{"disTyp", "3"}, {"distance", "100"}}))
        .skill(2, {{"actionId", "2"}, {"effId", "2"}, {"cmb", "3"}, {"mRngTyp", "5"}})
        .effect(2, with(impactCells, {{"disTyp", "4"}, {"moveTyp", "2"}, {"aniId", "atk3"}, {"actTyp", "1"}}))
        .skill(3, {{"actionId", "3"}, {"effId", "3"}})
        .effect(3, with(impactCells, {{"disTyp", "1"},
                                      {"aniId", "cast"},
                                      {"preResId", "901"},
                                      {"preAni", "fly"},
                                      {"preTyp", "1"},
                                      {"preOrdTyp", "2"},
                                      {"preTagTyp", "1"}}))
        .skill(4, {{"actionId", "4"}, {"effId", "4"}, {"mRngTyp", "9"}})
        .effect(4, with(impactCells, {{"disTyp", "1"},
                                      {"aniId", "cast"},
                                      {"preResId", "902"},
                                      {"preAni", "cast"},
                                      {"preTyp", "3"},
                                      {"preOrdTyp", "3"},
                                      {"preTagTyp", "2"},
                                      {"actTyp", "4"}}));
    // The constructor already wrote and loaded a smaller set, so the tables are written and reset
    // again before any fighter uses the new skills.
    tables.writeTo(folder);
    DataManager::getInstance()->resetAll();
    // Indexed by position. Together the two lists use all four skills, and the higher attack value
    // on my side, 400 against 100, lets it win.
    const int heroSkills[] = {1, 2, 3};
    const int monsterSkills[] = {4, 1, 3};
    for (int pos = 0; pos < 3; ++pos) {
        fighter(kMySide, pos, cells({{"atkID", heroSkills[pos]}, {"atk", 400}}));
        fighter(kEnemySide, pos, cells({{"atkID", monsterSkills[pos]}, {"atk", 100}}));
    }
    // Stored before the scene is created; the first frame must already run at scale 3.
    CLocalData::getInstance()->setIntegerForKeyValue(LayerFightInfo::kFightSpeedKey, 3);
    scene = SceneFight::create(FIGHT_TYPE_TOWER, 200001);
    engine::Director::getInstance()->replaceScene(scene);
    frame(0.02f);
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getScheduler()->getTimeScale(), 3.0f);
    int frameCount = 0;
    // The limit of 3000 frames, 60 s of unscaled time, ends the loop if no settlement appears.
    for (; frameCount < 3000 && scene->getLayerSettlement() == nullptr; ++frameCount) {
        frame(0.02f);
        // Frames advance simulated time faster than the clock, while the exchange with the
        // loopback server needs real time. The short sleep gives it some.
        if (frameCount % 10 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Put back before the assertion, since a failed ASSERT leaves the test at once and the stored
    // speed would remain at 3.
    CLocalData::getInstance()->setIntegerForKeyValue(LayerFightInfo::kFightSpeedKey, 1);
    ASSERT_NE(scene->getLayerSettlement(), nullptr) << "settled within the bound";
    EXPECT_TRUE(scene->getWin());
    // Shows that the fight was played to its end rather than skipped, so the death messages below
    // come from the views.
    EXPECT_FALSE(scene->getSkip());
    EXPECT_FALSE(logs.contains("never ended")) << "every attack reported its end";
    EXPECT_GT(logs.count("onSkillPreEffectEnd!"), 0u);
    for (int pos = 0; pos < 3; ++pos) {
        SCOPED_TRACE(pos);
        EXPECT_TRUE(logs.contains("-----UI[1][" + std::to_string(pos) + "]----- onActionDeadEnd: dead"));
        EXPECT_EQ(scene->getLayerFighter()->getFighterByIndex(kEnemySide, pos), nullptr);
    }
}
