/*
 * Tests of the card-drawing screen from its first request to the revealed cards. Small builders
 * compose the server's JSON replies, a press is sent straight to the layer's button handler, and
 * the fixture steps simulated frames while the test looks at widgets, pay kind, sent bodies and
 * purchase reports. Time matters throughout: slides, card reveals and the mystery items are
 * checked just before and just after the moment they are due. A screen busy with a reveal ignores
 * back, so several tests end by making sure that it has become free again.
 */
#include "Classes/TakeCardModule/CardScreens.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "GuideModule/GuideCenter.h"
#include "GuideModule/GuideManager.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/UICardPrize.h"
#include "ToolModule/UIToolHeader.h"
#include "Widget/HeroShow/LayerGetCard.h"
#include "engine/Actions.h"
#include "engine/EventDispatcher.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// Coin: a free draw now (countdown 0, two free draws), 100 / 900; gold: 3725 s to its free
// draw, 50 / 450; the mystery pool as `secret` gives it.
std::string info(const std::string& secret = R"({"flag":0})", int goldSeconds = 3725, int coinSeconds = 0) {
    // The costs differ on purpose from the shown prices in the fixture's tables: ten gold cards
    // cost 450 here and read 540 on the button, so a test can tell which of the two was used.
    return R"({"result":1,"data":{"coindraw":{"seconds":)" + std::to_string(coinSeconds) +
           R"(,"onecost":100,"tencost":900,"times":5,"freecount":2},"golddraw":{"seconds":)" +
           std::to_string(goldSeconds) + R"(,"onecost":50,"tencost":450,"times":1,"tenflag":false},"secretdraw":)" +
           secret + "}}";
}

// heroShow and hot are parallel lists split at the bar: 3001 and 6001 are hot, 3002 and 5001 are
// not. The limit of 2 is within the fixture's VIP level 3, so the draw is allowed unless a test
// lowers the level.
const std::string kMysteryOpen =
    R"({"flag":1,"seconds":30,"onecost":300,"vipLimit":2,"heroShow":"3001|3002|5001|6001","hot":"1|0|0|1"})";

// A count2 above 0 stands for a hero the player already owns and gives the number of fragments
// received instead; card(3001, 3) is worth three.
std::string card(int id, int count2 = 0) {
    return R"({"id":)" + std::to_string(id) + R"(,"amount":1,"count2":)" + std::to_string(count2) + "}";
}

std::string result(const std::vector<std::string>& cards, int coinSeconds = 0, int goldSeconds = 3725) {
    std::string list;
    // The comma goes in front of each card but the first, so an empty list gives a valid empty
    // array.
    for (const std::string& one : cards) list += (list.empty() ? "" : ",") + one;
    return R"({"result":1,"data":{"newItemList":[)" + list + R"(],"coinSeconds":)" + std::to_string(coinSeconds) +
           R"(,"coinleftTimes":5,"freecount":1,"goldSeconds":)" + std::to_string(goldSeconds) +
           R"(,"goldleftTimes":4,"secretSeconds":30}})";
}

// Calls the handler with a null sender, so the tag alone says what was pressed; for coin and gold
// it is the number of cards, 1 or 10.
void press(LayerTakeCard* layer, void (LayerTakeCard::*button)(engine::Ref*, TouchType, int), int tag) {
    (layer->*button)(nullptr, TouchType::BEGAN, tag);
    (layer->*button)(nullptr, TouchType::ENDED, tag);
}

