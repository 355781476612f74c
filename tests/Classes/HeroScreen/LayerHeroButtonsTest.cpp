/*
 * Presses the hero screen's buttons and checks what each leads to: another scene, a swapped panel,
 * a child layer, a request to the server, or just a tip. Most tests are tables of cases that set
 * up the heroes or the bag, open the screen, press one button and compare the outcome. Tests that
 * watch scene changes open the screen over a base scene and step frames, because a push becomes
 * visible in the running scene after a frame. Those that send requests count them and read the
 * bodies the server received.
 */
#include "HeroScreenWorld.h"

#include "HeroModule/HeroController.h"
#include "HeroModule/HeroModel.h"
#include "HeroModule/Screens/LayerHeroLevel.h"
#include "HeroReset/HeroResetController.h"
#include "HeroReset/Screens/LayerHeroReset.h"
#include "StarsSuModule/Screens/StarsSUScene.h"
#include "Talent/Screens/TalentScene.h"
#include "Train/Screens/TrainScene.h"
#include "engine/EventDispatcher.h"
#include "engine/ui/Layout.h"
#include "support/Found.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The screen over a plain scene, so that closing it pops back there.
class LayerHeroButtonsTest : public HeroScreenWorld {
protected:
    // The base scene has to be running before the screen is pushed, hence the frame between the
    // two changes. The hero is chosen before the push, so the screen's first frame already shows
    // it.
    LayerHero* openOverBase(int heroId) {
        base = engine::Scene::create();
        engine::Director::getInstance()->replaceScene(base);
        frame();
        engine::Scene* scene = engine::Scene::create();
        LayerHero* layer = LayerHero::create();
        scene->addChild(layer);
        layer->showHeroList(heroId);
        engine::Director::getInstance()->pushScene(scene);
        frame();
        return layer;
    }
    // Counts direct children of the type rather than stopping at the first, so a layer added twice
    // shows up as 2 where a test expects 1.
    template <class T>
    static int childrenOf(const engine::Node* node) {
        int found = 0;
        for (const engine::Node* child : node->getChildren()) found += dynamic_cast<const T*>(child) != nullptr;
        return found;
    }
    // Both button bars hold buttons of the same names, so the bar must be given along with the
    // name.
    static bool visible(const engine::Node* bar, const char* name) { return support::child(bar, name)->isVisible(); }

    // A plain pointer that owns nothing. openOverBase sets it; in a test that uses open() it stays
    // null.
    engine::Scene* base = nullptr;
};

