/*
 * Drives the new-server activity screen with a scripted server, a controlled clock and small
 * written tables. The fixture prepares tables, layouts, hero and gold before connecting; open()
 * then pushes the scene and waits for the main information, after which tests press buttons
 * through the layer's click handler and wait for replies by command. The results are read from the
 * layer's rows and widgets, from the running scene's children and from the purchases caught on
 * their way to Java. Replies are handled while frames run, so the order of a press and a wait
 * decides what the screen shows when an answer arrives.
 */
#include "Classes/Communication/LinkFixture.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/MainModel.h"
#include "MainModule/Screens/MainCityScene.h"
#include "NewAreaActivity/NewAreaActivityController.h"
#include "NewAreaActivity/NewAreaActivityModel.h"
#include "NewAreaActivity/Screens/NewAreaActivityLayer.h"
#include "NewAreaActivity/Screens/NewAreaActivityScene.h"
#include "SDK/TalkingData.h"
#include "Tactics/Screens/SceneTactics.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/PopReward.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/StringFormat.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "platform/JavaSide.h"
#include "support/Found.h"
#include "support/Popups.h"
#include "support/SentBodies.h"
#include "support/ServerClock.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/NewAreaActivityLayouts.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr int kNow = 1767225600;

// Wraps data in a successful reply; refusals would need another result value.
std::string ok(const std::string& data) { return R"({"result":1,"data":)" + data + "}"; }

// Day 3, tab 1: 7 and 5 claimable, 3 in progress, 1 and 9 claimed; tab 2: 20 to 22, 21
// leading to tactics; tab 3: 30; tab 4: the offer 40 (five potions for 30 gold, limit 5).
const char* const kTable =
    "id,labName,labShow,show,refTyp,amount1,amount2,price,actInfo,item,skip\n"
    "1,Tasks,1,3,3,2,,,One,1001;1,-1\n"
    "3,Tasks,1,3,3,4,,,Three,1001;1,-1\n"
    "5,Tasks,1,3,3,2,,,Five,\"11001;50|1001;2\",-1\n"
    "7,Tasks,1,3,3,2,,,Seven,1001;1,-1\n"
    "9,Tasks,1,3,3,2,,,Nine,1001;1,-1\n"
    "20,Growth,2,3,22,200000,,,Coins,1001;1,-1\n"
    "21,Growth,2,3,3,3,,,Tactics,1001;1,10\n"
    "22,Growth,2,3,8,1,,,Secret,\"1001;1|1002;1|4101;1|11002;9\",-1\n"
    "30,Third,3,3,3,1,,,Alone,1001;1,-1\n"
    "40,Offer,4,3,4,1001;5,5,200|30,Potions,1001;5,-1\n"
    "50,Later,1,5,1,5,,,Later,1001;1,-1\n";

// The countdown 90061 is 86400 + 3600 + 60 + 1 seconds, shown as 1d1h1m1s. Task 3 stands at 1 of 4
// and task 20 at 120000 of 200000. The offer 40 has been bought 3 times out of 5, which leaves 2.
const char* const kDayThree =
    R"({"countdown":90061,"curday":3,"closeDate":1767400000,"doinList":[{"id":3,"amount":1},{"id":20,"amount":120000}],)"
    R"("active3List":[5,7],"finish3List":[1,9],"buycount":[{"id":40,"count":3}]})";

