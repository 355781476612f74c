/*
 * Runs the sign-in window against a scripted server. A list arrives as JSON, the model keeps the
 * days, and the window draws an icon for each; taps, pushed claims and notices of the player
 * record then change the model or send new requests. The fixture writes the tables, layouts and
 * pictures before it connects, and open waits for the list before it builds the window. Requests
 * are counted over the whole connection, so an expected total includes the list that open asked
 * for.
 */
#include "Classes/Communication/LinkFixture.h"
#include "MainModule/MainModel.h"
#include "Sign/LayerSignController.h"
#include "Sign/LayerSignModel.h"
#include "Sign/Screens/LayerSign.h"
#include "ToolModule/CustomGoldTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/HeroShow/LayerGetCard.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "platform/JavaSide.h"
#include "support/Aim.h"
#include "support/CommandCounts.h"
#include "support/Found.h"
#include "support/PurchaseReports.h"
#include "support/ServerClock.h"
#include "support/fixtures/CityWindowLayouts.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/PictureFile.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr long kNow = 1767139200;  // noon of a day, UTC

// n days of item 1001, each in the state the list gives (5 when it runs out).
std::string board(int n, const std::vector<int>& states) {
    std::string days;
    // The comma goes in front of every day but the first, so the array stays valid JSON for zero
    // days as well. With n of 3 and states {1}, the days get the states 1, 5 and 5.
    for (int k = 0; k < n; ++k) {
        const int stat = k < static_cast<int>(states.size()) ? states[k] : 5;
        days += std::string(k ? "," : "") + R"({"templateId":1001,"amount":2,"stat":)" + std::to_string(stat) + "}";
    }
    return R"({"result":1,"data":{"showHeroId":5001,"showHeroAmount":3,"price":20,"rewardItem":[)" + days +
           R"(],"rewardList":{"step":4,"moon":12}}})";
}

class LayerSignTest : public linktest::LinkTest {
protected:
    LayerSignTest() {
        clock.start(kNow);
        folder.writePackageTable(DATA_TOOL, "id,itemTyp,itemName,resId,itemQua\n1001,1,Potion,1001,1\n"
                                            "5001,4,Blade,5001,3\n");
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n20187, unlocks this bonus\n20188,Sign late for \n"
                                 "20189, gold?\n20190,Late sign\n20117,Gold\n20118,Coin\n");
        // Dropped once the tables are on disk, so that texts and items are read from this folder.
        DataManager::destroyInstance();
        support::writeCityWindowLayouts(folder.packageRoot());
        support::writeCommonWidgetLayouts(folder.packageRoot());
        support::writePng(folder.packageRoot() + "Image/Icon/global/img_buqian.png", 40, 40);
        support::writePng(folder.packageRoot() + "Image/Icon/global/img_jixulingqu.png", 40, 40);
        // Purchases are counted from the calls this singleton records, so it is reset before and
        // after a test to keep one test's calls out of the next.
        platform::JavaSide::getInstance()->reset();
        support::answerPurchaseReports();
        connect();
    }
    ~LayerSignTest() override {
        LayerSignController::destroyInstance();
        LayerSignModel::destroyInstance();
        ToolModel::destroyInstance();
        platform::JavaSide::getInstance()->reset();
    }
    // The board loaded, then the window opened over the running scene.
    LayerSign* open(const std::string& list) {
        // The answer has to be in place before the request goes out, or the wait below would have
        // nothing to end it.
        server.answer(LayerSignController::kSignList, list);
        // The model stays loaded from an earlier board: this board's answer is what counts.
        const size_t heard = support::timesOf(recorder.commands(), LayerSignController::kSignList);
        LayerSignController::sendGetSignList();
        EXPECT_TRUE(runUntil([&] {
            return support::timesOf(recorder.commands(), LayerSignController::kSignList) > heard &&
                   LayerSignModel::getInstance()->getIsLoad();
        }));
        // Puts the model on the same day as the clock, so the new window does not ask for the list
        // a second time. The calendar test moves this value back by a day to get that second
        // request.
        LayerSignModel::getInstance()->getServerTime() = static_cast<int>(kNow);
        LayerSign* window = support::present(LayerSign::create(), "LayerSign");
        engine::Director::getInstance()->getRunningScene()->addChild(window);
        frame();
        return window;
    }
    size_t sent(int command) const {
        size_t count = 0;
        // The comparison adds 1 for a matching command and 0 for another.
        for (int request : requests()) count += request == command;
        return count;
    }
    // Day icons are named by their position from 0, the same number that taps and claims use.
    static UIToolHeader* icon(const LayerSign* window, int k) {
        return support::child<UIToolHeader>(window->getUi().scrollSign, "icon" + std::to_string(k));
    }
    static void tap(LayerSign* window, int k) { window->onDayTouch(TouchType::ENDED, k); }
    template <class T>
    static T* inScene() {
        // Looks at the direct children of the running scene and gives the first of the wanted
        // type, or null. The null lets a test wait for a pop-up or show that it has not come yet.
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    static size_t purchases() {
        size_t count = 0;
        for (const platform::JavaCall& call : platform::JavaSide::getInstance()->calls())
            count += call.method == "onPurchase";
        return count;
    }

    TableFolder folder;
    support::ServerClock clock;
};