// Adds a player with enough of everything: 1000 gold and 5000 coins cover any draw in info(), and
// VIP level 3 passes the mystery pool's limit. A test that wants a refusal lowers one of these
// after opening the screen.
class LayerTakeCardTest : public CardScreens {
protected:
    LayerTakeCardTest() {
        MainModel::getInstance()->getMainParam()->gold = 1000;
        MainModel::getInstance()->getMainParam()->coin = 5000;
        MainModel::getInstance()->getMainParam()->vipLevel = 3;
    }
    // The latest start alone, or -1 when the tutorial has not been asked yet.
    int guideAsked() const { return starts.ids.empty() ? -1 : starts.ids.back(); }
    const tagUI_TakeCard& ui() const { return layer->getUi(); }
    // The drawn result of a paid gold draw of `count`, its armature played to the end.
    bool goldDraw(int count, const std::vector<std::string>& cards) {
        // A draw that is not sent or not answered gives false, so callers assert on it; the 0.6 s
        // after it are for the opening armature, not for turning all the cards.
        if (!draw(result(cards), [&] { press(layer, &LayerTakeCard::onBtnTakeCard2, count); })) return false;
        advance(0.6f);
        return true;
    }
    // Null when the slot has no front yet, or when its front holds no prize.
    UICardPrize* prize(engine::Node* slot) const {
        engine::Node* front = slot->getChildByTag(CardReveal::kFrontTag);
        return front ? dynamic_cast<UICardPrize*>(front->getChildByName(CardReveal::kPrizeName)) : nullptr;
    }
    // Needs a slot that already has its front node, so it is called after a result has been laid
    // out.
    static bool faceUp(engine::Node* slot) { return slot->getChildByTag(CardReveal::kFrontTag)->isVisible(); }
    std::vector<LayerGetCard*> shows() const {
        std::vector<LayerGetCard*> out;
        for (engine::Node* child : layer->getChildren())
            if (auto* show = dynamic_cast<LayerGetCard*>(child)) out.push_back(show);
        return out;
    }

    // Belongs to the derived class, so it registers after the base has set up and leaves the guide
    // center before the base pops the screens.
    GuideStarts starts;
};

// Does by hand what open() does, because the state between the push and the reply is what is
// checked here.
TEST_F(LayerTakeCardTest, TheScreenAsksOnItsFirstFrameAndSlidesInOnTheReply) {
    server.answer(TakeCardController::kCardInfo, info());
    scene = SceneTakeCard::create(false);
    ASSERT_NE(scene, nullptr);
    engine::Director::getInstance()->pushScene(scene);
    layer = scene->getLayer();
    EXPECT_FALSE(ui().drawPanel->isVisible()) << "empty until the pools are known";
    ASSERT_TRUE(runUntil([&] { return recorder.has(TakeCardController::kCardInfo); }));
    EXPECT_EQ(support::textsOf(server, TakeCardController::kCardInfo), (std::vector<std::string>{""}));
    // One very short frame lets the panel appear while the slide has hardly begun, so its position
    // is still near the start.
    frame(0.01f);
    EXPECT_TRUE(ui().drawPanel->isVisible());
    EXPECT_GT(ui().drawPanel->getPositionX(), 1000.0f) << "starts at the reference panel's width";
    EXPECT_FALSE(ui().mysteryCard->isVisible());
    EXPECT_FALSE(ui().mysteryPreviewButton->isVisible());
    advance(0.6f);
    EXPECT_FLOAT_EQ(ui().drawPanel->getPositionX(), 0.0f);
    EXPECT_EQ(guideAsked(), LayerTakeCard::kDrawGuide) << "the tutorial's step after the slide";
    EXPECT_TRUE(layer->isCoinFreeNow());
    EXPECT_FALSE(layer->isGoldFreeNow());
    EXPECT_EQ(ui().coin.cost.text->getString(), "Free");
    EXPECT_TRUE(ui().gold.firstDrawMark->isVisible());
    // One second off 3725 leaves 3724, which is 1 x 3600 + 2 x 60 + 4.
    clock.tickAt(kNow + 1);
    EXPECT_EQ(ui().gold.countdownText->getString(), "01:02:04");
    EXPECT_TRUE(ui().gold.countdownText->isVisible());
}

