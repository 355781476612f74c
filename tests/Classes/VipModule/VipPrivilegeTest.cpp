/*
 * Checks the privilege page: the scrolling row of level buttons, the experience title, the dots on
 * unbought boxes and the purchase of a level's gift box. Most tests open a screen with a chosen
 * list reply and read its widgets; those that need several player states open further screens over
 * the first. A purchase goes from the buy button to the server and back into the model, which
 * marks the box as bought before the page is redrawn and the reward shown.
 */
#include "Classes/VipModule/VipScreen.h"
#include "ToolModule/PopReward.h"
#include "Widget/HeroShow/LayerGetCard.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "support/Found.h"

#include <gtest/gtest.h>

namespace {

using namespace vipscreen;

class VipPrivilegeTest : public VipScreenTest {
protected:
    // Looks only at the direct children of the running scene and returns the first of type T, or
    // null. Something nested deeper is not found.
    template <class T>
    static T* inScene() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }
    // The level doubles as the index into the buttons, and at() throws when there is no such
    // button.
    static void select(VipLayer* layer, int level) {
        click(layer, layer->getVipLvButtons().at(level), VipLayer::VIP_WIDGET_LEVEL);
    }
    static void buy(VipLayer* layer) { click(layer, layer->getUi().btnBuyGift, VipLayer::VIP_WIDGET_BUY_GIFT); }
    // A second screen over the first, drawn from the list that is already in.
    VipLayer* reopen(int vipLevel, int vipExp, int gold, int level = -1) {
        // Level, experience and gold are written straight into the player's data, so no login or
        // reply is needed. With level left at -1 the page opens on the player's own level.
        MainParam* player = MainModel::getInstance()->getMainParam();
        player->vipLevel = vipLevel;
        player->vipexp = vipExp;
        player->gold = gold;
        VipScene* scene = VipScene::createScene(Panel_Type_Vip, level);
        engine::Director::getInstance()->pushScene(scene);
        frame();
        return support::present(scene->getLayer(), "the layer of the scene");
    }
};

TEST_F(VipPrivilegeTest, TheLevelRowScrollsSoTheSelectedLevelShows) {
    struct Case {
        int level;
        float innerX;
    };
    ASSERT_NE(open(Panel_Type_Vip), nullptr);
    // Up to level 6 the row need not move. The two farther cases fit 100 units for each level
    // beyond it: (10 - 6) * 100 = 400 and (15 - 6) * 100 = 900, negative because the container
    // moves left.
    for (const Case& c : {Case{6, 0}, Case{10, -400}, Case{15, -900}}) {
        SCOPED_TRACE(c.level);
        VipLayer* layer = reopen(3, 350, 100, c.level);
        // Gives the scroll time to arrive before the position is read, with half a unit of
        // tolerance.
        advance(0.1f);
        EXPECT_EQ(layer->getSelectVipLv(), c.level);
        EXPECT_NEAR(layer->getUi().scrollVipLv->getInnerContainerPosition().x, c.innerX, 0.5f);
        EXPECT_EQ(layer->getVipLvButtons()[c.level]->getBrightStyle(), engine::ui::Widget::BrightStyle::HIGHLIGHT);
    }
}

TEST_F(VipPrivilegeTest, TheTitleShowsTheExperienceToTheNextLevel) {
    VipLayer* layer = open(Panel_Type_Vip);
    ASSERT_NE(layer, nullptr);
    // Level 4 starts at 400 experience, so 400 - 350 = 50 are to go and the bar stands at 350 /
    // 400 = 87.5 percent.
    EXPECT_EQ(layer->getUi().labVipExpNum->getString(), "350/400");
    EXPECT_EQ(layer->getUi().labVipNextLv->getString(), "50");
    EXPECT_FLOAT_EQ(layer->getUi().barVipExp->getPercent(), 87.5f);
    EXPECT_EQ(layer->getUi().imgVipNextLv->getTextureName(), "Image/UIVip/VipLv/img_small_vip4.png");

    // Beyond the top level's experience: nothing left to reach, a full bar.
    layer = reopen(15, 2000, 100);
    EXPECT_EQ(layer->getUi().labVipNextLv->getString(), "0");
    EXPECT_FLOAT_EQ(layer->getUi().barVipExp->getPercent(), 100.0f);
    // There is no level 16 to point to, so the picture stays at 15.
    EXPECT_EQ(layer->getUi().imgVipNextLv->getTextureName(), "Image/UIVip/VipLv/img_small_vip15.png");
}