TEST_F(LayerSignTest, ThirtyOneDaysMakeSevenRowsAndTheBoardScrollsToItsOpenDay) {
    struct Case {
        int openDay;  // position of the one day in state 1 (row = position / 5); -1 for none
        float percent;
    };
    // Position 27 lies in row 5 and ends at six sevenths, about 85.7 percent; position 12 lies in
    // row 2 and ends at two sevenths, about 28.6 percent. The two do not share one plain formula
    // of row over rows, so both are needed. Without an open day the board stays at the top.
    for (const Case& c : {Case{27, 6.0f / 7 * 100}, Case{12, 2.0f / 7 * 100}, Case{-1, 0}}) {
        SCOPED_TRACE(c.openDay);
        // The other days count as claimed, so the board has a single day to scroll to.
        std::vector<int> states(31, 2);
        if (c.openDay >= 0) states[c.openDay] = 1;
        LayerSign* window = open(board(31, states));
        ASSERT_NE(window, nullptr);
        engine::ui::ScrollView* view = window->getUi().scrollSign;
        EXPECT_FLOAT_EQ(view->getInnerContainerSize().height, 885);
        // The board moves over time, so its position is read after a second has passed.
        advance(1.0f);
        const float travel = 885 - support::kSignBoardHeight;
        // The inner container's y is minus the travel when the board shows its top and 0 when it
        // shows its bottom. Adding 1 to y / travel turns that into the share scrolled: 0 percent
        // at the top, 100 at the bottom.
        const float percent = (1 + view->getInnerContainerPosition().y / travel) * 100;
        EXPECT_NEAR(percent, c.percent, 0.5f);
        if (c.openDay >= 0) {
            EXPECT_NE(icon(window, c.openDay)->getChildByName("AniZhuangbeiEffe"), nullptr);
        }
        // The window leaves the scene before the next pass adds another one.
        window->dispose();
        frame();
    }
}

TEST_F(LayerSignTest, TappingADayClaimsSignsLateOrWaitsForTheVipLevel) {
    // Level 3 is below the 5 that the third day asks for, and 19 gold is one short of the late
    // sign's price of 20.
    MainModel::getInstance()->getMainParam()->vipLevel = 3;
    MainModel::getInstance()->getMainParam()->gold = 19;
    // One day for each outcome of a tap: state 1 can be claimed, state 3 can be signed late for
    // gold, and state 4 waits for a VIP level.
    LayerSign* window = open(
        R"({"result":1,"data":{"showHeroId":5001,"price":20,"rewardItem":[{"templateId":1001,"amount":2,"stat":1},)"
        R"({"templateId":1001,"amount":2,"stat":3},)"
        R"({"templateId":1001,"amount":2,"stat":4,"vipDouble":2,"vipLevel":5,"rewardBet":2}],)"
        R"("rewardList":{"step":4,"moon":12}}})");
    ASSERT_NE(window, nullptr);
    // A new list would replace the day states under test, so later requests for it get no answer.
    server.silence(LayerSignController::kSignList);
    tap(window, 0);
    // Two requests have gone out before this tap, so the third is the claim. It names the day by
    // its position from 0.
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_EQ(server.records().back().json, R"({"num":0})");

    tap(window, 2);
    EXPECT_EQ(support::takeTip(), "VIP5 unlocks this bonus");

    tap(window, 1);
    ASSERT_EQ(support::popups().size(), 1u);
    CustomPop* pop = support::popups()[0];
    // The question is put together from text 20188, the board's price and text 20189.
    EXPECT_EQ(pop->getText(), "Sign late for 20 gold?");
    // Agreeing with 19 gold opens the gold pop-up instead of sending the late sign, so the count
    // of claims below stays at the one from the first tap.
    pop->onBtnClicked(pop, TouchType::ENDED, CustomRetType::Ok);
    frame();
    bool goldTips = false;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
        goldTips = goldTips || dynamic_cast<CustomGoldTips*>(child) != nullptr;
    EXPECT_TRUE(goldTips);
    EXPECT_EQ(sent(LayerSignController::kSignReceive), 1u);

    // With the price in hand the late sign goes, and it alone is a purchase.
    MainModel::getInstance()->getMainParam()->gold = 20;
    tap(window, 1);
    // The earlier question may still be in the list, so the newest pop-up is taken.
    pop = support::popups().back();
    pop->onBtnClicked(pop, TouchType::ENDED, CustomRetType::Ok);
    // The push below may be heard before the request reaches the server: wait for that first.
    ASSERT_TRUE(runUntil([&] { return sent(LayerSignController::kSignReceive) == 2; }));
    server.push(LayerSignController::kSignReceive,
                R"({"result":1,"data":{"num":1,"signInfo":{"stat":2},"addgold":0,"rewardList":{"step":5,"moon":12}}})");
    ASSERT_TRUE(runUntil([] { return LayerSignModel::getInstance()->getSignIdx1() == 1; }));
    EXPECT_EQ(purchases(), 1u);
    // The day is now in state 2, so its late-sign mark has to be gone from the icon.
    EXPECT_EQ(icon(window, 1)->getChildByName("buqian"), nullptr);
}

