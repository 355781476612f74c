/*
 * Checks the purchase dialog for single kinds: its labels and pictures, the VIP offer when nothing
 * is left, closing, and the double bonus badge. The player's state has to be set before open(),
 * because the dialog shows figures taken from the models as soon as it is on the scene. After that
 * it is reached by snapshots from CommonBuyModel and by period notices from DoubleBonusModel, and
 * must act only on those of its own kind.
 */
#include "CommonBuy/Screens/LayerCommonBuy.h"

#include "BuyTables.h"
#include "CommonBuy/CommonBuyModel.h"
#include "DoubleBonus/DoubleBonusModel.h"
#include "ToolModule/CustomTips.h"
#include "Utils/Model/ObserverParam.h"
#include "VipModule/Screens/VipScene.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/FreshEngine.h"

#include <gtest/gtest.h>

namespace {

class LayerCommonBuyTest : public ::testing::Test {
protected:
    LayerCommonBuyTest() {
        scene = support::freshEngine();
        writeBuyTables(folder);
    }
    ~LayerCommonBuyTest() override {
        support::freshEngine();
        MainModel::destroyInstance();
        VipModel::destroyInstance();
        DoubleBonusModel::destroyInstance();
    }

    // Opened on the running scene as the callers do.
    LayerCommonBuy* open(COMMON_BUY_TYPE kind) {
        // No frames are run here: labels and visibility can be read at once, and only a test that
        // taps has to wait for the animation.
        LayerCommonBuy* dialog = LayerCommonBuy::create(kind);
        scene->addChild(dialog);
        return dialog;
    }
    static void frame() { engine::Director::getInstance()->mainLoop(0.02f); }
    bool hasTip(const std::string& text) const {
        for (engine::Node* child : scene->getChildren()) {
            auto* tip = dynamic_cast<CustomTips*>(child);
            if (tip && tip->getLabel() && tip->getLabel()->getString() == text) return true;
        }
        return false;
    }
    // Compares addresses and never looks into the dialog, so it can be asked about one that has
    // already been closed and released.
    bool isOpen(LayerCommonBuy* dialog) const {
        for (engine::Node* child : scene->getChildren()) {
            if (child == dialog) return true;
        }
        return false;
    }
    // Counts instead of stopping at the first match, so that a badge added twice shows up. Each
    // comparison adds 0 or 1.
    static int badges(const LayerCommonBuy* dialog) {
        int count = 0;
        for (engine::Node* child : dialog->getUi().imgDi->getChildren()) {
            count += child->getName() == LayerCommonBuy::kBadgeName;
        }
        return count;
    }
    // Hands over the address of its own parameter, which is valid only during the call: a receiver
    // has to read the kind before it returns.
    static void notifyPeriod(int id, DOUBLE_BONUS_TYPE kind) {
        DoubleBonusModel::onTimeOut(static_cast<DOUBLE_BONUS_LISTENER_TIME_OUT_TYPE>(id), &kind);
    }