// The new-server screen against the loopback game server; the main hero is level 40, the
// player holds 30 gold.
class NewAreaActivityLayerTest : public linktest::LinkTest {
protected:
    NewAreaActivityLayerTest() {
        folder.writePackageTable(DATA_NEWAREA_ACTIVITY, kTable);
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10150,d\n20030,h\n10152,m\n10153,s\n10159,Not yet\n20234,Bought\n"
                                 "20259,Day \n20260, offer\n20261,Closed day\n20263,Not started\n");
        folder.writePackageTable(DATA_FUNCTION_LEVEL, "id,avlLv\n10034,10\n");
        folder.writePackageTable(DATA_TOOL, "id,itemName,resId,itemTyp,locat,maxSta,itemQua\n1001,Potion,501,1,1,99,2\n"
                                 "1002,Ore,502,1,1,99,2\n4101,Chip,503,1,1,99,2\n11001,Gold,504,1,1,99,2\n"
                                 "11002,Coin,505,1,1,99,2\n");
        // Dropped after the tables are written, so that the next use of the data manager reads
        // them and not what an earlier test loaded.
        DataManager::destroyInstance();
        support::writeNewAreaActivityFiles(folder.packageRoot());
        support::writeCommonWidgetLayouts(folder.packageRoot());
        Json::Value heroes;
        reply::parse(R"([{"id":1,"templateId":41099,"type":1,"level":40}])", heroes);
        HeroModel::getInstance()->updateData(heroes);
        // Exactly the price of offer 40, so a purchase is just possible and one gold less is
        // refused.
        MainModel::getInstance()->getMainParam()->gold = 30;
        platform::JavaSide::getInstance()->setStaticMethod(
            TalkingData::kJavaClass, "onPurchase", "(Ljava/lang/String;ID)V",
            [this](const std::vector<platform::JavaValue>& args) {
                // Keeps the name and the price and skips the middle argument. Offer 40 on day 3
                // gives "Day 3 offer 30", its words coming from texts 20259 and 20260.
                purchases.push_back(args[0].asString() + " " + std::to_string(static_cast<int>(args[2].asDouble())));
                return platform::JavaValue();
            });
        clock.start(kNow);
        connect();
    }
    ~NewAreaActivityLayerTest() override {
        // The frame after the pop lets the scene change happen, so the screen is left before the
        // controller and models it works with are destroyed.
        engine::Director::getInstance()->popToRootScene();
        frame();
        NewAreaActivityController::destroyInstance();
        NewAreaActivityModel::destroyInstance();
        HeroModel::destroyInstance();
    }

    // Sets the answer, pushes the scene and returns once the main information has been heard. It
    // also stores the layer that press, row, rowIds and locked use, so those may be called only
    // after it or after a test has set layer itself.
    NewAreaActivityLayer* open(const std::string& data = kDayThree) {
        server.answer(NewAreaActivityController::kMainInfo, ok(data));
        NewAreaActivityScene* scene = support::present(NewAreaActivityScene::create(), "NewAreaActivityScene");
        engine::Director::getInstance()->pushScene(scene);
        layer = scene->getLayer();
        waitFor(NewAreaActivityController::kMainInfo);
        return layer;
    }
    void waitFor(int command) {
        // Counts from the moment of the call, so it must be called before the reply is handled:
        // one heard earlier does not end the wait. Replies and pushes both count.
        const size_t before = heard(command);
        EXPECT_TRUE(runUntil([&] { return heard(command) > before; }));
        frame();
    }
    size_t heard(int command) const {
        size_t n = 0;
        for (const auto& h : recorder.heard) n += h.command == command ? 1 : 0;
        return n;
    }
    // Calls the click handler directly with a finished touch. Hidden or disabled buttons can
    // therefore be pressed too, which tests the handler's own checks and not the widget's.
    void press(engine::Ref* sender, int tag) { layer->onBtnClicked(sender, TouchType::ENDED, tag); }
    std::vector<int> rowIds() const {
        std::vector<int> ids;
        for (const actItem& item : layer->getActItems()) ids.push_back(item.id);
        return ids;
    }
    // Finds a row by its id. The reference points into the layer's list, so fetch the row again
    // after anything that rebuilds the list, such as a tab change or a claim.
    const actItem& row(int id) const {
        for (const actItem& item : layer->getActItems())
            if (item.id == id) return item;
        // Something to refer to when the id is missing, so the failure is recorded without
        // returning a dangling reference.
        static const actItem none;
        ADD_FAILURE() << "no row " << id;
        return none;
    }
    // Looks at the direct children of the running scene and gives the first reward pop-up, or null
    // when there is none.
    static PopReward* reward() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* pop = dynamic_cast<PopReward*>(child)) return pop;
        return nullptr;
    }
    // Takes the day from 1 to 7 and subtracts one for the button's index. A button without a lock
    // picture counts as open.
    bool locked(int day) const {
        engine::Node* lock = layer->getDayButtons().at(day - 1)->getChildByName("IMG_LOCK");
        return lock && lock->isVisible();
    }

    support::ServerClock clock;
    TableFolder folder;
    NewAreaActivityLayer* layer = nullptr;
    std::vector<std::string> purchases;
};

