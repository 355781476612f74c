/*
 * Drives MainTaskLayer end to end against a scripted server: tables and pictures go into a
 * temporary package folder, a canned reply is set, the screen is put on the running scene and
 * frames are run until its rows appear. The tests then tap real nodes or call the layer's handlers
 * directly, and read back tabs, rows, dots, scroll bar and pop-ups. Table data sits behind
 * singletons, so a table has to be written before the model that reads it is built. The last test
 * swaps the small tables for the sample world.
 */
#include "Classes/Communication/LinkFixture.h"
#include "Classes/HeroModule/HeroWorld.h"
#include "LevelUp/Screens/LayerLevelUp.h"
#include "LevelUp/LevelUpController.h"
#include "MainTask/MainTaskController.h"
#include "MainTask/Screens/MainTaskLayer.h"
#include "MainTask/MainTaskModel.h"
#include "MainTask/Screens/MainTaskNode.h"
#include "ToolModule/CustomTips.h"
#include "ToolModule/PopReward.h"
#include "ToolModule/UIToolHeader.h"
#include "Utils/Tables/DataManager.h"
#include "Utils/Text/JsonReader.h"
#include "Widget/CustomScrollBar.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Aim.h"
#include "support/Found.h"
#include "support/GuideHookRecorder.h"
#include "support/SampleWorld.h"
#include "support/fixtures/CityWindowLayouts.h"
#include "support/fixtures/PictureFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Column order for the rows below; a row's cells are matched to these names by position, so a
// column added here needs a cell in each row of kTasks and of the tables built inside the tests.
const char* const kTaskHead =
    "id,exId,avLevel,missTyp,refTyp,disPlay,amount1,amount2,avTime,missName,missInfo,resId,coin,gold,exp,strength,"
    "finish,interface,item\n";

// Achievements 101 (ten wins, shown progress, go-to 3, every kind of reward) and 102 (go-to
// 5); dailies 201 and 202, stamina gifts listed all day.
const char* const kTasks =
    "101,-1,1,1,1,1,10,0,0,Win ten,Win ten fights,11,300,20,40,6,1,3,\"3001,2|3002,5\"\n"
    "102,-1,1,1,1,2,4,0,0,Star up,Star up four,12,0,0,0,0,1,5,\n"
    "201,-1,1,2,22,1,12,24,0,Lunch,,21,0,0,0,60,0,0,\n"
    "202,-1,1,2,22,2,18,24,0,Dinner,,22,0,0,0,60,0,0,\n";

// Fixture that owns the package folder, the hero data and the link state. Tests call tasks() or
// mainHeroAt() first when the defaults don't suit, then open().
class MainTaskLayerTest : public linktest::LinkTest {
protected:
    // Leaves a world in which level 10 opens the achievement tab (from 1) but not the daily tab
    // (from 15), so a test that wants both has to raise the hero first.
    MainTaskLayerTest() : heroes(folder) {
        tasks(kTasks);
        // The daily tab opens at 15, the achievement tab at 1.
        folder.writePackageTable(DATA_FUNCTION_LEVEL, "id,avlLv\n10035,1\n10036,15\n");
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10064,Lord\n10218,Opens at level \n10001,\n");
        support::writeCityWindowLayouts(folder.packageRoot());
        // The row pictures are 709 by 150; the layout test counts on that height when it works out
        // where rows stand.
        for (const char* picture : {MainTaskLayer::kRowNormal, MainTaskLayer::kRowPressed}) {
            support::writePng(folder.packageRoot() + picture, 709, 150);
        }
        for (const char* picture :
             {MainTaskLayer::kPowerIcon, MainTaskLayer::kGoldIcon, MainTaskLayer::kCoinIcon, MainTaskLayer::kExpIcon}) {
            support::writePng(folder.packageRoot() + picture, 30, 30);
        }
        mainHeroAt(10);
    }
    // The singletons outlive a test, so they are destroyed here to keep task states and pending
    // level-ups from reaching the next one.
    ~MainTaskLayerTest() override {
        MainTaskModel::destroyInstance();
        LevelUpController::destroyInstance();
    }