    TableFolder folder;
    engine::Scene* scene = nullptr;
};

// VIP 3 allows 20 and 17 are used, which leaves 3. The multi purchase covers those 3: 3 times 30
// gold is 90, and 3 times 1000 coins is 3000.
TEST_F(LayerCommonBuyTest, CoinDialogShowsTodaysCountPriceAndMultiBuy) {
    setPlayer(3, 17, 1000);
    LayerCommonBuy* dialog = open(COMMON_BUY_COIN);
    const tagUI_Common_Buy& ui = dialog->getUi();
    EXPECT_EQ(ui.labCount1->getString(), "(3/20)");
    EXPECT_EQ(ui.labCount2->getString(), "30");
    EXPECT_EQ(ui.labCount3->getString(), "1000");
    EXPECT_EQ(ui.labMultiCount->getString(), "Buy 3 times");
    EXPECT_EQ(ui.labMultiGold->getString(), "90");
    EXPECT_EQ(ui.labMultiCoin->getString(), "3000");
    EXPECT_TRUE(ui.btnBuy->isVisible());
    EXPECT_TRUE(ui.btnMultiBuy->isVisible());
    EXPECT_FALSE(ui.btnOk->isVisible());
    EXPECT_FALSE(ui.multiPanel->isVisible());
    EXPECT_FALSE(ui.vipPanel->isVisible());
    EXPECT_EQ(ui.vipLabTips1->getString(), "Coin tip");
    EXPECT_EQ(ui.imgVip->getTextureName(), "Image/UIVip/VipLv/img_vip_3.png");
}

TEST_F(LayerCommonBuyTest, PowerDialogShowsItsPicturesAndButtons) {
    setPlayer(0, 0, 1000);
    const tagUI_Common_Buy& ui = open(COMMON_BUY_POWER)->getUi();
    EXPECT_EQ(ui.imgTitle->getTextureName(), "Image/UiNewbuy/Title/img_goumaitili.png");
    EXPECT_EQ(ui.imgCoin->getTextureName(), "Image/Icon/global/img_tili.png");
    EXPECT_EQ(ui.labCount1->getString(), "(2/2)");
    EXPECT_TRUE(ui.btnOk->isVisible());
    EXPECT_FALSE(ui.btnBuy->isVisible());
    // The power layout has no multi-purchase panel, so the pointer stays null and must be checked
    // before use for this kind.
    EXPECT_EQ(ui.multiPanel, nullptr);
}

TEST_F(LayerCommonBuyTest, NothingLeftAtTheTopVipLevelShowsTheTipAndCloses) {
    setPlayer(4, 0, 1000);
    // Set separately because setPlayer fills in only the coin count. Level 4 allows 4 power
    // purchases and is the table's last level, so there is no better one to offer.
    MainModel::getInstance()->getTradingStatus()->powerNum = 4;
    LayerCommonBuy* dialog = open(COMMON_BUY_POWER);
    EXPECT_FALSE(dialog->getUi().mainPanel->isVisible());
    EXPECT_TRUE(hasTip("Nothing more today"));
    // Hiding the panel and showing the tip happen at once, but the dialog remains a child of the
    // scene until the next frame.
    EXPECT_TRUE(isOpen(dialog));
    frame();
    EXPECT_FALSE(isOpen(dialog));
}

// Level 1 allows 5 coin purchases and all are used. Level 2 allows no more, so the offer names
// level 3 with its 20. Unlike the case without a better level, the dialog stays open and waits for
// an answer.
TEST_F(LayerCommonBuyTest, NothingLeftOffersTheFirstVipLevelThatRaisesTheLimit) {
    setPlayer(1, 5, 1000);
    LayerCommonBuy* dialog = open(COMMON_BUY_COIN);
    const tagUI_Common_Buy& ui = dialog->getUi();
    EXPECT_FALSE(ui.mainPanel->isVisible());
    EXPECT_TRUE(ui.vipPanel->isVisible());
    EXPECT_EQ(ui.vipImgVip->getTextureName(), "Image/UIVip/VipLv/img_vip_3.png");
    EXPECT_EQ(ui.vipLabCount->getString(), "VIP allows 20 times");
    frame();
    EXPECT_TRUE(isOpen(dialog));
}

TEST_F(LayerCommonBuyTest, GoingToRechargePushesTheRechargePageAndCloses) {
    setPlayer(1, 5, 1000);
    LayerCommonBuy* dialog = open(COMMON_BUY_COIN);
    for (int i = 0; i < 15; ++i) frame();  // the offer's pop-in
    engine::ui::Button* recharge = dialog->getUi().btnVipOk;
    engine::tap(support::aimAt(recharge));
    frame();
    frame();
    auto* vip = dynamic_cast<VipScene*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->getPanel(), Panel_Type_Recharge);
    EXPECT_EQ(vip->getVipLevel(), -1);
    // The push left the caller's scene paused before the deferred close ran: it runs on
    // the way back.
    engine::Director::getInstance()->popScene();
    frame();
    frame();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    EXPECT_FALSE(isOpen(dialog));
}

TEST_F(LayerCommonBuyTest, SnapshotOfAnotherKindIsIgnored) {
    setPlayer(3, 17, 1000);
    LayerCommonBuy* dialog = open(COMMON_BUY_COIN);
    // The model sends this to its observers whatever kind they show. Without comparing the kind,
    // the coin dialog would take over the power figures and show (2/2).
    CommonBuyModel::getInstance()->updateData(COMMON_BUY_POWER);
    EXPECT_EQ(dialog->getUi().labCount1->getString(), "(3/20)");
    EXPECT_EQ(dialog->getBuyData().type, COMMON_BUY_COIN);
}

TEST_F(LayerCommonBuyTest, DoubleBonusBadgeFollowsPeriodsOfItsOwnKindOnly) {
    setPlayer(0, 0, 1000);
    LayerCommonBuy* power = open(COMMON_BUY_POWER);
    // Both dialogs are open together, so a notice for one kind can be seen to leave the other
    // alone.
    LayerCommonBuy* coin = open(COMMON_BUY_COIN);
    // This bonus belongs to no purchase kind, so neither dialog may react to it.
    notifyPeriod(DOUBLE_BONUS_OPENED, DOUBLE_BONUS_BARRIER_EASY);
    EXPECT_EQ(badges(power), 0);
    notifyPeriod(DOUBLE_BONUS_OPENED, DOUBLE_BONUS_BUY_POWER);
    // A repeated opening notice must not add a second badge.
    notifyPeriod(DOUBLE_BONUS_OPENED, DOUBLE_BONUS_BUY_POWER);
    EXPECT_EQ(badges(power), 1);
    EXPECT_EQ(badges(coin), 0);
    EXPECT_EQ(support::child(power->getUi().imgDi, LayerCommonBuy::kBadgeName)->getPosition(),
              engine::Vec2(300.0f + 200.0f, 200.0f + 5.0f));
    notifyPeriod(DOUBLE_BONUS_ENDED, DOUBLE_BONUS_BUY_POWER);
    EXPECT_EQ(badges(power), 0);
}

}  // namespace
