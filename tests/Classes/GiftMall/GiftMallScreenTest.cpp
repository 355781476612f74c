/*
 * Drives the gift mall against a loopback server with a set clock: tabs and cards, buying, the
 * windows for rewards and heroes, the countdown and the contents tip. open() sets the list reply,
 * pushes the scene and waits until the layer has its lists; the tests then call the layer's
 * handlers directly and read the cards by package id. What is on sale depends on the package
 * fields and on two UserDefault flags, and a card leaves when the panel is rebuilt. Controllers
 * and models are singletons, so each test ends by destroying them.
 */
#include "Classes/Communication/LinkFixture.h"
#include "GiftMall/GiftMallController.h"
#include "GiftMall/GiftMallModel.h"
#include "GiftMall/GiftPopController.h"
#include "GiftMall/GiftPopModel.h"
#include "GiftMall/Screens/GiftMallItemTipInfo.h"
#include "GiftMall/Screens/GiftMallLayer.h"
#include "GiftMall/Screens/GiftMallScene.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/ToolModel.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/HeroShow/LayerGetCard.h"
#include "engine/Director.h"
#include "engine/UserDefault.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/ServerClock.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/GiftMallLayouts.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::ui::Helper;

constexpr long kNow = 1767139200;

// Builds the JSON of one package. limit minus bought is the number of purchases left, as with
// package 33, where 5 - 4 = 1; seconds is the time left. The price is fixed at 120, which the
// buying test depends on. A refTyp of -2 marks a come-back package, -3 an online-time one.
std::string package(int id, int list, int seconds, int limit, int bought, int refTyp = 0, int buyState = 0) {
    return R"({"id":)" + std::to_string(id) + R"(,"actTyp":)" + std::to_string(list) + R"(,"tips":"Pack )" +
           std::to_string(id) + R"(","reward":"Contents","price":"120","shengyuTime":)" + std::to_string(seconds) +
           R"(,"limitNum":)" + std::to_string(limit) + R"(,"buyCount":)" + std::to_string(bought) +
           R"(,"refTyp":)" + std::to_string(refTyp) + R"(,"packageBuyStatu":)" + std::to_string(buyState) +
           R"(,"actInfo":"1001;5|1002;1"})";
}

// Lists 7, 3 and 5 in that order: list 3 holds three packages on sale (31 with one purchase
// left), list 5 four that stay off the panel: no time, sold out, come-back and online-time
// packages not yet let in.
const std::string kLists =
    R"({"result":1,"data":{"PackageList":[{"id":7,"tips":"Seven"},{"id":3,"tips":"Three","actInfo":"Daily"},)"
    R"({"id":5,"tips":"Five"}],"PackageInfoList":[)" +
    package(31, 3, 1, 1, 0) + "," + package(32, 3, 600, 2, 0) + "," + package(33, 3, 60, 5, 4) + "," +
    package(51, 5, 0, 1, 0) + "," + package(52, 5, 60, 1, 1) + "," + package(53, 5, 60, 1, 0, -2, 0) + "," +
    package(54, 5, 60, 1, 0, -3, 0) + "," + package(71, 7, 60, 1, 0) + "]}}";

