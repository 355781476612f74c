/*
 * Passes JSON replies straight to LoveModel's parse methods, with no server between, and checks
 * the records, queues and notices that result. A case usually lists its heroes first through
 * parseHeroListInfoData, because the later replies rewrite a hero that is already listed. The
 * model is a shared instance, so the fixture registers an observer that collects the notice ids in
 * order and clears the data at the end.
 */
#include "LoveWorld.h"

#include "DataCollection.h"
#include "MainModule/MainModel.h"
#include "support/FreshEngine.h"

#include <gtest/gtest.h>

namespace {

using namespace lovejson;

class LoveModelTest : public ::testing::Test {
protected:
    // The observer is a member, so it is already constructed when its address is handed to the
    // model in the constructor body.
    LoveModelTest() : tables(folder) {
        support::freshEngine();
        model()->addObserver(&notices);
    }
    // The destructor body runs before the members are destroyed, so the data is cleared while
    // notices, whose address the model was given, still exists.
    ~LoveModelTest() override { DataCollection::clearData(); }

    static LoveModel* model() { return LoveModel::getInstance(); }
    // Hero ids in the order the model holds them, which is how the cases check the sorting.
    static std::vector<int> order() {
        std::vector<int> ids;
        for (const LOVE_HERO_INFO& hero : *model()->getLoveHeroInfoVec()) ids.push_back(hero.petId);
        return ids;
    }
    // Takes the JSON by value, so the caller's reply stays as it was and can be sent again with
    // one key changed.
    static Json::Value with(Json::Value data, const char* key, const Json::Value& value) {
        data[key] = value;
        return data;
    }
    // A hero record whose values differ from those a plain hero() gives: guessCount 7 instead of
    // 3, guessRcount 4 instead of 1, rewards 1 and 3 instead of 0. A check for 7 therefore proves
    // that the listed record was rewritten.
    static Json::Value love(int petId, int level) {
        Json::Value out = hero(petId, level, 55, 66);
        out["guessReward"] = list({1, 3});
        out["guessCount"] = 7;
        out["guessRcount"] = 4;
        out["type1"] = 102;
        return out;
    }

    TableFolder folder;
    LoveTables tables;
    LoveNotices notices;
};

TEST_F(LoveModelTest, TheHeroListBuildsEveryRecordWithItsTableColumnsAndSorts) {
    Json::Value data = heroList({hero(LoveTables::kSecond, 3, 40, 12), hero(LoveTables::kFirst, 1),
                                 hero(LoveTables::kLocked, 0), hero(LoveTables::kThird, 9)});
    // The list holds one null value, which jsoncpp turns into an object when the first key is
    // assigned.
    data["giftList"] = list({Json::Value()});
    data["giftList"][0]["templateId"] = 6201;
    data["giftList"][0]["amount"] = 5;
    data["giftList"][0]["resCount"] = 8;
    data["giftList"][0]["price"] = 20;
    // Marks hero 2 of the tables as new, which puts it ahead of the hero with the better aptitude.
    data["newPet"] = list({LoveTables::kSecond});
    model()->parseHeroListInfoData(data);

    EXPECT_EQ(notices.ids, (std::vector<int>{LOVE_EVENT_HERO_LIST}));
    EXPECT_EQ(*model()->getAllPlayCount(), 4);
    EXPECT_EQ(*model()->getGuessCount(), 2);
    // New first, then aptitude (3101 is 9); the level 9 hero has no row and is locked like 3104,
    // the two by sort.
    EXPECT_EQ(order(),
              (std::vector<int>{LoveTables::kSecond, LoveTables::kFirst, LoveTables::kLocked, LoveTables::kThird}));
    const LOVE_HERO_INFO* second = model()->getHeroByHeroId(LoveTables::kSecond);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->sort, 3);
    EXPECT_EQ(second->level, 3);
    // A fresh list sets the old level and the old type equal to the current ones, so no rise is
    // pending after it.
    EXPECT_EQ(second->oldLevel, 3);
    EXPECT_EQ(second->goodWill, 40);
    EXPECT_EQ(second->friendShip, 12);
    // The type comes from the LoveLevel row of the hero's level: level 3 gives type 2, while level
    // 9 has no row and gives 0.
    EXPECT_EQ(second->loveType, 2);
    EXPECT_EQ(second->oldLoveType, 2);
    EXPECT_EQ(second->playCount, 2);
    EXPECT_TRUE(second->guessTyp);
    EXPECT_EQ(second->guessCount, 3);
    EXPECT_EQ(second->guessRcount, 1);
    EXPECT_EQ(second->guessReward, (std::vector<int>{0}));
    EXPECT_EQ(second->type4, 401);
    EXPECT_EQ(model()->getHeroByHeroId(LoveTables::kThird)->loveType, 0) << "no LoveLevel row";
    ASSERT_EQ(model()->getLoveGiftInfoVec()->size(), 1u);
    const LOVE_GIFT_INFO& gift = model()->getLoveGiftInfoVec()->at(0);
    EXPECT_EQ(gift.templateId, 6201);
    EXPECT_EQ(gift.amount, 5);
    EXPECT_EQ(gift.resCount, 8);
    EXPECT_EQ(gift.price, 20);