TEST_F(VipPrivilegeTest, DotsMarkTheUnboughtBoxesUpToThePlayersLevel) {
    VipLayer* layer = open(Panel_Type_Vip, -1, listReply(true, -1, R"(,"boxList":[1])"));
    ASSERT_NE(layer, nullptr);
    std::string dots;
    for (engine::ui::Button* button : layer->getVipLvButtons()) dots += button->getChildByName("buy_flag") ? "1" : "0";
    // The player is at level 3 and box 1 is bought. Dots therefore stand at 0, 2 and 3, and none
    // from level 4 upwards.
    EXPECT_EQ(dots, "1011000000000000");
    // The privilege text of two lines keeps the view's height.
    EXPECT_FLOAT_EQ(layer->getUi().scrollVipInfo->getInnerContainerSize().height, support::kVipInfoHeight);
    EXPECT_EQ(layer->getUi().imgPrivilegeLv->getTextureName(), "Image/UIVip/VipLv/img_viptequan3.png");
}

TEST_F(VipPrivilegeTest, GoldEqualToThePriceBuysTheBoxAndItsHeroShows) {
    vipworld::loginPlayer(4, 450, 40);
    // The reply repeats the level and experience of the login, because a list reply overwrites
    // both in the model.
    VipLayer* layer = open(Panel_Type_Vip, -1, R"({"result":1,"data":{"vipLevel":4,"vipExp":450,"vipbuy":1}})");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getUi().labPrice->getString(), "40");
    server.answer(VipController::kVipBuy, R"({"result":1,"data":{"gold":0}})");
    buy(layer);
    ASSERT_TRUE(runUntil([&] { return VipModel::getInstance()->getVipInfo(4).bought; }));
    EXPECT_EQ(server.records().back().json, R"({"vipId":4})");
    // The server's answer holds only the gold that is left. Which box it was for is known from the
    // level kept here when buying.
    EXPECT_EQ(VipLayer::m_curBuyVipLv, 4);
    frame();
    EXPECT_TRUE(layer->getUi().imgBought->isVisible());
    EXPECT_FALSE(layer->getUi().btnBuyGift->isVisible());
    const auto* pop = inScene<PopReward>();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->getEntryCount(), 2u);
    EXPECT_NE(inScene<LayerGetCard>(), nullptr);
}

TEST_F(VipPrivilegeTest, AShortPurseOrLevelBuysNothing) {
    VipLayer* layer = open(Panel_Type_Vip, -1, listReply(false, -1));
    ASSERT_NE(layer, nullptr);
    // One less than the price of 30 for level 3. The gold is changed behind the screen's back, so
    // the event is sent by hand.
    MainModel::getInstance()->getMainParam()->gold = 29;
    VipModel::getInstance()->notify(VIP_EVENT_PAY_RESULT);
    buy(layer);
    EXPECT_EQ(support::takeTip(), "Not enough gold");

    // Level 5 is above the player's 3, and its price of 50 is also more than the 29 gold. The tip
    // speaks of the level, so that check comes before the purse.
    select(layer, 5);
    buy(layer);
    EXPECT_EQ(support::takeTip(), "VIP5 opens this box");
    EXPECT_EQ(sent(VipController::kVipBuy), 0u);

    // With pay open the purse leads to the recharge page.
    layer = open(Panel_Type_Vip, -1, listReply(true, -1));
    // A list is already in, so the new screen does not ask for one. The request is sent here to
    // bring the reply that opens pay.
    VipController::sendGetVipListMsg();
    ASSERT_TRUE(runUntil([&] { return VipModel::getInstance()->getIsOpenPay(); }));
    buy(layer);
    ASSERT_EQ(support::popups().size(), 1u);
    CustomPop* pop = support::popups()[0];
    EXPECT_EQ(pop->getText(), "Recharge now?");
    // Confirms the popup by calling its handler with Ok, which turns the page to recharge and
    // still sends no purchase.
    pop->onBtnClicked(pop, TouchType::ENDED, CustomRetType::Ok);
    EXPECT_TRUE(layer->getUi().pnlPay->isVisible());
    EXPECT_FALSE(layer->getUi().pnlPrivilege->isVisible());
    EXPECT_EQ(sent(VipController::kVipBuy), 0u);
}

TEST_F(VipPrivilegeTest, LevelsMissingFromTheTableCannotBeChosen) {
    // The table now ends at level 9. The row keeps its sixteen buttons, but those for 10 to 15 are
    // disabled, so a level without data cannot be selected.
    vipworld::writeTables(folder, std::string(vipworld::kPayHead) + vipworld::kPayRows, vipworld::vipRows(10));
    vipworld::loginPlayer(3, 350, 100);
    VipLayer* layer = open(Panel_Type_Vip);
    ASSERT_NE(layer, nullptr);
    std::string enabled;
    for (engine::ui::Button* button : layer->getVipLvButtons()) enabled += button->isEnabled() ? "1" : "0";
    EXPECT_EQ(enabled, "1111111111000000");
}

}  // namespace