TEST_F(NewAreaActivityLayerTest, TheStateComesOnTheNextFrameAndOpensTheCurrentDayWithLaterDaysLocked) {
    server.answer(NewAreaActivityController::kMainInfo, ok(kDayThree));
    NewAreaActivityScene* scene = NewAreaActivityScene::create();
    ASSERT_NE(scene, nullptr);
    engine::Director::getInstance()->pushScene(scene);
    layer = scene->getLayer();
    // Nothing has been sent yet right after the push: the request goes out once frames run, which
    // waitFor does.
    EXPECT_TRUE(support::textsOf(server, NewAreaActivityController::kMainInfo).empty());
    waitFor(NewAreaActivityController::kMainInfo);
    EXPECT_EQ(support::textsOf(server, NewAreaActivityController::kMainInfo), (std::vector<std::string>{""}));
    // The selected day counts from zero, so 2 is day 3, while the selected label counts from one.
    EXPECT_EQ(layer->getSelectedDay(), 2);
    EXPECT_EQ(layer->getSelectedLabel(), 1);
    EXPECT_TRUE(layer->getDayButtons()[2]->isHighlighted());
    EXPECT_FALSE(layer->getDayButtons()[2]->isEnabled());
    EXPECT_TRUE(layer->getLabelButtons()[0]->isHighlighted());
    for (int day = 1; day <= 7; ++day) EXPECT_EQ(locked(day), day > 3) << day;
    EXPECT_EQ(layer->getUi().labTime->getString(), "1d1h1m1s");
    EXPECT_TRUE(layer->getDayButtons()[2]->getChildByName("Img_GetFlagByDay")->isVisible());

    // Index 4 is day five, still locked on day three: the press yields the tip and leaves the
    // selection alone.
    press(layer->getDayButtons()[4], 9);
    EXPECT_EQ(support::takeTip(), "Not yet");
    EXPECT_EQ(layer->getSelectedDay(), 2);
}

TEST_F(NewAreaActivityLayerTest, ClaimableRowsComeFirstThenOpenOnesThenClaimedEachByIdAndStandTenApart) {
    ASSERT_NE(open(), nullptr);
    // Claimable 5 and 7, then 3 in progress, then 1 and 9 claimed. Row 50 shares the tab but
    // belongs to day 5, so it is absent.
    EXPECT_EQ(rowIds(), (std::vector<int>{5, 7, 3, 1, 9}));
    EXPECT_TRUE(row(5).btnGet->isVisible());
    EXPECT_TRUE(row(5).btnGet->isEnabled());
    EXPECT_TRUE(row(1).imgGetFlag->isVisible());
    EXPECT_EQ(row(1).labTask->getString(), "");
    EXPECT_EQ(row(3).labTask->getString(), "(1/4)");
    EXPECT_FALSE(row(3).btnGet->isEnabled()) << "no destination: a greyed claim";
    EXPECT_FALSE(row(3).btnGo->isVisible());

    press(layer->getLabelButtons()[1], 2);
    EXPECT_EQ(rowIds(), (std::vector<int>{20, 21, 22}));
    // Each row takes 100 points and a gap of 10, so three need 3 x 110 = 330. The first row stands
    // 10 below the top at 320, and the next ones 110 lower each time, at 210 and 100.
    EXPECT_FLOAT_EQ(layer->getUi().scrollViewAct->getInnerContainerSize().height, 330.0f);
    EXPECT_FLOAT_EQ(row(20).row->getPositionY(), 320.0f);
    EXPECT_FLOAT_EQ(row(21).row->getPositionY(), 210.0f);
    EXPECT_FLOAT_EQ(row(22).row->getPositionY(), 100.0f);
    EXPECT_EQ(row(20).labTask->getString(),
              StringFormat::formatNumber(120000, false) + "/" + StringFormat::formatNumber(200000, false));
    EXPECT_EQ(row(22).labTask->getString(), "") << "kind 8 shows no progress";
    // Row 21 has a destination in its skip column, so an unfinished task shows the go button where
    // row 3 showed a greyed claim.
    EXPECT_TRUE(row(21).btnGo->isVisible());
    EXPECT_FALSE(row(21).btnGet->isVisible());
    for (int k = 0; k < 3; ++k) EXPECT_NE(row(22).props[k]->getChildByTag(NewAreaActivityLayer::kIconTag), nullptr);

    press(layer->getLabelButtons()[2], 3);
    // One row would need 110 points, less than the view's 300, and the inner height does not
    // shrink below the view.
    EXPECT_FLOAT_EQ(layer->getUi().scrollViewAct->getInnerContainerSize().height, 300.0f) << "one row keeps the view";
}

