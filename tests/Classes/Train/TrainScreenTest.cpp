/*
 * Runs the whole training screen against the loopback server: asking for the state, the hero list,
 * the drill tree, the countdown to the next point, the refill question, the rules and leaving.
 * open puts a screen up with a given state; tests then press widgets or call the layer's handlers,
 * and step frames where an action takes effect later. Points and times are kept in TrainModel and
 * the labels follow them, so a test can write the model directly and then tick or press.
 */
#include "Classes/Train/TrainScreenWorld.h"
#include "MainModule/Screens/MainCityScene.h"
#include "ToolModule/CustomGoldTips.h"
#include "Widget/LayerGameRules.h"

#include <gtest/gtest.h>

namespace {

using Touch = engine::ui::Widget::TouchEventType;

class TrainScreenTest : public TrainScreenWorld {
protected:
    // Three heroes with drill state; the main hero's base 11 at `lv`, its slot-2 child at `child2`.
    std::string threeHeroes(int points = 5, int lv = 1, int child2 = 1) const {
        return state(points, 300, 100,
                     {entry(kMain, 1, {TrainData::drill(11, lv, 1, child2)}), entry(kBlade), entry(kArcher)});
    }
    static void select(TrainLayer* layer, int64_t id, bool isBase) {
        layer->onClickDrill(nullptr, Touch::ENDED, id, isBase);
    }
    static engine::ui::Button* treeButton(TrainLayer* layer, size_t row, size_t m) {
        // Three buttons to a row, the base drill at m 0 and its slot children at 1 and 2; row 2, m
        // 2 is index 8.
        return layer->getUI().drillBtns.at(row * 3 + m);
    }
};

TEST_F(TrainScreenTest, TheStateIsAskedOnTheFrameAfterEntering) {
    connect();
    server.answer(TrainController::kGetMain, threeHeroes());
    TrainScene* scene = TrainScene::create(true, 0);
    ASSERT_NE(scene, nullptr);
    engine::Director::getInstance()->pushScene(scene);
    frame();  // the scene enters
    EXPECT_EQ(sent(TrainController::kGetMain), 0u);
    // The hero is chosen once the state has arrived, so a template id other than 0 marks the end
    // of the exchange.
    ASSERT_TRUE(runUntil([&] { return scene->getLayer()->getHeroTemplateId() != 0; }));
    EXPECT_EQ(sent(TrainController::kGetMain), 1u);
    EXPECT_EQ(text(scene->getLayer()->getUI().pLabPoint), "5");
}

TEST_F(TrainScreenTest, TheHeroListIsItsViewsHeightUpToFourHeroes) {
    connect();
    struct Case {
        int owned;
        float height;
    };
    // Four heroes keep the list at 480; above that it takes 130 a head, 5 * 130 = 650 and 8 * 130
    // = 1040.
    const Case cases[] = {{4, 480}, {5, 650}, {8, 1040}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned);
        Json::Value list = HeroData::list({HeroData::mainHero(77, 10, 2)});
        for (int i = 1; i < c.owned; ++i) list.append(HeroData::hero(77 + i, kBlade + i, 10, 3, 1, 0, 300 - i));
        HeroData::store()->initData(list);
        TrainLayer* layer = open(0, threeHeroes());
        ASSERT_NE(layer, nullptr);
        // The heads follow the owned heroes, not the three in the state.
        EXPECT_EQ(heroHeads(layer).size(), static_cast<size_t>(c.owned));
        EXPECT_FLOAT_EQ(layer->getUI().pScrollHero->getInnerContainerSize().height, c.height);
        engine::Director::getInstance()->popScene();
        frame();
    }
}

TEST_F(TrainScreenTest, TheOpeningHeroIsSelectedAndAnotherTakesEffectOnTheNextFrame) {
    connect();
    TrainLayer* layer = open(kArcher, threeHeroes());
    ASSERT_NE(layer, nullptr);
    std::vector<UIToolHeader*> heads = heroHeads(layer);
    ASSERT_EQ(heads.size(), 4u);
    EXPECT_FALSE(heads[0]->isSelected());
    EXPECT_TRUE(heads[2]->isSelected()) << "the third hero";
    // A head is tagged with the hero's server id, 79 here, while the layer goes by the template
    // id.
    EXPECT_EQ(heads[2]->getTag(), 79);
    EXPECT_EQ(layer->getHeroTemplateId(), kArcher);
    EXPECT_EQ(text(layer->getUI().pLabPower), "200");
    EXPECT_EQ(layer->getSelDrillId(), 11);

    tapOn(heads[0]);
    EXPECT_EQ(layer->getHeroTemplateId(), kArcher) << "not before the next frame";
    frame();
    EXPECT_EQ(layer->getHeroTemplateId(), kMain);
    EXPECT_TRUE(heads[0]->isSelected());
    EXPECT_FALSE(heads[2]->isSelected());
    EXPECT_EQ(text(layer->getUI().pLabPower), "500");
    EXPECT_TRUE(treeButton(layer, 0, 2)->isVisible()) << "the main hero's slot-2 row exists";
    EXPECT_FALSE(treeButton(layer, 2, 2)->isVisible()) << "a child whose row is missing is hidden";

    // Opened with no hero: the first one.
    engine::Director::getInstance()->popScene();
    frame();
    layer = open(0, threeHeroes());
    ASSERT_NE(layer, nullptr);
    // The heads fetched earlier belong to the popped layer, so they are fetched again from the new
    // one.
    EXPECT_TRUE(heroHeads(layer)[0]->isSelected());
    EXPECT_EQ(layer->getHeroTemplateId(), kMain);
}

