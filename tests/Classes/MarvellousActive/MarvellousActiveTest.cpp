/*
 * Runs the activity list screen against a scripted loopback server and reads the outcome from its
 * widgets, from the shared model and from the requests the server received. The fixture writes
 * tables and layouts, loads one hero and only then connects; the level tables and that hero's
 * level decide which entries are open. Tests hand their reply to open(), which pushes the scene
 * and waits for the answer. The item helpers then work on the layer that open() stored, so they
 * need it to have run first.
 */
#include "BossModule/BossModel.h"
#include "BossModule/Screens/BossScene.h"
#include "Classes/Communication/LinkFixture.h"
#include "HeroModule/HeroModel.h"
#include "MarvellousActive/MarvellousActiveController.h"
#include "MarvellousActive/MarvellousActiveModel.h"
#include "MarvellousActive/Screens/MarvellousActiveLayer.h"
#include "MarvellousActive/Screens/MarvellousActiveScene.h"
#include "SDK/TalkingData.h"
#include "Utils/Tables/DataFileNames.h"
#include "Utils/Tables/DataManager.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "platform/JavaSide.h"
#include "support/Aim.h"
#include "support/CommandCounts.h"
#include "support/Found.h"
#include "support/HeadBar.h"
#include "support/Popups.h"
#include "support/fixtures/BestActLayouts.h"
#include "support/fixtures/BossLayouts.h"
#include "support/fixtures/CommonWidgetLayouts.h"
#include "support/peers/TableFolder.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

namespace {

using engine::ui::Helper;

// Wraps comma-joined JSON objects in a reply with result 1, the accepted kind; a reply with result
// 0 is refused and leaves the model's list as it was.
std::string actList(const std::string& entries) { return R"({"result":1,"data":{"actList":[)" + entries + "]}}"; }

// The four modes in table order 1 to 4 (reversed ids in the reply): the world boss ends in
// 3725 s, the maze opens in 10 s, the barriers have no countdown, plunder needs level 30.
const std::string kFour = actList(R"({"id":4,"time":3725,"flg":1},{"id":3,"time":10,"flg":0},)"
                                  R"({"id":2,"time":-1,"flg":0},{"id":1,"time":-1,"flg":0})");

// The best activities against the loopback game server; the main hero is of level 20.
class MarvellousActiveTest : public linktest::LinkTest {
protected:
    MarvellousActiveTest() {
        // The functionLv column points at the id of the function table below: entry 1 leads to
        // 10007 and so to level 30, entry 2 to level 8, entry 3 to 15 and entry 4 to 12. With a
        // hero of level 20 only entry 1 is closed. A tip of -1 means that the label stays hidden.
        folder.writePackageTable(DATA_BEST_ACT,
                                 "id,actSort,functionLv,tips1,tips2\n1,1,10007,Daily,-1\n2,2,10017,All day,-1\n"
                                 "3,3,10005,-1,-1\n4,4,10032,-1,-1\n");
        folder.writePackageTable(DATA_FUNCTION_LEVEL, "id,avlLv\n10005,15\n10007,30\n10017,8\n10032,12\n");
        folder.writePackageTable(DATA_CHARACTER, "id,tagTyp,atkTyp,jobType,sexTyp,apt\n1001,1,1,1,0,9\n");
        // Text 10001 starts with a space because the level is put directly before it: "30" and "
        // to open" give "30 to open".
        folder.writePackageTable(DATA_COMMON_TEXT, "id,context\n10001, to open\n20273,Opens in\n20274,Ends in\n");
        // Dropped once the tables are written, so that no rows loaded for an earlier test are used
        // here.
        DataManager::destroyInstance();
        const std::string root = folder.packageRoot();
        support::writeBestActLayouts(root);
        support::writeBossLayouts(root);
        support::writeCommonWidgetLayouts(root);
        // Gives the static Java method setLevel a body that returns nothing; it is in place before
        // the hero list is loaded.
        platform::JavaSide::getInstance()->setStaticMethod(
            TalkingData::kJavaClass, "setLevel", "(I)V",
            [](const std::vector<platform::JavaValue>&) { return platform::JavaValue(); });
        Json::Value hero;
        hero["id"] = 1;
        hero["templateId"] = 1001;
        hero["type"] = 1;
        hero["level"] = 20;
        Json::Value list(Json::arrayValue);
        list.append(hero);
        HeroModel::getInstance()->initData(list);
        connect();
    }
    // The scenes go first and a frame runs, so the screens are gone before the models they show
    // are destroyed. The Java stubs are reset last.
    ~MarvellousActiveTest() override {
        engine::Director::getInstance()->popToRootScene();
        frame();
        MarvellousActiveModel::destroyInstance();
        BossModel::destroyInstance();
        HeroModel::destroyInstance();
        platform::JavaSide::getInstance()->reset();
    }

