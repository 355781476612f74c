/*
 * Drives the line-up screen with injected touches, direct handler calls and scripted server
 * replies, then checks its widgets, the line-up store, the running scene and the requests sent. A
 * test opens the screen with open, while the enter animation still runs, or with openReady, after
 * it. Requests cross a real connection and are awaited with runUntil, while tips and widget states
 * are read directly. Tests that loop over cases reopen the screen inside one fixture, so the
 * server's records and the stores carry over from case to case. TrialFightTest adds the trial's
 * own line-up, and GuideStarts records which tutorials are offered.
 */
#include "ChapterModule/ActivityModel.h"
#include "ChapterModule/ChapterController.h"
#include "ChapterModule/ChapterModel.h"
#include "Classes/FormationScreen/FormationScreenWorld.h"
#include "DataCollection.h"
#include "FightModule/Screens/SceneFightLoading.h"
#include "GuideModule/GuideCenter.h"
#include "MainModule/Screens/MainCityScene.h"
#include "Tactics/Screens/SceneTactics.h"
#include "Talent/Screens/TalentScene.h"
#include "TowerModule/TowerModel.h"
#include "Utils/Device/SoundUtils.h"
#include "Utils/Text/JsonReader.h"
#include "Widget/CustomScrollBar.h"
#include "engine/AudioEngine.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "support/Found.h"

#include <gtest/gtest.h>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

constexpr const char* kIcon = "Image/UIFormation/Icon/";

// Helpers that act on an open screen or look into it. They expect a loaded layout; only
// fightAnimation may return null, which is how a mode without the fight button is recognised.
class LayerFormationTest : public FormationScreenWorld {
protected:
    // Sends both touch phases, because some buttons act on BEGAN and others on ENDED. It calls the
    // handler directly, so neither the button's place nor its visibility matters.
    static void tapButton(LayerFormation* layer, int tag) {
        layer->onBtnClicked(nullptr, TouchType::BEGAN, tag);
        layer->onBtnClicked(nullptr, TouchType::ENDED, tag);
    }
    static engine::Node* fightAnimation(LayerFormation* layer) {
        engine::ui::Layout* panel = layer->getUi().pPnlFormation;
        return panel != nullptr ? panel->getChildByName("fight") : nullptr;
    }
    static int skillTips(LayerFormation* layer) {
        int count = 0;
        // Counts by name over all the children, so a tip left behind by an earlier press is found
        // too.
        for (engine::Node* child : layer->getUi().pPnlSkill->getChildren()) count += child->getName() == "tipSkill";
        return count;
    }
    // The figures standing on the field panel.
    static int figuresOnField(LayerFormation* layer) {
        int count = 0;
        for (engine::Node* child : layer->getUi().pPnlField->getChildren()) {
            // Counts the nodes on the panel, not the layer's own map, so a figure dropped from the
            // map but still drawn shows up.
            count += dynamic_cast<FormationHero*>(child) != nullptr;
        }
        return count;
    }
    static engine::Vec2 slotCentre(LayerFormation* layer, int slot) {
        return centreOf(layer->getUi().pImgPos[static_cast<size_t>(slot)]);
    }
    // Drags the figure of `heroId` so that its feet end at `feet` (world), then lets go.
    void dragFigure(LayerFormation* layer, int heroId, const engine::Vec2& feet) {
        FormationHero* figure = layer->getFormationHero(heroId);
        // A failed ASSERT only leaves this helper; the calling test goes on.
        ASSERT_NE(figure, nullptr);
        const engine::Vec2 start = bodyOf(figure);
        // The figure is held at its body, 100 points above its feet, so the finger travels the
        // distance the feet must go. Feet at (100, 50) with a target of (300, 80) give a shift of
        // (200, 30).
        const engine::Vec2 shift = feet - world(figure, engine::Vec2(40, 0));
        press(start);
        // Passes the five points a drag needs to start, so the next move already carries the
        // figure.
        move(start + engine::Vec2(20, 0));
        move(start + shift);
        release(start + shift);
    }
};

TEST_F(LayerFormationTest, EachModeShowsItsFightButtonAndClosesItsOwnWay) {
    struct Case {
        Formation_Mode mode;
        bool fight;
        bool battleShown;
        bool backToCity;
    };
    // NORMAL replaces the running scene and leaves for the city; the others were pushed and go
    // back to the scene below. ACTIVITY shows its battle image because no featured heroes are set
    // up here; with them the hero list is shown instead.
    const Case cases[] = {
        {FORMATION_MODE_NORMAL, false, true, true},   {FORMATION_MODE_TOWER, true, true, false},
        {FORMATION_MODE_TRAIL, true, false, false},   {FORMATION_MODE_BARRIER, true, true, false},
        {FORMATION_MODE_ACTIVITY, true, true, false}, {FORMATION_MODE_ARENA, false, true, false},
    };
    support::eachCase(cases, [&](const Case& c) {
        SCOPED_TRACE(c.mode);
        LayerFormation* layer = openReady(c.mode);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(scene->getMode(), c.mode);
        EXPECT_EQ(fightAnimation(layer) != nullptr, c.fight);
        EXPECT_EQ(layer->getUi().pImgBattle->isVisible(), c.battleShown);
        auto* numTips = support::widget<engine::ui::Text>(layer->getUi().pRoot, "Lab_Num_Tips");
        EXPECT_EQ(numTips->isVisible(), c.mode == FORMATION_MODE_TRAIL);
        tapButton(layer, UI_FORMATION_WIDGET_BACK);
        // The director changes scenes during a frame, so without this one the old scene would
        // still be running.
        frame();
        if (c.backToCity) {
            EXPECT_NE(dynamic_cast<MainCityScene*>(running()), nullptr);
        } else {
            EXPECT_EQ(running(), below);
        }
        // The records are not cleared between cases, so zero also covers the modes before this
        // one.
        EXPECT_EQ(sent(FormationController::kUploadFormation), 0u) << "an unchanged line-up is not uploaded";
    });
}