TEST_F(TrainScreenTest, ARowThatCannotBePlacedIsHiddenAndAnUnownedHeroShowsNoPower) {
    connect();
    // Capturing has to begin before open, which is when the row that cannot be placed is logged.
    engine::LogCapture log;
    TrainLayer* layer = open(
        4242,
        state(5, 300, 100,
              {entry(4242, 1,
                     {TrainData::drill(11, 1, 1, 1), TrainData::drill(12, 1, 1, 1), TrainData::drill(16, 1, 1, 1)})}));
    ASSERT_NE(layer, nullptr);
    for (UIToolHeader* head : heroHeads(layer)) EXPECT_FALSE(head->isSelected());
    EXPECT_EQ(text(layer->getUI().pLabPower), "");
    // 13 and 14 of the defaults follow the given ones: rows 4 and 5 hold 13 and 14.
    EXPECT_TRUE(layer->getUI().drillRows[0]->isVisible());
    EXPECT_FALSE(layer->getUI().drillRows[0]->getChildren().empty());
    const heroDrillData* data = TrainModel::getInstance()->getBaseDataList(4242);
    ASSERT_NE(data, nullptr);
    // Drills are kept in id order, so 16 comes last and its row is the one hidden.
    EXPECT_EQ(data->drillList.back().id, 16);
    EXPECT_FALSE(layer->getUI().drillRows[4]->isVisible());
    EXPECT_TRUE(log.contains("base drill 16 of hero 4242"));
}