    // The answer is set before the scene is pushed, since the screen sends its request by itself.
    // The wait ends once the reply is recorded, and one more frame lets the list build its items.
    // The recorder keeps what it has heard, so a second call in the same test would not wait for
    // its own reply.
    MarvellousActiveLayer* open(const std::string& reply) {
        server.answer(MarvellousActiveController::kActList, reply);
        MarvellousActiveScene* scene = support::present(MarvellousActiveScene::create(), "MarvellousActiveScene");
        engine::Director::getInstance()->pushScene(scene);
        layer = scene->getLayer();
        EXPECT_TRUE(runUntil([&] { return recorder.has(MarvellousActiveController::kActList); }));
        frame();
        return layer;
    }
    // Counts the list requests sent so far, including the one made on opening, so a test starts
    // from 1 and not from 0.
    size_t asked() const {
        size_t n = 0;
        for (int c : requests()) n += c == MarvellousActiveController::kActList ? 1 : 0;
        return n;
    }
    // The index is the place in the list view, counted from 0, not the entry's id: with kFour,
    // item 3 is entry 4.
    engine::ui::Widget* item(size_t i) const { return layer->getListView()->getItem(i); }
    template <class T>
    T* in(size_t i, const char* name) const {
        return support::widget<T>(item(i), name);
    }
    std::string text(size_t i, const char* name) const { return in<engine::ui::Text>(i, name)->getString(); }
    // Two frames follow the tap so that a scene change it starts has taken effect when the test
    // looks at the running scene.
    void tapOn(engine::ui::Widget* widget) {
        engine::tap(support::aimAt(widget));
        frame();
        frame();
    }
    // Reads the order from the model, not from the widgets, so it also shows changes for which the
    // list view is not rebuilt.
    static std::vector<int> ids() {
        std::vector<int> out;
        for (const MA_INFO& entry : *MarvellousActiveModel::getInstance()->getMaInfo()) out.push_back(entry.id);
        return out;
    }

    TableFolder folder;
    MarvellousActiveLayer* layer = nullptr;
};

// The phone object has to live until the end of the test, as it sets the cut screen for everything
// that follows. The first assertion makes sure that the visible area really is offset; without
// that the comparison of the two tops would prove nothing.
TEST_F(MarvellousActiveTest, OnAPhoneThatCutsTheTopTheHeadBarEndsAtTheVisibleTop) {
    const support::PhoneCuttingTheTop phone;
    ASSERT_GT(engine::Director::getInstance()->getVisibleOrigin().y, 0.0f);
    ASSERT_NE(open(kFour), nullptr);
    LayerCommHeadInfo* head = support::settledHeadBarIn(layer, [&] { frame(0.02f); });
    EXPECT_NEAR(support::headBarBox(head).getMaxY(), ScreenBox::visibleFrame().getMaxY(), 0.01f);
}

TEST_F(MarvellousActiveTest, TheListFollowsTheTableOrderAndShowsEachEntrysState) {
    ASSERT_NE(open(kFour), nullptr);
    // The reply lists 4, 3, 2, 1, so this order can only come from sorting by the table.
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4}));
    ASSERT_EQ(layer->getListView()->getItems().size(), 4u);
    // Plunder: closed below level 30.
    EXPECT_TRUE(in<engine::ui::Widget>(0, "Pnl_NotOpen")->isVisible());
    EXPECT_FALSE(in<engine::ui::Button>(0, "Btn_anniu")->isVisible());
    EXPECT_EQ(text(0, "Lab_Level"), "30 to open");
    // Barriers: no countdown, the first tip only.
    EXPECT_FALSE(in<engine::ui::Text>(1, "Lab_CD")->isVisible());
    EXPECT_TRUE(in<engine::ui::Text>(1, "Lab_Tips1")->isVisible());
    EXPECT_EQ(text(1, "Lab_Tips1"), "All day");
    EXPECT_FALSE(in<engine::ui::Text>(1, "Lab_Tips2")->isVisible());
    // Maze: to the next opening; world boss: running to its end.
    EXPECT_EQ(text(2, "Lab_Time") + text(2, "Lab_CD"), "Opens in0:00:10");
    // 3725 s is 1 h, 2 min and 5 s. The text set when the item is built has one digit for the
    // hours; the tick below writes 3724 s with two.
    EXPECT_EQ(text(3, "Lab_Time") + text(3, "Lab_CD"), "Ends in1:02:05");
    EXPECT_EQ(in<engine::ui::ImageView>(3, "Img_Open")->getTextureName(),
              "Image/UI_BestAct/UI_jingcaihuodong/img_huodonging.png");
    EXPECT_EQ(in<engine::ui::ImageView>(3, "Img_Title")->getTextureName(),
              "Image/UI_BestAct/UI_jingcaihuodong/img_biaoti_juedifanji.png");
    EXPECT_FALSE(in<engine::ui::Text>(3, "Lab_Tips1")->isVisible());
    advance(1.0f);
    EXPECT_EQ(text(3, "Lab_CD"), "01:02:04") << "two-digit hours from the first tick on";
}

