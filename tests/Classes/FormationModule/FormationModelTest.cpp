/*
 * Drives the formation model's line-up through loading, placing, removing, swapping and selecting,
 * and checks both its getters and the messages recorded in heard. In the normal mode setFormation
 * loads silently and also becomes the saved line-up that later edits are compared with. An empty
 * slot holds -1, and a slot list of length zero is a different state from nine empty slots.
 * Entering the trial sets the normal line-up aside until a reset or the switch to the barrier mode
 * brings it back.
 */
#include "Classes/FormationModule/FormationWorld.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace {

using FormationStoreTest = FormationWorld;

TEST_F(FormationStoreTest, ANewStoreHoldsNoLineUp) {
    EXPECT_EQ(model()->getMaxHeroCount(), 1);
    EXPECT_EQ(model()->getFormationMode(), FORMATION_MODE_NORMAL);
    EXPECT_EQ(model()->getHeroOnFieldCount(), 0);
    // No slots exist yet, so there is no empty one to find, although reading slot 0 still answers
    // -1 instead of failing.
    EXPECT_EQ(model()->getFirstEmptyPos(), kNoPos);
    EXPECT_EQ(model()->getHeroAtPos(0), -1);
    // Two empty line-ups are the same line-up.
    EXPECT_FALSE(model()->isFormationChanged());
}

TEST_F(FormationStoreTest, ChangedAgainstTheSavedLineUp) {
    own({skilled(5, 1, {}), skilled(7, 2, {})});
    model()->setFormation(slots({{0, 5}, {2, 7}}));
    EXPECT_FALSE(model()->isFormationChanged());
    EXPECT_TRUE(heard.kinds.empty()) << "the login's line-up notifies nobody";

    model()->setHeroOffField(7);
    EXPECT_TRUE(model()->isFormationChanged());
    EXPECT_EQ(model()->getPosOfHero(7), kNoPos);
    // Looking up -1 finds the first empty slot. Slot 0 holds hero 5, so the answer is 1, even
    // though slot 2 has just been emptied as well.
    EXPECT_EQ(model()->getPosOfHero(-1), 1);
}

TEST_F(FormationStoreTest, TheTrialKeepsTheNormalLineUpAside) {
    own({skilled(5, 1, {}), skilled(7, 2, {}), skilled(8, 3, {})});
    const std::vector<int> normal = slots({{0, 5}, {2, 7}});
    const std::vector<int> trial = slots({{4, 8}});
    model()->setFormation(normal);

    // In mode 0 a reset leaves an edit alone.
    model()->setHeroOffField(7);
    model()->resetFormation();
    EXPECT_EQ(model()->getHeroAtPos(2), -1);
    model()->setFormation(normal);

    model()->setFormationMode(FORMATION_MODE_TRAIL);
    EXPECT_EQ(model()->getHeroOnFieldCount(), 0) << "the trial starts empty";
    EXPECT_TRUE(model()->isFormationChanged()) << "an empty line-up against nine saved slots";
    model()->setFormation(trial);
    model()->setFormation(trial);  // a second trial load still keeps the normal one
    // The reset must return the normal line-up, not the trial one. If the second load had put the
    // current line-up aside again, the trial line-up would have overwritten the kept one.
    model()->resetFormation();
    std::vector<int> now;
    model()->getFormation(now, false);
    EXPECT_EQ(now, normal);

    // A trial left without its upload gives the normal line-up back too.
    model()->setFormation(trial);
    model()->setFormationMode(FORMATION_MODE_BARRIER);
    model()->getFormation(now, false);
    EXPECT_EQ(now, normal);
}