    // A reply without any lists empties both vectors instead of keeping the earlier contents, and
    // observers are still told.
    model()->parseHeroListInfoData(Json::Value(Json::objectValue));
    EXPECT_TRUE(model()->getLoveHeroInfoVec()->empty());
    EXPECT_TRUE(model()->getLoveGiftInfoVec()->empty());
    EXPECT_EQ(notices.ids, (std::vector<int>{LOVE_EVENT_HERO_LIST, LOVE_EVENT_HERO_LIST}));
}

TEST_F(LoveModelTest, NewHeroesAndLockedHeroesTakeTheirPlaceWhateverTheOtherKeys) {
    // 3104 has the lowest aptitude but is new; 3103 is locked with the smallest sort of the
    // locked ones, yet after every unlocked hero.
    Json::Value data = heroList({hero(LoveTables::kFirst, 4), hero(LoveTables::kThird, 0), hero(LoveTables::kLocked, 1),
                                 hero(LoveTables::kSecond, 0)});
    // The mark must be in place before the parse, since that is when the list is sorted. Taking it
    // away below is likewise followed by another parse.
    model()->addNewPetId(LoveTables::kLocked, true);
    model()->parseHeroListInfoData(data);
    EXPECT_EQ(order(),
              (std::vector<int>{LoveTables::kLocked, LoveTables::kFirst, LoveTables::kThird, LoveTables::kSecond}));
    // Without the mark, aptitude leads; equal aptitude falls to the level.
    model()->removeNewPetId(LoveTables::kLocked);
    model()->parseHeroListInfoData(data);
    EXPECT_EQ(order().front(), LoveTables::kFirst);
}

TEST_F(LoveModelTest, NewHeroIdsArePositiveAndListedOnce) {
    // Zero and negative ids are refused whichever flag is passed.
    model()->addNewPetId(0, true);
    model()->addNewPetId(-5, false);
    EXPECT_FALSE(model()->findNewPetId(0));
    EXPECT_FALSE(model()->findNewPetId(-5));
    model()->addNewPetId(7, true);
    // A second add of 7 with the other flag must not make a second entry, or the single removal
    // below would leave one behind.
    model()->addNewPetId(7, false);
    model()->addNewPetId(9, false);
    // Removing an id that was never added leaves the others alone.
    model()->removeNewPetId(8);
    EXPECT_TRUE(model()->findNewPetId(7));
    model()->removeNewPetId(7);
    EXPECT_FALSE(model()->findNewPetId(7)) << "listed once, so one removal clears it";
    EXPECT_TRUE(model()->findNewPetId(9));
}

