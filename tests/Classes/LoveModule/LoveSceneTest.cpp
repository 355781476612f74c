/*
 * Drives the affection screen through simulated frames and compares its widgets with what the
 * model and the loopback server were given. A typical case opens the screen with a hero list, lets
 * simulated time pass until a slide or a typed line is done, then reads the layer's widgets and
 * state. New data goes into the shared LoveModel, and the open layer redraws from it without being
 * reopened. Touch handlers are called directly, so a press needs no hit testing, while frames and
 * time have to be advanced by hand for anything animated.
 */
#include "LoveScreenFixture.h"

#include "LoveModule/Screens/LoveProAdd.h"
#include "LoveModule/Screens/LoveTreasureLayer.h"
#include "LoveModule/Screens/LoveTreasureScene.h"
#include "LoveModule/Screens/TalkTypewriter.h"
#include "MainModule/Screens/MainCityScene.h"
#include "Widget/LayerGameRules.h"
#include "engine/DeviceClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/TextAtlas.h"
#include "support/HeadBar.h"
#include "support/Popups.h"

#include <gtest/gtest.h>

namespace {

using namespace lovejson;

class LoveSceneTest : public LoveScreenTest {
protected:
    // The treasure board of the first hero's map, pushed over the running scene.
    LoveTreasureLayer* openBoard() {
        // The model gets the hero, then its map, then the board before the scene is created, so
        // the layer has its data when it is built. The board has its marker on cell 24, the middle
        // of the 49, and 3 steps.
        model()->parseHeroListInfoData(heroList({hero(LoveTables::kFirst, 1)}));
        Json::Value maps;
        // The list starts with one null element, which turns into an object when "id" is assigned
        // below.
        maps["mapIdList"] = list({Json::Value()});
        maps["mapIdList"][0]["id"] = LoveTables::kMap;
        model()->parseHeroPlayMapData(maps);
        model()->parseHeroChooseMapData(board(24, 3));
        LoveTreasureScene* scene =
            support::present(LoveTreasureScene::create(0, LoveTables::kFirst), "LoveTreasureScene");
        engine::Director::getInstance()->pushScene(scene);
        // A pushed scene takes over with the next frame, so one has to pass before the layer is
        // used.
        frame();
        return support::present(scene->treasureLayer(), "the layer of the scene");
    }
};

// nextTypedLength looks at the byte at position `shown` and returns the new length in bytes. It
// knows two step sizes only and does not stop at the end of the text, so a caller has to expect a
// result larger than the size.
TEST(TalkTypewriter, StepsOneByteForPlainTextAndThreeForAnyOther) {
    struct Case {
        std::string text;
        int shown;
        int next;
    };
    // "ab" at 2 gives 3, one past its end. The two-byte letter after "a" also counts as three, so
    // 1 becomes 4 in a text of 3 bytes. The byte 0x7F already belongs to the three-byte group.
    // Literals are split after a hex escape because a following "a" or "b" would otherwise be read
    // as one more hex digit.
    const Case cases[] = {
        {"ab", 0, 1},
        {"ab", 1, 2},
        {"ab", 2, 3},
        {"\xE4\xBD\xA0"
         "a",
         0, 3},
        {"a\xC3\xA9", 1, 4},
        {"\xE4\xBD\xA0", 0, 3},
        {"", 0, 1},
        {std::string("\x7F"
                     "b"),
         0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " at " + std::to_string(c.shown));
        EXPECT_EQ(nextTypedLength(c.text, c.shown), c.next);
    }
}

// Both screens are held to the same rule: the head bar's upper edge meets the upper edge of the
// visible frame, not that of the full design area.
TEST_F(LoveSceneTest, OnAPhoneThatCutsTheTopTheHeadBarEndsAtTheVisibleTop) {
    const support::PhoneCuttingTheTop phone;
    // A raised visible origin shows that the simulated phone is in force. Without it the
    // comparison below could hold on an ordinary screen too and prove nothing.
    ASSERT_GT(engine::Director::getInstance()->getVisibleOrigin().y, 0.0f);
    const struct {
        const char* screen;
        // Each screen is opened through a function, so it is built inside its own case, after the
        // phone has been set up.
        std::function<engine::Node*()> open;
    } cases[] = {
        {"the affection screen", [this] { return open(threeHeroes()); }},
        {"the treasure board", [this] { return openBoard(); }},
    };
    support::eachCase(cases, [&](const auto& c) {
        SCOPED_TRACE(c.screen);
        // The bar is measured once it has settled; the callback supplies the frames of 0.02
        // seconds this takes.
        LayerCommHeadInfo* head = support::settledHeadBarIn(c.open(), [&] { frame(0.02f); });
        EXPECT_NEAR(support::headBarBox(head).getMaxY(), ScreenBox::visibleFrame().getMaxY(), 0.01f);
    });
}

TEST_F(LoveSceneTest, EnteringAsksForTheHeroesOnItsFirstFrameAndLaysOutTheGrid) {
    LoveLayer* layer = open(threeHeroes());
    ASSERT_NE(layer, nullptr);
    // Exactly one request with an empty body is expected. The fixture clears the server's records
    // after connecting, so nothing from the connection is counted here.
    EXPECT_EQ(support::textsOf(server, LoveController::kHeroList), (std::vector<std::string>{""}));
    EXPECT_EQ(layer->state(), LOVE_VIEW_MAIN);
    ASSERT_EQ(cells(layer).size(), 3u);
    const float height = layer->ui().heroList->getContentSize().height;
    EXPECT_FLOAT_EQ(layer->ui().heroList->getInnerContainerSize().height, height) << "one row fits the list";
    // Cells stand 140 apart starting at x 10, so the third is at 10 + 2 * 140 = 290. The y is
    // measured down from the top of the inner container, which is why it depends on the height.
    EXPECT_EQ(cells(layer)[0]->getPosition(), engine::Vec2(10, height - 118));
    EXPECT_EQ(cells(layer)[2]->getPosition(), engine::Vec2(290, height - 118));
    // The heroes come with levels 1, 5 and 0, and level 0 does not count as unlocked.
    EXPECT_EQ(layer->ui().unlockLabel->getString(), "Unlocked 2/3");
    EXPECT_TRUE(layer->ui().guessCountLabel->isVisible());
    EXPECT_EQ(layer->ui().guessCountLabel->getString(), "2");
    EXPECT_EQ(layer->ui().playCountLabel->getString(), "4");
    EXPECT_EQ(nameOf(cellOf(layer, LoveTables::kLocked)), "Dara");
    // Right after opening, the panel is still on its way in; 0.4 seconds later it has to stand
    // exactly on its stored position.
    EXPECT_NE(layer->ui().heroItemPanel->getPosition(), layer->ui().heroItemPanelPos) << "sliding in";
    advance(0.4f);
    EXPECT_EQ(layer->ui().heroItemPanel->getPosition(), layer->ui().heroItemPanelPos);
}

// The inner height is rows * 148 + 10, with rows rounded up from heroes / 5, but not less than the
// visible height of the list. An empty list is a valid reply and gives no cells and "Unlocked
// 0/0".
TEST_F(LoveSceneTest, TheGridGrowsByRowsOfFiveAndKeepsAtLeastTheListsHeight) {
    LoveLayer* layer = open(heroList({}));
    ASSERT_NE(layer, nullptr);
    const float listHeight = layer->ui().heroList->getContentSize().height;
    struct Case {
        int heroes;
        float height;
        std::string unlocked;
    };
    // 11 heroes need 3 rows, 3 * 148 + 10 = 454, and 16 need 4 rows, 602. The sixteenth hero alone
    // opens the fourth row.
    const Case cases[] = {{0, listHeight, "Unlocked 0/0"},
                          {11, std::max(454.0f, listHeight), "Unlocked 11/11"},
                          {16, 4 * 148 + 10, "Unlocked 16/16"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroes);
        Json::Value data = heroList({});
        // The same hero id is repeated on purpose: the grid makes one cell per entry and does not
        // merge duplicates.
        for (int i = 0; i < c.heroes; ++i) data["heroList"].append(hero(LoveTables::kFirst, 1));
        // Parsing a list while the screen is open replaces the cells at once, without a frame in
        // between. The counts below would add up over the cases if the cells of the previous list
        // stayed.
        model()->parseHeroListInfoData(data);
        EXPECT_EQ(cells(layer).size(), static_cast<size_t>(c.heroes));
        EXPECT_FLOAT_EQ(layer->ui().heroList->getInnerContainerSize().height, c.height);
        EXPECT_EQ(layer->ui().unlockLabel->getString(), c.unlocked);
        // Cells 5 and 10 start the second and third row and exist only from 11 heroes on. Each row
        // lies 148 lower: 118 + 148 = 266 and 266 + 148 = 414 below the top.
        if (c.heroes > 10) {
            EXPECT_EQ(cells(layer)[5]->getPosition(), engine::Vec2(10, c.height - 266));
            EXPECT_EQ(cells(layer)[10]->getPosition(), engine::Vec2(10, c.height - 414));
        }
    }
}

// The pause is measured from the moment a line is typed out, so each round first completes the
// typing and then waits. talkText holds the whole sentence from the start, while the label shows
// only the part typed so far.
TEST_F(LoveSceneTest, TheHostessSpeaksHerTenLinesFiveSecondsApartThenFallsSilent) {
    LoveLayer* layer = open(threeHeroes());
    ASSERT_NE(layer, nullptr);
    const std::vector<std::string> lines = {"One", "Two",   "Three", "Four", "Five",
                                            "Six", "Seven", "Eight", "Nine", "Ten"};
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(layer->talkText(), line);
        typeOut(layer);
        EXPECT_EQ(layer->ui().talkLabel->getString(), line);
        advance(4.8f);
        EXPECT_EQ(layer->talkText(), line) << "still pausing";
        // 4.8 + 0.3 passes the five seconds by 0.1, just enough for the next line to have begun
        // when the loop comes round.
        advance(0.3f);
    }
    EXPECT_EQ(layer->talkText(), "Ten");
    // A pause longer than five seconds shows that the list neither wraps round to "One" nor goes
    // blank.
    advance(6.0f);
    EXPECT_EQ(layer->talkText(), "Ten") << "silent after the tenth";
}