TEST_F(NewAreaActivityLayerTest, AClaimSendsTheIdAndItsReplyShowsTheClaimedRowsPrizes) {
    ASSERT_NE(open(), nullptr);
    server.answer(NewAreaActivityController::kGetReward, ok(R"({"taskId":5,"buycount":0,"changeInfo":{"gold":80}})"));
    press(row(5).btnGet, NewAreaActivityLayer::TAG_GET);
    waitFor(NewAreaActivityController::kGetReward);
    EXPECT_EQ(support::bodiesOf(server, NewAreaActivityController::kGetReward).at(0)["taskId"].asInt(), 5);
    PopReward* pop = reward();
    ASSERT_NE(pop, nullptr);
    // Row 5 pays two rewards, 50 of item 11001 and 2 of item 1001, hence two entries.
    EXPECT_EQ(pop->getEntryCount(), 2u);
    // Task 5 has moved from the claimable rows to the claimed ones, where it sorts by id between 1
    // and 9.
    EXPECT_EQ(rowIds(), (std::vector<int>{7, 3, 1, 5, 9}));
    EXPECT_TRUE(purchases.empty());
}

TEST_F(NewAreaActivityLayerTest, APurchaseAnsweredAfterItsTabWasLeftShowsNoPrizesOfAnotherRow) {
    ASSERT_NE(open(), nullptr);
    // A first claim that succeeds gives the layer a claimed row it could confuse with the later
    // purchase.
    server.answer(NewAreaActivityController::kGetReward, ok(R"({"taskId":7,"changeInfo":{}})"));
    press(row(7).btnGet, NewAreaActivityLayer::TAG_GET);
    waitFor(NewAreaActivityController::kGetReward);
    // Removes the first pop-up, so that the final check can find only one made by the purchase
    // reply.
    engine::Director::getInstance()->getRunningScene()->removeChild(reward());
    press(layer->getLabelButtons()[3], 4);
    server.answer(NewAreaActivityController::kGetReward, ok(R"({"taskId":40,"buycount":1,"changeInfo":{}})"));
    press(layer->getUi().btnBuy, NewAreaActivityLayer::TAG_BUY);
    // Leaves the offer's tab before any frame runs, so the purchase reply arrives while tab 1 is
    // showing.
    press(layer->getLabelButtons()[0], 1);
    waitFor(NewAreaActivityController::kGetReward);
    EXPECT_EQ(reward(), nullptr);
    // The purchase is still reported although its tab is gone: the report does not depend on what
    // the screen shows.
    EXPECT_EQ(purchases, (std::vector<std::string>{"Day 3 offer 30"}));
}

TEST_F(NewAreaActivityLayerTest, GoingToAPushedSceneKeepsTheDayAndTabForOneReturn) {
    ASSERT_NE(open(), nullptr);
    press(layer->getLabelButtons()[1], 2);
    press(row(21).btnGo, NewAreaActivityLayer::TAG_GO);
    frame();
    ASSERT_NE(dynamic_cast<SceneTactics*>(engine::Director::getInstance()->getRunningScene()), nullptr);
    engine::Director::getInstance()->popScene();
    frame();
    // Coming back asks for the main information again, and the answer set in open() serves a
    // second time.
    waitFor(NewAreaActivityController::kMainInfo);
    EXPECT_EQ(layer->getSelectedLabel(), 2);
    EXPECT_TRUE(layer->getLabelButtons()[1]->isHighlighted());
    EXPECT_EQ(rowIds(), (std::vector<int>{20, 21, 22}));
    // The same data now arrives as a push. With the kept tab already used up, the screen falls
    // back to the first one.
    server.push(NewAreaActivityController::kMainInfo, ok(kDayThree));
    waitFor(NewAreaActivityController::kMainInfo);
    EXPECT_EQ(layer->getSelectedLabel(), 1) << "restored once only";
}

