/*
 * Runs the star-lighting screen from the first request to leaving it: the fill, the labels, the
 * star map, the button rules, the break-out, the hero star-up and the back button. Expected
 * numbers come from the test track, where an ordinary star needs 100 points at 20 a try and the
 * bar moves 100 points in 0.5 s. Tests that check sending read the bodies the server received; the
 * others look only at the layer, the popups or the running scene.
 */
#include "ChapterModule/Screens/SceneChapterLoading.h"
#include "Classes/StarsSuModule/StarScreenWorld.h"
#include "CommonBuy/Screens/LayerCommonBuy.h"
#include "MainModule/Screens/MainCityScene.h"
#include "Navigation/Routes.h"
#include "Utils/Tables/DataManager.h"
#include "Widget/HeadInfo/LayerCommHeadInfo.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "support/Aim.h"
#include "support/Popups.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using StarsSuLayerTest = StarScreenWorld;

// Looks at direct children of the running scene only; each successful cast adds 1.
size_t coinDialogs() {
    size_t found = 0;
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
        found += dynamic_cast<LayerCommonBuy*>(child) != nullptr;
    return found;
}

TEST_F(StarsSuLayerTest, AsksOnTheNextFrameAndFillsFromTheReply) {
    // The answer is registered before the scene opens, so it is ready when the layer sends its
    // request.
    server.answer(StarsSuController::kGetStarsInfo, R"({"result":1,"data":)" + reply::compact(progress(3, 30)) + "}");
    StarsSUScene* scene = StarsSUScene::create(false);
    ASSERT_NE(scene, nullptr);
    engine::Director::getInstance()->replaceScene(scene);
    frame();
    EXPECT_TRUE(sentBodies(StarsSuController::kGetStarsInfo).empty()) << "not before the next frame";
    // The info count rises once the reply is stored, which makes it the signal that the layer can
    // be read.
    ASSERT_TRUE(runUntil([] { return StarData::store()->getStatSuInfoCount() == 1; }));
    EXPECT_EQ(sentBodies(StarsSuController::kGetStarsInfo), std::vector<std::string>{""});
    StarsSuLayer* layer = scene->layer();
    // 0.08 s of the 0.15 s fill is a little over half of 30 points, so about 16.
    advance(0.08f);
    EXPECT_NEAR(percent(layer), 16.0f, 1.0f);
    advance(0.1f);
    EXPECT_FLOAT_EQ(percent(layer), 30.0f) << "0 to 30 in 0.15 s";

    const STARSSY_UI& ui = layer->ui();
    EXPECT_EQ(textOf(ui.labRank), "Star 3");
    EXPECT_EQ(textOf(ui.labPercent), "30/100");
    EXPECT_EQ(textOf(ui.labCoinCount), "5");
    // Star 3 has grade 1, and the first star of a higher grade is the break-out node, 8.
    EXPECT_EQ(textOf(ui.labTips), "Next: Star 8");
    EXPECT_TRUE(ui.btnAstrology->isVisible());
    EXPECT_FALSE(ui.btnBreakOut->isVisible());
    EXPECT_EQ(ui.rankMarks[0]->getTextureName(), "Image/Icon/global/img_star.png");
    EXPECT_EQ(ui.rankMarks[1]->getTextureName(), "Image/Icon/global/img_star2.png");
    // The gain is the difference from the star before: 360 hp on star 3 less 240 on star 2.
    EXPECT_EQ(textOf(ui.astrologyDesc) + " " + textOf(ui.astrologyDescCount), "A0 +120");
    ASSERT_EQ(ui.listAttributes->getItems().size(), 11u);
    std::vector<std::string> rows;
    // Each row yields two texts, name then value, so attribute n sits at 2n and 2n + 1; attribute
    // 4, hit, is at 8 and 9.
    textsUnder(ui.listAttributes, rows);
    EXPECT_EQ(rows.at(0) + rows.at(1), "A0+240") << "star 2's total";
    EXPECT_EQ(rows.at(8) + rows.at(9), "A4+10.00%");
}

