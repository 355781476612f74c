/*
 * Checks the layers that show what a draw brought: cards for a hero event, boxes for a box event,
 * and the small preview of a score box. openResult() opens the event screen, has a draw answered
 * and hands back the result layer that appeared on it. The tests then move simulated time forward
 * to see when items appear, when taps count again and whether the tutorial starts.
 * expectClosesOnBack() ends some of them by leaving the layer and checking that the event screen
 * asks for its main info again.
 */
#include "Classes/LimitTimeHero/LimitHeroScreens.h"
#include "LimitTimeHero/Screens/LimitShopChouLayer.h"
#include "LimitTimeHero/Screens/LimitShowBoxLayer.h"
#include "LimitTimeHero/Screens/LimitTakeCardLayer.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/UIToolHeader.h"
#include "Widget/HeroShow/LayerGetCard.h"
#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

using namespace limithero;

class LimitResultLayersTest : public LimitHeroScreens {
protected:
    // The event screen of `type` with the result layer of a first draw of `count` open.
    template <class Result>
    Result* openResult(int type, int count, bool free = false, bool hero = true) {
        // `free` goes into both replies, the main info and the draw result, so a free draw is
        // still on offer after the first one.
        screen = openDrawing(type, free);
        // drawReply() sends a hero draw even when the event is of the box kind; which layer opens
        // follows the loaded event.
        drawReply(count == 1 ? CHOU_KA_ONE : CHOU_KA_TEN, drawResult(count, free, hero));
        // The result layer joins the screen on the frame after the reply.
        frame();
        const std::vector<Result*> open = childrenOf<Result>(screen);
        EXPECT_EQ(open.size(), 1u);
        // Null instead of a failed ASSERT, because a function that returns a value cannot use one;
        // callers check it themselves.
        return open.empty() ? nullptr : open.front();
    }
    // Meant as the last step of a test, since the result layer is off the screen afterwards.
    template <class Result>
    void expectClosesOnBack(Result* result) {
        const size_t asked = sentCount(LimitTimeHeroController::kMainInfo);
        // back() runs one frame after its tap, and the layer outlives that one; it goes with the
        // frame that follows.
        back(result);
        EXPECT_EQ(childrenOf<Result>(screen).size(), 1u) << "gone on the next frame";
        frame();
        EXPECT_TRUE(childrenOf<Result>(screen).empty());
        // With the mark cleared, the next draw result can open a layer again.
        EXPECT_FALSE(model()->getIsAddBuyLayer());
        ASSERT_TRUE(runUntil([&] { return sentCount(LimitTimeHeroController::kMainInfo) == asked + 1; }));
        frame();
        // Counted once more after a further frame, so that a second request would show up.
        EXPECT_EQ(sentCount(LimitTimeHeroController::kMainInfo), asked + 1);
    }

    LimitTimeHeroLayer* screen = nullptr;
};

TEST_F(LimitResultLayersTest, TenCardsOpenAtHalfScaleAndStopAtTheHero) {
    auto* result = openResult<LimitTakeCardLayer>(ACT_TYPE_HERO, 10);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getUi().labCostTen->getString(), "900");
    EXPECT_EQ(result->getUi().labCostOne->getString(), "100");
    EXPECT_FALSE(result->getUi().imgNowFree->isVisible());
    engine::Armature* opening = result->getReveal().getResultArmature();
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->getName(), "cards");
    EXPECT_EQ(opening->getParent(), result->getUi().pnlCard);
    EXPECT_TRUE(result->getReveal().isAnimating());
    // The featured hero is the first of the ten results, so his own layer comes up at the first
    // card and the reveal waits there, still counting as animating.
    ASSERT_TRUE(advanceUntil([&] { return !childrenOf<LayerGetCard>(result).empty(); }, 3.0f));
    EXPECT_FLOAT_EQ(result->getReveal().getCardScale(), 0.5f);
    EXPECT_EQ(childrenOf<LayerGetCard>(result)[0]->getLocalZOrder(), CardReveal::kHeroShowZOrder);
    EXPECT_EQ(result->getReveal().getShownHeroId(), kHeroId);
    EXPECT_TRUE(result->getReveal().isAnimating());

    const size_t draws = sentCount(LimitTimeHeroController::kTakeCard);
    tapOn(result->getUi().btnTen);
    EXPECT_EQ(sentCount(LimitTimeHeroController::kTakeCard), draws) << "no draw while the cards open";
}