    // Replaces the task table and drops both the cached tables and the model built from them, so
    // the next getInstance() reads the new rows. States set on the old model's tasks are lost.
    void tasks(const std::string& rows) const {
        folder.writePackageTable(DATA_TASK, std::string(kTaskHead) + rows);
        DataManager::destroyInstance();
        MainTaskModel::destroyInstance();
    }
    // Replaces the whole hero list with one main hero of this level.
    static void mainHeroAt(int level) {
        HeroModel::getInstance()->initData(HeroData::list({HeroData::mainHero(1, level)}));
    }
    // Opens the screen on the running scene; the list arrives with the given reply.
    MainTaskLayer* open(const std::string& listReply = R"({"result":1,"data":{"activeList":[101,201]}})") {
        // A test may open the screen more than once, but the link is made just the first time.
        if (!connected) connect();
        connected = true;
        // The reply is set before the layer is created, so that the layer's own request finds it
        // waiting.
        server.answer(MainTaskController::kTaskList, listReply);
        MainTaskLayer* layer = support::present(MainTaskLayer::create(), "MainTaskLayer");
        engine::Director::getInstance()->getRunningScene()->addChild(layer);
        // Rows are the sign that the list has arrived. A reply and table that leave the starting
        // tab without rows would make this expectation fail, so callers need at least one listed
        // task.
        EXPECT_TRUE(runUntil([&] { return !layer->getTaskScrollView()->getChildren().empty(); }));
        return layer;
    }
    static std::vector<MainTaskNode*> rows(const MainTaskLayer* layer) {
        std::vector<MainTaskNode*> out;
        for (engine::Node* child : layer->getTaskScrollView()->getChildren()) {
            // Children that are no task rows are passed over, so indexes into the result count
            // rows alone.
            if (auto* row = dynamic_cast<MainTaskNode*>(child)) out.push_back(row);
        }
        return out;
    }
    static std::vector<int> ids(const MainTaskLayer* layer) {
        std::vector<int> out;
        for (const MainTaskNode* row : rows(layer)) out.push_back(row->taskId);
        return out;
    }
    template <class T>
    static T* inScene() {
        return support::childOfKindOrNull<T>(engine::Director::getInstance()->getRunningScene());
    }
    void tapOn(const engine::Node* node) {
        // The frame after the tap lets its effects run before the caller looks at the screen.
        engine::tap(support::aimAt(node));
        frame();
    }
    // Gives the body of the first request with this command. The "(not sent)" text keeps a request
    // that never went out apart from one sent with an empty body.
    std::string bodyOf(int command) const {
        for (const auto& record : server.records()) {
            if (record.command == command) return record.json;
        }
        return "(not sent)";
    }

    // Declared before heroes, which is constructed from it; members are initialised in this order.
    TableFolder folder;
    HeroData heroes;
    bool connected = false;
};

// At level 10 the daily tab is shut: its touch brings up a tip and leaves tab and rows as they
// were.
TEST_F(MainTaskLayerTest, AClosedDailyTabStartsOnAchievementsAndTheListArrivesWithTheTutorial) {
    GuideHookRecorder tutorial;
    MainTaskLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(requests(), (std::vector<int>{11000, MainTaskController::kTaskList}));
    EXPECT_TRUE(MainTaskModel::getInstance()->isObserverExist(layer));
    EXPECT_EQ(layer->getCurrentTab(), MainTaskLayer::TASK_TAB_ACHIEVEMENT);
    EXPECT_EQ(ids(layer), (std::vector<int>{101, 102}));
    EXPECT_EQ(tutorial.now, std::vector<int>{10008});

    tapOn(layer->getDailyTabOff());
    EXPECT_EQ(layer->getCurrentTab(), MainTaskLayer::TASK_TAB_ACHIEVEMENT);
    EXPECT_NE(inScene<CustomTips>(), nullptr);
    EXPECT_EQ(ids(layer), (std::vector<int>{101, 102}));

    // The current tab's own touch rebuilds nothing: the rows stay the same nodes. Marked:
    // rebuilt rows may take the freed ones' addresses.
    for (MainTaskNode* row : rows(layer)) row->setTag(777);
    layer->onBtnClicked(nullptr, engine::ui::Widget::TouchEventType::ENDED, MainTaskLayer::TASK_BTN_ACHIEVEMENT);
    std::vector<int> marks;
    for (const MainTaskNode* row : rows(layer)) marks.push_back(row->getTag());
    EXPECT_EQ(marks, (std::vector<int>{777, 777}));

    tapOn(layer->getCloseButton());
    // A second frame after the one in tapOn, before the layer is expected to be gone.
    frame();
    EXPECT_EQ(inScene<MainTaskLayer>(), nullptr);
}

