/*
 * Exercises the operations screen from its tab list down to the claims it sends. Two tables on
 * disk give the base activities and tasks, a supplement reply adds more, and a progress reply says
 * what is reached or claimed; open() waits until these have become tabs with the first one
 * selected. Tests then select tabs, tap or drag in the task table, push replies and move the
 * clock, and compare tab names, task order and row looks. The server's opening time lies an hour
 * before the clock's start, so remaining times follow from each activity's end.
 */
#include "Classes/OperateActivity/OperateActScreenFixture.h"
#include "HeroModule/HeroModel.h"
#include "MainModule/Screens/MainCityScene.h"
#include "OperateActivity/OperateActController.h"
#include "OperateActivity/OperateActModel.h"
#include "OperateActivity/Screens/OperateActLayer.h"
#include "OperateActivity/Screens/OperateActScene.h"
#include "OperateActivity/Screens/OperateChooseLayer.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/ToolModel.h"
#include "ToolModule/UIToolHeader.h"
#include "UpgradeModule/UpgradeController.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/StringFormat.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "Widget/HeroShow/LayerGetCard.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/ext/TableView.h"
#include "engine/ext/TableViewCell.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "support/CommandCounts.h"
#include "support/Found.h"
#include "support/Popups.h"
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

constexpr long long kNow = 1767139200;
// An hour has passed since the opening: an end of 86400 leaves 82800 seconds, and an end of 3605
// leaves five.
constexpr long long kOpened = kNow - 3600;

// timeTyp 1 from the server's opening a day long unless given; tag is the list order.
std::string sortRow(int id, const char* tips, int kind, int tag, int disappear, int endTime = 86400, int timeTyp = 1) {
    // The fields must follow the header in kSorts. The picture column is a 5 followed by the kind,
    // so kind 9 gives 59 and kind 11 gives 511.
    return std::to_string(id) + "," + tips + "," + std::to_string(kind) + "," + std::to_string(tag) + "," +
           std::to_string(timeTyp) + ",0,30,0,0," + std::to_string(endTime) + ",0,5" + std::to_string(kind) + "," +
           std::to_string(disappear) + ",Tips " + tips + ",0\n";
}

std::string taskRow(int id, int activity, int refTyp, int amount1, int check = 0, const char* reward = "11002;5") {
    // The fields follow the header in kTasks. Its actTyp column holds the id of the activity the
    // task belongs to, such as 90, and not the activity's kind.
    return std::to_string(id) + ",Task," + std::to_string(activity) + "," + std::to_string(refTyp) + "," +
           std::to_string(amount1) + ",0,0,Do " + std::to_string(id) + "," + std::to_string(check) + "," + reward +
           "\n";
}

// B list 90 first (tasks 5 claimed, 3 short of 60, 9 and 1 reached), A list 70 (71 reached,
// 72 of a kind never reached, 73 a choice of three), B list 80 with five seconds left, the
// endless list 100, single recharge 110 (111 counted, 112 claimed uncounted, 113 neither), a
// kind-13 tab, a kind-7 list 140 ending at 0 and never open, kinds 17 and 0 of a time
// rule no activity follows (closed, listed all the same); the supplement adds A list 120 all claimed that goes, B list 125 all claimed
// that stays, and the month card.
const std::string kSorts =
    "id,tips,actTyp,tag,timeTyp,serverTime,serverTimeA,roleTime,openTime,endTime,sign,res,disappear,tips2,data\n" +
    sortRow(90, "ListB", 9, 1, 0) + sortRow(70, "ListA", 7, 2, 0) + sortRow(80, "Timed", 8, 3, 0, 3605) +
    sortRow(100, "Endless", 10, 4, 0, -1, 2) + sortRow(110, "Recharge", 11, 5, -1) + sortRow(130, "Nothing", 13, 6, 0) +
    sortRow(140, "Ended", 7, 10, 0, 0, 3) + sortRow(170, "Unknown", 17, 11, 0, 86400, 4) +
    sortRow(160, "Zero", 0, 12, 0, 86400, 4);
