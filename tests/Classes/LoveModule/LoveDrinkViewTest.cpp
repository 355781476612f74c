/*
 * Plays the finger guess on the real screen against the loopback server, with simulated time. Taps
 * go through the layer's widgets, a guess goes out once the hands have shaken, and the pushed or
 * prepared reply decides which panel, text and buttons appear. Time and network are separate here:
 * advance() moves the animations, while runUntil() and exchange() wait for messages, and most
 * steps need both in the right order. Some cases write straight into the hero held by the model to
 * reach a state without playing up to it.
 */
#include "LoveScreenFixture.h"

#include "MainModule/MainModel.h"
#include "ToolModule/CustomGoldTips.h"
#include "VipModule/VipModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "support/Popups.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

namespace {

using namespace lovejson;

// The finger guess of hero 3102 (top level, three plays, one win, prize 0 claimed).
class LoveDrinkViewTest : public LoveScreenTest {
protected:
    // Returns null when the screen did not open, so callers assert on it before use. The last
    // second lets the view finish changing before a test taps anything.
    LoveLayer* openDrink() {
        LoveLayer* layer = open(threeHeroes());
        if (layer == nullptr) return nullptr;
        choose(layer, LoveTables::kSecond);
        press(layer, layer->ui().drinkBtn);
        advance(1.0f);
        return layer;
    }
    // Builds the data of a reply about the second hero. The price of 30 is what changing the hand
    // will cost, and goodwill is gained with a win only. Callers pass outcome 0 where the reply
    // belongs to a hand change or a prize and not to a guess.
    static Json::Value guessed(int outcome, int plays = 2, int wins = 1) {
        Json::Value data;
        data["outcome"] = outcome;
        data["price"] = 30;
        data["groGoodwill"] = outcome == FINGER_RESULT_WIN ? 15 : 0;
        data["qingyuan"] = hero(LoveTables::kSecond, 5);
        data["qingyuan"]["guessCount"] = plays;
        data["qingyuan"]["guessRcount"] = wins;
        return data;
    }
    // Taps the hand, lets the hands shake until the guess has gone out (1.95 s) and only
    // then answers it, so that the result shows at the same simulated moment however late
    // the answer comes.
    bool play(LoveLayer* layer, engine::ui::Button* hand, const Json::Value& reply) {
        // Counted before the taps, so that guesses of earlier rounds do not satisfy the wait
        // below.
        const size_t asked = support::textsOf(server, LoveController::kFingerGuess).size();
        press(layer, hand);
        // The second tap comes while the first is still being played and must not produce another
        // guess.
        press(layer, hand);
        const size_t before = recorder.heard.size();
        advance(2.1f);
        // Gives up with false when no guess goes out; a reply pushed then would belong to no
        // request.
        if (!runUntil([&] { return support::textsOf(server, LoveController::kFingerGuess).size() > asked; }))
            return false;
        server.push(LoveController::kFingerGuess, accepted(reply));
        return runUntil([&] { return recorder.heard.size() > before; });
    }
    static std::string texture(engine::ui::ImageView* image) { return image->getTextureName(); }
    static bool goldTipsShown() {
        for (engine::Node* child : running()->getChildren()) {
            if (dynamic_cast<CustomGoldTips*>(child) != nullptr) {
                // Removing the child changes the list being walked, so the function has to return
                // right after it. Removal also means that a later call reports only a newly opened
                // dialog.
                child->removeFromParent();
                return true;
            }
        }
        return false;
    }
};

TEST_F(LoveDrinkViewTest, TheHeroShowsTheHandThatGivesTheOutcome) {
    struct Case {
        const char* hand;
        int outcome;
        const char* heroHand;
        const char* line;
    };
    // The reply names no hand for the hero, only the outcome as seen by the player, so the view
    // has to work the hand out from both. The three rows meet at the same picture: Btn_quantou
    // loses to img_bu, Btn_bu draws with it and Btn_jiandao beats it.
    const Case cases[] = {
        {"Btn_quantou", FINGER_RESULT_LOSE, "Image/Icon/global/img_bu.png", "I win!"},
        {"Btn_bu", FINGER_RESULT_DRAW, "Image/Icon/global/img_bu.png", "Again."},
        {"Btn_jiandao", FINGER_RESULT_WIN, "Image/Icon/global/img_bu.png", "You win."},
    };
    LoveLayer* layer = openDrink();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->state(), LOVE_VIEW_DRINK);
    EXPECT_EQ(layer->talkText(), "Ready?");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        auto* hand = in<engine::ui::Button>(layer->ui().handsPanel, c.hand);
        // Cleared in each round so that the count of guesses below covers this round's two taps
        // alone.
        server.clearRecords();
        ASSERT_TRUE(play(layer, hand, guessed(c.outcome)));
        EXPECT_EQ(support::textsOf(server, LoveController::kFingerGuess).size(), 1u) << "the second tap did nothing";
        EXPECT_EQ(texture(layer->ui().heroHand), c.heroHand);
        EXPECT_EQ(layer->talkText(), c.line);
        if (c.outcome == FINGER_RESULT_WIN) {
            // The two checks stand on either side of the 2.6 s: at 2.5 s the result is still
            // shown, at 2.7 s it has gone.
            advance(2.5f);
            EXPECT_TRUE(layer->ui().fingerPanel->isVisible());
            advance(0.2f);
            EXPECT_FALSE(layer->ui().fingerPanel->isVisible()) << "the hands again 2.6 s after the result";
            EXPECT_TRUE(layer->ui().handsPanel->isVisible());
        } else {
            // After a loss or a draw the offer to change the hand appears instead, with the 30
            // from the guess reply as its cost.
            advance(0.9f);
            EXPECT_TRUE(layer->ui().changePanel->isVisible());
            EXPECT_EQ(layer->ui().changeCost->getString(), "30");
            server.answer(LoveController::kChangeGuess, accepted(guessed(0)));
            ASSERT_TRUE(exchange(LoveController::kChangeGuess, accepted(guessed(0)),
                                 [&] { press(layer, layer->ui().againBtn); }));
            EXPECT_FALSE(layer->ui().changePanel->isVisible());
            EXPECT_TRUE(layer->ui().handsPanel->isVisible());
        }
        // Also the condition for the next round, whose tap would otherwise have no effect.
        EXPECT_TRUE(layer->handEnabled());
    }
}