// The list is built with one item, for entry 4. The second list goes straight into the model and
// is sorted by the table, so entry 3 comes first and item 0 now counts from 70 s: after one second
// it shows 69 s, or 00:01:09.
TEST_F(MarvellousActiveTest, ALaterListUpdatesTheBuiltItemsOnlyAndABadTextKeepsTheList) {
    ASSERT_NE(open(actList(R"({"id":4,"time":100,"flg":1})")), nullptr);
    Json::Value data;
    Json::Reader().parse(R"({"actList":[{"id":4,"time":50,"flg":1},{"id":3,"time":70,"flg":0}]})", data);
    MarvellousActiveModel::getInstance()->parseMaInfoData(data);
    EXPECT_EQ(layer->getListView()->getItems().size(), 1u) << "not rebuilt";
    advance(1.0f);
    EXPECT_EQ(text(0, "Lab_CD"), "00:01:09") << "the item shows the new list's first entry, the maze";

    // A controller of its own still writes to the one shared model, so ids() would reveal any
    // change. Text that is not JSON and a refusal must both leave the entries 3 and 4 there.
    MarvellousActiveController commands;
    commands.processMaInfoData("{not json");
    commands.processMaInfoData(R"({"result":0,"msg":"busy"})");
    EXPECT_EQ(ids(), (std::vector<int>{3, 4}));
}

// Two rules are checked apart: at least five seconds lie between requests, and no request goes out
// while one is unanswered. The silenced server keeps the second request open, so the ten seconds
// after it add none although the five have long passed.
TEST_F(MarvellousActiveTest, ARunOutCountdownAsksOnceAtATimeAndAtMostEveryFiveSeconds) {
    ASSERT_NE(open(actList(R"({"id":3,"time":2,"flg":0},{"id":4,"time":1,"flg":1})")), nullptr);
    server.silence(MarvellousActiveController::kActList);
    // Both run out within two seconds: one request, five seconds after the last.
    advance(4.0f);
    EXPECT_EQ(asked(), 1u);
    advance(1.0f);
    ASSERT_TRUE(runUntil([&] { return asked() == 2; }));
    advance(10.0f);
    EXPECT_EQ(asked(), 2u) << "the unanswered request is the only one";

    const std::string again = actList(R"({"id":4,"time":1,"flg":1})");
    server.answer(MarvellousActiveController::kActList, again);
    // The recorder already holds the reply from opening, so the wait below looks for a higher
    // count instead of for the command alone.
    const size_t heard = support::timesOf(recorder.commands(), MarvellousActiveController::kActList);
    server.push(MarvellousActiveController::kActList, again);
    // The two seconds count from the answer, however late it comes.
    ASSERT_TRUE(
        runUntil([&] { return support::timesOf(recorder.commands(), MarvellousActiveController::kActList) > heard; }));
    // The pushed list runs out after one second and the last request is more than five seconds
    // old, so nothing holds the third one back.
    advance(2.0f);
    EXPECT_TRUE(runUntil([&] { return asked() == 3u; })) << "the answer lets the next one go";
    // The third request is answered with a one-second countdown again; three seconds stay within
    // the gap of five, so no fourth may follow.
    advance(3.0f);
    EXPECT_EQ(asked(), 3u);
}

TEST_F(MarvellousActiveTest, AClosedEntryTellsItsLevelAndAnOpenOneLeadsToItsMode) {
    ASSERT_NE(open(kFour), nullptr);
    // The listener is not attached by opening the list; it is there after the first tap and its
    // frames.
    EXPECT_FALSE(layer->isScrollListenerAttached());
    tapOn(in<engine::ui::Widget>(0, "Pnl_NotOpen"));
    EXPECT_TRUE(layer->isScrollListenerAttached());
    EXPECT_EQ(support::takeTip(), "30 to open");
    EXPECT_EQ(dynamic_cast<MarvellousActiveScene*>(engine::Director::getInstance()->getRunningScene())->getLayer(),
              layer);

    // Item 3 is the world boss, open from level 12 and so to this hero. Its scene is the reason
    // why the fixture writes the boss layouts too.
    tapOn(in<engine::ui::Button>(3, "Btn_anniu"));
    EXPECT_NE(dynamic_cast<BossScene*>(engine::Director::getInstance()->getRunningScene()), nullptr);
}

TEST_F(MarvellousActiveTest, TheArrowsFollowTheListsEnds) {
    ASSERT_NE(open(kFour), nullptr);
    using Event = engine::ui::ScrollView::EventType;
    const struct {
        Event event;
        bool left, right;
    } cases[] = {{Event::SCROLLING, true, true},
                 {Event::SCROLL_TO_LEFT, false, true},
                 {Event::SCROLL_TO_RIGHT, true, false},
                 {Event::BOUNCE_LEFT, true, false}};
    // The cases share one layer and their order matters: after the left end has hidden the left
    // arrow, the right end must bring it back as well as hide the other. The events go straight to
    // the handler, so no real scrolling is needed.
    for (const auto& c : cases) {
        layer->onScrollViewEvent(layer->getListView(), c.event);
        EXPECT_EQ(layer->getLeftArrow()->isVisible(), c.left) << static_cast<int>(c.event);
        EXPECT_EQ(layer->getRightArrow()->isVisible(), c.right) << static_cast<int>(c.event);
    }
}

}  // namespace