TEST_F(StarsSuLayerTest, TheStarMapLightsTheSlotsBeforeTheCurrentOne) {
    struct Case {
        int starId;
        size_t panel;
        std::string slots;  // 1 lit, 2 current, 3 unlit
    };
    // Star 3 lights slots 1 and 2 and marks slot 3 as current. The break-out node has position 0,
    // outside the seven slots, so all of them are lit. Star 9 is slot 1 of ring 2, on the second
    // panel.
    const Case cases[] = {{3, 0, "1123333"}, {7, 0, "1111112"}, {StarData::kBreakOut, 0, "1111111"}, {9, 1, "2333333"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.starId);
        StarsSuLayer* layer = openAt(progress(c.starId, 0));
        EXPECT_TRUE(layer->ui().starPanels[c.panel]->isVisible());
        std::string slots;
        for (engine::ui::ImageView* image : layer->ui().starImages[c.panel]) {
            const std::string& picture = image->getTextureName();
            // The digit just before ".png" tells the state of the slot.
            slots += picture.substr(picture.size() - 5, 1);
        }
        EXPECT_EQ(slots, c.slots);
    }
}

// 80 of star 3 to 15 of star 6: the rest of star 3 in 0.1 s, two whole stars of 0.5 s,
// then star 6's part, a crossing after each star.
TEST_F(StarsSuLayerTest, AnOperationAcrossThreeStarsFillsEachInTurn) {
    StarsSuLayer* layer = openAt(progress(3, 80));
    tap(layer, BUTTON_ASTROLOGY);
    operation(progress(6, 15));
    std::vector<std::string> floating;
    textsUnder(layer->ui().baoji, floating);
    ASSERT_FALSE(floating.empty());
    EXPECT_EQ(floating[0], "+235") << "20 + 100 + 100 + 15";
    // At 0.05 s star 3 has gone from 80 to 90. It ends at 0.1 s, so 0.35 s is halfway through star
    // 4 and 0.85 s halfway through star 5. Star 6 starts at 0.6 + 0.5 = 1.1 s and needs 0.075 s
    // for its 15 points, so the bar rests at 15 by 1.2 s.
    const struct {
        float after;
        float percent;
    } samples[] = {{0.05f, 90}, {0.35f, 50}, {0.85f, 50}, {1.2f, 15}};
    float elapsed = 0.0f;
    for (const auto& s : samples) {
        // The sample times count from the operation, so only the difference from the last sample
        // is advanced.
        advance(s.after - elapsed);
        elapsed = s.after;
        EXPECT_NEAR(percent(layer), s.percent, 6.0f) << "at " << s.after;
    }
}

TEST_F(StarsSuLayerTest, TheButtonsSendWhatThePlayerCanPayFor) {
    StarsSuLayer* layer = openAt(progress(3, 30, 1));
    // One free try is left, so the tap is a free operation and no coin is looked at.
    tap(layer, BUTTON_ASTROLOGY);
    EXPECT_EQ(layer->getLastOperation(), ASTROLOGY_FREE);

    StarData::store()->parseGetStarInfoData(progress(3, 30, 0, 5000));
    tap(layer, BUTTON_ASTROLOGY);
    EXPECT_EQ(coinDialogs(), 1u) << "1000 coin for a 5000 try";

    // With the price back at 5, the 70 missing points cost 17.5, shown as 17. The 1000 coin cover
    // that, so the confirmation popup appears instead of the coin dialog.
    StarData::store()->parseGetStarInfoData(progress(3, 30, 0, 5));
    tap(layer, BUTTON_ONE_KEY);
    ASSERT_EQ(support::popups().size(), 1u);
    CustomPop* pop = support::popups().front();
    EXPECT_EQ(pop->getText(), "Fill for 17 coin?") << "5 * 70 / 20";
    pop->onBtnClicked(pop, TouchType::ENDED, CustomRetType::Ok);
    EXPECT_EQ(layer->getLastOperation(), ASTROLOGY_ONE_KEY);
    // Two bodies for three taps: the free try sends 1 and the confirmed one-key sends 4, while the
    // try that was too dear sent nothing.
    ASSERT_TRUE(runUntil([this] { return sentBodies(StarsSuController::kAstrology).size() == 2; }));
    EXPECT_EQ(sentBodies(StarsSuController::kAstrology),
              (std::vector<std::string>{R"({"operType":1})", R"({"operType":4})"}));
}