const std::string kTasks =
    "id,tips,actTyp,refTyp,amount1,amount2,price,actInfo,check,reward\n" + taskRow(5, 90, 4, 10) +
    taskRow(3, 90, 4, 60) + taskRow(9, 90, 4, 50) + taskRow(1, 90, 4, 10) + taskRow(71, 70, 5, 10) +
    taskRow(72, 70, 3, 0) + taskRow(73, 70, 5, 10, 1, "11001;10|11002;20|11003;30") + taskRow(81, 80, 4, 1) +
    taskRow(101, 100, 4, 1) + taskRow(111, 110, 8, 100) + taskRow(112, 110, 8, 200) + taskRow(113, 110, 8, 300);

std::string supplementActivity(int id, const char* tips, int kind, int tag, int disappear) {
    // The same fields as the table's columns, but as JSON and without those the test does not
    // need. The opening rule is the same as for most table rows, with a day's length.
    return R"({"id":)" + std::to_string(id) + R"(,"tips":")" + tips + R"(","actTyp":)" + std::to_string(kind) +
           R"(,"tag":)" + std::to_string(tag) +
           R"(,"timeTyp":1,"serverTimeA":30,"openTime":0,"endTime":86400,)"
           R"("disappear":)" +
           std::to_string(disappear) + "}";
}

const std::string kSupplement =
    R"({"result":1,"data":{"ActiveTimeList":[)" + supplementActivity(120, "Gone", 7, 7, -1) + "," +
    supplementActivity(125, "Kept", 8, 8, 0) + "," + supplementActivity(200, "Card", 2, 9, 0) +
    R"(],"ActiveInfoList":[{"id":121,"actTyp":120,"refTyp":5,"amount1":"0","reward":"11002;1"},)"
    R"({"id":126,"actTyp":125,"refTyp":5,"amount1":"0","reward":"11002;1"}]}})";

// The condition 50 is the progress of list 90, so its tasks of 10 and 50 are reached and the one
// of 60 is not. Tasks 5, 121, 126 and 112 are claimed, and 111 is the one recharge that was
// counted.
const std::string kProgress =
    R"({"result":1,"data":{"openTime":)" + std::to_string(kOpened) + R"(,"createTime":)" + std::to_string(kOpened) +
    R"(,"commontyp9":[{"actTyp":90,"actTyp9":[5],"condition":50}],"commontyp7":[{"actTyp":120,"actTyp7":[121]}],)"
    R"("commontyp8":[{"actTyp":125,"actTyp8":[126]}],"actTyp11":[112],"condition11":[111]}})";

