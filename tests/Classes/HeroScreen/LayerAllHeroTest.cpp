/*
 * Runs the hero roster through its life: cards made over several frames, a first fade during which
 * input is ignored, then tabs, scrolling and taps. A tap leads to one of three places: the hero
 * screen for an owned hero, a recruit request for one with enough chips, or the info popup for the
 * rest. Tests that are not about the fade call settle() before touching anything. The last fixture
 * adds a tutorial step to check when the roster offers itself to the guide.
 */
#include "HeroRosterWorld.h"

#include "Classes/GuideModule/GuideWorld.h"

#include "HeroModule/HeroRecruitController.h"
#include "HeroModule/Screens/LayerHeroInfo.h"
#include "HeroModule/Screens/SceneHero.h"
#include "Widget/CustomScrollBar.h"
#include "Widget/HeroShow/LayerGetCard.h"
#include "engine/ui/CheckBox.h"

#include "engine/Sprite.h"
#include "engine/ui/TextAtlas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

class LayerAllHeroTest : public HeroRosterWorld {
protected:
    // Owned: the main hero in the line-up, 41001 in it too (power 300), 41003 (500) and
    // 41007 (200) not; chips recruit 41002 and 41004 and half make 41006.
    void ownTheUsualHeroes() {
        ownHeroes(
            {hero(2, 41001, 10, 2, 1, 2, 300), hero(3, 41003, 12, 3, 1, 0, 500), hero(4, 41007, 8, 1, 0, 0, 200)});
        // Ten chips are needed for most heroes, so 10 of 31002 and 12 of 31004 are enough. 31006
        // has 5 of 10, a share of 0.5, and 31017 has 3 of 20, a share of 0.15. 41005 has no chip
        // at all.
        holdItems({item(902, 31002, 10), item(904, 31004, 12), item(906, 31006, 5), item(917, 31017, 3)});
    }
    // Goes straight to the handler, so a tab can be pressed wherever it lies; tests of the touch
    // areas use touch() instead.
    static void press(LayerAllHero* layer, HERO_BTN_ID id) {
        layer->onBtnClicked(nullptr, engine::ui::Widget::TouchEventType::BEGAN, id);
        layer->onBtnClicked(nullptr, engine::ui::Widget::TouchEventType::ENDED, id);
    }
    // Looks at the roster's direct children, which is where the info popup is added.
    static int infoPopups(const LayerAllHero* layer) {
        int count = 0;
        for (engine::Node* child : layer->getChildren()) {
            if (dynamic_cast<LayerHeroInfo*>(child) != nullptr) ++count;
        }
        return count;
    }
};

TEST_F(LayerAllHeroTest, MakesEightCardsThenOneAFrameAndLeavesOutTheOtherLeader) {
    struct Case {
        int mainTemplate;
        int leftOut;
    };
    // Ten templates are in the table and two of them are leaders. Whichever the main hero uses,
    // the other is left out, which makes nine.
    const Case cases[] = {{41099, 41098}, {41098, 41099}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mainTemplate);
        ownHeroes({}, c.mainTemplate);
        LayerAllHero* layer = LayerAllHero::create();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getTemplateIdList().size(), 9u);
        // Eight exist as soon as create() returns, before the layer is in a scene; the ninth waits
        // for the frames run below.
        EXPECT_EQ(layer->getCardList().size(), 8u);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer);
        engine::Director::getInstance()->replaceScene(scene);
        frame();
        frame();
        EXPECT_EQ(layer->getCardList().size(), 9u);
        for (int id : layer->getTemplateIdList()) EXPECT_NE(id, c.leftOut);
        EXPECT_EQ(cardOrNull(layer, c.leftOut), nullptr);
    }
}