TEST_F(LimitResultLayersTest, NoTutorialFollowsTheLastCardAndTheNextResultReplaysInTheOpenLayer) {
    // Without the hero nothing interrupts the reveal, and all ten cards are shown in one go.
    auto* result = openResult<LimitTakeCardLayer>(ACT_TYPE_HERO, 10, false, false);
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(advanceUntil([&] { return !result->getReveal().isAnimating(); }, 4.0f));
    // Two more seconds give a late tutorial start the time to show itself.
    advance(2.0f);
    EXPECT_FALSE(result->getReveal().isAnimating());
    EXPECT_EQ(result->getReveal().shownCount(), 10u);
    EXPECT_TRUE(guides.ids.empty());

    server.answer(LimitTimeHeroController::kTakeCard, drawResult(1, false, false));
    // The reply to the first draw is still recorded and would end the wait at once.
    recorder.heard.clear();
    tapOn(result->getUi().btnOne);
    ASSERT_TRUE(runUntil([&] { return recorder.has(LimitTimeHeroController::kTakeCard); }));
    frame();
    EXPECT_EQ(childrenOf<LimitTakeCardLayer>(screen).size(), 1u);
    EXPECT_EQ(result->getKind(), CHOU_KA_ONE) << "the kind of the paid draw sent";
    EXPECT_EQ(result->getReveal().getResultArmature()->getName(), "cardone");
    // The first entry comes from the draw that opened the layer, the second from the tap on
    // btnOne. The names are rows 10249 and 10248 of the text table, the prices rows 10130 and
    // 10129 of the system table.
    EXPECT_EQ(purchases, (std::vector<std::string>{"HeroTen 900", "HeroOne 100"}));
    expectClosesOnBack(result);
}

TEST_F(LimitResultLayersTest, AFreeDrawSendsWithoutGoldAndAShortPaidOneAsksForGold) {
    auto* result = openResult<LimitTakeCardLayer>(ACT_TYPE_HERO, 1, true, false);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->getUi().imgNowFree->isVisible());
    EXPECT_FALSE(result->getUi().labCostOne->isVisible());
    ASSERT_TRUE(advanceUntil([&] { return !result->getReveal().isAnimating(); }, 4.0f));
    // With no gold at all, the ten-draw must ask for some while the single draw goes out because
    // it is free.
    MainModel::getInstance()->getMainParam()->gold = 0;
    tapOn(result->getUi().btnTen);
    EXPECT_EQ(childrenOf<CustomGoldTips>(running()).size(), 1u);
    childrenOf<CustomGoldTips>(running())[0]->removeFromParent();
    const size_t draws = sentCount(LimitTimeHeroController::kTakeCard);
    server.answer(LimitTimeHeroController::kTakeCard, drawResult(1, false, false));
    tapOn(result->getUi().btnOne);
    // Waits on the number of requests, as the recorder still holds the reply to the first draw.
    ASSERT_TRUE(runUntil([&] { return sentCount(LimitTimeHeroController::kTakeCard) == draws + 1; }));
    EXPECT_TRUE(childrenOf<CustomGoldTips>(running()).empty());
    EXPECT_EQ(result->getKind(), CHOU_KA_ONE);
}