TEST_F(LayerHeroButtonsTest, FeatureButtonsOpenTheirScenesOrOnlyTip) {
    struct Case {
        const char* name;
        HERO_BTN_ID id;
        int shown;
        int mainLevel;
        std::function<bool(engine::Scene*)> opened;  // null: the screen stays on top
        const char* tip;
        int panel;
    };
    const auto isTalent = [](engine::Scene* s) { return dynamic_cast<TalentScene*>(s) != nullptr; };
    // The screen is opened with hero id 2, yet the training scene must carry the template, so this
    // also checks the step from the one to the other.
    const auto isTraining = [](engine::Scene* s) {
        auto* train = dynamic_cast<TrainScene*>(s);
        return train != nullptr && train->isPushed() && train->getTemplateId() == HeroData::kBlade;
    };
    const auto isStars = [](engine::Scene* s) {
        auto* stars = dynamic_cast<StarsSUScene*>(s);
        return stars != nullptr && stars->isPushed();
    };
    // Main levels 30 and 10 lie on either side of the opening level 20 that the tips name.
    // HERO_BTN_STARS leads two ways: for the main hero it pushes the star lighting scene, for hero
    // 2 it swaps in the star-up panel on the same screen.
    const Case cases[] = {
        {"talent", HERO_BTN_TALENT, kMain, 30, isTalent, "", LayerHero::PANEL_CARD},
        {"talent closed", HERO_BTN_TALENT, kMain, 10, nullptr, "Opens at level 20!", LayerHero::PANEL_CARD},
        {"training", HERO_BTN_TRAINING, 2, 30, isTraining, "", LayerHero::PANEL_CARD},
        {"training closed", HERO_BTN_TRAINING, 2, 10, nullptr, "Opens at level 20!", LayerHero::PANEL_CARD},
        {"advance panel", HERO_BTN_ADVANCE_PANEL, 2, 30, nullptr, "", LayerHero::PANEL_ADVANCE},
        {"advance closed", HERO_BTN_ADVANCE_PANEL, 2, 10, nullptr, "Opens at level 20!", LayerHero::PANEL_CARD},
        {"star lighting", HERO_BTN_STARS, kMain, 30, isStars, "", LayerHero::PANEL_CARD},
        {"star lighting closed", HERO_BTN_STARS, kMain, 10, nullptr, "Opens at level 20!", LayerHero::PANEL_CARD},
        {"star-up panel", HERO_BTN_STARS, 2, 30, nullptr, "", LayerHero::PANEL_STAR_UP},
        {"star-up closed", HERO_BTN_STARS, 2, 10, nullptr, "Opens at level 20!", LayerHero::PANEL_CARD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set up anew for each row, because the main hero's level decides whether the feature is
        // open.
        own(1, c.mainLevel);
        LayerHero* layer = openOverBase(c.shown);
        engine::Scene* screen = running();
        press(layer, c.id);
        EXPECT_EQ(takeTip(), c.tip);
        // Steps frames for refused presses too, so that a scene pushed by mistake would have come
        // up before the check.
        frame();
        frame();
        if (c.opened) {
            EXPECT_TRUE(c.opened(running()));
        } else {
            EXPECT_EQ(running(), screen);
        }
        // A refused panel button must leave the card panel, and a pushed scene must not change the
        // panel beneath it.
        EXPECT_EQ(layer->getCurPanel(), c.panel);
    }
}

TEST_F(LayerHeroButtonsTest, TheQuestionOverlayTakesTheTouchesWhileShown) {
    own(1);
    LayerHero* layer = openOverBase(kMain);
    engine::Scene* screen = running();
    press(layer, HERO_BTN_QUESTION);
    // The back button lies under the shown overlay.
    const engine::Node* back = layer->getUi().btnBack;
    // The tap is a world position, (45, 25) inside the back button, so whatever lies on top there
    // takes it. Had the button received it, the screen would have closed and the base scene would
    // be running.
    engine::tap(back->convertToWorldSpace(engine::Vec2(45, 25)));
    frame();
    frame();
    EXPECT_EQ(running(), screen);
}

TEST_F(LayerHeroButtonsTest, TheStarLightingSceneIsPushedOnceForTwoPressesInAFrame) {
    own(1);
    LayerHero* layer = openOverBase(kMain);
    engine::Scene* screen = running();
    press(layer, HERO_BTN_STARS);
    // No frame runs between the presses, so the second arrives while the hero screen is still the
    // running scene.
    press(layer, HERO_BTN_STARS);
    EXPECT_EQ(running(), screen);
    frame();
    frame();
    ASSERT_NE(dynamic_cast<StarsSUScene*>(running()), nullptr);
    // One pop must bring the hero screen back. Had both presses pushed a scene, a second star
    // lighting scene would be on top instead.
    engine::Director::getInstance()->popScene();
    frame();
    EXPECT_EQ(running(), screen);
}

TEST_F(LayerHeroButtonsTest, PanelButtonsSwapThePanelAndTheBarsButton) {
    struct Case {
        int shown;
        HERO_BTN_ID id;
        int panel;
        bool cardButton;
    };
    const Case cases[] = {{kMain, HERO_BTN_ATTRIBUTES, LayerHero::PANEL_ATTRIBUTES, true},
                          {kMain, HERO_BTN_CARD, LayerHero::PANEL_CARD, false},
                          {2, HERO_BTN_ATTRIBUTES, LayerHero::PANEL_ATTRIBUTES, true},
                          {2, HERO_BTN_CARD, LayerHero::PANEL_CARD, false}};
    own(1);
    for (const Case& c : cases) {
        // Tells the rows apart in a failure message: hero 2 gives 200 plus the button's id.
        SCOPED_TRACE(c.shown * 100 + c.id);
        LayerHero* layer = open(c.shown);
        const tagHeroUI& ui = layer->getUi();
        // The main hero and the others have separate bars, and the one belonging to the shown hero
        // is the one that must change.
        const engine::Node* bar = c.shown == kMain ? ui.mainHeroBtnBar : ui.heroBtnBar;
        const engine::Node* other = c.shown == kMain ? ui.heroBtnBar : ui.mainHeroBtnBar;
        press(layer, c.id);
        EXPECT_EQ(layer->getCurPanel(), c.panel);
        EXPECT_EQ(ui.attrPanel->isVisible(), c.panel == LayerHero::PANEL_ATTRIBUTES);
        EXPECT_EQ(ui.cardPanel->isVisible(), c.panel == LayerHero::PANEL_CARD);
        // The bar offers the way to the panel not shown: on the attributes panel Button_jineng is
        // visible and Button_shuxing hidden, on the card panel the reverse.
        EXPECT_EQ(visible(bar, "Button_jineng"), c.cardButton);
        EXPECT_EQ(visible(bar, "Button_shuxing"), !c.cardButton);
        // The other bar keeps the layout's buttons.
        EXPECT_FALSE(visible(other, "Button_jineng"));
    }
}

TEST_F(LayerHeroButtonsTest, ExchangeSendsTheCountAskedOnlyWithAChip) {
    struct Case {
        int chips;
        HERO_BTN_ID id;
        int sent;  // 0: the tip, nothing sent
    };
    // Four chips are enough to send a request for ten: the screen asks for at least one chip, not
    // for as many as the count.
    const Case cases[] = {{0, HERO_BTN_EXCHANGE_1, 0},
                          {0, HERO_BTN_EXCHANGE_10, 0},
                          {4, HERO_BTN_EXCHANGE_1, 1},
                          {4, HERO_BTN_EXCHANGE_10, 10}};
    own(1);
    connect();
    server.answer(HeroController::kExchangeChips, R"({"result":1,"data":{"itemList":[]}})");
    int sentSoFar = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chips * 100 + c.id);
        // Empties the bag, so a row with 0 chips has no such item at all rather than a stack left
        // by an earlier row.
        ToolModel::destroyInstance();
        if (c.chips > 0) holdItems({item(900, HeroModel::kAlmightyChip, c.chips)});
        LayerHero* layer = open(2);
        press(layer, c.id);
        EXPECT_EQ(takeTip(), c.sent == 0 ? "No almighty chip" : "");
        if (c.sent == 0) continue;
        // The server's count runs on across the rows, so the wait compares with a running total, 1
        // for the first sending row and 2 for the second, and the newest body is the one read.
        ++sentSoFar;
        ASSERT_TRUE(runUntil([&] { return count(HeroController::kExchangeChips) == sentSoFar; }));
        const Json::Value body = bodiesOf(HeroController::kExchangeChips).back();
        EXPECT_EQ(reply::toInt(body, "petId"), 2);
        EXPECT_EQ(reply::toInt(body, "count"), c.sent);
    }
}

