/*
 * Plays the hero screen's requests against the answers of the dev peer script, one answer per
 * command. Each test sets up heroes and items that fit the scripted answer, connects, sends, and
 * runs frames until the change shows in a store. The remaining amounts are checked afterwards,
 * along with the absence of popups.
 */
#include "HeroScreenWorld.h"

#include "HeroModule/HeroController.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/HeroRecruitController.h"
#include "HeroReset/HeroResetController.h"
#include "StarsSuModule/StarsSuController.h"
#include "support/SampleWorld.h"

#include <gtest/gtest.h>

namespace {

// The screen's requests against the dev peers' default world, whose answers the host runs with.
class HeroScreenDevWorldTest : public HeroScreenWorld {
protected:
    HeroScreenDevWorldTest() {
        // The script keys its answers by the command number as text, hence the to_string in the
        // loop.
        answers = reply::object(support::devPeerScript(), "answers");
        for (int command :
             {StarsSuController::kGetStarsInfo, HeroResetController::kResetPreview, HeroController::kExchangeChips,
              HeroController::kAdvance, HeroController::kStarUp, HeroRecruitController::kRecruit,
              HeroController::kEquipPutOn, HeroController::kUseExpItem}) {
            const Json::Value& answer = answers[std::to_string(command)];
            // Names the command whose answer is absent from the script, since a request without an
            // answer would otherwise show up only as a wait that runs out.
            EXPECT_TRUE(answer.isObject()) << command;
            server.answer(command, reply::compact(answer));
        }
    }

    Json::Value answers;
};

TEST_F(HeroScreenDevWorldTest, AnswersTheStarLightingTheResetAndTheExchange) {
    // One other hero besides the main one gives id 2, the hero the screen is opened on.
    own(1);
    holdItems({item(900, HeroModel::kAlmightyChip, 20)});
    connect();
    LayerHero* layer = open(2);
    ASSERT_TRUE(runUntil([] { return StarsSuModel::getInstance()->getStatSuInfoCount() == 1; }));
    press(layer, HERO_BTN_RESET);
    press(layer, HERO_BTN_EXCHANGE_1);
    ASSERT_TRUE(runUntil([] { return HeroModel::getAlmightyChipsNum() == 19; }));
    // This counts the request as the server received it, not its reply; the second that follows
    // gives the reply time to arrive and raise a popup if it were refused.
    ASSERT_TRUE(runUntil([&] { return count(HeroResetController::kResetPreview) == 1; }));
    advance(1.0f);
    EXPECT_TRUE(linktest::popups().empty());
}

// One advance step and one star: the hero, the spent items and the coin come back.
TEST_F(HeroScreenDevWorldTest, AnswersTheAdvanceAndTheStarUp) {
    // The amounts are chosen for both steps. The advance takes 1000 of the 1200 coin and 8 of the
    // 12 items 1002; the star-up then takes all ten items 4101.
    store()->initData(list({mainHero(kMain, 30), hero(2, 41001, 10, 2, 1)}));
    holdItems({item(502, 1002, 12), item(503, 4101, 10)});
    MainModel::getInstance()->getMainParam()->coin = 1200;
    connect();
    HeroController::sendHeroAdvanceMsg(2);
    ASSERT_TRUE(runUntil([] { return store()->searchHeroById(2)->advLvl == 2; }));
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->coin, 200);
    EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(1002), 4);
    // Sent only once the advance has landed, so the coin and item checks above see the effect of
    // that one reply.
    HeroController::sendHeroStarUpMsg(2);
    ASSERT_TRUE(runUntil([] { return store()->searchHeroById(2)->stars == 3; }));
    EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(4101), 0);
    EXPECT_TRUE(linktest::popups().empty());
}

// The Guard's ten chips recruit it: the hero arrives and the chips are spent.
TEST_F(HeroScreenDevWorldTest, AnswersTheRecruit) {
    own(0);
    holdItems({item(504, 4103, 10)});
    HeroNotices notices;
    store()->addObserver(&notices);
    connect();
    HeroRecruitController::sendRecruitMsg(504);
    ASSERT_TRUE(runUntil([] { return store()->searchHeroByTemplateId(41003) != nullptr; }));
    EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(4103), 0);
    ASSERT_FALSE(notices.ids.empty());
    // Only the last notice is compared, so others raised earlier by the same reply do not matter.
    EXPECT_EQ(notices.ids.back(), HeroRecruitController::kRecruit);
    EXPECT_EQ(notices.values.back(), 41003);
    EXPECT_TRUE(linktest::popups().empty());
    store()->removeObserver(&notices);
}

// The spare sword goes on the Blade; a small tome raises its experience and leaves four.
TEST_F(HeroScreenDevWorldTest, AnswersThePutOnAndTheExperienceItems) {
    store()->initData(list({mainHero(kMain, 30), hero(2, 41001, 10, 2, 1)}));
    holdItems({item(700, 7001, 1), item(910, 10011, 5)});
    connect();
    HeroController::sendEquipPutOnMsg(2, 700);
    ASSERT_TRUE(runUntil([] { return store()->searchHeroById(2)->weapon == 700; }));
    EXPECT_EQ(ToolModel::getInstance()->GetToolInfo(700)->warePetId, 2);
    // The tome is named by its template 10011 and an amount, whereas the sword above was named by
    // its own item id 700.
    HeroController::sendUseExpItemMsg(2, 10011, 1);
    ASSERT_TRUE(runUntil([] { return store()->searchHeroById(2)->exp == 30; }));
    EXPECT_EQ(ToolModel::getInstance()->searchNumByTemplateId(10011), 4);
    EXPECT_TRUE(linktest::popups().empty());
}

}  // namespace
