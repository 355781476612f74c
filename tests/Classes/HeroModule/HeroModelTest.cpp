/*
 * Checks the hero store: how it fills records from server rows and tables, merges later rows,
 * orders the roster, and answers whether a hero can be improved, equipped or recruited. Tests
 * build JSON rows, pass them to initData for a full fill or updateData for a merge, and then read
 * the records back. The suite names are aliases of one fixture, so they group the tests without
 * changing their set-up. Level and star rises of the main hero are also followed through
 * observers, the level-up controller and the calls made to the platform side.
 */
#include "HeroWorld.h"

#include "engine/Log.h"

namespace {

using HeroList = HeroWorld;
using HeroRows = HeroWorld;
using HeroRoster = HeroWorld;
using HeroTests = HeroWorld;
using HeroLevelUp = HeroWorld;

// Keeps the order of the list, so a comparison checks the sorting as well as the members.
std::vector<int> idsOf(const engine::Vector<HeroParam*>& heroes) {
    std::vector<int> ids;
    for (const HeroParam* hero : heroes) ids.push_back(hero->id);
    return ids;
}

TEST_F(HeroList, FillsTheStoreFromTheServerAndTheTables) {
    // Before the first fill there is no main hero, and -1 says so.
    EXPECT_EQ(store()->getMainHeroLevel(), -1);
    Json::Value blade = hero(2, kBlade, 12, 3, 1, 1, 300);
    blade["name"] = "Blade";
    // The server sends chances as fractions and the record keeps whole percent. In binary floating
    // point 0.29 x 100 lands just under 29, so cutting the fraction gives 28, while 0.15 gives 15.
    blade["criPrb"] = 0.29;
    blade["criRes"] = 0.15;
    blade["miss"] = "often";
    blade["weapon"] = 77;
    Json::Value lord = mainHero(1, 23);
    lord["fateList"] = Json::Value(Json::arrayValue);
    lord["fateList"].append(31);
    lord["fateList"].append(32);
    // The bare 7 at the end is no hero row. It must be skipped without losing the three rows
    // before it.
    store()->initData(list({lord, blade, hero(3, kNamed, 5, 1, 2), Json::Value(7)}));

    EXPECT_TRUE(store()->isInit());
    // The whole fill raises one notice, carrying -1 instead of a hero's id.
    EXPECT_EQ(notices.ids, (std::vector<int>{-1}));
    EXPECT_EQ(store()->getHeroCount(), 3u) << "an element that is no object is skipped";
    EXPECT_EQ(store()->getMainHeroLevel(), 23);
    EXPECT_EQ(levelReports(), (std::vector<int>{23}));
    EXPECT_EQ(TalentModel::getInstance()->getRecordMainHeroLv(), 23);
    EXPECT_TRUE(LevelUpController::getInstance()->getLevelUpParam().empty()) << "the first fill is no level-up";

    const HeroParam& b = *store()->searchHeroById(2);
    EXPECT_EQ(b.criPrb, 28) << "0.29 x 100 truncates";
    EXPECT_EQ(b.criRes, 15);
    EXPECT_EQ(b.miss, 0) << "a word reads as 0";
    EXPECT_EQ(b.weapon, 77);
    // Job, growth and quality come from tables, not from the server row. The base table is looked
    // up by template id, the star table by template id x 100 + stars, and the advance table by
    // template id x 100 + advance level.
    EXPECT_EQ(b.jobType, 3);
    EXPECT_EQ(b.apt, 7);
    EXPECT_EQ(b.resId, 801);
    EXPECT_EQ(b.groHp, 12);
    EXPECT_EQ(b.qua, 3);
    EXPECT_EQ(b.costCoin, 1000);
    EXPECT_EQ(b.advNeedLevel, 10);
    ASSERT_EQ(b.advMatList.size(), 1u);
    EXPECT_EQ(b.advMatList[0].templateId, kOre);
    EXPECT_EQ(b.advMatList[0].resId, 601);
    EXPECT_EQ(b.advMatList[0].amount, 5);
    EXPECT_EQ(b.starUpChipId, kChip);
    EXPECT_EQ(b.starUpChipResId, 501);
    EXPECT_EQ(b.starUpChipAmount, 20);
    EXPECT_TRUE(b.fateList.empty()) << "fates are the main hero's";
    EXPECT_EQ(b.getName(), "Blade");
    // At advance level 1 the suffix +1 is added to the name. The hero further down, at advance
    // level 2, has a ready-made name from the strings file and gets no suffix.
    EXPECT_EQ(b.getAdvName(), "Blade+1");

    const HeroParam& main = *store()->getMainHero();
    EXPECT_EQ(main.fateList, (std::vector<int>{31, 32}));
    EXPECT_TRUE(main.isFateActived(32));
    EXPECT_EQ(main.getName(), "Lord");
    EXPECT_EQ(main.getRealName(), "");

    const HeroParam& named = *store()->searchHeroByTemplateId(kNamed);
    EXPECT_EQ(named.name, "Zhao II") << "from the strings file under 41017 x 100 + 2";
    EXPECT_EQ(named.getAdvName(), "Zhao II");
}

TEST_F(HeroList, MalformedListsGiveDefaults) {
    Json::Value lord = mainHero(1, 23);
    // A string where an array is expected, and below it a word where a number is expected. Both
    // fields fall back to their defaults and the row itself is still accepted.
    lord["fateList"] = "31,32";
    lord["criPrb"] = "high";
    store()->initData(list({lord}));
    EXPECT_TRUE(store()->getMainHero()->fateList.empty());
    EXPECT_EQ(store()->getMainHero()->criPrb, 0);

    // A fill replaces what was there, so a value that is no list empties the store, yet it still
    // counts as initialised. The same kind of value given to updateData changes nothing.
    store()->initData(Json::Value("no list"));
    EXPECT_EQ(store()->getHeroCount(), 0u);
    EXPECT_TRUE(store()->isInit());
    store()->updateData(Json::Value(12));
    EXPECT_EQ(store()->getHeroCount(), 0u);
}

TEST_F(HeroRows, MergeRows) {
    struct Case {
        const char* name;
        Json::Value stat;  // null: no "stat"
        int id;
        std::vector<int> idsAfter;
        int levelOf2;
    };
    // The pushed row has level 30 while the stored heroes start at 10, so levelOf2 tells a refill
    // (30) from an untouched hero (10) and a removed one (-1). Removal needs the exact string "D":
    // the number 68, the character code of D, refills instead.
    const Case cases[] = {
        {"D removes", "D", 2, {1, 3}, -1},
        {"D of an unknown id changes nothing", "D", 9, {1, 2, 3}, 10},
        {"U refills", "U", 2, {1, 2, 3}, 30},
        {"no stat refills", Json::Value(), 2, {1, 2, 3}, 30},
        {"I of a new id appends", "I", 4, {1, 2, 3, 4}, 10},
        {"a numeric stat is no removal", 68, 2, {1, 2, 3}, 30},
        {"lower case d is no removal", "d", 2, {1, 2, 3}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store()->initData(list({mainHero(1, 20), hero(2, kBlade), hero(3, kArcher)}));
        // The fill above raises a notice of its own, which has to go before the merge is checked
        // for raising none.
        notices.ids.clear();
        Json::Value row = hero(c.id, kBlade, 30);
        if (!c.stat.isNull()) row["stat"] = c.stat;
        store()->updateData(list({row}));
        std::vector<int> ids;
        // Looks past the ids in use, so a removal row for the unknown id 9 would be caught if it
        // added a hero.
        for (int id = 1; id <= 9; ++id) {
            if (store()->searchHeroById(id) != nullptr) ids.push_back(id);
        }
        EXPECT_EQ(ids, c.idsAfter);
        const HeroParam* two = store()->searchHeroById(2);
        EXPECT_EQ(two != nullptr ? two->level : -1, c.levelOf2);
        EXPECT_TRUE(notices.ids.empty()) << "the caller notifies";
    }
}

// A hero whose rows the tables lack shows a blank card: each row missed is named once.
TEST_F(HeroRows, EachRowAHeroLacksIsNamedWithItsTable) {
    // Capturing starts before the fill, because the missing rows are logged while the records are
    // being filled.
    engine::LogCapture logs;
    store()->initData(list({hero(2, kBlade, 10, 3, 1), hero(4, 2009, 10, 2, 0)}));
    // All four messages belong to hero 4. Template 2009 with 2 stars and advance level 0 gives the
    // keys 2009 for two tables, 200902 for the star table and 200900 for the advance table.
    EXPECT_EQ(logs.count("missing table row"), 4u) << "the Blade's rows are all there";
    EXPECT_TRUE(logs.contains("HeroParam: missing table row 2009 in ALLITEM"));
    EXPECT_TRUE(logs.contains("HeroParam: missing table row 2009 in PET_BASE; no kind or job for hero 4"));
    EXPECT_TRUE(logs.contains("HeroParam: missing table row 200902 in HERO_STAR; no growth for hero 4"));
    EXPECT_TRUE(logs.contains("HeroParam: missing table row 200900 in HERO_ADVANCED; no name or quality for hero 4"));
}

TEST_F(HeroRows, ARetainedRecordOutlivesItsRemoval) {
    store()->initData(list({hero(2, kBlade, 14)}));
    HeroParam* kept = store()->searchHeroById(2);
    // Records are reference counted. The removal gives up the store's reference, and this extra
    // one keeps the object readable until the matching release, after which the pointer must not
    // be used.
    kept->retain();
    Json::Value row = hero(2, kBlade);
    row["stat"] = "D";
    store()->updateData(list({row}));
    EXPECT_EQ(store()->searchHeroById(2), nullptr);
    EXPECT_EQ(kept->level, 14);
    kept->release();
}

TEST_F(HeroRoster, MainHeroThenLineUpThenTheRestByPowerAndEqualsKeepTheirPlaces) {
    // The rows arrive out of order on purpose. Heroes 11 and 13 are in the line-up with power 100
    // and 400; 10, 14 and 15 share power 500, so only their order of arrival can rank them.
    store()->initData(list({hero(10, kBlade, 10, 3, 1, 0, 500), hero(11, kBlade, 10, 3, 1, 1, 100),
                            hero(12, kBlade, 10, 3, 1, 0, 900), hero(13, kBlade, 10, 3, 1, 1, 400), mainHero(1, 20),
                            hero(14, kBlade, 10, 3, 1, 0, 500), hero(15, kBlade, 10, 3, 1, 0, 500)}));
    EXPECT_EQ(idsOf(store()->getHeroList()), (std::vector<int>{1, 13, 11, 12, 10, 14, 15}));
    // Asked a second time, since sorting an already sorted list must not shuffle heroes of equal
    // power.
    EXPECT_EQ(idsOf(store()->getHeroList()), (std::vector<int>{1, 13, 11, 12, 10, 14, 15}));
    EXPECT_EQ(idsOf(store()->getOnBattleHero()), (std::vector<int>{1, 13, 11}));
    EXPECT_EQ(idsOf(store()->getUnBattleHero()), (std::vector<int>{12, 10, 14, 15}));
    // The bench is left out: hero 12's 900 added to the line-up's 400 and 100 would already exceed
    // this total.
    EXPECT_EQ(store()->getTotalFighting(), 500 + 400 + 100);
    EXPECT_EQ(store()->getHeroCountByTempletId(kBlade), 6);
}

TEST_F(HeroTests, AdvanceCountsTheFirstStackOnly) {
    struct Case {
        const char* name;
        int coin;
        int level;
        std::vector<int> oreStacks;
        bool valid;
    };
    // The step costs 1000 coins, level 10 and 5 ore, and each case but the first misses one of
    // them. In the last, 3 + 3 would cover the 5, but the first stack alone does not.
    const Case cases[] = {
        {"enough of all", 1000, 10, {5}, true},
        {"coin short", 999, 10, {5}, false},
        {"level short", 1000, 9, {5}, false},
        {"no ore", 1000, 10, {}, false},
        {"3 + 3 of 5 in two stacks", 1000, 10, {3, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainModel::getInstance()->getMainParam()->coin = c.coin;
        Json::Value items(Json::arrayValue);
        int id = 100;
        // Each stack gets its own item id, so two stacks of the same ore stay separate entries in
        // the bag.
        for (int stack : c.oreStacks) items.append(item(id++, kOre, stack));
        // Replaces the bag of the previous round; otherwise the case without ore would still find
        // the earlier five.
        ToolModel::getInstance()->processToolJsonData(items);
        store()->initData(list({hero(2, kBlade, c.level)}));
        EXPECT_EQ(store()->isHeroAdvValid(2), c.valid);
    }
    EXPECT_FALSE(store()->isHeroAdvValid(99));
}

TEST_F(HeroTests, StarUpSumsStacksAndStopsAtSixStarsAndForTheMainHero) {
    // Unlike the advance check, this one adds the stacks up: neither 12 covers the 20 chips
    // needed, but 24 does.
    holdItems({item(100, kChip, 12), item(101, kChip, 12)});
    store()->initData(list({hero(2, kBlade, 10, 3), hero(3, kBlade, 10, 6), mainHero(1, 20)}));
    EXPECT_TRUE(store()->isHeroStarUpValid(2)) << "12 + 12 of 20";
    EXPECT_FALSE(store()->isHeroStarUpValid(3));
    EXPECT_FALSE(store()->isHeroStarUpValid(1));
    EXPECT_FALSE(store()->isHeroStarUpValid(99));
    holdItems({item(100, kChip, 60)});
    EXPECT_FALSE(store()->isHeroStarUpValid(3)) << "affords the 50 chips of its row, yet at six stars";
    // One chip short of the 20, to pin the lower edge of the check.
    holdItems({item(100, kChip, 19)});
    EXPECT_FALSE(store()->isHeroStarUpValid(2));
}

TEST_F(HeroTests, EquipPutOnAsksTheEmptySlotsForAnUnwornPiece) {
    struct Case {
        const char* name;
        int weapon, head;
        std::vector<Json::Value> items;
        bool valid;
    };
    // A slot value of -1 means empty, and a positive one is the worn piece. The fourth argument of
    // an item is the hero wearing it, so a sword worn by hero 3 is not on offer to hero 2.
    const Case cases[] = {
        {"empty weapon slot, a sword in the bag", -1, 5, {item(100, kSword, 1)}, true},
        {"weapon worn, the sword is no use", 9, 5, {item(100, kSword, 1)}, false},
        {"the only sword is worn by another", -1, 5, {item(100, kSword, 1, 3)}, false},
        {"slot 0 counts as neither", 0, 5, {item(100, kSword, 1)}, false},
        {"empty head slot, a helmet", 9, -1, {item(100, kHelmet, 1)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json::Value items(Json::arrayValue);
        for (const Json::Value& one : c.items) items.append(one);
        ToolModel::getInstance()->processToolJsonData(items);
        Json::Value row = hero(2, kBlade);
        // Fills the other four slots, so the weapon and head values of the case alone decide the
        // answer.
        for (const char* slot : {"body", "earring", "warhorse", "warbook"}) row[slot] = 1;
        row["weapon"] = c.weapon;
        row["head"] = c.head;
        store()->initData(list({row}));
        EXPECT_EQ(store()->isHeroEquipPutOn(2), c.valid);
    }
}

TEST_F(HeroTests, RecruitingComparesSingleStacks) {
    struct Case {
        const char* name;
        std::vector<int> chipStacks;
        bool archerOwned;
        bool recruitable;
    };
    // Recruiting takes 30 chips from one stack. 15 + 15 adds up to 30 but is not accepted, unlike
    // the star-up check, which sums its stacks.
    const Case cases[] = {
        {"one stack of 30", {30}, false, true},
        {"15 + 15 in two stacks", {15, 15}, false, false},
        {"already owned", {30}, true, false},
        {"no chips", {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json::Value items(Json::arrayValue);
        int id = 100;
        for (int stack : c.chipStacks) items.append(item(id++, kChip, stack));
        ToolModel::getInstance()->processToolJsonData(items);
        // The owned case stores the archer himself. The others store a different hero, so the
        // answer depends on the chips.
        store()->initData(c.archerOwned ? list({hero(3, kArcher)}) : list({hero(2, kBlade)}));
        EXPECT_EQ(store()->hasRecruitableHero(), c.recruitable);
    }
}

TEST_F(HeroTests, StarCount) {
    // Ten stars make one shown star, rounded up, with at least one shown: 10 gives 1, 11 gives 2,
    // 21 gives 3, and 0 still gives 1.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}};
    for (const auto& [stars, shown] : cases) EXPECT_EQ(HeroModel::getStarCount(stars), shown) << stars;
}

// A hero can leave the store while a screen still animates it.
TEST_F(HeroTests, HitPointsAndBreakOfAMissingHeroGiveSafeAnswers) {
    // The heroes differ in advance level, 1, 2 and 7, which decides the row that isBreak reads at
    // the end of the test.
    store()->initData(list({hero(2, kBlade, 10, 3, 1), hero(3, kBlade, 10, 3, 2), hero(4, kBlade, 10, 3, 7)}));
    // With a maximum of 0, working out the percentage would divide 50 by zero.
    store()->searchHeroById(2)->hp = 0;
    store()->setHp(2, 50);
    EXPECT_EQ(store()->getHpPercent(2), 0.0f) << "no maximum: 0, not infinity";
    engine::LogCapture logs;
    store()->setHp(99, 50);
    EXPECT_EQ(store()->getHpPercent(99), 0.0f);
    EXPECT_FALSE(store()->isBreak(99));
    // One message from each of the three calls for hero 99: setHp, getHpPercent and isBreak.
    EXPECT_EQ(logs.count("not in the store"), 3u);

    Json::Value sturdy = hero(2, kBlade);
    sturdy["hp"] = 200;
    store()->updateData(list({sturdy}));
    // With the maximum now 200, 50 hit points are a quarter.
    store()->setHp(2, 50);
    EXPECT_FLOAT_EQ(store()->getHpPercent(2), 0.25f);
    EXPECT_FALSE(store()->isBreak(2));
    EXPECT_TRUE(store()->isBreak(3)) << "its row's value is 0";
    EXPECT_TRUE(store()->isBreak(4)) << "no row";
}

TEST_F(HeroLevelUp, ALaterRiseIsRecordedWithTheResourcesAndTold) {
    MainParam* player = MainModel::getInstance()->getMainParam();
    // Set before the fill, because a rise records the player's resources as they stand at that
    // moment.
    player->energy = 7;
    player->power = 55;
    store()->initData(list({mainHero(1, 10), hero(2, kBlade)}));
    // The first fill has already raised a notice and a platform report. Both are cleared so that
    // what follows counts the rise alone.
    notices.ids.clear();
    platform::JavaSide::getInstance()->clearCalls();

    store()->updateData(list({mainHero(1, 11)}));
    EXPECT_EQ(levelReports(), (std::vector<int>{11}));
    EXPECT_EQ(notices.ids, (std::vector<int>{-1}));
    tagUI_LEVEL_UP_PARAM pending = LevelUpController::getInstance()->getLevelUpParam();
    EXPECT_EQ(pending.level, 11);
    EXPECT_EQ(pending.energyBefore, 7);
    EXPECT_EQ(pending.powerBefore, 55);
    // The energy did not change between the two readings, so before and after agree.
    EXPECT_EQ(pending.energyAfter, 7);

    player->power = 60;
    store()->updateData(list({mainHero(1, 12), hero(2, kBlade, 40)}));
    pending = LevelUpController::getInstance()->getLevelUpParam();
    EXPECT_EQ(pending.level, 12) << "the second rise replaces the first";
    EXPECT_EQ(pending.powerBefore, 60);
    // One notice for each of the main hero's two rises; hero 2 going from 10 to 40 in the same
    // update adds none.
    EXPECT_EQ(notices.ids.size(), 2u) << "an ordinary hero's rise is no level-up";

    // The same level again is no rise, so the count stays at 2.
    store()->updateData(list({mainHero(1, 12)}));
    EXPECT_EQ(notices.ids.size(), 2u);
}

TEST_F(HeroLevelUp, AStarRiseKeepsTheAttributesBeforeAndToldAfterTheRefill) {
    Json::Value before = mainHero(1, 20, 1);
    before["hp"] = 1000;
    before["atk"] = 200;
    before["pdd"] = 30;
    before["mdd"] = 40;
    before["battlePower"] = 900;
    store()->initData(list({before}));
    EXPECT_EQ(store()->getBaseAttriParam()->battlePower, 0) << "the first fill is no rise";

    // Reads the main hero's hit points inside the notification. This pins the order: the old
    // attributes are saved, the record is refilled, and then the observers are told.
    struct HpAtNotice : Observer {
        void updateSelf(void*) override { hp = HeroModel::getInstance()->getMainHero()->hp; }
        int hp = 0;
    } seen;
    store()->addObserver(&seen);
    // Copies the first row and changes the stars, hit points and battle power. The last two tell
    // old from new: the saved set must hold 1000 and 900, the record 1500 and 1200.
    Json::Value after = before;
    after["stars"] = 2;
    after["hp"] = 1500;
    after["battlePower"] = 1200;
    store()->updateData(list({after}));
    const HeroBaseAttriParam& base = *store()->getBaseAttriParam();
    EXPECT_FLOAT_EQ(base.hp, 1000.0f);
    EXPECT_FLOAT_EQ(base.atk, 200.0f);
    EXPECT_FLOAT_EQ(base.mdd, 40.0f);
    EXPECT_EQ(base.battlePower, 900);
    EXPECT_EQ(seen.hp, 1500) << "told once the record holds the new values";
    // The observer is a local of this test and must leave the store's list before it is destroyed.
    store()->removeObserver(&seen);
    store()->clearBaseAttriParam();
    EXPECT_EQ(store()->getBaseAttriParam()->battlePower, 0);
}

}  // namespace
