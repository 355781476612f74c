/*
 * Drives the gift view through its touch handlers and checks three things together: the request
 * sent, the hero and gift data in the model, and what the list and panels show. A short press
 * gives one gift, while a held one counts gifts up locally, raising goodwill and level before the
 * server knows, and sends a single request on release. Replies then bring the gain, the hero's
 * answer and any level reward. Gift positions passed to the handlers refer to the sorted list, so
 * they differ between the two heroes.
 */
#include "LoveScreenFixture.h"

#include "CommonBuy/Screens/GeneralBuy.h"
#include "LoveModule/Screens/LoveGoodWillPrize.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextAtlas.h"
#include "platform/JavaSide.h"
#include "support/Popups.h"
#include "support/PurchaseReports.h"
#include "support/SentBodies.h"

#include <gtest/gtest.h>

namespace {

using namespace lovejson;

constexpr int kRose = 6201, kLily = 6202, kWine = 6203;

// The gift view of hero 3101 (level 1, goodwill 40 of 100), or of 3102 at the top level.
class LoveGiftViewTest : public LoveScreenTest {
protected:
    // The Java side is shared by the whole process, so calls recorded by an earlier test would
    // otherwise be counted as purchases here.
    LoveGiftViewTest() {
        platform::JavaSide::getInstance()->reset();
        support::answerPurchaseReports();
    }
    ~LoveGiftViewTest() override { platform::JavaSide::getInstance()->reset(); }

    static Json::Value gift(int id, int amount) {
        Json::Value out;
        out["templateId"] = id;
        out["amount"] = amount;
        out["resCount"] = -1;
        out["price"] = 20;
        return out;
    }
    // The gifts are listed in the reverse of the order expected for the first hero, so that an
    // unsorted list would be noticed. The Lily has amount 0 to give one row without stock.
    static Json::Value world(int roses = 3) {
        Json::Value data = heroList({hero(LoveTables::kFirst, 1, 40), hero(LoveTables::kSecond, 5)});
        data["giftList"] = list({gift(kWine, 1), gift(kLily, 0), gift(kRose, roses)});
        return data;
    }
    LoveLayer* openGifts(int heroId = LoveTables::kFirst, int roses = 3) {
        LoveLayer* layer = open(world(roses));
        if (layer == nullptr) return nullptr;
        choose(layer, heroId);
        press(layer, layer->ui().giftBtn);
        advance(1.0f);
        return layer;
    }
    static std::vector<int> order(LoveLayer* layer) {
        std::vector<int> out;
        // Each cell carries its gift's id as tag, which makes the order readable without comparing
        // names.
        for (engine::ui::Widget* cell : layer->ui().giftList->getItems()) out.push_back(cell->getTag());
        return out;
    }
    static engine::ui::Widget* cell(LoveLayer* layer, int index) { return layer->ui().giftList->getItem(index); }
    static std::string text(engine::Node* root, const char* name) {
        auto* label = in<engine::ui::Text>(root, name);
        // A missing label yields "?", so the comparison fails with a readable text instead of
        // following a null pointer.
        return label != nullptr ? label->getString() : "?";
    }
    static UIToolHeader* icon(engine::ui::Widget* cell) {
        return dynamic_cast<UIToolHeader*>(
            in<engine::ui::Layout>(cell, "Pnl_icon")->getChildByName(LoveLayer::kGiftIcon));
    }
    // Level and goodwill are the hero's state after the gift, gain is what the gift added, and
    // left is the remaining stock. Here giftList is one gift object, not an array as in the hero
    // list.
    static Json::Value sent(int hero, int level, int goodWill, int gain, int giftId, int left) {
        Json::Value data;
        data["groGoodwill"] = gain;
        // Qualified because the parameter named hero hides the function of the same name.
        data["qingyuan"] = lovejson::hero(hero, level, goodWill);
        data["giftList"] = gift(giftId, left);
        return data;
    }
    // The rising labels are children of the gift panel and are removed when they have finished, so
    // an empty result later means that they are gone.
    std::vector<std::string> floating(LoveLayer* layer) {
        std::vector<std::string> out;
        for (engine::Node* child : layer->ui().giftPanel->getChildren()) {
            if (child->getName() == "UIqingyuanAdd") out.push_back(text(child, "Lab_value"));
        }
        return out;
    }
};

TEST_F(LoveGiftViewTest, GiftsAreOrderedByWhatTheyGiveThisHero) {
    LoveLayer* layer = openGifts();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->state(), LOVE_VIEW_GIFT);
    EXPECT_EQ(layer->ui().giftBoard->getPosition(), layer->ui().giftBoardPos);
    EXPECT_EQ(order(layer), (std::vector<int>{kRose, kLily, kWine}));
    // Sorted by gain for this hero: 30, 10, 0. The Lily keeps its middle place although none is
    // owned; missing stock changes just its button from giving to buying.
    const std::vector<std::string> gains = {"+30", "+10", "+0"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(text(cell(layer, i), "Lab_num"), gains[i]) << "the Rose is good before bad";
        EXPECT_EQ(in<engine::ui::ImageView>(cell(layer, i), "Image_96")->isVisible(), i == 0);
        EXPECT_EQ(in<engine::ui::Button>(cell(layer, i), "Btn_buy")->isVisible(), i == 1) << "no Lily left";
        EXPECT_EQ(in<engine::ui::Button>(cell(layer, i), "Btn_give")->isVisible(), i != 1);
    }
    EXPECT_EQ(text(cell(layer, 0), "Lab_name"), "Rose");
    EXPECT_EQ(icon(cell(layer, 0))->getNum(), 3);
}