TEST_F(LoveModelTest, AGiftRewritesItsHeroAndGiftAndAlwaysQueuesTheGain) {
    // This local hides the helper function of the same name, so the calls below must write
    // lovejson::list in full.
    Json::Value list = heroList({hero(LoveTables::kFirst, 2, 150, 5)});
    list["giftList"] = lovejson::list({Json::Value()});
    list["giftList"][0]["templateId"] = 6201;
    model()->parseHeroListInfoData(list);

    Json::Value gift;
    gift["groGoodwill"] = 30;
    gift["qingyuan"] = hero(LoveTables::kFirst, 3, 10, 25);
    // In a gift reply giftList is a single object, not an array as in the hero list. Its
    // templateId picks the stored gift to rewrite.
    gift["giftList"]["templateId"] = 6201;
    gift["giftList"]["amount"] = 4;
    gift["giftList"]["resCount"] = 6;
    gift["giftList"]["price"] = 22;
    gift["loveItem"] = lovejson::list({Json::Value()});
    gift["loveItem"][0]["patchItemId"] = 11001;
    gift["loveItem"][0]["patchAmount"] = 9;
    gift["changeInfo"]["gold"] = 321;
    model()->parseHeroSendGiftData(gift);
    // The same reply once more with no gain, to show what a repeat does to the queue, the old
    // values and the rewards.
    model()->parseHeroSendGiftData(with(gift, "groGoodwill", 0));

    // A gain of 0 is queued too, so there is one entry per gift reply. Map events, by contrast,
    // leave a zero out.
    EXPECT_EQ(*model()->getGoodWillAddVec(), (std::vector<int>{30, 0}));
    const LOVE_HERO_INFO* first = model()->getHeroByHeroId(LoveTables::kFirst);
    EXPECT_EQ(first->level, 3);
    // The old level stays at the 2 from the hero list through both replies, while the old type is
    // moved on by each one.
    EXPECT_EQ(first->oldLevel, 2) << "a gift keeps the old level";
    EXPECT_EQ(first->goodWill, 10);
    EXPECT_EQ(first->friendShip, 25);
    EXPECT_EQ(first->loveType, 2);
    EXPECT_EQ(first->oldLoveType, 2) << "the second reply steps again from type 2";
    const LOVE_GIFT_INFO& kept = model()->getLoveGiftInfoVec()->at(0);
    EXPECT_EQ(kept.amount, 4);
    EXPECT_EQ(kept.resCount, 6);
    EXPECT_EQ(kept.price, 22);
    // Two replies with one item each leave one item, so the vector is replaced and not appended
    // to.
    ASSERT_EQ(model()->getLoveGiftReeardVec()->size(), 1u);
    EXPECT_EQ(model()->getLoveGiftReeardVec()->at(0).patchAmount, 9);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 321);
    EXPECT_EQ(notices.ids, (std::vector<int>{LOVE_EVENT_HERO_LIST, LOVE_EVENT_SEND_GIFT, LOVE_EVENT_SEND_GIFT}));
}

TEST_F(LoveModelTest, AMapEventChangesOnlyACellOfTheBoard) {
    model()->parseHeroListInfoData(heroList({hero(LoveTables::kFirst, 1)}));
    // The board has 49 cells, so valid coordinates run from 0 to 48.
    model()->parseHeroChooseMapData(board(24, 6));
    ASSERT_EQ(model()->getPlayMapNode()->size(), 49u);
    EXPECT_EQ(*model()->getplayMapStepCount(), 6);

    struct Case {
        int coords;
        bool changes;
    };
    // One value just below the board, one just above it and one inside. The inside one comes last,
    // so the first two passes can expect no changed cell at all.
    const Case cases[] = {{-1, false}, {49, false}, {25, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coords);
        Json::Value event;
        // The passes outside the board carry zero gains, and neither queue may hold an entry for
        // them at the end.
        event["groGoodwill"] = c.changes ? 30 : 0;
        event["stepChange"] = c.changes ? -2 : 0;
        event["playStep"] = 5;
        event["fightId"] = 8;
        event["playFlg"] = 1;
        event["eventChange"]["coords"] = c.coords;
        event["eventChange"]["event"] = 2;
        event["eventChange"]["flg"] = 1;
        event["qingyuan"] = hero(LoveTables::kFirst, 3, 5, 70);
        event["boxItem"] = list({Json::Value()});
        event["boxItem"][0]["itemId"] = 6201;
        event["boxItem"][0]["amount"] = 2;
        model()->parseHeroChooseMapEvent(event);
        // The chosen coordinate is stored as received, even when it is outside the board.
        EXPECT_EQ(model()->getCurCHooseXy(), c.coords);
        int boxes = 0;
        // Counts the cells holding event 2; the board starts with none, so 1 means exactly the
        // addressed cell changed.
        for (const PLAY_MAP_NODE_INFO& cell : *model()->getPlayMapNode()) boxes += cell.event == 2 ? 1 : 0;
        EXPECT_EQ(boxes, c.changes ? 1 : 0);
    }
    EXPECT_EQ(*model()->getGoodWillAddVec(), (std::vector<int>{30}));
    EXPECT_EQ(*model()->getPlayStepChange(), (std::vector<int>{-2}));
    EXPECT_EQ(model()->getPlayFightId(), 8);
    EXPECT_EQ(*model()->getPlayFlag(), 1);
    EXPECT_EQ(*model()->getplayMapStepCount(), 5);
    // Three events with one box item each leave one item, so this vector is also replaced per
    // reply.
    ASSERT_EQ(model()->getBoxItem()->size(), 1u);
    EXPECT_EQ(model()->getBoxItem()->at(0).patchItemId, 6201);
    const LOVE_HERO_INFO* first = model()->getHeroByHeroId(LoveTables::kFirst);
    // The hero is listed at level 1 and the events all carry level 3. An old level of 3 after the
    // last one means an earlier event, outside the board, had already raised the level: the hero
    // is updated whatever the coordinates. Unlike a gift, an event does move the old level.
    EXPECT_EQ(first->oldLevel, 3) << "the third event moved level 3 into the old level";
    EXPECT_EQ(first->friendShip, 70);
    EXPECT_EQ(first->playCount, 2);
}

