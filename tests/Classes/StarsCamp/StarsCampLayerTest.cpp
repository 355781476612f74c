/*
 * Tests the overview that lays out all camps as cards, three to a page, with page dots, arrows and
 * the selected camp's totals. open() prepares the server's answer, runs the scene, and waits until
 * the camp reply has been heard and drawn. The tests then tap through onBtnClick() and advance
 * time for the scaling and page moves. The selected camp lives in the shared camp store as an
 * index from 0, while the reply names it from 1.
 */
#include "Classes/StarsCamp/CampScreenWorld.h"
#include "StarsCamp/Screens/StarsCampLayer.h"
#include "StarsCamp/Screens/StarsCampScene.h"
#include "StarsCamp/Screens/StarsCampSceneOne.h"
#include "Widget/LayerGameRules.h"
#include "engine/Sprite.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/ui/PageView.h"

#include <gtest/gtest.h>

namespace {

class StarsCampLayerTest : public CampScreenWorld {
protected:
    // The overview made, its request answered with `reply`.
    StarsCampLayer* open(const std::string& reply) {
        server.answer(StarsCampController::kCampInfo, reply);
        StarsCampScene* scene = support::present(StarsCampScene::create(), "the star camp scene");
        // The recorder keeps the replies of earlier open() calls in the same test, so the wait is
        // for one more than before and not for the first.
        const size_t before = replies();
        engine::Director::getInstance()->replaceScene(scene);
        frame();
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(runUntil([&] { return replies() > before; }));
        frame();
        StarsCampLayer* layer = support::present(scene->layer(), "the overview");
        support::bound({{"PageView_Astrolabe", layer->ui().pages}});
        return layer;
    }
    static void tap(StarsCampLayer* layer, SC_CallBack kind, int camp = 0) {
        layer->onBtnClick(nullptr, TouchType::BEGAN, kind, camp);
        layer->onBtnClick(nullptr, TouchType::ENDED, kind, camp);
    }
    size_t replies() const {
        size_t count = 0;
        for (const auto& heard : recorder.heard) count += heard.command == StarsCampController::kCampInfo;
        return count;
    }
    static bool leftShown(const StarsCampLayer* layer) {
        return support::present(layer->ui().btnLeft, "'Button_Left'")->isVisible();
    }
    static bool rightShown(const StarsCampLayer* layer) {
        return support::present(layer->ui().btnRight, "'Button_Right'")->isVisible();
    }
    static long page(StarsCampLayer* layer) { return layer->ui().pages->getCurPageIndex(); }
};

TEST_F(StarsCampLayerTest, FourCampsMakeTwoPagesWithTheSelectedCampsTotals) {
    // The second argument chooses the camp from 1, so 2 selects the card at index 1, whose caps
    // are 201 to 204.
    StarsCampLayer* layer = open(campsReply(4, 2));
    EXPECT_EQ(sent(StarsCampController::kCampInfo), std::vector<std::string>{""});
    const UI_StarsCamp_AllCamp& ui = layer->ui();
    ASSERT_EQ(ui.pages->getPages().size(), 2u);
    ASSERT_EQ(layer->cards().size(), 4u);
    // Card 3 is the fourth camp, the first one on page 1, so it takes the left place there. Three
    // places share a width of 900, with centres at 150, 450 and 750.
    EXPECT_EQ(layer->cards().at(3)->getParent(), ui.pages->getPage(1));
    EXPECT_FLOAT_EQ(layer->cards().at(3)->getPosition().x, 150.0f) << "the left place: 900 / 6";
    EXPECT_FLOAT_EQ(layer->cards().at(1)->getPosition().x, 450.0f);
    ASSERT_EQ(layer->dots().size(), 2u);
    // Two dots, 70 apart, are centred on 200.
    EXPECT_FLOAT_EQ(layer->dots().at(0)->getPosition().x, 200.0f - 35.0f);
    EXPECT_FLOAT_EQ(layer->dots().at(1)->getPosition().x, 200.0f + 35.0f);
    EXPECT_TRUE(shown(layer->dots().at(0), "Image_Sart"));
    EXPECT_FALSE(shown(layer->dots().at(1), "Image_Sart"));
    EXPECT_FLOAT_EQ(layer->cards().at(1)->getScale(), 1.15f);
    auto* selected = find<engine::ui::Button>(layer->cards().at(1), "Button_Astrolabe");
    EXPECT_TRUE(selected->isHighlighted());
    EXPECT_FALSE(selected->isTouchEnabled());
    std::vector<std::string> rows;
    for (const Power_Introduce& row : ui.rows) rows.push_back(row.total->getString() + " " + row.cap->getString());
    EXPECT_EQ(rows, (std::vector<std::string>{"+0 (Cap 201)", "+0 (Cap 202)", "+0 (Cap 203)", "+0 (Cap 204)"}));
    ASSERT_EQ(ui.title->getChildrenCount(), 1u);
    EXPECT_EQ(ui.title->getChildren()[0]->getPosition(), engine::Vec2(139, 27)) << "the emblem, off channel 1006";

    // Another card: the scale and the highlight move, the rows follow.
    tap(layer, SC_CAMP, 3);
    EXPECT_EQ(CampData::store()->getCleckWZ(), 3);
    // The scale changes over time, so the cards are measured after 0.12 s and the growing one is
    // compared with a tolerance.
    advance(0.12f);
    EXPECT_FLOAT_EQ(layer->cards().at(1)->getScale(), 1.0f);
    EXPECT_NEAR(layer->cards().at(3)->getScale(), 1.15f, 0.001f);
    EXPECT_EQ(ui.rows[1].cap->getString(), "(Cap 402)");

    // A second camp reply builds the pages once more, not twice.
    CampData::store()->parseCampInfoData(Json::Value());
    server.push(StarsCampController::kCampInfo, campsReply(4, 2));
    ASSERT_TRUE(runUntil([&] { return layer->cards().size() == 4u; }));
    EXPECT_EQ(ui.pages->getPages().size(), 2u);
    EXPECT_EQ(ui.dotPanel->getChildrenCount(), 2u);
}

TEST_F(StarsCampLayerTest, TheArrowsShowWhereThereIsAnotherPage) {
    StarsCampLayer* one = open(campsReply(3));
    EXPECT_FALSE(leftShown(one));
    EXPECT_FALSE(rightShown(one));

    // This replaces the first scene, so the pointer `one` must not be used from here on.
    StarsCampLayer* two = open(campsReply(4));
    EXPECT_FALSE(leftShown(two));
    EXPECT_TRUE(rightShown(two));
    tap(two, SC_RIGHT);
    advance(0.4f);
    EXPECT_EQ(page(two), 1);
    EXPECT_TRUE(leftShown(two));
    EXPECT_FALSE(rightShown(two));
    EXPECT_TRUE(shown(two->dots().at(1), "Image_Sart"));
    tap(two, SC_RIGHT);
    advance(0.4f);
    EXPECT_EQ(page(two), 1) << "no page after the last";
}

TEST_F(StarsCampLayerTest, ANewlyOpenedCampIsMarkedSelectedAndForgotten) {
    // These values are set before the screen opens, which uses them up: the checks below expect
    // the key back at 0 and the new camp id at -1.
    engine::UserDefault::getInstance()->setIntegerForKey(StarsCampController::kOpenCampKey, 2);
    CampData::store()->setNewCampId(1);
    // The reply chooses camp 4, index 3 on page 1, but the new camp at index 1 takes precedence,
    // so page 0 is shown.
    StarsCampLayer* layer = open(campsReply(4, 4));
    engine::Node* card = layer->cards().at(1);
    EXPECT_TRUE(shown(card, "Image_New"));
    engine::Armature* glow = armatureOn(find(card, "Button_Astrolabe"));
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getAnimation()->getCurrentMovementID(), "Animation1");
    EXPECT_EQ(CampData::store()->getCleckWZ(), 1);
    EXPECT_TRUE(CampData::store()->getIsNewCamp());
    EXPECT_EQ(page(layer), 0);
    // The default of -5 tells a stored 0 from a key that is not there.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(StarsCampController::kOpenCampKey, -5), 0);
    EXPECT_EQ(CampData::store()->getNewCampId(), -1);