TEST_F(LayerAllHeroTest, OrdersRecruitableLeadersOwnedLineUpPowerThenChips) {
    ownTheUsualHeroes();
    struct Case {
        int a;
        int b;
        bool aFirst;
    };
    // Most pairs stand in both directions, because a sort needs a strict order: if a comes before
    // b, then b must not come before a. Equal templates, and a template against itself, must give
    // false. The line-up rule is tested against power: 41001 with 300 still precedes 41003 with
    // 500.
    const Case cases[] = {
        {41004, 41002, true},  {41002, 41004, false},  // both recruitable: the higher id
        {41002, 41099, true},  {41099, 41002, false},  // recruitable before the leaders
        {41099, 41001, true},  {41001, 41099, false},  // the leaders before the rest
        {41099, 41098, false}, {41098, 41099, false},  // the leaders rank equal
        {41007, 41006, true},  {41006, 41007, false},  // owned before not owned
        {41001, 41003, true},  {41003, 41001, false},  // the line-up first
        {41003, 41007, true},  {41007, 41003, false},  // then the higher power
        {41006, 41017, true},  {41017, 41006, false},  // more chips first
        {41005, 41005, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " before " + std::to_string(c.b));
        // The comparison is given only two template ids and takes the rest from the hero and item
        // stores, so those must be filled first.
        EXPECT_EQ(LayerAllHero::compareTemplates(c.a, c.b), c.aFirst);
    }
    LayerAllHero* layer = openRoster();
    // 41098 is missing because it is the leader not in use. 41005 comes last, having neither an
    // owner nor chips.
    EXPECT_EQ(layer->getTemplateIdList(),
              (std::vector<int>{41004, 41002, 41099, 41001, 41003, 41007, 41006, 41017, 41005}));
}

// Equal templates keep the table's order.
TEST_F(LayerAllHeroTest, EqualTemplatesKeepTheTablesOrder) {
    // With no other hero owned and no chips held, the eight heroes after the main one are all
    // equal to the comparison, so their order can only come from the table and must survive the
    // sort.
    ownHeroes({});
    LayerAllHero* layer = openRoster();
    EXPECT_EQ(layer->getTemplateIdList(),
              (std::vector<int>{41099, 41001, 41002, 41003, 41004, 41005, 41006, 41007, 41017}));
}

TEST_F(LayerAllHeroTest, LaysTheGridOutInFourColumnsWithARowToSpare) {
    ownHeroes({});
    LayerAllHero* layer = openRoster();
    settle(layer);
    engine::ui::ScrollView* grid = layer->getUi().grid;
    // 1280 less the tab column (200) and the bar's panel (40); cards 200 x 280, gaps 48 and 26.
    EXPECT_EQ(grid->getContentSize().width, 1040.0f);
    struct Case {
        HERO_BTN_ID tab;
        size_t cards;
        float inner;
    };
    // The rows are the cards divided by four, rounded down, plus one, each 280 + 26 = 306 high
    // with one more gap of 26. Nine cards give 9 / 4 + 1 = 3 rows and 3 * 306 + 26 = 944. Three
    // cards need only 332, so the inner height stays at the view's 640.
    const Case cases[] = {{HERO_BTN_TAB_JOB1, 3, 640}, {HERO_BTN_TAB_JOB4, 3, 640}, {HERO_BTN_TAB_ALL, 9, 944}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        press(layer, c.tab);
        EXPECT_EQ(grid->getChildrenCount(), c.cards);
        EXPECT_EQ(grid->getInnerContainerSize().height, c.inner);
        // The thumb is to the track of 610 as the view is to the inner height: the full 610 at
        // 640, about 413.6 at 944.
        EXPECT_FLOAT_EQ(layer->getUi().scrollBar->getThumbLength(), 610.0f * 640.0f / c.inner);
    }
    // All: the first card at the top left, the sixth in the second row's second column.
    const auto& children = grid->getChildren();
    // Positions are card centres. The first is at 48 + 100 = 148 across and 944 - 26 - 140 = 778
    // up. The sixth is one column of 248 further right and one row of 306 lower, at 396 and 472.
    EXPECT_EQ(children.at(0)->getPosition(), engine::Vec2(148, 778));
    EXPECT_EQ(children.at(5)->getPosition(), engine::Vec2(396, 472));
    EXPECT_TRUE(layer->getUi().tabBoxes[0]->isSelected());
    EXPECT_FALSE(layer->getUi().tabBoxes[2]->isSelected());
    // Scrolled to the bottom the thumb is at the track's foot; a grid no taller than its
    // view leaves it where it was.
    grid->jumpToBottom();
    const CustomScrollBar* bar = layer->getUi().scrollBar;
    const float atBottom = bar->getUi().thumbMiddle->getPositionY();
    // The thumb's position is its middle, so half its length above zero means that its lower end
    // touches the foot of the track.
    EXPECT_FLOAT_EQ(atBottom, bar->getThumbLength() / 2);
    press(layer, HERO_BTN_TAB_JOB1);
    const float atTop = bar->getUi().thumbMiddle->getPositionY();
    // Job 1 has three cards and an inner height equal to the view's, so the event arrives with no
    // distance to scroll.
    layer->onScrollViewEvent(grid, engine::ui::ScrollView::EventType::SCROLLING);
    EXPECT_FLOAT_EQ(bar->getUi().thumbMiddle->getPositionY(), atTop);
}