class GiftMallScreenTest : public linktest::LinkTest {
protected:
    GiftMallScreenTest() {
        clock.start(kNow);
        // The packages' actInfo names tools 1001 and 1002; 5001 and 5002 are the heroes of the
        // get-card test.
        folder.writePackageTable(DATA_TOOL, "id,itemTyp,itemName,resId,itemQua\n1001,1,Potion,1001,1\n"
                                            "1002,1,Scroll,1002,1\n5001,4,Blade,5001,3\n5002,4,Bow,5002,3\n");
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n20117,Gold\n");
        DataManager::destroyInstance();
        support::writeGiftMallLayouts(folder.packageRoot());
        support::writeCommonWidgetLayouts(folder.packageRoot());
        // These flags are kept outside the fixture. Clearing them makes packages 53 and 54 start
        // hidden, whatever another test has set.
        engine::UserDefault::getInstance()->setBoolForKey("ComeBackMainSecene_GiftPop", false);
        engine::UserDefault::getInstance()->setBoolForKey("UserLoginTime_giftPop", false);
        connect();
    }
    // The scenes go first, with a frame to finish, so that no mall layer is left when the
    // controllers and models it uses are destroyed. The clock and the folder are members and
    // outlast this body.
    ~GiftMallScreenTest() override {
        engine::Director::getInstance()->popToRootScene();
        frame();
        GiftMallController::destroyInstance();
        GiftPopController::destroyInstance();
        GiftMallModel::destroyInstance();
        GiftPopModel::destroyInstance();
        ToolModel::destroyInstance();
    }
    // The mall pushed over the running scene, its list request answered.
    GiftMallLayer* open(const std::string& lists = kLists) {
        // Set before the scene is pushed, because the mall asks for its lists on its own. The
        // reply needs at least one list, or the wait below fails.
        server.answer(GiftMallController::kGiftList, lists);
        GiftMallScene* scene = support::present(GiftMallScene::create(), "the gift mall scene");
        engine::Director::getInstance()->pushScene(scene);
        GiftMallLayer* layer = support::present(scene->getLayer(), "the gift mall");
        support::bound({{"Op_ListView", layer->getUi().opListView}, {"Scroll_item", layer->getUi().scrollItem}});
        EXPECT_TRUE(runUntil([&] { return !layer->getLists().empty(); }));
        return layer;
    }
    static std::vector<std::string> captions(const GiftMallLayer* layer) {
        std::vector<std::string> out;
        for (engine::ui::Widget* tab : layer->getUi().opListView->getItems())
            out.push_back(support::widget<engine::ui::Text>(tab, "name")->getString());
        return out;
    }
    // k is the position on screen, not the list id: tab 0 is list 3 here. With too few tabs, at()
    // throws instead of reading past the end.
    static engine::ui::CheckBox* tab(const GiftMallLayer* layer, size_t k) {
        return support::widget<engine::ui::CheckBox>(layer->getUi().opListView->getItems().at(k), "proItme");
    }
    // The package ids of the cards shown, left to right.
    static std::vector<int> cards(const GiftMallLayer* layer) {
        std::vector<int> out;
        // Hidden children are skipped, so a card that is kept but not shown does not count.
        for (engine::Node* child : layer->getUi().scrollItem->getInnerContainer()->getChildren())
            if (child->isVisible()) out.push_back(child->getTag());
        return out;
    }
    static engine::Node* card(const GiftMallLayer* layer, int id) {
        return support::present(layer->findCard(id), "the card of package " + std::to_string(id));
    }
    static float innerWidth(const GiftMallLayer* layer) {
        return layer->getUi().scrollItem->getInnerContainerSize().width;
    }
    // Collects the scene's direct children of type T, which is where reward, hero and tip windows
    // are added; anything nested deeper is not found.
    template <class T>
    static std::vector<T*> inScene() {
        std::vector<T*> out;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) out.push_back(found);
        return out;
    }
    // Returns a copy, so a test has to call it again to see a change, and may alter the result
    // without touching the layer. An unknown id gives an item with default values.
    static GIFTMALL_INFO_ITEM packageOf(const GiftMallLayer* layer, int id) {
        for (const GIFTMALL_SORT_ITEM& list : layer->getLists())
            for (const GIFTMALL_INFO_ITEM& item : list.packages)
                if (item.id == id) return item;
        return {};
    }
    size_t sent(int command) const {
        size_t count = 0;
        for (int request : requests()) count += request == command;
        return count;
    }

    TableFolder folder;
    support::ServerClock clock;
};

