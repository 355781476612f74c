/*
 * Drives the activity screen's login, purchase, double-drop and fight-rank panels from packaged
 * tables and canned server replies. The fixture writes tables, layouts and pictures, then sets the
 * replies that the screen receives when it opens. Tests tap widgets or push a claim reply, let
 * frames run, and compare the rows shown with the task order in the data. Models, tables and the
 * running scene are shared singletons, so a test that changes a table must drop DataManager before
 * opening the screen, and the destructor clears the scenes before the models.
 */
#include "ArenaModule/RankTopModel.h"
#include "ArenaModule/Screens/RankTopScene.h"
#include "ChapterModule/Screens/SceneActivity.h"
#include "ChapterModule/Screens/SceneChapterLoading.h"
#include "Classes/OperateActivity/OperateActScreenFixture.h"
#include "CommonBuy/CommonBuyModel.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "GuideModule/GuideManager.h"
#include "HeroModule/HeroModel.h"
#include "OperateActivity/OperateActController.h"
#include "OperateActivity/OperateActModel.h"
#include "OperateActivity/Screens/OperateActLayer.h"
#include "OperateActivity/Screens/OperateActScene.h"
#include "OperateActivity/Screens/OperateChooseLayer.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Screen/CommonUtils.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "support/Found.h"
#include "support/SentBodies.h"
#include "support/ServerClock.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/fixtures/OperateActLayouts.h"
#include "support/fixtures/PictureFile.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::ui::Helper;
using support::parsed;

// The other times hang on this one. The server opened an hour ago, so a one-day activity still has
// 82800 seconds to run, and the drop period has begun but not ended.
constexpr long long kNow = 1767139200;
constexpr long long kOpened = kNow - 3600;
constexpr long long kDropStart = kNow - 7200;
constexpr long long kDropEnd = kNow + 86400 * 3;

// timeTyp 1 opens at the server's opening for a day; timeTyp 3 runs between the stamps.
std::string sortRow(int id, int kind, int tag, int disappear, int timeTyp = 1, long long open = 0,
                    long long end = 86400) {
    // Sign, picture and description are derived from the id, so a value on screen points back to
    // its row: activity 12 has picture 812 and the text "About 12".
    return std::to_string(id) + ",Act" + std::to_string(id) + "," + std::to_string(kind) + "," + std::to_string(tag) +
           "," + std::to_string(timeTyp) + ",0,30,0," + std::to_string(open) + "," + std::to_string(end) + "," +
           std::to_string(id + 900) + "," + std::to_string(id + 800) + "," + std::to_string(disappear) + ",About " +
           std::to_string(id) + ",0\n";
}

std::string taskRow(int id, int activity, int amount1, const char* reward = "11002;5", int check = 0, int refTyp = 0,
                    int amount2 = 0) {
    // The parameters are not in column order: refTyp is written before both amounts, while check
    // and reward come last. The activity argument is an activity's id, which lets 12 have a task
    // while 14, of the same kind, has none.
    return std::to_string(id) + ",Task," + std::to_string(activity) + "," + std::to_string(refTyp) + "," +
           std::to_string(amount1) + "," + std::to_string(amount2) + ",0,," + std::to_string(check) + "," + reward +
           "\n";
}

// Seven-day 1 (tasks 1-7, task 7 a choice, task 4 four rewards for three slots), nation
// welfare 6 (tiers 10, 50, 100), fight rank 3 (five tiers), double drops 12 (to the campaign)
// and 14 (no task).
std::string sorts(int sevenDisappear) {
    // Activity 6 follows 1 both in row order and by tag, which makes it the tab that gets selected
    // when 1 goes away.
    return "id,tips,actTyp,tag,timeTyp,serverTime,serverTimeA,roleTime,openTime,endTime,sign,res,disappear,tips2,"
           "data\n" +
           sortRow(1, 1, 1, sevenDisappear) + sortRow(6, 6, 2, 0) + sortRow(3, 3, 3, 0) +
           sortRow(12, 12, 4, 0, 3, kDropStart, kDropEnd) + sortRow(14, 12, 5, 0, 3, kDropStart, kDropEnd);
}