// The position is the gold card's x plus the distance from coin to gold: with coin at 200 and gold
// at 500, say, the mystery card stands at 800. The draw panel also ends its slide at -50 instead
// of 0, and the tutorial's draw step is not asked for while this pool is open.
TEST_F(LayerTakeCardTest, AnOpenMysteryPoolStandsOneCardStepRightOfTheGoldCard) {
    ASSERT_NE(open(info(kMysteryOpen)), nullptr);
    EXPECT_TRUE(ui().mysteryCard->isVisible());
    const float coinX = ui().coin.cardImage->getPositionX();
    const float goldX = ui().gold.cardImage->getPositionX();
    EXPECT_FLOAT_EQ(ui().mysteryCard->getPositionX(), 2 * goldX - coinX);
    EXPECT_FLOAT_EQ(ui().mysteryPreviewButton->getPositionX(), 2 * goldX - coinX);
    EXPECT_EQ(ui().mysteryCostText->getString(), "300");
    for (engine::ui::Layout* panel : ui().mysteryHeroPanels) EXPECT_EQ(panel->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(ui().mysteryHeroPanels[0]->getChildren().at(0)->getScale(), 0.75f);
    EXPECT_FLOAT_EQ(ui().mysteryHeroPanels[1]->getChildren().at(0)->getScale(), 0.65f);
    advance(0.6f);
    EXPECT_FLOAT_EQ(ui().drawPanel->getPositionX(), -50.0f);
    EXPECT_NE(guideAsked(), LayerTakeCard::kDrawGuide);
}

TEST_F(LayerTakeCardTest, CountdownsReadAsClockTextsAndTheMysteryOneStaysAtZero) {
    // The hours are not wrapped into days: 360000 s is 100 hours, and the field simply grows to
    // three digits.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{3725, "01:02:05"}, {59, "00:00:59"}, {360000, "100:00:00"}, {0, "00:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(LayerTakeCard::countdownText(c.seconds), c.text) << c.seconds;

    // The pool has one second left, so a single tick brings it to 0. The two countdowns differ
    // there: the mystery text stays visible with zeros, the coin text disappears.
    ASSERT_NE(open(info(R"({"flag":1,"seconds":1,"onecost":300,"vipLimit":0,"heroShow":"3001","hot":"0"})")), nullptr);
    clock.tickAt(kNow + 1);
    EXPECT_TRUE(layer->isMysteryTimeUp());
    EXPECT_EQ(ui().mysteryCountdownText->getString(), "00:00:00");
    EXPECT_TRUE(ui().mysteryCountdownText->isVisible());
    EXPECT_FALSE(ui().coin.countdownText->isVisible()) << "a coin countdown at 0 is hidden";
}

// With the coin countdown at 0 the free draw is taken first, although 5000 coins would cover the
// price of 100. Exactly one body is expected, so a doubled request would fail as well.
TEST_F(LayerTakeCardTest, ACoinDrawIsFreeByTicketOrPaidAndShortCoinsOpenTheBuyDialog) {
    ASSERT_NE(open(info()), nullptr);
    ASSERT_TRUE(draw(result({card(5001)}), [&] { press(layer, &LayerTakeCard::onBtnTakeCard1, 1); }));
    EXPECT_EQ(layer->getPayKind(), LayerTakeCard::kPayFree);
    EXPECT_EQ(support::bodiesOf(server, 10011),
              (std::vector<Json::Value>{support::parsed(R"({"buyType":1,"times":1})")}));
    EXPECT_TRUE(purchases().empty()) << "a coin draw reports nothing";
}

TEST_F(LayerTakeCardTest, WithoutAFreeDrawTheCoinDrawTakesATicketOrCoins) {
    // 600 s on the coin countdown rule out the free draw, which leaves ticket or coins.
    ASSERT_NE(open(info(R"({"flag":0})", 3725, 600)), nullptr);
    EXPECT_FALSE(layer->isCoinFreeNow());
    // One coin below the price of 100. The press must open the buy dialog and send nothing, so the
    // wait below is meant to run out.
    MainModel::getInstance()->getMainParam()->coin = 99;
    const size_t sent = sentCount(TakeCardController::kTakeCard);
    press(layer, &LayerTakeCard::onBtnTakeCard1, 1);
    EXPECT_EQ(onScene<LayerCommonBuy>().size(), 1u);
    EXPECT_FALSE(runUntil([&] { return sentCount(TakeCardController::kTakeCard) > sent; }, 10));

    ownItems({{7101, 1}});
    // Changing the model's items does not refresh the labels by itself here; the test asks the
    // layer to read them again.
    layer->setTakeCardInfo();
    EXPECT_EQ(ui().coin.cost.text->getString(), "x 1");
    // Owned over needed: one ticket, one card. The ten draw still shows a price, 990 from the
    // table, because one ticket does not cover ten cards.
    EXPECT_EQ(ui().coin.once.text->getString(), "(1/1)");
    EXPECT_TRUE(ui().coin.once.ticketIcon->isVisible());
    EXPECT_EQ(ui().coin.ten.text->getString(), "990");
    // Coins are still at 99, so it is the ticket that lets this draw through.
    press(layer, &LayerTakeCard::onBtnTakeCard1, 1);
    EXPECT_EQ(layer->getPayKind(), LayerTakeCard::kPayTicket);
}

// Tickets are used for ten cards when all ten are there; nine are not topped up with gold. The
// three steps are nine tickets with too little gold, nine with enough, and ten tickets.
TEST_F(LayerTakeCardTest, TicketsPayTenCardsOnlyFromTenAndGoldPaysTheRest) {
    ASSERT_NE(open(info()), nullptr);
    ownItems({{7102, 9}});
    layer->setTakeCardInfo();
    EXPECT_EQ(ui().gold.ten.text->getString(), "540") << "nine tickets: the ten draw shows gold";
    EXPECT_TRUE(ui().gold.ten.currencyIcon->isVisible());

    MainModel::getInstance()->getMainParam()->gold = 100;
    const size_t sent = sentCount(TakeCardController::kTakeCard);
    press(layer, &LayerTakeCard::onBtnTakeCard2, 10);
    EXPECT_EQ(onScene<CustomGoldTips>().size(), 1u) << "the check is in gold: 100 is below 450";
    EXPECT_FALSE(runUntil([&] { return sentCount(TakeCardController::kTakeCard) > sent; }, 10));

    MainModel::getInstance()->getMainParam()->gold = 1000;
    ASSERT_TRUE(goldDraw(10, std::vector<std::string>(10, card(5001))));
    EXPECT_EQ(layer->getPayKind(), LayerTakeCard::kPayCurrency);
    ASSERT_EQ(purchases().size(), 1u);
    EXPECT_EQ(purchases()[0].args.at(0).asString(), "抽卡十次");
    EXPECT_DOUBLE_EQ(purchases()[0].args.at(2).asDouble(), 450.0) << "the server's cost, not the shown one";
    // Lets the ten cards finish turning before the next draw starts.
    advance(2.0f);

    ownItems({{7102, 10}});
    layer->setTakeCardInfo();
    EXPECT_EQ(ui().gold.ten.text->getString(), "(10/10)");
    ASSERT_TRUE(draw(result(std::vector<std::string>(10, card(5001))),
                     [&] { layer->onBtnAgain(nullptr, TouchType::ENDED, 10); }));
    EXPECT_EQ(layer->getPayKind(), LayerTakeCard::kPayTicket);
    EXPECT_EQ(purchases().size(), 1u) << "tickets make no report";
}

// Two refusals with two texts. Below the VIP level the tip names the level; once the time is up it
// does not, even though the level is still 1, so the closed seal is judged before the VIP level.
TEST_F(LayerTakeCardTest, TheMysteryDrawIsRefusedAfterItsTimeOrBelowItsVipLevel) {
    const std::string tip = "Image/Icon/global/img_tishi_di.png";
    ASSERT_NE(open(info(kMysteryOpen)), nullptr);
    MainModel::getInstance()->getMainParam()->vipLevel = 1;
    press(layer, &LayerTakeCard::onBtnTakeCard3, 0);
    ASSERT_EQ(onScene<CustomTips>().size(), 1u);
    EXPECT_EQ(onScene<CustomTips>()[0]->getLabel()->getString(), "Needs VIP2 or the seal closed");

    // Thirty ticks of one second take the pool's 30 s down to 0.
    for (int second = 1; second <= 30; ++second) clock.tickAt(kNow + second);
    // The first tip is removed so that the count of one below stands for the new tip alone.
    for (CustomTips* shown : onScene<CustomTips>()) shown->removeFromParent();
    press(layer, &LayerTakeCard::onBtnTakeCard3, 0);
    ASSERT_EQ(onScene<CustomTips>().size(), 1u);
    EXPECT_EQ(onScene<CustomTips>()[0]->getLabel()->getString(), " or the seal closed");
    EXPECT_EQ(sentCount(TakeCardController::kTakeCard), 0u);
}

// The pictures show the draws left before the sure one, which is times - 1: 2 gives step 1, 4
// gives step 3, and 1 means the next draw is the sure one. The card face on the draw page and the
// view on the result page must agree. The 2 in "(2/5)" is the free draw count from info().
TEST_F(LayerTakeCardTest, TheGuaranteeCounterShowsTheSureMarkOrTheStepPictures) {
    ASSERT_NE(open(info()), nullptr);
    struct Case {
        int times;
        TakeCardType type;
        bool sure;         // the next draw brings the guaranteed reward
        const char* step;  // the step pictures' number, when shown
        const char* count;
    };
    const Case cases[] = {
        {1, TAKE_CARD_GOLD, true, nullptr, nullptr},
        {2, TAKE_CARD_GOLD, false, "1", nullptr},
        {4, TAKE_CARD_COIN, false, "3", "(2/5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.times);
        layer->setRewardText(c.times, c.type);
        const TakeCardFace& face = c.type == TAKE_CARD_COIN ? ui().coin : ui().gold;
        EXPECT_EQ(face.sureImage->isVisible(), c.sure);
        EXPECT_EQ(face.buyImage->isVisible(), !c.sure);
        EXPECT_EQ(ui().sureView->isVisible(), c.sure);
        EXPECT_EQ(ui().buyView->isVisible(), !c.sure);
        if (c.step != nullptr) {
            EXPECT_EQ(face.backCountImage->getTextureName(), std::string("Image/Icon/global/img_cishu1_") + c.step + ".png");
            EXPECT_EQ(ui().buyViewCountImage->getTextureName(), std::string("Image/Icon/global/img_cishu2_") + c.step + ".png");
        }
        if (c.count != nullptr) {
            EXPECT_EQ(ui().coin.countText->getString(), c.count);
        }
    }
}

TEST_F(LayerTakeCardTest, TenCardsOpenOneAfterAnotherAndStopAtEachHero) {
    ASSERT_NE(open(info()), nullptr);
    std::vector<std::string> cards(10, card(5001));
    cards[2] = card(3001, 3);
    cards[6] = card(3001);
    // A fixed seed, set before the draw, makes the shuffled order the same on each run. The order
    // itself is not written into the test; the first hero is searched for in the model's list
    // below.
    TakeCardModel::getInstance()->setShuffleSeed(7);
    // Uses draw() and not goldDraw(), because the opening armature must still be playing when it
    // is looked at.
    ASSERT_TRUE(draw(result(cards), [&] { press(layer, &LayerTakeCard::onBtnTakeCard2, 10); }));
    ASSERT_EQ(layer->getViewState(), 1);
    engine::Armature* opening = layer->getReveal().getResultArmature();
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->getName(), "cards");
    EXPECT_TRUE(layer->isAnimating());
    layer->onBack(TouchType::ENDED);
    EXPECT_EQ(layer->getViewState(), 1) << "back does nothing while the cards open";

    // Where the shuffle put the first hero.
    const std::vector<tag_New_Card_INFO>& drawn = *TakeCardModel::getInstance()->gettakeCardResulHeros();
    size_t hero = 0;
    while (hero < drawn.size() && drawn[hero].id != 3001) ++hero;
    ASSERT_LT(hero, drawn.size());
    // Cards start to turn when the opening armature disappears, so the 0.1 s steps are measured
    // from that moment. If the hero is at index 3, cards 0 to 2 open at 0.1, 0.2 and 0.3 s, and
    // the show comes at 0.4 s.
    ASSERT_TRUE(advanceUntil([&] { return !opening->isVisible(); }, 2.0f));
    const auto& slots = ui().cardSlots;
    for (size_t i = 0; i < hero; ++i) {
        EXPECT_FALSE(faceUp(slots[i])) << i;
        advance(0.1f);
        EXPECT_TRUE(faceUp(slots[i])) << "card " << i << " opens 0.1 s after the one before";
    }
    advance(0.1f);
    ASSERT_EQ(shows().size(), 1u);
    EXPECT_EQ(shows()[0]->getLocalZOrder(), CardReveal::kHeroShowZOrder);
    // A full second would be enough for the remaining cards at 0.1 s each, so a next card still
    // face down proves that the show holds the sequence.
    advance(1.0f);
    if (hero + 1 < slots.size()) {
        EXPECT_FALSE(faceUp(slots[hero + 1])) << "the next card waits for the show";
    }
    EXPECT_TRUE(layer->isAnimating());
}

// Follows one card to the end: armature, hero show, tap, fragments, tutorial, and back out of the
// scene. A single card plays "cardone" where ten play "cards". The screen stays busy until the
// show is closed, and the result step of the tutorial is asked for after that.
TEST_F(LayerTakeCardTest, AHeroShowClosedTurnsAnOwnedHeroIntoItsFragmentsAndTheLastCardStartsTheTutorial) {
    ASSERT_NE(open(info()), nullptr);
    ASSERT_TRUE(draw(result({card(3001, 3)}), [&] { press(layer, &LayerTakeCard::onBtnTakeCard2, 1); }));
    EXPECT_EQ(layer->getReveal().getResultArmature()->getName(), "cardone");
    advance(0.8f);
    ASSERT_EQ(shows().size(), 1u);
    EXPECT_TRUE(layer->isAnimating());
    // The tap waits for the continue mask, since the show is not ready to be closed from its first
    // frame.
    ASSERT_TRUE(runUntil([&] { return shows()[0]->getContinueMask()->isVisible(); }, 600));
    engine::tap(engine::Vec2(640, 360));
    ASSERT_TRUE(runUntil([&] { return shows().empty(); }));
    UICardPrize* shown = prize(ui().singleCard);
    ASSERT_NE(shown, nullptr);
    // The prize keeps the hero's name; the fragments are visible in the count of 3.
    EXPECT_EQ(shown->getNameLabel()->getString(), "Lancer");
    EXPECT_NE(shown->getCountLabel()->getString().find('3'), std::string::npos) << "count2 fragments";
    EXPECT_FALSE(layer->isAnimating());
    EXPECT_EQ(guideAsked(), LayerTakeCard::kResultGuide);
    EXPECT_FLOAT_EQ(layer->getReveal().getCardScale(), 1.0f);
    EXPECT_EQ(purchases().size(), 1u);
    EXPECT_EQ(purchases()[0].args.at(0).asString(), "抽卡一次");

    // Back works in two steps: the first leaves the result for the draw page, with the coin card
    // face up, and the second leaves the scene, which pops because open() created it as pushed.
    layer->onBack(TouchType::ENDED);
    EXPECT_EQ(layer->getViewState(), 0);
    EXPECT_TRUE(ui().coin.front->isVisible());
    EXPECT_FALSE(ui().coin.back->isVisible());
    layer->onBack(TouchType::ENDED);
    frame();
    EXPECT_NE(engine::Director::getInstance()->getRunningScene(), scene) << "a pushed scene pops";
}

// Twelve records for ten slots: the last two have no place and must neither be written past the
// slots nor keep the reveal waiting. Three seconds are ample for ten cards at 0.1 s each.
TEST_F(LayerTakeCardTest, MoreCardsThanSlotsShowTheTenSlotsOnly) {
    ASSERT_NE(open(info()), nullptr);
    ASSERT_TRUE(goldDraw(10, std::vector<std::string>(12, card(5001))));
    advance(3.0f);
    EXPECT_FALSE(layer->isAnimating());
    for (engine::ui::ImageView* slot : ui().cardSlots) EXPECT_TRUE(faceUp(slot));
    EXPECT_EQ(guideAsked(), LayerTakeCard::kResultGuide);
}

TEST_F(LayerTakeCardTest, AMysteryResultRevealsItsItemsOverTheSeal) {
    const struct {
        size_t records;
        const char* movement;
    } cases[] = {{7, "Ani_TakeItems"}, {6, "Ani_TakeItems_6"}};
    // The number of records picks the seal's movement, seven or six items. Each round opens its
    // own scene and pops it at the end.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        ASSERT_NE(open(info(kMysteryOpen)), nullptr);
        ASSERT_TRUE(draw(result(std::vector<std::string>(c.records, card(5001))),
                         [&] { press(layer, &LayerTakeCard::onBtnTakeCard3, 0); }));
        EXPECT_TRUE(ui().mysticPanel->isVisible());
        EXPECT_FALSE(ui().resultPanel->isVisible());
        EXPECT_TRUE(layer->isAnimating());
        // The icons are put into their panels at once and start hidden; the reveal only makes them
        // visible one by one.
        auto icon = [&](size_t i) {
            return dynamic_cast<UIToolHeader*>(ui().mysticItemPanels[i]->getChildren().at(0));
        };
        frame(0.01f);
        engine::Armature* seal = nullptr;
        for (engine::Node* child : ui().mysticPanel->getChildren())
            if (auto* armature = dynamic_cast<engine::Armature*>(child)) seal = armature;
        ASSERT_NE(seal, nullptr);
        EXPECT_EQ(seal->getAnimation()->getCurrentMovementID(), c.movement);
        EXPECT_FALSE(icon(0)->isVisible());
        // Together with the 0.01 s frame this is 0.37 s, between the first icon at 0.35 s and the
        // second at 0.5 s; the next step reaches 0.53 s.
        advance(0.36f);
        EXPECT_TRUE(icon(0)->isVisible()) << "at 0.35 s";
        EXPECT_FALSE(icon(1)->isVisible()) << "not before 0.5 s";
        advance(0.16f);
        EXPECT_TRUE(icon(1)->isVisible());
        if (c.records == 7) {
            // The seventh item is drawn larger than its normal size; with six records there is no
            // such slot to check.
            EXPECT_FLOAT_EQ(icon(6)->getScale(), 1.2f);
        }
        advance(1.5f);
        EXPECT_FALSE(layer->isAnimating());
        engine::Director::getInstance()->popScene();
        frame();
    }
    // One report for each of the two rounds, so a mystery draw is reported like a gold draw paid
    // in gold.
    EXPECT_EQ(purchases().size(), 2u);
}