// Adds the tables, layouts and replies of the operations screen to the shared fixture. Tests that
// need another layout or mode must change it before open().
class OperateActScreenTest : public operatetest::OperateActScreenFixture {
protected:
    OperateActScreenTest() {
        // The clock starts first, because the activities' remaining times are reckoned against it.
        clock.start(kNow);
        folder.writePackageTable(DATA_ACTIVITY_SORT, kSorts);
        folder.writePackageTable(DATA_ACTIVITY, kTasks);
        folder.writePackageTable(DATA_COMMON_TEXT,
                                 "id,context\n20326,left\n20235,ends\n20334,Choose one\n20242,No such activity\n");
        folder.writePackageTable(DATA_TOOL,
                                 "id,itemTyp,itemName,resId,itemQua\n1001,1,Potion,1001,1\n11001,9,Gold,11001,4\n"
                                 "11002,9,Coin,11002,3\n11003,9,Score,11003,3\n");
        DataManager::destroyInstance();
        support::writeOperateActLayouts(folder.packageRoot());
        support::writeCommonWidgetLayouts(folder.packageRoot());
        // Reward icons 100 points wide, whatever their quality's frame.
        for (const char* frame :
             {"bg_tongyong", "bg_green", "bg_blue", "bg_purple", "bg_yellow", "btn_kuang_zhuangbei_1"}) {
            support::writePng(folder.packageRoot() + "Image/Icon/global/" + frame + ".png", 100, 100);
        }
        // The main hero at level 12.
        HeroModel::getInstance()->initData(parsed(R"([{"id":1,"templateId":1001,"type":1,"level":12,"stars":1}])"));
        connect();
        // Both answers stand ready before a test opens the screen and stay set, so returning to
        // the screen is answered the same way.
        server.answer(OperateActController::kSupplementTable, kSupplement);
        server.answer(OperateActController::kActInfo, kProgress);
    }
    ~OperateActScreenTest() override {
        engine::Director::getInstance()->popToRootScene();
        frame();
        // The upgrade controller is not destroyed here, so its submission flag would carry over
        // into the next test and hide the month card there.
        if (UpgradeController* update = UpgradeController::existingInstance()) update->isSubmit = false;
        OperateActController::destroyInstance();
        OperateActModel::destroyInstance();
        ToolModel::destroyInstance();
        HeroModel::destroyInstance();
    }
    // The tab names in list order, each as kind, id and a last number, so one comparison covers
    // both which tabs exist and how they are sorted.
    static std::vector<std::string> tabs(const OperateActLayer* layer) {
        std::vector<std::string> out;
        for (engine::ui::Widget* tab : layer->getUi().opListView->getItems()) out.push_back(tab->getName());
        return out;
    }
    static std::vector<int> taskOrder(const OperateActLayer* layer) {
        // Reads the activity behind the table, so it also covers tasks whose rows are not built.
        // An activity must be selected, since the pointer is not checked.
        std::vector<int> ids;
        for (const OPERATE_ACT_INFO_ITEM& task : layer->getCurActivity()->infos) ids.push_back(task.id);
        return ids;
    }
    static engine::ui::Widget* rowWidget(OperateActLayer* layer, ssize_t idx, const char* name) {
        // The cell exists only while its row is built, so a row outside the view has to be
        // scrolled in first.
        return support::widget<engine::ui::Widget>(
            support::present(layer->getUi().taskTable->cellAtIndex(idx), "row " + std::to_string(idx)), name);
    }
    // The row's look: "bright", "grey" or "claimed", then its progress text when shown.
    static std::string rowState(OperateActLayer* layer, ssize_t idx) {
        engine::ui::Widget* get = rowWidget(layer, idx, "Btn_Get");
        auto* progress = support::ofKind<engine::ui::Text>(rowWidget(layer, idx, "Lab_Tips_0"), "Lab_Tips_0");
        // The claimed mark wins over the button. A button that is hidden or not bright gives
        // "grey", so task 1 with 50 of 10 reads "bright (50/10)" and task 3 "grey (50/60)".
        std::string look = rowWidget(layer, idx, "getEd")->isVisible() ? "claimed"
                           : get->isVisible() && get->isBright()       ? "bright"
                                                                       : "grey";
        if (progress->isVisible()) look += " " + progress->getString();
        return look;
    }
    // Counts the claim requests that have reached the server, so a claim that should arrive is
    // awaited with runUntil.
    size_t claims() const { return support::bodiesOf(server, OperateActController::kActPrize).size(); }
    // Collects the nodes of one type among the running scene's direct children; anything nested
    // deeper is not found.
    template <class T>
    static std::vector<T*> inScene() {
        std::vector<T*> out;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) out.push_back(found);
        return out;
    }
};