std::string tasks() {
    std::string rows = "id,tips,actTyp,refTyp,amount1,amount2,price,actInfo,check,reward\n";
    for (int id = 1; id <= 7; ++id) {
        const char* reward = id == 4 ? "11001;1|11002;2|11003;3|1001;4" : id == 7 ? "11001;1|11002;2" : "11002;5";
        rows += taskRow(id, 1, id, reward, id == 7 ? 1 : 0);
    }
    rows += taskRow(61, 6, 10) + taskRow(62, 6, 50) + taskRow(63, 6, 100);
    // The first number is the rank and the last argument the end of a span: 34 covers ranks 4 to
    // 10. Tier 35 starts from 0 and is shown as "0~20".
    rows += taskRow(31, 3, 1, "11001;100|11002;50|11003;10") + taskRow(32, 3, 2) + taskRow(33, 3, 3) +
            taskRow(34, 3, 4, "11002;5", 0, 0, 10) + taskRow(35, 3, 0, "11002;5", 0, 0, 20);
    // The last argument is refTyp 31, which sends the go button to the campaign.
    rows += taskRow(121, 12, 0, "11002;1", 0, 31);
    return rows;
}

std::string progress(const std::string& claimedSeven, int myRank = 0) {
    // claimedSeven is pasted in as it stands, so it must be a complete JSON array such as "[1]".
    // Three logins and 50 purchases fall inside the task ranges, giving reached and unreached rows
    // at once. Only two players are listed, which leaves the third rank tier without one.
    return R"({"result":1,"data":{"openTime":)" + std::to_string(kOpened) + R"(,"createTime":)" +
           std::to_string(kOpened) + R"(,"loginTimes":3,"actTyp1":)" + claimedSeven +
           R"(,"allBuyCount":50,"actTyp6":[],"myTopId":)" + std::to_string(myRank) +
           R"(,"myTotalAtk":777,"topInfo":[{"totalAtk":9000,"nickname":"Ann","vipLevel":0,"petResId":1001},)"
           R"({"totalAtk":8000,"nickname":"Bob","vipLevel":3,"petResId":1001}]}})";
}