TEST_F(LoveSceneTest, ChoosingAHeroSlidesToItsViewAndASecondChoiceMeanwhileDoesNothing) {
    // The hero is marked new before the screen opens, so that its cell is built with the mark.
    model()->addNewPetId(LoveTables::kFirst, true);
    LoveLayer* layer = open(threeHeroes());
    ASSERT_NE(layer, nullptr);
    // The mark is found by comparison: the first hero's cell has exactly one child more than the
    // second's.
    ASSERT_EQ(cellOf(layer, LoveTables::kFirst)->getChildrenCount(),
              cellOf(layer, LoveTables::kSecond)->getChildrenCount() + 1)
        << "the new mark";
    layer->onBtnVisitFriend(TouchType::ENDED, LoveTables::kFirst);
    // This arrives while the slide to the first hero is running and has to be dropped, otherwise
    // the view would end up with the wrong hero's data.
    layer->onBtnVisitFriend(TouchType::ENDED, LoveTables::kSecond);
    EXPECT_EQ(layer->curHeroId(), LoveTables::kFirst);
    EXPECT_EQ(layer->state(), LOVE_VIEW_HERO);
    // Choosing a hero also takes it off the model's list of new ones, so the mark does not return
    // when the grid is drawn again.
    EXPECT_FALSE(model()->findNewPetId(LoveTables::kFirst));
    advance(1.2f);
    EXPECT_FALSE(layer->ui().mainPanel->isVisible());
    EXPECT_TRUE(layer->ui().heroPanel->isVisible());
    EXPECT_TRUE(layer->ui().giftBtn->isVisible());
    // Both panels must come to rest exactly on their stored positions; a slide that ends elsewhere
    // would shift the layout each time.
    EXPECT_EQ(layer->ui().giftBtn->getPosition(), layer->ui().giftBtnPos);
    EXPECT_EQ(layer->ui().attributePanel->getPosition(), layer->ui().attributePanelPos);
    EXPECT_EQ(layer->ui().heroName->getString(), "Ayla");
    EXPECT_EQ(layer->talkText(), "Hello again.") << "its opening line";
    EXPECT_EQ(layer->ui().atkCaption->getString(), "Attack");
    EXPECT_EQ(layer->ui().friendShipLabel->getString(), "12");
    EXPECT_FALSE(layer->ui().lockTips->isVisible());
    EXPECT_EQ(layer->ui().atkAdd->getString(), "+0");

    auto* level = in<engine::ui::Text>(layer->ui().favourPanel, "Lab_level");
    EXPECT_EQ(level->getString(), "LV1");
    // 40 is the goodwill passed in threeHeroes and 100 is what level 1 needs, so the bar stands at
    // 40 / 100 = 40 percent.
    EXPECT_EQ(in<engine::ui::TextAtlas>(layer->ui().favourPanel, "AtlasLabel_24")->getString(), "40");
    EXPECT_EQ(in<engine::ui::TextAtlas>(layer->ui().favourPanel, "AtlasLabel_24_0")->getString(), "100");
    EXPECT_FLOAT_EQ(in<engine::ui::LoadingBar>(layer->ui().favourPanel, "ProgressBar_27")->getPercent(), 40);
    EXPECT_FALSE(in<engine::ui::ImageView>(layer->ui().favourPanel, "imgMax")->isVisible());
    // Level 1 is below both the guess (2) and the maps (3).
    EXPECT_FALSE(layer->ui().playBtn->isBright());
    EXPECT_FALSE(layer->ui().drinkBtn->isBright());
    EXPECT_TRUE(layer->ui().giftBtn->isBright());
    // The mark stays hidden as long as the hero's level is too low for the maps, even if plays are
    // left.
    EXPECT_FALSE(in<engine::ui::ImageView>(layer->ui().playBtn, "Img_mark")->isVisible());
}

