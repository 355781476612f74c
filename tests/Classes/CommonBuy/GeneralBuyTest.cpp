/*
 * Drives the quantity dialog by tapping its buttons and reads the outcome from its labels, the
 * tips raised and the scene's children. open() puts a dialog on the scene with a callback that
 * records the confirmed count, and waits until the entrance is over. press() then taps a button
 * and collects the tips those taps raised. Confirming is checked against the player's gold in
 * MainModel, down to the way to the recharge page and back.
 */
#include "CommonBuy/Screens/GeneralBuy.h"

#include "MainModule/MainModel.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/CustomTips.h"
#include "Utils/Tables/DataFileNames.h"
#include "VipModule/Screens/VipScene.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Text.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/FreshEngine.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/VipLayouts.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GeneralBuyTest : public ::testing::Test {
protected:
    GeneralBuyTest() {
        scene = support::freshEngine();
        support::writeCommonWidgetLayouts(folder.packageRoot());
        support::writeVipLayouts(folder.packageRoot());
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n20074,Cost\n20075,No limit\n20076,Left \n"
                                 "20077, times\n20078,None left\n20079,At least one\n"
                                 "20080,Cannot buy\n");
    }
    ~GeneralBuyTest() override {
        support::freshEngine();
        MainModel::destroyInstance();
    }

    // The callback also notes whether the dialog is still on the scene when it runs. It captures
    // the fixture, which must therefore outlive the dialog.
    GeneralBuy* open(int remaining, int price) {
        GeneralBuy* dialog = GeneralBuy::create(remaining, price, [this](int count) {
            bought.push_back(count);
            stillOpen = inScene<GeneralBuy>();
        });
        scene->addChild(dialog, 1);
        settle();
        return dialog;
    }
    static void frame() { engine::Director::getInstance()->mainLoop(0.02f); }
    // The dialogs' entrance (a scale from 0) ends before their buttons are where they show.
    static void settle() {
        // Fifteen frames of 0.02 seconds pass 0.3 seconds of animation.
        for (int i = 0; i < 15; ++i) frame();
    }
    // Taps the named button of the dialog `times` times; the tips it raised, in order.
    std::vector<std::string> press(GeneralBuy* dialog, const char* name, int times = 1) {
        auto* button = support::widget<engine::ui::Button>(dialog, name);
        std::vector<std::string> tips;
        for (int i = 0; i < times; ++i) {
            // Children beyond this count are taken as raised by the current tap, so a tip still
            // showing from an earlier tap is not reported again.
            const size_t before = scene->getChildrenCount();
            engine::tap(support::aimAt(button));
            frame();
            const auto& children = scene->getChildren();
            for (size_t c = before; c < children.size(); ++c) {
                if (auto* tip = dynamic_cast<CustomTips*>(children[c]); tip && tip->getLabel()) {
                    tips.push_back(tip->getLabel()->getString());
                }
            }
        }
        return tips;
    }
    template <class T>
    bool inScene() const {
        // Asks the director for the running scene instead of using the fixture's pointer, and
        // looks at direct children only.
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (dynamic_cast<T*>(child) != nullptr) return true;
        }
        return false;
    }

    TableFolder folder;
    engine::Scene* scene = nullptr;
    std::vector<int> bought;
    bool stillOpen = false;
};