TEST_F(LayerSignTest, AClaimChangesExactlyTheDaysItNames) {
    // All twelve days start as claimable, so a change to a day the claim does not name would show.
    LayerSign* window = open(board(12, std::vector<int>(12, 1)));
    ASSERT_NE(window, nullptr);
    // The list each claim's record change asks for stays unanswered: the board keeps the claims.
    server.silence(LayerSignController::kSignList);
    LayerSignController* controller = LayerSignController::getInstance();
    // The reply is handed straight to the controller, so it has been handled when the call
    // returns. It names two days, each with its own state: position 3 becomes claimed and position
    // 10 becomes open to a late sign.
    controller->onRecvMessage(LayerSignController::kSignReceive,
                              R"({"result":1,"data":{"num":3,"signInfo":{"stat":2},"num2":10,)"
                              R"("signInfo2":{"stat":3},"rewardList":{"step":5,"moon":12}}})");
    // Held by reference to the model's own list, so the checks after the later claims see the
    // changes without asking again.
    const std::vector<LayerSignParam>& days = LayerSignModel::getInstance()->getSignParam();
    EXPECT_EQ(days[3].stat, SIGN_STAT_CLAIMED);
    EXPECT_EQ(days[10].stat, SIGN_STAT_RESIGN);
    EXPECT_EQ(days[0].stat, SIGN_STAT_CLAIMABLE);
    EXPECT_EQ(icon(window, 3)->getChildByName("AniZhuangbeiEffe"), nullptr);
    EXPECT_NE(icon(window, 10)->getChildByName("buqian"), nullptr);
    EXPECT_NE(icon(window, 0)->getChildByName("AniZhuangbeiEffe"), nullptr);

    // Without "num2" no second day changes; a claim of nothing shows no pop-up.
    controller->onRecvMessage(LayerSignController::kSignReceive,
                              R"({"result":1,"data":{"num":4,"signInfo":{"stat":2}}})");
    // The second position falls back to -1 and does not keep the 10 of the claim before, which
    // would change that day again.
    EXPECT_EQ(LayerSignModel::getInstance()->getSignIdx2(), -1);
    EXPECT_EQ(days[0].stat, SIGN_STAT_CLAIMABLE);
    // A frame runs first, so that a pop-up raised by the claim would be in the scene by now.
    frame();
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
        EXPECT_EQ(dynamic_cast<PopReward*>(child), nullptr);

    // A claim text that does not parse changes nothing and tells nobody.
    const int before = LayerSignModel::getInstance()->getSignIdx1();
    controller->onRecvMessage(LayerSignController::kSignReceive, R"({"result":1,"data":)");
    EXPECT_EQ(LayerSignModel::getInstance()->getSignIdx1(), before);
    // Position 4 still has the state that the last readable claim gave it.
    EXPECT_EQ(days[4].stat, SIGN_STAT_CLAIMED);
}