class OperatePanelsLoginTest : public operatetest::OperateActScreenFixture {
protected:
    OperatePanelsLoginTest() {
        clock.start(kNow);
        writeTables(-1);
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n10150,days\n20236,Login \n20241,Buy \n20334,Choose one\n10218,Opens at "
                                 "\n10001,level\n1,-\n2,/\n");
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemTyp,itemName,resId,itemQua\n1001,1,Potion,1001,1\n11001,9,Gold,11001,4\n"
                                 "11002,9,Coin,11002,3\n11003,9,Score,11003,3\n");
        folder.writePackageTable(DATA_FUNCTION_LEVEL, "id,avlLv\n10003,1\n10017,50\n");
        // Comes after the tables are written and before anything reads them, so that the first
        // lookup loads these files.
        DataManager::destroyInstance();
        support::writeOperateActLayouts(folder.packageRoot());
        support::writeCommonWidgetLayouts(folder.packageRoot());
        for (const char* frame : {"bg_tongyong", "bg_green", "bg_blue", "bg_purple", "bg_yellow",
                                  "btn_kuang_zhuangbei_1", "img_tishi_di"}) {
            support::writePng(folder.packageRoot() + "Image/Icon/global/" + frame + ".png", 100, 100);
        }
        // Level 12 lies between the two feature levels above: 10003 is open from level 1, 10017
        // stays closed until 50.
        HeroModel::getInstance()->initData(parsed(R"([{"id":1,"templateId":1001,"type":1,"level":12,"stars":1}])"));
        connect();
        // An empty supplement adds no activities, so the tabs come from the packaged tables alone.
        server.answer(OperateActController::kSupplementTable, R"({"result":1,"data":{}})");
        server.answer(OperateActController::kActInfo, progress("[1]"));
    }
    ~OperatePanelsLoginTest() override {
        // Screens go first, and a frame runs to finish the change, so that the models are
        // destroyed only after the layers using them have left.
        engine::Director::getInstance()->popToRootScene();
        frame();
        OperateActController::destroyInstance();
        OperateActModel::destroyInstance();
        RankTopModel::destroyInstance();
        CommonBuyModel::destroyInstance();
        GuideManager::destroyInstance();
        ToolModel::destroyInstance();
        HeroModel::destroyInstance();
    }
    void writeTables(int sevenDisappear) {
        // Only the files change here. Tables already loaded stay as they were until DataManager is
        // destroyed, which is left to the caller.
        folder.writePackageTable(DATA_ACTIVITY_SORT, sorts(sevenDisappear));
        folder.writePackageTable(DATA_ACTIVITY, tasks());
    }
    static bool dotOf(const OperateActLayer* layer, int actId) {
        // The tab has to exist; a test in which it may have disappeared asks tabOf first.
        return support::widget<engine::ui::ImageView>(tabOf(layer, actId), "dian")->isVisible();
    }
    template <class T>
    static T* in(engine::ui::Widget* row, const char* name) {
        return support::widget<T>(row, name);
    }
    // "bright", "grey" or "claimed", then the progress text and its colour when shown.
    static std::string rowState(engine::ui::Widget* row) {
        auto* get = in<engine::ui::Widget>(row, "Btn_Get");
        auto* progress = in<engine::ui::Text>(row, "Lab_Tips_0");
        // The claimed mark wins over the button. A button that is hidden counts as grey, the same
        // as one that is shown but not bright.
        std::string look = in<engine::ui::Widget>(row, "getEd")->isVisible() ? "claimed"
                           : get->isVisible() && get->isBright()             ? "bright"
                                                                             : "grey";
        if (progress->isVisible()) {
            // Only red and green are compared: both at 255 reads as white, and any other colour is
            // reported as green.
            const engine::Color4B colour = progress->getTextColor();
            look += " " + progress->getString() + (colour.r == 255 && colour.g == 255 ? " white" : " green");
        }
        return look;
    }
    static std::vector<std::string> states(engine::ui::ListView* list) {
        std::vector<std::string> out;
        for (engine::ui::Widget* row : list->getItems()) out.push_back(rowState(row));
        return out;
    }
    static std::vector<int> order(OperateActLayer* layer, int actId) {
        std::vector<int> ids;
        // Reads the layer's data rather than its widgets, so a test can compare the sorted tasks
        // with the rows from states(). The activity must still be listed, since the result is used
        // without a check.
        for (const OPERATE_ACT_INFO_ITEM& task : layer->searchBuChongActivyById(actId)->infos) ids.push_back(task.id);
        return ids;
    }
    static size_t icons(engine::ui::Widget* row) {
        size_t count = 0;
        for (int slot = 1; slot <= 4; ++slot) {
            const std::string lower = "Pnl_item" + std::to_string(slot);
            const std::string upper = "Pnl_Item" + std::to_string(slot);
            // Panels spell the slot name either way, so both are tried. Slots a row lacks are
            // skipped, which lets one helper count rows with two, three or four slots.
            for (const std::string& name : {lower, upper}) {
                if (auto* holder = support::widgetOrNull<engine::ui::Widget>(row, name))
                    for (engine::Node* child : holder->getChildren())
                        count += dynamic_cast<UIToolHeader*>(child) ? 1 : 0;
            }
        }
        return count;
    }
    // Counts requests that have reached the server. After a tap that should send one, wait with
    // runUntil before comparing.
    size_t claims() const { return support::bodiesOf(server, OperateActController::kActPrize).size(); }
    static engine::Scene* running() { return engine::Director::getInstance()->getRunningScene(); }
    template <class T>
    static T* inScene() {
        return support::childOfKindOrNull<T>(running());
    }
};

