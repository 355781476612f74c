/*
 * Checks how the buff delegate turns buff updates into effect nodes on a fighter's view: a loop
 * that stays while a buff type is borne, and one-shots that play and go. Each test makes a
 * fighter, a view for it and a delegate on that view, then passes the BuffUpdateParam returned by
 * adding or removing a buff to updateBuff(). The delegate's own list holds loops only, so
 * one-shots are counted among the view's children. The animation files and tables written in SetUp
 * must exist before the first update.
 */
#include "BattleFixture.h"

#include <string>

#include "FightModule/AbstractBuff.h"
#include "FightModule/Screens/UIBuff.h"
#include "FightModule/Screens/UIBuffDelegate.h"
#include "FightModule/Screens/UIFighter.h"
#include "engine/Scene.h"
#include "engine/armature/Armature.h"
#include "support/Found.h"
#include "support/FreshEngine.h"
#include "support/fixtures/AnimationFiles.h"

namespace {

constexpr int kLoopEffect = 7004;
constexpr int kOnceEffect = 7003;

// Poison (buff 11, type 11) shows loop 7004 and one-shot 7003, both mirrored on the own side;
// buff 12 (type 12) has only the one-shot. Effect "once" lasts half a second.
class UIBuffDelegateTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        scene = support::freshEngine();
        tables
            .buff(11, {{"bufTyp", "11"},
                       {"factorB", "-120"},
                       {"rnd", "3"},
                       {"onceBuff", "7003"},
                       {"serialBuff", "7004"},
                       {"rotate", "1"},
                       {"onceRotate", "1"}})
            .buff(12, {{"bufTyp", "12"},
                       {"rnd", "2"},
                       {"onceBuff", "7003"},
                       {"serialBuff", "0"},
                       {"rotate", "1"},
                       {"onceRotate", "1"}});
        writeTables();
        // Both effects get the same two movements, so which one plays depends on how the delegate
        // creates the node and not on the files. The folder, file and armature all carry the
        // resource id as their name.
        for (int resId : {kLoopEffect, kOnceEffect}) {
            const std::string id = std::to_string(resId);
            ASSERT_TRUE(
                support::writeArmatureExport(folder.packageRoot() + "Image/AniBuff/" + id + "/" + id + ".ExportJson",
                                             {{id,
                                               {{"effect", {{"effect.png", 40, 40}}}},
                                               {{"once", 30, false, 0, {}}, {"circle", 20, true, 0, {}}}}}));
        }
    }
    void TearDown() override {
        support::freshEngine();
        BattleTest::TearDown();
    }
    UIFighter* viewOf(Fighter* fighter) {
        UIFighter* view = support::present(UIFighter::create(1001, fighter->getSide(), fighter->getIndex(), false), "UIFighter");
        // The view has to be in the running scene, or the frames run by a test would not advance
        // its effects.
        scene->addChild(view);
        return view;
    }
    static BuffUpdateParam give(int id, Fighter* bearer) { return AbstractBuff::create(id)->addToTarget(bearer); }
    // Finds effects among the view's direct children by the name of their armature, which is the
    // resource id as text. A buff node without an animation is not counted.
    static std::vector<UIBuff*> effectsOn(UIFighter* view, int resId) {
        std::vector<UIBuff*> found;
        for (engine::Node* child : view->getChildren()) {
            auto* buff = dynamic_cast<UIBuff*>(child);
            if (buff != nullptr && buff->getAnimation() != nullptr &&
                buff->getAnimation()->getName() == std::to_string(resId)) {
                found.push_back(buff);
            }
        }
        return found;
    }
    static void frames(int count) {
        // Each step is 0.02 seconds, so 30 frames make 0.6 seconds, just past the half second of
        // "once".
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(0.02f);
    }

    engine::Scene* scene = nullptr;
};

}  // namespace

TEST_F(UIBuffDelegateTest, NeedsAView) { EXPECT_EQ(UIBuffDelegate::create(nullptr), nullptr); }

