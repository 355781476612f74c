/*
 * Tests the model that turns camp replies into stored camps with hero slots, stones and totals,
 * and tells its observers about it. Each test feeds a reply to the shared store, then checks the
 * stored values and the notices that the fixture's observer collected. The lookups by index fall
 * back to the first camp or an empty one, while the lookup by id answers null.
 */
#include "Classes/StarsCamp/CampWorld.h"
#include "support/FreshEngine.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

namespace {

class StarsCampModelTest : public ::testing::Test {
protected:
    // The observer is added in the body, when all members, `heard` included, have been built.
    StarsCampModelTest() : data((support::freshEngine(), folder)) { CampData::store()->addObserver(&heard); }
    ~StarsCampModelTest() override {
        // The model holds a pointer to `heard`, which is destroyed right after this body, so it is
        // taken off here. existingInstance() may answer null, in which case there is nothing to
        // undo.
        if (StarsCampModel* model = StarsCampModel::existingInstance()) model->removeObserver(&heard);
    }

    static StarsCampModel* store() { return CampData::store(); }

    engine::LogCapture logs;
    TableFolder folder;
    CampData data;
    CampNotices heard;
};

TEST_F(StarsCampModelTest, AnInfoReplyBuildsTheCampsThenNotifiesOnce) {
    Json::Value first = CampData::camp(1);
    CampData::slot(first, 1, 101, {101, 102}, {11, 22});
    CampData::slot(first, 2, 0, {}, {11, 22, 33, 44});  // bonuses but no stone
    Json::Value fourth = CampData::camp(4);
    CampData::slot(fourth, 3, 102, {102}, {11, 22, 33, 44, 55});
    // The 3 is the selected camp counted from 1; the store keeps it as index 2.
    store()->parseCampInfoData(CampData::info(3, {first, CampData::camp(2), CampData::camp(3), fourth}));

    EXPECT_EQ(heard.ids, std::vector<int>{STARS_CAMP_EVENT_INFO});
    EXPECT_EQ(heard.totalsSeen, std::vector<int>{700}) << "the totals come before the notice";
    EXPECT_EQ(store()->getCleckWZ(), 2);
    ASSERT_EQ(store()->getAllStarCampInfo().size(), 4u);

    const One_StarsCamp_Attribute& camp = *store()->getOndeStarCampInfoByWz(0);
    EXPECT_EQ(std::vector<int>({camp.starId, camp.type, camp.level, camp.value1, camp.value4}),
              std::vector<int>({1, 1, 10, 101, 104}));
    ASSERT_EQ(camp.heroList.size(), 5u);
    const One_Hero_Attribute& stone = camp.heroList[0];
    EXPECT_EQ(stone.heroId, 11);
    EXPECT_EQ(stone.ownedStoneIds, (std::vector<int>{101, 102}));
    EXPECT_EQ(stone.stoneName + " " + stone.stoneIcon, "Gold stone stone_a");
    // Bonuses 11 and 22 add up to 75 percent. The slot keeps the stone's plain values and the
    // bonus enters in the camp totals: 400 * 1.75 = 700, and 30 * 1.75 = 52.5 is cut to 52.
    EXPECT_FLOAT_EQ(stone.bonusPercent, 75.0f);
    EXPECT_EQ(std::vector<int>({stone.atk, stone.hp, stone.pdd, stone.mdd}), std::vector<int>({400, 1000, 30, 20}));
    EXPECT_EQ(std::vector<int>({camp.totalAtk, camp.totalHp, camp.totalPdd, camp.totalMdd}),
              std::vector<int>({700, 1750, 52, 35}))
        << "30 * 1.75 and 20 * 1.75 truncated";
    const One_Hero_Attribute& bare = camp.heroList[1];
    EXPECT_EQ(std::vector<int>({bare.atk, bare.hp}), std::vector<int>({0, 0}));
    EXPECT_FLOAT_EQ(bare.bonusPercent, 0.0f) << "bonuses without a stone add nothing";

    const One_StarsCamp_Attribute& last = *store()->getOndeStarCampInfoByUid(4);
    EXPECT_EQ(last.value1, 5) << "the low 32 bits";
    const One_Hero_Attribute& full = last.heroList[2];
    EXPECT_EQ(std::vector<int>({full.collectBuffId, full.starBuffId, full.qualityBuffId, full.jewelBuffId}),
              std::vector<int>({11, 22, 33, 44}))
        << "a fifth bonus is ignored";
    // All four bonuses together make 100 percent, which doubles the stone's 7.
    EXPECT_EQ(last.totalAtk, 14) << "7 * (1 + 1.0)";
}

TEST_F(StarsCampModelTest, PagesOfThreeCamps) {
    const struct {
        int camps;
        // The count is rounded up, so 4 camps already need a second page and 7 a third.
        int pages;
    } cases[] = {{0, 0}, {1, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}};
    for (const auto& c : cases) {
        std::vector<Json::Value> camps;
        for (int i = 0; i < c.camps; ++i) camps.push_back(CampData::camp(1 + i % 4));
        store()->parseCampInfoData(CampData::info(1, camps));
        EXPECT_EQ(store()->getYeShu(), c.pages) << c.camps;
    }
}

TEST_F(StarsCampModelTest, GettersFallBackToTheFirstCampOrAnEmptyOne) {
    // Before any reply, and for a reply with no camps, the getters answer an empty camp.
    EXPECT_EQ(store()->getOndeStarCampInfoByWz(0)->starId, 0);
    EXPECT_EQ(store()->getOndeHeroInfoByWz(2).heroId, 0);
    EXPECT_EQ(store()->getOndeStarCampInfoByUid(1), nullptr);

    Json::Value unknown = CampData::camp(9);  // no StarCampLinup row
    CampData::slot(unknown, 1, 199, {199}, {});  // nor a StarStone row
    store()->parseCampInfoData(CampData::info(0, {CampData::camp(2), unknown}));
    // A selection of 0 in the reply means none and is stored as -1.
    EXPECT_EQ(store()->getCleckWZ(), -1);
    EXPECT_EQ(store()->getOndeStarCampInfoByWz(-1)->starId, 2);
    // Two camps have indexes 0 and 1, so 2 is just past the end and answers the first camp, as -1
    // does.
    EXPECT_EQ(store()->getOndeStarCampInfoByWz(2)->starId, 2);
    EXPECT_EQ(store()->getOndeHeroInfoByWz(7).heroId, 21) << "slot 0 of the first camp";
    EXPECT_EQ(store()->getOndeStarCampInfoByUid(9)->heroList.size(), 5u);
    EXPECT_EQ(store()->getOndeStarCampInfoByUid(9)->heroList[0].heroId, 0);
    EXPECT_TRUE(logs.contains("StarsCampModel: missing table row 9 in STAR_HERO"));
    EXPECT_EQ(store()->getOndeStarCampInfoByUid(9)->heroList[0].stoneName, "");
    EXPECT_TRUE(logs.contains("StarsCampModel: missing table row 199 in STAR_STONE"));
    // One line for camp 9 and one for stone 199. Slots holding stone id 0 must not be looked up,
    // or the count would be higher.
    EXPECT_EQ(logs.count("missing table row"), 2u) << "the stone once, the empty slots none";
}

TEST_F(StarsCampModelTest, ConfirmationsNotifyAndKeepTheCamps) {
    store()->parseCampInfoData(CampData::info(1, {CampData::camp(1)}));
    // The info reply has already sent a notice of its own, which would otherwise head the list
    // checked below.
    heard.ids.clear();
    store()->parseCampShopDate(Json::Value());
    store()->parseCampXiangQianDate(Json::Value());
    EXPECT_EQ(heard.ids, (std::vector<int>{STARS_CAMP_EVENT_SHOP, STARS_CAMP_EVENT_XIANGQIAN}));
    EXPECT_EQ(store()->getAllStarCampInfo().size(), 1u);
}

}  // namespace