TEST_F(OperatePanelsLoginTest, SevenDayRowsSortByStateAndShowTheirProgress) {
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getSelectedKind(), 1);
    const UI_OPERATE_ACT_ENTER& ui = layer->getUi();
    EXPECT_TRUE(ui.pnlSeven->isVisible());
    EXPECT_EQ(ui.sevenLabCount->getString(), "3days");
    // Claimable tasks come first, then those in progress, then claimed ones, each group by id.
    // With 3 logins and task 1 claimed that gives 2 and 3, then 4 to 7, then 1.
    EXPECT_EQ(order(layer, 1), (std::vector<int>{2, 3, 4, 5, 6, 7, 1}));
    EXPECT_EQ(states(ui.svSeven),
              (std::vector<std::string>{"bright (3/2) green", "bright (3/3) green", "grey (3/4) white",
                                        "grey (3/5) white", "grey (3/6) white", "grey (3/7) white", "claimed"}));
    EXPECT_EQ(in<engine::ui::Text>(ui.svSeven->getItems()[0], "Lab_Tips")->getString(), "Login 2days");
    // Tasks 2 and 3 can be claimed, which is enough for the dot.
    EXPECT_TRUE(dotOf(layer, 1));
    // Four rewards, three slots: what fits is shown.
    EXPECT_EQ(icons(ui.svSeven->getItems()[2]), 3u);
    EXPECT_EQ(icons(ui.svSeven->getItems()[0]), 1u);

    // Showing the tab again rebuilds nothing.
    // Marked: a rebuilt row may take a freed one's address.
    ui.svSeven->getItems()[0]->setTag(777);
    select(layer, 6);
    EXPECT_FALSE(ui.pnlSeven->isVisible());
    select(layer, 1);
    EXPECT_TRUE(ui.pnlSeven->isVisible());
    ASSERT_FALSE(ui.svSeven->getItems().empty());
    EXPECT_EQ(ui.svSeven->getItems()[0]->getTag(), 777);
}

TEST_F(OperatePanelsLoginTest, AClaimedTaskAboveTheLoginCountIsInProgress) {
    // Replaces the fixture's reply, and so has to come before open().
    server.answer(OperateActController::kActInfo, progress("[1,5]"));
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    const std::vector<std::string> rows = states(layer->getUi().svSeven);
    // Task 5 is in the claimed list and therefore sorts to the end, behind 1. Its row still reads
    // as in progress, because 3 logins do not reach 5.
    EXPECT_EQ(order(layer, 1), (std::vector<int>{2, 3, 4, 6, 7, 1, 5}));
    EXPECT_EQ(rows.back(), "grey (3/5) white");
}

TEST_F(OperatePanelsLoginTest, ABrightButtonClaimsOrOpensTheChooserAGreyOneNothing) {
    // Seven logins with tasks 1 to 6 claimed leave only task 7 open, so it moves to the front. Its
    // check of 1 marks a reward to be chosen.
    server.answer(OperateActController::kActInfo, R"({"result":1,"data":{"openTime":)" + std::to_string(kOpened) +
                                                      R"(,"createTime":)" + std::to_string(kOpened) +
                                                      R"(,"loginTimes":7,"actTyp1":[1,2,3,4,5,6]}})");
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    engine::ui::ListView* list = layer->getUi().svSeven;
    ASSERT_EQ(order(layer, 1).front(), 7);
    tapOn(in<engine::ui::Widget>(list->getItems()[0], "Btn_Get"));
    bool chooser = false;
    for (engine::Node* child : layer->getChildren()) chooser |= dynamic_cast<OperateChooseLayer*>(child) != nullptr;
    EXPECT_TRUE(chooser);
    // The tap only opened the chooser; no claim goes out before a reward has been picked.
    EXPECT_EQ(claims(), 0u);
}

TEST_F(OperatePanelsLoginTest, AClaimSendsTheTaskAndItsReplyRebuildsThePanelOrTheTabs) {
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    engine::ui::ListView* list = layer->getUi().svSeven;
    // Row 2 holds task 4, which needs 4 logins and has only 3, so its button is grey. Row 0 holds
    // task 2.
    tapOn(in<engine::ui::Widget>(list->getItems()[2], "Btn_Get"));
    EXPECT_EQ(claims(), 0u) << "grey";
    tapOn(in<engine::ui::Widget>(list->getItems()[0], "Btn_Get"));
    // The request travels through the connection, so it shows up some frames after the tap.
    ASSERT_TRUE(runUntil([&] { return claims() == 1; }));
    ASSERT_FALSE(support::bodiesOf(server, OperateActController::kActPrize).empty());
    // getItemId is -1 because this task offers no choice.
    EXPECT_EQ(support::bodiesOf(server, OperateActController::kActPrize).back(),
              parsed(R"({"getItemId":-1,"taskId":2})"));

    // The reply names only the task. The model adds it to the claimed list, which grows from one
    // entry to two, and the panel is then filled again.
    server.push(OperateActController::kActPrize, R"({"result":1,"data":{"taskId":2}})");
    ASSERT_TRUE(runUntil([&] { return OperateActModel::getInstance()->getActTyp1().size() == 2; }));
    // Gives the panel a frame to follow the model before its rows are read.
    frame();
    // Task 2 leaves the claimable group and joins 1 at the end. Task 3 can still be claimed, so
    // the dot stays.
    EXPECT_EQ(order(layer, 1), (std::vector<int>{3, 4, 5, 6, 7, 1, 2}));
    EXPECT_EQ(states(list).back(), "claimed");
    EXPECT_TRUE(dotOf(layer, 1));
}