TEST_F(LayerAllHeroTest, EightOfAJobTakeThreeRowsSevenTwoAndNoneAnEmptyGrid) {
    // The main hero gets job 3, which none of the cases below shows, so it does not add a card to
    // their counts.
    std::vector<Template> templates = {{41099, 3}};
    for (int i = 1; i <= 8; ++i) templates.push_back({42000 + i, 1});
    for (int i = 1; i <= 7; ++i) templates.push_back({43000 + i, 2});
    writeTemplates(templates);
    ownHeroes({});
    LayerAllHero* layer = openRoster();
    settle(layer);
    engine::ui::ScrollView* grid = layer->getUi().grid;
    struct Case {
        HERO_BTN_ID tab;
        size_t cards;
        float inner;
    };
    // Eight cards are counted as 8 / 4 + 1 = 3 rows, hence 944, although two rows would hold them.
    // Seven give 7 / 4 + 1 = 2 rows, or 2 * 306 + 26 = 638, which is raised to the view's 640.
    const Case cases[] = {{HERO_BTN_TAB_JOB1, 8, 944}, {HERO_BTN_TAB_JOB2, 7, 640}, {HERO_BTN_TAB_JOB4, 0, 640}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        press(layer, c.tab);
        EXPECT_EQ(grid->getChildrenCount(), c.cards);
        EXPECT_EQ(grid->getInnerContainerSize().height, c.inner);
    }
}

TEST_F(LayerAllHeroTest, TheFirstPageFadesInAndOnlyThenTakesInput) {
    ownTheUsualHeroes();
    LayerAllHero* layer = openRoster();
    ASSERT_EQ(layer->getAnimCards().size(), 8u);
    for (UIHeroCard* card : layer->getAnimCards()) {
        EXPECT_EQ(card->getUi().name->getDisplayedOpacity(), 0);
    }
    press(layer, HERO_BTN_TAB_JOB2);
    // The current tab stays at -1 until the list is ready, so a tab pressed during the fade is
    // dropped and not kept for later.
    EXPECT_EQ(layer->getCurTab(), -1);
    touch(centreOf(cardOf(layer, 41006)));
    advance(0.02f);
    EXPECT_EQ(infoPopups(layer), 0);
    advance(0.3f);
    // The two checks stand close on either side of the end of the fade: not ready here, ready 0.06
    // seconds later.
    EXPECT_FALSE(layer->isListReady());
    advance(0.06f);
    EXPECT_TRUE(layer->isListReady());
    for (UIHeroCard* card : layer->getAnimCards()) {
        EXPECT_EQ(card->getUi().name->getDisplayedOpacity(), 255);
    }
    // A real touch this time. The second tab area leads to tab 2, the one that HERO_BTN_TAB_JOB2
    // names again below.
    touch(centreOf(layer->getUi().tabAreas[1]));
    EXPECT_EQ(layer->getCurTab(), 2);
    // The shown tab again leaves the grid where it was scrolled to.
    layer->getUi().grid->jumpToBottom();
    const engine::Vec2 scrolled = layer->getUi().grid->getInnerContainerPosition();
    press(layer, HERO_BTN_TAB_JOB2);
    EXPECT_EQ(layer->getUi().grid->getInnerContainerPosition(), scrolled);
}