TEST_F(LoveGiftViewTest, ATapGivesOneAndTheReplyFloatsTheGainWithTheHerosAnswer) {
    LoveLayer* layer = openGifts();
    ASSERT_NE(layer, nullptr);
    // The figures fit one Rose: goodwill 40 + 30 = 70, and 3 - 1 = 2 roses left.
    ASSERT_TRUE(exchange(LoveController::kSendGift, accepted(sent(LoveTables::kFirst, 1, 70, 30, kRose, 2)), [&] {
        layer->onGiftSend(TouchType::BEGAN, LoveTables::kFirst, kRose, 0);
        layer->onGiftSend(TouchType::ENDED, LoveTables::kFirst, kRose, 0);
    }));
    EXPECT_EQ(support::textsOf(server, LoveController::kSendGift),
              (std::vector<std::string>{R"({"count":1,"itemId":6201,"petId":3101})"}));
    EXPECT_EQ(floating(layer), (std::vector<std::string>{"+30"}));
    EXPECT_EQ(layer->talkText(), "Lovely!");
    EXPECT_EQ(icon(cell(layer, 0))->getNum(), 2);
    EXPECT_EQ(in<engine::ui::TextAtlas>(layer->ui().favourPanel, "AtlasLabel_24")->getString(), "70");
    advance(1.0f);
    EXPECT_TRUE(floating(layer).empty());
}

TEST_F(LoveGiftViewTest, AtTheTopLevelNothingIsGiven) {
    LoveLayer* layer = openGifts(LoveTables::kSecond);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(order(layer).front(), kLily) << "this hero likes lilies";
    (void)support::takeTip();
    // Position 1, because lilies come first for this hero.
    layer->onGiftSend(TouchType::BEGAN, LoveTables::kSecond, kRose, 1);
    layer->onGiftSend(TouchType::ENDED, LoveTables::kSecond, kRose, 1);
    EXPECT_EQ(support::takeTip(), "At the top");
    layer->onGiftSend(TouchType::BEGAN, LoveTables::kSecond, kRose, 1);
    // The press is held past the 0.5 s at which counting would begin, so the top level is refused
    // on this path too and not just for a short tap.
    advance(0.6f);
    EXPECT_EQ(support::takeTip(), "At the top");
    layer->onGiftSend(TouchType::ENDED, LoveTables::kSecond, kRose, 1);
    frame();
    // Neither the tap nor the held press may have sent anything.
    EXPECT_TRUE(support::textsOf(server, LoveController::kSendGift).empty());
}