// 20 points a try on star 3, which needs 100: the price moves with each point left.
TEST_F(StarsSuLayerTest, TheOneKeyPriceIsTheCoinOfTheTriesLeftRoundedDown) {
    struct Case {
        int curPoint, coinCost;
        std::string text;
    };
    // The price is coinCost * points left / 20, not a count of whole tries: at 39 points, 61 are
    // left and cost 20 * 61 / 20 = 61, where four whole tries would cost 80.
    const Case cases[] = {
        {30, 5, "Fill for 17 coin?"},
        {39, 20, "Fill for 61 coin?"},
        {40, 20, "Fill for 60 coin?"},
        {41, 20, "Fill for 59 coin?"},
    };
    StarsSuLayer* layer = openAt(progress(3, 0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curPoint);
        StarData::store()->parseGetStarInfoData(progress(3, c.curPoint, 0, c.coinCost));
        tap(layer, BUTTON_ONE_KEY);
        ASSERT_EQ(support::popups().size(), 1u);
        CustomPop* pop = support::popups().front();
        EXPECT_EQ(pop->getText(), c.text);
        // Cancelling closes the popup, so the next round again finds exactly one, and it sends no
        // request.
        pop->onBtnClicked(pop, TouchType::ENDED, CustomRetType::Cancel);
        frame();
    }
    EXPECT_TRUE(sentBodies(StarsSuController::kAstrology).empty());
}

TEST_F(StarsSuLayerTest, TooFewStarsToBreakOutLeadToTheCampaign) {
    // Opened as a pushed scene, so the stack check below also shows that the move to the campaign
    // leaves a single scene.
    StarsSuLayer* layer = openAt(progress(StarData::kBreakOut, 0), true);
    const STARSSY_UI& ui = layer->ui();
    EXPECT_TRUE(ui.btnBreakOut->isVisible());
    EXPECT_FALSE(ui.btnAstrology->isVisible());
    EXPECT_EQ(textOf(ui.labStarCount), "12/30");
    // The break-out node has no points to collect, so its bar is full although curPoint is 0.
    EXPECT_FLOAT_EQ(percent(layer), 100.0f);
    // Gains against star 7: 1040 - 840 = 200 hp and 50 - 0 pdd.
    EXPECT_EQ(textOf(ui.breakOutDesc1) + textOf(ui.breakOutDesc1Count) + textOf(ui.breakOutDesc2) +
                  textOf(ui.breakOutDesc2Count),
              "A0+200A1+50");
    tap(layer, BUTTON_BREAK_OUT);
    ASSERT_EQ(support::popups().size(), 1u);
    CustomPop* pop = support::popups().front();
    EXPECT_EQ(pop->getText(), "Too few stars");
    pop->onBtnClicked(pop, TouchType::ENDED, CustomRetType::Ok);
    frame();
    EXPECT_NE(dynamic_cast<SceneChapterLoading*>(running()), nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getSceneStack().size(), 1u);
    EXPECT_TRUE(sentBodies(StarsSuController::kAstrology).empty());

    MainModel::getInstance()->getMainParam()->starNum = 30;
    StarsSuLayer* again = openAt(progress(StarData::kBreakOut, 0));
    // Opening the screen stored starNum 12 from the record again, so the count has to be set after
    // it. The node needs 30, and having exactly 30 is enough.
    MainModel::getInstance()->getMainParam()->starNum = 30;
    tap(again, BUTTON_BREAK_OUT);
    EXPECT_EQ(again->getLastOperation(), ASTROLOGY_BREAK_OUT) << "exactly enough stars";
}

TEST_F(StarsSuLayerTest, TheTopGradeNeedsNoNextRank) {
    // Star 15 has grade 6 and no star of the track is above that, so the tip changes and all marks
    // are lit.
    StarsSuLayer* layer = openAt(progress(15, 0));
    EXPECT_EQ(textOf(layer->ui().labTips), "Top rank");
    for (engine::ui::ImageView* mark : layer->ui().rankMarks)
        EXPECT_EQ(mark->getTextureName(), "Image/Icon/global/img_star.png");
}