// With no next level there is no amount to count towards, so the numbers and their divider are
// hidden and the bar is set to 100 instead of being worked out from the goodwill.
TEST_F(LoveSceneTest, AHeroAtTheTopLevelShowsAFullBarWithoutNumbers) {
    LoveLayer* layer = open(threeHeroes());
    ASSERT_NE(layer, nullptr);
    choose(layer, LoveTables::kSecond);
    engine::ui::Layout* favour = layer->ui().favourPanel;
    EXPECT_EQ(in<engine::ui::Text>(favour, "Lab_level")->getString(), "Top level");
    EXPECT_TRUE(in<engine::ui::ImageView>(favour, "imgMax")->isVisible());
    EXPECT_FALSE(in<engine::ui::TextAtlas>(favour, "AtlasLabel_24")->isVisible());
    EXPECT_FALSE(in<engine::ui::ImageView>(favour, "Img_gang")->isVisible());
    EXPECT_FLOAT_EQ(in<engine::ui::LoadingBar>(favour, "ProgressBar_27")->getPercent(), 100);
    EXPECT_EQ(in<engine::ui::ImageView>(favour, "Img_relation")->getTextureName(),
              "Image/Icon/global/img_haogan2_3.png");
    EXPECT_TRUE(layer->ui().playBtn->isBright()) << "level 5 reaches the maps";
    EXPECT_TRUE(in<engine::ui::ImageView>(layer->ui().playBtn, "Img_mark")->isVisible()) << "plays left";
    EXPECT_TRUE(in<engine::ui::ImageView>(layer->ui().drinkBtn, "Img_mark")->isVisible());
}