TEST_F(LoveGiftViewTest, AHeldPressCountsOnePerTickWithinTheOwnedGiftsAndSendsThemAtOnce) {
    LoveLayer* layer = openGifts();
    ASSERT_NE(layer, nullptr);
    LOVE_HERO_INFO* hero = model()->getHeroByHeroId(LoveTables::kFirst);
    layer->onGiftSend(TouchType::BEGAN, LoveTables::kFirst, kRose, 0);
    // Still under 0.5 s: the press could yet be a tap, so neither the count nor the goodwill has
    // moved.
    advance(0.48f);
    EXPECT_EQ(layer->sendCount(), 0);
    EXPECT_EQ(hero->goodWill, 40);
    advance(0.06f);
    EXPECT_EQ(layer->sendCount(), 1) << "counting from the second frame after 0.5 s";
    // One Rose is applied locally, 40 + 30 = 70, with no reply from the server involved.
    EXPECT_EQ(hero->goodWill, 70);
    // A hero-list reply re-sorts the gifts meanwhile: the held one is found again by its id.
    std::swap(model()->getLoveGiftInfoVec()->front(), model()->getLoveGiftInfoVec()->back());
    advance(0.04f);
    EXPECT_EQ(layer->sendCount(), 2);
    EXPECT_EQ(hero->level, 2) << "70 + 30 is level 1's 100";
    // The rise uses up the full 100, so the new level starts from 0.
    EXPECT_EQ(hero->goodWill, 0);
    (void)support::takeTip();
    // Long enough for more than one further tick, yet the count stops at 3 because no more roses
    // are owned. The third brings the goodwill from 0 to 30.
    advance(0.2f);
    EXPECT_EQ(layer->sendCount(), 3) << "three roses owned";
    EXPECT_EQ(support::takeTip(), "No more gifts");
    EXPECT_EQ(hero->goodWill, 30);
    // The row offers buying already, while the finger is still down and nothing has been sent: the
    // local stock has reached 0.
    EXPECT_TRUE(in<engine::ui::Button>(cell(layer, 0), "Btn_buy")->isVisible());
    // Releasing sends the whole count in one request and does not add the one gift of a short tap.
    layer->onGiftSend(TouchType::ENDED, LoveTables::kFirst, kRose, 0);
    ASSERT_TRUE(runUntil([&] { return !support::textsOf(server, LoveController::kSendGift).empty(); }));
    EXPECT_EQ(support::textsOf(server, LoveController::kSendGift),
              (std::vector<std::string>{R"({"count":3,"itemId":6201,"petId":3101})"}));
}

TEST_F(LoveGiftViewTest, ARiseOfTwoLevelsBringsBothLevelsFriendshipToThePopUp) {
    LoveLayer* layer = openGifts();
    ASSERT_NE(layer, nullptr);
    // Prepared beforehand because the rise makes the screen ask for the hero list a second time.
    server.answer(LoveController::kHeroList, accepted(world()));
    ASSERT_TRUE(exchange(LoveController::kSendGift, accepted(sent(LoveTables::kFirst, 3, 10, 270, kRose, 0)), [&] {
        layer->onGiftSend(TouchType::BEGAN, LoveTables::kFirst, kRose, 0);
        layer->onGiftSend(TouchType::ENDED, LoveTables::kFirst, kRose, 0);
    }));
    LoveGoodWillPrize* prize = nullptr;
    for (engine::Node* child : layer->getChildren()) {
        if (auto* found = dynamic_cast<LoveGoodWillPrize*>(child)) prize = found;
    }
    ASSERT_NE(prize, nullptr);
    // Guards the back() calls below, which need at least one reward.
    ASSERT_FALSE(model()->getLoveGiftReeardVec()->empty());
    EXPECT_EQ(model()->getLoveGiftReeardVec()->back().patchItemId, LoveTables::kFriendShipItem);
    // Going from level 1 to 3 passes two levels, and their friendship is added up into one entry
    // instead of two.
    EXPECT_EQ(model()->getLoveGiftReeardVec()->back().patchAmount, 30) << "levels 1 and 2";
    // The first request was made when the screen opened, the second follows the rise.
    EXPECT_TRUE(runUntil([&] { return support::textsOf(server, LoveController::kHeroList).size() == 2; }))
        << "asked again";
}