TEST_F(OperateActScreenTest, ListsTheOpenActivitiesByTagWithTheFirstSelected) {
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(support::textsOf(server, OperateActController::kSupplementTable).size(), 1u);
    EXPECT_EQ(support::textsOf(server, OperateActController::kActInfo).size(), 1u);
    // The tags set the order, 1 to 12. Activity 110 has the same disappear value of -1 as 120 but
    // stays, because 111 and 113 are still unclaimed, while 125 is fully claimed and stays with a
    // value of 0.
    EXPECT_EQ(tabs(layer), (std::vector<std::string>{"9|90|0", "7|70|0", "8|80|0", "10|100|0", "11|110|0", "13|130|0",
                                                     "8|125|0", "2|200|0", "17|170|0", "0|160|0"}))
        << "120 has nothing left to claim, 140 is closed";
    EXPECT_EQ(layer->getSelectedKind(), 9);
    auto* first = support::widget<engine::ui::CheckBox>(tabOf(layer, 90), "proItme");
    EXPECT_TRUE(first->isSelected());
    // The selected tab takes no touch, so a second tap cannot clear its check mark.
    EXPECT_FALSE(first->isTouchEnabled());
    // The dot marks a tab with something to claim: list 90 has tasks 1 and 9, list 125 has nothing
    // left.
    EXPECT_TRUE(support::widget<engine::ui::ImageView>(tabOf(layer, 90), "dian")->isVisible());
    EXPECT_FALSE(support::widget<engine::ui::ImageView>(tabOf(layer, 125), "dian")->isVisible());

    // Kind 13 opens nothing: the panel stays.
    select(layer, 130);
    EXPECT_EQ(layer->getCurActivity()->id, 90);
    EXPECT_TRUE(layer->getUi().pnlGeneric->isVisible());
}

// A VIP gift reply while no VIP gift activity is listed builds the tabs again, the first
// one chosen.
TEST_F(OperateActScreenTest, AVipGiftReplyWithoutItsActivityRebuildsTheTabs) {
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // Moves the selection away from the first tab, so that finding it selected later can only come
    // from the rebuild.
    select(layer, 70);
    auto* first = support::widget<engine::ui::CheckBox>(tabOf(layer, 90), "proItme");
    ASSERT_TRUE(first->isTouchEnabled());
    server.push(OperateActController::kVipGift, R"({"result":1,"data":{"getGoldTyp14":5}})");
    // The reward pop-up shows that the reply has been handled.
    ASSERT_TRUE(runUntil([&] { return !inScene<PopReward>().empty(); }));
    // Looked up again because the rebuild makes new tab widgets; the pointer from before must not
    // be used.
    first = support::widget<engine::ui::CheckBox>(tabOf(layer, 90), "proItme");
    EXPECT_TRUE(first->isSelected());
    EXPECT_FALSE(first->isTouchEnabled());
    EXPECT_FALSE(support::widget<engine::ui::CheckBox>(tabOf(layer, 70), "proItme")->isSelected());
    EXPECT_EQ(layer->getSelectedKind(), 9);
}

TEST_F(OperateActScreenTest, SubmissionModeLeavesTheMonthCardOut) {
    // Must be set before the screen opens, as the tabs are built then. The fixture's destructor
    // clears it.
    UpgradeController::getInstance()->isSubmit = true;
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // The supplement still sends activity 200, so its absence comes from the mode and not from the
    // data.
    EXPECT_EQ(tabOf(layer, 200), nullptr);
}

TEST_F(OperateActScreenTest, AnExpiryRebuildsWithoutTheActivitiesThatHaveNoTimeLeft) {
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(tabOf(layer, 100), nullptr) << "listed after the progress reply";
    // One second past the end of activity 80, which had five seconds left. The endless list 100
    // goes in the same rebuild: its end of -1 leaves no time to count, although it was listed
    // after the progress reply.
    clock.tickAt(kNow + 6);
    frame();
    EXPECT_EQ(tabs(layer),
              (std::vector<std::string>{"9|90|0", "7|70|0", "11|110|0", "13|130|0", "8|125|0", "2|200|0",
                                        "17|170|0", "0|160|0"}));
    EXPECT_EQ(layer->getSelectedKind(), 9);
}