TEST_F(LoveModelTest, AGuessForAHeroNotListedStillSetsEverythingElse) {
    model()->parseHeroListInfoData(heroList({hero(LoveTables::kFirst, 1)}));
    Json::Value guess;
    guess["groGoodwill"] = 12;
    guess["outcome"] = FINGER_RESULT_DRAW;
    guess["price"] = 15;
    // The list holds another hero, so there is no record to rewrite and the listed one must stay
    // at level 1; the later check of its old level relies on that.
    guess["qingyuan"] = love(LoveTables::kSecond, 2);
    guess["loveItem"] = list({Json::Value()});
    guess["extraReward"] = list({Json::Value(), Json::Value()});
    model()->parseHeroFingerGuessData(guess);
    EXPECT_EQ(model()->getFingerOutCome(), FINGER_RESULT_DRAW);
    EXPECT_EQ(model()->getChangeGuessPrice(), 15);
    EXPECT_EQ(model()->getLoveGiftReeardVec()->size(), 1u);
    EXPECT_EQ(model()->getExtraReward()->size(), 2u);
    EXPECT_EQ(*model()->getFingerGoodWillAddVec(), (std::vector<int>{12}));
    // Calling back() on an empty vector is undefined, so the case stops here if no notice came.
    ASSERT_FALSE(notices.ids.empty());
    EXPECT_EQ(notices.ids.back(), LOVE_EVENT_FINGER_GUESS);

    // The change of hand keeps outcome and price and rewrites the listed hero.
    guess["qingyuan"] = love(LoveTables::kFirst, 3);
    guess["outcome"] = FINGER_RESULT_WIN;
    guess["price"] = 99;
    // With no gain in this reply the queue must still hold just the 12 of the first guess.
    guess["groGoodwill"] = 0;
    model()->parseChangeGuess(guess);
    EXPECT_EQ(model()->getFingerOutCome(), FINGER_RESULT_DRAW);
    EXPECT_EQ(model()->getChangeGuessPrice(), 15);
    EXPECT_EQ(*model()->getFingerGoodWillAddVec(), (std::vector<int>{12}));
    const LOVE_HERO_INFO* first = model()->getHeroByHeroId(LoveTables::kFirst);
    // Level 1 moves to the old level as 3 arrives, and the type steps from 1 to 2 with it, so the
    // rise can be shown.
    EXPECT_EQ(first->oldLevel, 1);
    EXPECT_EQ(first->level, 3);
    EXPECT_EQ(first->oldLoveType, 1);
    EXPECT_EQ(first->loveType, 2);
    EXPECT_EQ(first->guessCount, 7);
    EXPECT_EQ(first->guessRcount, 4);
    EXPECT_EQ(first->guessReward, (std::vector<int>{1, 3}));
    ASSERT_FALSE(notices.ids.empty());
    EXPECT_EQ(notices.ids.back(), LOVE_EVENT_CHANGE_GUESS);
}