TEST_F(LayerFormationTest, TheMainCitysLineUpHasItsMusicAndTheHelpPanelTogglesOnTouch) {
    // The sound store lives for the run and skips the music already playing.
    SoundUtils::playSoundMusic("other");
    // Forgets the call for "other", so that the list below starts with the screen's own music.
    engine::AudioEngine::getInstance()->clearCalls();
    // Collects the paths afresh at each call, in playing order and without the other audio
    // operations.
    auto music = [] {
        std::vector<std::string> played;
        for (const auto& call : engine::AudioEngine::getInstance()->calls()) {
            if (call.op == "playBackgroundMusic") played.push_back(call.path);
        }
        return played;
    };
    LayerFormation* layer = openReady(FORMATION_MODE_NORMAL);
    EXPECT_EQ(music(), (std::vector<std::string>{"Sound/music/main_2.mp3"}));
    tapButton(layer, UI_FORMATION_WIDGET_ZHENFA);
    frame();
    ASSERT_NE(dynamic_cast<SceneTactics*>(running()), nullptr);
    // The tactics screen brings its own track, so the list now holds main_2 and main_1. It must
    // still hold just these two after the return.
    EXPECT_EQ(music().back(), "Sound/music/main_1.mp3");
    engine::Director::getInstance()->popScene();
    frame();
    EXPECT_EQ(music().size(), 2u) << "nothing switches back on the return";

    tapButton(layer, UI_FORMATION_WIDGET_EDIT_SKILL);
    frame();
    EXPECT_NE(dynamic_cast<TalentScene*>(running()), nullptr);
    engine::Director::getInstance()->popScene();
    frame();

    engine::Node* help = layer->getUi().pRoot->getChildByName(LayerFormation::kHelpPanel);
    ASSERT_NE(help, nullptr);
    // The panel toggles on BEGAN alone: the first press shows it and the second hides it, with no
    // ENDED between them.
    layer->onBtnClicked(nullptr, TouchType::BEGAN, UI_FORMATION_WIDGET_HELP);
    EXPECT_TRUE(help->isVisible());
    layer->onBtnClicked(nullptr, TouchType::BEGAN, UI_FORMATION_WIDGET_HELP);
    EXPECT_FALSE(help->isVisible());
}

TEST_F(LayerFormationTest, TheFightButtonWaitsForTheEnterAnimation) {
    // In this mode the fight takes its barrier from the chapter store, so one must be selected
    // before the button can start anything.
    ChapterController::getInstance()->onChapterSelected(ChapterModel::constructChapterId(10105));
    ChapterController::getInstance()->onBarrierSelected(10105);
    // Uses open, not openReady: the first tap has to fall within the enter animation. The second
    // tap hits the same point, so only the elapsed time differs.
    LayerFormation* layer = open(FORMATION_MODE_BARRIER);
    const engine::Vec2 at = world(fightAnimation(layer), engine::Vec2(0, 0));
    tapAt(at);
    EXPECT_EQ(running(), scene);
    advance(0.32f);
    tapAt(at);
    EXPECT_NE(dynamic_cast<SceneFightLoading*>(running()), nullptr);
}

TEST_F(LayerFormationTest, FiguresStandOnTheirSlotsDrawnFrontToBack) {
    LayerFormation* layer = openReady(FORMATION_MODE_BARRIER);
    // The values follow slot % 3 * 3 + 2 - slot / 3: slot 5 gives 2 * 3 + 2 - 1 = 7 and slot 6
    // gives 0 + 2 - 2 = 0. Slot 2 is therefore drawn over all the others.
    const int zOrders[] = {2, 5, 8, 1, 4, 7, 0, 3, 6};
    for (int slot = 0; slot < 9; ++slot) EXPECT_EQ(LayerFormation::calcLocalZOrder(slot), zOrders[slot]) << slot;
    ASSERT_EQ(layer->getFigures().size(), 2u);
    for (const auto& [heroId, slot] : {std::pair<int, int>{1, 0}, {2, 2}}) {
        SCOPED_TRACE(heroId);
        FormationHero* figure = layer->getFormationHero(heroId);
        ASSERT_NE(figure, nullptr);
        // The tag holds the slot, not the hero id, so it has to change whenever the figure moves
        // to another slot.
        EXPECT_EQ(figure->getTag(), slot);
        // The figure stands 5 points left of its slot picture's position and 10 below it.
        EXPECT_EQ(figure->getPosition(),
                  layer->getUi().pImgPos[static_cast<size_t>(slot)]->getPosition() + engine::Vec2(-5, -10));
        EXPECT_EQ(figure->getLocalZOrder(), zOrders[slot]);
    }
    EXPECT_EQ(textOf(layer->getUi().pLabHeroCount), "2/6");
}

TEST_F(LayerFormationTest, TheEnterAnimationSlidesInOnceAndEndsWhereTheLayoutPutsIt) {
    // Uses open so that the start positions can be read before the slide moves anything far. They
    // are copied by value, as the widgets move on afterwards.
    LayerFormation* layer = open(FORMATION_MODE_NORMAL);
    const tagUI_Formation& ui = layer->getUi();
    const engine::Vec2 listStart = ui.pImgHeroListBg->getPosition();
    const engine::Vec2 skillStart = ui.pPnlSkill->getPosition();
    EXPECT_FALSE(layer->isReady());
    // Before the list has slid in, a cell tap does nothing.
    tapAt(centreOf(layer->getHeroListCells().at(3)));
    EXPECT_FALSE(model()->isHeroOnField(3));
    advance(0.32f);
    EXPECT_TRUE(layer->isReady());
    EXPECT_EQ(ui.pImgHeroListBg->getPosition(), listStart + engine::Vec2(LayerFormation::kSlide, 0));
    EXPECT_EQ(ui.pPnlSkill->getPosition(), skillStart + engine::Vec2(LayerFormation::kSlide, 0));
    const engine::Vec2 listEnd = ui.pImgHeroListBg->getPosition();
    // A layout pass places widgets by their margins. Had the slide changed only the position, this
    // call would throw the list back to where it started.
    ui.pPnlFormation->requestDoLayout();
    EXPECT_EQ(ui.pImgHeroListBg->getPosition(), listEnd) << "the margins were set back";

    // Back from a pushed scene: no slide, the tactics panel asked for again. The requests go
    // out in order on one connection: once a marked heartbeat has reached the server, so has
    // every tactics request the opening sent, however slow the machine.
    link->sendMessage(SocketCommunicator::kHeartbeat, R"({"marker":1})");
    ASSERT_TRUE(runUntil([&] {
        for (const auto& beat : heartbeats())
            if (beat.json == R"({"marker":1})") return true;
        return false;
    }));
    const size_t asked = sent(TacticsController::kTacticsList);
    // The layer leaves the stage under the new scene and enters again on the pop, which runs its
    // enter code a second time.
    engine::Director::getInstance()->pushScene(engine::Scene::create());
    frame();
    engine::Director::getInstance()->popScene();
    frame();
    // No running action means that the list was not sent sliding a second time, which would push
    // it past its place.
    EXPECT_EQ(ui.pImgHeroListBg->getNumberOfRunningActions(), 0u);
    ASSERT_TRUE(runUntil([&] { return sent(TacticsController::kTacticsList) > asked; }));
}