TEST_F(OperateActScreenTest, TheTabListKeepsItsScrollOverAPushedScene) {
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    engine::ui::ListView* list = layer->getUi().opListView;
    // A point inside the list, turned into world coordinates because touches are injected there.
    const engine::Vec2 at = list->convertToWorldSpace(engine::Vec2(140, 270));
    engine::EventDispatcher* touches = engine::Director::getInstance()->getEventDispatcher();
    touches->injectTouchBegan(0, at);
    // Drags the list by 60 points in two moves and lifts the finger where the second one ended.
    touches->injectTouchMoved(0, at + engine::Vec2(0, 30));
    touches->injectTouchMoved(0, at + engine::Vec2(0, 60));
    touches->injectTouchEnded(0, at + engine::Vec2(0, 60));
    frame();
    const engine::Vec2 scrolled = list->getInnerContainerPosition();
    // At its top the list's inner container sits at the view's height less its own. The position
    // must differ, or keeping the scroll would prove nothing.
    ASSERT_NE(scrolled, engine::Vec2(0, list->getContentSize().height - list->getInnerContainerSize().height));
    // An empty scene on top makes the screen leave and come back, and its return asks for the
    // progress again.
    engine::Director::getInstance()->pushScene(engine::Scene::create());
    frame();
    engine::Director::getInstance()->popScene();
    // First the server must have the second request, then the client must have heard its reply;
    // only then have the tabs been through a rebuild.
    ASSERT_TRUE(runUntil([&] { return support::textsOf(server, OperateActController::kActInfo).size() == 2; }));
    ASSERT_TRUE(runUntil([&] { return support::timesOf(recorder.commands(), OperateActController::kActInfo) == 2; }));
    frame();
    EXPECT_EQ(list->getInnerContainerPosition(), scrolled);
    // The list was made again from the new reply: the task table follows it by id.
    ASSERT_NE(layer->getCurActivity(), nullptr);
    EXPECT_EQ(layer->getCurActivity()->id, 90);
    // Makes the table read its tasks again, so a table still bound to the old list would show
    // here.
    layer->getUi().taskTable->reloadData();
    EXPECT_EQ(rowState(layer, 0), "bright (50/10)");
}

TEST_F(OperateActScreenTest, ListsSortClaimableThenInProgressThenClaimedAndShowTheirProgress) {
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // Tasks 1 and 9 are claimable and sorted by id, 3 is still in progress, and 5 is claimed.
    EXPECT_EQ(taskOrder(layer), (std::vector<int>{1, 9, 3, 5}));
    EXPECT_EQ(rowState(layer, 0), "bright (50/10)");
    EXPECT_EQ(rowState(layer, 1), "bright (50/50)");
    EXPECT_EQ(rowState(layer, 2), "grey (50/60)");
    // The last row is built once the list shows its end.
    layer->getUi().taskTable->setContentOffset(engine::Vec2::ZERO);
    frame();
    EXPECT_EQ(rowState(layer, 3), "claimed");
    // Kind 9 and 7 end in the "A" line with its text, kind 8 in the "B" line alone.
    const UI_OPERATE_ACT_ENTER& ui = layer->getUi();
    EXPECT_TRUE(ui.labTimeA->isVisible());
    EXPECT_FALSE(ui.labTimeB->isVisible());
    // The day's 86400 seconds less the hour already gone.
    EXPECT_EQ(ui.labTimeA->getString(), StringFormat::convertSecToFormatTime(86400 - 3600) + "left");
    select(layer, 80);
    EXPECT_FALSE(ui.labTimeA->isVisible());
    EXPECT_TRUE(ui.labTimeB->isVisible());
    // The end at 3605 less the 3600 seconds gone leaves five.
    EXPECT_EQ(ui.labTimeB->getString(), StringFormat::convertSecToFormatTime(5));
    // An end of -1 means no end, so both time lines and their pictures are hidden.
    select(layer, 100);
    EXPECT_FALSE(ui.labTimeA->isVisible());
    EXPECT_FALSE(ui.labTimeB->isVisible());
    EXPECT_FALSE(ui.imgTimeA->isVisible());
    EXPECT_FALSE(ui.imgTimeB->isVisible());
    // An end of 0 is an end: the "A" line shows.
    layer->updateCommomAInfo(140);
    EXPECT_TRUE(ui.imgTimeA->isVisible());
    EXPECT_TRUE(ui.labTimeA->isVisible());
    EXPECT_FALSE(ui.labTimeB->isVisible());

    // Single recharge: counted first, uncounted ones in progress, claimed uncounted last.
    select(layer, 110);
    EXPECT_EQ(taskOrder(layer), (std::vector<int>{111, 113, 112}));
    // A counted recharge shows its full amount, 100 of 100; the others show 0.
    EXPECT_EQ(rowState(layer, 0), "bright (100/100)");
    EXPECT_EQ(rowState(layer, 1), "grey (0/300)");
    // Task 112 is claimed but was not counted, and shows a grey button with its progress where
    // list 90 showed the claimed mark.
    EXPECT_EQ(rowState(layer, 2), "grey (0/200)");
    EXPECT_TRUE(ui.genericLabTips->isVisible());

    // Each fill shows the list's top, where its bar is put, not the offset the last list left.
    ui.taskTable->setContentOffset(engine::Vec2::ZERO);
    select(layer, 90);
    // The smallest offset is the top of the list, so the selection has undone the zero offset set
    // just before.
    EXPECT_EQ(ui.taskTable->getContentOffset(), ui.taskTable->minContainerOffset());
    // Guards the check above: if the rows fitted the view, top and bottom could share one offset
    // and the comparison would say nothing.
    EXPECT_NE(ui.taskTable->minContainerOffset(), engine::Vec2::ZERO);
}