TEST_F(MainTaskLayerTest, RowsRunDownFromTheTopOfAnInnerAreaOfAtLeastTheView) {
    struct Case {
        int tasks;
        float inner;
    };
    // A row takes 150 plus a gap of 10. Three rows need 480, less than the view, so the inner area
    // stays at the view's height; ten need 10 * 160 = 1600 and outgrow it.
    for (const Case c : {Case{3, support::kTaskListHeight}, Case{10, 1600}}) {
        SCOPED_TRACE(c.tasks);
        std::string table;
        for (int i = 0; i < c.tasks; ++i) {
            // The index doubles as display order, so the sorted list keeps the table's order and
            // list[i] is task 101 + i.
            table += std::to_string(101 + i) + ",-1,1,1,1," + std::to_string(i) + ",1,0,0,T,,11,0,0,0,0,0,0,\n";
        }
        tasks(table);
        MainTaskLayer* layer = open(R"({"result":1,"data":{}})");
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getTaskScrollView()->getInnerContainerSize(), engine::Size(709, c.inner));
        const std::vector<MainTaskNode*> list = rows(layer);
        ASSERT_EQ(list.size(), static_cast<size_t>(c.tasks));
        for (int i = 0; i < c.tasks; ++i) {
            // Positions count up from the bottom: in the 1600 area the first row stands at 1600 -
            // 160 = 1440 and the tenth at 0.
            EXPECT_EQ(list[i]->getPosition(), engine::Vec2(0, c.inner - (150 + 10) * (i + 1)));
        }
        // The thumb's share of the bar is the view's share of the inner area, capped at 1 when the
        // rows fit.
        EXPECT_NEAR(layer->getScrollBar()->getThumbLength() / support::kTaskListHeight,
                    std::min(1.0f, support::kTaskListHeight / c.inner), 0.05f);
        // Taken off the scene so that the next case's layer is alone there.
        layer->removeFromParent();
    }
}