TEST_F(GiftMallScreenTest, TheTabsFollowTheListIdsAndThePanelShowsOnlyPackagesOnSale) {
    GiftMallLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(sent(GiftMallController::kGiftList), 1u);
    // The reply has the lists as 7, 3, 5; the tabs are sorted by id, which makes list 3 the one
    // opened first.
    EXPECT_EQ(captions(layer), (std::vector<std::string>{"Three", "Five", "Seven"}));
    EXPECT_EQ(layer->getSelectedListId(), 3);
    EXPECT_TRUE(tab(layer, 0)->isSelected());
    // The chosen tab takes no touches, so it cannot be chosen again by a tap; it gets them back
    // once another tab is selected.
    EXPECT_FALSE(tab(layer, 0)->isTouchEnabled());
    EXPECT_EQ(layer->getUi().labTips->getString(), "Daily");
    EXPECT_EQ(cards(layer), (std::vector<int>{31, 32, 33}));
    EXPECT_FLOAT_EQ(innerWidth(layer), support::kGiftRowWidth);
    const auto* second = card(layer, 32);
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->getPositionX() - card(layer, 31)->getPositionX(), support::kGiftCardWidth + 16);
    EXPECT_EQ(support::widget<engine::ui::Text>(card(layer, 33), "Lab_buyNum")->getString(), "1");

    // Four packages widen the row even when none of them is on sale.
    layer->onTabSelected(tab(layer, 1), 5);
    EXPECT_TRUE(cards(layer).empty());
    EXPECT_FALSE(layer->getUi().imgItem1->isVisible());
    EXPECT_FLOAT_EQ(innerWidth(layer), 4 * (support::kGiftCardWidth + 16));
    EXPECT_TRUE(tab(layer, 0)->isTouchEnabled());
    EXPECT_FALSE(tab(layer, 0)->isSelected());

    // The come-back and online-time packages show once their flags are set.
    engine::UserDefault::getInstance()->setBoolForKey("ComeBackMainSecene_GiftPop", true);
    // The flag is read while the panel is built, so the same list has to be selected again before
    // package 53 can appear.
    layer->onTabSelected(tab(layer, 1), 5);
    EXPECT_EQ(cards(layer), std::vector<int>{53});
    engine::UserDefault::getInstance()->setBoolForKey("UserLoginTime_giftPop", true);
    layer->onTabSelected(tab(layer, 1), 5);
    EXPECT_EQ(cards(layer), (std::vector<int>{53, 54}));
}

TEST_F(GiftMallScreenTest, BuyingNeedsThePriceInGoldAndThePurchaseShowsTheRewardsAndRemovesASoldOutCard) {
    GiftMallLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    MainModel::getInstance()->getMainParam()->gold = 119;
    layer->onBuy(packageOf(layer, 31));
    frame();
    EXPECT_EQ(sent(GiftMallController::kBuy), 0u);
    bool goldTips = false;
    for (engine::Node* child : layer->getChildren()) goldTips = goldTips || dynamic_cast<CustomGoldTips*>(child);
    EXPECT_TRUE(goldTips);

    // Exactly the price is enough, where 119 was one short and brought up the gold tip without a
    // request.
    MainModel::getInstance()->getMainParam()->gold = 120;
    // changeInfo is what reaches the bag, showItem what the reward window lists. Their entries
    // differ, one against two, so the checks below can tell them apart.
    server.answer(GiftMallController::kBuy,
                  R"({"result":1,"data":{"packageId":31,"changeInfo":{"gold":0,"itemList":[{"id":801,)"
                  R"("templateId":1001,"stack":5,"amount":5,"stat":"I"}]},"showItem":[{"itemId":11001,"amount":10},)"
                  R"({"itemId":1001,"amount":5}],"petIdList":[]}})");
    layer->onBuy(packageOf(layer, 31));
    // The limit of package 31 is 1, so a buyCount of 1 sells it out and its card has to go without
    // the tab being selected again.
    ASSERT_TRUE(runUntil([&] { return packageOf(layer, 31).buyCount == 1; }));
    EXPECT_EQ(server.records().back().json, R"({"PackageId":31})");
    EXPECT_EQ(cards(layer), (std::vector<int>{32, 33}));
    frame();
    const std::vector<PopReward*> pops = inScene<PopReward>();
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0]->getEntryCount(), 2u);
    // The mall's purchase reached the bag once.
    ASSERT_NE(ToolModel::getInstance()->GetToolInfoBytemplateId(1001), nullptr);
    EXPECT_EQ(ToolModel::getInstance()->GetToolInfoBytemplateId(1001)->stack, 5);
}