TEST_F(LimitResultLayersTest, OneBoxShowsItsItemAfterTheOpeningAndStartsTheTutorialWhenItEnds) {
    auto* result = openResult<LimitShopChouLayer>(ACT_TYPE_BOX, 1);
    ASSERT_NE(result, nullptr);
    const Limit_CHOU& ui = result->getUi();
    EXPECT_TRUE(ui.pnlOnce->isVisible());
    EXPECT_FALSE(ui.pnlTenth->isVisible());
    EXPECT_EQ(ui.labGoldCostTen->getString(), "450");
    std::vector<UIToolHeader*> icons = childrenOf<UIToolHeader>(ui.pnlItem1);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_FALSE(icons[0]->isVisible());
    EXPECT_EQ(ui.labItem1->getString(), "Ayla");
    EXPECT_TRUE(result->isBusy());
    // The steps close in on the end of the opening: the icon is still hidden at 0.3 s and visible
    // at 0.38 s, when taps count again. The tutorial has not started by then, but has by 0.58 s.
    advance(0.3f);
    EXPECT_FALSE(icons[0]->isVisible());
    advance(0.08f);
    EXPECT_TRUE(icons[0]->isVisible());
    EXPECT_FLOAT_EQ(icons[0]->getScale(), 0.87f);
    EXPECT_FALSE(result->isBusy());
    EXPECT_TRUE(guides.ids.empty());
    advance(0.2f);
    EXPECT_EQ(guides.ids, (std::vector<int>{10060}));
    expectClosesOnBack(result);
}

TEST_F(LimitResultLayersTest, TenBoxesTakeTapsAgainWhenTheEighthOpeningEnds) {
    auto* result = openResult<LimitShopChouLayer>(ACT_TYPE_BOX, 10);
    ASSERT_NE(result, nullptr);
    const Limit_CHOU& ui = result->getUi();
    EXPECT_TRUE(ui.pnlTenth->isVisible());
    // The eighth opens at 1.05 s and its opening lasts kShopRevealFrames at 60 a second.
    const float eighthEnds = 0.15f * 7 + support::kShopRevealFrames / 60.0f;
    // The two checks lie 0.06 s before and 0.02 s after the end of the eighth opening. The tenth
    // starts 0.3 s after the eighth, so its icon is still hidden at the second check.
    advance(eighthEnds - 0.06f);
    EXPECT_TRUE(result->isBusy());
    const size_t draws = sentCount(LimitTimeHeroController::kTakeCard);
    // The 880 gold left cover the 450 of a ten-box draw, so it is the running reveal that holds
    // this tap back.
    tapOn(ui.btnTenth);
    EXPECT_EQ(sentCount(LimitTimeHeroController::kTakeCard), draws) << "a tap during the reveal";
    advance(0.08f);
    EXPECT_FALSE(result->isBusy());
    EXPECT_FALSE(childrenOf<UIToolHeader>(ui.tenSlots[9].panel)[0]->isVisible()) << "the last still opening";

    model()->getActData()->state = LIMIT_HERO_SHOWING;
    tapOn(ui.btnOnce);
    EXPECT_TRUE(result->isBusy()) << "refused for good once the event stopped drawing";
    EXPECT_EQ(sentCount(LimitTimeHeroController::kTakeCard), draws);
}

TEST_F(LimitResultLayersTest, ABoxPreviewShowsAtMostThreeItemsAndTheBoxesThreshold) {
    openDrawing(ACT_TYPE_HERO);
    const struct {
        int boxId;
        size_t shown;
        const char* number;
    } cases[] = {{0, 2, "100"}, {2, 3, "300"}, {9, 0, ""}};
    for (const auto& c : cases) {
        LimitShowBoxLayer* preview = LimitShowBoxLayer::create(c.boxId);
        ASSERT_NE(preview, nullptr);
        running()->addChild(preview);
        size_t shown = 0;
        for (const SHOWBOX_ONEITEM& slot : preview->getUi().slots) {
            if (slot.panel->isVisible()) ++shown;
            EXPECT_EQ(slot.panel->isVisible(), slot.label->isVisible());
        }
        EXPECT_EQ(shown, c.shown) << c.boxId;
        EXPECT_EQ(preview->getUi().labelNumber->getString(), c.number) << c.boxId;
        if (c.boxId == 0) {
            EXPECT_EQ(preview->getUi().slots[1].label->getString(), "Ore");
        }
        preview->removeFromParent();
    }
}

}  // namespace