// However few cards the first page holds, or none at all, the screen opens.
TEST_F(LayerAllHeroTest, ASmallOrCardlessFirstPageStillOpensTheScreen) {
    struct Case {
        const char* name;
        std::vector<Template> templates;
        bool cardLayout;
        float readyAfter;
    };
    const Case cases[] = {
        {"three cards", {{41099, 1}, {41001, 3}, {41002, 2}}, true, 0.36f},
        {"no card layout", {{41099, 1}, {41001, 3}}, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeTemplates(c.templates);
        // The card's layout is deleted, so no card can be made and there is no fade to wait for:
        // the list must be ready at once. This case stands last because the file is not written
        // again.
        if (!c.cardLayout) std::remove((tables.packageRoot() + UIHeroCard::kLayout).c_str());
        ownHeroes({});
        LayerAllHero* layer = openRoster();
        if (c.readyAfter > 0) {
            EXPECT_FALSE(layer->isListReady());
            // With three cards, fewer than a full first page, the list must still become ready
            // once the fade has run.
            advance(c.readyAfter);
        }
        EXPECT_TRUE(layer->isListReady());
    }
}

TEST_F(LayerAllHeroTest, AMoveOfMoreThanThirtyPointsScrollsAndOpensNothing) {
    ownTheUsualHeroes();
    LayerAllHero* layer = openRoster();
    settle(layer);
    // 41006 is neither owned nor recruitable, so a tap on it opens the info popup, which is easy
    // to count.
    UIHeroCard* card = cardOf(layer, 41006);
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    input->injectTouchBegan(0, centreOf(card));
    frame();
    EXPECT_EQ(layer->getPressedCard(), card);
    EXPECT_FLOAT_EQ(card->getScale(), 0.95f);
    // One point past the limit of 30 cancels the press: the card returns to full size and the lift
    // that follows is no tap.
    input->injectTouchMoved(0, centreOf(card) + engine::Vec2(31, 0));
    frame();
    EXPECT_EQ(layer->getPressedCard(), nullptr);
    EXPECT_FLOAT_EQ(card->getScale(), 1.0f);
    input->injectTouchEnded(0, centreOf(card) + engine::Vec2(31, 0));
    advance(0.1f);
    EXPECT_EQ(infoPopups(layer), 0);

    // Exactly 30 points is not more than the limit, so this still counts as a tap.
    touch(centreOf(card), 30, 0);
    EXPECT_EQ(infoPopups(layer), 0);  // the next frame acts
    frame();
    ASSERT_EQ(infoPopups(layer), 1);
    for (engine::Node* child : layer->getChildren()) {
        if (auto* info = dynamic_cast<LayerHeroInfo*>(child)) {
            EXPECT_EQ(info->getTemplateId(), 41006);
            EXPECT_EQ(info->getLocalZOrder(), 0);
        }
    }
    EXPECT_FLOAT_EQ(card->getScale(), 1.0f);
}

// The top row scrolled partly out of the grid's view: its hidden part takes no touch.
TEST_F(LayerAllHeroTest, ACardsPartOutsideTheGridTakesNoTouch) {
    ownTheUsualHeroes();
    LayerAllHero* layer = openRoster();
    settle(layer);
    layer->getUi().grid->jumpToBottom();
    UIHeroCard* card = layer->getCardList().at(0);
    // The inner height of 944 exceeds the view by 304. Scrolled to the bottom, the first card
    // reaches from 678 to 958 on the screen, and all but its lowest 2 points lie above the grid's
    // edge. A touch at 700 is therefore on the card, 22 points from its foot, but outside the
    // grid.
    const engine::Vec2 above(centreOf(card).x, 700);  // the grid's top edge is at 680
    // Both assertions make sure that the point really lies on the card; otherwise the touch would
    // miss it and the test would pass without checking the clipping.
    ASSERT_GT(card->convertToNodeSpace(above).y, 0);
    ASSERT_LT(card->convertToNodeSpace(above).y, card->getContentSize().height);
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    input->injectTouchBegan(0, above);
    frame();
    EXPECT_EQ(layer->getPressedCard(), nullptr);
    EXPECT_FLOAT_EQ(card->getScale(), 1.0f);
    input->injectTouchEnded(0, above);
    frame();
}

TEST_F(LayerAllHeroTest, AnOwnedCardOpensTheHeroScreenAndTheReturnRefreshesInPlace) {
    ownTheUsualHeroes();
    LayerAllHero* layer = openRoster();
    settle(layer);
    // Kept to show that the return does not sort again, although the changes made below would
    // alter the order.
    const std::vector<int> order = layer->getTemplateIdList();
    touch(centreOf(cardOf(layer, 41003)));
    // The tap acts on the frame after it, and the hero scene needs another to come on stage.
    frame();
    frame();
    auto* scene = dynamic_cast<SceneHero*>(running());
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getLayerHero(), nullptr);
    EXPECT_EQ(scene->getLayerHero()->getCurHeroId(), 3);
    EXPECT_FALSE(layer->isFirstEnter());
    // Meanwhile 41003 rose and 41007 became the strongest.
    store()->searchHeroById(3)->level = 40;
    // Power 5000 would put 41007 ahead of 41003 with its 500 if the list were sorted again. The
    // order must hold while the card's level label follows the store.
    store()->searchHeroById(4)->battlePower = 5000;
    engine::Director::getInstance()->popScene();
    frame();
    EXPECT_EQ(roster(running()), layer);
    EXPECT_EQ(cardOf(layer, 41003)->getUi().level->getString(), "40");
    EXPECT_EQ(layer->getTemplateIdList(), order);
    EXPECT_EQ(layer->getUi().grid->getChildrenCount(), order.size());
}