// Any change of the hero store opens the main hero's star-up over the screen.
TEST_F(StarsSuLayerTest, AHeroStoreChangeOpensTheMainHerosStarUp) {
    std::vector<std::pair<engine::Node*, int>> opened;
    // A recorder stands in for the route and returns null, so no star-up layer is built; only the
    // parent and the hero id are kept.
    routes::heroStarsUp.set([&](engine::Node* parent, int zOrder, int heroId) -> engine::Node* {
        EXPECT_EQ(zOrder, 0);
        opened.emplace_back(parent, heroId);
        return nullptr;
    });
    // Clears the route even when an ASSERT leaves the test early; otherwise it would keep a lambda
    // that refers to a dead local vector.
    struct Unset {
        ~Unset() { routes::heroStarsUp.set(nullptr); }
    } unset;
    StarsSuLayer* layer = openAt(progress(3, 0));
    // Opening the screen must not trigger the route by itself; only the store change below may.
    ASSERT_TRUE(opened.empty());
    store()->initData(list({mainHero(1, 31)}));
    EXPECT_EQ(opened, (std::vector<std::pair<engine::Node*, int>>{{layer, 1}}));
}

TEST_F(StarsSuLayerTest, BackPopsWhenPushedElseOpensTheMainCity) {
    // Taps the real back button through the event dispatcher at its position on screen, unlike
    // `tap`, then runs two frames before the running scene is read.
    const auto back = [this](StarsSuLayer* layer) {
        LayerCommHeadInfo* head = nullptr;
        for (engine::Node* child : layer->getChildren()) {
            if (auto* bar = dynamic_cast<LayerCommHeadInfo*>(child)) head = bar;
        }
        ASSERT_NE(head, nullptr);
        engine::ui::Button* button = head->getBackButton();
        const engine::Vec2 at = support::aimAt(button);
        engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
        events->injectTouchBegan(0, at);
        events->injectTouchEnded(0, at);
        frame();
        frame();
    };
    openAt(progress(3, 0), true);
    engine::Scene* under = below;
    back(dynamic_cast<StarsSUScene*>(running())->layer());
    EXPECT_EQ(running(), under);

    openAt(progress(3, 0));
    back(dynamic_cast<StarsSUScene*>(running())->layer());
    EXPECT_NE(dynamic_cast<MainCityScene*>(running()), nullptr);
}

// Rows missing for the current star, the star before it and a crossed star, and a star
// with nothing to divide by: the screen shows what it has, the buttons that need the row
// do nothing, and each is logged.
TEST_F(StarsSuLayerTest, MissingStarRowsNeitherCrashNorSend) {
    // The track has neither star 40 nor star 39, so both the current row and the row for the
    // totals are absent.
    StarsSuLayer* layer = openAt(progress(40, 0));
    EXPECT_TRUE(logs.contains("StarsSuLayer: missing table row 40 in STAR"));
    tap(layer, BUTTON_ONE_KEY);
    tap(layer, BUTTON_BREAK_OUT);
    EXPECT_TRUE(support::popups().empty());
    std::vector<std::string> rows;
    textsUnder(layer->ui().listAttributes, rows);
    EXPECT_EQ(rows.at(1), "+0") << "star 39 has no row either";
    operation(progress(9, 0));
    advance(0.6f);
    // Star 9 has starPoint 0, which would be the divisor of the one-key price, so no popup opens
    // and the reason is logged.
    operation(progress(9, 10));  // 9 has no points a try: one-key stays silent
    tap(layer, BUTTON_ONE_KEY);
    EXPECT_TRUE(support::popups().empty());
    EXPECT_TRUE(logs.contains("no points a try"));
    advance(0.6f);
    // Star 10 has needStar 0, the divisor of the bar's percentage: the bar stays at 0 while the
    // label still shows the raw "5/0".
    operation(progress(10, 5));  // no "needStar": nothing to divide by
    advance(0.6f);
    EXPECT_FLOAT_EQ(percent(layer), 0.0f);
    EXPECT_EQ(textOf(layer->ui().labPercent), "5/0");
}

}  // namespace