TEST_F(LayerFormationTest, TheHeroListGrowsForSevenRowsAndKeepsItsCells) {
    // Replaces the fixture's four heroes before the screen opens, so the list is first built with
    // seven rows.
    own({mainHero(), skilled(2, 2, {}, 3, 200), skilled(3, 3, {}), skilled(4, 4, {}), skilled(5, 5, {}),
         skilled(6, 6, {}), skilled(7, 7, {})});
    LayerFormation* layer = openReady(FORMATION_MODE_NORMAL);
    const tagUI_Formation& ui = layer->getUi();
    const engine::Size inner = ui.pScrollHeroList->getInnerContainerSize();
    // Three cells fit on a line, so seven heroes need three lines (3 + 3 + 1), and the content
    // outgrows the view.
    EXPECT_EQ(inner.height, 565.0f);
    ASSERT_EQ(layer->getHeroListCells().size(), 7u);
    EXPECT_TRUE(ui.pScrollBar->isVisible());
    // The seventh row of the store's order sits in the first column of the third line.
    int seventh = -1;
    for (const auto& [heroId, cell] : layer->getHeroListCells()) {
        // The y axis points up, so only a cell on the third line lies more than two line heights
        // below the top. The map is keyed by hero id and says nothing of the row order.
        if (cell->getPosition().y < inner.height - 2 * LayerFormation::kCellLine) seventh = heroId;
    }
    ASSERT_NE(seventh, -1);
    HeroListNode* cell = layer->getHeroListCells().at(seventh);
    // A sixth of the width is the centre of the first of three columns, moved 5 to the right.
    // Downwards it is half a cell, a gap of 5 and two full lines.
    EXPECT_EQ(cell->getPosition(), engine::Vec2(inner.width / 6 + 5, inner.height - cell->getContentSize().height / 2 -
                                                                         5 - 2 * LayerFormation::kCellLine));
    // A later list moves the same cells. Marked: a new cell may take a freed one's address.
    cell->setTag(777);
    // Makes the store announce the list again, which runs the layer's list update on cells that
    // already exist.
    model()->updateHeroList();
    ASSERT_EQ(layer->getHeroListCells().count(seventh), 1u);
    cell = layer->getHeroListCells().at(seventh);
    EXPECT_EQ(cell->getTag(), 777);
    EXPECT_EQ(cell->getParent(), ui.pScrollHeroList->getInnerContainer());
}

TEST_F(LayerFormationTest, AShortListFitsItsViewWithoutScrollBar) {
    LayerFormation* layer = openReady(FORMATION_MODE_NORMAL);
    const tagUI_Formation& ui = layer->getUi();
    // Four heroes fill two lines, which is less than the view, so the inner container just takes
    // the view's height.
    EXPECT_EQ(ui.pScrollHeroList->getInnerContainerSize().height, ui.pScrollHeroList->getContentSize().height);
    EXPECT_FALSE(ui.pScrollBar->isVisible());
    // Nowhere to scroll: the bar's place has no value to divide by and stays at the top.
    const engine::Vec2 top = ui.pScrollBar->getUi().thumbMiddle->getPosition();
    layer->onScrollViewEvent(ui.pScrollHeroList, engine::ui::ScrollView::EventType::SCROLLING);
    EXPECT_EQ(ui.pScrollBar->getUi().thumbMiddle->getPosition(), top);
}

TEST_F(LayerFormationTest, EditsByTapPutHeroesOnTheFieldOrTipTheRefusal) {
    LayerFormation* layer = openReady(FORMATION_MODE_NORMAL);
    const tagUI_Formation& ui = layer->getUi();
    tapAt(centreOf(layer->getHeroListCells().at(3)));
    EXPECT_TRUE(model()->isHeroOnField(3));
    EXPECT_NE(layer->getFormationHero(3), nullptr);
    EXPECT_EQ(textOf(ui.pLabHeroCount), "3/6");
    // No tip means the store took the hero without a refusal.
    EXPECT_EQ(takeTip(), "");

    // A tap on a fielded figure asks to take it off, which the store refuses for the main hero.
    // The refusal must leave the line-up as it was.
    tapAt(bodyOf(layer->getFormationHero(1)));
    EXPECT_EQ(takeTip(), "Main stays");
    EXPECT_TRUE(model()->isHeroOnField(1));

    // An empty slot's base takes a touch only where its picture is drawn.
    const int empty = 4;
    engine::ui::ImageView* base = ui.pImgPos[empty];
    // Near the corner of the picture's box, where nothing is drawn: inside the node's rectangle,
    // yet not a hit.
    tapAt(world(base, engine::Vec2(2, 2)));
    EXPECT_NE(layer->getSelectedPos(), empty);
    tapAt(slotCentre(layer, empty));
    EXPECT_EQ(layer->getSelectedPos(), empty);
    EXPECT_EQ(base->getTextureName(), std::string(kIcon) + "img_gezi_3.png");
    // The pictures count from 1, so slot 4 shows number 5.
    EXPECT_EQ(ui.pImgPosIndex[empty]->getTextureName(), std::string(kIcon) + "img_number2_5.png");
    EXPECT_TRUE(ui.pImgPosIndex[empty]->isVisible());
}