TEST_F(OperatePanelsLoginTest, ClaimingTheLastDayOfAListThatDisappearsRebuildsTheTabs) {
    server.answer(OperateActController::kActInfo,
                  R"({"result":1,"data":{"openTime":)" + std::to_string(kOpened) + R"(,"createTime":)" +
                      std::to_string(kOpened) + R"(,"loginTimes":7,"actTyp1":[1,2,3,4,5,6]}})");
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(tabOf(layer, 1), nullptr);
    // No tap is needed: the pushed reply alone completes the list. As the fixture's tables set
    // disappear to -1, the tab is removed and the selection passes to activity 6.
    server.push(OperateActController::kActPrize, R"({"result":1,"data":{"taskId":7}})");
    ASSERT_TRUE(runUntil([&] { return tabOf(layer, 1) == nullptr; }));
    EXPECT_EQ(layer->getSelectedKind(), 6);
    EXPECT_TRUE(layer->getUi().pnlBenefit->isVisible());
}

TEST_F(OperatePanelsLoginTest, AllClaimedDropsTheTabOnlyWhenItDisappears) {
    const std::string allClaimed = progress("[1,2,3,4,5,6,7]");
    for (const int disappear : {-1, 0}) {
        SCOPED_TRACE(disappear);
        writeTables(disappear);
        // The previous round has loaded the old sort table; without this the second value of
        // disappear would never be read.
        DataManager::destroyInstance();
        server.answer(OperateActController::kActInfo, allClaimed);
        OperateActLayer* layer = open();
        ASSERT_NE(layer, nullptr);
        // With -1 a fully claimed activity loses its tab. With 0 the tab stays, but without a dot,
        // as nothing is left to claim.
        EXPECT_EQ(tabOf(layer, 1) != nullptr, disappear != -1);
        if (tabOf(layer, 1)) {
            EXPECT_FALSE(dotOf(layer, 1));
        }
        // Closes this round's screen so that the next one opens with the new table.
        engine::Director::getInstance()->popScene();
        frame();
    }
}

TEST_F(OperatePanelsLoginTest, NationWelfareTiersFollowThePurchaseCount) {
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    select(layer, 6);
    const UI_OPERATE_ACT_ENTER& ui = layer->getUi();
    EXPECT_TRUE(ui.pnlBenefit->isVisible());
    EXPECT_EQ(ui.benefitLabCount->getString(), "50");
    // A tier is reached when the count equals it: 50 purchases satisfy both 10 and 50 but not 100.
    EXPECT_EQ(states(ui.svBenefit),
              (std::vector<std::string>{"bright (50/10) green", "bright (50/50) green", "grey (50/100) white"}));
    EXPECT_EQ(in<engine::ui::Text>(ui.svBenefit->getItems()[2], "Lab_Tips")->getString(), "Buy 100");
    EXPECT_TRUE(dotOf(layer, 6));

    // Claiming 61 moves it behind the unreached tier 63, the same order the seven-day list
    // follows.
    server.push(OperateActController::kActPrize, R"({"result":1,"data":{"taskId":61}})");
    ASSERT_TRUE(runUntil([&] { return OperateActModel::getInstance()->getActTyp6().size() == 1; }));
    frame();
    EXPECT_EQ(order(layer, 6), (std::vector<int>{62, 63, 61}));
    EXPECT_EQ(states(ui.svBenefit),
              (std::vector<std::string>{"bright (50/50) green", "grey (50/100) white", "claimed"}));
}