    // Nothing marks a new camp any more, so the reply's choice counts: index 3 / 3 camps per page
    // = page 1.
    StarsCampLayer* again = open(campsReply(4, 4));
    EXPECT_FALSE(shown(again->cards().at(1), "Image_New"));
    EXPECT_FALSE(CampData::store()->getIsNewCamp());
    EXPECT_EQ(CampData::store()->getCleckWZ(), 3) << "the reply's own choice";
    EXPECT_EQ(page(again), 1);
}

// Camp 3 opens at 30, above the main hero's 20.
TEST_F(StarsCampLayerTest, ALockedCampShowsItsLevelAndCannotBeEntered) {
    // Selects the locked camp at index 2, which is on the first page. The three SC_JEWEL taps in
    // this test meet three outcomes: a tip for a locked camp, nothing for a camp on another page,
    // and the camp scene for an open one.
    StarsCampLayer* layer = open(campsReply(4, 3));
    engine::Node* locked = layer->cards().at(2);
    EXPECT_TRUE(shown(locked, "Image_Open"));
    EXPECT_EQ(find<engine::ui::Text>(locked, "Label_Number")->getString(), "30");
    EXPECT_EQ(greys(locked), "11111");
    EXPECT_EQ(greys(layer->cards().at(0)), "10111") << "only hero 12 is owned";
    EXPECT_FALSE(shown(layer->cards().at(0), "Image_Open"));
    tap(layer, SC_JEWEL);
    EXPECT_EQ(support::takeTip(), "30 to open");

    tap(layer, SC_CAMP, 3);
    tap(layer, SC_JEWEL);
    frame();
    EXPECT_EQ(dynamic_cast<StarsCampSceneOne*>(running()), nullptr) << "camp 4 is on the other page";
    EXPECT_EQ(support::takeTip(), "");

    tap(layer, SC_CAMP, 0);
    tap(layer, SC_TIP);
    LayerGameRules* rules = nullptr;
    for (engine::Node* child : layer->getChildren()) {
        if (auto* found = dynamic_cast<LayerGameRules*>(child)) rules = found;
    }
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->getLocalZOrder(), 5);
    tap(layer, SC_JEWEL);
    frame();
    EXPECT_NE(dynamic_cast<StarsCampSceneOne*>(running()), nullptr);
}

// With no camps there is no selected card and no page, so the taps on SC_JEWEL and SC_RIGHT must
// leave the scene as it is, and the layer's step must not be scheduled.
TEST_F(StarsCampLayerTest, NoCampsMakeAnEmptyOverview) {
    StarsCampLayer* layer = open(campsReply(0));
    EXPECT_TRUE(layer->cards().empty());
    EXPECT_TRUE(layer->ui().pages->getPages().empty());
    EXPECT_FALSE(layer->isScheduled(StarsCampLayer::kStepKey));
    tap(layer, SC_JEWEL);
    tap(layer, SC_RIGHT);
    frame();
    EXPECT_NE(dynamic_cast<StarsCampScene*>(running()), nullptr);
}

}  // namespace