TEST_F(LayerFormationTest, RefusalCodesNameTheirTexts) {
    // The texts come from the fixture's table. Code -5 shares "Broken" with codes the function
    // doesn't know, here 3 and -99, so an unexpected code still gets a tip.
    const std::pair<int, const char*> cases[] = {{-1, "Main stays"}, {-2, "Full"},  {-3, "Nothing"},
                                                 {-4, "Waiting"},    {-6, "No HP"}, {-7, "Nobody"},
                                                 {-5, "Broken"},     {3, "Broken"}, {-99, "Broken"}};
    for (const auto& [code, text] : cases) EXPECT_EQ(LayerFormation::getFormationErrorMsg(code), text) << code;
}

TEST_F(LayerFormationTest, ADropOnAnotherSlotMovesTheFigureThenAsksForTheSwap) {
    LayerFormation* layer = openReady(FORMATION_MODE_NORMAL);
    FormationHero* moved = layer->getFormationHero(2);
    FormationHero* other = layer->getFormationHero(1);
    const engine::Vec2 start = bodyOf(moved);
    press(start);
    // About 4.2 points away from the start, just under the limit.
    move(start + engine::Vec2(3, 3));
    EXPECT_FALSE(layer->isDragging()) << "five points or less start nothing";
    move(start + engine::Vec2(20, 0));
    EXPECT_TRUE(layer->isDragging());
    // The dragged figure is raised above the slots' own orders, so that it is not hidden by
    // figures it passes.
    EXPECT_EQ(moved->getLocalZOrder(), LayerFormation::kDraggedZOrder);
    EXPECT_EQ(other->getColor(), engine::Color3B(137, 124, 103));
    // The figure has already followed the finger by 20 points, so its feet are measured 20 too far
    // right. Adding 20 gives the full way from `start`, which the next two lines count from.
    const engine::Vec2 shift = slotCentre(layer, 0) - world(moved, engine::Vec2(40, 0)) + engine::Vec2(20, 0);
    move(start + shift);
    release(start + shift);
    EXPECT_EQ(other->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(moved->getTag(), 2) << "the tags change only with the swap";
    // Lets the figure finish its move to the slot; the store is asked for the swap only after
    // that.
    advance(0.12f);
    // The two heroes have changed places: hero 2 is now on slot 0 and hero 1 on slot 2.
    EXPECT_EQ(lineUp(), FormationData::slots({{0, 2}, {2, 1}}));
    EXPECT_EQ(moved->getTag(), 0);
    EXPECT_EQ(other->getTag(), 2);
    EXPECT_EQ(moved->getPosition(), layer->getFormationPosVec(0));
    EXPECT_EQ(other->getPosition(), layer->getFormationPosVec(2));
    // The draw order of slot 0, so the raised order of the drag is gone.
    EXPECT_EQ(moved->getLocalZOrder(), 2);
}

TEST_F(LayerFormationTest, ADropOutsideEverySlotReturnsTheFigure) {
    LayerFormation* layer = openReady(FORMATION_MODE_NORMAL);
    FormationHero* moved = layer->getFormationHero(2);
    const engine::Vec2 home = moved->getPosition();
    // A point on the field panel that belongs to no slot.
    dragFigure(layer, 2, world(layer->getUi().pPnlField, engine::Vec2(660, 390)));
    advance(0.12f);
    EXPECT_EQ(moved->getPosition(), home);
    EXPECT_EQ(lineUp(), FormationData::slots({{0, 1}, {2, 2}}));
    // The way back must also undo the raised draw order, or the figure would stay in front of the
    // others.
    EXPECT_EQ(moved->getLocalZOrder(), LayerFormation::calcLocalZOrder(2));
}

TEST_F(LayerFormationTest, ALongPressNeitherDragsNorTaps) {
    LayerFormation* layer = openReady(FORMATION_MODE_NORMAL);
    FormationHero* figure = layer->getFormationHero(2);
    const engine::Vec2 start = bodyOf(figure);
    press(start);
    // Holds the finger still beyond the time in which a drag may begin.
    advance(0.32f);
    // 40 points are far over the five a drag needs, so only the long hold can be what stops it.
    move(start + engine::Vec2(40, 0));
    EXPECT_FALSE(layer->isDragging());
    release(start + engine::Vec2(40, 0));
    EXPECT_TRUE(model()->isHeroOnField(2));
    EXPECT_EQ(takeTip(), "");
    // A quick tap on the same figure takes the hero off the field.
    tapAt(bodyOf(figure));
    EXPECT_FALSE(model()->isHeroOnField(2));
    EXPECT_EQ(layer->getFormationHero(2), nullptr);
}

TEST_F(LayerFormationTest, FightsStartFromTheirModes) {
    // Each mode reads its fight from a store of its own, so all three are filled before the loop.
    ChapterController::getInstance()->onChapterSelected(ChapterModel::constructChapterId(10105));
    ChapterController::getInstance()->onBarrierSelected(10105);
    ActivityModel::getInstance()->setCurActivityBarrierId(5, 50102);
    TowerModel::getInstance()->getTowerMainInfo().nCurFloor = 7;
    struct Case {
        Formation_Mode mode;
        int command;
        FIGHT_TYPE type;
        int barrier;
    };
    // The tower's id is 200000 plus the current floor, so floor 7 gives 200007. The other ids are
    // the selected barriers themselves.
    const Case cases[] = {{FORMATION_MODE_BARRIER, 14002, FIGHT_TYPE_CHAPTER, 10105},
                          {FORMATION_MODE_ACTIVITY, 14061, FIGHT_TYPE_ACTIVITY, 50102},
                          {FORMATION_MODE_TOWER, 14015, FIGHT_TYPE_TOWER, 200007}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        LayerFormation* layer = openReady(c.mode);
        engine::Node* fight = fightAnimation(layer);
        ASSERT_NE(fight, nullptr);
        const engine::Vec2 at = world(fight, engine::Vec2(0, 0));
        // A touch that starts on the button and ends off it starts nothing.
        press(at);
        release(at + engine::Vec2(300, 0));
        EXPECT_EQ(running(), scene);
        tapAt(at);
        auto* loading = dynamic_cast<SceneFightLoading*>(running());
        ASSERT_NE(loading, nullptr) << "the line-up and the scene below are both gone";
        EXPECT_EQ(loading->getFightType(), c.type);
        EXPECT_EQ(loading->getFightId(), c.barrier);
        // Each case has its own command, so the count starts at zero although the records are kept
        // over the loop.
        ASSERT_TRUE(runUntil([&] { return sent(c.command) == 1; }));
        // The server must be told the same barrier as the loading scene.
        EXPECT_EQ(reply::toInt(bodiesOf(c.command).at(0), "guankaId"), c.barrier);
    }
}

class TrialFightTest : public LayerFormationTest {
protected:
    // The floor and the level return in the tests below: 12 as the fight's id and 3 as the level
    // sent to the server.
    TrialFightTest() {
        TowerModel::getInstance()->getTrailMainInfo().nCurFloor = 12;
        TowerModel::getInstance()->selectOpLv(3);
    }
    LayerFormation* openTrial(const std::string& matrix) {
        // Set before the screen opens, because opening it in this mode asks for the trial's
        // line-up. `matrix` is pasted in as raw JSON and needs nine slots.
        server.answer(FormationController::kTrailFormation,
                      R"({"result":1,"data":{"petList":[{"petId":3,"battlePower":300,"fullHp":800,"hp":200}],)"
                      R"("matrix":)" +
                          matrix + "}}");
        LayerFormation* layer = openReady(FORMATION_MODE_TRAIL);
        // The screen can be ready before the reply is in, so this waits until the store has
        // switched to the trial and holds a line-up.
        EXPECT_TRUE(runUntil([&] { return model()->getFormationMode() == FORMATION_MODE_TRAIL && !lineUp().empty(); }));
        frame();
        return layer;
    }
};

TEST_F(TrialFightTest, NobodyOnTheFieldIsTippedAndNothingUploaded) {
    // All nine slots are empty, so the fight button has nobody to send.
    LayerFormation* layer = openTrial("[-1,-1,-1,-1,-1,-1,-1,-1,-1]");
    tapButton(layer, UI_FORMATION_WIDGET_FIGHT);
    EXPECT_EQ(takeTip(), "Nobody");
    frame();
    EXPECT_EQ(sent(FormationController::kUploadTrailFormation), 0u);
}

TEST_F(TrialFightTest, AnAcceptedUploadStartsTheTrialFight) {
    server.answer(FormationController::kUploadTrailFormation, R"({"result":1})");
    // Hero 3, the only one in the trial's reply, stands on slot 1.
    LayerFormation* layer = openTrial("[-1,3,-1,-1,-1,-1,-1,-1,-1]");
    tapButton(layer, UI_FORMATION_WIDGET_FIGHT);
    // The loading scene comes only after the server's acceptance, so it takes a wait, not a single
    // frame.
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<SceneFightLoading*>(running()) != nullptr; }));
    auto* loading = dynamic_cast<SceneFightLoading*>(running());
    EXPECT_EQ(loading->getFightType(), FIGHT_TYPE_TRAIL);
    EXPECT_EQ(loading->getFightId(), 12);
    ASSERT_TRUE(runUntil([&] { return sent(14035) == 1; }));
    // The whole body is compared: the level is sent and nothing else, so the floor must not be
    // added to it.
    EXPECT_EQ(bodiesOf(14035).at(0), support::parsed(R"({"hardLevel":3})"));
    EXPECT_EQ(requests().back(), 14035) << "the fight goes after the upload";
}