TEST_F(FormationStoreTest, PlacingFillsTheSelectedEmptySlotElseTheFirstEmptyOne) {
    struct Case {
        const char* name;
        std::vector<int> lineUp;
        HERO_POS expected;
    };
    const Case cases[] = {
        {"slot 4 selected and empty", slots({{0, 5}}), 4},
        {"slot 4 selected and occupied", slots({{0, 5}, {4, 7}}), 1},
    };
    own({skilled(5, 1, {}), skilled(7, 2, {}), skilled(8, 3, {})});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model()->setFormation(c.lineUp);
        model()->setCurSelected(-1, 4);
        // Selecting a slot sends a message of its own, so it is dropped here to leave only what
        // the placing sends.
        heard.clear();
        model()->setHeroOnField(8, kNoPos);
        EXPECT_EQ(model()->getPosOfHero(8), c.expected);
        // The order is part of the check: the combo message, kind 7, goes out first and the
        // selection, kind 5, last. Removing differs only in sending kind 3 where placing sends
        // kind 2.
        EXPECT_EQ(heard.kinds, (std::vector<int>{7, 2, 1, 5}));
        ASSERT_EQ(heard.formation.rows.size(), 9u);
        for (HERO_POS pos = 0; pos < 9; ++pos) {
            EXPECT_EQ(heard.formation.rows[pos].heroId, pos == c.expected ? 8 : -1) << "only the new row is filled";
        }
        // The selection message holds the nine slots, then the selected hero, then its slot. With
        // slot 4 occupied, hero 8 lands in slot 1, giving 5, 8, -1, -1, 7, four times -1, then 8
        // and 1.
        EXPECT_EQ(heard.selection,
                  (std::vector<int>{c.lineUp[0], c.expected == 1 ? 8 : -1, -1, -1, c.expected == 4 ? 8 : c.lineUp[4],
                                    -1, -1, -1, -1, 8, c.expected}));
    }
}

TEST_F(FormationStoreTest, RemovingSendsTheOldSlotAndSelectsIt) {
    own({skilled(5, 1, {}), skilled(7, 2, {})});
    model()->setFormation(slots({{0, 5}, {6, 7}}));
    model()->setHeroOffField(7);
    EXPECT_EQ(heard.kinds, (std::vector<int>{7, 3, 1, 5}));
    const tagUI_HERO_LIST_PARAM& row = heard.formation.rows[6];
    EXPECT_EQ(row.heroId, 7);
    EXPECT_EQ(row.pos, 6);
    // The row still names hero 7 and slot 6, so a receiver can tell which figure to take away;
    // only this flag says that the hero has left.
    EXPECT_FALSE(row.onField);
    EXPECT_EQ(heard.selection.at(9), 7);
    EXPECT_EQ(heard.selection.at(10), 6);
}

TEST_F(FormationStoreTest, SwappingWithAnEmptySlotSendsTheEmptyRowSecond) {
    own({skilled(5, 1, {}), skilled(7, 2, {})});
    model()->setFormation(slots({{0, 5}, {1, 7}}));
    model()->swapFormation(1, 5);
    EXPECT_EQ(heard.kinds, (std::vector<int>{7, 4, 5, 6}));
    EXPECT_EQ(model()->getHeroAtPos(5), 7);
    EXPECT_EQ(heard.swap.first.heroId, 7);
    EXPECT_EQ(heard.swap.first.pos, 5);
    // The second row describes no hero, and its slot is the first empty one. Here that is also the
    // slot hero 7 left, because slot 0 is still held by hero 5.
    EXPECT_EQ(heard.swap.second.heroId, -1);
    EXPECT_EQ(heard.swap.second.pos, 1) << "the first empty slot";
    EXPECT_FALSE(heard.swap.second.onField);
    EXPECT_EQ(heard.selection.at(9), 7) << "the selection follows the moved hero";
    EXPECT_EQ(heard.selection.at(10), 5);

    heard.clear();
    // Without a target slot the swap does nothing, so not even the combo message is sent.
    model()->swapFormation(1, kNoPos);
    EXPECT_TRUE(heard.kinds.empty());
}