TEST_F(GeneralBuyTest, StepButtonsFollowTheRemainingPurchases) {
    struct Press {
        const char* button;
        int times;
    };
    // The presses in `before` only bring the dialog to the starting count and their tips are
    // dropped. The expected count and tips belong to `last`.
    struct Case {
        const char* name;
        int remaining;
        std::vector<Press> before;
        Press last;
        int count;
        std::vector<std::string> tips;
    };
    // Every dialog starts at 1, even with none left. Eight +10 and nine +1 make 90, from where +10
    // gives 100; nine +10 make 91, from where +10 goes straight to the limit of 150. A tap that is
    // merely cut short at 100 or 999 raises no tip, while one at the purchase limit, or a minus at
    // 1, does. A minus that would go below 1 stops there: 7 less 10 gives 1.
    const Case cases[] = {
        {"none left, +1", 0, {}, {"btn_jia1", 1}, 1, {"None left"}},
        {"none left, +10", 0, {}, {"btn_jia10", 1}, 1, {"None left"}},
        {"+10 stops at the limit", 5, {}, {"btn_jia10", 1}, 5, {}},
        {"+10 at the limit", 5, {{"btn_jia10", 1}}, {"btn_jia10", 1}, 5, {"None left"}},
        {"+1 at the limit", 5, {{"btn_jia10", 1}}, {"btn_jia1", 1}, 5, {"None left"}},
        {"+1 stops at 100", 150, {}, {"btn_jia1", 110}, 100, {}},
        {"+10 at 90 adds ten", 150, {{"btn_jia10", 8}, {"btn_jia1", 9}}, {"btn_jia10", 1}, 100, {}},
        {"+10 above 90 jumps to the limit", 150, {{"btn_jia10", 9}}, {"btn_jia10", 1}, 150, {}},
        {"no limit, +10 from 100", -1, {{"btn_jia10", 9}, {"btn_jia1", 9}}, {"btn_jia10", 1}, 110, {}},
        {"no limit stops at 999", -1, {}, {"btn_jia10", 101}, 999, {}},
        {"-10 from 7", 10, {{"btn_jia1", 6}}, {"btn_jian10", 1}, 1, {}},
        {"-10 from 25", -1, {{"btn_jia1", 24}}, {"btn_jian10", 1}, 15, {}},
        {"-1 at one", -1, {}, {"btn_jian1", 1}, 1, {"At least one"}},
        {"-10 at one", -1, {}, {"btn_jian10", 1}, 1, {"At least one"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeneralBuy* dialog = open(c.remaining, 25);
        for (const Press& p : c.before) press(dialog, p.button, p.times);
        EXPECT_EQ(press(dialog, c.last.button, c.last.times), c.tips);
        EXPECT_EQ(dialog->getCount(), c.count);
        EXPECT_EQ(dialog->getCountLabel()->getString(), std::to_string(c.count));
        EXPECT_EQ(dialog->getTotalLabel()->getString(), std::to_string(25 * c.count));
        // Taken off so that the next case's taps meet a single dialog.
        dialog->removeFromParent();
        frame();
    }
}

TEST_F(GeneralBuyTest, RemainingLabel) {
    EXPECT_EQ(open(-1, 10)->getRemainingLabel()->getString(), "No limit");
    // The text is put together from table rows 20076 and 20077 with the number between them, so
    // the spaces come from the table.
    EXPECT_EQ(open(5, 10)->getRemainingLabel()->getString(), "Left 5 times");
}

TEST_F(GeneralBuyTest, ConfirmChecksTheGold) {
    struct Case {
        const char* name;
        int remaining;
        int price;
        int plusOnes;
        int gold;
        std::vector<int> bought;
        bool goldDialog;
        std::vector<std::string> tips;
    };
    // Three +1 taps make 4 units, and 4 at 25 cost exactly 100: 100 gold buys, 99 opens the gold
    // dialog. In the last case 999 units cost 2,997,000,000. Held in 32 bits that would wrap to
    // -1,297,967,296, which any amount of gold covers, so the total needs a wider type.
    const Case cases[] = {
        {"enough gold", -1, 25, 3, 100, {4}, false, {}},
        {"one short", -1, 25, 3, 99, {}, true, {}},
        {"none left", 0, 25, 0, 1000, {}, false, {"Cannot buy"}},
        // 999 units at 3 000 000 is past the range of an int: still far too dear.
        {"a total past 32 bits", -1, 3000000, 998, 1000, {}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::freshEngine();
        // The fresh engine brings a new scene, and both open() and press() work through this
        // pointer, so it must be fetched again for each case.
        scene = engine::Director::getInstance()->getRunningScene();
        bought.clear();
        MainModel::getInstance()->getMainParam()->gold = c.gold;
        GeneralBuy* dialog = open(c.remaining, c.price);
        if (c.plusOnes > 0) press(dialog, "btn_jia1", c.plusOnes);
        EXPECT_EQ(press(dialog, "btn_queren"), c.tips);
        EXPECT_EQ(bought, c.bought);
        // Only the callback writes stillOpen, so in a case without a purchase it holds an older
        // value. Where it ran, the purchase is reported before the dialog closes.
        if (!c.bought.empty()) {
            EXPECT_TRUE(stillOpen);
        }
        EXPECT_EQ(inScene<CustomGoldTips>(), c.goldDialog);
        frame();
        // The dialog goes away whatever the outcome: bought, too little gold or none left.
        EXPECT_FALSE(inScene<GeneralBuy>());
    }
}

TEST_F(GeneralBuyTest, RechargeFromTheGoldDialogReturnsToTheCaller) {
    MainModel::getInstance()->getMainParam()->gold = 0;
    GeneralBuy* dialog = open(-1, 25);
    press(dialog, "btn_queren");
    // The gold dialog needs its entrance to finish as well before its recharge button can be aimed
    // at.
    settle();
    ASSERT_TRUE(inScene<CustomGoldTips>());
    CustomGoldTips* tips = nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* found = dynamic_cast<CustomGoldTips*>(child)) tips = found;
    }
    auto* recharge = support::widget<engine::ui::Button>(tips, "btn_chongzhi");
    ASSERT_NE(recharge, nullptr);
    engine::tap(support::aimAt(recharge));
    frame();
    frame();
    auto* vip = dynamic_cast<VipScene*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->getPanel(), Panel_Type_Recharge);
    EXPECT_EQ(vip->getVipLevel(), -1);
    engine::Director::getInstance()->popScene();
    frame();
    frame();
    // Checked first because inScene looks at the running scene: only on the caller's own scene
    // does the next line show that the gold dialog is gone.
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    EXPECT_FALSE(inScene<CustomGoldTips>());
}

}  // namespace