TEST_F(TrialFightTest, ARefusedUploadShowsThePopUpInsteadOfFighting) {
    server.answer(FormationController::kUploadTrailFormation, R"({"result":2,"msg":"No"})");
    LayerFormation* layer = openTrial("[-1,3,-1,-1,-1,-1,-1,-1,-1]");
    tapButton(layer, UI_FORMATION_WIDGET_FIGHT);
    // Waits for the pop-up as well as for the request on the server's side, since either may come
    // first.
    ASSERT_TRUE(runUntil([&] { return !support::popups().empty() && sent(14033) == 1; }));
    // Time in which a wrongly started fight would show; without it the two checks below could pass
    // too early.
    advance(0.1f);
    EXPECT_EQ(running(), scene);
    EXPECT_EQ(sent(14035), 0u);
}

TEST_F(LayerFormationTest, TheBackButtonUploadsAChangedLineUpAndClosesOnTheReply) {
    // The reply is held until the screen is seen waiting: a fast loopback answer would
    // otherwise close it within the first frame.
    server.silence(FormationController::kUploadFormation);
    LayerFormation* layer = openReady(FORMATION_MODE_NORMAL);
    tapAt(centreOf(layer->getHeroListCells().at(3)));
    tapButton(layer, UI_FORMATION_WIDGET_BACK);
    ASSERT_TRUE(runUntil([&] { return sent(FormationController::kUploadFormation) == 1; }));
    frame();
    EXPECT_EQ(running(), scene) << "waiting for the reply";
    // Sends the reply that was held back, now that the screen has been seen waiting.
    server.push(FormationController::kUploadFormation, R"({"result":1})");
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<MainCityScene*>(running()) != nullptr; }));
    // Closing on the reply must not upload the line-up a second time.
    EXPECT_EQ(sent(FormationController::kUploadFormation), 1u);
}

