/*
 * Checks the artifact model alone, with no server: parsed JSON is handed straight to its update
 * methods and the results are read back. Artifacts come from the tables in order, and the main
 * information then marks them active and fills current values. A refine result is only held as an
 * added value until a save moves it into the current value or a cancel drops it. Each update also
 * sends observers the number of the matching command, which the fixture records.
 */
#include "Classes/Artifact/ArtifactWorld.h"
#include "Utils/Model/Observer.h"
#include "Utils/Model/ObserverParam.h"
#include "support/FreshEngine.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Ids : Observer {
    void updateSelf(void* param) override { ids.push_back(static_cast<ObserverParam*>(param)->id); }
    std::vector<int> ids;
};

class ArtifactModelTest : public ::testing::Test {
protected:
    ArtifactModelTest() : world(tables) {
        // The tables are already written here, as members are built before the constructor body,
        // so the first use of the model finds them.
        support::freshEngine();
        model()->addObserver(&notices);
    }
    ~ArtifactModelTest() override { model()->removeObserver(&notices); }

    static ArtifactModel* model() { return ArtifactModel::getInstance(); }
    static ArtifactParam* artifact(int order) { return model()->getArtifactByOrder(order); }
    // Returns a copy of the attribute as it is now, so tests ask again after each update. A
    // missing key records a failure and gives an empty attribute, which lets the test run on.
    static FightAttri attribute(int order, const char* key) {
        for (const FightAttri& a : artifact(order)->getFightAttribute()) {
            if (a.key == key) return a;
        }
        ADD_FAILURE() << "no " << key;
        return {};
    }
    static void mainInfo(const char* data) { model()->updateDataFromSvr(support::parsed(data)); }

    TableFolder tables;
    ArtifactTables world;
    Ids notices;
};

TEST_F(ArtifactModelTest, RowsBecomeArtifactsInOrderWithTheirConditions) {
    ASSERT_EQ(model()->getAllArtifact().size(), 3u);
    for (int order = 1; order <= 3; ++order) EXPECT_EQ(artifact(order)->getCommonAttribute().order, order);
    // Orders start at 1, and one past the last gives null rather than a neighbour.
    EXPECT_EQ(artifact(4), nullptr);

    const std::vector<Condition> first = artifact(1)->getActiveCondition();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].desc, "Reach 20");
    // The current level, 30, is above the 20 asked for, so the condition is met.
    EXPECT_EQ(first[0].curNum, 30);
    EXPECT_TRUE(first[0].isReached);
    EXPECT_EQ(first[1].desc, "Two of three stars");
    EXPECT_EQ(first[1].index, 2);
    EXPECT_TRUE(first[1].hasLimit);
    // The limit is how many stars there are, not how many are needed: 2 of 3 is already enough.
    EXPECT_EQ(first[1].limitNum, 3);
    EXPECT_EQ(first[1].curNum, 2);
    EXPECT_TRUE(first[1].isReached);

    const std::vector<Condition> second = artifact(2)->getActiveCondition();
    ASSERT_EQ(second.size(), 3u);
    // Five heroes, the main one not counted.
    EXPECT_EQ(second[0].curNum, 4);
    EXPECT_FALSE(second[0].isReached);
    EXPECT_EQ(second[1].desc, "Barrier");
    EXPECT_FALSE(second[1].showProgress);
    EXPECT_TRUE(second[2].isStarLvl);
    EXPECT_FALSE(second[2].isReached);

    const std::vector<Condition> third = artifact(3)->getActiveCondition();
    ASSERT_EQ(third.size(), 1u);
    EXPECT_TRUE(third[0].isReached);  // a star need of 0
    EXPECT_EQ(third[0].desc, "");

    const RefineCost cost = model()->getRefineCost();
    EXPECT_EQ(cost.stoneNum, 2);
    EXPECT_EQ(cost.coinNum, 100);
    EXPECT_EQ(cost.goldNum, 20);
}

TEST_F(ArtifactModelTest, OnlyCellsAboveZeroMakeAttributesOrderedByKind) {
    // The list is sorted by attribute kind, and its first entry is attack; other tests rely on
    // that when they read index 0.
    std::vector<AttriType> kinds;
    for (const FightAttri& a : artifact(1)->getFightAttribute()) kinds.push_back(a.type);
    EXPECT_EQ(kinds, (std::vector<AttriType>{ATTRI_TYPE_ATK, ATTRI_TYPE_HP, ATTRI_TYPE_MISS, ATTRI_TYPE_HIT}));
    EXPECT_EQ(attribute(1, "hp").name, "HP");
    EXPECT_FLOAT_EQ(attribute(1, "hp").maxValue, 1000);
    // The empty hp cell makes none.
    ASSERT_EQ(artifact(2)->getFightAttribute().size(), 1u);
    EXPECT_EQ(artifact(2)->getFightAttribute()[0].key, "atk");
    EXPECT_TRUE(artifact(3)->getFightAttribute().empty());
    EXPECT_EQ(ArtifactModel::getAttriIconPath(ATTRI_TYPE_COE_RES), "Image/Icon/global/img_gongji.png");
    EXPECT_EQ(ArtifactModel::getAttriIconPath(ATTRI_TYPE_NONE), "");
    // A value outside the enum must give an empty path, just like the kind for none.
    EXPECT_EQ(ArtifactModel::getAttriIconPath(static_cast<AttriType>(42)), "");
}