TEST_F(UIBuffDelegateTest, TwoPoisonsShowOneLoopAndTwoOneShotsAndTheLoopGoesWithTheLast) {
    Fighter* bearer = hero(0);
    UIFighter* view = viewOf(bearer);
    UIBuffDelegate* delegate = UIBuffDelegate::create(view);
    ASSERT_NE(delegate, nullptr);
    // The delegate has to outlive the frames run below, in which the autorelease pool lets go of
    // its reference. The release() at the end balances this.
    delegate->retain();

    AbstractBuff* first = AbstractBuff::create(11);
    AbstractBuff* second = AbstractBuff::create(11);
    BuffUpdateParam update = first->addToTarget(bearer);
    delegate->updateBuff(&update);
    // The second poison is of the same type 11, so the loop already shown is kept and only another
    // one-shot is added: one loop, two one-shots.
    update = second->addToTarget(bearer);
    delegate->updateBuff(&update);
    ASSERT_EQ(effectsOn(view, kLoopEffect).size(), 1u);
    EXPECT_EQ(effectsOn(view, kOnceEffect).size(), 2u);
    ASSERT_EQ(delegate->getBuffs().size(), 1u);
    UIBuff* loop = delegate->getBuffs().at(0);
    EXPECT_EQ(delegate->isUIBuffExist(11), loop);
    EXPECT_EQ(delegate->isUIBuffExist(12), nullptr);
    EXPECT_EQ(loop->getLocalZOrder(), UIBuffDelegate::kBuffZOrder);
    EXPECT_EQ(loop->getAnimation()->getAnimation()->getCurrentMovementID(), "circle");
    // Side 0 follows "rotate".
    EXPECT_FLOAT_EQ(loop->getScaleX(), -1.0f);
    for (UIBuff* once : effectsOn(view, kOnceEffect)) EXPECT_FLOAT_EQ(once->getScaleX(), -1.0f);

    // The one-shots go with their half-second movement; the loop stays.
    frames(30);
    EXPECT_TRUE(effectsOn(view, kOnceEffect).empty());
    EXPECT_EQ(effectsOn(view, kLoopEffect).size(), 1u);

    BuffUpdateParam removal;
    // The loop belongs to the buff type and not to a single buff. The second poison is still
    // borne, so reporting the first one's end must leave the loop alone.
    removal.removed.push_back(bearer->removeBuff(first));
    delegate->updateBuff(&removal);
    EXPECT_EQ(effectsOn(view, kLoopEffect).size(), 1u);
    // Assigning the list, instead of adding to it, keeps the first removal from being reported
    // twice.
    removal.removed = {bearer->removeBuff(second)};
    delegate->updateBuff(&removal);
    EXPECT_TRUE(effectsOn(view, kLoopEffect).empty());
    EXPECT_TRUE(delegate->getBuffs().empty());
    delegate->release();
}

TEST_F(UIBuffDelegateTest, ABuffWithoutLoopShowsTheOneShotOnlyAndTheEnemySideIsNeverMirrored) {
    Fighter* bearer = monster(4);
    UIFighter* view = viewOf(bearer);
    UIBuffDelegate* delegate = UIBuffDelegate::create(view);
    ASSERT_NE(delegate, nullptr);
    BuffUpdateParam update = AbstractBuff::create(12)->addToTarget(bearer);
    delegate->updateBuff(&update);
    // Buff 12 has serialBuff 0, which means no loop, so the delegate's list stays empty while the
    // one-shot is on the view.
    EXPECT_TRUE(delegate->getBuffs().empty());
    ASSERT_EQ(effectsOn(view, kOnceEffect).size(), 1u);
    EXPECT_TRUE(effectsOn(view, kLoopEffect).empty());

    update = AbstractBuff::create(11)->addToTarget(bearer);
    delegate->updateBuff(&update);
    ASSERT_EQ(delegate->getBuffs().size(), 1u);
    // Buff 11 asks for mirroring with rotate and onceRotate set to 1, but the bearer is on the
    // enemy side, so the scale stays 1.
    EXPECT_FLOAT_EQ(delegate->getBuffs().at(0)->getScaleX(), 1.0f);
    for (UIBuff* once : effectsOn(view, kOnceEffect)) EXPECT_FLOAT_EQ(once->getScaleX(), 1.0f);
}

TEST_F(UIBuffDelegateTest, DeathRemovesEveryLoopAtOnceAndSoDoesTheDelegateGoing) {
    // Buff 13 shows the same picture 7004 as buff 11 but has type 13. Two loops are therefore
    // expected below: they are shared by type, not by resource.
    tables.buff(13, {{"bufTyp", "13"}, {"rnd", "2"}, {"onceBuff", "0"}, {"serialBuff", "7004"}});
    writeTables();
    Fighter* bearer = hero(2);
    UIFighter* view = viewOf(bearer);
    UIBuffDelegate* delegate = UIBuffDelegate::create(view);
    delegate->retain();
    for (int id : {11, 13}) {
        BuffUpdateParam update = AbstractBuff::create(id)->addToTarget(bearer);
        delegate->updateBuff(&update);
    }
    EXPECT_EQ(effectsOn(view, kLoopEffect).size(), 2u);
    // No frame runs between this call and the checks, so the loops must leave the view within the
    // call itself.
    delegate->removeAllBuff();
    EXPECT_TRUE(effectsOn(view, kLoopEffect).empty());
    EXPECT_TRUE(delegate->getBuffs().empty());

    // The delegate stays usable after clearing: a new buff shows its loop again.
    BuffUpdateParam update = AbstractBuff::create(13)->addToTarget(bearer);
    delegate->updateBuff(&update);
    EXPECT_EQ(effectsOn(view, kLoopEffect).size(), 1u);
    delegate->release();
    // The test has given back its own reference, and the pool still holds the one from create().
    // Draining the pool destroys the delegate, which must take its remaining loop off the view.
    engine::PoolManager::getInstance()->drain();
    EXPECT_TRUE(effectsOn(view, kLoopEffect).empty());
}