TEST_F(LoveDrinkViewTest, AChangeToAWinShortOfGoldOpensTheGoldTipsAndCanBePressedAgain) {
    LoveLayer* layer = openDrink();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(play(layer, layer->ui().rockBtn, guessed(FINGER_RESULT_LOSE)));
    advance(0.9f);
    // One gold short of the price of 30. Further down the gold is exactly 30, which has to be
    // enough.
    MainModel::getInstance()->getMainParam()->gold = 29;
    press(layer, layer->ui().changeBtn);
    EXPECT_TRUE(goldTipsShown());
    // A press that ends in the gold tips must not leave the button locked, or the change could not
    // be tried again after getting gold.
    EXPECT_TRUE(layer->changeEnabled());
    MainModel::getInstance()->getMainParam()->gold = 30;
    server.answer(LoveController::kChangeGuess, accepted(guessed(0)));
    press(layer, layer->ui().changeBtn);
    // Ignored, because the press before it has locked the button until the reply is handled.
    press(layer, layer->ui().changeBtn);
    EXPECT_FALSE(layer->changeEnabled());
    advance(2.0f);
    ASSERT_TRUE(runUntil([&] { return layer->changeEnabled(); }));
    // Three presses, one request: neither the press short of gold nor the repeated one reached the
    // server.
    EXPECT_EQ(support::textsOf(server, LoveController::kChangeGuess),
              (std::vector<std::string>{R"({"petId":3102,"type":1})"}));
    EXPECT_EQ(texture(layer->ui().resultImg), "Image/Icon/global/img_shengli.png") << "now a win";
}

TEST_F(LoveDrinkViewTest, ARefusedGuessBringsTheHandsBack) {
    LoveLayer* layer = openDrink();
    ASSERT_NE(layer, nullptr);
    server.answer(LoveController::kFingerGuess, R"({"result":0,"msg":"No"})");
    press(layer, layer->ui().rockBtn);
    // The hands lock at the tap, before anything is sent. The wait below passes the moment of
    // sending, and the refusal has to unlock them, since no result will follow to do it.
    EXPECT_FALSE(layer->handEnabled());
    advance(2.1f);
    ASSERT_TRUE(runUntil([&] { return layer->handEnabled(); }));
    EXPECT_TRUE(layer->ui().handsPanel->isVisible());
    EXPECT_FALSE(layer->ui().fingerPanel->isVisible());
    EXPECT_TRUE(layer->changeEnabled());
}

TEST_F(LoveDrinkViewTest, WithoutPlaysAHandAsksToBuyAndTheLimitLeadsToTheVipDialog) {
    struct Case {
        int vip;
        int bought;
        bool buyDialog;
        const char* left;
        bool vipDialog;
        const char* tip;
    };
    // With 2 of 5 extra guesses bought, 3 remain and the dialog shows 3/5. With 5 of 5 the limit
    // is reached: VIP 1 is pointed to the next level, VIP 3 has none above it and gets a tip.
    const Case cases[] = {
        {0, 2, true, "3/5", false, ""},
        {1, 5, false, "", true, ""},
        {3, 5, false, "", false, "You are at the top VIP level."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vip);
        MainModel::getInstance()->setVipLv(c.vip);
        // Dropped after the level is set, so that the VIP data is built anew for this row and
        // nothing is carried over from the row before.
        VipModel::destroyInstance();
        LoveLayer* layer = openDrink();
        ASSERT_NE(layer, nullptr);
        // With no plays left, the tap on a hand asks for the price of another guess instead of
        // starting one, which is why the wait below is for kGuessCountInfo.
        model()->getHeroByHeroId(LoveTables::kSecond)->guessCount = 0;
        Json::Value info;
        info["price"] = 10;
        info["num"] = c.bought;
        info["totalNum"] = 5;
        (void)support::takeTip();
        ASSERT_TRUE(
            exchange(LoveController::kGuessCountInfo, accepted(info), [&] { press(layer, layer->ui().paperBtn); }));
        EXPECT_EQ(layer->ui().buyDialog->isVisible(), c.buyDialog);
        if (c.buyDialog) {
            EXPECT_EQ(layer->ui().buyLeft->getString(), c.left);
        }
        EXPECT_EQ(layer->ui().vipDialog->isVisible(), c.vipDialog);
        if (c.vipDialog) {
            EXPECT_EQ(layer->ui().vipIcon->getTextureName(), "Image/UIVip/VipLv/img_vip_2.png");
        }
        EXPECT_EQ(support::takeTip(), c.tip);
        // Each row opens its own screen, so this one is popped and a frame run first. The layer
        // pointer must not be used after this.
        engine::Director::getInstance()->popScene();
        frame();
    }
}