TEST_F(OperateActScreenTest, ADragFromABrightButtonClaimsNothingATapClaimsAGreyButtonNothing) {
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    engine::ui::Widget* get = rowWidget(layer, 0, "Btn_Get");
    const engine::Vec2 at = get->convertToWorldSpace(engine::Vec2(get->getContentSize().width / 2, 10));
    engine::EventDispatcher* touches = engine::Director::getInstance()->getEventDispatcher();
    touches->injectTouchBegan(0, at);
    // The finger starts on the button and moves 31 points before lifting, which has to count as a
    // scroll and not as a tap.
    touches->injectTouchMoved(0, at + engine::Vec2(0, 31));
    touches->injectTouchEnded(0, at + engine::Vec2(0, 31));
    frame();
    EXPECT_EQ(claims(), 0u);
    // The drag may have moved the table, so it is put back to its top before rows are tapped by
    // index.
    layer->getUi().taskTable->setContentOffset(layer->getUi().taskTable->minContainerOffset());
    frame();

    // Row 2 is task 3, at 50 of 60, so its button is grey and must send nothing.
    tapOn(rowWidget(layer, 2, "Btn_Get"));
    EXPECT_EQ(claims(), 0u) << "grey";
    tapOn(rowWidget(layer, 0, "Btn_Get"));
    ASSERT_TRUE(runUntil([&] { return claims() == 1; }));
    ASSERT_FALSE(support::bodiesOf(server, OperateActController::kActPrize).empty());
    // A task without a choice sends -1 as the chosen item, together with its task id.
    EXPECT_EQ(support::bodiesOf(server, OperateActController::kActPrize).back(),
              parsed(R"({"getItemId":-1,"taskId":1})"));
}

TEST_F(OperateActScreenTest, AClaimReplyShowsTheGainsThenEachHeroAndMovesTheTaskToTheEnd) {
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // Pushed without a claim before it: the screen acts on the reply alone. It brings one item for
    // the pop-up and two heroes, 7 and 9.
    server.push(OperateActController::kActPrize,
                R"({"result":1,"data":{"taskId":1,"petIdList":[7,9],"changeInfo":{"itemList":[{"id":801,)"
                R"("templateId":1001,"stack":5,"amount":5,"stat":"I"}]}}})");
    ASSERT_TRUE(runUntil([&] { return !inScene<PopReward>().empty(); }));
    // Task 1 leaves the claimable rows and joins 5 among the claimed ones, ahead of it by id.
    EXPECT_EQ(taskOrder(layer), (std::vector<int>{9, 3, 1, 5}));
    EXPECT_EQ(rowState(layer, 2), "claimed");
    PopReward* pop = inScene<PopReward>().front();
    // The leading colons pick the free function over the fixture's own runUntil, to give a step
    // limit and short frames. The tap has to wait until the pop-up has its touch hint.
    ASSERT_TRUE(::runUntil([&] { return pop->getTouchHint() != nullptr; }, 400, [&] { frame(0.02f); }));
    tapOn(pop->getRoot());
    frame();
    ASSERT_EQ(inScene<LayerGetCard>().size(), 1u);
    // Closing the pop-up has taken hero 7 off the list for the card on screen; 9 waits for its
    // turn.
    EXPECT_EQ(OperateActModel::getInstance()->getPetIdList(), std::vector<int>{9});
}