TEST_F(LoveModelTest, AGuessPrizeShowsItsFriendshipAsTheLastItem) {
    model()->parseHeroListInfoData(heroList({hero(LoveTables::kFirst, 1)}));
    Json::Value prize;
    prize["qingyuan"] = love(LoveTables::kFirst, 1);
    prize["showItem"] = list({Json::Value(), Json::Value()});
    prize["showItem"][0]["id"] = 6201;
    prize["showItem"][0]["amount"] = 3;
    // The order matters: going from 25 to 0 takes the vector from three items to two, which shows
    // that it is rebuilt and that no item is added for zero friendship.
    for (int friendShip : {25, 0}) {
        SCOPED_TRACE(friendShip);
        prize["friendShip"] = friendShip;
        model()->parseGetGuessPrize(prize);
        // A reference to the model's live vector, taken again in each pass after the parse.
        const std::vector<SEND_GIFT_REWARD>& shown = *model()->getLoveGiftReeardVec();
        ASSERT_EQ(shown.size(), friendShip > 0 ? 3u : 2u);
        EXPECT_EQ(shown[0].patchItemId, 6201);
        EXPECT_EQ(shown[0].patchAmount, 3);
        if (friendShip > 0) {
            EXPECT_EQ(shown[2].patchItemId, LoveTables::kFriendShipItem);
            EXPECT_EQ(shown[2].patchAmount, 25);
        }
    }
    // The guess prize also rewrites the hero record, here from the rewards that love() puts in.
    EXPECT_EQ(model()->getHeroByHeroId(LoveTables::kFirst)->guessReward, (std::vector<int>{1, 3}));
    ASSERT_FALSE(notices.ids.empty());
    EXPECT_EQ(notices.ids.back(), LOVE_EVENT_GUESS_PRIZE);
}

TEST_F(LoveModelTest, PurchasesMapsAndAttributesSetTheirValues) {
    model()->parseHeroListInfoData(heroList({hero(LoveTables::kFirst, 1)}));
    Json::Value info;
    info["price"] = 40;
    info["num"] = 2;
    info["totalNum"] = 5;
    model()->parseGuessCountInfo(info);
    EXPECT_EQ(model()->getBuyGuessPrice(), 40);
    EXPECT_EQ(model()->getBuyGuessCurCount(), 2);
    EXPECT_EQ(model()->getBuyGuessMaxCount(), 5);

    Json::Value bought;
    // The new gold stands at the top level of this reply, while a gift reply carries it inside
    // changeInfo.
    bought["gold"] = 60;
    bought["qingyuan"] = love(LoveTables::kFirst, 1);
    model()->parseGuessCount(bought);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 60);
    EXPECT_EQ(model()->getHeroByHeroId(LoveTables::kFirst)->guessCount, 7);

    Json::Value maps;
    maps["allPlayCount"] = 3;
    maps["mapIdList"] = list({Json::Value()});
    maps["mapIdList"][0]["id"] = LoveTables::kMap;
    maps["mapIdList"][0]["flg"] = 1;
    model()->parseHeroPlayMapData(maps);
    // The play-map reply replaces the count of 4 that the hero list had set.
    EXPECT_EQ(*model()->getAllPlayCount(), 3);
    ASSERT_EQ(model()->getPlayMap()->size(), 1u);
    EXPECT_EQ(model()->getPlayMap()->at(0).id, LoveTables::kMap);

    Json::Value raised;
    raised["qingyuan"] = love(LoveTables::kFirst, 1);
    model()->parseAddAttribute(raised);
    EXPECT_EQ(model()->getHeroByHeroId(LoveTables::kFirst)->type1, 102);
    EXPECT_EQ(model()->getHeroByHeroId(LoveTables::kFirst)->friendShip, 66);
    // An empty reset reply names no hero, yet it still sends its notice.
    model()->parseResetAttribute(Json::Value(Json::objectValue));
    // One notice per reply in the order of the calls; comparing the whole list also rules out an
    // extra one.
    EXPECT_EQ(notices.ids,
              (std::vector<int>{LOVE_EVENT_HERO_LIST, LOVE_EVENT_GUESS_COUNT_INFO, LOVE_EVENT_BUY_GUESS_COUNT,
                                LOVE_EVENT_PLAY_MAP, LOVE_EVENT_ADD_ATTRIBUTE, LOVE_EVENT_RESET_ATTRIBUTE}));
}

}  // namespace