TEST_F(LayerAllHeroTest, ARecruitableCardSendsItsChipAndTheReplyShowsTheNewCard) {
    ownTheUsualHeroes();
    // One reply brings the new hero 9 and deletes the chips, item 902.
    server.answer(HeroRecruitController::kRecruit,
                  R"({"result":1,"data":{"petList":[{"id":9,"templateId":41002,"type":2,"level":1,"stars":1,)"
                  R"("stat":"I"}],"itemList":[{"id":902,"templateId":31002,"stack":0,"stat":"D"}]}})");
    connect();
    LayerAllHero* layer = openRoster();
    settle(layer);
    touch(centreOf(cardOf(layer, 41002)));
    frame();
    ASSERT_TRUE(runUntil([&] { return count(HeroRecruitController::kRecruit) == 1; }));
    // The request names the chips by their id in the bag, 902, and not by their template 31002.
    EXPECT_EQ(reply::toInt(bodiesOf(HeroRecruitController::kRecruit).at(0), "itemId"), 902);
    ASSERT_TRUE(runUntil([&] { return cardOf(layer, 41002)->getHeroParam() != nullptr; }));
    LayerGetCard* show = nullptr;
    for (engine::Node* child : layer->getChildren()) {
        if (auto* found = dynamic_cast<LayerGetCard*>(child)) show = found;
    }
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->getLocalZOrder(), 999);
    EXPECT_FALSE(cardOf(layer, 41002)->getUi().recruitMark->isVisible());
    // Second place is where the recruitable 41002 stood behind 41004. As an owned hero it would
    // fall behind the leader in a new sort.
    EXPECT_EQ(layer->getTemplateIdList().at(1), 41002);  // not sorted again
}