TEST_F(TrainScreenTest, TheCountdownAdvancesThePointsThroughTheModel) {
    connect();
    TrainLayer* layer = open(kMain, threeHeroes());
    ASSERT_NE(layer, nullptr);
    TrainModel* model = TrainModel::getInstance();
    struct Case {
        int points, full, tick;
        int wantPoints, wantFull, wantNext;
        const char* time;
        bool gold;
        const char* pointText;  // "" when the tick leaves it
    };
    // At 300 seconds a point, the points are 20 less the time until full divided by 300 and
    // rounded up: 4299 gives 20 - 15 = 5 with 99 seconds to the next, 3600 gives 20 - 12 = 8. On
    // an exact multiple the next point is a whole 300 away and the time label is empty. A tick
    // longer than the time left stops at 0 seconds and 20 points.
    const Case cases[] = {
        {5, 4300, 1, 5, 4299, 99, "01:39后恢复1点", false, ""},
        {19, 1, 1, 20, 0, 0, "(点数已满)", true, "20"},
        {17, 600, 0, 18, 600, 300, "", false, "18"},
        {5, 4300, 700, 8, 3600, 300, "", false, "8"},  // a catch-up: 3600 left is a point due
        {5, 4300, 5000, 20, 0, 0, "(点数已满)", true, "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tick);
        model->getDrillPoint() = c.points;
        model->getDrillResTime() = c.full;
        // Emptied so that a label left alone by the tick can be told from one rewritten with the
        // same number.
        layer->getUI().pLabPoint->setString("");
        layer->timeTick(c.tick);
        EXPECT_EQ(model->getDrillPoint(), c.wantPoints);
        EXPECT_EQ(model->getDrillResTime(), c.wantFull);
        EXPECT_EQ(model->getResNextPointTime(), c.wantNext);
        EXPECT_EQ(text(layer->getUI().pLabTime), c.time);
        const engine::Color4B colour = layer->getUI().pLabTime->getTextColor();
        EXPECT_EQ(colour.r, c.gold ? 255 : 106);
        EXPECT_EQ(text(layer->getUI().pLabPoint), c.pointText);
    }
    EXPECT_FALSE(LocalTimer::getInstance()->isLocalTimerListenerExist(layer)) << "full: no further ticks";
}

TEST_F(TrainScreenTest, FormatTime) {
    // Hours appear once there is at least one. At 0 the suffix goes too, leaving an empty string.
    EXPECT_EQ(TrainLayer::formatTime(59, ':'), "00:59后恢复1点");
    EXPECT_EQ(TrainLayer::formatTime(3600, ':'), "01:00:00后恢复1点");
    EXPECT_EQ(TrainLayer::formatTime(0, ':'), "");
}

TEST_F(TrainScreenTest, WithoutARegenerationIntervalNoCountdownRuns) {
    connect();
    TrainLayer* layer = open(kMain, state(5, 0, 100, {entry(kMain)}));
    ASSERT_NE(layer, nullptr);
    // The remaining 100 seconds keep this above 0 even with no interval, so a check on the time
    // alone would start the countdown.
    EXPECT_GT(TrainModel::getInstance()->getDrillResTime(), 0);
    EXPECT_FALSE(LocalTimer::getInstance()->isLocalTimerListenerExist(layer));
    EXPECT_EQ(text(layer->getUI().pLabTime), "");
    layer->timeTick(1);  // a tick from before is harmless
    EXPECT_EQ(TrainModel::getInstance()->getDrillPoint(), 5);

    // With an interval the countdown runs until the points are full.
    layer = open(kMain, threeHeroes());
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(LocalTimer::getInstance()->isLocalTimerListenerExist(layer));
    EXPECT_EQ(layer->getEndTimeStamp(), LocalTimer::getInstance()->getCurServerTime() + 4300);
}

TEST_F(TrainScreenTest, ARefillIsOfferedWithoutPointsAndSentOnlyWhenItCanBeDone) {
    connect();
    TrainLayer* layer = open(kMain, threeHeroes(0));
    ASSERT_NE(layer, nullptr);
    TrainModel::getInstance()->getDrillPoint() = 0;
    // Drill 13 needs no items and few coins, so the missing points are what stops it.
    select(layer, 13, true);
    struct Case {
        const char* name;
        int gold;
        int points;
        bool goldTips;
        const char* tip;
        bool sent;
    };
    // 29 is one short of the price of 30. The accepted refill must come last: it raises the price
    // to 60, while the question is expected to name 30 in every case, and the count of sent
    // commands adds up across the cases.
    const Case cases[] = {
        {"short of gold", 29, 0, true, "", false},
        {"at the cap", 100, 20, false, "训练点已达上限", false},
        {"refilled", 100, 0, false, "购买成功", true},
    };
    server.answer(TrainController::kBuyDrillPoint,
                  R"({"result":1,"data":{"costGold":60,"trainingpoint":20,"traingingtime":0,"gold":70}})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainModel::getInstance()->getMainParam()->gold = c.gold;
        TrainModel::getInstance()->getDrillPoint() = 0;
        layer->onEventTrain();
        ASSERT_EQ(support::popups().size(), 1u);
        CustomPop* question = support::popups().front();
        EXPECT_EQ(question->getText(), "训练点不足, 是否花费30金币回复全部训练点?");
        EXPECT_EQ(question->getPopType(), CustomPopType::OkCancelClose);
        // Changed while the question is open. The checks are made on Ok, so 20 points reached in
        // the meantime stop the purchase.
        TrainModel::getInstance()->getDrillPoint() = c.points;
        question->onBtnClicked(question, Touch::ENDED, CustomRetType::Ok);
        EXPECT_TRUE(runUntil([] { return support::popups().empty(); }));
        // Just the last case has a reply to wait for; the price of 60 shows that it has been
        // stored.
        if (c.sent) {
            ASSERT_TRUE(runUntil([] { return TrainModel::getInstance()->getCostGold() == 60; }));
        }
        CustomGoldTips* goldTips = nullptr;
        for (engine::Node* child : layer->getChildren()) {
            if (auto* found = dynamic_cast<CustomGoldTips*>(child)) goldTips = found;
        }
        EXPECT_EQ(goldTips != nullptr, c.goldTips);
        if (goldTips != nullptr) {
            EXPECT_EQ(goldTips->getLocalZOrder(), 999);
            goldTips->removeFromParent();
        }
        EXPECT_EQ(takeTip(), c.tip);
        EXPECT_EQ(sent(TrainController::kBuyDrillPoint), c.sent ? 1u : 0u);
    }
    EXPECT_EQ(text(layer->getUI().pLabPoint), "20");
    EXPECT_EQ(text(layer->getUI().pLabTime), "(点数已满)");

    // The rules.
    tapOn(layer->getUI().pBtnHelp);
    LayerGameRules* rules = nullptr;
    for (engine::Node* child : running()->getChildren()) {
        if (auto* found = dynamic_cast<LayerGameRules*>(child)) rules = found;
    }
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->getLocalZOrder(), 100);
}

}  // namespace

namespace {

TEST_F(TrainScreenTest, LeavingPopsAPushedScreenAndOtherwiseOpensTheMainCity) {
    connect();
    // Taken before open, to compare with what is on top after leaving.
    engine::Scene* below = running();
    TrainLayer* layer = open(kMain, threeHeroes());
    ASSERT_NE(layer, nullptr);
    layer->scheduleUpdate();  // what the head bar's back button does
    frame();
    frame();
    EXPECT_EQ(running(), below);

    // The first argument decides how to leave, not the director's stack: this screen is pushed
    // too, but its layer was created with false, so the main city opens instead of the scene
    // below.
    TrainLayer* replacing = TrainLayer::create(false, kMain);
    ASSERT_NE(replacing, nullptr);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(replacing);
    engine::Director::getInstance()->pushScene(scene);
    frame();
    replacing->scheduleUpdate();
    frame();
    frame();
    EXPECT_NE(dynamic_cast<MainCityScene*>(running()), nullptr);
}

}  // namespace