TEST_F(GiftMallScreenTest, EachGainedHeroShowsOnceInReplyOrder) {
    // A reference to the model's own list, so the test sees each call take the first hero off:
    // 5001, 5002, then 5002, then nothing. With the list empty, the third call adds no window.
    std::vector<int>& heroes = GiftMallModel::getInstance()->getPetIdList();
    heroes = {5001, 5002};
    showGiftMallGetCard();
    frame();
    ASSERT_EQ(inScene<LayerGetCard>().size(), 1u);
    EXPECT_EQ(heroes, std::vector<int>{5002});
    showGiftMallGetCard();
    frame();
    EXPECT_EQ(inScene<LayerGetCard>().size(), 2u);
    EXPECT_TRUE(heroes.empty());
    showGiftMallGetCard();
    frame();
    EXPECT_EQ(inScene<LayerGetCard>().size(), 2u);
}

TEST_F(GiftMallScreenTest, ATickLongerThanTheTimeLeftLeavesThePackageAsItIs) {
    GiftMallLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getEndTimeStamp(), kNow + 600);
    // Package 31 has 1 second left, less than the 2 that pass, and stays at 1 instead of going to
    // -1. Package 32 goes from 600 to 598 in the same call.
    layer->timeTick(2);
    EXPECT_EQ(packageOf(layer, 31).shengyuTime, 1);
    EXPECT_EQ(packageOf(layer, 32).shengyuTime, 598);
    const auto* countdown = support::widget<engine::ui::Text>(card(layer, 32), "Lab_daojishi");
    EXPECT_EQ(countdown->getString(), StringFormat::convertSecToFormatTime(598));
    // A tick equal to the time left does count: 1 - 1 = 0.
    layer->timeTick(1);
    EXPECT_EQ(packageOf(layer, 31).shengyuTime, 0);
    // The card stays until the panel is rebuilt.
    EXPECT_NE(layer->findCard(31), nullptr);
    // Selecting the same list again rebuilds the panel, and with 0 seconds left package 31 is no
    // longer on sale.
    layer->onTabSelected(tab(layer, 0), 3);
    EXPECT_EQ(layer->findCard(31), nullptr);
}

TEST_F(GiftMallScreenTest, TheTipSizesItsBoxToTheContentsAndAnyTouchClosesIt) {
    // 45 characters at size 22 measure 495: three lines.
    const std::string contents(45, 'a');
    EXPECT_FLOAT_EQ(GiftMallItemTipInfo::textHeight(contents), 105);
    // An empty text still takes up 45, so the box does not collapse when a package has no
    // contents.
    EXPECT_FLOAT_EQ(GiftMallItemTipInfo::textHeight(""), 45);
    GiftMallLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    GIFTMALL_INFO_ITEM item = packageOf(layer, 32);
    // Changes the copy alone; the tip has to show the item it is handed, not the one in the
    // layer's lists.
    item.reward = contents;
    layer->onPrizeTouch(item);
    std::vector<GiftMallItemTipInfo*> tips = inScene<GiftMallItemTipInfo>();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips.at(0)->getLocalZOrder(), 999);
    EXPECT_FLOAT_EQ(tips.at(0)->getBox()->getContentSize().width, 320);
    EXPECT_FLOAT_EQ(tips.at(0)->getBox()->getContentSize().height, 220);
    EXPECT_EQ(tips.at(0)->getBody()->getString(), "    " + contents);
    // The handler gets neither touch nor event, so closing cannot depend on where the touch was.
    tips.at(0)->onTouchEnded(nullptr, nullptr);
    frame();
    EXPECT_TRUE(inScene<GiftMallItemTipInfo>().empty());
}

}  // namespace