// The reply makes 101 and 201 claimable and gives 102 a progress of 1, while 202 is left unnamed.
// That yields the four possible actions: claim, stamina, not yet and go-to, one per row.
TEST_F(MainTaskLayerTest, EachRowShowsOneActionAndItsProgress) {
    mainHeroAt(20);  // both tabs open
    MainTaskLayer* layer = open(R"({"result":1,"data":{"activeList":[101,201],"doinList":[{"id":102,"amount":1}]}})");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getCurrentTab(), MainTaskLayer::TASK_TAB_DAILY);
    EXPECT_TRUE(layer->getDailyTabDot()->isVisible());
    EXPECT_TRUE(layer->getAchieveTabDot()->isVisible());
    struct Case {
        int id;
        bool claim, power, notYet, goTo;
        std::string progress;  // "" hidden
        engine::Color3B colour;
    };
    const engine::Color3B green(53, 240, 43), grey(195, 195, 195);
    const Case daily[] = {{201, false, true, false, false, "", grey}, {202, false, false, true, false, "", grey}};
    const Case achievements[] = {{101, true, false, false, false, "(10/10)", green},
                                 {102, false, false, false, true, "(1/4)", grey}};
    // ASSERT_EQ returns from this lambda alone, so after a wrong row count the test goes on with
    // the other tab.
    const auto check = [&](const Case* cases) {
        const std::vector<MainTaskNode*> list = rows(layer);
        ASSERT_EQ(list.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            const Case& c = cases[i];
            const MainTaskNode* row = list[i];
            SCOPED_TRACE(c.id);
            EXPECT_EQ(row->taskId, c.id);
            EXPECT_EQ(row->rewardButton->isVisible(), c.claim);
            EXPECT_EQ(row->powerButton->isVisible(), c.power);
            EXPECT_EQ(row->notYetImage->isVisible(), c.notYet);
            EXPECT_EQ(row->gotoButton->isVisible(), c.goTo);
            EXPECT_FALSE(row->rewardImage->isVisible() || row->powerImage->isVisible());
            EXPECT_EQ(row->progressText->isVisible(), !c.progress.empty());
            if (!c.progress.empty()) {
                EXPECT_EQ(row->progressText->getString(), c.progress);
                EXPECT_EQ(row->progressText->getColor(), c.colour);
            }
        }
    };
    check(daily);
    tapOn(layer->getAchieveTabOff());
    EXPECT_EQ(layer->getCurrentTab(), MainTaskLayer::TASK_TAB_ACHIEVEMENT);
    check(achievements);
    // Stamina, two items, gold, coin and experience, each a picture and its count.
    EXPECT_EQ(rows(layer)[0]->rewardPanel->getChildrenCount(), 12u);
    // Task 102 has zero amounts and an empty item cell, so its panel gets no pictures.
    EXPECT_EQ(rows(layer)[1]->rewardPanel->getChildrenCount(), 0u);

    // A claimed task leaves no claimable one among the dailies: the dot follows.
    MainTaskModel::getInstance()->searchTaskParam(201)->state = 2;
    // Writing the state directly tells nobody, so the notice is sent by hand; the layer refreshes
    // its dots on it.
    MainTaskModel::getInstance()->notify(TASK_EVENT_LIST_UPDATE, nullptr);
    EXPECT_FALSE(layer->getDailyTabDot()->isVisible());
}

// The reply raises the main hero from 10 to 11, which is what brings the level-up screen in
// addition to the rewards.
TEST_F(MainTaskLayerTest, AClaimRebuildsTheListShowsTheRewardsAndThenTheLevelUp) {
    MainTaskLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    server.answer(MainTaskController::kTaskReceive,
                  R"({"result":1,"data":{"taskId":101,"changeInfo":{"gold":80,)"
                  R"("petList":[{"id":1,"templateId":1001,"type":1,"level":11,"stat":"U"}]}}})");
    tapOn(rows(layer)[0]->rewardButton);
    ASSERT_TRUE(runUntil([&] { return inScene<PopReward>() != nullptr; }));
    Json::Value body;
    ASSERT_TRUE(reply::parse(bodyOf(MainTaskController::kTaskReceive), body));
    EXPECT_EQ(reply::compact(body), R"({"taskId":101})");
    // Task 101 is claimed and drops out, leaving 102 as the one achievement.
    EXPECT_EQ(ids(layer), std::vector<int>{102});
    PopReward* rewards = inScene<PopReward>();
    EXPECT_EQ(rewards->getEntryCount(), 6u);
    // The first page, by counts: stamina 6, the items (2 and 5), gold 20; coin and
    // experience follow on the next.
    const auto page = [rewards] {
        std::vector<int> counts;
        for (engine::Node* child : rewards->getItemPanel()->getChildren()) {
            if (auto* icon = dynamic_cast<UIToolHeader*>(child)) counts.push_back(icon->getNum());
        }
        return counts;
    };
    // The page fills over several frames, so up to 100 steps of 0.02 are run until four icons are
    // there; the bound keeps a failure from hanging.
    for (int i = 0; i < 100 && page().size() < 4; ++i) frame(0.02f);
    EXPECT_EQ(page(), (std::vector<int>{6, 2, 5, 20}));
    LayerLevelUp* levelUp = inScene<LayerLevelUp>();
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->getLocalZOrder(), 99);
    // The stored level-up data is used up by the time the screen shows, so it can't show a second
    // time.
    EXPECT_TRUE(LevelUpController::getInstance()->getLevelUpParam().empty());
}