// No seal movement fits these results: none at all, two records of which 4242 is in no table of
// the fixture, and nine records. The screen must still stop being busy, since back does nothing
// while it animates and the player would be stuck on the result.
TEST_F(LayerTakeCardTest, AMysteryResultWithoutASealFreesTheScreen) {
    for (const std::vector<std::string>& cards :
         {std::vector<std::string>{}, std::vector<std::string>{card(4242), card(5001)},
          std::vector<std::string>(9, card(5001))}) {
        SCOPED_TRACE(cards.size());
        ASSERT_NE(open(info(kMysteryOpen)), nullptr);
        ASSERT_TRUE(draw(result(cards), [&] { press(layer, &LayerTakeCard::onBtnTakeCard3, 0); }));
        advance(3.0f);
        EXPECT_FALSE(layer->isAnimating());
        size_t filled = 0;
        for (engine::ui::Layout* slot : ui().mysticItemPanels) filled += slot->getChildrenCount();
        // Nine records may fill seven panels at most; the other two are left out.
        EXPECT_LE(filled, 7u);
        layer->onBack(TouchType::ENDED);
        EXPECT_EQ(layer->getViewState(), 0) << "back works again";
        engine::Director::getInstance()->popScene();
        frame();
    }
}

TEST_F(LayerTakeCardTest, AMysteryResultWhoseSealHasNoFileFreesTheScreen) {
    // Removed after the fixture has written it and before the screen opens, so the armature cannot
    // be loaded for an otherwise normal result of seven.
    std::remove((tables.packageRoot() + "Image/Ani_shenmifengyin/Ani_shenmifengyin.ExportJson").c_str());
    ASSERT_NE(open(info(kMysteryOpen)), nullptr);
    ASSERT_TRUE(draw(result(std::vector<std::string>(7, card(5001))),
                     [&] { press(layer, &LayerTakeCard::onBtnTakeCard3, 0); }));
    advance(1.0f);
    EXPECT_FALSE(layer->isAnimating());
    EXPECT_TRUE(ui().mysticItemPanels[0]->getChildren().at(0)->isVisible()) << "the items still show";
}