TEST_F(LoveDrinkViewTest, APrizeAtItsThresholdIsClaimedAndOthersPreview) {
    LoveLayer* layer = openDrink();
    ASSERT_NE(layer, nullptr);
    LOVE_HERO_INFO* hero = model()->getHeroByHeroId(LoveTables::kSecond);
    // Written directly into the model, which the panel does not notice by itself;
    // setFingerGuseePanelInfo() has to draw it again. Prize 0 counts as claimed, and two wins are
    // enough for prize 1.
    hero->guessRcount = 2;
    hero->guessReward = {0};
    layer->setFingerGuseePanelInfo();
    EXPECT_FALSE(layer->ui().winBtns[0]->isBright()) << "claimed";
    EXPECT_TRUE(layer->ui().winBtns[1]->isBright());
    EXPECT_EQ(layer->ui().guessTimes->getString().back(), ')');
    Json::Value prize = guessed(0);
    prize["loveItem"] = list({Json::Value()});
    prize["loveItem"][0]["patchItemId"] = 11001;
    prize["loveItem"][0]["patchAmount"] = 30;
    ASSERT_TRUE(exchange(LoveController::kGuessPrize, accepted(prize), [&] {
        layer->onViewGuessPrize(TouchType::BEGAN, 1);
        layer->onViewGuessPrize(TouchType::ENDED, 1);
    }));
    EXPECT_EQ(support::textsOf(server, LoveController::kGuessPrize),
              (std::vector<std::string>{R"({"index":1,"petId":3102})"}));
    // A tap on a prize that can be claimed sends the claim and leaves the preview closed.
    EXPECT_FALSE(layer->ui().prizePreview->isVisible());

    engine::ui::Layout* preview = layer->ui().prizePreview;
    const auto icons = [&](int slot) {
        return in<engine::ui::Layout>(preview, "Pnl_Item" + std::to_string(slot))->getChildrenCount();
    };
    // Without wins the same prize is out of reach, so the same tap now opens the preview.
    hero->guessRcount = 0;
    layer->onViewGuessPrize(TouchType::ENDED, 1);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(icons(1), 1u);
    EXPECT_EQ(icons(2), 1u);
    EXPECT_TRUE(in<engine::ui::Layout>(preview, "Pnl_Item3")->isVisible()) << "5 friendship";
    EXPECT_EQ(in<engine::ui::Text>(preview, "Lab_ItemName2")->getString(), "Rose");
    EXPECT_EQ(in<engine::ui::Text>(preview, "Lab_Count")->getString(), "2");
    // Prize 2 holds a single item and no friendship. The preview is reused, so the icon, the name
    // and the third slot left by prize 1 have to be cleared; otherwise slot 1 would hold two
    // icons.
    layer->onViewGuessPrize(TouchType::ENDED, 2);
    EXPECT_EQ(icons(1), 1u) << "the earlier icon went first";
    EXPECT_EQ(icons(2), 0u);
    EXPECT_EQ(in<engine::ui::Text>(preview, "Lab_ItemName2")->getString(), "");
    EXPECT_FALSE(in<engine::ui::Layout>(preview, "Pnl_Item3")->isVisible()) << "no friendship";
    EXPECT_FALSE(in<engine::ui::Text>(preview, "Lab_ItemName3")->isVisible());
    layer->onViewGuessPrize(TouchType::ENDED, 0);
    EXPECT_EQ(in<engine::ui::Text>(preview, "Lab_Count")->getString(), "1") << "a claimed prize previews";
}

TEST_F(LoveDrinkViewTest, BackReturnsToTheHeroView) {
    LoveLayer* layer = openDrink();
    ASSERT_NE(layer, nullptr);
    back(layer);
    // The state changes with the first press while the panels are still moving; a second press in
    // that time must not leave the hero view as well.
    back(layer);
    EXPECT_EQ(layer->state(), LOVE_VIEW_HERO);
    advance(1.2f);
    EXPECT_FALSE(layer->ui().drinkPanel->isVisible());
    EXPECT_TRUE(layer->ui().heroPanel->isVisible());
    EXPECT_TRUE(layer->ui().drinkBtn->isVisible());
}

}  // namespace