// The layer's scroll handler is called directly with chosen container positions, so the thumb can
// be checked without dragging.
TEST_F(MainTaskLayerTest, TheScrollBarFollowsTheListAndStaysAtTheTopOfAFullView) {
    MainTaskLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    engine::ui::ScrollView* list = layer->getTaskScrollView();
    const float top = layer->getScrollBar()->getUi().thumbTop->getPositionY();
    // Two rows: the inner area is the view's height, nothing to scroll.
    layer->onScrollViewEvent(list, engine::ui::ScrollView::EventType::SCROLLING);
    EXPECT_EQ(layer->getScrollBar()->getUi().thumbTop->getPositionY(), top);

    std::string table;
    for (int i = 0; i < 10; ++i) table += std::to_string(101 + i) + ",-1,1,1,1,1,1,0,0,T,,11,0,0,0,0,0,0,\n";
    tasks(table);
    layer->removeFromParent();
    layer = open(R"({"result":1,"data":{}})");
    list = layer->getTaskScrollView();
    // The container's y runs from -1000 at the top of the list to 0 at its end, the 1600 of rows
    // less the height of the view.
    list->getInnerContainer()->setPositionY(-500);  // half way: 1000 of travel
    layer->onScrollViewEvent(list, engine::ui::ScrollView::EventType::SCROLLING);
    const float half = layer->getScrollBar()->getUi().thumbTop->getPositionY();
    list->getInnerContainer()->setPositionY(0);
    layer->onScrollViewEvent(list, engine::ui::ScrollView::EventType::SCROLLING);
    const float bottom = layer->getScrollBar()->getUi().thumbTop->getPositionY();
    list->getInnerContainer()->setPositionY(-1000);
    // The container is moved to the top first: had this event been taken as a scroll, the thumb
    // would have left the bottom.
    layer->onScrollViewEvent(list, engine::ui::ScrollView::EventType::BOUNCE_TOP);  // not a scroll
    EXPECT_EQ(layer->getScrollBar()->getUi().thumbTop->getPositionY(), bottom);
    EXPECT_GT(half, bottom);
}

// Away from the main city a go-to code leads nowhere; the screen still closes.
TEST_F(MainTaskLayerTest, GoToAwayFromTheCityOnlyCloses) {
    MainTaskLayer* layer = open();
    ASSERT_NE(layer, nullptr);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The handler is called with a code directly, so no row or button is needed.
    layer->onGotoClicked(nullptr, engine::ui::Widget::TouchEventType::ENDED, 2);
    frame();
    frame();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    EXPECT_EQ(inScene<MainTaskLayer>(), nullptr);
}

// The dev peers' world: its sample tables (read with the development key) list
// task 102 claimable, and the claim's answer raises the main hero from 12 to 13.
TEST_F(MainTaskLayerTest, TheDevWorldsClaimEndsWithTheLevelUp) {
    support::useSampleWorld(folder.packageRoot());
    const Json::Value script = support::devPeerScript();
    // A model built on the fixture's own tables would keep their tasks; it is dropped so that the
    // next one reads the sample tables.
    MainTaskModel::destroyInstance();
    const Json::Value& answers = reply::object(script, "answers");
    // The heroes have to be in before the claim, as the level-up shows only against an earlier
    // level: 12 here, 13 after the reply.
    HeroModel::getInstance()->initData(reply::array(reply::object(answers, "10005"), "data"));
    ASSERT_EQ(HeroModel::getInstance()->getMainHeroLevel(), 12);
    server.answer(MainTaskController::kTaskReceive, reply::compact(reply::object(answers, "11006")));

    MainTaskLayer* layer = open(reply::compact(reply::object(answers, "11007")));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getCurrentTab(), MainTaskLayer::TASK_TAB_DAILY);
    EXPECT_EQ(ids(layer), std::vector<int>{103});
    tapOn(layer->getAchieveTabOff());
    ASSERT_EQ(ids(layer), std::vector<int>{102});
    tapOn(rows(layer)[0]->rewardButton);
    ASSERT_TRUE(runUntil([&] { return inScene<LayerLevelUp>() != nullptr; }));
    EXPECT_NE(inScene<PopReward>(), nullptr);
    // Task 102 was the only achievement listed, so the claim leaves the tab empty.
    EXPECT_TRUE(rows(layer).empty());
    EXPECT_EQ(HeroModel::getInstance()->getMainHeroLevel(), 13);
}

}  // namespace