TEST_F(LayerFormationTest, ABackPressWhileTheUploadWaitsIsTipped) {
    // The reply never comes, so the first press stays pending while the second is made.
    server.silence(FormationController::kUploadFormation);
    LayerFormation* layer = openReady(FORMATION_MODE_NORMAL);
    tapAt(centreOf(layer->getHeroListCells().at(3)));
    tapButton(layer, UI_FORMATION_WIDGET_BACK);
    tapButton(layer, UI_FORMATION_WIDGET_BACK);
    EXPECT_EQ(takeTip(), "Waiting");
    frame();
    // The second press neither closes the screen nor drops the wait.
    EXPECT_EQ(running(), scene);
}

TEST_F(LayerFormationTest, ARefusedUploadAsksAndConfirmingLeaves) {
    // Cancel runs first and has to keep the screen open; Ok then has to leave for the city with
    // the refused line-up.
    for (CustomRetType answer : {CustomRetType::Cancel, CustomRetType::Ok}) {
        SCOPED_TRACE(static_cast<int>(answer));
        server.answer(FormationController::kUploadFormation, R"({"result":2,"msg":"No"})");
        LayerFormation* layer = openReady(FORMATION_MODE_NORMAL);
        tapAt(centreOf(layer->getHeroListCells().at(3)));
        tapButton(layer, UI_FORMATION_WIDGET_BACK);
        ASSERT_TRUE(runUntil([&] { return support::popups().size() >= 1; }));
        // Stands in for a press on one of the pop-up's buttons.
        layer->popCallbackFunc(nullptr, answer);
        frame();
        EXPECT_EQ(dynamic_cast<MainCityScene*>(running()) != nullptr, answer == CustomRetType::Ok);
        // A pop-up left over would end the next round's wait before its own refusal has arrived.
        for (CustomPop* pop : support::popups()) pop->removeFromParent();
    }
}

TEST_F(LayerFormationTest, SkillTipsOneAtATimeBesideTheirButtons) {
    LayerFormation* layer = openReady(FORMATION_MODE_NORMAL);
    const tagUI_Formation& ui = layer->getUi();
    layer->onBtnClicked(nullptr, TouchType::BEGAN, UI_FORMATION_WIDGET_SKILL_1);
    // The tip sits 130 to the right of the first button but 130 to the left of the fourth, and 120
    // above both.
    EXPECT_EQ(support::child(ui.pPnlSkill, "tipSkill")->getPosition(),
              ui.arrSkill[0].pBtnSkill->getPosition() + engine::Vec2(130, 120));
    // Pressed without an ENDED for the first button, so the new tip itself has to take the place
    // of the old one.
    layer->onBtnClicked(nullptr, TouchType::BEGAN, UI_FORMATION_WIDGET_SKILL_1 + 3);
    EXPECT_EQ(skillTips(layer), 1);
    EXPECT_EQ(support::child(ui.pPnlSkill, "tipSkill")->getPosition(),
              ui.arrSkill[3].pBtnSkill->getPosition() + engine::Vec2(-130, 120));
    // Letting go removes the tip; it shows only while the button is held.
    layer->onBtnClicked(nullptr, TouchType::ENDED, UI_FORMATION_WIDGET_SKILL_1 + 3);
    EXPECT_EQ(skillTips(layer), 0);
}

TEST_F(LayerFormationTest, SkillButtonsShowEmptyLockedAndOwnedSkills) {
    LayerFormation* layer = openReady(FORMATION_MODE_NORMAL);
    const tagUI_Formation& ui = layer->getUi();
    // A record left at its defaults stands for a place without a skill.
    tagFORMATION_SKILL_PARAM none;
    tagFORMATION_SKILL_PARAM locked;
    // It names a skill but leaves `owned` unset, which is what makes it locked.
    locked.skillId = 102;
    locked.picId = 77;
    tagFORMATION_SKILL_PARAM owned = locked;
    owned.owned = true;
    layer->updateSkillInfo({none, locked, owned});
    EXPECT_EQ(ui.arrSkill[0].pImgIcon->getTextureName(), "Image/Icon/global/btn_kuang_jineng_3.png");
    EXPECT_FALSE(ui.arrSkill[0].pBtnSkill->isEnabled());
    EXPECT_FALSE(ui.arrSkill[0].pBtnSkill->isBright());
    // A locked skill carries two children on its icon, the second being the text; an owned one
    // carries none.
    ASSERT_EQ(ui.arrSkill[1].pImgIcon->getChildren().size(), 2u);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(ui.arrSkill[1].pImgIcon->getChildren()[1])->getString(), "Locked");
    EXPECT_TRUE(ui.arrSkill[2].pImgIcon->getChildren().empty());
    EXPECT_TRUE(ui.arrSkill[2].pBtnSkill->isEnabled());
    // Had these rows been applied, the second button would have lost its lock and both icons would
    // be bare. The lock that remains shows that the call changed nothing.
    layer->updateSkillInfo(std::vector<tagFORMATION_SKILL_PARAM>(6, owned));
    EXPECT_FALSE(ui.arrSkill[2].pImgIcon->getChildren().empty() && ui.arrSkill[1].pImgIcon->getChildren().empty())
        << "six rows are ignored";

    EXPECT_TRUE(ui.pBtnEditSkill->isVisible()) << "the main hero is selected";
    // Fielding hero 3 also selects him, and the edit button is for the main hero only.
    tapAt(centreOf(layer->getHeroListCells().at(3)));
    EXPECT_FALSE(ui.pBtnEditSkill->isVisible());
}