TEST_F(OperateActScreenTest, AChooseOneTaskOffersItsRewardsAndSendsTheLastChosen) {
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    select(layer, 70);
    EXPECT_EQ(taskOrder(layer), (std::vector<int>{71, 73, 72}));
    EXPECT_EQ(rowState(layer, 2), "grey (0/0)");
    // Three rewards need the word for "or" between them, so slots 1 and 2 carry it and the last
    // does not.
    for (int slot = 1; slot <= 3; ++slot) {
        engine::Node* box = rowWidget(layer, 1, ("Pnl_item" + std::to_string(slot)).c_str());
        bool hasOr = false;
        for (engine::Node* child : box->getChildren()) {
            auto* text = dynamic_cast<engine::ui::Text*>(child);
            hasOr = hasOr || (text && text->getString() == "或");
        }
        EXPECT_EQ(hasOr, slot < 3) << slot;
    }
    // Task 73 has the choice column set, so its button opens the chooser on the layer and sends no
    // claim yet.
    tapOn(rowWidget(layer, 1, "Btn_Get"));
    OperateChooseLayer* chooser = nullptr;
    for (engine::Node* child : layer->getChildren())
        chooser = chooser ? chooser : dynamic_cast<OperateChooseLayer*>(child);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(claims(), 0u);
    advance(0.5f);  // the dialog opens
    const std::vector<UIToolHeader*>& icons = chooser->getIcons();
    ASSERT_EQ(icons.size(), 3u);
    const float width = icons[0]->getContentSize().width;
    ASSERT_GT(width, 0);
    // The middle icon sits at the centre and the others 1.25 icon widths to either side, so icons
    // 100 points wide would stand 125 points off the centre.
    EXPECT_FLOAT_EQ(icons[1]->getPositionX(), support::kChooserWidth / 2);
    EXPECT_FLOAT_EQ(icons[0]->getPositionX(), support::kChooserWidth / 2 - 1.25f * width);
    EXPECT_FLOAT_EQ(icons[2]->getPositionX(), support::kChooserWidth / 2 + 1.25f * width);
    // Confirming with nothing chosen gives the tip and leaves the dialog in use, as the taps below
    // go on with it.
    tapOn(chooser->getConfirmButton());
    EXPECT_EQ(support::takeTip(), "Choose one");
    EXPECT_EQ(claims(), 0u);
    // A second tap replaces the first choice: the first icon can be touched again, and the chosen
    // one takes no touch.
    tapOn(icons[0]);
    tapOn(icons[1]);
    EXPECT_EQ(chooser->getChosenId(), 11002);
    EXPECT_TRUE(icons[0]->isTouchEnabled());
    EXPECT_FALSE(icons[1]->isTouchEnabled());
    tapOn(chooser->getConfirmButton());
    ASSERT_TRUE(runUntil([&] { return claims() == 1; }));
    ASSERT_FALSE(support::bodiesOf(server, OperateActController::kActPrize).empty());
    // The claim carries the template id of the chosen reward, 11002, and not its place in the
    // list.
    EXPECT_EQ(support::bodiesOf(server, OperateActController::kActPrize).back(),
              parsed(R"({"getItemId":11002,"taskId":73})"));
}

TEST_F(OperateActScreenTest, AnIdWithoutActivityTellsThePlayerOnlyInTheFirstRedDotTest) {
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    // Throws away a tip left from opening, so the next check sees only what the call itself
    // produced.
    support::takeTip();
    // The two lookups give the same answer for an unknown id; they differ in that this one stays
    // silent and the other shows the tip.
    EXPECT_FALSE(layer->_isCommomAHave(999));
    EXPECT_EQ(support::takeTip(), "");
    EXPECT_FALSE(layer->isCommomAHave(999));
    EXPECT_EQ(support::takeTip(), "No such activity");
}