// A refusal has three parts: a tip, a spoken line and no change of view. The buttons look dim but
// still take presses, because the press is what brings the tip.
TEST_F(LoveSceneTest, ALockedHeroRefusesEveryActionWithATipAndOneOfItsLines) {
    LoveLayer* layer = open(threeHeroes());
    ASSERT_NE(layer, nullptr);
    choose(layer, LoveTables::kLocked);
    EXPECT_TRUE(layer->ui().lockTips->isVisible());
    EXPECT_FALSE(layer->ui().friendShipLabel->isVisible());
    for (engine::ui::Button* button : {layer->ui().giftBtn, layer->ui().playBtn, layer->ui().drinkBtn}) {
        EXPECT_FALSE(button->isBright());
    }
    EXPECT_FALSE(in<engine::ui::ImageView>(layer->ui().drinkBtn, "Img_mark")->isVisible());
    EXPECT_EQ(in<engine::ui::Text>(layer->ui().favourPanel, "Lab_level")->getString(), "LV0");
    // The line is picked at random from the hero's two locked lines, so either one is right.
    EXPECT_TRUE(layer->talkText() == "Not yet." || layer->talkText() == "Later.");
    (void)support::takeTip();
    // The attribute button joins here although its brightness is not checked above: it too has to
    // refuse a locked hero.
    for (engine::ui::Button* button :
         {layer->ui().giftBtn, layer->ui().playBtn, layer->ui().drinkBtn, layer->ui().addBtn}) {
        SCOPED_TRACE(button->getName());
        // The hero's view is refreshed before each press, so the rounds start from the same
        // picture.
        layer->setHeroUpdtaInfo();
        press(layer, button);
        EXPECT_EQ(support::takeTip(), "Locked");
        EXPECT_TRUE(layer->talkText() == "Not yet." || layer->talkText() == "Later.");
        EXPECT_EQ(layer->state(), LOVE_VIEW_HERO);
    }
    // A frame passes before the children are searched, so a panel opened by the attribute button
    // would have had time to appear.
    frame();
    for (engine::Node* child : layer->getChildren()) EXPECT_EQ(dynamic_cast<LoveProAdd*>(child), nullptr);
    // A level without its row reads as level 0 against level 1's goodwill.
    model()->getHeroByHeroId(LoveTables::kLocked)->level = 9;
    // The level was written straight into the model, which tells nobody, so the favour panel has
    // to be redrawn by hand.
    layer->setHerofavour();
    EXPECT_FALSE(in<engine::ui::Text>(layer->ui().favourPanel, "Lab_level")->isVisible());
    // The second relation picture stands in for the usual one when the level is unknown, and the
    // level label disappears with it.
    EXPECT_TRUE(in<engine::ui::ImageView>(layer->ui().favourPanel, "Img_relation_0")->isVisible());
    EXPECT_FALSE(in<engine::ui::ImageView>(layer->ui().favourPanel, "Img_relation")->isVisible());
    EXPECT_EQ(in<engine::ui::TextAtlas>(layer->ui().favourPanel, "AtlasLabel_24_0")->getString(), "100");
}