TEST_F(LayerFormationTest, TheComboPanelShowsTheChain) {
    LayerFormation* layer = openReady(FORMATION_MODE_NORMAL);
    const tagUI_Formation& ui = layer->getUi();
    // The combo panel and the hero list share one place, so showing either hides the other.
    tapButton(layer, UI_FORMATION_WIDGET_COMBO);
    EXPECT_TRUE(ui.pImgRushBg->isVisible());
    EXPECT_FALSE(ui.pImgHeroListBg->isVisible());
    EXPECT_TRUE(layer->isComboShown());

    // The chains as the store builds them: members of rush skills, one picture each.
    tagCombo_Skill_Param one;
    one.startType = SkillTypes::NORMAL;
    // The last two numbers are the state the member needs and the state it leaves.
    one.addHero(1, SkillTypes::RUSH, 0, 2);
    one.picIds = {901};
    layer->updateCombo(&one);
    // A chain of one member still counts as empty, although its head is drawn.
    EXPECT_TRUE(ui.pImgRushEmpty->isVisible());
    EXPECT_NE(ui.pComboHead[0], nullptr);
    EXPECT_EQ(ui.pComboHead[1], nullptr);
    // The digit in the picture's name is one less than the number of members: 0 here, 2 for the
    // chain of three below.
    EXPECT_EQ(ui.pBtnCombo->getNormalTextureName(), std::string(kIcon) + "btn_zuidazhuida0_1.png");
    EXPECT_TRUE(ui.pImgRushSkillAtk->isVisible());

    tagCombo_Skill_Param three;
    three.startType = SkillTypes::ACTIVE;
    // Each member leaves the state the next one needs: 2, then 3. The last leaves 0, so nothing
    // can follow it.
    three.addHero(1, SkillTypes::RUSH, 0, 2);
    three.addHero(2, SkillTypes::RUSH, 2, 3);
    three.addHero(3, SkillTypes::RUSH, 3, 0);
    three.picIds = {901, 902, 903};
    layer->updateCombo(&three);
    EXPECT_FALSE(ui.pImgRushEmpty->isVisible());
    EXPECT_TRUE(ui.pImgRush[2]->isVisible());
    EXPECT_FALSE(ui.pImgRushX[2]->isVisible());
    // Three members fill the places 0 to 2, so the first place left over carries the cross.
    EXPECT_TRUE(ui.pImgRushX[3]->isVisible());
    EXPECT_TRUE(ui.pImgArrow[1]->isVisible());
    EXPECT_FALSE(ui.pImgArrow[2]->isVisible()) << "no arrow after a member that leaves no state";
    // The start type picks the picture: the chain before began with a normal attack, this one with
    // an active skill.
    EXPECT_TRUE(ui.pImgRushSkillManual->isVisible());
    EXPECT_EQ(ui.pBtnCombo->getNormalTextureName(), std::string(kIcon) + "btn_zuidazhuida2_1.png");

    tapButton(layer, UI_FORMATION_WIDGET_CLOSE_COMBO);
    EXPECT_FALSE(ui.pImgRushBg->isVisible());
    EXPECT_TRUE(ui.pImgHeroListBg->isVisible());
}

TEST_F(LayerFormationTest, TheTacticsPanelAsksOnceAndRedrawsOnTheList) {
    // An experience of 50 puts the front row on level 2, while 0 and 7 leave the middle and back
    // rows on level 1.
    server.answer(TacticsController::kTacticsList,
                  R"({"result":1,"data":{"matrix":{"matrixList":[702,1002],"matrixId":702,)"
                  R"("exp1":50,"exp2":0,"exp3":7,"row1Id":102,"row2Id":201,"row3Id":301}}})");
    LayerFormation* layer = openReady(FORMATION_MODE_NORMAL);
    const tagUI_Formation& ui = layer->getUi();
    ASSERT_TRUE(runUntil([&] { return ModelTactics::getInstance()->isInittedFromSvr(); }));
    // The store may be filled before the panel is redrawn, so the labels get one more frame.
    frame();
    EXPECT_EQ(sent(TacticsController::kTacticsList), 1u);
    EXPECT_EQ(textOf(ui.pLabFrontLevel), "2 lv");
    EXPECT_EQ(textOf(ui.pLabMiddleLevel), "1 lv");
    EXPECT_EQ(textOf(ui.pLabBackLevel), "1 lv");
    EXPECT_EQ(textOf(ui.pLabAddition), ModelTactics::getInstance()->getCurUsingTacticsAttribute());
    // Guards the line above, which two empty strings would also pass.
    EXPECT_NE(textOf(ui.pLabAddition), "");
}

TEST_F(LayerFormationTest, APushedLineUpReplacesTheFiguresOnTheField) {
    LayerFormation* layer = openReady(FORMATION_MODE_NORMAL);
    // Hero 1 stays on slot 0, hero 3 comes in on slot 3 and hero 2 is gone.
    server.push(FormationController::kPushFormation, R"({"result":1,"data":{"pets":[1,-1,-1,3,-1,-1,-1,-1,-1]}})");
    ASSERT_TRUE(runUntil([&] { return model()->isHeroOnField(3); }));
    // Both the panel's nodes and the layer's map must come to two, so hero 2's figure has left the
    // screen and not just the map.
    EXPECT_EQ(figuresOnField(layer), 2);
    EXPECT_EQ(layer->getFigures().size(), 2u);
    EXPECT_NE(layer->getFormationHero(3), nullptr);
    EXPECT_EQ(layer->getFormationHero(2), nullptr);
    // Hero 99 has no figure, so taking him off the field has to pass without touching the others.
    tagUI_HERO_LIST_PARAM stranger;
    stranger.heroId = 99;
    layer->procHeroOffField(stranger);
    EXPECT_EQ(layer->getFigures().size(), 2u);
}

TEST_F(LayerFormationTest, FeaturedHeroesOfAnActivityAreLitWhenFielded) {
    // Row 5 belongs to the activity selected below. It lists seven templates for six labels,
    // beginning with 3002, the template of the fielded hero 2.
    tables.writePackageTable(DATA_ACTIVITY_SHOW, "id,monsterShow\n5,3002|3003|3004|3005|3006|3007|3001\n");
    // Tables are read once, so the new row is seen only after the old reader is gone.
    DataManager::destroyInstance();
    ActivityModel::getInstance()->setCurActivityBarrierId(5, 50102);
    LayerFormation* layer = openReady(FORMATION_MODE_ACTIVITY);
    const tagUI_Formation& ui = layer->getUi();
    EXPECT_FALSE(ui.pImgBattle->isVisible());
    EXPECT_TRUE(ui.pPnlActivityHeroList->isVisible());
    EXPECT_EQ(ui.pLabName[0]->getTextColor(), engine::Color4B(255, 222, 0, 255)) << "hero 2 of 3002 is fielded";
    // Template 3003 belongs to hero 3, who is owned but off the field, so his name stays grey.
    EXPECT_EQ(ui.pLabName[1]->getTextColor(), engine::Color4B(161, 161, 161, 255));
    EXPECT_EQ(ui.pLabName[5]->getString(), "Hero") << "six of seven shown";
    // The mark needs both a featured template and a place on the field; hero 3 has only the first.
    EXPECT_NE(layer->getHeroListCells().at(2)->getSameKindMark(), nullptr);
    EXPECT_EQ(layer->getHeroListCells().at(3)->getSameKindMark(), nullptr);
}