// The flip is two orbits with the change of side between them. The first turns 0 to 135 degrees in
// 0.2 s; the second starts at 315, which is 135 + 180, and turns 45 more to 360, so the card ends
// facing the viewer with its other side shown.
TEST_F(LayerTakeCardTest, ATappedCardOrbitsAndTurnsToItsBack) {
    ASSERT_NE(open(info()), nullptr);
    engine::ui::ImageView* coin = ui().coin.cardImage;
    const auto orbit = [&] {
        return dynamic_cast<engine::OrbitCamera*>(coin->getActionByTag(LayerTakeCard::kCardFlipTag));
    };
    layer->onTakeCardClicked(coin, TouchType::ENDED, TAKE_CARD_COIN);
    ASSERT_NE(orbit(), nullptr);
    EXPECT_FLOAT_EQ(orbit()->getDuration(), 0.2f);
    EXPECT_FLOAT_EQ(orbit()->getRadius(), 0.5f);
    EXPECT_FLOAT_EQ(orbit()->getAngleZ(), 0.0f);
    EXPECT_FLOAT_EQ(orbit()->getDeltaAngleZ(), 135.0f);
    // Just past the first orbit's 0.2 s, so the sides have changed and the second orbit is already
    // running under the same tag.
    advance(0.22f);
    EXPECT_FALSE(ui().coin.front->isVisible());
    EXPECT_TRUE(ui().coin.back->isVisible());
    ASSERT_NE(orbit(), nullptr);
    EXPECT_FLOAT_EQ(orbit()->getAngleZ(), 315.0f);
    EXPECT_FLOAT_EQ(orbit()->getDeltaAngleZ(), 45.0f);
    advance(0.25f);
    // No action under the tag means that the flip is over, so the second tap starts a new one from
    // rest.
    EXPECT_EQ(orbit(), nullptr);
    layer->onTakeCardClicked(coin, TouchType::ENDED, TAKE_CARD_COIN);
    advance(0.5f);
    EXPECT_TRUE(ui().coin.front->isVisible()) << "a second tap turns it back";
}

}  // namespace