TEST_F(OperateActScreenTest, ALayoutWithoutTheTaskPanelShowsTabsAndNothingElse) {
    namespace layout = support::layout;
    support::LayoutWidget column = layout::imageView("Img_di", "").size(300, 600).at(160, 320);
    column.add(layout::listView("Op_ListView", 280, 540).at(10, 30));
    // Overwrites the full layout the fixture wrote, so it has to happen before open() loads the
    // file.
    ASSERT_TRUE(support::writeLayout(folder.packageRoot() + OperateActLayer::kLayoutFile,
                                     layout::panel("Pnl_ProActivity", 1280, 720).add(column)));
    OperateActLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getSelectedKind(), 9);
    EXPECT_EQ(layer->getUi().taskTable, nullptr);
    // With no task table in the layout, selecting a list tab and the recharge tab must get through
    // without one.
    select(layer, 70);
    select(layer, 110);
    EXPECT_EQ(claims(), 0u);
}

// Before the replies: every panel but the double drop a screen width right of where the
// layout put it, the tab list empty, the bars full length. The back button leaves for the
// main city on release only.
TEST_F(OperateActScreenTest, TheScreenStartsWithItsPanelsOutAndBackLeavesOnRelease) {
    OperateActScene* scene = OperateActScene::create();
    ASSERT_NE(scene, nullptr);
    engine::Director::getInstance()->pushScene(scene);
    // One frame enters the scene; the replies are not waited for, so the panels are still at their
    // starting places.
    frame();
    const UI_OPERATE_ACT_ENTER& ui = scene->getLayer()->getUi();
    EXPECT_TRUE(ui.opListView->getItems().empty());
    const float width = engine::Director::getInstance()->getVisibleSize().width;
    // The home position is where the layout put the panel, and the start lies one visible width to
    // its right.
    EXPECT_EQ(ui.pnlGeneric->getPosition(), ui.genericHome + engine::Vec2(width, 0));
    EXPECT_EQ(ui.pnlPurchase->getPosition(), ui.purchaseHome + engine::Vec2(width, 0));
    EXPECT_EQ(ui.pnlDouble->getPosition(), ui.doubleHome);
    for (CustomScrollBar* bar : {ui.sevenBar, ui.rankBar, ui.grownBar, ui.benefitBar, ui.exchangeBar, ui.genericBar}) {
        ASSERT_NE(bar, nullptr);
    }
    // A separate bar of the same content height at full length gives the expected thumb, so the
    // check does not depend on the thumb's own formula.
    CustomScrollBar* full = CustomScrollBar::create();
    full->initScrollBar(ui.svSeven->getInnerContainerSize().height);
    full->setScrollBarLengthPercent(1);
    EXPECT_FLOAT_EQ(ui.sevenBar->getThumbLength(), full->getThumbLength());

    // The head bar is made in code and added under the activity panel, so it is found by its type.
    LayerCommHeadInfo* head = nullptr;
    for (engine::Node* child : Helper::seekChildByName<engine::ui::Widget>(ui.root, "ProActivity")->getChildren()) {
        if (auto* bar = dynamic_cast<LayerCommHeadInfo*>(child)) head = bar;
    }
    ASSERT_NE(head, nullptr);
    engine::ui::Button* back = head->getBackButton();
    const engine::Vec2 at = back->convertToWorldSpace(engine::Vec2(back->getContentSize().width / 2, 10));
    engine::EventDispatcher* touches = engine::Director::getInstance()->getEventDispatcher();
    // Holding the button for two frames must change nothing; the release gets the same two frames
    // to bring up the city.
    touches->injectTouchBegan(0, at);
    frame();
    frame();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    touches->injectTouchEnded(0, at);
    frame();
    frame();
    EXPECT_NE(dynamic_cast<MainCityScene*>(engine::Director::getInstance()->getRunningScene()), nullptr);
}

}  // namespace