TEST_F(FormationStoreTest, SelectionRules) {
    own({skilled(5, 1, {}), skilled(7, 2, {}), skilled(8, 3, {})});
    model()->setFormation(slots({{0, 5}, {3, 7}}));
    struct Case {
        const char* name;
        int heroId;
        HERO_POS pos;
        int selectedHero;
        HERO_POS selectedPos;
    };
    const Case cases[] = {
        {"a slot takes its hero", -1, 3, 7, 3},
        {"an empty slot", -1, 2, -1, 2},
        {"a hero on the field takes its slot", 5, kNoPos, 5, 0},
        {"a hero from the list aims at the first empty slot", 8, kNoPos, 8, 1},
        {"hero and slot given", 8, 6, 8, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from slot 3 selected. The first case then selects slot 3 again and
        // still expects a message, so an unchanged selection is reported too.
        model()->setCurSelected(-1, 3);
        heard.clear();
        model()->setCurSelected(c.heroId, c.pos);
        EXPECT_EQ(model()->getCurSelectedHero(), c.selectedHero);
        EXPECT_EQ(model()->getCurSelectedPos(), c.selectedPos);
        EXPECT_EQ(heard.kinds, (std::vector<int>{5}));
    }
    heard.clear();
    model()->setCurSelected(-1, kNoPos);
    EXPECT_EQ(model()->getCurSelectedHero(), -1);
    EXPECT_TRUE(heard.kinds.empty());
}

TEST_F(FormationStoreTest, SevenHeroesCountAsSix) {
    // None of these heroes is owned: the count goes by the ids in the slots and stops at 6.
    model()->setFormation({1, 2, 3, 4, 5, 6, 7, -1, -1});
    EXPECT_EQ(model()->getHeroOnFieldCount(), 6);
}

TEST_F(FormationStoreTest, HeroListOnTheFieldFirstThenByPowerLaterEntryFirst) {
    writeSkills({{201, -1, -1, 2, 7}, {202, -1, -1, 1, 3}});
    own({skilled(11, 1, {-1, -1, 201}, 0, 100), skilled(12, 2, {-1, -1, 202}, 0, 300),
         skilled(13, 3, {-1, -1, 999}, 0, 200, 10), skilled(14, 4, {}, 0, 300), skilled(15, 5, {}, 0, 200, 20)});
    const std::vector<int> lineUp = slots({{0, 13}, {3, 11}, {5, 15}});
    engine::LogCapture log;
    model()->updateFormation(lineUp);
    EXPECT_EQ(heard.kinds, (std::vector<int>{7, 0, 1}));
    // Heroes on the field come first, by power: 15 and 13 have 200 each and 11 has 100. Then come
    // 14 and 12 with 300 each. In both ties the hero given later to own is listed first, so the
    // order of that call matters.
    EXPECT_EQ(heard.heroIdsOfList(), (std::vector<int>{15, 13, 11, 14, 12}));
    EXPECT_TRUE(log.contains("FormationModel: missing table row 999 in SKILL"));
    EXPECT_FALSE(log.contains("missing table row -1")) << "heroes 14 and 15 have no rush skill";

    struct Kinds {
        int heroId, pre, post;
        bool onField;
        HERO_POS pos;
        int picId;
    };
    // The kinds are the rush skill's needed and left states. Hero 11's skill needs 2 and leaves 7,
    // which is outside 1 to 3 and becomes 0. Hero 13's skill 999 has no table row, so both of its
    // kinds are 0.
    const Kinds kinds[] = {{11, 2, 0, true, 3, 910}, {12, 1, 3, false, kNoPos, 920}, {13, 0, 0, true, 0, 930}};
    for (const Kinds& k : kinds) {
        SCOPED_TRACE(k.heroId);
        tagUI_HERO_LIST_PARAM row;
        model()->constructUIHeroParam(k.heroId, row);
        EXPECT_EQ(row.preKind, k.pre);
        EXPECT_EQ(row.postKind, k.post);
        EXPECT_EQ(row.onField, k.onField);
        EXPECT_EQ(row.pos, k.pos);
        EXPECT_EQ(row.picId, k.picId);
        EXPECT_EQ(row.level, k.heroId == 13 ? 10 : 30);
    }

    // The trial lists only heroes from level 20 (hero 15 is at exactly 20), even one standing
    // on the field.
    model()->setFormationMode(FORMATION_MODE_TRAIL);
    // Loaded again because entering the trial emptied the line-up. Hero 13, at level 10, is
    // missing from the list although it holds slot 0.
    model()->setFormation(lineUp);
    model()->updateHeroList();
    EXPECT_EQ(heard.heroIdsOfList(), (std::vector<int>{15, 11, 14, 12}));
}

TEST_F(FormationStoreTest, ARowOfAHeroNotOwnedKeepsItsDefaults) {
    model()->setFormation(slots({{2, 44}}));
    tagUI_HERO_LIST_PARAM row;
    // Slot and field flag come from the line-up and are filled in for any id there, while picture
    // and level need an owned hero.
    model()->constructUIHeroParam(44, row);
    EXPECT_EQ(row.heroId, 44);
    EXPECT_EQ(row.pos, 2);
    EXPECT_TRUE(row.onField);
    EXPECT_EQ(row.picId, -1);
    EXPECT_EQ(row.level, 0);
}

}  // namespace