TEST_F(ArtifactModelTest, TheMainInfoActivatesNamedArtifactsAndCountsStarsOfTheOthers) {
    mainInfo(R"({"artList":[{"itemId":11,"hp":1000,"atk":30}],"starLvl":3})");
    EXPECT_TRUE(artifact(1)->isActived());
    EXPECT_FLOAT_EQ(attribute(1, "atk").curValue, 30);
    // An attribute the message leaves out counts as 0. That alone keeps the artifact from being
    // fully refined, although its hp has reached the maximum of 1000.
    EXPECT_FLOAT_EQ(attribute(1, "miss").curValue, 0);
    EXPECT_FALSE(artifact(1)->isRefineAll());
    EXPECT_FALSE(artifact(2)->isActived());
    // The star level applies to artifacts not named in the message, so 3 meets the condition of
    // the second one.
    EXPECT_TRUE(artifact(2)->getActiveCondition()[2].isReached);
    EXPECT_TRUE(artifact(3)->isRefineAll());  // nothing to refine
    // An active artifact keeps its conditions; one left out keeps its flag.
    mainInfo(R"({"artList":[{"itemId":12,"atk":1}],"starLvl":0})");
    EXPECT_TRUE(artifact(1)->isActived());
    EXPECT_TRUE(artifact(2)->getActiveCondition()[2].isReached);
    EXPECT_EQ(notices.ids, (std::vector<int>{16010, 16010}));
    // Rebuilding starts from the tables again.
    ArtifactModel::getInstance(true);
    EXPECT_FALSE(artifact(1)->isActived());
}

TEST_F(ArtifactModelTest, ARefineResultWaitsUntilSavedOnceOrCancelled) {
    mainInfo(R"({"artList":[{"itemId":11,"hp":1000,"atk":30,"miss":0.1,"hit":0.3}]})");
    model()->setCurArtifactID(1);
    model()->updateRefineData(support::parsed(R"({"props":{"atk":10,"hp":-5}})"));
    // A new result replaces the waiting one entirely: the hp change of -5 is gone and attack waits
    // at 170, not 180.
    model()->updateRefineData(support::parsed(R"({"props":{"atk":170}})"));
    EXPECT_FLOAT_EQ(attribute(1, "hp").addValue, 0);
    EXPECT_FLOAT_EQ(attribute(1, "atk").addValue, 170);
    model()->updateSaveData();
    // Saving adds the waiting value, 30 + 170 = 200, and clears it, so a second save could not add
    // it again.
    EXPECT_FLOAT_EQ(attribute(1, "atk").curValue, 200);
    EXPECT_FLOAT_EQ(attribute(1, "atk").addValue, 0);
    // Every attribute at or above its maximum (hit is above).
    EXPECT_TRUE(artifact(1)->isRefineAll());
    model()->updateRefineData(support::parsed(R"({"props":{"atk":-20}})"));
    // Cancelling drops the -20 and leaves 200. It tells observers with 16012, the same number as a
    // refine result, which is why that number ends the list below.
    model()->resetCancelRefine();
    EXPECT_FLOAT_EQ(attribute(1, "atk").addValue, 0);
    EXPECT_FLOAT_EQ(attribute(1, "atk").curValue, 200);
    EXPECT_EQ(notices.ids, (std::vector<int>{16010, 16012, 16012, 16013, 16012}));
}

TEST_F(ArtifactModelTest, AnActivationNamingNoArtifactStillTells) {
    // Orders start at 1, so 0 names no artifact. Nothing is activated, but observers still hear
    // 16011 and a waiting screen is not left hanging.
    model()->setCurArtifactID(0);
    model()->updateActiveData();
    for (int order = 1; order <= 3; ++order) EXPECT_FALSE(artifact(order)->isActived());
    model()->setCurArtifactID(2);
    model()->updateActiveData();
    EXPECT_TRUE(artifact(2)->isActived());
    // Activation sets no attribute values, so attack is still below its maximum.
    EXPECT_FALSE(artifact(2)->isRefineAll());
    EXPECT_EQ(notices.ids, (std::vector<int>{16011, 16011}));
}

}  // namespace
