/*
 * Buys coins and energy through the buy dialog against a loopback server and checks the request,
 * the player's record, the dialog and the head bar. The fixture sets up a player whose numbers the
 * expected values derive from. The helpers work on the running scene: open() adds a dialog to it,
 * tap() touches a button, shown() tells which dialog is still there. Replies are either set as
 * answers beforehand or pushed by hand, which lets a test choose their order.
 */
#include "Classes/CommonBuy/BuyTables.h"
#include "Classes/Communication/LinkFixture.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "ToolModule/CustomGoldTips.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Aim.h"

#include <gtest/gtest.h>

namespace {

using linktest::LinkTest;

// The buy dialog against the loopback game server, at VIP 3 (20 coin purchases a day),
// 17 of them made today, with a head bar of type 1 on the same scene.
class CoinPurchaseTest : public LinkTest {
protected:
    CoinPurchaseTest() {
        writeBuyTables(folder);
        // The expected values follow from these numbers: 20 - 17 leaves 3 purchases, 3 at 30 gold
        // cost 90, and 1000 - 90 leaves the 910 of the reply.
        setPlayer(3, 17, 1000);
        MainModel::getInstance()->getMainParam()->coin = 200;
        scene = engine::Director::getInstance()->getRunningScene();
    }

    LayerCommonBuy* open(COMMON_BUY_TYPE kind) {
        LayerCommonBuy* dialog = LayerCommonBuy::create(kind);
        scene->addChild(dialog);
        advance(0.3f);  // past the pop-in
        return dialog;
    }
    void tap(engine::ui::Widget* button) {
        // A null button ends this helper, but the calling test goes on.
        ASSERT_NE(button, nullptr);
        engine::tap(support::aimAt(button));
        frame(0.02f);
    }
    template <class T>
    T* shown() const {
        // Looks at the scene's direct children and returns the first match; null means that no
        // such dialog is open.
        for (engine::Node* child : scene->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }
    std::vector<std::string> bodiesOf(int command) const {
        std::vector<std::string> bodies;
        // Filtered by command, so requests made while connecting do not disturb the comparison.
        for (const auto& record : server.records()) {
            if (record.command == command) bodies.push_back(record.json);
        }
        return bodies;
    }

    TableFolder folder;
    engine::Scene* scene = nullptr;
};

TEST_F(CoinPurchaseTest, MultiBuySendsTheTimesAndTheReplyUpdatesPlayerDialogAndHeadBar) {
    server.answer(12025, R"({"result":1,"data":{"coin":3200,"gold":910}})");
    connect();
    LayerCommHeadInfo* bar = LayerCommHeadInfo::create(nullptr, HEAD_INFO_TYPE_ALL_PVP);
    scene->addChild(bar);
    LayerCommonBuy* dialog = open(COMMON_BUY_COIN);
    EXPECT_EQ(dialog->getUi().labMultiGold->getString(), "90");

    tap(dialog->getUi().btnMultiBuy);
    ASSERT_TRUE(dialog->getUi().multiPanel->isVisible());
    advance(0.3f);
    tap(dialog->getUi().btnMultiOk);
    ASSERT_TRUE(runUntil([&] { return recorder.has(12025); }));
    // The times are the 3 purchases left today, taken without any input in the panel.
    EXPECT_EQ(bodiesOf(12025), (std::vector<std::string>{R"({"times":3})"}));
    EXPECT_FALSE(dialog->getUi().multiPanel->isVisible());

    EXPECT_EQ(MainModel::getInstance()->getMainParam()->coin, 3200);
    EXPECT_EQ(MainModel::getInstance()->getMainParam()->gold, 910);
    EXPECT_EQ(MainModel::getInstance()->getTradingStatus()->coinNum, 20);
    EXPECT_EQ(dialog->getUi().labCount1->getString(), "(0/20)");
    // Checked before time is advanced, while the action still runs; the label's final text is read
    // 0.4 s later.
    EXPECT_GT(bar->getSlot(2).label->getNumberOfRunningActions(), 0) << "the coin pulses";
    advance(0.4f);
    EXPECT_EQ(bar->getSlot(2).label->getString(), "3200");
    EXPECT_EQ(bar->getSlot(1).label->getString(), "910");
    EXPECT_NE(shown<LayerCommonBuy>(), nullptr) << "the dialog stays open after a purchase";
}

TEST_F(CoinPurchaseTest, OnlyGoldBelowThePriceOpensTheGoldDialogInsteadOfSending) {
    struct Case {
        const char* name;
        int gold;  // one coin purchase costs 30
        bool goldDialog;
    };
    // The first case must stay first: it expects no 12025 request at all, and the second one sends
    // it.
    const Case cases[] = {
        {"ten short", 20, true},
        {"exactly the price", 30, false},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainModel::getInstance()->getMainParam()->gold = c.gold;
        LayerCommonBuy* dialog = open(COMMON_BUY_COIN);
        tap(dialog->getUi().btnBuy);
        EXPECT_EQ(shown<CustomGoldTips>() != nullptr, c.goldDialog);
        if (c.goldDialog) {
            frame(0.02f);
            EXPECT_EQ(shown<LayerCommonBuy>(), nullptr);
            advance(0.2f);
            EXPECT_TRUE(bodiesOf(12025).empty());
            // The scene is shared by both cases, so a gold dialog left open would make the next
            // shown() find it.
            if (CustomGoldTips* tips = shown<CustomGoldTips>()) tips->removeFromParent();
        } else {
            // No answer is set for 12025 here, so the dialog is seen while it still waits.
            EXPECT_TRUE(runUntil([&] { return !bodiesOf(12025).empty(); }));
            EXPECT_EQ(bodiesOf(12025), (std::vector<std::string>{R"({"times":1})"}));
            EXPECT_NE(shown<LayerCommonBuy>(), nullptr) << "the dialog stays open for the reply";
        }
    }
}

TEST_F(CoinPurchaseTest, AReplyIsAppliedOnlyByTheDialogThatAskedAndOnlyForItsCommand) {
    connect();
    MainModel::getInstance()->getMainParam()->energy = 2;
    LayerCommonBuy* energy = open(COMMON_BUY_ENERGY);
    open(COMMON_BUY_ENERGY);  // a second dialog of the same kind that asked nothing
    tap(energy->getUi().btnOk);
    ASSERT_TRUE(waitForRequests(2));
    EXPECT_EQ(requests().back(), 12024);
    // A power reply while the energy dialog waits for its own is no energy purchase.
    server.push(12023, R"({"result":1,"data":{"power":88,"gold":1}})");
    // Pushed after the power reply, so waiting for it also covers that one.
    server.push(12024, R"({"result":1,"data":{"energy":9,"gold":970}})");
    ASSERT_TRUE(runUntil([&] { return recorder.has(12024); }));

    const MainParam* record = MainModel::getInstance()->getMainParam();
    EXPECT_EQ(record->energy, 9);
    EXPECT_EQ(record->gold, 970);
    // Power is the telling value: the gold of 1 from the power reply would be overwritten by 970
    // anyway, but a power of 88 would remain.
    EXPECT_EQ(record->power, 0);
    // Two energy dialogs are open; had both applied the reply, the count would be 2.
    EXPECT_EQ(MainModel::getInstance()->getTradingStatus()->energyNum, 1);
}

}  // namespace