TEST_F(OperatePanelsLoginTest, DoubleDropShowsItsPeriodAndOneDescription) {
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    select(layer, 12);
    const UI_OPERATE_ACT_ENTER& ui = layer->getUi();
    EXPECT_TRUE(ui.pnlDouble->isVisible());
    EXPECT_FALSE(dotOf(layer, 12));
    EXPECT_EQ(ui.doubleLabTime->getString(),
              convertCurrDateBycSec(kDropStart) + "--" + convertCurrDateBycSec(kDropEnd));
    EXPECT_EQ(ui.imgTips1->getTextureName(), "Image/UIProActivity/Image/812.png");
    // Selecting the tab has already filled the panel once. A second fill must replace the
    // description, not add another child of the same name.
    layer->updateDoubleFallInfo(12);
    size_t descriptions = 0;
    for (engine::Node* child : ui.labTips3->getChildren()) descriptions += child->getName() == "upfontText" ? 1 : 0;
    EXPECT_EQ(descriptions, 1u);
    auto* text = dynamic_cast<engine::ui::Text*>(ui.labTips3->getChildByName("upfontText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "About 12");

    // Its only task goes to the campaign, feature 10003 being open.
    tapOn(ui.btnGo);
    auto* loading = dynamic_cast<SceneChapterLoading*>(running());
    ASSERT_NE(loading, nullptr);
    // Task 121 names no chapter or barrier, and both are passed on as -1.
    EXPECT_EQ(loading->getChapter(), -1);
    EXPECT_EQ(loading->getBarrier(), -1);
    EXPECT_FALSE(loading->isPushed());
}

TEST_F(OperatePanelsLoginTest, ADoubleDropWithoutTaskOrActivityLeavesTheScreenAsItIs) {
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    engine::Scene* screen = running();
    // Activity 14 has the same kind and panel as 12 but no task row, so the go button has nothing
    // to follow.
    select(layer, 14);
    tapOn(layer->getUi().btnGo);
    EXPECT_EQ(running(), screen);
    // An id no longer listed: nothing shown, and the last fill's button goes nowhere.
    select(layer, 12);
    layer->updateDoubleFallInfo(99);
    EXPECT_FALSE(layer->getUi().pnlDouble->isVisible());
    tapOn(layer->getUi().btnGo);
    EXPECT_EQ(running(), screen);
}

TEST_F(OperatePanelsLoginTest, TheGoActionFollowsTheFirstTasksRefType) {
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    engine::Scene* screen = running();
    struct Case {
        int refTyp;
        bool replaced;
        int buyKind;  // -1: no dialog
    };
    // 10017 opens at level 50, the hero is 12: its tip only.
    const Case cases[] = {
        {33, false, -1}, {35, false, COMMON_BUY_POWER}, {36, false, COMMON_BUY_COIN}, {40, false, -1}, {37, true, -1}};
    // Each task carries only a refTyp, as the call needs no activity or panel. The one that
    // replaces the scene stands last: after it, the running scene would differ from the first one
    // in every later round.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refTyp);
        OPERATE_ACT_INFO_ITEM task;
        task.refTyp = c.refTyp;
        OperateActLayer::comoneDoubleFallRefType(task);
        // Checked before the next frame: with no purchases left the dialog closes itself.
        const LayerCommonBuy* buy = inScene<LayerCommonBuy>();
        // The kind is copied out before the frame runs, because the dialog may be gone afterwards
        // and the pointer with it.
        const int buyKind = buy ? buy->getBuyData().type : -1;
        frame();
        EXPECT_EQ(running() != screen, c.replaced);
        EXPECT_EQ(buyKind, c.buyKind);
        if (c.refTyp == 33) {
            EXPECT_NE(inScene<CustomTips>(), nullptr) << "the closed feature's tip";
        }
    }
    ASSERT_NE(dynamic_cast<SceneChapterLoading*>(running()), nullptr);
}

TEST_F(OperatePanelsLoginTest, TheActivityBarriersOpenWhenTheirFeatureIs) {
    // Lowers feature 10017 from level 50 to 1, so the level 12 hero now has it, and drops the
    // loaded tables to make the change count.
    folder.writePackageTable(DATA_FUNCTION_LEVEL, "id,avlLv\n10003,1\n10017,1\n");
    DataManager::destroyInstance();
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    OPERATE_ACT_INFO_ITEM task;
    task.refTyp = 32;
    OperateActLayer::comoneDoubleFallRefType(task);
    frame();
    EXPECT_NE(dynamic_cast<SceneActivity*>(running()), nullptr);
}

TEST_F(OperatePanelsLoginTest, FightRankTiersShowTheirRanksPlayersAndRewardsOnce) {
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    select(layer, 3);
    const UI_OPERATE_ACT_ENTER& ui = layer->getUi();
    EXPECT_TRUE(ui.pnlPowerRank->isVisible());
    EXPECT_FALSE(dotOf(layer, 3));
    // A copy of the row pointers, kept to compare with the list after switching tabs and back.
    const std::vector<engine::ui::Widget*> rows = ui.rankListView->getItems();
    // The loop below uses the row number as index into the five expected entries, so a different
    // count has to stop the test here.
    ASSERT_EQ(rows.size(), 5u);
    struct Expected {
        const char* medal;
        const char* range;  // null: hidden
        const char* name;   // null: no player
    };
    // The first three ranks have their own medal and no range text; later tiers share one medal
    // and show their span. Ann and Bob fill the first two places, so the third has a medal but
    // neither range nor name.
    const Expected expected[] = {{"img_1ming.png", nullptr, "Ann"},
                                 {"img_2ming.png", nullptr, "Bob"},
                                 {"img_3ming.png", nullptr, nullptr},
                                 {"img_4ming.png", "4~10", nullptr},
                                 {"img_4ming.png", "0~20", nullptr}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(in<engine::ui::ImageView>(rows[i], "Image_rank")->getTextureName(),
                  std::string("Image/Icon/global/") + expected[i].medal);
        auto* range = in<engine::ui::Text>(rows[i], "Lab_Rank");
        EXPECT_EQ(range->isVisible(), expected[i].range != nullptr);
        if (expected[i].range) {
            EXPECT_EQ(range->getString(), expected[i].range);
        }
        auto* name = in<engine::ui::Text>(rows[i], "Lab_Name");
        EXPECT_EQ(name->isVisible(), expected[i].name != nullptr);
        // The head icon appears and disappears together with the player's name.
        EXPECT_EQ(in<engine::ui::Widget>(rows[i], "Pnl_HeadIcon")->isVisible(), expected[i].name != nullptr);
        if (expected[i].name) {
            EXPECT_EQ(name->getString(), expected[i].name);
        }
    }
    // VIP level 0 has a picture of its own and is not treated as missing.
    EXPECT_EQ(in<engine::ui::ImageView>(rows[0], "Image_vip")->getTextureName(), "Image/Icon/vip/btn_VIP0.png");
    EXPECT_EQ(in<engine::ui::Text>(rows[1], "Lab_Power")->getString(), "8000");
    EXPECT_NE(in<engine::ui::Widget>(rows[0], "Pnl_HeadIcon")->getChildByName("imgHero"), nullptr);
    // Three rewards, two slots.
    EXPECT_EQ(icons(rows[0]), 2u);
    // The player's own line comes from myTopId and myTotalAtk, not from the list. A rank of 0 is
    // printed as it is.
    EXPECT_EQ(ui.labMyRank->getString(), "0");
    EXPECT_EQ(ui.labMyPower->getString(), "777");
    EXPECT_EQ(ui.rankLabTips->getString(), "About 3");

    // Saved before leaving the tab: coming back must keep both the rows and the period text.
    const std::string time = ui.rankLabTime->getString();
    select(layer, 1);
    select(layer, 3);
    EXPECT_EQ(ui.rankListView->getItems(), rows);
    EXPECT_EQ(ui.rankLabTime->getString(), time);

    tapOn(ui.btnRank);
    auto* board = dynamic_cast<RankTopScene*>(running());
    ASSERT_NE(board, nullptr);
    // The ranking is put on top of the activity screen, unlike the campaign, which the double-drop
    // button opens without pushing.
    EXPECT_TRUE(board->isPushed());
    EXPECT_EQ(RankTopModel::getInstance()->getCurRankTopType(), RANK_TOP_POWER);
}

}  // namespace