TEST_F(LayerFormationTest, ALineUpWithNothingToUploadClosesAsAnUnchangedOne) {
    LayerFormation* layer = openReady(FORMATION_MODE_NORMAL);
    // One entry where a line-up has nine slots. No request goes out, so there is no reply to wait
    // for and the screen closes on the next frame.
    model()->setFormation({1});
    tapButton(layer, UI_FORMATION_WIDGET_BACK);
    frame();
    EXPECT_NE(dynamic_cast<MainCityScene*>(running()), nullptr);
    EXPECT_EQ(sent(FormationController::kUploadFormation), 0u);
}

TEST_F(LayerFormationTest, ALineUpOpenedOverAnotherKeepsItsControllerWhenTheFirstGoes) {
    openReady(FORMATION_MODE_NORMAL);
    // The second screen is created before the first is torn down. If that teardown released the
    // controller they share, the tap below would no longer field the hero.
    LayerFormation* second = openReady(FORMATION_MODE_NORMAL);
    ASSERT_EQ(running(), scene);
    tapAt(centreOf(second->getHeroListCells().at(3)));
    EXPECT_TRUE(model()->isHeroOnField(3));
}

// The interfaces the tutorial was asked about, in order.
struct GuideStarts : Observer {
    GuideStarts() { GuideManager::getInstance()->getGuideCenter()->addObserver(this); }
    ~GuideStarts() {
        // Asks for the existing instance only: getInstance would create a new manager if the old
        // one is already gone.
        if (GuideManager* guide = GuideManager::existingInstance()) guide->getGuideCenter()->removeObserver(this);
    }
    void updateSelf(void* param) override {
        if (static_cast<ObserverParam*>(param)->id != GUIDE_NOTIFY_START) return;
        // The notice itself carries no interface id, so it is read from the guide centre while the
        // call runs.
        asked.push_back(GuideManager::getInstance()->getGuideCenter()->getTriggerInterfaceId());
    }
    std::vector<int> asked;
};

TEST_F(LayerFormationTest, TheModesGuideIsOfferedWhenTheListHasSlidInAndAgainOnReturn) {
    // Three modes have a guide of their own; for the others the empty list demands that none is
    // offered.
    const std::pair<Formation_Mode, std::vector<int>> cases[] = {
        {FORMATION_MODE_NORMAL, {10048}}, {FORMATION_MODE_TRAIL, {10045}}, {FORMATION_MODE_BARRIER, {10004}},
        {FORMATION_MODE_TOWER, {}},       {FORMATION_MODE_ACTIVITY, {}},   {FORMATION_MODE_ARENA, {}}};
    for (const auto& [mode, guide] : cases) {
        SCOPED_TRACE(mode);
        // Registered before the screen opens, so an offer made too early would be heard. It is new
        // for each mode and starts out empty.
        GuideStarts starts;
        open(mode);
        EXPECT_TRUE(starts.asked.empty());
        advance(0.32f);
        EXPECT_EQ(starts.asked, guide);
        // Without this the offer made on entering would be counted with the one on return.
        starts.asked.clear();
        engine::Director::getInstance()->pushScene(engine::Scene::create());
        frame();
        engine::Director::getInstance()->popScene();
        frame();
        // The first frame brings the scene back and the second is the tick on which the guide is
        // offered.
        frame();
        EXPECT_EQ(starts.asked, guide) << "on the next tick";
    }
}

TEST_F(LayerFormationTest, AScreenClosedAfterTheLogoutMakesNoNewStores) {
    openReady(FORMATION_MODE_NORMAL);
    // Drops the stores while the screen is still open, as a logout does.
    DataCollection::clearData();
    // The screen is torn down after its stores. Cleanup through getInstance would quietly build
    // new ones, which the existingInstance checks below would find.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    frame();
    EXPECT_EQ(ModelTactics::existingInstance(), nullptr);
    EXPECT_EQ(HeroModel::existingInstance(), nullptr);
}

TEST_F(LayerFormationTest, ATalentSkillReplacementRedrawsTheSelectedHerosSkillsAndCombo) {
    LayerFormation* layer = openReady(FORMATION_MODE_NORMAL);
    // Added after the screen has opened, so it hears only what the replacement causes.
    FormationNotices heard;
    model()->addObserver(&heard);
    ObserverParam replaced;
    replaced.id = 10018;
    // Sent by the hero store; the layer hears it and has the line-up store announce the skills and
    // then the combo.
    HeroModel::getInstance()->notifyObservers(&replaced);
    // The model outlives this local observer, so it is removed before the test ends.
    model()->removeObserver(&heard);
    EXPECT_EQ(heard.kinds, (std::vector<int>{OBS_PARAM_TYPE_FM_SKILL, OBS_PARAM_TYPE_FM_COMBO}));
    EXPECT_EQ(textOf(layer->getUi().pLabFc), std::to_string(model()->getFcTeam()));
    // Ids none of the three stores means, a kind without its record, and no record change nothing.
    for (int id : {-1, 0, 8, 10017, 10019, 10024}) {
        ObserverParam other;
        other.id = id;
        layer->updateSelf(&other);
    }
    layer->updateSelf(nullptr);
    EXPECT_EQ(layer->getFigures().size(), 2u);
}

}  // namespace