// The new items first, then the gold and the coin gained; the hero card once it closes.
TEST_F(LayerSignTest, AClaimShowsItsItemsGoldAndCoinThenTheGainedHero) {
    // The reply carries the new coin total and not the gain, so 140 over the 100 held here is
    // shown as 40. The gold comes as a gain already and is shown as 30.
    MainModel::getInstance()->getMainParam()->coin = 100;
    LayerSign* window = open(board(3, {1}));
    ASSERT_NE(window, nullptr);
    server.push(LayerSignController::kSignReceive,
                R"({"result":1,"data":{"num":0,"signInfo":{"stat":2},"addgold":30,"petId":5001,)"
                R"("changeInfo":{"coin":140,"itemList":[{"id":801,"templateId":1001,"stack":2,"amount":2,)"
                R"("stat":"I"}]},"rewardList":{"step":5,"moon":12}}})");
    ASSERT_TRUE(runUntil([] { return inScene<PopReward>() != nullptr; }));
    PopReward* pop = inScene<PopReward>();
    // The pop-up builds up over time, and its touch hint tells that it can be read and closed. The
    // global function is named outright to pass its own limit of 400 and a step of 0.02 seconds.
    ASSERT_TRUE(::runUntil([&] { return pop->getTouchHint() != nullptr; }, 400, [&] { frame(0.02f); }));
    std::vector<std::string> shown;
    // An icon starts a new entry and the name after it is added to that entry, so this relies on
    // the children standing in that order. A name ahead of the first icon would reach back() on an
    // empty vector.
    for (engine::Node* child : pop->getItemPanel()->getChildren()) {
        if (auto* icon = dynamic_cast<UIToolHeader*>(child)) shown.push_back(std::to_string(icon->getNum()));
        if (auto* name = dynamic_cast<engine::ui::Text*>(child)) shown.back() += " " + name->getString();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"2 Potion", "30 Gold", "40 Coin"}));
    // The hero card has to wait: it comes after the tap that closes the rewards.
    EXPECT_EQ(inScene<LayerGetCard>(), nullptr);
    engine::tap(support::aimAt(pop->getRoot()));
    ASSERT_TRUE(runUntil([] { return inScene<LayerGetCard>() != nullptr; }));
}

TEST_F(LayerSignTest, ANewCalendarDayAsksForTheBoardAndRecordNoticesAskOnlyOnce) {
    LayerSign* window = open(board(5, {2, 1}));
    ASSERT_NE(window, nullptr);
    // This one request is from open itself; the window sent none, because the model is on today's
    // date.
    EXPECT_EQ(sent(LayerSignController::kSignList), 1u);
    ASSERT_TRUE(engine::ui::LayoutReader::getInstance()->isKept(LayerSign::kLayoutFile));
    window->dispose();
    frame();
    EXPECT_FALSE(engine::ui::LayoutReader::getInstance()->isKept(LayerSign::kLayoutFile)) << "released on exit";

    // The next day, loaded or not, the board is asked for again.
    LayerSignModel::getInstance()->getServerTime() = static_cast<int>(kNow - 86400);
    server.silence(LayerSignController::kSignList);
    window = LayerSign::create();
    engine::Director::getInstance()->getRunningScene()->addChild(window);
    frame();
    // The first window's list was the second request on this connection, so the new window's list
    // is the third.
    ASSERT_TRUE(waitForRequests(3));
    EXPECT_EQ(sent(LayerSignController::kSignList), 2u);
    // While that list waits, the player record's notices send nothing more.
    MainModel::getInstance()->notifyObservers(nullptr);
    MainModel::getInstance()->notifyObservers(nullptr);
    frame();
    EXPECT_EQ(sent(LayerSignController::kSignList), 2u);
}

TEST_F(LayerSignTest, ARecordNoticeAsksForTheBoardOnceTheLastHasCome) {
    LayerSign* window = open(board(5, {2, 1}));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(sent(LayerSignController::kSignList), 1u);
    // The opening list has been answered, so no request is waiting and a notice may send one. The
    // new request stays unanswered, which keeps the count at exactly 2.
    server.silence(LayerSignController::kSignList);
    MainModel::getInstance()->notifyChange(0);
    EXPECT_TRUE(runUntil([&] { return sent(LayerSignController::kSignList) == 2; }))
        << "the window hears the player record";
}

}  // namespace