TEST_F(LoveGiftViewTest, AReplyAfterANewPressFloatsItsGainWithoutAnAnswer) {
    LoveLayer* layer = openGifts();
    ASSERT_NE(layer, nullptr);
    const std::string before = layer->talkText();
    server.answer(LoveController::kSendGift, accepted(sent(LoveTables::kFirst, 1, 70, 30, kRose, 2)));
    layer->onGiftSend(TouchType::BEGAN, LoveTables::kFirst, kRose, 0);
    layer->onGiftSend(TouchType::ENDED, LoveTables::kFirst, kRose, 0);
    // The loop that handles replies has not run since the release, so this second press is already
    // down when the first gift's reply arrives.
    layer->onGiftSend(TouchType::BEGAN, LoveTables::kFirst, kRose, 0);
    const size_t heard = recorder.heard.size();
    ASSERT_TRUE(runUntil([&] { return recorder.heard.size() > heard; }));
    // The reply must not disturb the new press, whose own count has not begun. The gain still
    // floats, but the hero's text stays as it was, unlike after a single tap.
    EXPECT_EQ(layer->sendCount(), 0);
    EXPECT_EQ(floating(layer), (std::vector<std::string>{"+30"}));
    EXPECT_EQ(layer->talkText(), before);
    // Gives the press that is still open its closing event before the test ends.
    layer->onGiftSend(TouchType::CANCELED, LoveTables::kFirst, kRose, 0);
}

TEST_F(LoveGiftViewTest, BuyingAsksForTheCountAndReportsThePurchase) {
    LoveLayer* layer = openGifts();
    ASSERT_NE(layer, nullptr);
    layer->onGiftBuyBtn(TouchType::BEGAN, kLily, 1);
    layer->onGiftBuyBtn(TouchType::ENDED, kLily, 1);
    bool dialog = false;
    // The flag comes first in the condition, so once the dialog is found the remaining children
    // are not cast.
    for (engine::Node* child : layer->getChildren()) dialog = dialog || dynamic_cast<GeneralBuy*>(child) != nullptr;
    EXPECT_TRUE(dialog);
    Json::Value bought;
    bought["templateId"] = kLily;
    bought["amount"] = 2;
    bought["resCount"] = -1;
    (void)support::takeTip();
    // Only the count is passed, as if chosen in the dialog. The Lily's id in the request below
    // therefore has to be remembered from the press on the buy button, which must come first.
    ASSERT_TRUE(exchange(LoveController::kBuyGift, accepted(bought), [&] { layer->onGiftBuy(2); }));
    EXPECT_EQ(support::textsOf(server, LoveController::kBuyGift),
              (std::vector<std::string>{R"({"amount":2,"itemId":6202,"module":2})"}));
    EXPECT_EQ(support::takeTip(), "Bought 2 of Lily");
    // The stock went from 0 to 2, so the row stays in its place and switches from buying back to
    // giving.
    EXPECT_TRUE(in<engine::ui::Button>(cell(layer, 1), "Btn_give")->isVisible());
    EXPECT_FALSE(in<engine::ui::Button>(cell(layer, 1), "Btn_buy")->isVisible());
    EXPECT_EQ(icon(cell(layer, 1))->getNum(), 2);
    std::vector<platform::JavaCall> purchases;
    for (const platform::JavaCall& call : platform::JavaSide::getInstance()->calls()) {
        if (call.method == "onPurchase") purchases.push_back(call);
    }
    // Exactly one report for two gifts: the purchase is reported once, not per piece.
    ASSERT_EQ(purchases.size(), 1u);
}

TEST_F(LoveGiftViewTest, BackReturnsToTheHeroViewOnceTheBoardHasLeft) {
    LoveLayer* layer = openGifts();
    ASSERT_NE(layer, nullptr);
    back(layer);
    // The state changes at once, but until the board has left a further press does nothing. Once
    // it has gone, the same press leads on to the main view.
    EXPECT_EQ(layer->state(), LOVE_VIEW_HERO);
    back(layer);
    EXPECT_EQ(layer->state(), LOVE_VIEW_HERO) << "the board is still leaving";
    advance(1.0f);
    EXPECT_FALSE(layer->ui().giftPanel->isVisible());
    EXPECT_TRUE(layer->ui().giftBtn->isVisible());
    EXPECT_TRUE(layer->ui().attributePanel->isVisible());
    EXPECT_EQ(layer->talkText(), "Hello again.");
    back(layer);
    EXPECT_EQ(layer->state(), LOVE_VIEW_MAIN);
}

}  // namespace