TEST_F(LoveSceneTest, TheAttributeButtonAndHelpOpenTheirPanels) {
    LoveLayer* layer = open(threeHeroes());
    ASSERT_NE(layer, nullptr);
    choose(layer, LoveTables::kFirst);
    press(layer, layer->ui().addBtn);
    // press calls the handler itself, so help opens even though the attribute panel already lies
    // over the screen.
    press(layer, layer->ui().helpBtn);
    // The flags collect over the whole child list, so the two panels may stand in either order
    // among the layer's other children.
    bool attributes = false, rules = false;
    for (engine::Node* child : layer->getChildren()) {
        attributes = attributes || dynamic_cast<LoveProAdd*>(child) != nullptr;
        rules = rules || dynamic_cast<LayerGameRules*>(child) != nullptr;
    }
    EXPECT_TRUE(attributes);
    EXPECT_TRUE(rules);
}

// The way out depends on how the screen was created: with `pushed` set, back returns to the scene
// below, otherwise it goes to the main city. From the hero view, back first leads to the main
// view.
TEST_F(LoveSceneTest, BackDuringTheSlideDoesNothingAndFromTheMainViewLeaves) {
    struct Case {
        bool pushed;
        bool toMainCity;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.pushed);
        // The scene is remembered before the push, since that is the very object the pushed case
        // has to return to.
        engine::Scene* before = running();
        LoveLayer* layer = open(threeHeroes(), c.pushed);
        ASSERT_NE(layer, nullptr);
        choose(layer, LoveTables::kFirst);
        back(layer);
        // The state switches at once while the panels are still moving. State alone therefore
        // cannot tell whether back may leave, as the next press shows.
        EXPECT_EQ(layer->state(), LOVE_VIEW_MAIN);
        back(layer);
        frame();
        EXPECT_NE(dynamic_cast<LoveScene*>(running()), nullptr) << "the second back waits for the slide";
        // 0.6 seconds finish the slide, after which back is accepted again.
        advance(0.6f);
        EXPECT_TRUE(layer->ui().mainPanel->isVisible());
        EXPECT_EQ(layer->ui().heroItemPanel->getPosition(), layer->ui().heroItemPanelPos);
        EXPECT_EQ(layer->talkText(), "One") << "the hostess starts over";
        back(layer);
        frame();
        if (c.toMainCity) {
            EXPECT_NE(dynamic_cast<MainCityScene*>(running()), nullptr);
        } else {
            EXPECT_EQ(running(), before);
        }
    }
}

TEST_F(LoveSceneTest, TwoLinesAskedInOneSecondAreTheSameAndAnEmptyListSaysNothing) {
    LoveLayer* layer = open(threeHeroes());
    ASSERT_NE(layer, nullptr);
    choose(layer, LoveTables::kSecond);
    // The choice of a line follows the clock's second. With the clock held at 1000 both calls must
    // pick the same entry, which a running clock could not guarantee.
    engine::DeviceClock::setSource([] { return engine::TimeValue{1000, 0}; });
    layer->setHeroRandSay("opening");
    const std::string first = layer->talkText();
    layer->setHeroRandSay("opening");
    EXPECT_EQ(layer->talkText(), first);
    // The fixed clock is removed as soon as the comparison is done, so the rest of the case runs
    // on the usual time.
    engine::DeviceClock::setSource(nullptr);
    // The new list holds 3103 only, so the open view of 3102 has lost its hero and the screen
    // falls back to the main view by itself.
    model()->parseHeroListInfoData(heroList({hero(LoveTables::kThird, 1)}));
    EXPECT_EQ(layer->state(), LOVE_VIEW_MAIN) << "the chosen hero has left the list";
    advance(0.6f);
    layer->onBtnVisitFriend(TouchType::ENDED, LoveTables::kThird);
    advance(1.2f);
    const std::string before = layer->talkText();
    // With no lines to choose from, the call leaves the bubble's text as it was rather than
    // blanking it or picking from an empty list.
    layer->setHeroRandSay("opening");
    EXPECT_EQ(layer->talkText(), before) << "3103 has no lines";
    EXPECT_EQ(layer->curHeroId(), LoveTables::kThird);
}

}  // namespace