// Without its chip's row or without the chip itself, a recruit tap sends nothing.
TEST_F(LayerAllHeroTest, ARecruitTapWithoutTheChipSendsNothing) {
    ownTheUsualHeroes();
    // The link is up, so a count of zero means that the roster did not send, not that it could
    // not.
    connect();
    LayerAllHero* layer = openRoster();
    settle(layer);
    UIHeroCard* card = cardOf(layer, 41004);
    ASSERT_TRUE(card->isRecruitable());
    // The bag is emptied only after the card is known to be recruitable, so the tap meets a card
    // whose chips are gone.
    ToolModel::getInstance()->processToolJsonData(Json::Value(Json::arrayValue));
    touch(centreOf(card));
    advance(0.2f);
    EXPECT_EQ(count(HeroRecruitController::kRecruit), 0);
    // The tap must not fall through to the info popup either.
    EXPECT_EQ(infoPopups(layer), 0);
}

// A dialogue step at the roster's interface; the step running once the tutorial took it.
class LayerAllHeroGuideTest : public LayerAllHeroTest {
protected:
    static constexpr const char* kGuideHeader =
        "id,actCond,chainGro,leadGro,keyPoint,actTpy,rearId,lvlId,lvlRound,interId,backInter,manTpy,chatGro,"
        "canvName,canvName1,scrollArea,clearInter,chainState\n";

    void writeGuide() {
        // The row's values have to come in the order of the header's columns. Step 101 is bound to
        // the roster's interface and refers to chat 1, the row written next.
        tables.writePackageTable(DATA_GUIDE,
                                 std::string(kGuideHeader) +
                                     GuideRow(101, 1).kind(2).at(LayerAllHero::kGuideInterface).chat("1").head().csv());
        tables.writePackageTable(DATA_GUIDE_CHAT, "id,NpcName,info,Npc,NpcPos\n1,Guide,Line one,41099,1\n");
        // The reset comes after both writes, so that the guide rows are there when the tables are
        // next read.
        DataManager::getInstance()->resetAll();
    }
    // Gives -1 when no step is running, a value the test's one step, 101, cannot be confused with.
    static int runningStep() {
        const GuideNode* node = GuideManager::getInstance()->getCurrentNode();
        return node != nullptr ? node->nodeId : -1;
    }
};

TEST_F(LayerAllHeroGuideTest, OffersItselfToTheTutorialOnceTheFirstPageShowsAndOnEveryReturn) {
    ownTheUsualHeroes();
    // The guide must be written before the roster opens, since the roster offers itself once, at
    // the end of its first fade.
    writeGuide();
    LayerAllHero* layer = openRoster();
    advance(0.3f);
    // At 0.3 seconds the fade is still running and the tutorial has not been told; 0.1 later it
    // has taken the step.
    EXPECT_EQ(runningStep(), -1);
    advance(0.1f);
    EXPECT_EQ(runningStep(), 101);
    settle(layer);
    // A fresh tutorial, then the roster covered and shown again.
    for (engine::Node* child : running()->getChildren()) {
        if (child->getLocalZOrder() == GuideManager::kLayerZOrder) child->removeFromParent();
    }
    // Forgets the step already running, so that finding 101 again below proves a second offer.
    GuideManager::destroyInstance();
    engine::Director::getInstance()->pushScene(engine::Scene::create());
    frame();
    engine::Director::getInstance()->popScene();
    frame();
    EXPECT_EQ(roster(running()), layer);
    // The roster is back on stage in this frame but makes its offer in the next one.
    EXPECT_EQ(runningStep(), -1);
    frame();
    EXPECT_EQ(runningStep(), 101);
}

TEST_F(LayerAllHeroTest, TheCloseButtonLeadsToTheMainCity) {
    ownHeroes({});
    LayerAllHero* layer = openRoster();
    press(layer, HERO_BTN_CLOSE);
    frame();
    // roster() gives null when the running scene has no roster layer among its children, which
    // shows that the scene was replaced.
    EXPECT_EQ(roster(running()), nullptr);
    EXPECT_NE(running(), nullptr);
}

}  // namespace