TEST_F(NewAreaActivityLayerTest, TheOfferShowsItsLimitsBuysWithExactGoldAndEndsBought) {
    ASSERT_NE(open(), nullptr);
    press(layer->getLabelButtons()[3], 4);
    EXPECT_TRUE(layer->getUi().imgFlashSale->isVisible());
    EXPECT_FALSE(layer->getUi().scrollViewAct->isVisible());
    EXPECT_EQ(layer->getUi().labLimit1->getString(), "5");
    // The limit of 5 less the 3 bought in the main information.
    EXPECT_EQ(layer->getUi().labLimit2->getString(), "2");
    EXPECT_EQ(layer->getUi().labCurrentPrice->getString(), "30");
    EXPECT_EQ(layer->getUi().labItemName->getString(), "Potion");
    // In a claim reply buycount is what remains, unlike in the main information, where count is
    // what was bought. The label therefore goes from 2 to 1.
    server.answer(NewAreaActivityController::kGetReward, ok(R"({"taskId":40,"buycount":1,"changeInfo":{"gold":0}})"));
    press(layer->getUi().btnBuy, NewAreaActivityLayer::TAG_BUY);
    waitFor(NewAreaActivityController::kGetReward);
    EXPECT_EQ(purchases, (std::vector<std::string>{"Day 3 offer 30"}));
    EXPECT_EQ(support::takeTip(), "Bought");
    // The offer shows as bought and loses its button even though one purchase is left.
    EXPECT_TRUE(layer->getUi().imgBought->isVisible());
    EXPECT_FALSE(layer->getUi().btnBuy->isVisible());
    EXPECT_EQ(layer->getUi().labLimit2->getString(), "1");

    MainModel::getInstance()->getMainParam()->gold = 29;
    // The buy button is hidden by now, but press reaches the handler anyway. With 29 gold against
    // a price of 30 it must show the gold tips and leave no purchase pending.
    press(layer->getUi().btnBuy, NewAreaActivityLayer::TAG_BUY);
    bool goldTips = false;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
        goldTips = goldTips || dynamic_cast<CustomGoldTips*>(child) != nullptr;
    EXPECT_TRUE(goldTips);
    EXPECT_FALSE(NewAreaActivityModel::getInstance()->getCurBuyBox().pending);
}

TEST_F(NewAreaActivityLayerTest, TheLastSecondStopsTheActivityAndGoesBackToTheCity) {
    ASSERT_NE(open(R"({"countdown":2,"curday":3,"closeDate":1767225700})"), nullptr);
    // Two seconds were left at kNow, so the first tick shows one second and the second reaches
    // zero.
    clock.tickAt(kNow + 1);
    EXPECT_EQ(layer->getUi().labTime->getString(), "0d0h0m1s");
    clock.tickAt(kNow + 2);
    EXPECT_FALSE(NewAreaActivityModel::getInstance()->getActStates());
    // The activity stops within the tick, while the change to the city needs a frame.
    frame();
    EXPECT_NE(dynamic_cast<MainCityScene*>(engine::Director::getInstance()->getRunningScene()), nullptr);
}

TEST_F(NewAreaActivityLayerTest, ADayOutsideTheWeekSaysTheActivityHasNotStarted) {
    ASSERT_NE(open(R"({"countdown":20,"curday":0})"), nullptr);
    // Day 0 is no day of the week: one pop-up appears and no rows are built.
    ASSERT_EQ(support::popups().size(), 1u);
    EXPECT_EQ(support::popups()[0]->getText(), "Not started");
    EXPECT_TRUE(rowIds().empty());
}

}  // namespace