TEST_F(LayerHeroButtonsTest, ResetAsksThePreviewAndAddsItsLayerAboveLevelOne) {
    connect();
    server.answer(HeroResetController::kResetPreview, R"({"result":1,"data":{}})");
    struct Case {
        int level;
        bool sent;
    };
    // At level 1 the press gives a tip and adds no layer; level 12 stands for a hero that can be
    // reset.
    for (const Case& c : {Case{1, false}, Case{12, true}}) {
        SCOPED_TRACE(c.level);
        store()->initData(list({mainHero(kMain, 30), hero(2, kBlade, c.level)}));
        LayerHero* layer = open(2);
        press(layer, HERO_BTN_RESET);
        EXPECT_EQ(takeTip(), c.sent ? "" : "Level one");
        // The layer is expected before any wait for the server, so it is added at the press and
        // not by the reply.
        EXPECT_EQ(childrenOf<LayerHeroReset>(layer), c.sent ? 1 : 0);
    }
    ASSERT_TRUE(runUntil([&] { return count(HeroResetController::kResetPreview) == 1; }));
    // This request names the hero "HeroId", where exchange and advance use "petId".
    EXPECT_EQ(reply::toInt(bodiesOf(HeroResetController::kResetPreview).at(0), "HeroId"), 2);
}

TEST_F(LayerHeroButtonsTest, SmallButtons) {
    own(1);
    LayerHero* layer = openOverBase(2);
    const tagHeroUI& ui = layer->getUi();
    press(layer, HERO_BTN_LEVEL_UP);
    EXPECT_EQ(childrenOf<LayerHeroLevel>(layer), 1);
    press(layer, HERO_BTN_ALMIGHTY_OPEN);
    EXPECT_TRUE(ui.almightyPanel->isVisible());
    // Read straight after the press: the panel is visible at once while its picture still starts
    // from scale 0.
    EXPECT_EQ(support::child(ui.almightyPanel, "Image_di")->getScale(), 0.0f);
    press(layer, HERO_BTN_ALMIGHTY_CLOSE);
    EXPECT_FALSE(ui.almightyPanel->isVisible());
    const engine::Node* question = ui.root->getChildByName(LayerHero::kQuestionName);
    press(layer, HERO_BTN_QUESTION);
    EXPECT_TRUE(question->isVisible());
    // The same button shows and hides the overlay, so a second press must undo the first.
    press(layer, HERO_BTN_QUESTION);
    EXPECT_FALSE(question->isVisible());
    // Not bound on this screen.
    for (HERO_BTN_ID id : {HERO_BTN_TAB_ALL, HERO_BTN_TAB_JOB2, HERO_BTN_TAB_JOB1, HERO_BTN_TAB_JOB3, HERO_BTN_TAB_JOB4,
                           HERO_BTN_WEAR, HERO_BTN_SOURCE}) {
        // These presses must change neither the panel nor the number of children, which the two
        // checks after the loop confirm.
        press(layer, id);
    }
    EXPECT_EQ(layer->getCurPanel(), LayerHero::PANEL_CARD);
    // The level layer opened at the start is still there and makes up one of the two.
    EXPECT_EQ(layer->getChildrenCount(), 2u);
    // Comes last because it closes the screen that the other steps use; the pop must land on the
    // base scene.
    press(layer, HERO_BTN_CLOSE);
    frame();
    EXPECT_EQ(running(), base);
}

}  // namespace
